// The page "Kegelstumpf" driven as a user drives it: the tool-bar button and
// the menu item, typing the fields in any order, the kinds of measure, the
// refusals, the count, the three views, the list and its export, NEU, the
// rounding, the figures and the names screen readers see.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include "drawing/aufzeichnung.h"
#include "export/listenspeichern.h"
#include "modules/conefrustum/kegelstumpfseite.h"
#include "modules/conefrustum/modus.h"
#include "modules/development/modus.h"
#include "shell/hilfe.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"
#include "ui/tspinbutton.h"

namespace {

// The literals hold umlauts and Ø in UTF-8, which the Latin-1 conversions used for plain widget
// names would garble.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

// Gives null if the module registered for this mode is of another type.
KegelstumpfSeite* Seite(TestUmgebung& env)
{
    return dynamic_cast<KegelstumpfSeite*>(env.form().ModulFuerModus(ModusKegelstumpf));
}

QPlainTextEdit* Memo(TestUmgebung& env)
{
    return env.form().findChild<QPlainTextEdit*>(QStringLiteral("Memo_Kegel"));
}

// The order matters: rechnen() joins these names with Ergebnisse and compares them by index with
// the expected texts of its rows.
const char* const Eingaben[] = {"NumEdit_Kegel_D", "NumEdit_Kegel_dk", "NumEdit_Kegel_H", "NumEdit_Kegel_s",
                                "NumEdit_Kegel_t"};
const char* const Ergebnisse[] = {"NumEdit_Kegel_R",      "NumEdit_Kegel_Rho",    "NumEdit_Kegel_Phi",
                                  "NumEdit_Kegel_Sehne",  "NumEdit_Kegel_BlechB", "NumEdit_Kegel_BlechH",
                                  "NumEdit_Kegel_Flaeche"};

// The standard frustum, entered by its height, so H is the measure marked as typed and s is
// derived. Most steps are of the form field=value; several tests append button names or further
// entries to it.
const Schritte Beispiel{T("NumEdit_Kegel_D=400"), T("NumEdit_Kegel_dk=200"), T("NumEdit_Kegel_H=300"),
                        T("NumEdit_Kegel_t=2")};

} // namespace

// Drives the real form through a TestUmgebung. QtTest runs each private slot as a test, and one
// with a partner ending in _data once per row of it. The usual course is to select the module,
// replay a list of steps with Ausfuehren, then read back field texts, focus and the collected
// messages. Every test function builds its own environment, so entries do not carry over from one
// row to the next.
class KegelstumpfSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void rechnen_data();
    void rechnen();
    void masseNachDemErgebnis();
    void meldungen_data();
    void meldungen();
    void teilung_data();
    void teilung();
    void liste();
    void listeSpeichern();
    void ansichten_data();
    void ansichten();
    void abwicklungOhneWerte();
    void neu();
    void rundung();
    void zeichnung();
    void zugaenglich();
};

