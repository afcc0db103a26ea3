// The page "Einheiten" driven as a user drives it: typing, Enter, Tab and clicks
// into another field, the three kind buttons, NEU, the rounding (ten places only
// here), absurd input and the printed page.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "modules/conversions/einheitenseite.h"
#include "modules/conversions/modus.h"
#include "modules/planefigures/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

// The literals hold characters such as µ and ², which are more than one byte in UTF-8. Reading
// them as Latin-1 would give other texts than the page shows.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// The order is the order of the units on the page, and the index ties a field to its label:
// Felder[i] belongs to Labels[i]. The expected lists in the data functions follow it too.
const char* const Felder[7] = {"NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit3", "NumEditEinheit4",
                               "NumEditEinheit5", "NumEditEinheit6", "NumEditEinheit7"};
const char* const Labels[7] = {"LabelEinheit1", "LabelEinheit2", "LabelEinheit3", "LabelEinheit4",
                               "LabelEinheit5", "LabelEinheit6", "LabelEinheit7"};

// Compared as a whole with the message shown, so the line ends must stay in the order \n\r.
const QString ZahlFalsch =
    u"ACHTUNG!\n\rEine der eingegebenen Zahlen ist falsch !\n\rBitte neue(n) Wert(e) eingeben !"_s;

// Seven empty strings and not an empty list, because the comparison with Texte also compares the
// lengths.
QStringList Leer7()
{
    return QStringList(7, QString());
}

// The page has no words of its own: its input is played with the common ones (Abspielen).

QStringList Texte(TestUmgebung& env)
{
    return FeldTexte(env, Felder);
}

// Reads the seven unit names in the order of Labels, so the result shows which kind of unit the
// page is set to.
QStringList LabelTexte(TestUmgebung& env)
{
    QStringList r;
    for (const char* n : Labels)
        r << env.feld<QLabel>(n)->text();
    return r;
}

// The wanted state is passed in, because the mere negation of "all seven locked" would already
// hold with a single field free.
bool AlleGesperrt(TestUmgebung& env, bool gesperrt)
{
    return FelderGesperrt(env, Felder, gesperrt);
}

// Builds an expected list from plain literals, each passed through T so that unit names with µ or
// ² compare correctly.
QStringList Z(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << T(s);
    return r;
}

} // namespace

// Qt Test calls a function ending in _data first and then runs the test of the same name once per
// row. Every test makes its own TestUmgebung, so none depends on the kind, the rounding or the
// values another one left behind.
class EinheitenSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void umrechnen_data();
    void umrechnen();
    void artWechsel_data();
    void artWechsel();
    void letzteArtBeimNaechstenBesuch();
    void neu();
    void rundung();
    void zehnStellen_data();
    void zehnStellen();
    void zehnStellenNurHier();
    void ueberlauf_data();
    void ueberlauf();
    void druck();
    void bilder();
};

void EinheitenSeiteTest::auswahl()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusEinheiten);
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Einheitenumrechnung"_s);
    QVERIFY(f.ZeigtSeite(u"Einheiten"_s));
    QVERIFY(f.Runden10->isVisible());
    // The first visit starts with the lengths.
    QCOMPARE(LabelTexte(env), Z({"Km", "m", "dm", "cm", "mm", "µm", "Inch"}));
    // The button of the kind in use is disabled, so the three buttons also show which kind is
    // active.
    QVERIFY(!env.feld<QPushButton>("ButtonLaenge")->isEnabled());
    QVERIFY(env.feld<QPushButton>("ButtonFlaeche")->isEnabled());
    QVERIFY(env.feld<QPushButton>("ButtonVolumen")->isEnabled());
    QCOMPARE(Texte(env), Leer7());
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), u"NumEditEinheit1"_s);
    QCOMPARE(HilfeKontext(env.feld("NumEditEinheit4")), 19);
    for (const char* n : Felder) {
        // The limit of 23 characters is for typing; zehnStellen shows results that are longer.
        QCOMPARE(env.feld(n)->maxLength(), 23);
        QCOMPARE(env.feld(n)->Kommastellen(), 3);
    }
    // The last field differs from the others in how it takes Enter. The Inch and mm2 rows of
    // umrechnen_data press Enter there.
    QVERIFY(env.feld("NumEditEinheit6")->Entertaste());
    QVERIFY(!env.feld("NumEditEinheit7")->Entertaste());
    // A screen reader names each field after its unit.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(env.feld("NumEditEinheit6"));
    // The interface pointer is null if Qt has none for the field, so it is checked before the name
    // is read.
    QVERIFY(a);
    QCOMPARE(a->text(QAccessible::Name), T("µm"));
}

