// The page "N_Eck" driven as a user drives it: selection, typing, Enter,
// spin buttons, the three sub-pages, the list, the rounding, absurd input.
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
#include "modules/boltcircle/modus.h"
#include "modules/polygon/modus.h"
#include "modules/polygon/vieleckseite.h"
#include "numedit/zahltext.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"
#include "ui/tspinbutton.h"

namespace {

// Runs the form's polygon page through simulated keys and clicks and compares field texts, focus,
// list lines and drawings with values worked out beforehand. Each test builds its own
// TestUmgebung, so counts, angles and rounding start from their defaults; the clipboard and the
// beep counter are outside it. Typed text lands wherever the focus is, so the order of selecting,
// clicking, typing and leaving a field is part of what is tested. Expected texts are written with
// a decimal comma, and these small helpers turn UTF-8 literals into the strings compared.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

QStringList L(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << T(s);
    return r;
}

const QString Titel = QStringLiteral("Mensura Pro 4.0 - Regelmäßiges Vieleck");

// The module selected and D typed and confirmed with Enter.
void MitD(TestUmgebung& env, const QString& D)
{
    // Selecting the module puts the focus into Num_nDurchmesser, so the typing that follows needs
    // no click. If that focus rule changes, every test that starts through this helper types into
    // the wrong field.
    env.auswaehlen(ModusVieleck);
    env.tippe(D);
    env.taste(Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots in the order declared here. A slot ending in _data is not a test
// itself: it fills the table for its namesake, which then runs once per row.
class VieleckSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void rechnen_data();
    void rechnen();
    void neu();
    void anzahlBeimTippen_data();
    void anzahlBeimTippen();
    void neuRechnenAusDemGezeigtenD();
    void spinKnoepfe();
    void pfeiltasten_data();
    void pfeiltasten();
    void liste();
    void listeFolgtDerAnzahlOhneDenFokus();
    void rundung();
    void unsinnigeEingaben();
    void winkelAusserhalbZeichnetNichts();
    void unterseiten();
    void druckFigur();
};

void VieleckSeiteTest::auswahl()
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    TForm1& f = env.form();
    QCOMPARE(f.Modus, ModusVieleck);
    QVERIFY(f.ZeigtSeite(QStringLiteral("N_Eck")));
    QCOMPARE(f.windowTitle(), Titel);
    // text() returns the caption with its ampersand, which marks the Alt shortcut letter, so a
    // changed shortcut fails here too.
    const char* knoepfe[][2] = {{"Button_nNeu", "&NEU"},
                                {"Button_nGrafik", "&Grafik anzeigen"},
                                {"Button_nText", "&Text anzeigen"},
                                {"Button_nX_Y", "&X + Y Einstellen"}};
    for (const auto& k : knoepfe) {
        QPushButton* b = f.Knopf(QString::fromLatin1(k[0]));
        QVERIFY2(b, k[0]);
        QCOMPARE(b->text(), QString::fromLatin1(k[1]));
    }
    QCOMPARE(env.feld("Num_nAnzahl")->text(), QStringLiteral("6"));
    QCOMPARE(env.feld("Num_nChi")->text(), QStringLiteral("0"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("LabelAnzahl_N"))->text(),
             QStringLiteral("Anzahl der Ecken von 3 bis 600"));
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nDurchmesser"));
    // The three pure results stay disabled until something has been calculated; rechnen() checks
    // the opposite state afterwards.
    for (const char* n : {"Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        QVERIFY2(!env.feld(n)->isEnabled(), n);
    auto* buch = f.findChild<QStackedWidget*>(QStringLiteral("NotebookN_Eck"));
    QCOMPARE(buch->currentWidget()->objectName(), QStringLiteral("Grafik"));
    // The button of the sub-page on show is the disabled one; unterseiten() checks the same rule
    // for all three.
    QVERIFY(!f.Knopf(QStringLiteral("Button_nGrafik"))->isEnabled());

    // The labels name their fields.
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label1"))->buddy(), env.feld("Num_nDurchmesser"));
}

void VieleckSeiteTest::rechnen_data()
{
    QTest::addColumn<bool>("ausInnkreis");
    QTest::addColumn<QStringList>("erwartet"); // D, d, alpha, S, A

    // Six corners, the default count: d = 100 * cos 30 = 86,603, S = 100 * sin 30 = 50, and A = 6
    // * S * d / 4 = 6495,191.
    QTest::newRow("D 100") << false << L({"100,000", "86,603", "60,000", "50,000", "6495,191"});
    // The other way round, D = 100 / cos 30 = 115,470. The side is then 115,470 * sin 30 = 57,735
    // and the area 6 * 57,735 * 100 / 4 = 8660,254.
    QTest::newRow("d 100") << true << L({"115,470", "100,000", "60,000", "57,735", "8660,254"});
}

void VieleckSeiteTest::rechnen()
{
    QFETCH(bool, ausInnkreis);
    QFETCH(QStringList, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    // One Tab leads from the outer to the inner diameter. The field that receives the number
    // decides which of the two is given and which is calculated.
    if (ausInnkreis)
        env.taste(Qt::Key_Tab);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);

    // The order must match the columns of "erwartet", because the loop pairs both lists by index.
    const char* namen[] = {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche"};
    for (int i = 0; i < 5; ++i) {
        TNumEdit* feld = env.feld(namen[i]);
        QCOMPARE(feld->text(), erwartet[i]);
        // After a calculation the results are enabled but locked, and so are both diameters,
        // including the one just typed. A new diameter needs NEU first.
        QVERIFY2(feld->isEnabled() && feld->isReadOnly(), namen[i]);
    }
    QCOMPARE(env.fokusName(), QStringLiteral("Button_nNeu"));
    // Count, angle and centre stay writable.
    for (const char* n : {"Num_nAnzahl", "Num_nChi", "NumEdit_nXmitte"})
        QVERIFY2(!env.feld(n)->isReadOnly(), n);
    QVERIFY(env.meldungen().empty());
}

void VieleckSeiteTest::neu()
{
    TestUmgebung env;
    MitD(env, QStringLiteral("100"));
    // NEU has to undo both effects of the calculation: the diameters become empty and writable
    // again, while the three results become empty and disabled.
    env.klick(env.form().Knopf(QStringLiteral("Button_nNeu")));
    for (const char* n : {"Num_nDurchmesser", "Num_nInnkreis"}) {
        QVERIFY2(env.feld(n)->text().isEmpty() && env.feld(n)->isEnabled() && !env.feld(n)->isReadOnly(), n);
    }
    for (const char* n : {"Num_nAlpha", "Num_nSehne", "Num_nFlaeche"})
        QVERIFY2(env.feld(n)->text().isEmpty() && !env.feld(n)->isEnabled(), n);
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nDurchmesser"));
    QCOMPARE(env.feld("Num_nAnzahl")->text(), QStringLiteral("6"));

    // Now d is the given quantity.
    env.taste(Qt::Key_Tab);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    QCOMPARE(env.feld("Num_nDurchmesser")->text(), QStringLiteral("115,470"));
}

void VieleckSeiteTest::anzahlBeimTippen_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("loeschen"); // backspaces after typing
    QTest::addColumn<QString>("erwartet");

    // The upper limit acts while typing, without Enter or leaving the field: 7 and 70 are in
    // range, and the last 0 makes 700, which turns into 600.
    QTest::newRow("700 gives 600") << T("700") << 0 << T("600");
    // Two backspaces remove both digits of 45. The emptied field does not stay empty but shows the
    // lower limit at once.
    QTest::newRow("empty gives 3") << T("45") << 2 << T("3");
    QTest::newRow("45 stays") << T("45") << 0 << T("45");
}

void VieleckSeiteTest::anzahlBeimTippen()
{
    QFETCH(QString, getippt);
    QFETCH(int, loeschen);
    QFETCH(QString, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    TNumEdit* n = env.feld("Num_nAnzahl");
    env.klick(n);
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nAnzahl"));
    // Home and Shift+End select the old count, so the first typed digit replaces the 6. Without
    // the selection the digits would join it, as listeFolgtDerAnzahlOhneDenFokus() does on purpose
    // to get from 7 to 72.
    env.taste(Qt::Key_Home);
    env.taste(Qt::Key_End, Qt::ShiftModifier);
    env.tippe(getippt);
    for (int i = 0; i < loeschen; ++i)
        env.taste(Qt::Key_Backspace);
    QCOMPARE(n->text(), erwartet);
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nAnzahl"));
}

void VieleckSeiteTest::neuRechnenAusDemGezeigtenD()
{
    TestUmgebung env;
    MitD(env, QStringLiteral("2000,006"));
    VieleckSeite* s = dynamic_cast<VieleckSeite*>(env.form().ModulFuerModus(VieleckSeite::Modus));
    QVERIFY(s);
    // Rounding to two places changes the text to 2000,01 but not the stored diameter, which is
    // still 2000.006. The two now differ, and this is what the rest of the test depends on.
    env.form().RundenClick(2);
    QCOMPARE(env.feld("Num_nDurchmesser")->text(), QStringLiteral("2000,01"));
    QCOMPARE(s->zustand().Eck_D, 2000.006);

    // The spin step recalculates from the text on show, so the stored diameter takes over the
    // rounded 2000.01.
    Drehen(env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_nAnzahl")), true);
    QCOMPARE(env.feld("Num_nAnzahl")->text(), QStringLiteral("7"));
    QCOMPARE(s->zustand().Eck_D, 2000.01);
    const QString flaeche = env.feld("Num_nFlaeche")->text();

    // The same as a fresh calculation from 2000,01 with 7 corners, not from 2000,006.
    env.klick(env.form().Knopf(QStringLiteral("Button_nNeu")));
    env.tippe(QStringLiteral("2000,01"));
    env.taste(Qt::Key_Return);
    QCOMPARE(env.feld("Num_nFlaeche")->text(), flaeche);
    env.klick(env.form().Knopf(QStringLiteral("Button_nNeu")));
    // Back to three places before typing, so that 2000,006 is entered in full, then to two again
    // so that both areas are compared in the same format. With 7 corners the area is about 0,684 *
    // D * D, so the 0,004 in D shifts it by about 11. The areas therefore must differ, which shows
    // that the equality above could have failed.
    env.form().RundenClick(3);
    env.tippe(QStringLiteral("2000,006"));
    env.taste(Qt::Key_Return);
    env.form().RundenClick(2);
    QVERIFY(env.feld("Num_nFlaeche")->text() != flaeche);
}

void VieleckSeiteTest::spinKnoepfe()
{
    TestUmgebung env;
    MitD(env, QStringLiteral("100"));
    auto* anzahl = env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_nAnzahl"));
    auto* chi = env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_nChi"));

    // From 6 to 7 corners: 360 / 7 = 51,429. The page recalculates at once and the focus stays on
    // NEU.
    Drehen(anzahl, true);
    QCOMPARE(env.feld("Num_nAlpha")->text(), QStringLiteral("51,429"));
    QCOMPARE(env.fokusName(), QStringLiteral("Button_nNeu"));
    // Starting at 7, four steps reach 3 and the last two must have no effect; the angle is then
    // 360 / 3 = 120.
    for (int i = 0; i < 6; ++i)
        Drehen(anzahl, false);
    QCOMPARE(env.feld("Num_nAnzahl")->text(), QStringLiteral("3")); // not below 3
    QCOMPARE(env.feld("Num_nAlpha")->text(), QStringLiteral("120,000"));

    TNumEdit* c = env.feld("Num_nChi");
    for (int i = 0; i < 3; ++i)
        Drehen(chi, true);
    QCOMPARE(c->text(), QStringLiteral("3,00"));
    // Set directly to a value that is less than one step from the limit: 89,5 + 1 would be 90,5,
    // so the step has to stop at 90 instead of being refused.
    c->setWert(89.5L);
    Drehen(chi, true);
    QCOMPARE(c->text(), QStringLiteral("90,00")); // at most 90
    // The first step down reaches -90 exactly, the second would give -91 and must leave the angle
    // where it is.
    c->setWert(-89);
    Drehen(chi, false);
    Drehen(chi, false);
    QCOMPARE(c->text(), QStringLiteral("-90,00"));
    QCOMPARE(env.feld("Num_nAlpha")->text(), QStringLiteral("120,000")); // chi changes no result
}

void VieleckSeiteTest::pfeiltasten_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<int>("hoch");
    QTest::addColumn<int>("runter");
    QTest::addColumn<QString>("text");

    // Up and Down in the count and angle fields step the spin button, as its halves do.
    QTest::newRow("Vieleck Anzahl") << ModusVieleck << QStringLiteral("Num_nAnzahl") << 2 << 0
                                    << QStringLiteral("8");
    QTest::newRow("Vieleck Chi") << ModusVieleck << QStringLiteral("Num_nChi") << 3 << 1
                                 << QStringLiteral("2,00");
    // The bolt circle page starts with 6 holes and an angle of 30, so two steps down give 4 and
    // one step down gives 29,00.
    QTest::newRow("Lochkreis Anzahl")
        << ModusLochkreis << QStringLiteral("Num_GL_Anzahl") << 0 << 2 << QStringLiteral("4");
    QTest::newRow("Lochkreis Chi") << ModusLochkreis << QStringLiteral("Num_GL_Chi") << 0 << 1
                                   << QStringLiteral("29,00");
}

void VieleckSeiteTest::pfeiltasten()
{
    QFETCH(int, modus);
    QFETCH(QString, feld);
    QFETCH(int, hoch);
    QFETCH(int, runter);
    QFETCH(QString, text);
    TestUmgebung env;
    env.auswaehlen(modus);
    TNumEdit* f = env.feld(feld.toLatin1().constData());
    // The selection leaves the focus in another field, and the arrow keys act on the focused one,
    // hence the click and the check before the first key.
    env.klick(f);
    QCOMPARE(env.fokusName(), feld);
    for (int i = 0; i < hoch; ++i)
        env.taste(Qt::Key_Up);
    for (int i = 0; i < runter; ++i)
        env.taste(Qt::Key_Down);
    QCOMPARE(f->text(), text);
}

void VieleckSeiteTest::liste()
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    auto* anzahl = env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_nAnzahl"));
    // Two steps down from 6 give the 4 corners of the list. This happens before any diameter is
    // there, and the focus stays in the diameter field, so the 10 typed next still lands in it.
    Drehen(anzahl, false);
    Drehen(anzahl, false);
    env.tippe(QStringLiteral("10"));
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QStringLiteral("Button_nText")));

    auto* memo = env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
    QVERIFY(memo && memo->isReadOnly());
    // A diameter of 10 gives a radius of 5, and four corners from angle 0 lie at 0, 90, 180 and
    // 270 degrees. The coordinates that should be zero must appear as 0,000 without a minus sign.
    const QStringList ein = L({"Ein Regelmäßiges Vieleck mit 4 Ecken", "N1 X5,000 Y0,000", "N2 X0,000 Y5,000",
                               "N3 X-5,000 Y0,000", "N4 X0,000 Y-5,000"});
    QCOMPARE(ListenZeilen(memo), ein);
    QCOMPARE(env.fokusName(), QStringLiteral("Button_nGrafik"));
    QVERIFY(env.form().AllesMakieren1->isVisible());

    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton1")));
    QCOMPARE(ListenZeilen(memo).at(1), QStringLiteral("X5,000 Y0,000"));

    // The clipboard separator goes into the list, the fields keep the regional one.
    env.form().PunktAlsDeziClick();
    // Choosing the numbered form again rebuilds the list, which now has both the N numbers and the
    // decimal point.
    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton2")));
    QCOMPARE(ListenZeilen(memo).at(1), QStringLiteral("N1 X5.000 Y0.000"));
    QCOMPARE(env.feld("Num_nDurchmesser")->text(), QStringLiteral("10,000"));

    // "Alles Makieren" selects the list.
    env.form().AllesMakieren1->trigger();
    QCOMPARE(env.fokus(), memo);
    // Only the lengths are compared: selectedText() separates lines with the Unicode paragraph
    // separator and toPlainText() with a newline, so the texts themselves would never be equal.
    QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
}

void VieleckSeiteTest::listeFolgtDerAnzahlOhneDenFokus()
{
    TestUmgebung env;
    MitD(env, QStringLiteral("10"));
    env.klick(env.form().Knopf(QStringLiteral("Button_nText")));
    auto* memo = env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));

    // A spin step rebuilds the list through the drawing, then recalculates.
    Drehen(env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_nAnzahl")), true);
    QCOMPARE(ListenZeilen(memo).at(0), QStringLiteral("Ein Regelmäßiges Vieleck mit 7 Ecken"));
    // The heading plus one line for each of the 7 corners.
    QCOMPARE(ListenZeilen(memo).size(), 8);

    // Typing a count: the list follows each key and the caret stays in the field.
    TNumEdit* n = env.feld("Num_nAnzahl");
    env.klick(n);
    // The caret goes behind the 7 without selecting it, so the 2 is appended and the count becomes
    // 72.
    env.taste(Qt::Key_End);
    env.tippe(QStringLiteral("2"));
    QCOMPARE(n->text(), QStringLiteral("72"));
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nAnzahl"));
    QCOMPARE(ListenZeilen(memo).at(0), QStringLiteral("Ein Regelmäßiges Vieleck mit 72 Ecken"));

    // Leaving the field recalculates and rebuilds the list.
    env.taste(Qt::Key_Tab);
    // 360 / 72 = 5, so the results now belong to the typed count.
    QCOMPARE(env.feld("Num_nAlpha")->text(), QStringLiteral("5,000"));
}

