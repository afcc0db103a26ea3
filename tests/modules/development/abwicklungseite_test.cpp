// The page "Zylinderabwicklung" driven as a user drives it: selection, typing,
// Enter, the spin button, the three views, the list, the rounding, NEU,
// wrong and absurd input, the figures as the paint boxes show them.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "modules/development/abwicklungseite.h"
#include "modules/development/modus.h"
#include "modules/polygon/modus.h"
#include "shell/hilfe.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"
#include "ui/tspinbutton.h"

namespace {

// The expected texts hold umlauts and ß, so they are decoded as UTF-8 here. A Latin-1 conversion
// would split each such letter into two characters and the comparisons would fail.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

const QString Titel = QStringLiteral("Mensura Pro 4.0 - Zylinderabwicklung");

// The way past the widgets to the module itself: neu reads the stored values through it, and
// zeichnung has the figure drawn into a recording. The cast gives null if the module registered
// for the mode has another type.
AbwicklungSeite* Seite(TestUmgebung& env)
{
    return dynamic_cast<AbwicklungSeite*>(env.form().ModulFuerModus(ModusAbwicklung));
}

// Finds the list by its object name, so renaming the widget breaks the tests at run time and not
// at compile time.
QPlainTextEdit* Memo(TestUmgebung& env)
{
    return env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo_Abwik"));
}

// The order is diameter, angle, circumference, height. The expected lists in rechnen and rundung
// are compared with it index by index, so both sides must change together. The count field is left
// out on purpose: it stays writable after a result and keeps its value through NEU.
const char* const Felder[] = {"NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Umfang",
                              "NumEdit_Abwik_Hoehe"};

} // namespace

// The class holds no state. Each test, and each row of a data-driven one, builds its own
// TestUmgebung, so no typed value, rounding or view carries over. QtTest runs the private slots
// and pairs a slot with the one of the same name ending in _data, so the two names must stay in
// step.
class AbwicklungSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void rechnen_data();
    void rechnen();
    void meldungen_data();
    void meldungen();
    void teilung_data();
    void teilung();
    void drehknopf();
    void liste();
    void listeOhneWerte();
    void ansichten_data();
    void ansichten();
    void abwicklungOhneWinkel();
    void neu();
    void rundung();
    void zeichnung();
    void skizze();
    void zuGrosseWerte();
    void zugaenglich();
};

// Fixes the state the other tests start from: the input view, the focus in the diameter, 16 points
// and a height field that cannot be used yet.
void AbwicklungSeiteTest::auswahl()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    TForm1& f = env.form();
    QCOMPARE(f.Modus, ModusAbwicklung);
    QVERIFY(f.ZeigtSeite(QStringLiteral("Zylinderabwicklung")));
    QCOMPARE(f.windowTitle(), Titel);
    // Object name and caption. The ampersand marks the shortcut letter and is part of what text()
    // returns, so a moved mnemonic fails here too.
    const char* knoepfe[][2] = {{"Button_AbwicklungZeigen", "&Abwicklung"},
                                {"Button_Text_Abwik", "&Text anzeigen"},
                                {"Button_Grafik_Abwik", "&Werte eingeben"},
                                {"Button_Neu_Abwik", "&NEU"}};
    for (const auto& k : knoepfe) {
        QPushButton* b = f.Knopf(QString::fromLatin1(k[0]));
        QVERIFY2(b, k[0]);
        QCOMPARE(b->text(), QString::fromLatin1(k[1]));
    }
    QCOMPARE(f.Knopf(QStringLiteral("Button_Neu_Abwik"))->geometry(), QRect(453, 312, 97, 33));
    QCOMPARE(f.Knopf(QStringLiteral("Button_AbwicklungZeigen"))->geometry(), QRect(8, 348, 113, 33));

    // The input view with the help sketch; NEU done: the focus in the diameter.
    QCOMPARE(Buchseite(env, "NotebookAbwicklung"), QStringLiteral("Eingabe_Abwicklung"));
    QCOMPARE(Buchseite(env, "Notebook_Klein_abwicklung"), QStringLiteral("Grafik"));
    // The button of the view on show is the disabled one. The same rule is checked for all three
    // views in ansichten.
    QVERIFY(!f.Knopf(QStringLiteral("Button_Grafik_Abwik"))->isEnabled());
    QVERIFY(f.Knopf(QStringLiteral("Button_Neu_Abwik"))->isVisible());
    QVERIFY(!f.AllesMakieren1->isVisible());
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abwik_D"));
    QCOMPARE(env.feld("NumEdit_Abwik_Teilung")->text(), QStringLiteral("16"));
    // The height is a result only. It stays disabled until a recomputation enables it, which
    // meldungen and rechnen rely on as a sign that one took place.
    QVERIFY(!env.feld("NumEdit_Abwik_Hoehe")->isEnabled());
    QCOMPARE(HilfeKontext(env.feld("NumEdit_Abwik_D")), 4);

    // A count of its own survives a visit to another module.
    env.feld("NumEdit_Abwik_Teilung")->setWert(20);
    // The 20 set before differs from the starting value 16, so a reset on entering the module
    // again would show.
    env.auswaehlen(ModusVieleck);
    env.auswaehlen(ModusAbwicklung);
    QCOMPARE(env.feld("NumEdit_Abwik_Teilung")->text(), QStringLiteral("20"));
}