// A row gives the input, the seven texts expected afterwards and whether a conversion took place.
// In the input @ with a name clicks that control, words in angle brackets are keys or commands,
// and the rest is typed. The page opens with the lengths and the focus in the first field, so a
// row for another kind presses its button first.
void EinheitenSeiteTest::umrechnen_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<bool>("gerechnet"); // locked, the focus on NEU

    // --- lengths ---
    QTest::newRow("Km mit Enter") << u"1 <Enter>"_s
                                  << Z({"1,000", "1000,000", "10000,000", "100000,000", "1000000,000",
                                        "1000000000,000", "39370,079"})
                                  << true;
    // The first Tab leaves field 1 empty, which converts nothing, and so the 1 is typed as metres.
    // With 8 places the inches show as 1 / 0,0254 = 39,37007874.
    QTest::newRow("m mit 8 Stellen") << u"<Runden8> <Tab> 1 <Tab>"_s
                                     << Z({"0,00100000", "1,00000000", "10,00000000", "100,00000000",
                                           "1000,00000000", "1000000,00000000", "39,37007874"})
                                     << true;
    // 2,5 mm are 0,0000025 Km, which three places show as 0,000, and 2,5 / 25,4 = 0,098 inches. A
    // small result is thus shown as zero although the conversion took place.
    QTest::newRow("mm, Klick in ein anderes Feld")
        << u"@NumEditEinheit5 2,5 @NumEditEinheit2"_s
        << Z({"0,000", "0,003", "0,025", "0,250", "2,500", "2500,000", "0,098"}) << true;
    QTest::newRow("Inch, Enter springt zum ersten Feld")
        << u"<Runden4> @NumEditEinheit7 1 <Enter>"_s
        << Z({"0,0000", "0,0254", "0,2540", "2,5400", "25,4000", "25400,0000", "1,0000"}) << true;
    // The letter ends the entry as Enter does and does not appear in the result.
    QTest::newRow("Inch, Buchstabe springt zum ersten Feld")
        << u"@NumEditEinheit7 2 x"_s
        << Z({"0,000", "0,051", "0,508", "5,080", "50,800", "50800,000", "2,000"}) << true;
    // Going backwards converts as well: 7 cm are 7 / 2,54 = 2,756 inches.
    QTest::newRow("Shift-Tab zurueck")
        << u"@NumEditEinheit4 7 <S-Tab>"_s
        << Z({"0,000", "0,070", "0,700", "7,000", "70,000", "70000,000", "2,756"}) << true;
    // Leaving a field for a button converts nothing.
    QTest::newRow("Feld verlassen zu einem Knopf")
        << u"@NumEditEinheit7 5 <Tab>"_s << Z({"", "", "", "", "", "", "5,000"}) << false;
    // The 0 is formatted to 0,000 like any number, but the other fields stay empty and nothing is
    // locked.
    QTest::newRow("Null zaehlt nicht") << u"0 <Tab>"_s << Z({"0,000", "", "", "", "", "", ""}) << false;

    // --- areas ---
    QTest::newRow("ha") << u"@ButtonFlaeche <Tab> 1 <Tab>"_s
                        << Z({"0,010", "1,000", "100,000", "10000,000", "1000000,000", "100000000,000",
                              "10000000000,000"})
                        << true;
    // 1 mm² is 1E-12 km², below the tenth place and so shown as zero, while 1E-10 ha is just the
    // last place shown.
    QTest::newRow("mm2 mit 10 Stellen") << u"@ButtonFlaeche <Runden10> @NumEditEinheit7 1 <Enter>"_s
                                        << Z({"0,0000000000", "0,0000000001", "0,0000000100", "0,0000010000",
                                              "0,0001000000", "0,0100000000", "1,0000000000"})
                                        << true;

    // --- volumes ---
    QTest::newRow("Gallone") << u"@ButtonVolumen @NumEditEinheit7 1 @NumEditEinheit1"_s
                             << Z({"0,005", "0,045", "4,546", "4,546", "4545,963", "4545963,000", "1,000"})
                             << true;
    // The kind button puts the focus into field 1, so two Tabs reach the litres. Litre and dm³ are
    // the same volume and show the same number. The last text is 1 / 4,545963, which fits the
    // 4545,963 cm³ of the gallon row above.
    QTest::newRow("Liter mit 10 Stellen")
        << u"@ButtonVolumen <Runden10> <Tab> <Tab> 1 <Enter>"_s
        << Z({"0,0010000000", "0,0100000000", "1,0000000000", "1,0000000000", "1000,0000000000",
              "1000000,0000000000", "0,2199753936"})
        << true;
}