void VieleckSeiteTest::rundung()
{
    TestUmgebung env;
    MitD(env, QStringLiteral("100"));
    TForm1& f = env.form();
    const char* namen[] = {"Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha",
                           "Num_nSehne",       "Num_nFlaeche",  "Num_nChi"};

    f.RundenClick(8);
    // The angle chi does not follow the chosen places one to one: at 8 it shows four, at 2 it
    // shows two. The other five fields take the number as it is.
    const QStringList acht =
        L({"100,00000000", "86,60254038", "60,00000000", "50,00000000", "6495,19052838", "0,0000"});
    for (int i = 0; i < 6; ++i)
        QCOMPARE(env.feld(namen[i])->text(), acht[i]);
    QCOMPARE(env.feld("Num_nChi")->Kommastellen(), 4);
    env.klick(f.Knopf(QStringLiteral("Button_nText")));
    QCOMPARE(ListenZeilen(f.findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))).at(1),
             QStringLiteral("N1 X50,00000000 Y0,00000000"));

    f.RundenClick(2);
    const QStringList zwei = L({"100,00", "86,60", "60,00", "50,00", "6495,19", "0,00"});
    for (int i = 0; i < 6; ++i)
        QCOMPARE(env.feld(namen[i])->text(), zwei[i]);
    QCOMPARE(env.feld("NumEdit_nXmitte")->text(), QStringLiteral("0,00"));
    // The corner count is a whole number and gets no decimals at any rounding.
    QCOMPARE(env.feld("Num_nAnzahl")->text(), QStringLiteral("6"));
}