// Each row is a list of steps, "field=value" for an entry and a bare button name for a press,
// followed by the four texts expected in the order of Felder.
void AbwicklungSeiteTest::rechnen_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QStringList>("erwartet"); // D, alpha, U, H

    // U = 100 pi = 314,159 and H = D tan 45 = 100.
    QTest::newRow("aus D") << Schritte{T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45")}
                           << QStringList{T("100,000"), T("45,000"), T("314,159"), T("100,000")};
    // The way back from the rounded circumference: 314,159 / pi = 99,99992, which shows as 100,000
    // at three places. The angle comes first here, so the circumference is the entry that
    // completes the calculation.
    QTest::newRow("aus dem Umfang") << Schritte{T("NumEdit_Abwik_Alpha=45"),
                                                T("NumEdit_Abwik_Umfang=314,159")}
                                    << QStringList{T("100,000"), T("45,000"), T("314,159"), T("100,000")};
    // Both lengths given: the diameter wins, the circumference follows from it.
    QTest::newRow("beide") << Schritte{T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Umfang=500"),
                                       T("NumEdit_Abwik_Alpha=45")}
                           << QStringList{T("100,000"), T("45,000"), T("314,159"), T("100,000")};
    // Just below the refused 90 degrees. The tangent is so steep there that the last places of the
    // height react to tiny changes in how the angle is converted, so a change to that arithmetic
    // is likely to show in this row.
    QTest::newRow("fast 90 Grad") << Schritte{T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=89,999")}
                                  << QStringList{T("100,000"), T("89,999"), T("314,159"), T("5729577,679")};
}

// Runs the steps and then checks the locked state a result leaves behind, not only the numbers.
void AbwicklungSeiteTest::rechnen()
{
    QFETCH(Schritte, schritte);
    QFETCH(QStringList, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, schritte);
    for (int i = 0; i < 4; ++i) {
        TNumEdit* f = env.feld(Felder[i]);
        QCOMPARE(f->text(), erwartet[i]);
        // Both halves count: the height must have become enabled, and the three input fields must
        // have become read-only so that they cannot drift away from the result.
        QVERIFY2(f->isEnabled() && f->isReadOnly(), Felder[i]);
    }
    // With the values locked, NEU is the way to a new calculation, so the focus waits there.
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Neu_Abwik"));
    // The count affects only how the circumference is divided and none of the four values, so it
    // may still change after a result.
    QVERIFY(!env.feld("NumEdit_Abwik_Teilung")->isReadOnly());
    QVERIFY(env.meldungen().empty());
}

// One row for each refusal, plus the zero diameter, which is no refusal. The limits are 0,001 for
// the lengths and the open range from 0 to 90 for the angle.
void AbwicklungSeiteTest::meldungen_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("meldung"); // empty: none
    QTest::addColumn<QString>("feld");    // the field emptied, with the focus back in it

    // meldungen compares the whole string, so the double blank, the order \n\r and the blank
    // before the exclamation mark are all part of the expected text.
    const QString dKlein =
        T("ACHTUNG!\n\rDer Durchmesser  ist zu klein.\n\rEr sollte größer wie 0,001 sein.\n\r"
          "Bitte einen neuen Wert eingeben !");
    const QString uKlein = T("ACHTUNG!\n\rDer Umfang  ist zu klein.\n\rsollte größer wie 0,001 sein.\n\r"
                             "Bitte einen neuen Wert eingeben !");
    // The angle has two messages: this one for 0, the next for 90 and above.
    const QString alphaNull = T("ACHTUNG!\n\rDer Wert von Alpha muß größer 0 sein.\n\rBitte einen neuen Wert "
                                "eingeben !");
    const QString alphaGross = T("ACHTUNG!\n\rDer Wert von Alpha ist zu groß.\n\rBitte einen neuen Wert "
                                 "eingeben !");

    // 0,0005 needs four decimals, so the rounding is raised to four places before the value is
    // entered.
    QTest::newRow("Durchmesser zu klein")
        << Schritte{T("Runden=4"), T("NumEdit_Abwik_D=0,0005")} << dKlein << T("NumEdit_Abwik_D");
    QTest::newRow("Umfang zu klein") << Schritte{T("Runden=4"), T("NumEdit_Abwik_Umfang=0,0009")} << uKlein
                                     << T("NumEdit_Abwik_Umfang");
    // Exactly 0 only empties the field, the focus moves on.
    QTest::newRow("Durchmesser 0") << Schritte{T("NumEdit_Abwik_D=0")} << QString() << QString();
    // A wrong angle is refused before anything is recomputed: with both lengths
    // given a recomputation would put the focus on NEU.
    const Schritte laengen{T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Umfang=500")};
    // The angle is entered last, when both lengths are in place, so that a refusal and a
    // recomputation end with the focus in different fields.
    QTest::newRow("Alpha 0") << (laengen + Schritte{T("NumEdit_Abwik_Alpha=0")}) << alphaNull
                             << T("NumEdit_Abwik_Alpha");
    // The limit itself is refused, since the tangent has no value at 90 degrees, while rechnen
    // accepts 89,999.
    QTest::newRow("Alpha 90") << (laengen + Schritte{T("NumEdit_Abwik_Alpha=90")}) << alphaGross
                              << T("NumEdit_Abwik_Alpha");
    QTest::newRow("Alpha 95") << (laengen + Schritte{T("NumEdit_Abwik_Alpha=95")}) << alphaGross
                              << T("NumEdit_Abwik_Alpha");
}

// An empty message selects the branch for the zero diameter. That branch names its fields
// directly, so another row without a message would need its own expectations.
void AbwicklungSeiteTest::meldungen()
{
    QFETCH(Schritte, schritte);
    QFETCH(QString, meldung);
    QFETCH(QString, feld);
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, schritte);
    if (meldung.isEmpty()) {
        QVERIFY(env.meldungen().empty());
        QVERIFY(env.feld("NumEdit_Abwik_D")->text().isEmpty());
        // Compare the refused entries below, where the focus returns to the emptied field.
        QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abwik_Alpha"));
    } else {
        // Exactly one box: a second one, raised while the focus goes back to the field, would be
        // counted here.
        QCOMPARE(env.meldungen().size(), std::size_t(1));
        QCOMPARE(env.meldungen()[0].text, meldung);
        QCOMPARE(env.meldungen()[0].caption, QStringLiteral("Fehlermeldung"));
        QCOMPARE(env.meldungen()[0].flags, MB_ICONSTOP);
        QVERIFY(env.feld(feld.toLatin1().constData())->text().isEmpty());
        QCOMPARE(env.fokusName(), feld);
    }
    // Every exit but a refused angle recomputes: the height field is enabled.
    QVERIFY(env.feld("NumEdit_Abwik_Hoehe")->isEnabled());
}

