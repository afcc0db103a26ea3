// The page "Lochkreis" driven as a user drives it: selection, the single
// hole, the count and angle limits, the list, the reset that keeps LK_D.
#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "drawing/aufzeichnung.h"
#include "modules/boltcircle/lochkreisseite.h"
#include "modules/boltcircle/modus.h"
#include "modules/polygon/modus.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"
#include "ui/tspinbutton.h"

namespace {

// The expected texts hold umlauts in UTF-8; read as Latin-1, one "ö" would become two characters
// and the comparison would fail.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// Replaces the text of a field as a user does: click, select, type.
void Ersetzen(TestUmgebung& env, TNumEdit* feld, const QString& text)
{
    env.klick(feld);
    env.taste(Qt::Key_Home);
    // Home comes first so that Shift+End selects the whole text wherever the click put the cursor;
    // the first character typed then replaces it.
    env.taste(Qt::Key_End, Qt::ShiftModifier);
    env.tippe(text);
}

} // namespace

// Each test builds its own TestUmgebung and selects the module anew, so none relies on fields
// filled by another. Widgets are found by object name: after a renaming in the page, findChild
// returns null here, and the names in these tests must follow.
class LochkreisSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void achtLoecher();
    void einLoch();
    void einLochDannZwei();
    void anzahlBeimTippen_data();
    void anzahlBeimTippen();
    void neuBehaeltDenDurchmesser();
    void unterseiten();
    void druckFigur();
};

// Fixes the state the other tests start from: six holes, chi 30, the cursor in D, and alpha
// disabled because nothing has been calculated yet.
void LochkreisSeiteTest::auswahl()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    TForm1& f = env.form();
    QCOMPARE(f.Modus, ModusLochkreis);
    QVERIFY(f.ZeigtSeite(QStringLiteral("Lochkreis")));
    QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0 - Lochkreis"));
    const char* knoepfe[][2] = {{"Button_GL_Neu", "&NEU"},
                                {"Button_GL_Grafik", "&Grafik anzeigen"},
                                {"Button_GL_Text", "&Text anzeigen"},
                                {"ButtonXY_GL_Lochkreis", "&X + Y Einstellen"}};
    for (const auto& k : knoepfe) {
        QPushButton* b = f.Knopf(QString::fromLatin1(k[0]));
        // Stops with the button's name when it is not found, before the pointer is used on the
        // next line.
        QVERIFY2(b, k[0]);
        QCOMPARE(b->text(), QString::fromLatin1(k[1]));
    }
    QCOMPARE(env.feld("Num_GL_Anzahl")->text(), QStringLiteral("6"));
    QCOMPARE(env.feld("Num_GL_Chi")->text(), QStringLiteral("30"));
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label_GL_Anzahl"))->text(),
             T("Anzahl der Löcher von 1 bis 600"));
    // This is the range for several holes; einLoch() checks that the label changes to -360 to 360
    // for a single one.
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label_GL_14"))->text(), T("Winkel Chi von -90 bis 90"));
    QCOMPARE(env.fokusName(), QStringLiteral("Num_GL_D"));
    QVERIFY(!env.feld("Num_GL_Alpha")->isEnabled());
}