// Checks the ways into the module and the state it opens in, before anything is typed.
void KegelstumpfSeiteTest::auswahl()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // Reached from the tool bar and from "&Optionen", after the modules before it.
    QToolButton* knopf = f.SpeedButton(ModusKegelstumpf);
    QVERIFY(knopf);
    QCOMPARE(knopf->objectName(), QStringLiteral("SpeedKegelstumpf"));
    QCOMPARE(knopf->toolTip(), QStringLiteral("Kegelstumpf-Abwicklung"));
    QVERIFY(!knopf->icon().isNull());
    QAction* menue = f.MenuItem(ModusKegelstumpf);
    QVERIFY(menue);
    QCOMPARE(menue->text(), QStringLiteral("Kegelstump&f-Abwicklung"));
    // The menu item is triggered instead of calling env.auswaehlen, so the route from action to
    // mode, page and window title is covered here.
    menue->trigger();
    QCOMPARE(f.Modus, ModusKegelstumpf);
    QVERIFY(f.ZeigtSeite(QStringLiteral("Kegelstumpf")));
    QCOMPARE(f.windowTitle(), T("Mensura Pro 4.0 - Kegelstumpf-Abwicklung"));
    const char* knoepfe[][2] = {{"Button_MusterZeigen", "&Abwicklung"},
                                {"Button_Text_Kegel", "&Text anzeigen"},
                                {"Button_Grafik_Kegel", "&Werte eingeben"},
                                {"Button_Neu_Kegel", "&NEU"}};
    for (const auto& k : knoepfe) {
        QPushButton* b = f.Knopf(QString::fromLatin1(k[0]));
        QVERIFY2(b, k[0]);
        QCOMPARE(b->text(), QString::fromLatin1(k[1]));
    }
    QCOMPARE(Buchseite(env, "NotebookKegel"), QStringLiteral("Eingabe_Kegel"));
    QCOMPARE(Buchseite(env, "Notebook_Klein_Kegel"), QStringLiteral("Grafik"));
    // The button of the view already showing is disabled; here that is the one for entering
    // values.
    QVERIFY(!f.Knopf(QStringLiteral("Button_Grafik_Kegel"))->isEnabled());
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Kegel_D"));
    QCOMPARE(env.feld("NumEdit_Kegel_Teilung")->text(), QStringLiteral("12"));
    QVERIFY(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton_Kegel_Aussen"))->isChecked());
    for (const char* n : Ergebnisse)
        QVERIFY2(!env.feld(n)->isEnabled(), n);
    QCOMPARE(HilfeKontext(env.feld("NumEdit_Kegel_D")), HilfeKontextVon(ModusKegelstumpf));
    // A count of its own survives a visit to another module.
    env.feld("NumEdit_Kegel_Teilung")->setWert(20);
    // Leaves for another module and comes back; a page that reset itself on selection would show
    // 12 again instead of 20.
    env.auswaehlen(ModusAbwicklung);
    env.auswaehlen(ModusKegelstumpf);
    QCOMPARE(env.feld("NumEdit_Kegel_Teilung")->text(), QStringLiteral("20"));
}

// Rows of steps with the twelve texts they must produce. In the example s is the root of 100² +
// 300², 316.228. Outside measures take the sheet off both diameters, giving 398 and 198, so R =
// 316.228 · 398 / 200 = 629.293 and rho = 316.228 · 198 / 200 = 313.065. The angle is 360 · 100 /
// 316.228 = 113.842°.
void KegelstumpfSeiteTest::rechnen_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QStringList>("erwartet"); // D, d, H, s, t, then R, rho, phi, k, B, Hb, area
    // The sheet is as wide as the chord because the angle stays below 180°. Its height is R less
    // the 170.870 at which the inner arc's ends lie above the apex, about 458.42.
    const QStringList beispiel{T("400,000"),  T("200,000"),  T("300,000"), T("316,228"),
                               T("2,000"),    T("629,293"),  T("313,065"), T("113,842"),
                               T("1054,593"), T("1054,593"), T("458,424"), T("296050,730")};
    QTest::newRow("Beispiel") << Beispiel << beispiel;
    // Any order of the fields, the slant height in place of the height.
    QTest::newRow("Blech zuerst, d zuletzt") << Schritte{T("NumEdit_Kegel_t=2"), T("NumEdit_Kegel_H=300"),
                                                         T("NumEdit_Kegel_D=400"), T("NumEdit_Kegel_dk=200")}
                                             << beispiel;
    // The slant height as typed to the field's three places.
    QTest::newRow("aus der Mantellinie")
        << Schritte{T("NumEdit_Kegel_s=316,228"), T("NumEdit_Kegel_t=2"), T("NumEdit_Kegel_D=400"),
                    T("NumEdit_Kegel_dk=200")}
        << QStringList{T("400,000"),  T("200,000"),  T("300,000"), T("316,228"),
                       T("2,000"),    T("629,294"),  T("313,066"), T("113,842"),
                       T("1054,594"), T("1054,594"), T("458,424"), T("296050,949")};
    // Mean measures leave the diameters as typed: R = 316.228 · 400 / 200 = 632.456. The angle is
    // the same as in the example, since it depends only on the difference of the diameters and on
    // s, and the sheet does not change these.
    QTest::newRow("Mittelmaße") << (Schritte{T("RadioButton_Kegel_Mittel")} + Beispiel)
                                << QStringList{T("400,000"),  T("200,000"),  T("300,000"), T("316,228"),
                                               T("2,000"),    T("632,456"),  T("316,228"), T("113,842"),
                                               T("1059,893"), T("1059,893"), T("459,860"), T("298037,648")};
    // The full cone: typed 0, no inner radius, the sheet down to the apex.
    QTest::newRow("Vollkegel") << Schritte{T("NumEdit_Kegel_D=300"), T("NumEdit_Kegel_dk=0"),
                                           T("NumEdit_Kegel_H=400"), T("NumEdit_Kegel_t=3")}
                               << QStringList{T("300,000"), T("0,000"),   T("400,000"), T("427,200"),
                                              T("3,000"),   T("422,928"), T("0,000"),   T("126,404"),
                                              T("755,014"), T("755,014"), T("422,928"), T("197307,210")};
}

