// The window and its modules: what the window shows of a module comes from the
// description the module registers (button, item, page, caption, help, extra view),
// a registration that would clash is refused; a page is made when its module is
// first needed and takes the rounding then; the extras menu, the ten places and the
// print job ask the active module.
#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QTextBrowser>
#include <QToolButton>
#include <map>

#include "drawing/papier.h"
#include "modules/conversions/modus.h"
#include "modules/module.h"
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "modules/segment/modus.h"
#include "modules/solids/modus.h"
#include "modules/triangles/modus.h"
#include "numedit/zahltext.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/testumgebung.h"

// Drives the main window through its public calls and actions, then checks what a user would see
// or what was built. The tests create fresh windows, so nothing registered or built in one reaches
// the next. Where the shipped modules don't offer the wanted combination, test modules are plugged
// in under 98 and 99 and steered through callbacks (auswahl, zeichnen, druck). The usual order is
// describe, register, select, then check, because pages and views exist only after they are
// needed.
class ModullisteTest : public QObject {
    Q_OBJECT

private slots:
    void seiteErstBeiBedarf();
    // Qt Test pairs this with the slot of the same name without _data and runs that slot once for
    // each row.
    void spaeteSeiteNimmtDieRundung_data();
    void spaeteSeiteNimmtDieRundung();
    void extrasUndZehnStellenVomAktivenModul();
    void extraAnsichtErstBeimOeffnen();
    void druckGibtPapierUndOptionZurFigur();
    void anmeldungAbgelehnt_data();
    void anmeldungAbgelehnt();
    void zweiTestmoduleNachDenNeunzehn();
};

// Checks building by looking pages up by name: Seite gives null until a module that uses the page
// has been selected.
void ModullisteTest::seiteErstBeiBedarf()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // The start screen needs no page.
    for (int m : f.ModulReihe())
        QVERIFY2(!f.SeiteGebaut(m), qPrintable(QString::number(m)));
    QVERIFY(!f.Seite(QStringLiteral("N_Eck")));
    QVERIFY(!f.Seite(QStringLiteral("Kreis")));
    QCOMPARE(f.Seiten()->count(), 0);

    env.auswaehlen(ModusKreisring);
    QVERIFY(f.SeiteGebaut(ModusKreisring));
    // The page must exist and already hold its controls; an empty page under the right name would
    // not do.
    QVERIFY(!f.Seite(QStringLiteral("Kreis"))->children().isEmpty());
    // Selecting one module builds that module's page only; the polygon page is still missing.
    QVERIFY(!f.Seite(QStringLiteral("N_Eck")));
    // The shared page is made once: the rectangle finds the fields the annulus left.
    TNumEdit* d = env.feld("NumEdit_Kreis_D");
    env.auswaehlen(ModusRechteck);
    // The same pointer shows that the page was reused, and the count of one below shows that no
    // second set of fields was added beside it. Fields are found by object name, so a duplicate
    // would make the lookup ambiguous.
    QCOMPARE(env.feld("NumEdit_Kreis_D"), d);
    QCOMPARE(f.findChildren<TNumEdit*>(QStringLiteral("NumEdit_Kreis_D")).size(), 1);
}

// The two fields need separate columns because they follow the setting differently: RUNDEN=8 gives
// Num_nDurchmesser 8 places but Num_nChi only 4, while RUNDEN=2 gives both 2.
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
    // The settings text goes in when the window is made, before any page exists. The page built by
    // the selection below must therefore pick up a rounding that was set earlier.
    TestUmgebung env(ini);
    env.auswaehlen(ModusVieleck);
    QCOMPARE(env.feld("Num_nDurchmesser")->Kommastellen(), stellenD);
    QCOMPARE(env.feld("Num_nChi")->Kommastellen(), stellenChi);
    // The centre is set to "0" after the page took the rounding, as at start-up.
    QCOMPARE(env.feld("NumEdit_nXmitte")->text(), mitteX);
    // A second page, built later still, must take the same rounding as the first one did.
    env.auswaehlen(ModusKreis);
    QCOMPARE(env.feld("NumEdit_Kreis_D")->Kommastellen(), stellenD);
}

