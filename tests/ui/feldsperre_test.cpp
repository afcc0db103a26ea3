// The read-only switch is one for all pages: a calculation in one module locks
// the result fields of the others, and any module's reset unlocks them.
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "support/testumgebung.h"
#include "ui/feldsperre.h"

class FeldsperreTest : public QObject {
    Q_OBJECT

private slots:
    void sperreGiltFuerAlleSeiten();
};

void FeldsperreTest::sperreGiltFuerAlleSeiten()
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nDurchmesser"));
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    QCOMPARE(env.feld("Num_nInnkreis")->text(), QStringLiteral("86,603"));

    // The polygon's result locks the plane figures' and the bolt circle's fields too.
    for (const char* name :
         {"Num_nDurchmesser", "Num_nInnkreis", "Num_GL_D", "Num_GL_Alpha", "NumEditReck_a", "NumEdit_Kreis_D",
          "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang"})
        QVERIFY2(env.feld(name)->isReadOnly(), name);
    // Counts, angles and centres are not part of the switch.
    for (const char* name : {"Num_nAnzahl", "Num_nChi", "NumEdit_nXmitte", "Num_GL_Anzahl", "Num_GL_Chi"})
        QVERIFY2(!env.feld(name)->isReadOnly(), name);

    // Entering the circle runs its reset, which unlocks every page.
    env.auswaehlen(ModusKreis);
    for (const char* name : {"Num_nDurchmesser", "Num_nInnkreis", "NumEdit_Kreis_D", "Num_GL_D"})
        QVERIFY2(!env.feld(name)->isReadOnly(), name);
}

QTEST_MAIN(FeldsperreTest)
#include "feldsperre_test.moc"