// Replays one row and checks text and lock state of the inputs and results together, then where
// the focus went.
void KegelstumpfSeiteTest::rechnen()
{
    QFETCH(Schritte, schritte);
    QFETCH(QStringList, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, schritte);
    QStringList namen;
    for (const char* n : Eingaben)
        namen << QString::fromLatin1(n);
    for (const char* n : Ergebnisse)
        namen << QString::fromLatin1(n);
    // Five inputs followed by seven results, in step with the twelve expected texts; a field added
    // to either name array needs its text at the same place in every row.
    for (int i = 0; i < namen.size(); ++i) {
        TNumEdit* f = env.feld(namen[i].toLatin1().constData());
        QCOMPARE(f->text(), erwartet[i]);
        // Locked after the result, but the sheet thickness: it stays writable, as the count does.
        const bool blech = namen[i] == QLatin1String("NumEdit_Kegel_t");
        QVERIFY2(f->isEnabled() && f->isReadOnly() != blech, qPrintable(namen[i]));
    }
    // With the pattern complete the focus moves on to NEU, the way to start the next one.
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Neu_Kegel"));
    QVERIFY(!env.feld("NumEdit_Kegel_Teilung")->isReadOnly());
    QVERIFY(env.meldungen().empty());
}

// The kind of measure and the count still change after a result, and the
// results follow; the pattern stays with the slant height it came from.
void KegelstumpfSeiteTest::masseNachDemErgebnis()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    // Here s is typed and H derived, the reverse of the example, and the kind of measure is
    // changed only after the result stands.
    Ausfuehren(env, {T("NumEdit_Kegel_D=400"), T("NumEdit_Kegel_dk=200"), T("NumEdit_Kegel_s=316,228"),
                     T("NumEdit_Kegel_t=2"), T("RadioButton_Kegel_Innen")});
    // Inside measures add the sheet: 316.228 · 402 / 200 = 635.618.
    QCOMPARE(env.feld("NumEdit_Kegel_R")->text(), QStringLiteral("635,618"));
    QCOMPARE(env.feld("NumEdit_Kegel_s")->text(), QStringLiteral("316,228"));
    // Compared without tolerance: the state has to hold the typed number itself, not a value
    // worked back from the height.
    QCOMPARE(Seite(env)->zustand().s, 316.228);
    Ausfuehren(env, {T("RadioButton_Kegel_Aussen")});
    // The last digit shows which value was used: 316.228 · 398 / 200 is 629.29372 and rounds to
    // 629,294, while a slant height worked out again from the height 300 would give 629,293.
    QCOMPARE(env.feld("NumEdit_Kegel_R")->text(), QStringLiteral("629,294"));
    QVERIFY(env.meldungen().empty());
}