// Plays the row on a fresh page and compares the texts, the locks and the messages. No row may
// raise a message, not even those that convert nothing.
void EinheitenSeiteTest::umrechnen()
{
    QFETCH(QString, ablauf);
    QFETCH(QStringList, texte);
    QFETCH(bool, gerechnet);
    TestUmgebung env;
    env.auswaehlen(ModusEinheiten);
    Abspielen(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QVERIFY(AlleGesperrt(env, gerechnet));
    // After a conversion the focus has to be on NEU, so that Enter starts the next one. Rows
    // without a conversion end in different places and are not checked for it.
    if (gerechnet)
        QCOMPARE(env.fokusName(), u"ButtonEinheitNeu"_s);
    QCOMPARE(Meldetexte(env), QStringList());

    // Once converted, entering fields changes nothing until NEU.
    if (gerechnet) {
        // Typing, Tab, and Enter in the last field are tried again, since each of them could start
        // a conversion if the lock did not hold.
        Abspielen(env, u"@NumEditEinheit3 9 <Tab> @NumEditEinheit7 <Enter>"_s);
        QCOMPARE(Texte(env), texte);
    }
}

// The column links holds the x position of each label at scale 1. It differs from label to label
// because the unit names differ in length.
void EinheitenSeiteTest::artWechsel_data()
{
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QList<int>>("links");

    QTest::newRow("Laenge") << u"ButtonLaenge"_s << Z({"Km", "m", "dm", "cm", "mm", "µm", "Inch"})
                            << QList<int>{188, 192, 188, 188, 186, 188, 185};
    QTest::newRow("Flaeche") << u"ButtonFlaeche"_s
                             << Z({"Quadratkilometer - km²", "Hektar - ha", "Ar - a", "Quadratmeter - m²",
                                   "Quadratdezimeter - dm²", "Quadratzentimeter - cm²",
                                   "Quadratmillimeter - mm²"})
                             << QList<int>{130, 165, 182, 144, 127, 127, 127};
    QTest::newRow("Volumen") << u"ButtonVolumen"_s
                             << Z({"Kubikmeter - m³", "Hektoliter - hl", "Liter - l", "Kubikdezimeter - dm³",
                                   "Kubikzentimeter - cm³", "Kubikmillimeter - mm³", "Imperial gallon(s)"})
                             << QList<int>{151, 159, 178, 135, 134, 134, 146};
}

// Switches to each kind from another one, once with a result shown and once with a value only
// typed. Both must leave seven empty, writable fields.
void EinheitenSeiteTest::artWechsel()
{
    QFETCH(QString, knopf);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, links);
    const char* alle[3] = {"ButtonLaenge", "ButtonFlaeche", "ButtonVolumen"};
    for (const double skalierung : {1.0, 1.25}) {
        TestUmgebung env;
        // The scale is set before the page is chosen, so that the label positions checked below
        // come from it.
        env.form().Skalierung = skalierung;
        env.auswaehlen(ModusEinheiten);
        // Start from another kind, with a result shown: the switch empties and unlocks.
        Abspielen(env, knopf == QLatin1String("ButtonVolumen") ? u"@ButtonFlaeche"_s : u"@ButtonVolumen"_s);
        Abspielen(env, u"5 <Tab>"_s);
        QVERIFY(AlleGesperrt(env, true));
        env.klick(env.feld<QPushButton>(knopf.toLatin1().constData()));

        QCOMPARE(LabelTexte(env), labels);
        // The cast cuts off the fraction, as the expected position must: 185 · 1,25 = 231,25 gives
        // 231, and 130 · 1,25 = 162,5 gives 162.
        for (int i = 0; i < 7; ++i)
            QCOMPARE(env.feld<QLabel>(Labels[i])->x(), static_cast<int>(links[i] * skalierung));
        // Just the button of the chosen kind is disabled; the other two must be usable again.
        for (const char* b : alle)
            QCOMPARE(env.feld<QPushButton>(b)->isEnabled(), knopf != QLatin1String(b));
        QCOMPARE(Texte(env), Leer7());
        QVERIFY(AlleGesperrt(env, false));
        QCOMPARE(env.fokusName(), u"NumEditEinheit1"_s);
        // A value typed and then a kind chosen: emptied, nothing converted.
        Abspielen(env, u"3"_s);
        // Clicks the first button of another kind and stops there. The button of the current kind
        // is disabled, so a click on it would not test a switch.
        for (const char* b : alle)
            if (knopf != QLatin1String(b)) {
                env.klick(env.feld<QPushButton>(b));
                break;
            }
        QCOMPARE(Texte(env), Leer7());
        QCOMPARE(Meldetexte(env), QStringList());
    }
}

