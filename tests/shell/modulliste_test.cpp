// The window and its modules: a page is made when its module is first needed
// and takes the rounding then; the extras menu, the ten places and the print
// job ask the active module.
#include <QAction>
#include <QCheckBox>
#include <QMenu>

#include "drawing/papier.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "support/testumgebung.h"

class ModullisteTest : public QObject {
    Q_OBJECT

private slots:
    void seiteErstBeiBedarf();
    void spaeteSeiteNimmtDieRundung_data();
    void spaeteSeiteNimmtDieRundung();
    void extrasUndZehnStellenVomAktivenModul();
    void druckGibtPapierUndOptionZurFigur();
};

void ModullisteTest::seiteErstBeiBedarf()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // The start screen needs no page.
    for (int m = 1; m <= 19; ++m)
        QVERIFY2(!f.SeiteGebaut(m), qPrintable(QString::number(m)));
    QVERIFY(f.Seite(QStringLiteral("N_Eck"))->children().isEmpty());
    QVERIFY(f.Seite(QStringLiteral("Kreis"))->children().isEmpty());

    env.auswaehlen(ModusKreisring);
    QVERIFY(f.SeiteGebaut(ModusKreisring));
    QVERIFY(!f.Seite(QStringLiteral("Kreis"))->children().isEmpty());
    QVERIFY(f.Seite(QStringLiteral("N_Eck"))->children().isEmpty());
    // The shared page is made once: the rectangle finds the fields the annulus left.
    TNumEdit* d = env.feld("NumEdit_Kreis_D");
    env.auswaehlen(ModusRechteck);
    QCOMPARE(env.feld("NumEdit_Kreis_D"), d);
    QCOMPARE(f.findChildren<TNumEdit*>(QStringLiteral("NumEdit_Kreis_D")).size(), 1);
}

void ModullisteTest::spaeteSeiteNimmtDieRundung_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<int>("stellenD");
    QTest::addColumn<int>("stellenChi");
    QTest::addColumn<QString>("mitteX");

    // Without a settings file nothing is re-formatted: the fields keep their designed places.
    QTest::newRow("ohne Datei") << QString() << 3 << 2 << QStringLiteral("0");
    QTest::newRow("RUNDEN=8") << QStringLiteral("[Mensura Pro]\nRUNDEN=8\n") << 8 << 4 << QStringLiteral("0");
    QTest::newRow("RUNDEN=2") << QStringLiteral("[Mensura Pro]\nRUNDEN=2\n") << 2 << 2 << QStringLiteral("0");
}

void ModullisteTest::spaeteSeiteNimmtDieRundung()
{
    QFETCH(QString, ini);
    QFETCH(int, stellenD);
    QFETCH(int, stellenChi);
    QFETCH(QString, mitteX);
    TestUmgebung env(ini);
    env.auswaehlen(ModusVieleck);
    QCOMPARE(env.feld("Num_nDurchmesser")->Kommastellen(), stellenD);
    QCOMPARE(env.feld("Num_nChi")->Kommastellen(), stellenChi);
    // The centre is set to "0" after the page took the rounding, as at start-up.
    QCOMPARE(env.feld("NumEdit_nXmitte")->text(), mitteX);
    env.auswaehlen(ModusKreis);
    QCOMPARE(env.feld("NumEdit_Kreis_D")->Kommastellen(), stellenD);
}

void ModullisteTest::extrasUndZehnStellenVomAktivenModul()
{
    TestUmgebung env;
    TForm1& f = env.form();
    TestModul& mitExtra = TestModulAnmelden(f, ModusRechtwinkligesDreieck);
    mitExtra.extraTitel = QStringLiteral("&Umkreis");
    mitExtra.auswahl = [&f] { f.AuswahlAbschliessen(ModusRechtwinkligesDreieck); };
    TestModul& zehn = TestModulAnmelden(f, ModusEinheiten);
    zehn.zehnStellen = true;
    zehn.auswahl = [&f] { f.AuswahlAbschliessen(ModusEinheiten); };

    env.auswaehlen(ModusRechtwinkligesDreieck);
    QVERIFY(f.MenuExtras->menuAction()->isVisible());
    QCOMPARE(f.Umkreis1->text(), QStringLiteral("&Umkreis"));
    QVERIFY(!f.Runden10->isVisible());
    f.Umkreis1->trigger();
    QCOMPARE(mitExtra.extraGezeigt, 1);

    env.auswaehlen(ModusEinheiten);
    QVERIFY(!f.MenuExtras->menuAction()->isVisible());
    QVERIFY(f.Runden10->isVisible());
    f.Runden10->trigger();
    QCOMPARE(f.Rundung(), 10);
    f.Umkreis1->trigger(); // no extra view here
    QCOMPARE(mitExtra.extraGezeigt, 1);

    env.auswaehlen(ModusKreis);
    QVERIFY(!f.Runden10->isVisible());
    QCOMPARE(f.Rundung(), 8);
}

void ModullisteTest::druckGibtPapierUndOptionZurFigur()
{
    TestUmgebung env;
    TForm1& f = env.form();
    TestModul& m = TestModulAnmelden(f, ModusPrisma);
    m.auswahl = [&f] { f.AuswahlAbschliessen(ModusPrisma); };
    DruckPlan plan;
    plan.labelDruck = "Prisma";
    plan.routine = "PrismaDrucken";
    plan.zeilen = {{.zeile = {.label = "Länge L", .labelX = 144, .oben = 25}}};
    m.druck = plan;
    std::vector<std::pair<bool, bool>> gesehen; // (on paper, option)
    double pixelProMm = 0;
    m.zeichnen = [&](Canvas&, const Papier* p) {
        gesehen.emplace_back(p != nullptr, p && p->option);
        if (p)
            pixelProMm = p->pixelProMmX;
    };
    env.auswaehlen(ModusPrisma);
    TForm2* form2 = TForm2::instanz();
    QVERIFY(form2);
    for (bool option : {false, true}) {
        form2->CheckBoxDrucker1->setChecked(option);
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QVERIFY(seiten.aufzeichnung.text("Länge L"));
    }
    QCOMPARE(gesehen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
    QVERIFY(std::abs(pixelProMm - 300 / 25.4) < 0.1);

    // A module without a plan prints nothing.
    m.druck.reset();
    DruckAufzeichnung leer;
    QVERIFY(!form2->DruckenAuf(leer));
    QCOMPARE(leer.begonnen, 0);
}

QTEST_MAIN(ModullisteTest)
#include "modulliste_test.moc"