// Each refusal is checked with the entry that completes the faulty combination, since that field
// is the one emptied, whichever value looks wrong to the user. The texts are compared in full,
// down to the order of the line-end characters.
void KegelstumpfSeiteTest::meldungen_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("meldung"); // empty: none
    QTest::addColumn<QString>("feld");    // the field emptied, with the focus back in it
    const QString klein =
        T("ACHTUNG!\n\rDer kleine Durchmesser muss kleiner als der große sein !\n\rBitte einen "
          "neuen Wert eingeben !");
    const QString zylinder = T("ACHTUNG!\n\rDer kleine Durchmesser muss kleiner als der große sein !\n\rSind "
                               "beide gleich, ist es ein Zylinder: bitte die \"Zylinderabwicklung\" nehmen.");
    const QString mantel =
        T("ACHTUNG!\n\rDie Mantellinie ist zu kurz !\n\rBitte einen neuen Wert eingeben !");
    const QString blech = T("ACHTUNG!\n\rDie Blechdicke ist zu groß !\n\rBitte einen neuen Wert eingeben !");
    QTest::newRow("d größer, beim d")
        << Schritte{T("NumEdit_Kegel_D=100"), T("NumEdit_Kegel_dk=120")} << klein << T("NumEdit_Kegel_dk");
    // Typed the other way round, the large diameter completes the check and is refused.
    QTest::newRow("d größer, beim D")
        << Schritte{T("NumEdit_Kegel_dk=120"), T("NumEdit_Kegel_D=100")} << klein << T("NumEdit_Kegel_D");
    // Equal diameters are refused too, but with a text of their own that points to the cylinder
    // module.
    QTest::newRow("Zylinder") << Schritte{T("NumEdit_Kegel_D=100"), T("NumEdit_Kegel_dk=100")} << zylinder
                              << T("NumEdit_Kegel_dk");
    // Refused at once, with no diameter entered yet.
    QTest::newRow("Höhe 0") << Schritte{T("NumEdit_Kegel_H=0")} << mantel << T("NumEdit_Kegel_H");
    // The limit case: half the difference of the diameters is (400 - 200) / 2 = 100, so a slant
    // height of 100 would leave no height at all. Equality is therefore refused.
    QTest::newRow("Mantellinie zu kurz")
        << Schritte{T("NumEdit_Kegel_D=400"), T("NumEdit_Kegel_dk=200"), T("NumEdit_Kegel_s=100")} << mantel
        << T("NumEdit_Kegel_s");
    // 90 is accepted while the diameters are unknown. Only d makes the half difference 100 and
    // shows it to be too short, so d is the field refused.
    QTest::newRow("Mantellinie zuerst, dann d")
        << Schritte{T("NumEdit_Kegel_s=90"), T("NumEdit_Kegel_D=400"), T("NumEdit_Kegel_dk=200")} << mantel
        << T("NumEdit_Kegel_dk");
    // With outside measures the small mean diameter would be 20 - 20 = 0, so a sheet as thick as d
    // is already too much, even without D and a height.
    QTest::newRow("Blech zu dick") << Schritte{T("NumEdit_Kegel_dk=20"), T("NumEdit_Kegel_t=20")} << blech
                                   << T("NumEdit_Kegel_t");
    // A small diameter of 0 passes with any sheet, since it means the full cone. The check then
    // falls to the large one: 40 - 50 is negative.
    QTest::newRow("Vollkegel, Blech zu dick")
        << Schritte{T("NumEdit_Kegel_t=50"), T("NumEdit_Kegel_dk=0"), T("NumEdit_Kegel_D=40")} << blech
        << T("NumEdit_Kegel_D");
    // Exactly 0 in the large diameter only empties the field.
    QTest::newRow("D 0") << Schritte{T("NumEdit_Kegel_D=0")} << QString() << QString();
}

void KegelstumpfSeiteTest::meldungen()
{
    QFETCH(Schritte, schritte);
    QFETCH(QString, meldung);
    QFETCH(QString, feld);
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, schritte);
    // The row without a message: the field is empty again, yet the focus has moved on to the next
    // field instead of staying for a correction.
    if (meldung.isEmpty()) {
        QVERIFY(env.meldungen().empty());
        QVERIFY(env.feld("NumEdit_Kegel_D")->text().isEmpty());
        QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Kegel_dk"));
        return;
    }
    // Exactly one message; a second would mean that emptying the field or moving the focus had set
    // off the check again.
    QCOMPARE(env.meldungen().size(), std::size_t(1));
    QCOMPARE(env.meldungen()[0].text, meldung);
    QCOMPARE(env.meldungen()[0].caption, QStringLiteral("Fehlermeldung"));
    QCOMPARE(env.meldungen()[0].flags, MB_ICONSTOP);
    QVERIFY(env.feld(feld.toLatin1().constData())->text().isEmpty());
    QCOMPARE(env.fokusName(), feld);
    // After a refusal no pattern may be held, and the result fields stay disabled as they were at
    // the start.
    QVERIFY(!Seite(env)->zustand().gueltig());
    for (const char* n : Ergebnisse)
        QVERIFY2(!env.feld(n)->isEnabled(), n);
}