// The kind chosen last outlives a visit to another module, but the values and the locks do not:
// the page comes back with volumes, empty and writable.
void EinheitenSeiteTest::letzteArtBeimNaechstenBesuch()
{
    TestUmgebung env;
    env.auswaehlen(ModusEinheiten);
    Abspielen(env, u"@ButtonVolumen 1 <Tab>"_s);
    env.auswaehlen(ModusKreis);
    env.auswaehlen(ModusEinheiten);
    QCOMPARE(env.feld<QLabel>("LabelEinheit7")->text(), u"Imperial gallon(s)"_s);
    QVERIFY(!env.feld<QPushButton>("ButtonVolumen")->isEnabled());
    QCOMPARE(Texte(env), Leer7());
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), u"NumEditEinheit1"_s);
    // Selecting the active module again changes nothing.
    Abspielen(env, u"2 <Tab>"_s);
    // The texts are kept before the module is chosen a second time, so that an unwanted reset
    // would show as a difference.
    const QStringList texte = Texte(env);
    env.auswaehlen(ModusEinheiten);
    QCOMPARE(Texte(env), texte);
}

void EinheitenSeiteTest::neu()
{
    TestUmgebung env;
    env.auswaehlen(ModusEinheiten);
    Abspielen(env, u"1 <Tab>"_s);
    QVERIFY(AlleGesperrt(env, true));
    // Enter on the focused NEU button presses it.
    env.taste(Qt::Key_Return);
    QCOMPARE(Texte(env), Leer7());
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), u"NumEditEinheit1"_s);
    // The stored values went too: a new value in another field converts from it alone.
    Abspielen(env, u"@NumEditEinheit3 4 <Tab> @ButtonEinheitNeu @NumEditEinheit4 2 <Tab>"_s);
    // 2 cm are 0,02 m and 2 / 2,54 = 0,787 inches. If the 4 dm from before were still stored, the
    // row could show 0,400 m instead.
    QCOMPARE(Texte(env), Z({"0,000", "0,020", "0,200", "2,000", "20,000", "20000,000", "0,787"}));
}

// RundenClick has two effects: on the active page it writes the numbers anew, on a page in the
// background it changes only the number of places.
void EinheitenSeiteTest::rundung()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusEinheiten);
    Abspielen(env, u"<Tab> 1 <Tab>"_s);
    // From the stored values, not from the texts shown with three places.
    f.RundenClick(8);
    // The inches tell the two sources apart: the stored value gives 39,37007874, whereas the text
    // 39,370 would give 39,37000000.
    QCOMPARE(Texte(env), Z({"0,00100000", "1,00000000", "10,00000000", "100,00000000", "1000,00000000",
                            "1000000,00000000", "39,37007874"}));
    f.RundenClick(2);
    QCOMPARE(Texte(env), Z({"0,00", "1,00", "10,00", "100,00", "1000,00", "1000000,00", "39,37"}));
    // In another module the places follow, the texts are left as they are.
    env.auswaehlen(ModusKreis);
    f.RundenClick(4);
    QCOMPARE(env.feld("NumEditEinheit1")->Kommastellen(), 4);
    // The field now has four places but still shows the two it was last written with.
    QCOMPARE(env.feld("NumEditEinheit7")->text(), u"39,37"_s);
}

