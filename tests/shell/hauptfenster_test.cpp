// The main window: start-up with and without a settings file, the module
// switch, the run-time buttons, the menus, the tool bar and help.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>

#include "modules/boltcircle/modus.h"
#include "modules/conversions/modus.h"
#include "modules/planefigures/modus.h"
#include "modules/polygon/modus.h"
#include "modules/solids/modus.h"
#include "modules/triangles/modus.h"
#include "numedit/zahltext.h"
#include "shell/hilfe.h"
#include "support/testumgebung.h"

namespace {
// Test modules beyond the real ones.
constexpr int TestModus = 98;
// The two numbers also serve as plain values further down: 99 is the help context expected of a
// run-time button, and 98 limits the depth of the walk through the accessibility tree. Changing
// them changes those checks too.
constexpr int TestModus2 = 99;
} // namespace

// Each test builds its own TestUmgebung and works on the window that env.form() returns, so none
// relies on a module or button another test has set up. QTest calls a test with a _data partner
// once per row, and each call makes a new environment.
class HauptfensterTest : public QObject {
    Q_OBJECT

private slots:
    void ohneEinstellungsdatei();
    void einstellungsdatei_data();
    void einstellungsdatei();
    void zehnStellenFallenBeimModulwechselAufAcht();
    void gleichesModulNochmalTutNichts();
    void modulwechselZerstoertDieKnoepfeZuerst();
    void infoFuehrtZumStartbild();
    void startbildTexteHabenPlatz_data();
    void startbildTexteHabenPlatz();
    void laufzeitKnopfMitSkalierung();
    void werkzeugleiste();
    void menues();
    void hilfeZumFokus();
    void laufzeitKnopfIstImZugangsbaum();
    void jedesFeldHatEinenNamen();
    void schliessenSchliesstDieHilfe();
};

// The values checked here are the same ones the rows of einstellungsdatei_data expect for a
// missing or rejected key: three places, the comma and no module chosen.
void HauptfensterTest::ohneEinstellungsdatei()
{
    TestUmgebung env;
    TForm1& f = env.form();
    QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0"));
    QCOMPARE(f.Modus, ModusStartbild);
    QVERIFY(!f.NotebookHaupt->isVisible());
    // isVisible() is true only when every parent is shown as well, so this line also proves that
    // the window itself is up. Without it the check on the hidden notebook would pass for a window
    // never shown.
    QVERIFY(f.Startbild()->isVisible());
    QVERIFY(f.Runden3->isChecked());
    QVERIFY(!f.Runden2->isChecked() && !f.Runden4->isChecked() && !f.Runden8->isChecked());
    QVERIFY(f.KommaAlsDezi->isChecked());
    QVERIFY(!f.PunktAlsDezi->isChecked());
    QCOMPARE(Dezimaltrenner, ',');
    QVERIFY(!f.Kopieren1->isEnabled());
    QVERIFY(!f.Einfgen1->isEnabled());
    // Asked of the menu's action, because isVisible() of a QMenu only tells whether the menu is
    // popped up at the moment.
    QVERIFY(!f.MenuExtras->menuAction()->isVisible());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelLeer2"))->text(), QStringLiteral("Mensura Pro 4.0"));
}

