// What a CNC program costs while the dialog follows every keystroke: the
// text of 600 holes drilled with G83 pecks (with canned cycles and written
// out for GRBL) and of a 600-corner contour in 10 passes, and the preview of
// each painted into a picture of the dialog's size. The target: under 20 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "drawing/qtcanvas.h"
#include "export/cnc.h"
#include "export/cncdialog.h"
#include "export/cncvorschau.h"
#include "modules/boltcircle/lochkreis.h"
#include "modules/polygon/vieleck.h"
#include "ui/tnumedit.h"

namespace {

CncVorlage loecher600()
{
    CncVorlage v;
    v.modul = "Lochkreis";
    v.D = 500;
    v.n = 600;
    v.chi = 17;
    v.punkte = Lochkreis_Punkte(600, 17, 500, 10, 20);
    return v;
}

CncVorlage ecken600()
{
    CncVorlage v;
    v.modul = "Regelmäßiges Vieleck";
    v.D = 500;
    v.n = 600;
    v.punkte = Vieleck_Punkte(600, 17, 500, 10, 20);
    v.kontur = true;
    return v;
}

CncParameter g83(Steuerung s)
{
    CncParameter p;
    p.steuerung = s;
    p.bearbeitung = Bearbeitung::G83;
    p.zustellung = 1; // 12 pecks from R 2 to -10
    return p;
}

CncParameter kontur10()
{
    CncParameter p;
    p.bearbeitung = Bearbeitung::KonturAussen;
    p.tiefe = -10;
    p.zustellung = 1; // 10 passes
    return p;
}

void Programm(benchmark::State& state, const CncVorlage& v, const CncParameter& p)
{
    for (auto _ : state) {
        CncProgramm prog = CncProgrammErzeugen(v, p);
        benchmark::DoNotOptimize(prog.text.data());
    }
}

void Vorschau(benchmark::State& state, const CncVorlage& v, const CncParameter& p)
{
    const CncProgramm prog = CncProgrammErzeugen(v, p);
    QImage bild(580, 340, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter maler(&bild);
        QtCanvas c(maler, bild.width(), bild.height(), &bild);
        CncVorschauZeichnen(c, prog.bahn, bild.width(), bild.height());
    }
}

void Programm_600Loecher_G83(benchmark::State& s)
{
    Programm(s, loecher600(), g83(Steuerung::LinuxCnc));
}
void Programm_600Loecher_G83_GRBL(benchmark::State& s)
{
    Programm(s, loecher600(), g83(Steuerung::Grbl));
}
void Programm_600Ecken_10Durchgaenge(benchmark::State& s)
{
    Programm(s, ecken600(), kontur10());
}
void Vorschau_600Loecher(benchmark::State& s)
{
    Vorschau(s, loecher600(), g83(Steuerung::LinuxCnc));
}
void Vorschau_600Ecken(benchmark::State& s)
{
    Vorschau(s, ecken600(), kontur10());
}
// The whole step of the dialog after a keystroke: program, text field and preview.
void Dialog(benchmark::State& state, const CncVorlage& v, const CncParameter& p)
{
    CncGemerkteWerte() = p;
    CncDialog d(v);
    d.show();
    bool anders = false;
    for (auto _ : state) {
        d.Tiefe->setText(anders ? QStringLiteral("-10") : QStringLiteral("-9"));
        anders = !anders;
    }
}
void Dialog_600Loecher_G83_GRBL(benchmark::State& s)
{
    Dialog(s, loecher600(), g83(Steuerung::Grbl));
}
void Dialog_600Ecken_10Durchgaenge(benchmark::State& s)
{
    Dialog(s, ecken600(), kontur10());
}
BENCHMARK(Dialog_600Loecher_G83_GRBL)->Unit(benchmark::kMillisecond);
BENCHMARK(Dialog_600Ecken_10Durchgaenge)->Unit(benchmark::kMillisecond);
BENCHMARK(Programm_600Loecher_G83)->Unit(benchmark::kMillisecond);
BENCHMARK(Programm_600Loecher_G83_GRBL)->Unit(benchmark::kMillisecond);
BENCHMARK(Programm_600Ecken_10Durchgaenge)->Unit(benchmark::kMillisecond);
BENCHMARK(Vorschau_600Loecher)->Unit(benchmark::kMillisecond);
BENCHMARK(Vorschau_600Ecken)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The preview's text and the dialog need a GUI application (offscreen is enough).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