// The count is forced into the range 6 to 400 on leaving the field. An empty field is treated like
// a number that is too small and becomes 6.
void AbwicklungSeiteTest::teilung_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("3 wird 6") << T("3") << T("6");
    QTest::newRow("999 wird 400") << T("999") << T("400");
    QTest::newRow("leer wird 6") << QString() << T("6");
    QTest::newRow("9 bleibt") << T("9") << T("9");
}

// Types into the field key by key, since the empty row needs a field left without any text.
void AbwicklungSeiteTest::teilung()
{
    QFETCH(QString, getippt);
    QFETCH(QString, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    TNumEdit* n = env.feld("NumEdit_Abwik_Teilung");
    env.klick(n);
    // The field already holds 16. Without clearing it first, the typed digits would join the old
    // ones, and the empty row would test nothing.
    n->selectAll();
    env.taste(Qt::Key_Delete);
    env.tippe(getippt);
    // Leaving the field is what corrects the number, so the text is only compared after the Tab.
    env.taste(Qt::Key_Tab);
    QCOMPARE(n->text(), erwartet);
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abwik_D")); // nothing computed: back to the diameter
    QVERIFY(env.meldungen().empty());
}

// Checks both ways of stepping the count, and that each stops at the limits instead of running
// past or wrapping round.
void AbwicklungSeiteTest::drehknopf()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    // A finished calculation first, so that the stepping happens while the other fields are
    // read-only.
    Ausfuehren(env, {T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45")});
    auto* k = env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_Abwik_Teilung"));
    TNumEdit* n = env.feld("NumEdit_Abwik_Teilung");
    QVERIFY(k);
    // The count stays writable after a result: the spin button steps it.
    Drehen(k, true);
    QCOMPARE(n->text(), QStringLiteral("17"));
    // Set straight to the upper limit: one step up must leave 400.
    n->setWert(400);
    Drehen(k, true);
    QCOMPARE(n->text(), QStringLiteral("400"));
    // From 7 the first step reaches 6 and the second must stay there.
    n->setWert(7);
    Drehen(k, false);
    Drehen(k, false);
    QCOMPARE(n->text(), QStringLiteral("6"));
    // Up and Down in the field step it too.
    env.klick(n);
    // From 6 the keys lead over 7 and 8 back to 7.
    env.taste(Qt::Key_Up);
    env.taste(Qt::Key_Up);
    env.taste(Qt::Key_Down);
    QCOMPARE(n->text(), QStringLiteral("7"));
}

// Follows one list through its changes: numbering, separator, selection, NEU and a new result.
// Every stage builds on the one before, so the order of the blocks matters.
void AbwicklungSeiteTest::liste()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, {T("NumEdit_Abwik_Teilung=9"), T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45"),
                     T("Button_Text_Abwik")});
    QPlainTextEdit* memo = Memo(env);
    QVERIFY(memo && memo->isReadOnly());
    // Nine points make eight steps of 45 degrees, the last point repeating the height of the
    // first. X grows by 314,159 / 8 = 39,270, and N2 lies at 50 + 50 sin 45 = 85,355.
    const QStringList beispiel{T("Eine Abwicklung mit einer 9 Teilung"),
                               T("N1 X0,000 Y50,000"),
                               T("N2 X39,270 Y85,355"),
                               T("N3 X78,540 Y100,000"),
                               T("N4 X117,810 Y85,355"),
                               T("N5 X157,080 Y50,000"),
                               T("N6 X196,350 Y14,645"),
                               T("N7 X235,619 Y0,000"),
                               T("N8 X274,889 Y14,645"),
                               T("N9 X314,159 Y50,000")};
    QCOMPARE(ListenZeilen(memo), beispiel);
    // The button just pressed is disabled in the text view, so the focus moves on to the one that
    // leads back to the values.
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Grafik_Abwik"));
    QVERIFY(env.form().AllesMakieren1->isVisible());

    // The choice takes effect on the list at once, without opening the text view again, and the
    // focus does not stay on the radio button.
    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton_Abwik_Aus")));
    QCOMPARE(ListenZeilen(memo).at(1), QStringLiteral("X0,000 Y50,000"));
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Grafik_Abwik"));

    // The clipboard separator goes into the list, the fields keep the regional one.
    env.form().PunktAlsDeziClick();
    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton_Abwik_Ein")));
    // One line shows both changes: the numbers are back and the separator is the point.
    QCOMPARE(ListenZeilen(memo).at(1), QStringLiteral("N1 X0.000 Y50.000"));
    QCOMPARE(env.feld("NumEdit_Abwik_D")->text(), QStringLiteral("100,000"));

    // "Alles Makieren" selects the list.
    env.form().AllesMakieren1->trigger();
    QCOMPARE(env.fokus(), memo);
    // Only the lengths are compared. Qt returns the line breaks of a selection as paragraph
    // separators (U+2029) and those of the plain text as \n, so the strings themselves would
    // differ.
    QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());

    // In the text view a new result rebuilds the list at once.
    env.form().KommaAlsDeziClick();
    Ausfuehren(env, {T("Button_Neu_Abwik")});
    // NEU clears the list but does not leave the text view, so the next result appears without
    // another press of the button.
    QVERIFY(memo->toPlainText().isEmpty());
    Ausfuehren(env, {T("NumEdit_Abwik_D=10"), T("NumEdit_Abwik_Alpha=45")});
    // The heading and nine points: the count of 9 has survived NEU.
    QCOMPARE(ListenZeilen(memo).size(), 10);
    // For D = 10 the circumference is 31,416 and the height 10, so the last point lies at half of
    // it, 5.
    QCOMPARE(ListenZeilen(memo).at(9), QStringLiteral("N9 X31,416 Y5,000"));
}

