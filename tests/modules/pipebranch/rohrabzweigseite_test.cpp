// The page "Rohrabzweig" driven as a user drives it: selection from the tool
// bar and the menu, typing with Enter in any order, the checks and their
// messages, the count, the three views, the list, NEU, the rounding, the
// sketch's red quantity, F1, and what screen readers get.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <cmath>
#include <numbers>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "modules/conversions/modus.h"
#include "modules/pipebranch/modus.h"
#include "modules/pipebranch/rohrabzweigseite.h"
#include "shell/hilfe.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"
#include "ui/tnumedit.h"

namespace {

// Decodes the literals as UTF-8, so that Ø, ß, ° and the umlauts compare equal to the texts on the
// page.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// The cast gives null unless the module found for ModusRohrabzweig is this page class. The tests
// use the result without a check of their own, apart from the list that Liste() returns.
RohrabzweigSeite* Seite(TestUmgebung& env)
{
    return dynamic_cast<RohrabzweigSeite*>(env.form().ModulFuerModus(ModusRohrabzweig));
}

// Finds the list's text box by its object name, which has to stay "Memo_Abzw" for these tests.
QPlainTextEdit* Memo(TestUmgebung& env)
{
    return env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo_Abzw"));
}

// The order matters: rechnen() takes the first two as the diameters that get locked and the last
// three as the fields that stay open, and the expected texts in auswahl() and neu() follow the
// same order.
const char* const Eingaben[] = {"NumEdit_Abzw_D", "NumEdit_Abzw_d", "NumEdit_Abzw_t", "NumEdit_Abzw_Beta",
                                "NumEdit_Abzw_e"};
// In the order of the "erwartet" column of rechnen_data(): circumference, height of the cut,
// length and width of the hole.
const char* const Ergebnisse[] = {"NumEdit_Abzw_Umfang", "NumEdit_Abzw_Hoehe", "NumEdit_Abzw_LochLaenge",
                                  "NumEdit_Abzw_LochBreite"};

// One text for two checks, d against D and the offset against the room left beside the branch. It
// is compared character by character, so the "\n\r" pairs count too.
const QString ZuGross =
    T("ACHTUNG!\n\rDer Abzweig ist für das Hauptrohr zu groß !\n\rBitte einen neuen Wert eingeben !");

} // namespace

// Each test builds its own TestUmgebung and selects the module in it, so no test depends on values
// or focus left by another, and they can run singly or in any order.
class RohrabzweigSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then the one
    // without the ending runs once for each row.
    void rechnen_data();
    void rechnen();
    void meldungen_data();
    void meldungen();
    void teilung();
    void liste();
    void ansichten();
    void neu();
    void rundung();
    void skizzeZeigtDieEingabe();
    void hilfe();
    void zugaenglich();
};

// Checks how the page is reached and what it shows before anything is typed. The module is
// selected by its menu item here, where the other tests use auswaehlen().
void RohrabzweigSeiteTest::auswahl()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // Its item in "&Optionen" after the nineteen, its button after theirs.
    QAction* item = f.MenuItem(ModusRohrabzweig);
    QVERIFY(item);
    QCOMPARE(item->objectName(), QStringLiteral("Rohrabzweig1"));
    QCOMPARE(item->text(), QStringLiteral("R&ohrabzweig"));
    // The cast gives null if the item's parent is not a menu, so it is verified before the actions
    // are read from it.
    QMenu* optionen = qobject_cast<QMenu*>(f.MenuItem(ModusGradMinute)->parent());
    QVERIFY(optionen);
    const QList<QAction*> a = optionen->actions();
    // Directly behind the GradMinute item: a separator or another item between the two would fail
    // here.
    QCOMPARE(a.indexOf(item), a.indexOf(f.MenuItem(ModusGradMinute)) + 1);
    QToolButton* knopf = f.SpeedButton(ModusRohrabzweig);
    QVERIFY(knopf);
    QCOMPARE(knopf->objectName(), QStringLiteral("SpeedRohrabzweig"));
    QCOMPARE(knopf->toolTip(), QStringLiteral("Rohrabzweig"));
    // The new button stands one step of 28 pixels to the right of the GradMinute button.
    QCOMPARE(knopf->x(), f.SpeedButton(ModusGradMinute)->x() + 28);

    item->trigger();
    QCOMPARE(f.Modus, ModusRohrabzweig);
    QVERIFY(f.ZeigtSeite(QStringLiteral("Rohrabzweig")));
    QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0 - Rohrabzweig"));
    const char* knoepfe[][2] = {{"Button_Schablone_Abzw", "&Schablone"},
                                {"Button_Text_Abzw", "&Text anzeigen"},
                                {"Button_Grafik_Abzw", "&Werte eingeben"},
                                {"Button_Neu_Abzw", "&NEU"}};
    // The texts are compared with their "&", so a changed keyboard shortcut fails as well as a
    // changed word.
    for (const auto& k : knoepfe) {
        QPushButton* b = f.Knopf(QString::fromLatin1(k[0]));
        QVERIFY2(b, k[0]);
        QCOMPARE(b->text(), QString::fromLatin1(k[1]));
    }
    // The input view with the sketch; NEU done: the focus in D, the start values.
    QCOMPARE(Buchseite(env, "NotebookRohrabzweig"), QStringLiteral("Eingabe_Rohrabzweig"));
    QCOMPARE(Buchseite(env, "Notebook_Klein_Rohrabzweig"), QStringLiteral("Grafik"));
    // The button of the view already showing is disabled; ansichten() checks the same for the
    // drawing.
    QVERIFY(!f.Knopf(QStringLiteral("Button_Grafik_Abzw"))->isEnabled());
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abzw_D"));
    // The parentheses around the QStringList are needed: QCOMPARE is a macro, and the preprocessor
    // would take the commas inside the braces as separators between its arguments.
    QCOMPARE(FeldTexte(env, Eingaben), (QStringList{QString(), QString(), QString(), T("90,000"), T("0")}));
    QCOMPARE(env.feld("NumEdit_Abzw_Teilung")->text(), QStringLiteral("16"));
    for (const char* e : Ergebnisse)
        QVERIFY2(!env.feld(e)->isEnabled(), e);
}