void LochkreisSeiteTest::achtLoecher()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    TNumEdit* n = env.feld("Num_GL_Anzahl");
    // Two steps up from the initial 6 give the 8 holes.
    Drehen(env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_GL_Anzahl")), true);
    Drehen(env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_GL_Anzahl")), true);
    QCOMPARE(n->text(), QStringLiteral("8"));
    // No click comes first: the spin button must leave the focus in D, or the 100 would land
    // elsewhere.
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    // Alpha is the angle between neighbouring holes: 360 / 8 = 45.
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("45,000"));
    QCOMPARE(env.feld("Num_GL_D")->text(), QStringLiteral("100,000"));
    QVERIFY(env.feld("Num_GL_D")->isReadOnly() && env.feld("Num_GL_Alpha")->isReadOnly());
    QCOMPARE(env.fokusName(), QStringLiteral("Button_GL_Neu"));

    env.klick(env.form().Knopf(QStringLiteral("Button_GL_Text")));
    auto* memo = env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo_GL"));
    const QStringList l = ListenZeilen(memo);
    // One heading and a line for each of the 8 holes.
    QCOMPARE(l.size(), 9);
    QCOMPARE(l.at(0), T("Ein Regelmäßiger Lochkreis mit 8 Löchern"));
    // The first hole lies at angle chi on the radius 50: 50 * cos 30 = 43.301 and 50 * sin 30 =
    // 25.
    QCOMPARE(l.at(1), QStringLiteral("N1 X43,301 Y25,000")); // chi 30
    QCOMPARE(env.fokusName(), QStringLiteral("Button_GL_Grafik"));

    // Each spin step recalculates alpha from the D shown and rebuilds the list.
    Drehen(env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_GL_Anzahl")), false);
    // 360 / 7 = 51.4286, shown with three places. No Return is pressed, so the spin step alone
    // must trigger the calculation.
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("51,429"));
    QCOMPARE(ListenZeilen(memo).at(0), T("Ein Regelmäßiger Lochkreis mit 7 Löchern"));
}

// With one hole there is no neighbour to measure alpha to, so the page hides alpha and widens the
// range of chi from 90 to 360 degrees either way. The test follows that through input, list, limit
// and module change.
void LochkreisSeiteTest::einLoch()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    TForm1& f = env.form();
    TNumEdit* n = env.feld("Num_GL_Anzahl");
    Ersetzen(env, n, QStringLiteral("1"));
    QCOMPARE(n->text(), QStringLiteral("1"));
    QVERIFY(!env.feld("Num_GL_Alpha")->isVisible());
    QVERIFY(!f.findChild<QLabel*>(QStringLiteral("Label_GL_Alpha"))->isVisible());
    QVERIFY(!f.findChild<QFrame*>(QStringLiteral("Bevel_GL_Alpha"))->isVisible());
    QCOMPARE(f.findChild<QLabel*>(QStringLiteral("Label_GL_14"))->text(), T("Winkel Chi -360 bis 360"));

    TNumEdit* chi = env.feld("Num_GL_Chi");
    Ersetzen(env, chi, QStringLiteral("-100"));
    // Leaving the field is what checks chi and formats it with two places, so the text is compared
    // only after the Tab.
    env.taste(Qt::Key_Tab);
    QCOMPARE(chi->text(), QStringLiteral("-100,00")); // accepted for one hole

    env.klick(env.feld("Num_GL_D"));
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.klick(f.Knopf(QStringLiteral("Button_GL_Text")));
    auto* memo = f.findChild<QPlainTextEdit*>(QStringLiteral("Memo_GL"));
    // The hole at -100 degrees on the radius 50: 50 * cos(-100) = -8.682 and 50 * sin(-100) =
    // -49.240. The heading also switches to the singular "Loch".
    QCOMPARE(ListenZeilen(memo),
             (QStringList{T("Ein Regelmäßiger Lochkreis mit 1 Loch"), T("N1 X-8,682 Y-49,240")}));
    // Alpha is still calculated while its field is hidden: 360 / 1 = 360.
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("360,000"));

    // The angle is held to a full turn either way.
    Ersetzen(env, chi, QStringLiteral("400"));
    env.taste(Qt::Key_Tab);
    // 400 is cut to the limit, not turned back by a full circle to 40.
    QCOMPARE(chi->text(), QStringLiteral("360,00"));

    // A single hole is never kept across a module change.
    env.auswaehlen(ModusVieleck);
    // n and chi were looked up before the change; n is read again below, so the page's fields must
    // outlive a switch to another module.
    env.auswaehlen(ModusLochkreis);
    QCOMPARE(n->text(), QStringLiteral("6"));
    QVERIFY(env.feld("Num_GL_Alpha")->isVisible());
}

