// What one spin step of the polygon's count costs at 600 corners: the
// calculation, the 600-corner list and the drawing, first in the core on the
// recording canvas, then on the real page (paint box, memo) with the text
// sub-page shown, as a user holding the spin button sees it.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>

#include "drawing/aufzeichnung.h"
#include "modules/polygon/modus.h"
#include "modules/polygon/vieleck.h"
#include "modules/polygon/vieleckseite.h"
#include "modules/polygon/vieleckzeichnung.h"
#include "numedit/zahltext.h"
#include "support/testumgebung.h"
#include "ui/tspinbutton.h"

namespace {

void Kern_SpinSchritt(benchmark::State& state)
{
    SetzeDezimalzeichen(',');
    VieleckZustand z;
    z.Eck_DGegeben = true;
    int n = 599;
    for (auto _ : state) {
        n = n == 599 ? 600 : 599;
        n_Berechnen(z, 100, 0, n);
        const auto zeilen = Vieleck_Liste(n, 0, 100, 0, 0, "0.000", ',', true);
        Aufzeichnung a;
        EckFigur f;
        f.anzahl = n;
        f.chi = 0;
        Paint_nEcke(a, f, nullptr);
        benchmark::DoNotOptimize(zeilen.data());
        benchmark::DoNotOptimize(a.schritte.data());
    }
}
BENCHMARK(Kern_SpinSchritt)->Unit(benchmark::kMillisecond);

void Seite_SpinSchritt(benchmark::State& state)
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.feld("Num_nAnzahl")->setWert(599);
    env.klick(env.form().Knopf(QStringLiteral("Button_nText")));
    auto* seite = dynamic_cast<VieleckSeite*>(env.form().ModulFuerModus(VieleckSeite::Modus));
    bool hoch = true;
    for (auto _ : state) {
        if (hoch)
            seite->SpinButton_nAnzahlUpClick();
        else
            seite->SpinButton_nAnzahlDownClick();
        hoch = !hoch;
    }
}
BENCHMARK(Seite_SpinSchritt)->Unit(benchmark::kMillisecond);

void Seite_SpinSchrittGrafik(benchmark::State& state)
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.feld("Num_nAnzahl")->setWert(599);
    auto* seite = dynamic_cast<VieleckSeite*>(env.form().ModulFuerModus(VieleckSeite::Modus));
    bool hoch = true;
    for (auto _ : state) {
        if (hoch)
            seite->SpinButton_nAnzahlUpClick();
        else
            seite->SpinButton_nAnzahlDownClick();
        hoch = !hoch;
        QApplication::processEvents(); // the paint box shows its new picture
    }
}
BENCHMARK(Seite_SpinSchrittGrafik)->Unit(benchmark::kMillisecond);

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