// With R = D/2 and r = d/2, the first row is 100 and 50 at 90°: circumference pi * 50 = 157,080,
// height of the cut 50 - sqrt(2500 - 625) = 6,699, length of the hole 50, width 100 * asin(25/50)
// = 52,360. In "alle fünf" the hole is that of the bore: r = 25 - 3 = 22, offset 10, so the width
// is 50 * (asin(32/50) + asin(12/50)) = 46,843. In "umgekehrt" the angle of 30° gives a length of
// 50 / sin 30° = 100 and a height of 50 / tan 30° = 86,603.
void RohrabzweigSeiteTest::rechnen_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QStringList>("erwartet"); // Umfang, Schnitthöhe, Lochlänge, Lochbreite
    QTest::addColumn<QString>("fokus");

    // D, d with Enter: a result at once (t 0, Beta 90, e 0), the focus on to t.
    QTest::newRow("T-Stück") << Schritte{T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50")}
                             << QStringList{T("157,080"), T("6,699"), T("50,000"), T("52,360")}
                             << QStringLiteral("NumEdit_Abzw_t");
    // On through wall, angle and offset: each computes anew; after the offset the focus is on NEU.
    QTest::newRow("alle fünf") << Schritte{T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"),
                                           T("NumEdit_Abzw_t<3"), T("NumEdit_Abzw_Beta=45"),
                                           T("NumEdit_Abzw_e=10")}
                               << QStringList{T("157,080"), T("49,841"), T("62,950"), T("46,843")}
                               << QStringLiteral("Button_Neu_Abzw");
    // Any order: angle and wall first, then d, then D.
    QTest::newRow("umgekehrt") << Schritte{T("NumEdit_Abzw_Beta=30"), T("NumEdit_Abzw_d=50"),
                                           T("NumEdit_Abzw_D=100")}
                               << QStringList{T("157,080"), T("86,603"), T("100,000"), T("52,360")}
                               << QStringLiteral("Button_Neu_Abzw");
    // d may equal D. The cut then reaches down by the whole radius, 50 - sqrt(2500 - 2500) = 50,
    // and the hole is half the main pipe's circumference wide, 157,080.
    QTest::newRow("gleich groß") << Schritte{T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<100")}
                                 << QStringList{T("314,159"), T("50,000"), T("100,000"), T("157,080")}
                                 << QStringLiteral("NumEdit_Abzw_t");
    // The largest offset accepted: e + d/2 = 25 + 25 is exactly D/2 = 50. The hole runs from the
    // middle to the side of the pipe, 50 * asin(1) = 78,540. Half a millimetre more is refused,
    // see "Versatz zu groß".
    QTest::newRow("Versatz bis zum Rand")
        << Schritte{T("NumEdit_Abzw_e=25"), T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d=50")}
        << QStringList{T("157,080"), T("50,000"), T("50,000"), T("78,540")}
        << QStringLiteral("NumEdit_Abzw_t");
}

// Plays the row's steps on a fresh page, then compares the results, the focus and the locks.
void RohrabzweigSeiteTest::rechnen()
{
    QFETCH(Schritte, schritte);
    QFETCH(QStringList, erwartet);
    QFETCH(QString, fokus);
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    Ausfuehren(env, schritte);
    QCOMPARE(FeldTexte(env, Ergebnisse), erwartet);
    // With a result the four fields become enabled but stay read-only: they can be reached, not
    // typed into.
    for (const char* e : Ergebnisse)
        QVERIFY2(env.feld(e)->isEnabled() && env.feld(e)->isReadOnly(), e);
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(Meldetexte(env).isEmpty());
    // The diameters are locked until NEU; wall, angle and offset stay open.
    QVERIFY(FelderGesperrt(env, std::span(Eingaben).first(2), true));
    QVERIFY(FelderGesperrt(env, std::span(Eingaben).last(3), false));
}

// The last step of each row is the one refused, so "feld" names the value typed last, even where
// an earlier value is what makes it impossible.
void RohrabzweigSeiteTest::meldungen_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("feld"); // emptied, the focus back in it
    QTest::addColumn<QString>("meldung");

    // Just past the limit; d = D = 100 is accepted in rechnen_data().
    QTest::newRow("d größer D") << Schritte{T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<100,5")}
                                << QStringLiteral("NumEdit_Abzw_d") << ZuGross;
    QTest::newRow("D kleiner d") << Schritte{T("NumEdit_Abzw_d=60"), T("NumEdit_Abzw_D=50")}
                                 << QStringLiteral("NumEdit_Abzw_D") << ZuGross;
    // 25,5 + 50/2 = 50,5 is more than D/2 = 50.
    QTest::newRow("Versatz zu groß") << Schritte{T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"),
                                                 T("NumEdit_Abzw_e=25,5")}
                                     << QStringLiteral("NumEdit_Abzw_e") << ZuGross;
    // An offset of 30 is accepted while no diameters are there to compare it with. Once d arrives,
    // 30 + 25 = 55 exceeds 50, and it is d that is refused, not the offset.
    QTest::newRow("d nach dem Versatz")
        << Schritte{T("NumEdit_Abzw_e=30"), T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50")}
        << QStringLiteral("NumEdit_Abzw_d") << ZuGross;
    QTest::newRow("Versatz negativ")
        << Schritte{T("NumEdit_Abzw_e=-1")} << QStringLiteral("NumEdit_Abzw_e")
        << T("ACHTUNG!\n\rDer Versatz e darf nicht negativ sein.\n\rBitte einen neuen Wert eingeben !");
    // Both limits are probed from just outside, 9,9 and 90,5. No diameter is typed, so the angle
    // is checked on its own.
    const QString beta = T(
        "ACHTUNG!\n\rDer Winkel Beta muß zwischen 10° und 90° liegen.\n\rBitte einen neuen Wert eingeben !");
    QTest::newRow("Beta 9,9") << Schritte{T("NumEdit_Abzw_Beta=9,9")} << QStringLiteral("NumEdit_Abzw_Beta")
                              << beta;
    QTest::newRow("Beta 90,5") << Schritte{T("NumEdit_Abzw_Beta=90,5")} << QStringLiteral("NumEdit_Abzw_Beta")
                               << beta;
    const QString wand = T("ACHTUNG!\n\rDie Wandstärke t muß kleiner als der halbe Außen-Ø d sein.\n\rBitte "
                           "einen neuen Wert eingeben !");
    // The wall must be strictly less than d/2: 25 against 50/2 is already refused.
    QTest::newRow("Wand gleich r") << Schritte{T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"),
                                               T("NumEdit_Abzw_t<25")}
                                   << QStringLiteral("NumEdit_Abzw_t") << wand;
    // The same limit from the other side: the wall of 5 was accepted first, so d = 10, whose half
    // is 5, is the value emptied.
    QTest::newRow("d nach der Wand") << Schritte{T("NumEdit_Abzw_t=5"), T("NumEdit_Abzw_d=10")}
                                     << QStringLiteral("NumEdit_Abzw_d") << wand;
    // 0,0005 needs four decimals, so the rounding is set from three to four before it is typed.
    QTest::newRow("D zu klein") << Schritte{T("Runden=4"), T("NumEdit_Abzw_D=0,0005")}
                                << QStringLiteral("NumEdit_Abzw_D")
                                << T("ACHTUNG!\n\rDer Durchmesser  ist zu klein.\n\rEr sollte größer wie "
                                     "0,001 sein.\n\rBitte einen neuen Wert eingeben !");
}

// Expects exactly one message for the whole row; a second one, or one from an earlier step, would
// fail the comparison.
void RohrabzweigSeiteTest::meldungen()
{
    QFETCH(Schritte, schritte);
    QFETCH(QString, feld);
    QFETCH(QString, meldung);
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    Ausfuehren(env, schritte);
    QCOMPARE(Meldetexte(env), QStringList{meldung});
    QCOMPARE(env.meldungen().back().caption, QStringLiteral("Fehlermeldung"));
    QVERIFY(env.feld(feld.toLatin1().constData())->text().isEmpty());
    QCOMPARE(env.fokusName(), feld);
    // Nothing computed from the refused value.
    const RohrabzweigZustand& z = Seite(env)->zustand();
    // Left out for the offset and the wall: in the rows that refuse them after both diameters, the
    // circumference was already computed from D and d and rightly stays. In the other rows no
    // accepted pair of diameters exists.
    if (feld != QLatin1String("NumEdit_Abzw_e") && feld != QLatin1String("NumEdit_Abzw_t")) {
        QCOMPARE(z.Abzw_Umfang, 0.0);
    }
}

// A count outside 6 to 400 is set to the nearest limit, 3 to 6 and 999 to 400, while 37 stays as
// typed. Enter moves the focus to D in each case.
void RohrabzweigSeiteTest::teilung()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    // Only the first entry names std::pair; the element type is deduced from it, and the other
    // entries are converted to it.
    for (const auto& [eingabe, ergebnis] : {std::pair{"3", "6"}, {"999", "400"}, {"37", "37"}}) {
        Ausfuehren(env, {T("NumEdit_Abzw_Teilung=") + T(eingabe)});
        QCOMPARE(env.feld("NumEdit_Abzw_Teilung")->text(), T(ergebnis));
        QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abzw_D"));
    }
}

void RohrabzweigSeiteTest::liste()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    // The count is of points, with 0° and 360° both among them, so 9 points lie 360 / 8 = 45°
    // apart and N3 stands at 90°.
    env.feld("NumEdit_Abzw_Teilung")->setWert(9);
    Ausfuehren(env, {T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"), T("Button_Text_Abzw")});
    QCOMPARE(Buchseite(env, "Notebook_Klein_Rohrabzweig"), QStringLiteral("Text"));
    QVERIFY(env.form().AllesMakieren1->isVisible());
    const QStringList z = ListenZeilen(Memo(env));
    // One heading and nine points, so point N stands at index N of the lines.
    QCOMPARE(z.size(), 10);
    QCOMPARE(z[0], T("Eine Abzweigschablone mit einer 9 Teilung"));
    QCOMPARE(z[1], T("N1 W0,000 X0,000 Y6,699 S0,000 U-25,000"));
    // X is a quarter of the circumference, 157,080 / 4 = 39,270. S is the arc on the main pipe, 50
    // * asin(25/50) = 26,180. Y is measured from the lowest point of the cut, which lies here.
    QCOMPARE(z[3], T("N3 W90,000 X39,270 Y0,000 S26,180 U0,000"));
    QCOMPARE(z[9], T("N9 W360,000 X157,080 Y6,699 S0,000 U-25,000"));
    // The list follows a change of the angle, and the numbering switch.
    Ausfuehren(env, {T("NumEdit_Abzw_Beta=45")});
    // At 45° the lowest point moves to 0°, so Y is 0 there, and U becomes 50 / tan 45° - 25 / sin
    // 45° = 14,645.
    QCOMPARE(ListenZeilen(Memo(env)).at(1), T("N1 W0,000 X0,000 Y0,000 S0,000 U14,645"));
    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton_Abzw_Aus")));
    // Switching the numbering off rewrites the list at once: the same line without its "N1".
    QCOMPARE(ListenZeilen(Memo(env)).at(1), T("W0,000 X0,000 Y0,000 S0,000 U14,645"));
    // The exports get the branch template's points.
    const auto liste = Seite(env)->Liste();
    QVERIFY(liste);
    QCOMPARE(liste->punkte.size(), std::size_t(9));
    QCOMPARE(liste->name, std::string("Rohrabzweig"));
    // The DXF gets both templates at full size: the cut from 0 to pi d, the hole closed.
    QCOMPARE(liste->zuege.size(), std::size_t(2));
    QCOMPARE(liste->zuege[0].layer, std::string("ABZWEIG"));
    QCOMPARE(liste->zuege[0].punkte.front().x, 0.0);
    // Compared with pi * 50 to 1e-9, so the curves must carry the computed values and not the ones
    // rounded for the list.
    QVERIFY(std::abs(liste->zuege[0].punkte.back().x - std::numbers::pi * 50) < 1e-9);
    QCOMPARE(liste->zuege[1].layer, std::string("LOCH"));
    // Closed means that the last point repeats the first, in x and in y.
    QCOMPARE(liste->zuege[1].punkte.front().x, liste->zuege[1].punkte.back().x);
    QCOMPARE(liste->zuege[1].punkte.front().y, liste->zuege[1].punkte.back().y);
}

// Goes from the input view to the drawing and back. Each switch moves the focus to another view
// button, since the one just used is disabled once its view shows.
void RohrabzweigSeiteTest::ansichten()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    TForm1& f = env.form();
    // Without the diameters the drawing is refused.
    env.klick(f.Knopf(QStringLiteral("Button_Schablone_Abzw")));
    QCOMPARE(Meldetexte(env), QStringList{T("ACHTUNG!\n\rSie müssen in den Eingabefeldern \n\rHauptrohr "
                                            "Außen-Ø D und Abzweig Außen-Ø d \n\reinen Wert eingegeben !")});
    // The refusal leaves the input view showing.
    QCOMPARE(Buchseite(env, "NotebookRohrabzweig"), QStringLiteral("Eingabe_Rohrabzweig"));

    Ausfuehren(env, {T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"), T("Button_Schablone_Abzw")});
    QCOMPARE(Buchseite(env, "NotebookRohrabzweig"), QStringLiteral("Grafik"));
    QVERIFY(!f.Knopf(QStringLiteral("Button_Schablone_Abzw"))->isEnabled());
    // NEU is hidden as long as the drawing shows and returns with the input view.
    QVERIFY(!f.Knopf(QStringLiteral("Button_Neu_Abzw"))->isVisible());
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Text_Abzw"));
    env.klick(f.Knopf(QStringLiteral("Button_Grafik_Abzw")));
    QCOMPARE(Buchseite(env, "NotebookRohrabzweig"), QStringLiteral("Eingabe_Rohrabzweig"));
    QVERIFY(f.Knopf(QStringLiteral("Button_Neu_Abzw"))->isVisible());
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Schablone_Abzw"));
}

void RohrabzweigSeiteTest::neu()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    // All five inputs are given values other than their start values and the list is opened, so
    // that each comparison below shows something NEU really had to reset.
    Ausfuehren(env, {T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"), T("NumEdit_Abzw_t<3"),
                     T("NumEdit_Abzw_Beta=60"), T("NumEdit_Abzw_e=5"), T("Button_Text_Abzw"),
                     T("Button_Neu_Abzw")});
    QCOMPARE(FeldTexte(env, Eingaben), (QStringList{QString(), QString(), QString(), T("90,000"), T("0")}));
    QCOMPARE(FeldTexte(env, Ergebnisse), (QStringList{QString(), QString(), QString(), QString()}));
    // This includes D and d, which the computed result had locked.
    QVERIFY(FelderGesperrt(env, Eingaben, false));
    QVERIFY(Memo(env)->toPlainText().isEmpty());
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abzw_D"));
    // The page's state is cleared too, not just the texts in the fields.
    QCOMPARE(Seite(env)->zustand().Abzw_D, 0.0);
}

void RohrabzweigSeiteTest::rundung()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    // The rounding changes after the computation, so the values already shown have to be written
    // again: 6,699 becomes 6,70, with its trailing zero, and the typed D becomes 100,00.
    Ausfuehren(env, {T("NumEdit_Abzw_D=100"), T("NumEdit_Abzw_d<50"), T("Runden=2")});
    QCOMPARE(FeldTexte(env, Ergebnisse), (QStringList{T("157,08"), T("6,70"), T("50,00"), T("52,36")}));
    QCOMPARE(env.feld("NumEdit_Abzw_D")->text(), T("100,00"));
    Ausfuehren(env, {T("Runden=4"), T("Button_Text_Abzw")});
    // 24 degrees: Y = sqrt(2500 - 625 sin^2 24°) - sqrt(1875), S = 50 asin(sin 24° / 2), U = -25 cos 24°.
    QCOMPARE(ListenZeilen(Memo(env)).at(2), T("N2 W24,0000 X10,4720 Y5,6538 S10,2398 U-22,8386"));
}

// The highlighted quantity follows the focus, whether it comes from selecting the page, from Tab
// or from a click.
void RohrabzweigSeiteTest::skizzeZeigtDieEingabe()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    QCOMPARE(Seite(env)->hervorgehoben(), std::optional(AbzwFeld::D));
    env.taste(Qt::Key_Tab);
    QCOMPARE(Seite(env)->hervorgehoben(), std::optional(AbzwFeld::d));
    env.klick(env.feld("NumEdit_Abzw_e"));
    QCOMPARE(Seite(env)->hervorgehoben(), std::optional(AbzwFeld::e));
    // The sketch on its box paints the offset's label red.
    auto* skizze = env.form().findChild<TPaintBox*>(QStringLiteral("PaintBoxRohrabzweigSkizze"));
    QVERIFY(skizze && skizze->OnPaint);
    // A recording of the box's size takes the place of the screen, so the sketch's drawing steps
    // can be searched for their text and colour.
    Aufzeichnung a(skizze->width(), skizze->height());
    skizze->OnPaint(a);
    QVERIFY(a.text("e") && a.text("e")->font.farbe == clRed);
    // D had been highlighted first; it must have lost the red when the focus moved on.
    QVERIFY(a.text("D") && a.text("D")->font.farbe != clRed);
}

void RohrabzweigSeiteTest::hilfe()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    // The field answers with the help context of its module, so F1 opens the module's page from
    // inside an input.
    QCOMPARE(HilfeKontext(env.feld("NumEdit_Abzw_Beta")), HilfeKontextVon(ModusRohrabzweig));
    env.taste(Qt::Key_F1);
    QTextBrowser* b = HilfeFenster();
    QVERIFY(b);
    QVERIFY(b->window()->isVisible());
    QCOMPARE(b->documentTitle(), QStringLiteral("Rohrabzweig"));
    // The help page has to name the same limits for the count that teilung() finds in the field.
    QVERIFY(b->toPlainText().contains(T("Anzahl Schnittpunkte von 6 bis 400")));
    // HilfeFenster() is not tied to this test's environment, so the window is closed here and not
    // left open for the next test.
    b->window()->close();
}