void ModullisteTest::extrasUndZehnStellenVomAktivenModul()
{
    TestUmgebung env;
    TForm1& f = env.form();
    int gebaut = 0;
    ModulBeschreibung b = TestBeschreibung(98);
    // The extra view belongs to the description, so it is filled in before the registration below.
    // The counter in bauen shows whether the view was ever built.
    b.extra = {.titel = QStringLiteral("&Testansicht"),
               .seite = QStringLiteral("testansicht"),
               .bauen = [&gebaut](QWidget&) { ++gebaut; }};
    TestModul& mitExtra = TestModulAnmelden(f, 98, b);
    // A test module has no selection step of its own; this callback ends the selection with the
    // module's own number.
    mitExtra.auswahl = [&f] { f.AuswahlAbschliessen(98); };
    TestModul& zehn = TestModulAnmelden(f, 99);
    zehn.zehnStellen = true;
    zehn.auswahl = [&f] { f.AuswahlAbschliessen(99); };
    QString gezeigt;
    // Replaces whatever would open the view with a recorder of the page name, so this test sees
    // the request without a second form taking part.
    f.ExtraHandler = [&gezeigt](const QString& seite) { gezeigt = seite; };

    env.auswaehlen(98);
    QVERIFY(f.MenuExtras->menuAction()->isVisible());
    QCOMPARE(f.Umkreis1->text(), QStringLiteral("&Testansicht"));
    QVERIFY(!f.Runden10->isVisible());
    f.Umkreis1->trigger();
    QCOMPARE(gezeigt, QStringLiteral("testansicht"));

    // Cleared so that the name left by module 98 can't be mistaken for a request made under module
    // 99.
    gezeigt.clear();
    env.auswaehlen(99);
    QVERIFY(!f.MenuExtras->menuAction()->isVisible());
    QVERIFY(f.Runden10->isVisible());
    f.Runden10->trigger();
    QCOMPARE(f.Rundung(), 10);
    f.Umkreis1->trigger(); // no extra view here
    QVERIFY(gezeigt.isEmpty());

    env.auswaehlen(ModusKreis);
    QVERIFY(!f.Runden10->isVisible());
    // Ten places last only as long as the active module offers them: the 10 chosen under module 99
    // falls back to 8 once the circle is selected.
    QCOMPARE(f.Rundung(), 8);
    QCOMPARE(gebaut, 0); // the handler was the test's: the page was never needed
}

void ModullisteTest::extraAnsichtErstBeimOeffnen()
{
    // The second form made after the modules, as in the tests, or before them, as in
    // main(): the views are built the first time they are opened, once.
    for (const bool formVorher : {false, true}) {
        // These tests make the forms by hand because the order of creation is what is being
        // varied, so the decimal sign, the message list and the answer to messages are set here
        // first.
        SetzeDezimalzeichen(',');
        Meldungen::leeren();
        // Answers a message at once with OK, so no box can stop the run waiting for a click.
        Meldungen::setAntwort([](const Meldung&) { return IDOK; });
        TForm1 f(QStringLiteral("/nonexistent/mensura.Ini"));
        TForm2* form2 = formVorher ? new TForm2(f) : nullptr;
        ModuleAnlegen(f);
        if (!formVorher)
            form2 = new TForm2(f);
        // Comes after both the modules and the second form in either order; only the order of
        // those two changes.
        f.FormCreate();
        QVERIFY(!f.findChild<TNumEdit*>(QStringLiteral("NumEditForm2_Umkreis")));
        // An unknown view name gives null and does not create a view.
        QVERIFY(!form2->ExtraSeite(QStringLiteral("gibt es nicht")));
        f.Auswaehlen(ModusRechtwinkligesDreieck);
        QCOMPARE(f.Umkreis1->text(), QStringLiteral("&Umkreis"));
        f.Umkreis1->trigger();
        QCOMPARE(form2->ExtraSeiteAktiv(), QStringLiteral("umkreis"));
        // Searching from the main form finds the field because the view hangs below it in the
        // object tree. The text names the order that failed.
        QVERIFY2(f.findChild<TNumEdit*>(QStringLiteral("NumEditForm2_Umkreis")),
                 formVorher ? "vorher" : "nachher");
        f.Auswaehlen(ModusBeliebigesDreieck);
        f.Umkreis1->trigger();
        // The second triangle module opens the same view; still one field means it was shown
        // again, not built again.
        QCOMPARE(f.findChildren<TNumEdit*>(QStringLiteral("NumEditForm2_Umkreis")).size(), 1);
        f.Auswaehlen(ModusKreisabschnitt);
        QCOMPARE(f.Umkreis1->text(), QString::fromUtf8("&Flächen im Kreis"));
        f.Umkreis1->trigger();
        // View names are compared letter by letter, so this spelling has to match the one the
        // module registers.
        QCOMPARE(form2->ExtraSeiteAktiv(), QStringLiteral("kreisabschnit"));
        QVERIFY(f.findChild<TNumEdit*>(QStringLiteral("NumEditKabschnitt")));
    }
}