// The shortest of these texts has 13 digits, the comma and 10 places, which makes 24 characters
// and is already over the limit of 23. A row names the one field that shows the longest result.
void EinheitenSeiteTest::zehnStellen_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    // The longest conversion of each kind: a result longer than the 23 characters a user may type.
    QTest::newRow("1 km2 in mm2") << u"@ButtonFlaeche 1 <Tab>"_s << u"NumEditEinheit7"_s
                                  << u"1000000000000,0000000000"_s;
    // 999999999 Km are 999999999E9 µm. A double holds this product exactly, so the text can be
    // compared digit by digit.
    QTest::newRow("Km in um") << u"999999999 <Tab>"_s << u"NumEditEinheit6"_s
                              << u"999999999000000000,0000000000"_s;
    QTest::newRow("km2 in mm2") << u"@ButtonFlaeche 999999 <Tab>"_s << u"NumEditEinheit7"_s
                                << u"999999000000000000,0000000000"_s;
    QTest::newRow("m3 in mm3") << u"@ButtonVolumen 999999999 <Tab>"_s << u"NumEditEinheit6"_s
                               << u"999999999000000000,0000000000"_s;
}

void EinheitenSeiteTest::zehnStellen()
{
    QFETCH(QString, ablauf);
    QFETCH(QString, feld);
    QFETCH(QString, text);
    TestUmgebung env;
    env.auswaehlen(ModusEinheiten);
    // Uses the menu entry itself, which must set the ten places before the input is played.
    env.form().Runden10->trigger();
    QCOMPARE(env.form().Rundung(), 10);
    Abspielen(env, ablauf);
    TNumEdit* f = env.feld(feld.toLatin1().constData());
    QCOMPARE(f->text(), text);
    // Makes sure the row really tests a result over the typing limit. If the limit were raised,
    // this line would fail and call for longer examples.
    QVERIFY(f->text().size() > f->maxLength());
    QCOMPARE(Meldetexte(env), QStringList());
}

// Ten places belong to this page alone. On a change to another module the rounding falls back to
// 8, for the fields in the background too, and coming back does not restore the 10.
void EinheitenSeiteTest::zehnStellenNurHier()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusEinheiten);
    f.Runden10->trigger();
    QCOMPARE(env.feld("NumEditEinheit1")->Kommastellen(), 10);
    env.auswaehlen(ModusGradMinute);
    QVERIFY(!f.Runden10->isVisible());
    QVERIFY(f.Runden8->isChecked());
    QCOMPARE(env.feld("NumEditEinheit1")->Kommastellen(), 8);
    env.auswaehlen(ModusEinheiten);
    QVERIFY(f.Runden10->isVisible());
    QCOMPARE(f.Rundung(), 8);
}

void EinheitenSeiteTest::ueberlauf_data()
{
    QTest::addColumn<QString>("ablauf");
    // 1E300 Km are more µm than a double holds; 1E4000 is no double at all.
    QTest::newRow("Ergebnis zu gross") << u"<Ablage:1E300> <Tab>"_s;
    // This row differs in kind, field and closing key as well, so the error is also met from the
    // middle of the page and by Enter.
    QTest::newRow("Eingabe zu gross") << u"@ButtonFlaeche @NumEditEinheit4 <Ablage:1E4000> <Enter>"_s;
}

// An overflow must give exactly one message and then act like a reset: all fields empty, writable,
// and the focus in the first one, even if the number was entered in field 4.
void EinheitenSeiteTest::ueberlauf()
{
    QFETCH(QString, ablauf);
    TestUmgebung env;
    env.auswaehlen(ModusEinheiten);
    Abspielen(env, ablauf);
    QCOMPARE(Meldetexte(env), QStringList{ZahlFalsch});
    QCOMPARE(env.meldungen().front().caption, u"Fehlermeldung"_s);
    QCOMPARE(env.meldungen().front().flags, MB_ICONSTOP);
    QCOMPARE(Texte(env), Leer7());
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), u"NumEditEinheit1"_s);
    // The page goes on as before.
    Abspielen(env, u"1 <Tab>"_s);
    QVERIFY(AlleGesperrt(env, true));
}