void VieleckSeiteTest::unsinnigeEingaben()
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    // The counter belongs to Meldungen and not to this environment, so only its increase says
    // something about this test.
    const int piepVorher = Meldungen::piepAnzahl();

    // A diameter of 1E300, pasted: its area does not fit; beep and reset.
    QApplication::clipboard()->setText(QStringLiteral("1E300"));
    env.taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(env.feld("Num_nDurchmesser")->text(), QStringLiteral("1E300"));
    env.taste(Qt::Key_Return);
    // Exactly one beep and, as checked below, no message: the beep is the only sign the user gets
    // besides the emptied field.
    QCOMPARE(Meldungen::piepAnzahl(), piepVorher + 1);
    QVERIFY(env.feld("Num_nDurchmesser")->text().isEmpty());
    QVERIFY(!env.feld("Num_nFlaeche")->isEnabled());
    QCOMPARE(env.fokusName(), QStringLiteral("Num_nDurchmesser"));
    QVERIFY(env.meldungen().empty());

    // Letters pasted into the count (Ctrl+V is the menu's "Einfügen"): the text
    // is no number, the field empties itself and the count becomes 3.
    TNumEdit* n = env.feld("Num_nAnzahl");
    env.klick(n);
    QApplication::clipboard()->setText(QStringLiteral("abc"));
    env.taste(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(n->text(), QStringLiteral("3"));
    // Text and numeric value have to agree, because the field corrected itself instead of merely
    // showing a 3.
    QCOMPARE(n->Wert(), 3);
    QCOMPARE(env.form().Modus, ModusVieleck);
}