void HauptfensterTest::einstellungsdatei_data()
{
    QTest::addColumn<QString>("inhalt");
    QTest::addColumn<int>("rundung");
    // QTest compares the type of each streamed value with its column, so the separator must be
    // given as a character literal such as ',' and not as a string.
    QTest::addColumn<char>("trenner");
    QTest::addColumn<QPoint>("position");

    // The accepted numbers are not a plain range: 9 lies between 8 and 10, yet it falls back to 3,
    // while 10 is taken as it stands. Rows that name one key also check that the others keep their
    // usual values.
    QTest::newRow("RUNDEN 9") << "[Mensura Pro]\nRUNDEN=9\n" << 3 << ',' << QPoint(64, 87);
    QTest::newRow("RUNDEN 0") << "[Mensura Pro]\nRUNDEN=0\n" << 3 << ',' << QPoint(64, 87);
    QTest::newRow("RUNDEN 12") << "[Mensura Pro]\nRUNDEN=12\n" << 3 << ',' << QPoint(64, 87);
    QTest::newRow("RUNDEN 10") << "[Mensura Pro]\nRUNDEN=10\n" << 10 << ',' << QPoint(64, 87);
    QTest::newRow("RUNDEN 4, lower case") << "[mensura pro]\nrunden=4\n" << 4 << ',' << QPoint(64, 87);
    QTest::newRow("WUNSCH 0") << "[Mensura Pro]\nWUNSCH=0\n" << 3 << '.' << QPoint(64, 87);
    QTest::newRow("WUNSCH 5") << "[Mensura Pro]\nWUNSCH=5\n" << 3 << ',' << QPoint(64, 87);
    QTest::newRow("position") << "[Mensura Pro]\nLINKS=10\nOBEN=20\n" << 3 << ',' << QPoint(10, 20);
    // The section header is broken by a control character and a second bracket, and the key has a
    // doubled equals sign. The row expects the usual 3 places and not the 2 written in the text.
    QTest::newRow("garbage") << QString::fromLatin1("\xff\xfe[Mensura\x01 Pro]]\nRUNDEN==2\n\0\0") << 3 << ','
                             << QPoint(64, 87);
    QTest::newRow("empty file") << "" << 3 << ',' << QPoint(64, 87);
}

void HauptfensterTest::einstellungsdatei()
{
    QFETCH(QString, inhalt);
    QFETCH(int, rundung);
    QFETCH(char, trenner);
    QFETCH(QPoint, position);
    TestUmgebung env(inhalt, true);
    QCOMPARE(env.form().Rundung(), rundung);
    QCOMPARE(Dezimaltrenner, trenner);
    // Both menu items are compared with the one expected separator, so a row fails if the two are
    // checked together or neither is.
    QCOMPARE(env.form().KommaAlsDezi->isChecked(), trenner == ',');
    QCOMPARE(env.form().PunktAlsDezi->isChecked(), trenner == '.');
    QCOMPARE(env.form().pos(), position);
}

void HauptfensterTest::zehnStellenFallenBeimModulwechselAufAcht()
{
    TestUmgebung env(QStringLiteral("[Mensura Pro]\nRUNDEN=10\n"), true);
    // Makes sure the ten places really came in from the file. Otherwise the 8 below would not show
    // a fall from 10. The result is 8, the next smaller choice, and not the usual 3.
    QVERIFY(env.form().Runden10->isChecked());
    env.auswaehlen(ModusKreis);
    QCOMPARE(env.form().Rundung(), 8);
    QVERIFY(env.form().Runden8->isChecked());
    QVERIFY(!env.form().Runden10->isVisible());
}

void HauptfensterTest::gleichesModulNochmalTutNichts()
{
    TestUmgebung env;
    TestModul& modul = TestModulAnmelden(env.form(), TestModus);
    // The callback runs when the module is selected and ends with AuswahlAbschliessen, as the
    // other test modules here do. It holds env by reference, so env has to outlive every
    // selection.
    modul.auswahl = [&env] {
        env.form().TitelSetzen(QStringLiteral("Testmodul 98"));
        env.form().AuswahlAbschliessen(TestModus);
    };
    env.auswaehlen(TestModus);
    QCOMPARE(env.form().Modus, TestModus);
    QCOMPARE(env.form().windowTitle(), QStringLiteral("Mensura Pro 4.0 - Testmodul 98"));
    QVERIFY(env.form().ZeigtSeite(QStringLiteral("Testseite98")));
    env.auswaehlen(TestModus);
    // Both counters stay at 1 after the second selection. Checking Modus alone would not do, since
    // leaving the module and selecting it again would end with the same value.
    QCOMPARE(modul.ausgewaehlt, 1); // not left, not selected again
    QCOMPARE(modul.angelegt, 1);
    QCOMPARE(env.form().Modus, TestModus);
}