// The text view without a diameter: the list stays empty, the height is 0.
void AbwicklungSeiteTest::listeOhneWerte()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, {T("NumEdit_Abwik_Alpha=45"), T("Button_Text_Abwik")});
    QVERIFY(Memo(env)->toPlainText().isEmpty());
    QCOMPARE(env.feld("NumEdit_Abwik_Hoehe")->Wert(), 0);
    // The view changes although there is nothing to list.
    QCOMPARE(Buchseite(env, "Notebook_Klein_abwicklung"), QStringLiteral("Text"));
}

// Two notebooks lie inside each other: the outer one shows the input or the drawing, the inner
// one, on the input page, the sketch or the list. Each row ends in one view and states what
// belongs to it.
void AbwicklungSeiteTest::ansichten_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("seite");       // of NotebookAbwicklung
    QTest::addColumn<QString>("kleineSeite"); // of Notebook_Klein_abwicklung
    QTest::addColumn<QString>("aus");         // the one button disabled
    QTest::addColumn<bool>("neuSichtbar");
    QTest::addColumn<bool>("allesMakieren");
    QTest::addColumn<QString>("fokus");

    const Schritte werte{T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45")};
    // The focus cannot stay on the pressed button, as that one is disabled. It goes to Werte after
    // Text, to Text after Abwicklung, and to Abwicklung after Werte.
    QTest::newRow("Text") << (werte + Schritte{T("Button_Text_Abwik")}) << T("Eingabe_Abwicklung")
                          << T("Text") << T("Button_Text_Abwik") << true << true << T("Button_Grafik_Abwik");
    QTest::newRow("Abwicklung") << (werte + Schritte{T("Button_AbwicklungZeigen")}) << T("Grafik")
                                << QString() << T("Button_AbwicklungZeigen") << false << false
                                << T("Button_Text_Abwik");
    // The same expectations as the row before: the way into the drawing must make no difference.
    QTest::newRow("Abwicklung nach Text")
        << (werte + Schritte{T("Button_Text_Abwik"), T("Button_AbwicklungZeigen")}) << T("Grafik")
        << QString() << T("Button_AbwicklungZeigen") << false << false << T("Button_Text_Abwik");
    QTest::newRow("Werte nach Abwicklung")
        << (werte + Schritte{T("Button_AbwicklungZeigen"), T("Button_Grafik_Abwik")})
        << T("Eingabe_Abwicklung") << T("Grafik") << T("Button_Grafik_Abwik") << true << false
        << T("Button_AbwicklungZeigen");
    // One press has to turn both notebooks, the outer one back to the input page and the inner one
    // to the list.
    QTest::newRow("Text nach Abwicklung")
        << (werte + Schritte{T("Button_AbwicklungZeigen"), T("Button_Text_Abwik")}) << T("Eingabe_Abwicklung")
        << T("Text") << T("Button_Text_Abwik") << true << true << T("Button_Grafik_Abwik");
}

