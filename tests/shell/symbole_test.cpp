// The pictures of the first frame that the build prepares: what the program copies
// from its resources is what its own routines paint and decode now.
#include <QFile>
#include <QTest>

#include "shell/symbole.h"

class SymboleTest : public QObject {
    Q_OBJECT

private slots:
    void leisteWieGemalt();
    void startbildWieDieDatei();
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

QTEST_MAIN(SymboleTest)
#include "symbole_test.moc"