void HauptfensterTest::modulwechselZerstoertDieKnoepfeZuerst()
{
    TestUmgebung env;
    // The look-up has to happen inside the second module's callback: after the switch the button
    // is gone either way, and the order could no longer be seen. The flag starts as true so that
    // the test also fails when that callback never runs.
    TForm1& f = env.form();
    // Module TestModus gets a button of its own, module TestModus2 looks for it while it sets up.
    bool alterKnopfNochDa = true;
    TestModulAnmelden(f, TestModus).auswahl = [&f] {
        f.LaufzeitKnopf(QStringLiteral("Button_Test"), QStringLiteral("&NEU"), 97, 25, 459, 352, {});
        f.AuswahlAbschliessen(TestModus);
    };
    TestModulAnmelden(f, TestModus2).auswahl = [&] {
        alterKnopfNochDa = f.Knopf(QStringLiteral("Button_Test")) != nullptr;
        f.AuswahlAbschliessen(TestModus2);
    };
    env.auswaehlen(TestModus);
    QVERIFY(f.Knopf(QStringLiteral("Button_Test")));
    env.auswaehlen(TestModus2);
    QVERIFY(!alterKnopfNochDa);
    QCOMPARE(f.Modus, TestModus2);
}

void HauptfensterTest::infoFuehrtZumStartbild()
{
    TestUmgebung env;
    TForm1& f = env.form();
    TestModulAnmelden(f, TestModus).auswahl = [&f] {
        f.LaufzeitKnopf(QStringLiteral("Button_Test"), QStringLiteral("&NEU"), 97, 25, 459, 352, {});
        f.AuswahlAbschliessen(TestModus);
    };
    env.auswaehlen(TestModus);
    // Checked before the way back, so that the disabled item at the end is a change made by Info1
    // and not a state that was there all along.
    QVERIFY(f.Kopieren1->isEnabled());
    f.Info1->trigger();
    QCOMPARE(f.Modus, ModusStartbild);
    QVERIFY(!f.NotebookHaupt->isVisible());
    QVERIFY(!f.Knopf(QStringLiteral("Button_Test")));
    QVERIFY(!f.Kopieren1->isEnabled());
    QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0"));
}

void HauptfensterTest::startbildTexteHabenPlatz_data()
{
    // The rows hold object names, by which the test looks up the labels below the start screen. A
    // renamed label fails at the null check.
    QTest::addColumn<QString>("name");
    QTest::newRow("Copyright") << "Copyright";
    QTest::newRow("Rechte") << "Rechte";
    QTest::newRow("Kommentare") << "Kommentare";
}

// Each notice of the start screen, wrapped at its label's width, stays inside the
// label: no line is cut off at its bottom.
void HauptfensterTest::startbildTexteHabenPlatz()
{
    QFETCH(QString, name);
    TestUmgebung env;
    const QLabel* l = env.form().Startbild()->findChild<QLabel*>(name);
    QVERIFY(l);
    QVERIFY(!l->text().isEmpty());
    const int noetig = l->heightForWidth(l->width());
    QVERIFY2(noetig <= l->height(),
             qPrintable(QStringLiteral("%1 needs %2 of %3 pixels").arg(name).arg(noetig).arg(l->height())));
}

void HauptfensterTest::laufzeitKnopfMitSkalierung()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // Set before the module is selected, because the button is made during the selection and takes
    // its place from the factor in force then.
    f.Skalierung = 1.25;
    TestModulAnmelden(f, TestModus).auswahl = [&f] {
        // The numbers are width, height, left and top, in this order, as the geometry checked
        // below shows.
        f.LaufzeitKnopf(QStringLiteral("Button_nNeu"), QStringLiteral("&NEU"), 97, 25, 459, 352, {});
        f.AuswahlAbschliessen(TestModus);
    };
    env.auswaehlen(TestModus);
    QPushButton* b = f.Knopf(QStringLiteral("Button_nNeu"));
    QVERIFY(b);
    // Only the position is scaled, the size stays 97 by 25. 459 times 1.25 is 573.75 and is cut to
    // 573, not rounded to 574; 352 times 1.25 is exactly 440.
    QCOMPARE(b->geometry(), QRect(573, 440, 97, 25));
    QCOMPARE(HilfeKontext(b), TestModus2);
    QCOMPARE(f.NotebookHaupt->y(), 50); // 40 times 1.25 after leaving the start screen
}