// Prints through a recorder in place of a printer and checks what the module's drawing callback is
// handed: the paper, its option and its resolution.
void ModullisteTest::druckGibtPapierUndOptionZurFigur()
{
    TestUmgebung env;
    TForm1& f = env.form();
    TestModul& m = TestModulAnmelden(f, 98);
    m.auswahl = [&f] { f.AuswahlAbschliessen(98); };
    DruckPlan plan;
    plan.labelDruck = "Prisma";
    plan.routine = "PrismaDrucken";
    plan.zeilen = {{.zeile = {.label = "Länge L", .labelX = 144, .oben = 25}}};
    m.druck = plan;
    std::vector<std::pair<bool, bool>> gesehen; // (on paper, option)
    double pixelProMm = 0;
    // The paper pointer may be null, which the callback records as not on paper; p is tested
    // before its option or resolution is read.
    m.zeichnen = [&](Canvas&, const Papier* p) {
        gesehen.emplace_back(p != nullptr, p && p->option);
        if (p)
            pixelProMm = p->pixelProMmX;
    };
    env.auswaehlen(98);
    TForm2* form2 = TForm2::instanz();
    QVERIFY(form2);
    for (bool option : {false, true}) {
        // The box is set before the print job starts, since the job has to carry its state into
        // the paper's option.
        form2->CheckBoxDrucker1->setChecked(option);
        DruckAufzeichnung seiten;
        QVERIFY(form2->DruckenAuf(seiten));
        QVERIFY(seiten.aufzeichnung.text("Länge L"));
    }
    // Exactly two calls, both on paper, the option first off and then on. A further drawing on the
    // screen would add a pair and fail the comparison.
    QCOMPARE(gesehen, (std::vector<std::pair<bool, bool>>{{true, false}, {true, true}}));
    // 300 dots per inch divided by 25.4 mm per inch is about 11.81 pixels per mm; the tolerance
    // leaves room for rounding to whole pixels.
    QVERIFY(std::abs(pixelProMm - 300 / 25.4) < 0.1);

    // A module without a plan prints nothing.
    m.druck.reset();
    // A fresh recorder, so the count of begun jobs does not include the two prints above.
    DruckAufzeichnung leer;
    QVERIFY(!form2->DruckenAuf(leer));
    QCOMPARE(leer.begonnen, 0);
}

// One row for each reason to refuse. The number rows carry a valid title and page, and the title
// and page rows use the free number 98, so just one rule is broken at a time.
void ModullisteTest::anmeldungAbgelehnt_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("seite");
    QTest::addColumn<QString>("meldung");

    QTest::newRow("Nummer vergeben") << int(ModusKreis) << QStringLiteral("Quadrat")
                                     << QStringLiteral("Quadrat")
                                     << QString::fromUtf8(
                                            "Die Modulnummer 5 ist schon an \u201EKreis\u201C vergeben; "
                                            "\u201EQuadrat\u201C wird nicht angemeldet.");
    // 50 lies inside 1 to 999 but belongs to the start screen, so it needs a check apart from the
    // range.
    QTest::newRow("Startbild") << int(ModusStartbild) << QStringLiteral("Quadrat")
                               << QStringLiteral("Quadrat")
                               << QString::fromUtf8(
                                      "Die Modulnummer 50 ist nicht frei: Module haben die Nummern 1 "
                                      "bis 999 au\u00dfer 50.");
    // 0 and 1000 in the next row are the nearest numbers outside the range at either end.
    QTest::newRow("Nummer 0") << 0 << QStringLiteral("Quadrat") << QStringLiteral("Quadrat")
                              << QString::fromUtf8(
                                     "Die Modulnummer 0 ist nicht frei: Module haben die Nummern 1 "
                                     "bis 999 au\u00dfer 50.");
    QTest::newRow("Nummer 1000") << 1000 << QStringLiteral("Quadrat") << QStringLiteral("Quadrat")
                                 << QString::fromUtf8(
                                        "Die Modulnummer 1000 ist nicht frei: Module haben die Nummern "
                                        "1 bis 999 au\u00dfer 50.");
    QTest::newRow("ohne Titel") << 98 << QString() << QStringLiteral("Quadrat")
                                << QStringLiteral("Dem Modul 98 fehlt der Titel; es wird nicht angemeldet.");
    QTest::newRow("ohne Seite") << 98 << QStringLiteral("Quadrat") << QString()
                                << QStringLiteral("Dem Modul 98 fehlt die Seite; es wird nicht angemeldet.");
}