// Below the range, above it and inside it: 6 and 400 are the limits, and a value out of range is
// replaced by the nearer one without a message.
void KegelstumpfSeiteTest::teilung_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("erwartet");
    QTest::newRow("3 wird 6") << T("3") << T("6");
    QTest::newRow("999 wird 400") << T("999") << T("400");
    QTest::newRow("9 bleibt") << T("9") << T("9");
}

// Takes the count through real key strokes first, then through the spin button.
void KegelstumpfSeiteTest::teilung()
{
    QFETCH(QString, getippt);
    QFETCH(QString, erwartet);
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    TNumEdit* n = env.feld("NumEdit_Kegel_Teilung");
    env.klick(n);
    // The standing 12 is deleted first, so that the typed digits make up the whole entry.
    n->selectAll();
    env.taste(Qt::Key_Delete);
    env.tippe(getippt);
    env.taste(Qt::Key_Tab);
    QCOMPARE(n->text(), erwartet);
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Kegel_D"));
    // After a result the spin button still steps it, at most to 400.
    Ausfuehren(env, Beispiel);
    auto* k = env.form().findChild<TSpinButton*>(QStringLiteral("SpinButton_Kegel_Teilung"));
    // At the upper limit a step up changes nothing.
    n->setWert(400);
    Drehen(k, true);
    QCOMPARE(n->text(), QStringLiteral("400"));
    // Of two steps down from 7 the first reaches 6 and the second has to stop there.
    n->setWert(7);
    Drehen(k, false);
    Drehen(k, false);
    QCOMPARE(n->text(), QStringLiteral("6"));
}

// Follows one list through numbering off and on, the decimal sign, "select all" and a new count.
// The steps build on each other: later expectations rely on the switches set before them.
void KegelstumpfSeiteTest::liste()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, Beispiel + Schritte{T("Button_Text_Kegel")});
    QPlainTextEdit* memo = Memo(env);
    QVERIFY(memo && memo->isReadOnly());
    const QStringList zeilen = ListenZeilen(memo);
    // A heading and 12 stations, then a second heading and 12 stations measured from the chord: 1
    // + 12 + 1 + 12 = 26.
    QCOMPARE(zeilen.size(), 26);
    QCOMPARE(zeilen.at(0), T("Eine Kegelstumpfabwicklung mit einer 12 Teilung"));
    QCOMPARE(zeilen.at(1), T("N1 XA-527,297 YA343,465 XI-262,323 YI170,870"));
    // The last station mirrors the first. Twelve stations include both edges, so they divide the
    // angle into eleven steps.
    QCOMPARE(zeilen.at(12), T("N12 XA527,297 YA343,465 XI262,323 YI170,870"));
    QCOMPARE(zeilen.at(13), T("Von der Sehnenmitte aus"));
    // L is the station's XA, and Q its height above the chord: YA 432,605 less the chord's 343,465
    // gives 89,140. At the edges, as in the first station, Q is 0.
    QCOMPARE(zeilen.at(15), T("N2 L-457,015 Q89,140"));
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Grafik_Kegel"));
    QVERIFY(env.form().AllesMakieren1->isVisible());
    // Without numbering the N prefix goes from both blocks, while the number of lines and their
    // places stay the same.
    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton_Kegel_Aus")));
    QCOMPARE(ListenZeilen(memo).at(1), T("XA-527,297 YA343,465 XI-262,323 YI170,870"));
    QCOMPARE(ListenZeilen(memo).at(14), T("L-527,297 Q0,000"));
    env.form().PunktAlsDeziClick();
    env.klick(env.form().findChild<QRadioButton*>(QStringLiteral("RadioButton_Kegel_Ein")));
    QCOMPARE(ListenZeilen(memo).at(2), T("N2 XA-457.015 YA432.605 XI-227.359 YI215.216"));
    // The list now has decimal points, but the entry field keeps its comma.
    QCOMPARE(env.feld("NumEdit_Kegel_D")->text(), QStringLiteral("400,000"));
    env.form().AllesMakieren1->trigger();
    QCOMPARE(env.fokus(), memo);
    // Only the lengths are compared: a text cursor returns its selection with paragraph separators
    // where the plain text has newlines, so the strings themselves would differ.
    QCOMPARE(memo->textCursor().selectedText().size(), memo->toPlainText().size());
    // A new count in the text view rebuilds the list at once.
    env.form().KommaAlsDeziClick();
    Ausfuehren(env, {T("NumEdit_Kegel_Teilung=6")});
    // Six stations in each block: 1 + 6 + 1 + 6 = 14.
    QCOMPARE(ListenZeilen(memo).size(), 14);
    QCOMPARE(ListenZeilen(memo).at(6), T("N6 XA527,297 YA343,465 XI262,323 YI170,870"));
}