// Going from one hole to two narrows the range of chi while a value beyond the new limit stands in
// the field. The value must be pulled back at once, without the user entering chi again.
void LochkreisSeiteTest::einLochDannZwei()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    Ersetzen(env, env.feld("Num_GL_Anzahl"), QStringLiteral("1"));
    TNumEdit* chi = env.feld("Num_GL_Chi");
    Ersetzen(env, chi, QStringLiteral("200"));
    env.klick(env.feld("Num_GL_D"));
    // The click on D took the focus from chi, which formats it just as Tab does.
    QCOMPARE(chi->text(), QStringLiteral("200,00"));
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("360,000"));

    auto* chiKnopf = env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_GL_Chi"));
    Drehen(chiKnopf, true);
    QCOMPARE(chi->text(), QStringLiteral("201,00")); // beyond 90 for one hole

    Drehen(env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_GL_Anzahl")), true);
    QCOMPARE(env.feld("Num_GL_Anzahl")->text(), QStringLiteral("2"));
    // 201 is beyond the range for several holes and is cut to 90; alpha becomes 360 / 2 = 180.
    QCOMPARE(chi->text(), QStringLiteral("90,00"));
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("180,000"));
    QVERIFY(env.feld("Num_GL_Alpha")->isVisible());
    Drehen(chiKnopf, true);
    // At the upper limit a further step up changes nothing.
    QCOMPARE(chi->text(), QStringLiteral("90,00"));
}

void LochkreisSeiteTest::anzahlBeimTippen_data()
{
    QTest::addColumn<QString>("getippt");
    // Number of Backspace presses after typing.
    QTest::addColumn<int>("loeschen");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("700 gives 600") << T("700") << 0 << T("600");
    // The first Backspace leaves "4", the second would leave the field empty, and the count
    // becomes 1 instead.
    QTest::newRow("empty gives 1") << T("45") << 2 << T("1");
    QTest::newRow("0 gives 1") << T("0") << 0 << T("1");
}

void LochkreisSeiteTest::anzahlBeimTippen()
{
    QFETCH(QString, getippt);
    QFETCH(int, loeschen);
    QFETCH(QString, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    TNumEdit* n = env.feld("Num_GL_Anzahl");
    Ersetzen(env, n, getippt);
    for (int i = 0; i < loeschen; ++i)
        env.taste(Qt::Key_Backspace);
    // Neither Return nor Tab was pressed: the limits 1 and 600 must act while the user is still
    // typing.
    QCOMPARE(n->text(), erwartet);
}

// NEU empties the fields for D and alpha and unlocks D for input, but the numbers behind them
// stay. The rounding change makes that visible, because it writes the stored values back into the
// fields.
void LochkreisSeiteTest::neuBehaeltDenDurchmesser()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QStringLiteral("Button_GL_Neu")));
    QVERIFY(env.feld("Num_GL_D")->text().isEmpty());
    QVERIFY(env.feld("Num_GL_Alpha")->text().isEmpty());
    QVERIFY(!env.feld("Num_GL_Alpha")->isEnabled());
    QVERIFY(!env.feld("Num_GL_D")->isReadOnly());
    QCOMPARE(env.fokusName(), QStringLiteral("Num_GL_D"));

    // The stored values survive the reset: a change of the rounding shows them again.
    env.form().RundenClick(4);
    QCOMPARE(env.feld("Num_GL_D")->text(), QStringLiteral("100,0000"));
    // Six holes give 360 / 6 = 60, now with four places.
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("60,0000"));
    QCOMPARE(env.feld("Num_GL_Chi")->text(), QStringLiteral("30,0000"));
    env.form().RundenClick(8);
    // Chi stays at four places although eight are chosen, while alpha below takes all eight.
    QCOMPARE(env.feld("Num_GL_Chi")->text(), QStringLiteral("30,0000"));
    QCOMPARE(env.feld("Num_GL_Alpha")->text(), QStringLiteral("60,00000000"));
}