void ModullisteTest::anmeldungAbgelehnt()
{
    QFETCH(int, modus);
    QFETCH(QString, titel);
    QFETCH(QString, seite);
    QFETCH(QString, meldung);
    TestUmgebung env;
    TForm1& f = env.form();
    const std::vector<int> vorher = f.ModulReihe();
    const QString kreisTitel = f.Beschreibung(ModusKreis)->titel;
    // Starts from a complete description and overwrites only title and page, so the row alone
    // decides why it is refused.
    ModulBeschreibung b = TestBeschreibung(modus);
    b.titel = titel;
    b.seite = seite;
    // Must be empty beforehand, otherwise the text checked below could stem from an earlier
    // registration.
    QVERIFY(f.AnmeldeFehler().isEmpty());
    QVERIFY(!f.ModulAnmelden(b, std::make_unique<TestModul>()));
    // Said in a box, kept for main() (which then stops), and nothing registered.
    QCOMPARE(f.AnmeldeFehler(), meldung);
    QVERIFY(!env.meldungen().empty());
    QCOMPARE(env.meldungen().back().text, meldung);
    QCOMPARE(f.ModulReihe(), vorher);
    QCOMPARE(f.Beschreibung(ModusKreis)->titel, kreisTitel);
    // One button for each module plus print and stop; a refused module must not leave a button
    // behind.
    QCOMPARE(f.Panel1->findChildren<QToolButton*>().size(), qsizetype(vorher.size() + 2));
}