// Checks notebooks, buttons, menu entry and focus together, since a change of view has to keep
// them all in step.
void AbwicklungSeiteTest::ansichten()
{
    QFETCH(Schritte, schritte);
    QFETCH(QString, seite);
    QFETCH(QString, kleineSeite);
    QFETCH(QString, aus);
    QFETCH(bool, neuSichtbar);
    QFETCH(bool, allesMakieren);
    QFETCH(QString, fokus);
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, schritte);
    QCOMPARE(Buchseite(env, "NotebookAbwicklung"), seite);
    // Empty while the drawing is on show. The inner notebook is then hidden, and the row makes no
    // claim about its page.
    if (!kleineSeite.isEmpty())
        QCOMPARE(Buchseite(env, "Notebook_Klein_abwicklung"), kleineSeite);
    // Compares each button with the named one, so exactly one is disabled and the other two are
    // usable.
    for (const char* k : {"Button_AbwicklungZeigen", "Button_Text_Abwik", "Button_Grafik_Abwik"})
        QCOMPARE(env.form().Knopf(QString::fromLatin1(k))->isEnabled(), aus != QLatin1String(k));
    QCOMPARE(env.form().Knopf(QStringLiteral("Button_Neu_Abwik"))->isVisible(), neuSichtbar);
    QCOMPARE(env.form().AllesMakieren1->isVisible(), allesMakieren);
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(env.meldungen().empty());
}

