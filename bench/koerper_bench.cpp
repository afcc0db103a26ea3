// What one try of a solid costs: every decision row of the six tables, each
// from a fresh set of stored values, solved (or rejected) in a loop. The
// items per second are tries per second; one try should stay well under a
// millisecond.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "modules/solids/koerperrechner.h"

namespace {

struct Versuch {
    KoerperPruefen pruefen;
    std::array<double, 6> werte;
};

// One set of values per decision row, in the order of the tables.
const std::vector<Versuch>& Alle()
{
    static const std::vector<Versuch> v = {
        // prism: a, b, h, D, V
        {Prisma_Pruefen, {3, 4, 12}},
        {Prisma_Pruefen, {3, 4, 0, 13}},
        {Prisma_Pruefen, {3, 4, 0, 0, 144}},
        {Prisma_Pruefen, {0, 4, 12, 13}},
        {Prisma_Pruefen, {0, 4, 12, 0, 144}},
        {Prisma_Pruefen, {0, 4, 0, 13, 144}},
        {Prisma_Pruefen, {3, 0, 12, 13}},
        {Prisma_Pruefen, {3, 0, 12, 0, 144}},
        {Prisma_Pruefen, {3, 0, 0, 13, 144}},
        {Prisma_Pruefen, {0, 0, 12, 13, 144}},
        // cylinder: D, h, A, V in fields 2 to 5
        {Zylinder_Pruefen, {0, 2, 5}},
        {Zylinder_Pruefen, {0, 2, 0, 3.14159265}},
        {Zylinder_Pruefen, {0, 2, 0, 0, 15.70796327}},
        {Zylinder_Pruefen, {0, 0, 5, 3.14159265}},
        {Zylinder_Pruefen, {0, 0, 5, 0, 15.70796327}},
        {Zylinder_Pruefen, {0, 0, 0, 3.14159265, 15.70796327}},
        // hollow cylinder: D, d, h, V in fields 2 to 5
        {Hohlzylinder_Pruefen, {0, 10, 6, 10}},
        {Hohlzylinder_Pruefen, {0, 10, 0, 10, 502.65482457}},
        {Hohlzylinder_Pruefen, {0, 0, 6, 10, 502.65482457}},
        // pyramid: a, b, h, s, A, V
        {Pyramide_Pruefen, {6, 8, 12}},
        {Pyramide_Pruefen, {6, 8, 0, 13}},
        {Pyramide_Pruefen, {6, 8, 0, 0, 48}},
        {Pyramide_Pruefen, {6, 8, 0, 0, 0, 192}},
        {Pyramide_Pruefen, {6, 0, 12, 13}},
        {Pyramide_Pruefen, {0, 0, 3, 0, 16}},
        {Pyramide_Pruefen, {6, 0, 12, 0, 0, 192}},
        {Pyramide_Pruefen, {6, 0, 0, 13, 48}},
        {Pyramide_Pruefen, {6, 0, 0, 13, 0, 192}},
        {Pyramide_Pruefen, {6, 0, 0, 0, 48, 192}},
        {Pyramide_Pruefen, {0, 8, 12, 13}},
        {Pyramide_Pruefen, {0, 8, 12, 0, 0, 192}},
        {Pyramide_Pruefen, {0, 8, 0, 13, 48}},
        {Pyramide_Pruefen, {0, 8, 0, 13, 0, 192}},
        {Pyramide_Pruefen, {0, 8, 0, 0, 48, 192}},
        {Pyramide_Pruefen, {0, 0, 12, 13, 0, 192}},
        {Pyramide_Pruefen, {0, 0, 0, 13, 48, 192}},
        // cone: D, h, s, A, V
        {Kegel_Pruefen, {6, 4}},
        {Kegel_Pruefen, {6, 0, 5}},
        {Kegel_Pruefen, {6, 0, 0, 28.27433388}},
        {Kegel_Pruefen, {6, 0, 0, 0, 37.69911184}},
        {Kegel_Pruefen, {0, 4, 5}},
        {Kegel_Pruefen, {0, 4, 0, 28.27433388}},
        {Kegel_Pruefen, {0, 4, 0, 0, 37.69911184}},
        {Kegel_Pruefen, {0, 0, 5, 50.26548246}},
        {Kegel_Pruefen, {0, 0, 5, 0, 37.69911184}},
        {Kegel_Pruefen, {0, 0, 0, 28.27433388, 37.69911184}},
        // sphere: D, O, V in fields 2 to 4
        {Kugel_Loesen, {0, 2}},
        {Kugel_Loesen, {0, 0, 12.56637061}},
        {Kugel_Loesen, {0, 0, 0, 113.09733553}},
    };
    return v;
}

void AlleEntscheidungszeilen(benchmark::State& state)
{
    const auto& alle = Alle();
    // The question for a square base is answered OK.
    const KoerperFrage ok = [] { return true; };
    for (auto _ : state) {
        for (const Versuch& v : alle) {
            KoerperZustand z;
            for (int k = 1; k <= 6; ++k)
                z.Wert(k) = v.werte[k - 1];
            short berechnet = 0;
            const KoerperAusgang aus = v.pruefen(z, berechnet, ok);
            benchmark::DoNotOptimize(aus);
            benchmark::DoNotOptimize(z);
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(alle.size()));
    // Seconds per try (shown with its prefix, e.g. 150n).
    state.counters["s_pro_Versuch"] =
        benchmark::Counter(static_cast<double>(state.iterations() * alle.size()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(AlleEntscheidungszeilen)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
