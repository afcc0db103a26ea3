// What the pipe branch's largest list costs: the 400 stations with the cut
// over the wall, the lowest point of the whole circle and their text lines in
// the core, and the text view on the page building the memo from them, as
// "Text anzeigen" does. The target for both: under 5 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "modules/pipebranch/modus.h"
#include "modules/pipebranch/rohrabzweig.h"
#include "modules/pipebranch/rohrabzweigseite.h"
#include "numedit/zahltext.h"
#include "support/testumgebung.h"
#include "ui/tnumedit.h"

namespace {

void Kern_Liste400(benchmark::State& state)
{
    SetzeDezimalzeichen(',');
    const AbzwMasse m{200, 88.9, 3.2, 60, 20};
    for (auto _ : state) {
        const auto zeilen = Rohrabzweig_inMemo(m, AbzwTeilungMax, "0.000", ',', true);
        benchmark::DoNotOptimize(zeilen.data());
    }
    state.SetLabel("Ziel: unter 5 ms");
}
BENCHMARK(Kern_Liste400)->Unit(benchmark::kMillisecond);

void Seite_TextAnzeigen400(benchmark::State& state)
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    env.feld("NumEdit_Abzw_Teilung")->setWert(AbzwTeilungMax);
    for (const char* wert : {"200", "88,9", "3,2"}) {
        env.tippe(QString::fromUtf8(wert));
        env.taste(Qt::Key_Return);
    }
    auto* seite = dynamic_cast<RohrabzweigSeite*>(env.form().ModulFuerModus(ModusRohrabzweig));
    if (!seite) {
        state.SkipWithError("no pipe branch page");
        return;
    }
    for (auto _ : state)
        seite->Button_Text_AbzwClick();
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