// The drawing needs an angle: without one the box, and the view stays.
void AbwicklungSeiteTest::abwicklungOhneWinkel()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, {T("NumEdit_Abwik_D=100"), T("Button_AbwicklungZeigen")});
    QCOMPARE(env.meldungen().size(), std::size_t(1));
    QCOMPARE(env.meldungen()[0].text,
             T("ACHTUNG!\n\rSie müssen in dem Eingabefeld \n\rWinkel Alpha \n\reinen Wert eingegeben !"));
    QCOMPARE(env.meldungen()[0].flags, MB_ICONSTOP);
    QCOMPARE(Buchseite(env, "NotebookAbwicklung"), QStringLiteral("Eingabe_Abwicklung"));
    // Still disabled, because the input view remains the current one. The drawing button below
    // stays usable for another try once the angle is there.
    QVERIFY(!env.form().Knopf(QStringLiteral("Button_Grafik_Abwik"))->isEnabled());
    QVERIFY(env.form().Knopf(QStringLiteral("Button_AbwicklungZeigen"))->isEnabled());
}

// NEU must clear the stored values as well as the fields. The first half looks at the page, the
// second tries to bring old values back.
void AbwicklungSeiteTest::neu()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, {T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45"), T("Button_Text_Abwik"),
                     T("Button_Neu_Abwik")});
    for (const char* n : Felder)
        QVERIFY2(env.feld(n)->text().isEmpty() && !env.feld(n)->isReadOnly(), n);
    // Back to the state of a fresh page, where the height awaits a result.
    QVERIFY(!env.feld("NumEdit_Abwik_Hoehe")->isEnabled());
    QVERIFY(Memo(env)->toPlainText().isEmpty());
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abwik_D"));
    QCOMPARE(env.feld("NumEdit_Abwik_Teilung")->text(), QStringLiteral("16"));

    // The old results are gone: a later rounding, here or in another module,
    // leaves the fields empty, and the next exit computes nothing from them.
    env.form().RundenClick(2);
    // Rounding rewrites the fields from the stored values, also while another module is active, as
    // rundung shows. Anything left in store would therefore reappear as text.
    env.auswaehlen(ModusVieleck);
    env.form().RundenClick(4);
    env.auswaehlen(ModusAbwicklung);
    env.form().RundenClick(3);
    for (const char* n : Felder)
        QVERIFY2(env.feld(n)->text().isEmpty(), n);
    const AbwicklungZustand& z = Seite(env)->zustand();
    // None of these values is negative here, so a sum of 0 means that each of them is 0.
    QCOMPARE(z.Abwik_D + z.Abwik_Alpha + z.Abwik_Umfang + z.Abwik_Hoehe, 0.0);
    // The diameter alone must not give a result. Had the angle of 45 survived NEU, a circumference
    // of 157,080 would appear at this point.
    Ausfuehren(env, {T("NumEdit_Abwik_D=50")});
    QVERIFY(env.feld("NumEdit_Abwik_Umfang")->text().isEmpty());
    Ausfuehren(env, {T("NumEdit_Abwik_Alpha=30")});
    QCOMPARE(env.feld("NumEdit_Abwik_Umfang")->text(), QStringLiteral("157,080"));
}