// The list saved through the menu: the DXF carries the pattern's arcs and
// edges on ABWICKLUNG, the CSV the stations as the list shows them.
void KegelstumpfSeiteTest::listeSpeichern()
{
    TestUmgebung env;
    QTemporaryDir ordner;
    QString ziel;
    // Stands in for the file dialog. The variable is captured by reference, so setting it before
    // each menu action decides where that save goes.
    SetzeDateiwahl([&ziel](Listenformat, const QString&) { return ziel; });
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, Beispiel);
    QVERIFY(!ListeVorhanden(Seite(env)->Liste())); // no list shown yet
    Ausfuehren(env, {T("Button_Text_Kegel")});
    QVERIFY(ListeVorhanden(Seite(env)->Liste()));
    ziel = ordner.filePath(QStringLiteral("kegel.dxf"));
    env.form().ListeDxf1->trigger();
    QFile dxf(ziel);
    QVERIFY(dxf.open(QIODevice::ReadOnly));
    const QByteArray d = dxf.readAll();
    // Both line ends are counted, and no entity can match both patterns. The newline in front
    // keeps longer names such as POLYLINE from counting as LINE below.
    QCOMPARE(d.count("\nARC\r\n") + d.count("\nARC\n"), 2);
    QCOMPARE(d.count("\nLINE\r\n") + d.count("\nLINE\n"), 2);
    QVERIFY(d.contains("ABWICKLUNG"));
    ziel = ordner.filePath(QStringLiteral("kegel.csv"));
    env.form().ListeCsv1->trigger();
    QFile csv(ziel);
    QVERIFY(csv.open(QIODevice::ReadOnly));
    QVERIFY(csv.readAll().contains("\r\n1;-527,297;343,465\r\n"));
    QVERIFY(env.meldungen().empty());
    SetzeDateiwahl({});
}

// Each row ends in one view, some after passing through the pattern view, to show that the way
// back restores what that view had hidden.
void KegelstumpfSeiteTest::ansichten_data()
{
    QTest::addColumn<Schritte>("schritte");
    QTest::addColumn<QString>("seite");       // of NotebookKegel
    QTest::addColumn<QString>("kleineSeite"); // of Notebook_Klein_Kegel
    QTest::addColumn<QString>("aus");         // the one button disabled
    QTest::addColumn<bool>("neuSichtbar");
    QTest::addColumn<bool>("allesMakieren");
    QTest::addColumn<QString>("fokus");
    QTest::newRow("Text") << (Beispiel + Schritte{T("Button_Text_Kegel")}) << T("Eingabe_Kegel") << T("Text")
                          << T("Button_Text_Kegel") << true << true << T("Button_Grafik_Kegel");
    // The pattern takes over the outer notebook's page, so the small notebook's page is left open
    // here and is not compared.
    QTest::newRow("Abwicklung") << (Beispiel + Schritte{T("Button_MusterZeigen")}) << T("Grafik") << QString()
                                << T("Button_MusterZeigen") << false << false << T("Button_Text_Kegel");
    // NEU is visible again, and the focus goes to the pattern button because the button just
    // pressed is now disabled.
    QTest::newRow("Werte nach Abwicklung")
        << (Beispiel + Schritte{T("Button_MusterZeigen"), T("Button_Grafik_Kegel")}) << T("Eingabe_Kegel")
        << T("Grafik") << T("Button_Grafik_Kegel") << true << false << T("Button_MusterZeigen");
    QTest::newRow("Text nach Abwicklung")
        << (Beispiel + Schritte{T("Button_MusterZeigen"), T("Button_Text_Kegel")}) << T("Eingabe_Kegel")
        << T("Text") << T("Button_Text_Kegel") << true << true << T("Button_Grafik_Kegel");
}