void HauptfensterTest::werkzeugleiste()
{
    TestUmgebung env;
    const auto knoepfe = env.form().Panel1->findChildren<QToolButton*>();
    const int module = int(env.form().ModulReihe().size());
    // A button per module, then print and stop.
    QCOMPARE(knoepfe.size(), module + 2);
    QToolButton* vieleck = env.form().SpeedButton(ModusVieleck);
    QCOMPARE(vieleck->objectName(), QStringLiteral("SpdVieleck"));
    QCOMPARE(vieleck->toolTip(), QString::fromUtf8("Regelmäßiges Vieleck"));
    QCOMPARE(vieleck->geometry(), QRect(2, 3, 28, 28));
    // The module buttons are 28 pixels wide and start at 2, so 506 = 2 + 18 * 28 is the nineteenth
    // place in the row. A module put in before it moves this number.
    QCOMPARE(env.form().SpeedButton(ModusGradMinute)->geometry().x(), 506);
    // Four pixels of gap follow the last module button. The stop button then joins without a gap:
    // right() of a QRect is its last pixel inside, hence the 1 added.
    QCOMPARE(env.form().SpeedDrucker->geometry().x(), 2 + 28 * module + 4);
    QCOMPARE(env.form().SpeedStop->geometry().x(), env.form().SpeedDrucker->geometry().right() + 1);
    QCOMPARE(knoepfe.constLast(), env.form().SpeedStop);
    QCOMPARE(env.form().SpeedStop->toolTip(), QStringLiteral("Programm beenden"));
    for (QToolButton* b : knoepfe) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
        QVERIFY(a);
        // A screen reader gets the tool tip as the button's name, so a button without a tool tip
        // would have nothing to be announced by.
        QCOMPARE(a->text(QAccessible::Name), b->toolTip());
        QCOMPARE(a->role(), QAccessible::PushButton);
    }
}

void HauptfensterTest::menues()
{
    TestUmgebung env;
    QStringList titel;
    for (QAction* a : env.form().menuBar()->actions())
        titel << a->text();
    // actions() returns hidden entries as well, so "&Extras" is in the list although its menu is
    // not shown after the start. The order counts too.
    QCOMPARE(titel, (QStringList{QStringLiteral("&Optionen"), QStringLiteral("&Bearbeiten"),
                                 QStringLiteral("&Extras"), QStringLiteral("Einstellungen"),
                                 QStringLiteral("&Hilfe")}));
    QCOMPARE(env.form().MenuItem(ModusRechtwinkligesDreieck)->text(),
             QStringLiteral("&Rechtwinklieges Dreieck"));
    QCOMPARE(env.form().Runden10->text(), QStringLiteral("Runden 1&0 - 0,0000000000"));
    QVERIFY(!env.form().Runden10->isVisible());
    QCOMPARE(env.form().Bedienung1->text(), QStringLiteral("Inhalt       F1"));
    // A menu item does what its speed button does.
    env.form().MenuItem(ModusKugel)->trigger();
    QCOMPARE(env.form().Modus, ModusKugel);
    QCOMPARE(env.form().windowTitle(), QStringLiteral("Mensura Pro 4.0 - Kugel"));
}