// A change of rounding shows the stored values again with other places; it does not work from the
// text in the fields.
void AbwicklungSeiteTest::rundung()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, {T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45")});
    env.form().RundenClick(8);
    // The circumference gains its further digits, 314,15926536. Had it been read back from the
    // displayed 314,159, zeros would follow instead.
    const QStringList acht{T("100,00000000"), T("45,00000000"), T("314,15926536"), T("100,00000000")};
    for (int i = 0; i < 4; ++i)
        QCOMPARE(env.feld(Felder[i])->text(), acht[i]);
    QCOMPARE(env.feld("NumEdit_Abwik_Teilung")->text(), QStringLiteral("16"));
    // The count is a whole number and must not pick up decimals from the rounding.
    QCOMPARE(env.feld("NumEdit_Abwik_Teilung")->Kommastellen(), 0);
    env.klick(env.form().Knopf(QStringLiteral("Button_Text_Abwik")));
    // Sixteen points make fifteen steps of 24 degrees: X = 314,15926536 / 15 and Y = 50 + 50 sin
    // 24. The list takes the eight places as well.
    QCOMPARE(ListenZeilen(Memo(env)).at(2), QStringLiteral("N2 X20,94395102 Y70,33683215"));

    // The development's fields follow the rounding while another module is active.
    env.auswaehlen(ModusVieleck);
    env.form().RundenClick(2);
    QCOMPARE(env.feld("NumEdit_Abwik_Umfang")->text(), QStringLiteral("314,16"));
}

// Checks the figure twice: a few pixels of the paint box for colours and position, then the
// recorded drawing steps for the outline itself.
void AbwicklungSeiteTest::zeichnung()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    Ausfuehren(env, {T("NumEdit_Abwik_D=100"), T("NumEdit_Abwik_Alpha=45"), T("Button_AbwicklungZeigen")});
    auto* p = env.form().findChild<TPaintBox*>(QStringLiteral("PaintBoxZeichneAbwicklung"));
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->size(), QSize(617, 340));
    // The base line at y = 249 from x = 56 to 559, in red on silver.
    QCOMPARE(Pixel(p, 300, 249), QColor(255, 0, 0));
    // Just below the base line and near the upper left corner there must be plain background.
    QCOMPARE(Pixel(p, 300, 260), QColor(192, 192, 192));
    QCOMPARE(Pixel(p, 10, 10), QColor(192, 192, 192));

    // The module's figure on screen is the same outline, to the right edge.
    Aufzeichnung a(617, 340);
    // The recording has the size of the paint box, 617 by 340, so its coordinates can be compared
    // with the pixels above.
    Seite(env)->Zeichnen(a, nullptr);
    const auto linien = a.von(Zeichenschritt::Art::LineTo);
    QCOMPARE(int(linien.size()), 1 + 16 + 1);
    // The last line ends at (559, 249), the right end of the base line, which means that the
    // outline comes down to it again.
    QCOMPARE(linien.back().p[0], 559);
    QCOMPARE(linien.back().p[1], 249);
}