void KegelstumpfSeiteTest::ansichten()
{
    QFETCH(Schritte, schritte);
    QFETCH(QString, seite);
    QFETCH(QString, kleineSeite);
    QFETCH(QString, aus);
    QFETCH(bool, neuSichtbar);
    QFETCH(bool, allesMakieren);
    QFETCH(QString, fokus);
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, schritte);
    QCOMPARE(Buchseite(env, "NotebookKegel"), seite);
    if (!kleineSeite.isEmpty())
        QCOMPARE(Buchseite(env, "Notebook_Klein_Kegel"), kleineSeite);
    // Of the three view buttons exactly the one for the shown view is disabled.
    for (const char* k : {"Button_MusterZeigen", "Button_Text_Kegel", "Button_Grafik_Kegel"})
        QCOMPARE(env.form().Knopf(QString::fromLatin1(k))->isEnabled(), aus != QLatin1String(k));
    QCOMPARE(env.form().Knopf(QStringLiteral("Button_Neu_Kegel"))->isVisible(), neuSichtbar);
    QCOMPARE(env.form().AllesMakieren1->isVisible(), allesMakieren);
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(env.meldungen().empty());
}

// The pattern needs its values: without them a message, and the view stays.
void KegelstumpfSeiteTest::abwicklungOhneWerte()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    // Only D is known, so there is no pattern to show yet.
    Ausfuehren(env, {T("NumEdit_Kegel_D=100"), T("Button_MusterZeigen")});
    QCOMPARE(env.meldungen().size(), std::size_t(1));
    QCOMPARE(env.meldungen()[0].flags, MB_ICONSTOP);
    QVERIFY(env.meldungen()[0].text.startsWith(QStringLiteral("ACHTUNG!")));
    QCOMPARE(Buchseite(env, "NotebookKegel"), QStringLiteral("Eingabe_Kegel"));
    // A button is disabled when its view opens; still enabled, it confirms that the view did not
    // change.
    QVERIFY(env.form().Knopf(QStringLiteral("Button_MusterZeigen"))->isEnabled());
}

// Starts from the text view with a complete pattern, so that inputs, results, list and stored
// state all have something to lose.
void KegelstumpfSeiteTest::neu()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, Beispiel + Schritte{T("Button_Text_Kegel"), T("Button_Neu_Kegel")});
    for (const char* n : Eingaben)
        QVERIFY2(env.feld(n)->text().isEmpty() && !env.feld(n)->isReadOnly(), n);
    for (const char* n : Ergebnisse)
        QVERIFY2(env.feld(n)->text().isEmpty() && !env.feld(n)->isEnabled(), n);
    QVERIFY(Memo(env)->toPlainText().isEmpty());
    QCOMPARE(env.fokusName(), QStringLiteral("NumEdit_Kegel_D"));
    QCOMPARE(env.feld("NumEdit_Kegel_Teilung")->text(), QStringLiteral("12"));
    // The old results are gone: a later rounding leaves the fields empty.
    env.form().RundenClick(2);
    for (const char* n : Ergebnisse)
        QVERIFY2(env.feld(n)->text().isEmpty(), n);
    QVERIFY(!Seite(env)->zustand().gueltig());
    // The height of the last pattern is no longer taken for the new one.
    Ausfuehren(env, {T("NumEdit_Kegel_D=400"), T("NumEdit_Kegel_dk=200")});
    QVERIFY(env.feld("NumEdit_Kegel_R")->text().isEmpty());
}

// Goes from fewer places to more, the direction in which digits lost by rounding would show.
void KegelstumpfSeiteTest::rundung()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, Beispiel + Schritte{T("Runden=2")});
    QCOMPARE(env.feld("NumEdit_Kegel_R")->text(), QStringLiteral("629,29"));
    QCOMPARE(env.feld("NumEdit_Kegel_s")->text(), QStringLiteral("316,23"));
    Ausfuehren(env, {T("Runden=4")});
    // Re-written from the unrounded result, not from the shorter text.
    QCOMPARE(env.feld("NumEdit_Kegel_R")->text(), QStringLiteral("629,2933"));
    // The trailing zero stays: the setting fixes the number of places. The count below is a whole
    // number and takes none.
    QCOMPARE(env.feld("NumEdit_Kegel_Phi")->text(), QStringLiteral("113,8420"));
    QCOMPARE(env.feld("NumEdit_Kegel_Teilung")->text(), QStringLiteral("12"));
}

