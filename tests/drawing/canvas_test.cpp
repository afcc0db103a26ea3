// The canvas on a picture: flood fill, rectangles, text placement, arcs, fonts.
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "drawing/qtcanvas.h"
#include "drawing/schriften.h"

namespace {
QImage silber(int w = 200, int h = 200)
{
    // This format has no alpha, so a pixel left undrawn reads back as exactly 192, 192, 192.
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(192, 192, 192));
    return img;
}
QColor bei(const QImage& img, int x, int y)
{
    return QColor(img.pixel(x, y));
}
} // namespace

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void floodFillBisZumRand();
    void fillRectOhneRechtsUnten();
    void textObenLinksMitHintergrund();
    void bogenGegenDenUhrzeigersinn();
    void schriftenSindInstalliert();
    void symbolSchriftZeichnetGriechisch();
    void aufzeichnungMerktWerkzeuge();
    void paintBoxIstEinBild();
};

void CanvasTest::floodFillBisZumRand()
{
    QImage img = silber();
    {
        // The inner block ends the painter before the pixels are read.
        QPainter p(&img);
        QtCanvas c(p, 200, 200, &img);
        c.pen = Stift{clRed, 1, StiftStil::Solid};
        c.MoveTo(50, 50);
        c.LineTo(150, 50);
        c.LineTo(150, 150);
        c.LineTo(50, 150);
        c.LineTo(50, 50);
        c.brush = Pinsel{clBlue, PinselStil::Solid};
        // The fill spreads from the middle until it meets red, so the outline must be closed: a
        // gap would let blue run out to (20, 20), which is checked below.
        c.FloodFill(100, 100, clRed);
        // The painter still works after the fill.
        c.pen = Stift{clGreen, 1, StiftStil::Solid};
        c.MoveTo(0, 190);
        c.LineTo(100, 190);
    }
    QCOMPARE(bei(img, 100, 100), QColor(0, 0, 255));
    // The innermost corner pixel shows that the fill reaches right up to the border.
    QCOMPARE(bei(img, 51, 51), QColor(0, 0, 255));
    QCOMPARE(bei(img, 50, 100), QColor(255, 0, 0));    // the border stays
    QCOMPARE(bei(img, 20, 20), QColor(192, 192, 192)); // outside untouched
    QCOMPARE(bei(img, 50, 190), QColor(0, 128, 0));
}

void CanvasTest::fillRectOhneRechtsUnten()
{
    QImage img = silber();
    {
        QPainter p(&img);
        QtCanvas c(p, 200, 200, &img);
        c.brush = Pinsel{clTeal, PinselStil::Solid};
        // The right and bottom edges are exclusive: rows and columns 10 to 19 are filled, and 20
        // stays silver.
        c.FillRect(10, 10, 20, 20);
    }
    QCOMPARE(bei(img, 10, 10), QColor(0, 128, 128));
    QCOMPARE(bei(img, 19, 19), QColor(0, 128, 128));
    QCOMPARE(bei(img, 20, 20), QColor(192, 192, 192));
}

void CanvasTest::textObenLinksMitHintergrund()
{
    QImage img = silber();
    {
        QPainter p(&img);
        QtCanvas c(p, 200, 200, &img);
        c.brush = Pinsel{clWhite, PinselStil::Solid};
        c.font.name = "Arial";
        c.font.punkte = 12;
        c.font.farbe = clBlack;
        c.TextOut(40, 60, "X+");
        // Measured inside the block, while the canvas still has its painter.
        QVERIFY(c.TextWidth("X+") > 10);
        QVERIFY(c.TextHeight("X+") > 10);
    }
    QCOMPARE(bei(img, 40, 60), QColor(255, 255, 255)); // the background starts at the point
    QCOMPARE(bei(img, 39, 59), QColor(192, 192, 192));
}