// Registers two more modules in a finished window and checks that the toolbar, menu, caption, help
// and print dialog take them in without moving or renaming what was there.
void ModullisteTest::zweiTestmoduleNachDenNeunzehn()
{
    TestUmgebung env;
    TForm1& f = env.form();
    const int n = int(f.ModulReihe().size());
    // What the real modules show before.
    std::map<int, QRect> knoepfe;
    std::map<int, QString> titel;
    for (int m : f.ModulReihe()) {
        knoepfe[m] = f.SpeedButton(m)->geometry();
        titel[m] = f.MenuItem(m)->text();
    }
    // Positions are taken relative to the form, so a shift of a container in between would show as
    // well.
    const QPoint startbild = f.Startbild()->mapTo(&f, QPoint(0, 0));
    const QPoint buch = f.NotebookHaupt->mapTo(&f, QPoint(0, 0));
    const int breite = f.width();

    for (int m : {98, 99}) {
        ModulBeschreibung b = TestBeschreibung(m);
        b.hilfe = m == 98 ? QStringLiteral("drucken.html") : QStringLiteral("hilfe-benutzen.html");
        TestModul& t = TestModulAnmelden(f, m, b);
        // m is captured by value because the callback runs long after this loop has ended; f
        // outlives the loop and is held by reference.
        t.auswahl = [&f, m] {
            f.TitelSetzen(f.Beschreibung(m)->titel);
            f.AuswahlAbschliessen(m);
        };
        DruckPlan plan;
        plan.labelDruck = "Testmodul " + std::to_string(m);
        plan.routine = "TestDrucken";
        t.druck = plan;
    }
    // Their buttons after the nineteen, one button apart, then print and stop; the window
    // one button wider for each, every page and the start screen where they were.
    QCOMPARE(f.ModulReihe().size(), std::size_t(n + 2));
    // Buttons start at x = 2 and are 28 wide. With n = 19, module 98 sits at 534 and 99 at 562;
    // print follows at 594, after a gap of 4, and stop at 622.
    QCOMPARE(f.SpeedButton(98)->geometry(), QRect(2 + 28 * n, 3, 28, 28));
    QCOMPARE(f.SpeedButton(99)->geometry(), QRect(2 + 28 * (n + 1), 3, 28, 28));
    QCOMPARE(f.SpeedDrucker->x(), 2 + 28 * (n + 2) + 4);
    QCOMPARE(f.SpeedStop->x(), f.SpeedDrucker->x() + 28);
    QVERIFY(f.Panel1->rect().contains(f.SpeedStop->geometry()));
    QCOMPARE(f.width(), breite + 2 * 28);
    // The panel's geometry is relative to the central widget, so it is moved by that widget's
    // position before it is compared with the form's area.
    QVERIFY(f.rect().contains(f.Panel1->geometry().translated(f.centralWidget()->pos())));
    QCOMPARE(f.Startbild()->mapTo(&f, QPoint(0, 0)), startbild);
    QCOMPARE(f.NotebookHaupt->mapTo(&f, QPoint(0, 0)), buch);
    const auto alle = f.Panel1->findChildren<QToolButton*>();
    for (QToolButton* a : alle)
        for (QToolButton* b : alle)
            QVERIFY2(a == b || !a->geometry().intersects(b->geometry()),
                     qPrintable(a->objectName() + QStringLiteral(" / ") + b->objectName()));
    for (int m : f.ModulReihe())
        if (knoepfe.count(m)) {
            QCOMPARE(f.SpeedButton(m)->geometry(), knoepfe[m]);
            QCOMPARE(f.MenuItem(m)->text(), titel[m]);
        }
    // Their items in "&Optionen" after the others, before "&Drucken".
    const QList<QAction*> optionen =
        f.Drucken1->associatedObjects().isEmpty()
            ? QList<QAction*>()
            : qobject_cast<QMenu*>(f.Drucken1->associatedObjects().first())->actions();
    // The menu is reached through the print action that sits in it. If that fails the list is
    // empty, indexOf gives -1, and the check below stops the test before a neighbour is read.
    const qsizetype i98 = optionen.indexOf(f.MenuItem(98));
    QVERIFY(i98 > 0);
    // Index n - 1 is the last module registered before the test modules.
    QCOMPARE(optionen.at(i98 - 1), f.MenuItem(f.ModulReihe().at(std::size_t(n) - 1)));
    QCOMPARE(optionen.at(i98 + 1), f.MenuItem(99));
    QVERIFY(optionen.at(i98 + 2)->isSeparator());
    QCOMPARE(optionen.at(i98 + 3), f.Drucken1);
    QCOMPARE(f.MenuItem(99)->text(), QStringLiteral("Test&modul 99"));

    // Caption, help and print dialog of each, by the button and by the item.
    TForm2* form2 = TForm2::instanz();
    QVERIFY(form2);
    for (int m : {98, 99}) {
        if (m == 98)
            env.klick(f.SpeedButton(m));
        else
            f.MenuItem(m)->trigger();
        QCOMPARE(f.Modus, m);
        QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0 - Testmodul ") + QString::number(m));
        QVERIFY(f.ZeigtSeite(QStringLiteral("Testseite") + QString::number(m)));
        // The page shown must carry the help context of the module just selected, as F1 help
        // depends on the page.
        QCOMPARE(HilfeKontext(f.Seite(f.AktiveSeite())), HilfeKontextVon(m));
        HilfeZeigen(HilfeKontextVon(m));
        QCOMPARE(HilfeFenster()->source().toString(), m == 98
                                                          ? QStringLiteral("qrc:/help/drucken.html")
                                                          : QStringLiteral("qrc:/help/hilfe-benutzen.html"));
        // Called directly to fill the dialog from the active module's plan without opening it.
        form2->FormShow();
        QCOMPARE(form2->LabelDruck->text(), QStringLiteral("Testmodul ") + QString::number(m));
    }
    HilfeFenster()->window()->close();
    // The contents list the modules in their order, the test modules last.
    HilfeZeigen(HilfeKontextInhalt);
    // As plain text, the place where a title is found stands for its place in the list.
    const QString inhalt = HilfeFenster()->toPlainText();
    QVERIFY(inhalt.indexOf(QStringLiteral("Grad-Minuten-Grad")) <
            inhalt.indexOf(QStringLiteral("Testmodul 98")));
    QVERIFY(inhalt.indexOf(QStringLiteral("Testmodul 98")) < inhalt.indexOf(QStringLiteral("Testmodul 99")));
    HilfeFenster()->window()->close();
}

// Supplies main() with a QApplication and runs the private slots in the order declared. The moc
// file is included below because the Q_OBJECT class lives in this source file, not in a header.
QTEST_MAIN(ModullisteTest)
#include "modulliste_test.moc"