// The figures as the page paints them: the sketch with the entered height in
// red, the pattern with its stations in the drawing view only.
void KegelstumpfSeiteTest::zeichnung()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    Ausfuehren(env, Beispiel);
    KegelstumpfSeite* s = Seite(env);
    // The recording canvas keeps the drawing steps, so colours and texts can be checked without
    // comparing pixels.
    Aufzeichnung skizze(361, 329);
    s->Paint_HelpKegel(skizze);
    // Red because the example enters the height.
    QVERIFY(skizze.text("H") && skizze.text("H")->font.farbe == clRed);
    Aufzeichnung leer(617, 340);
    // A null paper means drawing on the screen.
    s->Zeichnen(leer, nullptr);
    QVERIFY(leer.schritte.empty()); // not in the drawing view
    Ausfuehren(env, {T("Button_MusterZeigen")});
    Aufzeichnung muster(617, 340);
    s->Zeichnen(muster, nullptr);
    int kreuze = 0;
    for (const Zeichenschritt& z : muster.von(Zeichenschritt::Art::LineTo))
        kreuze += z.pen.farbe == clBlue;
    // Two strokes for each cross, one cross on the outer and one on the inner arc, at 12 stations:
    // 48 blue lines.
    QCOMPARE(kreuze, 2 * 2 * 12);
    QVERIFY(!RoteSchritte(muster, false).isEmpty());
    // On paper the sketch with the kind of measure.
    const Papier papier{11.81, 11.81, false};
    Aufzeichnung druck(2395, 3424);
    // The page is still in the pattern view here, and the printout must nevertheless contain the
    // sketch's line on the kind of measure.
    s->Zeichnen(druck, &papier);
    QVERIFY(druck.text("D und d: Außenmaße"));
}

// Compares the exact spoken names of the number fields; for the other widgets it is enough that a
// name exists.
void KegelstumpfSeiteTest::zugaenglich()
{
    TestUmgebung env;
    env.auswaehlen(ModusKegelstumpf);
    const std::pair<const char*, const char*> namen[] = {
        {"NumEdit_Kegel_D", "Großer Ø D"},
        {"NumEdit_Kegel_dk", "Kleiner Ø d"},
        {"NumEdit_Kegel_H", "Höhe H"},
        {"NumEdit_Kegel_s", "Mantellinie s"},
        {"NumEdit_Kegel_t", "Blechdicke t"},
        {"NumEdit_Kegel_Teilung", "Anzahl Teilungen von 6 bis 400"},
        {"NumEdit_Kegel_R", "Radius außen R"},
        {"NumEdit_Kegel_Rho", "Radius innen"},
        {"NumEdit_Kegel_Phi", "Winkel Phi"},
        {"NumEdit_Kegel_Sehne", "Sehne k"},
        {"NumEdit_Kegel_BlechB", "Blechgröße Breite"},
        {"NumEdit_Kegel_BlechH", "Blechgröße Höhe"},
        {"NumEdit_Kegel_Flaeche", "Blechfläche"},
    };
    for (const auto& [name, text] : namen) {
        QWidget* w = env.feld(name);
        QVERIFY2(w, name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a, name);
        // simplified() trims and collapses white space, so line breaks or padding in a label do
        // not matter.
        QCOMPARE(a->text(QAccessible::Name).simplified(), T(text));
        QCOMPARE(a->role(), QAccessible::EditableText);
    }
    for (const char* r :
         {"RadioButton_Kegel_Aussen", "RadioButton_Kegel_Mittel", "RadioButton_Kegel_Innen"}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(
            env.form().findChild<QRadioButton*>(QString::fromLatin1(r)));
        QVERIFY2(a && a->role() == QAccessible::RadioButton && !a->text(QAccessible::Name).isEmpty(), r);
    }
    // The paint boxes, the memo and the spin button show no caption a screen reader could fall
    // back on, so a name has to be set for them.
    for (const char* b :
         {"PaintBoxKegelSkizze", "PaintBoxZeichneKegel", "Memo_Kegel", "SpinButton_Kegel_Teilung"}) {
        QWidget* w = env.form().findChild<QWidget*>(QString::fromLatin1(b));
        QVERIFY2(w, b);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a && !a->text(QAccessible::Name).isEmpty(), b);
    }
}

// Supplies main() with the application object the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in a source file, and it has to come after the class.
QTEST_MAIN(KegelstumpfSeiteTest)
#include "kegelstumpfseite_test.moc"
