// What saving a list of 600 points costs: the polygon's corners as a CSV
// table and as a DXF drawing, and the bolt circle's holes as a DXF drawing,
// each written to a file in the temporary folder. The target: under 20 ms
// for each format.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "export/listenexport.h"
#include "modules/boltcircle/lochkreis.h"
#include "modules/polygon/vieleck.h"
#include "numedit/zahltext.h"

namespace {

std::string zielDatei(const char* endung)
{
    return (std::filesystem::temp_directory_path() / (std::string("mensura_export_bench") + endung)).string();
}

Koordinatenliste vieleck600()
{
    return {Vieleck_Punkte(600, 17.5, 123.456, 10, 20), "0.000", ',', Kontur::GeschlossenerZug, 0, "Vieleck"};
}

void Csv_600Ecken(benchmark::State& state)
{
    SetzeDezimalzeichen(',');
    const Koordinatenliste l = vieleck600();
    const std::string pfad = zielDatei(".csv");
    for (auto _ : state)
        CsvSchreiben(l, pfad);
    std::remove(pfad.c_str());
}
BENCHMARK(Csv_600Ecken)->Unit(benchmark::kMillisecond);

void Dxf_600Ecken(benchmark::State& state)
{
    SetzeDezimalzeichen(',');
    const Koordinatenliste l = vieleck600();
    const std::string pfad = zielDatei(".dxf");
    for (auto _ : state)
        DxfSchreiben(l, pfad);
    std::remove(pfad.c_str());
}
BENCHMARK(Dxf_600Ecken)->Unit(benchmark::kMillisecond);

void Dxf_600Loecher(benchmark::State& state)
{
    SetzeDezimalzeichen(',');
    const Koordinatenliste l{Lochkreis_Punkte(600, 0, 250, 0, 0), "0.000",    ',', Kontur::Bohrungen,
                             LochDurchmesserDerZeichnung(250),    "Lochkreis"};
    const std::string pfad = zielDatei(".dxf");
    for (auto _ : state)
        DxfSchreiben(l, pfad);
    std::remove(pfad.c_str());
}
BENCHMARK(Dxf_600Loecher)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
