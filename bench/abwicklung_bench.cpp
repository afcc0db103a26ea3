// What the development's largest list costs: the 400 points and their text
// lines in the core, and the text view on the page building the memo from
// them, as "Text anzeigen" does. The target for both: under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "modules/development/abwicklung.h"
#include "modules/development/abwicklungseite.h"
#include "modules/development/modus.h"
#include "numedit/zahltext.h"
#include "support/testumgebung.h"

namespace {

void Kern_Liste400(benchmark::State& state)
{
    SetzeDezimalzeichen(',');
    for (auto _ : state) {
        const auto zeilen = Abwicklung_inMemo(100, 45, AbwikTeilungMax, "0.000", ',', true);
        benchmark::DoNotOptimize(zeilen.data());
    }
    state.SetLabel("Ziel: unter 5 ms");
}
BENCHMARK(Kern_Liste400)->Unit(benchmark::kMillisecond);

void Seite_TextAnzeigen400(benchmark::State& state)
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    env.feld("NumEdit_Abwik_Teilung")->setWert(AbwikTeilungMax);
    env.tippe(QStringLiteral("200"));
    env.taste(Qt::Key_Return);
    env.tippe(QStringLiteral("45"));
    env.taste(Qt::Key_Return);
    auto* seite = dynamic_cast<AbwicklungSeite*>(env.form().ModulFuerModus(ModusAbwicklung));
    if (!seite) {
        state.SkipWithError("no development page");
        return;
    }
    for (auto _ : state)
        seite->Button_Text_AbwikClick();
    state.SetLabel("Ziel: unter 5 ms");
}
BENCHMARK(Seite_TextAnzeigen400)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