void LochkreisSeiteTest::unterseiten()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    TForm1& f = env.form();
    auto* buch = f.findChild<QStackedWidget*>(QStringLiteral("Notebook_Lochkreis"));
    // A button, the sub-page it must show, and the button that must have the focus afterwards.
    struct Fall {
        const char* knopf;
        const char* seite;
        const char* fokus;
    };
    // The order follows the focus: the button focused after one case is the one pressed in the
    // next, and the last leads back to the first.
    const Fall faelle[] = {{"ButtonXY_GL_Lochkreis", "Koordinaten_GL", "Button_GL_Text"},
                           {"Button_GL_Text", "Text", "Button_GL_Grafik"},
                           {"Button_GL_Grafik", "Grafik", "ButtonXY_GL_Lochkreis"}};
    for (const Fall& fall : faelle) {
        env.klick(f.Knopf(QString::fromLatin1(fall.knopf)));
        QCOMPARE(buch->currentWidget()->objectName(), QString::fromLatin1(fall.seite));
        // Only the button of the sub-page on show is disabled, which is why the focus has to move
        // on to another one.
        for (const char* k : {"ButtonXY_GL_Lochkreis", "Button_GL_Text", "Button_GL_Grafik"})
            QCOMPARE(f.Knopf(QString::fromLatin1(k))->isEnabled(), qstrcmp(k, fall.knopf) != 0);
        QCOMPARE(env.fokusName(), QString::fromLatin1(fall.fokus));
        // The menu entry belongs to the list and may be seen only while the text sub-page is
        // shown.
        QCOMPARE(f.AllesMakieren1->isVisible(), qstrcmp(fall.seite, "Text") == 0);
    }
    QCOMPARE(env.feld("NumEdit_GL_X")->text(), QStringLiteral("0"));
    QCOMPARE(env.feld("NumEdit_GL_Y")->text(), QStringLiteral("0"));

    // On the sketch the centre fields stand in their frames: the frame lies
    // over the sketch, the field over the frame.
    env.klick(f.Knopf(QStringLiteral("ButtonXY_GL_Lochkreis")));
    // Fetched after the click, since the loop above ended on the sub-page "Grafik" and
    // currentWidget() would still be that one.
    QWidget* skizze = buch->currentWidget();
    // Points in the sketch's own coordinates: for each pair, one near the frame's corner where
    // only the frame lies, and one 12 to the right and 10 down, where the field must cover it.
    const struct {
        QPoint punkt;
        const char* name;
    } oben[] = {{{18, 300}, "Bevel3"},
                {{30, 310}, "NumEdit_GL_X"},
                {{202, 300}, "Bevel2"},
                {{214, 310}, "NumEdit_GL_Y"}};
    for (const auto& o : oben) {
        // childAt() gives the uppermost visible widget at the point, so a frame or field that
        // slipped behind the sketch would show up here under another name.
        QWidget* w = skizze->childAt(o.punkt);
        QVERIFY2(w, o.name);
        QCOMPARE(w->objectName(), QString::fromLatin1(o.name));
    }
}

void LochkreisSeiteTest::druckFigur()
{
    TestUmgebung env;
    env.auswaehlen(ModusLochkreis);
    env.tippe(QStringLiteral("100"));
    env.taste(Qt::Key_Return);
    env.klick(env.form().Knopf(QStringLiteral("Button_GL_Text")));
    auto* memo = env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo_GL"));
    // Emptied on purpose, so that the seven lines found after printing, a heading and six holes,
    // can only come from the rebuild.
    memo->clear();

    Aufzeichnung a;
    // The drawing goes into the recording instead of a printer; 11.811 pixels per millimetre is
    // 300 dpi, 300 / 25.4.
    PapierZeichnung(env.form(), 2)(a, Papier{11.811, 11.811});

    // Printing with the text sub-page shown rebuilds the list first.
    QCOMPARE(ListenZeilen(memo).size(), 7);
    // Six holes of 2 mm radius, the bolt circle in green, nothing cleared.
    const auto ellipsen = a.von(Zeichenschritt::Art::Ellipse);
    // The bolt circle is drawn first, then the six holes; the indexes below depend on that order.
    QCOMPARE(ellipsen.size(), std::size_t{7});
    QCOMPARE(ellipsen[0].pen.farbe, clGreen);
    // 11.811 * 2 = 23.622 is cut to 23 pixels, so the hole is 46 wide; rounding to the nearest
    // pixel would give 48.
    QCOMPARE(ellipsen[1].p[2] - ellipsen[1].p[0], 2 * 23); // trunc(11.811 * 2) each side
    QVERIFY(a.von(Zeichenschritt::Art::FillRect).empty());
    QCOMPARE(env.fokusName(), QStringLiteral("Button_GL_Grafik"));
}

QTEST_MAIN(LochkreisSeiteTest)
#include "lochkreisseite_test.moc"