void VieleckSeiteTest::winkelAusserhalbZeichnetNichts()
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    auto* box = env.form().findChild<TPaintBox*>(QStringLiteral("PaintBox_nGrafik"));
    TNumEdit* chi = env.feld("Num_nChi");
    env.klick(chi);
    env.taste(Qt::Key_Home);
    env.taste(Qt::Key_End, Qt::ShiftModifier);
    env.tippe(QStringLiteral("-9"));
    box->Zeichnen();
    // QImage shares its data and copies it on writing, so this copy keeps the picture for -9 when
    // the box paints again.
    const QImage vorher = box->bild();
    // The 5 turns -9 into -95, which is beyond the limit of -90. Unlike the corner count, the
    // angle is not corrected while typing, so the drawing meets an angle it has to ignore and the
    // picture for -9 must remain.
    env.tippe(QStringLiteral("5"));
    QCOMPARE(chi->text(), QStringLiteral("-95"));
    box->Zeichnen();
    QCOMPARE(box->bild(), vorher);

    env.taste(Qt::Key_Tab); // leaving clamps to -90, which is drawn
    QCOMPARE(chi->text(), QStringLiteral("-90,00"));
    box->Zeichnen();
    // The picture for -90 must differ from the one for -9. Otherwise the equality above would also
    // hold for a box that never paints anything new.
    QVERIFY(box->bild() != vorher);
}