void CanvasTest::bogenGegenDenUhrzeigersinn()
{
    QImage img = silber();
    {
        QPainter p(&img);
        QtCanvas c(p, 200, 200, &img);
        c.pen = Stift{clBlack, 3, StiftStil::Solid};
        // From the ray to the right to the ray upwards: the upper right quarter.
        c.Arc(50, 50, 151, 151, 150, 100, 100, 50);
    }
    // Looks for a dark pixel in the 5 by 5 square around a point, so the arc may lie a pixel or
    // two off. Silver has red 192, well above the limit of 100.
    auto dunkel = [&](int x, int y) {
        for (int dx = -2; dx <= 2; ++dx)
            for (int dy = -2; dy <= 2; ++dy)
                if (QColor(img.pixel(x + dx, y + dy)).red() < 100)
                    return true;
        return false;
    };
    // The circle has its centre near (100, 100) and radius 50. At 45 degrees the offset is about
    // 35, hence (135, 65). An arc drawn the other way round would cover the other three quarters
    // and fail all three checks.
    QVERIFY(dunkel(135, 65));   // upper right
    QVERIFY(!dunkel(135, 135)); // lower right
    QVERIFY(!dunkel(65, 65));   // upper left
}

void CanvasTest::schriftenSindInstalliert()
{
    const QStringList familien = QFontDatabase::families();
    // SchriftFamilie turns the program's font name into the family looked up here; the name as
    // message tells which one failed.
    for (const char* name : {"Arial", "Times New Roman", "MS Sans Serif", "MS Serif", "System", "Symbol"})
        QVERIFY2(familien.contains(SchriftFamilie(QString::fromLatin1(name))), name);
}

void CanvasTest::symbolSchriftZeichnetGriechisch()
{
    QImage img = silber();
    QPainter p(&img);
    QtCanvas c(p, 200, 200, &img);
    c.font.name = "Symbol";
    c.font.punkte = 14;
    const int breiteA = c.TextWidth("a");
    // The metrics take the image as their device, so that both widths are measured at the same
    // resolution. An "a" in Symbol must be as wide as a Greek alpha, U+03B1.
    const QFontMetrics fm(ProgrammSchrift(QStringLiteral("Symbol"), 14), &img);
    QCOMPARE(breiteA, fm.horizontalAdvance(QString(QChar(0x03B1))));
    // Equal widths alone do not prove that the font has the letter.
    QVERIFY(QFontMetrics(ProgrammSchrift(QStringLiteral("Symbol"), 14)).inFont(QChar(0x03B1)));
}

void CanvasTest::aufzeichnungMerktWerkzeuge()
{
    Aufzeichnung a;
    a.pen = Stift{clBlue, 1, StiftStil::Dash};
    a.MoveTo(1, 2);
    a.LineTo(3, 4);
    a.font.farbe = clRed;
    a.TextOut(5, 6, "D");
    // Setting a pen or font records no step: the three are MoveTo, LineTo and TextOut, so index 1
    // is the line.
    QCOMPARE(int(a.schritte.size()), 3);
    QCOMPARE(a.schritte[1].pen.stil, StiftStil::Dash);
    // A failed QVERIFY leaves the test, so the next line never dereferences a null result.
    QVERIFY(a.text("D"));
    QCOMPARE(a.text("D")->font.farbe, clRed);
    QCOMPARE(int(a.von(Zeichenschritt::Art::LineTo).size()), 1);
}

void CanvasTest::paintBoxIstEinBild()
{
    TPaintBox box;
    box.resize(100, 80);
    int aufrufe = 0;
    box.OnPaint = [&](Canvas& c) {
        ++aufrufe;
        c.brush = Pinsel{clRed, PinselStil::Solid};
        c.FillRect(0, 0, 100, 80);
    };
    // Paints without the box ever being shown; the handler must have run exactly once by the time
    // this returns.
    box.Zeichnen();
    QCOMPARE(aufrufe, 1);
    QCOMPARE(QColor(box.bild().pixel(50, 40)), QColor(255, 0, 0));
    // The interface belongs to Qt's accessibility cache and is not deleted here.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&box);
    QVERIFY(a);
    QCOMPARE(a->role(), QAccessible::Graphic);
}

// Supplies the application object that fonts and widgets need.
QTEST_MAIN(CanvasTest)
#include "canvas_test.moc"