void HauptfensterTest::hilfeZumFokus()
{
    TestUmgebung env;
    env.form().Hilfebenutzen1->trigger();
    QCOMPARE(HilfeFenster()->source().toString(), QStringLiteral("qrc:/help/hilfe-benutzen.html"));
    QVERIFY(!HilfeFenster()->toPlainText().isEmpty());
    env.form().Bedienung1->trigger();
    QCOMPARE(HilfeFenster()->source().toString(), QStringLiteral("qrc:/help/index.html"));
    // Every module's page and the print dialog's.
    std::vector<int> kontexte{HilfeKontextDrucken};
    for (int modus : env.form().ModulReihe())
        kontexte.push_back(HilfeKontextVon(modus));
    for (int k : kontexte) {
        HilfeZeigen(k);
        // Landing on the index page counts as a failure here: each context must lead to a page of
        // its own. The length check after it makes sure that the page came with text.
        QVERIFY2(HilfeFenster()->source().toString() != QStringLiteral("qrc:/help/index.html"),
                 qPrintable(QString::number(k)));
        QVERIFY2(HilfeFenster()->toPlainText().size() > 20, qPrintable(QString::number(k)));
    }
    // The help window is reached through a free function and not through env, so the test closes
    // it itself.
    HilfeFenster()->close();
}

void HauptfensterTest::laufzeitKnopfIstImZugangsbaum()
{
    TestUmgebung env;
    TForm1& f = env.form();
    TestModulAnmelden(f, TestModus).auswahl = [&f] {
        f.LaufzeitKnopf(QStringLiteral("Button_Test"), QStringLiteral("&NEU"), 97, 25, 459, 352, {});
        f.AuswahlAbschliessen(TestModus);
    };
    env.auswaehlen(TestModus);
    // A screen reader finds the button by walking down from the window.
    QAccessibleInterface* fenster = QAccessible::queryAccessibleInterface(&f);
    QVERIFY(fenster);
    bool gefunden = false;
    // A std::function, because the lambda has to call itself by name. The depth limit ends the
    // walk should the tree lead back into itself, and once the button is found the remaining calls
    // return at once.
    std::function<void(QAccessibleInterface*, int)> suchen = [&](QAccessibleInterface* a, int tiefe) {
        if (!a || tiefe > TestModus || gefunden)
            return;
        // The caption was given as "&NEU"; the accessible name comes without the mark for the
        // shortcut key.
        if (a->role() == QAccessible::PushButton && a->text(QAccessible::Name) == QStringLiteral("NEU"))
            gefunden = true;
        for (int i = 0; i < a->childCount(); ++i)
            suchen(a->child(i), tiefe + 1);
    };
    suchen(fenster, 0);
    QVERIFY(gefunden);
}

void HauptfensterTest::jedesFeldHatEinenNamen()
{
    TestUmgebung env;
    for (int modus :
         {ModusVieleck, ModusLochkreis, ModusKreis, ModusKreisring, ModusRechteck, ModusParallelogramm}) {
        env.auswaehlen(modus);
        // A screen reader names each field of the page shown by its label.
        const auto felder = env.form().Seite(env.form().AktiveSeite())->findChildren<TNumEdit*>();
        // Without this check a page on which no field is found would pass, as the loop below would
        // not run at all.
        QVERIFY(!felder.isEmpty());
        for (TNumEdit* f : felder) {
            // Fields the module has hidden on its page are skipped. isVisibleTo() asks only up to
            // the notebook, so the answer does not depend on whether the window is on the screen.
            if (!f->isVisibleTo(env.form().NotebookHaupt))
                continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
            QVERIFY(a);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(),
                     qPrintable(QStringLiteral("%1 in module %2").arg(f->objectName()).arg(modus)));
            QCOMPARE(a->role(), QAccessible::EditableText);
        }
    }
}

void HauptfensterTest::schliessenSchliesstDieHilfe()
{
    TestUmgebung env;
    HilfeZeigen(HilfeKontextVon(ModusKreis));
    // The help must be seen open first, or the last check would also pass for a help window that
    // never appeared.
    QVERIFY(HilfeFenster()->isVisible());
    env.form().close();
    QVERIFY(!HilfeFenster()->isVisible());
}

// Supplies main() with a QApplication. The moc file is included after it because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(HauptfensterTest)
#include "hauptfenster_test.moc"
