// Printing a long point list: the 601 lines of a 600-corner polygon through the
// page frame into a PDF file, against a bare Qt printer job that draws the same
// lines at the same places. Run: druck_bench (offscreen by itself).
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <vector>

#include "drawing/schriften.h"
#include "printing/druckaufzeichnung.h"
#include "printing/druckerseiten.h"
#include "printing/druckrahmen.h"

namespace {

QTemporaryDir& ordner()
{
    static QTemporaryDir d;
    return d;
}

std::vector<std::string> liste()
{
    std::vector<std::string> l{"Ein Regelmäßiges Vieleck mit 600 Ecken"};
    char zeile[64];
    for (int i = 1; i <= 600; ++i) {
        std::snprintf(zeile, sizeof zeile, "N%d X%.3f Y%.3f", i, 50.0 - i * 0.125, i * 0.0625);
        l.emplace_back(zeile);
    }
    return l;
}

void pdfDrucker(QPrinter& p, const char* name)
{
    p.setOutputFormat(QPrinter::PdfFormat);
    p.setOutputFileName(ordner().filePath(QString::fromLatin1(name)));
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setResolution(300);
    p.setDocName(QStringLiteral("Mensura Pro4.0"));
}

void RahmenListeInPdf(benchmark::State& state)
{
    DruckInhalt inhalt;
    inhalt.liste = liste;
    for (auto _ : state) {
        QPrinter p(QPrinter::HighResolution);
        pdfDrucker(p, "rahmen.pdf");
        DruckerSeiten seiten(p);
        if (DruckAuftrag(seiten, inhalt) != DruckErgebnis::Gedruckt)
            state.SkipWithError("job failed");
    }
}
BENCHMARK(RahmenListeInPdf)->Unit(benchmark::kMillisecond);

// The yardstick: the same texts at the same places, drawn straight with QPainter.
void QtDruckerGleicheZeilen(benchmark::State& state)
{
    // Where the frame puts each line (and each page break), taken once from a recording.
    struct Zeile {
        int seite, x, y;
        QString text;
    };
    std::vector<Zeile> zeilen;
    {
        QPrinter p(QPrinter::HighResolution);
        pdfDrucker(p, "mass.pdf");
        const QRect r = p.pageLayout().paintRectPixels(p.resolution());
        DruckAufzeichnung a(r.width(), r.height(), r.width() * 25.4 / 300, r.height() * 25.4 / 300);
        DruckInhalt inhalt;
        inhalt.liste = liste;
        DruckAuftrag(a, inhalt);
        for (int s = 1; s <= a.seitenAnzahl(); ++s)
            for (const auto* t : a.texte(s))
                zeilen.push_back({s, t->p[0], t->p[1], QString::fromStdString(t->text)});
    }
    const QFont schrift = ProgrammSchrift(QStringLiteral("Arial"), 10);
    for (auto _ : state) {
        QPrinter p(QPrinter::HighResolution);
        pdfDrucker(p, "qt.pdf");
        QPainter painter;
        if (!painter.begin(&p)) {
            state.SkipWithError("job failed");
            break;
        }
        painter.setFont(schrift);
        const QFontMetrics fm(schrift, &p);
        int seite = 1;
        for (const auto& z : zeilen) {
            if (z.seite != seite) {
                p.newPage();
                seite = z.seite;
            }
            painter.drawText(z.x, z.y + fm.ascent(), z.text);
        }
        painter.end();
    }
}
BENCHMARK(QtDruckerGleicheZeilen)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
