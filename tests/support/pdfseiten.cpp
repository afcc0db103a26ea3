/*
 * Turns one PDF page into a grey picture with the external pdftoppm and measures dark lines on it.
 * Callers speak in millimetres while the scans run in pixels, with AlsMm and AlsPixel converting
 * at SeitenDpi. Both measurements rest on Dunkel, so its threshold decides them together.
 */
#include "support/pdfseiten.h"

#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <vector>

double AlsMm(double pixel)
{
    return pixel * 25.4 / SeitenDpi;
}

int AlsPixel(double mm)
{
    // Rounds to the nearest pixel: 30 mm is 708.66, so 709.
    return static_cast<int>(std::lround(mm * SeitenDpi / 25.4));
}

QByteArray Inhalt(const QString& datei)
{
    QFile f(datei);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QImage Seitenbild(const QString& pdf, int n)
{
    QTemporaryDir ordner;
    QProcess p;
    p.start(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(SeitenDpi), QStringLiteral("-gray"), QStringLiteral("-f"),
             QString::number(n), QStringLiteral("-l"), QString::number(n), QStringLiteral("-singlefile"), pdf,
             ordner.filePath(QStringLiteral("seite"))});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    QImageReader::setAllocationLimit(512); // an A4 page at 600 dpi
    return QImage(ordner.filePath(QStringLiteral("seite.pgm")));
}

bool Dunkel(const QImage& b, int x, int y)
{
    return qGray(b.pixel(x, y)) < 160;
}

std::pair<int, int> LaengsterLauf(const QImage& b, int y, int x1, int x2)
{
    if (x2 < 0)
        x2 = b.width() - 1;
    // An empty run: r - l + 1 comes to 0 for a row without a dark pixel.
    std::pair<int, int> best{0, -1};
    int anfang = -1;
    // One step past x2, counted as light, closes a run that reaches the last column.
    for (int x = x1; x <= x2 + 1; ++x) {
        const bool d = x <= x2 && Dunkel(b, x, y);
        if (d && anfang < 0)
            anfang = x;
        if (!d && anfang >= 0) {
            if (x - 1 - anfang > best.second - best.first)
                best = {anfang, x - 1};
            anfang = -1;
        }
    }
    return best;
}

double Pruefbalken(const QImage& b)
{
    int laengste = 0;
    for (int y = b.height() - AlsPixel(30); y < b.height(); ++y) {
        const auto [l, r] = LaengsterLauf(b, y);
        laengste = std::max(laengste, r - l + 1);
    }
    return AlsMm(laengste);
}

double Senkrechte(const QImage& b, double xMm, double y1Mm, double y2Mm)
{
    const int x1 = AlsPixel(xMm - 1.5), x2 = AlsPixel(xMm + 1.5);
    std::vector<int> dunkel(static_cast<std::size_t>(x2 - x1 + 1), 0);
    for (int y = AlsPixel(y1Mm); y <= AlsPixel(y2Mm); ++y)
        for (int x = x1; x <= x2; ++x)
            dunkel[static_cast<std::size_t>(x - x1)] += Dunkel(b, x, y);
    const int meiste = *std::max_element(dunkel.begin(), dunkel.end());
    if (meiste == 0)
        return -1;
    double summe = 0;
    int anzahl = 0;
    // Doubling avoids halving an integer: if the darkest column has 5 rows, a column needs 3.
    for (int i = 0; i < static_cast<int>(dunkel.size()); ++i)
        if (2 * dunkel[static_cast<std::size_t>(i)] >= meiste) {
            // Half a pixel more gives the column's centre: columns 100 and 101 average to 101.0,
            // or 4.28 mm.
            summe += x1 + i + 0.5;
            ++anzahl;
        }
    return AlsMm(summe / anzahl);
}