void RohrabzweigSeiteTest::zugaenglich()
{
    TestUmgebung env;
    env.auswaehlen(ModusRohrabzweig);
    // Runs parallel to "felder" below: a field added to one needs its name at the same index in
    // the other.
    const QStringList namen{T("Hauptrohr Außen-Ø D"), T("Abzweig Außen-Ø d"), T("Wandstärke t"),
                            T("Winkel Beta"),         T("Versatz e"),         T("Umfang Abzweig"),
                            T("Schnitthöhe"),         T("Lochlänge"),         T("Lochbreite")};
    const char* const felder[] = {"NumEdit_Abzw_D",     "NumEdit_Abzw_d",          "NumEdit_Abzw_t",
                                  "NumEdit_Abzw_Beta",  "NumEdit_Abzw_e",          "NumEdit_Abzw_Umfang",
                                  "NumEdit_Abzw_Hoehe", "NumEdit_Abzw_LochLaenge", "NumEdit_Abzw_LochBreite"};
    for (int i = 0; i < namen.size(); ++i) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(env.feld(felder[i]));
        QVERIFY(a);
        QCOMPARE(a->text(QAccessible::Name), namen[i]);
        // The four result fields, disabled at this point, report the same role as the inputs.
        QCOMPARE(a->role(), QAccessible::EditableText);
    }
    QAccessibleInterface* t = QAccessible::queryAccessibleInterface(env.feld("NumEdit_Abzw_Teilung"));
    QVERIFY(t && t->text(QAccessible::Name).contains(T("Anzahl Schnittpunkte von 6 bis 400")));
    // For the drawing areas, the list, the spin button and the tool button it is enough that some
    // name is set.
    for (const char* n : {"PaintBoxZeichneRohrabzweig", "PaintBoxRohrabzweigSkizze", "Memo_Abzw",
                          "SpinButton_Abzw_Teilung", "SpeedRohrabzweig"}) {
        QWidget* w = env.form().findChild<QWidget*>(QString::fromLatin1(n));
        QVERIFY2(w && !w->accessibleName().isEmpty(), n);
    }
}

// Supplies main() with a QApplication. The moc file has to be included after it because the class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(RohrabzweigSeiteTest)
#include "rohrabzweigseite_test.moc"
