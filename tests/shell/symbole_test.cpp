// The pictures of the first frame that the build prepares: what the program copies
// from its resources is what its own routines paint and decode now. The program's
// icon on its windows, at every size the package installs.
#include <QFile>
#include <QTest>
#include <QWindow>
#include <algorithm>

#include "shell/symbole.h"
#include "support/testumgebung.h"

class SymboleTest : public QObject {
    Q_OBJECT

private slots:
    void leisteWieGemalt();
    void startbildWieDieDatei();
    void fensterSymbol();
};

void SymboleTest::leisteWieGemalt()
{
    QFile datei(QStringLiteral(":/resources/werkzeugsymbole.roh"));
    QVERIFY(datei.open(QIODevice::ReadOnly));
    const QImage gespeichert = AusRohBild(datei.readAll());
    QVERIFY(!gespeichert.isNull());
    const QImage jetzt = WerkzeugSymbolLeiste();
    QCOMPARE(gespeichert.size(), jetzt.size());
    QCOMPARE(gespeichert.convertToFormat(QImage::Format_ARGB32),
             jetzt.convertToFormat(QImage::Format_ARGB32));
}

void SymboleTest::startbildWieDieDatei()
{
    const QImage quelle(QStringLiteral(MENSURA_QUELLEN "/resources/bild.png"));
    QVERIFY(!quelle.isNull());
    const QImage bild = StartBild().toImage();
    QCOMPARE(bild.size(), quelle.size());
    QCOMPARE(bild.convertToFormat(QImage::Format_ARGB32), quelle.convertToFormat(QImage::Format_ARGB32));
}

void SymboleTest::fensterSymbol()
{
    QList<int> erwartet = {MENSURA_SYMBOLGROESSEN};
    std::sort(erwartet.begin(), erwartet.end());
    // As main() does before it creates the windows.
    QApplication::setWindowIcon(ProgrammSymbol());
    TestUmgebung env;
    TForm1& f = env.form();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
    QVERIFY(f.windowHandle());
    // What the window system is given: the window's own icon, not a generic one.
    const QIcon symbol = f.windowHandle()->icon();
    QVERIFY(!symbol.isNull());
    QList<int> groessen;
    for (const QSize& s : symbol.availableSizes()) {
        QCOMPARE(s.width(), s.height());
        groessen << s.width();
        // Each size is the picture the package installs for it, and something is drawn.
        const QImage bild = symbol.pixmap(s, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        const QString datei =
            QStringLiteral(MENSURA_SYMBOLORDNER "/%1x%1/de.mensura.MensuraPro.png").arg(s.width());
        const QImage installiert = QImage(datei).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(!installiert.isNull(), qPrintable(datei));
        QCOMPARE(bild.size(), s);
        // Premultiplied and back: a colour may move by one step where the icon is translucent.
        for (int y = 0; y < s.height(); ++y)
            for (int x = 0; x < s.width(); ++x) {
                const QRgb a = bild.pixel(x, y), b = installiert.pixel(x, y);
                const bool gleich =
                    qAbs(qAlpha(a) - qAlpha(b)) == 0 &&
                    (qAlpha(a) == 0 || (qAbs(qRed(a) - qRed(b)) <= 2 && qAbs(qGreen(a) - qGreen(b)) <= 2 &&
                                        qAbs(qBlue(a) - qBlue(b)) <= 2));
                if (!gleich)
                    QFAIL(qPrintable(QStringLiteral("%1 px: differs at %2,%3").arg(s.width()).arg(x).arg(y)));
            }
        bool gemalt = false;
        for (int y = 0; y < bild.height() && !gemalt; ++y)
            for (int x = 0; x < bild.width() && !gemalt; ++x)
                gemalt = qAlpha(bild.pixel(x, y)) > 0;
        QVERIFY2(gemalt, qPrintable(QString::number(s.width())));
    }
    std::sort(groessen.begin(), groessen.end());
    QCOMPARE(groessen, erwartet);
}

QTEST_MAIN(SymboleTest)
#include "symbole_test.moc"