void AbwicklungSeiteTest::skizze()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    auto* p = env.form().findChild<TPaintBox*>(QStringLiteral("PaintBoxZyAbwik"));
    QVERIFY(p && p->isVisible());
    QCOMPARE(p->size(), QSize(361, 345));
    // Handles the pending paint events before any pixel is read.
    QApplication::processEvents();
    // The height line in purple at cy = 172, the cylinder's left edge in red at x = 105.
    QCOMPARE(Pixel(p, 100, 172), QColor(128, 0, 128));
    QCOMPARE(Pixel(p, 105, 200), QColor(255, 0, 0));
    QCOMPARE(Pixel(p, 5, 5), QColor(192, 192, 192));
}

// A diameter too large for any result: the beep and a fresh start, no box.
void AbwicklungSeiteTest::zuGrosseWerte()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    // The counter is static and may hold beeps from earlier tests, so only the difference to this
    // starting value is compared.
    const int piepVorher = Meldungen::piepAnzahl();
    QApplication::clipboard()->setText(QStringLiteral("1E308"));
    // The paste reaches the diameter because selecting the module has put the focus there.
    env.taste(Qt::Key_V, Qt::ControlModifier);
    // The field itself accepts the number, so the failure can only come from the calculation.
    QCOMPARE(env.feld("NumEdit_Abwik_D")->text(), QStringLiteral("1E308"));
    env.taste(Qt::Key_Return);
    // The angle completes the input. 1E308 times pi is about 3,14E308, beyond the largest double
    // of about 1,8E308.
    Ausfuehren(env, {T("NumEdit_Abwik_Alpha=45")});
    QCOMPARE(Meldungen::piepAnzahl(), piepVorher + 1);
    for (const char* n : Felder)
        QVERIFY2(env.feld(n)->text().isEmpty() && !env.feld(n)->isReadOnly(), n);
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Abwik_D"));
    QVERIFY(env.meldungen().empty());
    // The failure must not throw the user out of the module.
    QCOMPARE(env.form().Modus, ModusAbwicklung);
}

// Every field is named by its label; the pictures, the list and the spin button have names.
void AbwicklungSeiteTest::zugaenglich()
{
    TestUmgebung env;
    env.auswaehlen(ModusAbwicklung);
    const auto felder = env.form().Seite(QStringLiteral("Zylinderabwicklung"))->findChildren<TNumEdit*>();
    // The four of Felder and the count. A new field on the page needs this number raised, and a
    // label as well.
    QCOMPARE(felder.size(), 5);
    for (TNumEdit* f : felder) {
        // Asked through the accessibility interface, which also finds a name given by a linked
        // label. accessibleName() on the widget returns only a name that was set explicitly.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
        QVERIFY(a);
        QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(f->objectName()));
    }
    // These have no label to take a name from, so the name must be set on the widget itself.
    for (const char* n :
         {"PaintBoxZeichneAbwicklung", "PaintBoxZyAbwik", "Memo_Abwik", "SpinButton_Abwik_Teilung"}) {
        QWidget* w = env.form().findChild<QWidget*>(QString::fromLatin1(n));
        QVERIFY2(w && !w->accessibleName().isEmpty(), n);
    }
}

// Supplies main with a QApplication. The moc file is included below because the class with its
// Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(AbwicklungSeiteTest)
#include "abwicklungseite_test.moc"