void VieleckSeiteTest::unterseiten()
{
    TestUmgebung env;
    env.auswaehlen(ModusVieleck);
    TForm1& f = env.form();
    auto* buch = f.findChild<QStackedWidget*>(QStringLiteral("NotebookN_Eck"));
    struct Fall {
        const char* knopf;
        const char* seite;
        const char* fokus;
        bool allesMarkieren;
    };
    // The order matters: the graphic page is on show at first and its button disabled, so the
    // round starts with the coordinates. The focus expected after each click is on the button the
    // next row clicks, and the last row leads back to the first.
    const Fall faelle[] = {{"Button_nX_Y", "Koordinaten_nEck", "Button_nText", false},
                           {"Button_nText", "Text", "Button_nGrafik", true},
                           {"Button_nGrafik", "Grafik", "Button_nX_Y", false}};
    for (const Fall& fall : faelle) {
        env.klick(f.Knopf(QString::fromLatin1(fall.knopf)));
        QCOMPARE(buch->currentWidget()->objectName(), QString::fromLatin1(fall.seite));
        for (const char* k : {"Button_nX_Y", "Button_nText", "Button_nGrafik"})
            QCOMPARE(f.Knopf(QString::fromLatin1(k))->isEnabled(), qstrcmp(k, fall.knopf) != 0);
        QCOMPARE(env.fokusName(), QString::fromLatin1(fall.fokus));
        QCOMPARE(f.AllesMakieren1->isVisible(), fall.allesMarkieren);
    }
    // The centre fields show 0 from the start.
    QCOMPARE(env.feld("NumEdit_nXmitte")->text(), QStringLiteral("0"));
    QCOMPARE(env.feld("NumEdit_nYmitte")->text(), QStringLiteral("0"));

    // On the sketch the centre fields stand in their frames: the frame lies
    // over the sketch, the field over the frame.
    env.klick(f.Knopf(QStringLiteral("Button_nX_Y")));
    QWidget* skizze = buch->currentWidget();
    // The points are in the coordinates of the sub-page. Each pair has one point near the edge of
    // a frame and one 12 pixels further right and 10 further down, where the field lies.
    const struct {
        QPoint punkt;
        const char* name;
    } oben[] = {{{18, 300}, "Bevel12"},
                {{30, 310}, "NumEdit_nXmitte"},
                {{202, 300}, "Bevel13"},
                {{214, 310}, "NumEdit_nYmitte"}};
    for (const auto& o : oben) {
        // childAt() returns the topmost visible child at the point, so a wrong stacking order
        // gives the name of the sketch or the frame instead of the expected one.
        QWidget* w = skizze->childAt(o.punkt);
        QVERIFY2(w, o.name);
        QCOMPARE(w->objectName(), QString::fromLatin1(o.name));
    }

    // Another module and back: the reset, the graphic sub-page again.
    env.klick(f.Knopf(QStringLiteral("Button_nText")));
    env.auswaehlen(ModusLochkreis);
    env.auswaehlen(ModusVieleck);
    QCOMPARE(buch->currentWidget()->objectName(), QStringLiteral("Grafik"));
    QVERIFY(!f.AllesMakieren1->isVisible());
}