// Checks the print job in three steps: the plan the module hands out, the dialog filled from it,
// and the page recorded instead of printed.
void EinheitenSeiteTest::druck()
{
    TestUmgebung env;
    env.auswaehlen(ModusEinheiten);
    Abspielen(env, u"@ButtonFlaeche <Tab> 1 <Tab>"_s);
    const auto plan = env.form().AktivesModul()->Druck();
    // The pointer can be empty, as a module may have nothing to print, so it is tested before it
    // is used.
    QVERIFY(plan);
    QCOMPARE(plan->labelDruck, std::string("Einheitenumrechnung"));
    QVERIFY(!plan->optionSichtbar);
    QVERIFY(plan->erklaerung.empty());
    QVERIFY(!plan->figur);
    TForm2* dialog = TForm2::instanz();
    // FormShow is called directly to fill the dialog without opening it. For this reason isHidden
    // is asked below: isVisible would be false for every control of a dialog that is not shown.
    dialog->FormShow();
    QCOMPARE(dialog->LabelDruck->text(), u"Einheitenumrechnung"_s);
    QVERIFY(dialog->CheckBoxDrucker1->isHidden());
    QVERIFY(dialog->LabelDruck2->isHidden());

    DruckAufzeichnung seiten;
    QVERIFY(dialog->DruckenAuf(seiten));
    QCOMPARE(seiten.seitenAnzahl(), 1);
    const QStringList labels = LabelTexte(env);
    const QStringList werte = Texte(env);
    // The recorded positions are dots at 300 per inch, so 300 dots are 25,4 mm.
    auto mm = [](int px) { return px * 25.4 / 300; };
    int kaesten = 0;
    // Counts the lines drawn with a pen 5 wide. Four belong to a box, so a missing box or an extra
    // line of this width changes the sum.
    for (const auto& s : seiten.aufzeichnung.schritte)
        if (s.art == Zeichenschritt::Art::LineTo && s.pen.breite == 5)
            ++kaesten;
    QCOMPARE(kaesten, 7 * 4); // seven boxes, nothing else drawn
    // The boxes follow each other every 15 mm. For k = 2 the label is at 30 mm across and 40 mm
    // down, and its value at 25 and 47 mm. The texts are looked up by their wording, which works
    // because the seven labels and the seven values of 1 ha all differ.
    for (int k = 0; k < 7; ++k) {
        const auto* l = seiten.text(1, labels[k].toStdString());
        const auto* w = seiten.text(1, werte[k].toStdString());
        // Both pointers are checked before their positions are read, and a failure names the label
        // concerned.
        QVERIFY2(l && w, qPrintable(labels[k]));
        QVERIFY(qAbs(mm(l->p[0]) - 30) < 0.2 && qAbs(mm(l->p[1]) - (10 + 15 * k)) < 0.2);
        QVERIFY(qAbs(mm(w->p[0]) - 25) < 0.2 && qAbs(mm(w->p[1]) - (17 + 15 * k)) < 0.2);
    }
    QVERIFY(seiten.text(1, "Quadratkilometer - km²"));
    QVERIFY(seiten.text(1, "10000,000")); // 1 ha is 10000 m²
}

void EinheitenSeiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved per kind, and each printed to a PDF file.
    const QString ordner = BilderOrdner();
    // A normal test run has no folder set and skips here, so it writes no files.
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    struct Bild {
        const char* ablauf;
        const char* name;
    };
    const Bild bilder[] = {
        {"1 <Tab>", "18-laenge"},
        {"@ButtonFlaeche <Runden10> 1 <Tab>", "18-flaeche-zehn"},
        {"@ButtonVolumen <Tab> <Tab> 1 <Tab>", "18-volumen"},
    };
    // A new environment for each picture, so that the kind and the ten places of one do not carry
    // over to the next.
    for (const Bild& b : bilder) {
        TestUmgebung env;
        env.auswaehlen(ModusEinheiten);
        Abspielen(env, QString::fromLatin1(b.ablauf));
        QVERIFY(BildSpeichern(env.form(), ordner, QString::fromLatin1(b.name)));
        const QString pdf = ordner + QLatin1Char('/') + QString::fromLatin1(b.name) + u".pdf"_s;
        // The variable must be set before Drucken, which then writes to this file. It is removed
        // afterwards so that later printing is not sent there.
        qputenv("MENSURA_PRINT_PDF", pdf.toLocal8Bit());
        QVERIFY(TForm2::instanz()->Drucken());
        qunsetenv("MENSURA_PRINT_PDF");
    }
}

// Supplies main with a QApplication, which widgets need. The .moc file is included below it
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(EinheitenSeiteTest)
#include "einheitenseite_test.moc"
