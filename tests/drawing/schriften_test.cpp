// The stand-in for the old raster font "System": its cell and letter width on the paint box,
// and the sketch labels that must stay clear of the lines around them.
#include <QFontInfo>
#include <QTest>
#include <functional>

#include "drawing/paintbox.h"
#include "drawing/schriften.h"

namespace {
// Runs f on the canvas of a paint box (the screen's 96 pixels per inch) in the sketches' font.
void AufDerMalflaeche(const std::function<void(Canvas&)>& f)
{
    TPaintBox box;
    box.resize(377, 329);
    box.OnPaint = [&](Canvas& c) {
        c.font.name = "System";
        c.font.punkte = 12;
        f(c);
    };
    box.Zeichnen();
}
} // namespace

class SchriftenTest : public QObject {
    Q_OBJECT

private slots:
    void systemWieDieRasterschrift();
    void skizzenBeschriftungFrei_data();
    void skizzenBeschriftungFrei();
};

void SchriftenTest::systemWieDieRasterschrift()
{
    const QFont f = ProgrammSchrift(QStringLiteral("System"), 12);
    QVERIFY(QFontInfo(f).bold());
    int hoehe = 0;
    double mittel = 0;
    AufDerMalflaeche([&](Canvas& c) {
        hoehe = c.TextHeight("Xg");
        // The raster font's average width is that of a typical lower-case letter.
        mittel = c.TextWidth("abcdefghijklmnopqrstuvwxyz") / 26.0;
    });
    QCOMPARE(hoehe, 16);
    QVERIFY2(mittel >= 6.5 && mittel <= 7.5, qPrintable(QString::number(mittel)));
}

void SchriftenTest::skizzenBeschriftungFrei_data()
{
    // Room from the label's point to the next line to its right and below, from the sketches'
    // geometry (Paint_nKoordinaten, Paint_GL_Koordinaten): centre (cx, cy), R = 100, inner
    // circle ri = 86, the labels' cell drawn with the silver background.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("breite");
    QTest::addColumn<int>("hoehe");
    // At (cx - 80, cy + R + 26): the extension line at cx + R, the dimension line at cy + R + 42.
    QTest::newRow("Lochkreis: Durchmesser D") << QStringLiteral("Lochkreisduchmesser - D") << 180 << 16;
    // At (cx - ri + 8, cy + R + 6): the extension line at cx + ri, the dimension line at cy + R + 22.
    QTest::newRow("Vieleck: Schlüsselweite d") << QStringLiteral("d - oder Schlüsselweite") << 164 << 16;
    // At (cx - 7, cy + R + 26): the dimension line at cy + R + 42, the extension line at cx + R.
    QTest::newRow("Vieleck: D") << QStringLiteral("D") << 107 << 16;
    // At (cx + 19, cy - 16): the base line at cy; the arc of radius 50, drawn after the label,
    // passes the cell's top row at cx + 46.
    QTest::newRow("Chi") << QStringLiteral("Chi") << 27 << 16;
    // At (cx - 55, cy + 1): the line to the fourth corner (cx - 76, cy + 64) crosses the cell's
    // bottom row cy + 16 at cx - 19, rasterised at cx - 20.
    QTest::newRow("Alpha") << QStringLiteral("Alpha") << 35 << 16;
}

void SchriftenTest::skizzenBeschriftungFrei()
{
    QFETCH(QString, text);
    QFETCH(int, breite);
    QFETCH(int, hoehe);
    int w = 0;
    int h = 0;
    AufDerMalflaeche([&](Canvas& c) {
        w = c.TextWidth(text.toStdString());
        h = c.TextHeight(text.toStdString());
    });
    QVERIFY2(w <= breite, qPrintable(QStringLiteral("%1 px wide, room for %2").arg(w).arg(breite)));
    QVERIFY2(h <= hoehe, qPrintable(QStringLiteral("%1 px high, room for %2").arg(h).arg(hoehe)));
}

QTEST_MAIN(SchriftenTest)
#include "schriften_test.moc"