void VieleckSeiteTest::druckFigur()
{
    TestUmgebung env;
    MitD(env, QStringLiteral("100"));
    env.klick(env.feld("Num_nChi"));
    env.taste(Qt::Key_Home);
    env.taste(Qt::Key_End, Qt::ShiftModifier);
    env.tippe(QStringLiteral("5"));
    // Tab leaves the angle field, so the 5 is accepted before the drawing for paper is fetched.
    env.taste(Qt::Key_Tab);
    auto zeichnung = PapierZeichnung(env.form(), 1);
    QVERIFY(zeichnung);

    // On paper: 40 mm radius around (55 mm, 55 mm), nothing cleared, a pen of 3.
    Aufzeichnung a;
    // 11.811 dots per millimetre are 300 dpi. The centre is then 55 * 11.811 = 649.6, cut to 649,
    // and the radius 40 * 11.811 = 472.4, cut to 472.
    zeichnung(a, Papier{11.811, 11.811});
    QVERIFY(a.von(Zeichenschritt::Art::FillRect).empty());
    const auto linien = a.von(Zeichenschritt::Art::LineTo);
    int rot = 0;
    for (const auto& l : linien)
        if (l.pen.farbe == clRed) {
            ++rot;
            QCOMPARE(l.pen.breite, 3);
        }
    // One red line per side of the hexagon.
    QCOMPARE(rot, 6);
    // The radius to the first corner at 5 degrees: black, from the centre.
    const auto& radius = linien.back();
    QCOMPARE(radius.pen.farbe, clBlack);
    // cos 5 * 472 = 470.2, which gives 1119 after cutting. Without the turn by 5 degrees it would
    // be 1121, so the angle is really tested.
    QCOMPARE(radius.p[0], 649 + 470); // trunc(649 + cos 5 * 472)
}

// Supplies main() with an application object and runs the class. The moc include after it is
// needed because a class with Q_OBJECT is defined in a source file.
QTEST_MAIN(VieleckSeiteTest)
#include "vieleckseite_test.moc"
