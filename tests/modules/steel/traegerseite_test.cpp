// The page "Traeger" driven as a user drives it: clicks in the family and
// size lists, typing, Tab and Enter, M+, Clear and NEU, the rounding and the
// module switch; read back are the label, the fields, the focus and the sketch.
#include <QAccessible>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include "drawing/paintbox.h"
#include "modules/planefigures/modus.h"
#include "modules/steel/modus.h"
#include "modules/steel/profilliste.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

// Decodes the bytes of a narrow literal as UTF-8, so expected texts with umlauts compare equal to
// what the widgets show. The literal must itself be compiled as UTF-8.
QString T(const char* s)
{
    return QString::fromUtf8(s);
}

ProfilListe* Liste(TestUmgebung& env, const char* name)
{
    return env.feld<ProfilListe>(name);
}

// A click on a row of a list, scrolled into view first; ctrl: with the Ctrl key held.
void ZeileKlicken(TestUmgebung& env, ProfilListe* liste, int zeile, bool ctrl = false)
{
    // item() gives null for a row outside the list, for example when no family has filled the size
    // list yet, so the row is checked before it is used.
    QListWidgetItem* item = liste->item(zeile);
    // QVERIFY2 returns from this helper only. The test is marked as failed, but the caller carries
    // on with its next step, so later failures may just follow from this one.
    QVERIFY2(item, "no such row");
    // visualItemRect() below gives viewport coordinates. A row scrolled out of sight, such as row
    // 41 of a family with 42 sizes, would have its centre outside the viewport and the click would
    // miss it.
    liste->scrollToItem(item);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier,
                      liste->visualItemRect(item).center());
    // Lets events queued by the click run, so that the caller reads the page after the lists,
    // label and focus have settled.
    QApplication::processEvents();
    (void)env;
}

// A click below the last item of a list.
void NebenKlicken(ProfilListe* liste)
{
    // The point lies 4 pixels above the lower edge of the viewport. It is beside the items only
    // while the list is short enough to leave that strip empty; in a list that fills the viewport
    // the click would choose a row.
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(20, liste->viewport()->height() - 4));
    QApplication::processEvents();
}

// A user's input (see Abspielen). The page's own words: <Down> is a key;
// #F<n> clicks family row n, #G<n> size row n, ^G<n> size row n with Ctrl,
// #G- beside the sizes; @Laenge clicks the length field and selects its text;
// @NEU, @M+, @Clear click those buttons; <Modul5> selects a module.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    // The order of the branches matters: "#G-" is compared whole before the prefix "#G" is tried,
    // because toInt() of "-" yields 0 and would click row 0. For a module word, mid(6, size - 7)
    // cuts off "<Modul" and the closing bracket: "<Modul5>" has 8 characters, so one character,
    // "5", is left. A word that no branch knows, such as a typed number, is returned as Fremd.
    Abspielen(env, ablauf, [&env](const QString& wort) {
        if (wort == u"<Down>"_s)
            env.taste(Qt::Key_Down);
        else if (wort.startsWith(u"<Modul"_s))
            env.auswaehlen(wort.mid(6, wort.size() - 7).toInt());
        else if (wort == u"#G-"_s)
            NebenKlicken(Liste(env, "ListBox2"));
        else if (wort.startsWith(u"#F"_s))
            ZeileKlicken(env, Liste(env, "ListBox1"), wort.mid(2).toInt());
        else if (wort.startsWith(u"#G"_s))
            ZeileKlicken(env, Liste(env, "ListBox2"), wort.mid(2).toInt());
        else if (wort.startsWith(u"^G"_s))
            ZeileKlicken(env, Liste(env, "ListBox2"), wort.mid(2).toInt(), true);
        else if (wort == u"@Laenge"_s) {
            // The click gives the field the focus; Home and then Shift+End select its whole text.
            // The next typed digit therefore replaces the old length, and a single <BS> empties
            // the field.
            env.klick(env.feld("NumEditGewichtMeter"));
            env.taste(Qt::Key_Home);
            env.taste(Qt::Key_End, Qt::ShiftModifier);
        } else if (wort == u"@NEU"_s)
            env.klick(env.form().Knopf(u"Button_GewichtNeu"_s));
        else if (wort == u"@M+"_s)
            env.klick(env.feld<QToolButton>("SpeedButtonMplus"));
        else if (wort == u"@Clear"_s)
            env.klick(env.feld<QToolButton>("SpeedButtonMclear"));
        else
            return Wort::Fremd;
        return Wort::Getan;
    });
}

QString Label(TestUmgebung& env)
{
    return env.feld<QLabel>("LabelKg_proM")->text();
}

QString KgText(const char* kg)
{
    // The weight is passed as the text expected on screen, with decimal comma and three places, so
    // the number format is tested along with the value.
    return T("Das Gewicht des Trägers beträgt %1 Kg/m").arg(QString::fromLatin1(kg));
}

QStringList Eintraege(ProfilListe* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QImage Skizze(TestUmgebung& env)
{
    // A click may leave a repaint queued; it is carried out before the picture is fetched.
    QApplication::processEvents();
    return env.feld<TPaintBox>("PaintBoxKg")->bild();
}

// Counts exact matches only. Pixels blended at the edge of a line or letter are not counted, so
// callers test for none, for some, or for a modest minimum rather than for an exact number.
int Pixel(const QImage& bild, QColor farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                ++n;
    return n;
}

} // namespace

// The slots share no members: each test makes its own TestUmgebung and enters ModusTraeger before
// it touches a control, so the tests can run singly or in any order. A slot ending in _data only
// fills the table for the slot of the same name, which then runs once per row.
class TraegerSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void ablauf_data();
    void ablauf();
    void familieFuelltDieGroessen_data();
    void familieFuelltDieGroessen();
    void strgKlickWaehltNichtAb();
    void tastaturInDenListen();
    void zugang();
    void skizzeAufDemSchirm();
    void bilder();
};

// Checks the page as it stands on entry, before any choice: texts, geometry, focus, empty lists
// and empty fields.
void TraegerSeiteTest::auswahl()
{
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    TForm1& f = env.form();
    QCOMPARE(f.Modus, ModusTraeger);
    QVERIFY(f.ZeigtSeite(u"Traeger"_s));
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Profile aus Stahl (Kg/m)"_s);
    QPushButton* neu = f.Knopf(u"Button_GewichtNeu"_s);
    QVERIFY(neu);
    QCOMPARE(neu->text(), u"&NEU"_s);
    QCOMPARE(neu->geometry(), QRect(448, 136, 89, 25));
    QCOMPARE(env.fokusName(), u"NumEditGewichtMeter"_s);
    // F1 in the page and on its button shows the module's topic.
    QCOMPARE(HilfeKontext(env.fokus()), 5);
    QCOMPARE(HilfeKontext(neu), 5);

    QCOMPARE(env.feld<QLabel>("LabelUeberschrift")->text(), T("Bitte suchen Sie Ihren Stahlträger aus !"));
    QCOMPARE(env.feld<QLabel>("LabelKurzZ")->text(), u"Kurzzeichen"_s);
    // The order is part of the contract, not just the wording. "#F<n>" and the family numbers of
    // the other tests are row numbers in this list: 1 is IPE, 5 is TPS, 8 the equal-sided L, 12
    // the C.
    QCOMPARE(Eintraege(Liste(env, "ListBox1")),
             (QStringList{
                 T("I - schmale I-Träger"), T("IPE - mittelbreite I-Träger"), T("IPB - breite I-Träger"),
                 T("IPBi - breite I-Träger"), T("IPBv - breite I-Träger"), T("TPS - scharfkantiger T-Stahl"),
                 T("Z -  rundkantiger Z-Stahl"), T("L - ungleichschenkliger rundkantiger Winkelstahl"),
                 T("L - gleichschenkliger rundkantiger Winkelstahl"),
                 T("LS - gleichschenkliger scharfkantiger Winkelstahl"),
                 T("T - rundkantiger hochstetiger T-Stahl"), T("TB - rundkantiger breitfüßiger T-Stahl"),
                 T("C - rundkantiger U-Stahl")}));
    // No family is chosen on entry, and so there are no sizes, no weight label and a sunken frame.
    QCOMPARE(Liste(env, "ListBox1")->ItemIndex(), -1);
    QCOMPARE(Liste(env, "ListBox2")->count(), 0);
    QCOMPARE(Label(env), QString());
    QCOMPARE(env.feld<QFrame>("BevelKG")->frameShadow(), QFrame::Sunken);

    struct Feld {
        const char* name;
        int laenge;
        bool nurLesen;
        const char* label;
    };
    // Only the length takes input; the weight and the sum are read-only. All three start empty
    // with two decimal places, the rounding that the flow rows rely on unless they change it.
    for (const Feld& fd : {Feld{"NumEditGewichtMeter", 15, false, "Länge in Meter"},
                           Feld{"NumEditGewichErgebniss", 20, true, "Gewicht in Kg"},
                           Feld{"NumEditGesamtgewicht", 20, true, "Gesamtgewicht in Kg"}}) {
        TNumEdit* n = env.feld(fd.name);
        QCOMPARE(n->maxLength(), fd.laenge);
        QCOMPARE(n->Kommastellen(), 2);
        QCOMPARE(n->isReadOnly(), fd.nurLesen);
        QCOMPARE(n->text(), QString());
        QCOMPARE(n->width(), 153);
    }
    auto* mplus = env.feld<QToolButton>("SpeedButtonMplus");
    auto* mclear = env.feld<QToolButton>("SpeedButtonMclear");
    QCOMPARE(mplus->text(), u"M+"_s);
    QCOMPARE(mplus->toolTip(), u"Gewicht in Speicher"_s);
    QCOMPARE(mclear->text(), u"Clear"_s);
    QCOMPARE(mclear->toolTip(), T("Speicher löschen"));

    // Nothing to print.
    QVERIFY(!f.AktivesModul()->Druck().has_value());
}

// Each row holds the input to play and the state expected afterwards. The focus shows the outcome
// of leaving the length field: it goes to NEU when a weight was computed, and to the weight field
// when none was.
void TraegerSeiteTest::ablauf_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("laenge");
    QTest::addColumn<QString>("gewicht");
    QTest::addColumn<QString>("gesamt");
    QTest::addColumn<QString>("fokus");

    const QString neu = u"Button_GewichtNeu"_s;
    const QString laenge = u"NumEditGewichtMeter"_s;
    const QString gewicht = u"NumEditGewichErgebniss"_s;
    const QString leer;

    // 5,940 kg/m times 6 m gives 35,64 kg. The sum stays empty because only M+ fills it.
    QTest::newRow("I 80, 6 m") << u"#F0 #G0 6 <Enter>"_s << KgText("5,940") << u"6,00"_s << u"35,64"_s << leer
                               << neu;
    // 22,4 times 2,5 is 56, and two presses of M+ make 112. Clicking M+ leaves the focus on NEU.
    QTest::newRow("IPE 200, 2,5 m, M+ zweimal") << u"#F1 #G6 2,5 <Enter> @M+ @M+"_s << KgText("22,400")
                                                << u"2,50"_s << u"56,00"_s << u"112,00"_s << neu;
    QTest::newRow("Clear leert die Summe") << u"#F1 #G6 2,5 <Enter> @M+ @M+ @Clear"_s << KgText("22,400")
                                           << u"2,50"_s << u"56,00"_s << leer << neu;
    // The sum starts again from zero after Clear: one more M+ gives 56,00, not 112,00.
    QTest::newRow("M+ nach Clear zaehlt neu") << u"#F1 #G6 2,5 <Enter> @M+ @Clear @M+"_s << KgText("22,400")
                                              << u"2,50"_s << u"56,00"_s << u"56,00"_s << neu;
    QTest::newRow("NEU leert Laenge und Gewicht, die Summe bleibt")
        << u"#F1 #G6 2,5 <Enter> @M+ @NEU"_s << KgText("22,400") << leer << leer << u"56,00"_s << laenge;
    // 22,4 times 3 is 67,2; added to the 56 kept from before NEU, that makes 123,2.
    QTest::newRow("nach NEU eine neue Laenge")
        << u"#F1 #G6 2,5 <Enter> @M+ @NEU 3 <Enter> @M+"_s << KgText("22,400") << u"3,00"_s << u"67,20"_s
        << u"123,20"_s << neu;
    QTest::newRow("M+ nach NEU addiert nichts")
        << u"#F1 #G6 2,5 <Enter> @M+ @NEU @M+"_s << KgText("22,400") << leer << leer << u"56,00"_s << laenge;
    // Leaving the length field again computes the new length's weight; M+ adds what is shown.
    QTest::newRow("zweites Verlassen rechnet die neue Laenge")
        << u"#F1 #G6 2,5 <Enter> @Laenge 3 <Tab> @M+"_s << KgText("22,400") << u"3,00"_s << u"67,20"_s
        << u"67,20"_s << neu;
    // Emptying the length must also drop the earlier 56,00. Otherwise M+ would add a weight that
    // is no longer on the page.
    QTest::newRow("zweites Verlassen ohne Laenge zeigt und speichert nichts")
        << u"#F1 #G6 2,5 <Enter> @Laenge <BS> <Tab> @M+"_s << KgText("22,400") << leer << leer << leer
        << gewicht;
    // A length of 0 is formatted as 0,00, yet the weight stays empty instead of showing 0,00, and
    // the focus goes to the weight field as if nothing had been computed.
    QTest::newRow("Laenge 0 zeigt kein Gewicht")
        << u"#F1 #G6 0 <Enter>"_s << KgText("22,400") << u"0,00"_s << leer << leer << gewicht;
    QTest::newRow("ohne Groesse rechnet die Laenge nichts")
        << u"#F5 @Laenge 3 <Enter>"_s << leer << u"3,00"_s << leer << leer << gewicht;
    // Choosing family 0 discards the IPE size, so the 3 m that follow have no weight per metre to
    // work with.
    QTest::newRow("eine andere Familie leert das Label")
        << u"#F1 #G6 #F0 @Laenge 3 <Tab>"_s << leer << u"3,00"_s << leer << leer << gewicht;
    // A click beside the sizes of a new family selects none: no record is read
    // (the record before the family's first would be IPBv 500, 270 kg/m).
    QTest::newRow("Klick neben die Groessen liest nichts")
        << u"#F1 #G0 #F5 #G- @Laenge 3 <Enter>"_s << leer << u"3,00"_s << leer << leer << gewicht;
    // Here a size was chosen before the click beside the list; its weight stays and the focus
    // remains in the length field.
    QTest::newRow("Klick neben die Groessen behaelt die Wahl")
        << u"#F5 #G2 #G-"_s << KgText("1,760") << leer << leer << leer << laenge;
    // The size list walked with the keys keeps the focus; Enter goes on to the length.
    QTest::newRow("Groessen mit den Pfeiltasten")
        << u"#F1 #G6 <S-Tab> <Down> <Down>"_s << KgText("30,700") << leer << leer << leer << u"ListBox2"_s;
    // Two steps down from row 6 lead to row 8 with 30,7 kg/m. The first Enter moves to the length,
    // the second computes 30,7 times 2 = 61,4.
    QTest::newRow("Enter in der Groessenliste") << u"#F1 #G6 <S-Tab> <Down> <Down> <Enter> 2 <Enter>"_s
                                                << KgText("30,700") << u"2,00"_s << u"61,40"_s << leer << neu;
    // The rounding reformats the length, the weight and the sum, while the label keeps its three
    // places.
    QTest::newRow("Rundung auf 3 Stellen") << u"#F1 #G6 2,5 <Enter> @M+ <Runden3>"_s << KgText("22,400")
                                           << u"2,500"_s << u"56,000"_s << u"56,000"_s << neu;
    // The reformatted weight must come from the second length, 22,4 times 3 = 67,2, and not from
    // the 56 computed first.
    QTest::newRow("Rundung nach dem zweiten Verlassen zeigt das neue Gewicht")
        << u"#F1 #G6 2,5 <Enter> @Laenge 3 <Tab> <Runden4>"_s << KgText("22,400") << u"3,0000"_s
        << u"67,2000"_s << leer << neu;
    // Eight places expose how exactly the values are held. Kept in single precision, 12,2 would be
    // about 12,1999998 and the product would not read 122,00000000.
    QTest::newRow("8 Stellen aus den gespeicherten Werten")
        << u"#F8 #G26 10 <Enter> <Runden8>"_s << KgText("12,200") << u"10,00000000"_s << u"122,00000000"_s
        << leer << neu;
    // Entering the module again performs NEU; the lists, the label and the memory stay.
    QTest::newRow("Modulwechsel behaelt Wahl und Summe")
        << u"#F1 #G6 2,5 <Enter> @M+ <Modul5> <Modul4>"_s << KgText("22,400") << leer << leer << u"56,00"_s
        << laenge;
    // The 2,5 is typed but not confirmed before the module changes. On return the field is empty,
    // and the 3 typed next gives 67,20 on its own.
    QTest::newRow("Laenge beim Modulwechsel verlassen rechnet nicht")
        << u"#F1 #G6 2,5 <Modul5> <Modul4> 3 <Enter>"_s << KgText("22,400") << u"3,00"_s << u"67,20"_s << leer
        << neu;
}

void TraegerSeiteTest::ablauf()
{
    QFETCH(QString, ablauf);
    QFETCH(QString, label);
    QFETCH(QString, laenge);
    QFETCH(QString, gewicht);
    QFETCH(QString, gesamt);
    QFETCH(QString, fokus);
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    Spiele(env, ablauf);
    QCOMPARE(Label(env), label);
    QCOMPARE(env.feld("NumEditGewichtMeter")->text(), laenge);
    QCOMPARE(env.feld("NumEditGewichErgebniss")->text(), gewicht);
    QCOMPARE(env.feld("NumEditGesamtgewicht")->text(), gesamt);
    QCOMPARE(env.fokusName(), fokus);
    // The frame is raised exactly while a weight per metre is shown.
    QCOMPARE(env.feld<QFrame>("BevelKG")->frameShadow(), label.isEmpty() ? QFrame::Sunken : QFrame::Raised);
    // No sequence may raise a message, not even those with an empty length, a length of 0 or no
    // size chosen.
    QVERIFY(env.meldungen().empty());
}

// familie and zeile are row numbers counted from 0, and zeile has to be smaller than anzahl.
// First, last and neighbouring rows are chosen so that a shift by one between the list and the
// weights shows up.
void TraegerSeiteTest::familieFuelltDieGroessen_data()
{
    QTest::addColumn<int>("familie");
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<int>("zeile");
    QTest::addColumn<QString>("groesse");
    QTest::addColumn<QString>("kg");

    // This size weighs less than the 300 in the row before it, 177 against 238, so reading the
    // neighbouring record would be noticed at once.
    QTest::newRow("IPBv mit 320/305") << 4 << 18 << 11 << u"320/305"_s << u"177,000"_s;
    QTest::newRow("IPBv 300 davor") << 4 << 18 << 10 << u"300"_s << u"238,000"_s;
    QTest::newRow("L gleich, erste") << 8 << 42 << 0 << u"20x3"_s << u"0,880"_s;
    // 90x9 and the following 100x8 both weigh 12,200 kg/m. Only the size text tells these two rows
    // apart.
    QTest::newRow("L gleich 90x9") << 8 << 42 << 26 << u"90x9"_s << u"12,200"_s;
    QTest::newRow("L gleich 100x8") << 8 << 42 << 27 << u"100x8"_s << u"12,200"_s;
    QTest::newRow("L gleich, letzte") << 8 << 42 << 41 << u"200x20"_s << u"59,900"_s;
    QTest::newRow("C verschraenkt") << 12 << 20 << 2 << u"40x20"_s << u"2,870"_s;
    QTest::newRow("TB, letzte Familie der Liste") << 11 << 5 << 4 << u"60"_s << u"13,400"_s;
}

void TraegerSeiteTest::familieFuelltDieGroessen()
{
    QFETCH(int, familie);
    QFETCH(int, anzahl);
    QFETCH(int, zeile);
    QFETCH(QString, groesse);
    QFETCH(QString, kg);
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    ProfilListe* groessen = Liste(env, "ListBox2");
    // A size of another family first: choosing the family empties list and label.
    ZeileKlicken(env, Liste(env, "ListBox1"), 0);
    // Fills the label and raises the frame first. Without this step the checks for an empty label
    // and a sunken frame would also pass if choosing a family cleared nothing.
    ZeileKlicken(env, groessen, 3);
    QCOMPARE(env.feld<QFrame>("BevelKG")->frameShadow(), QFrame::Raised);
    ZeileKlicken(env, Liste(env, "ListBox1"), familie);
    QCOMPARE(Label(env), QString());
    QCOMPARE(env.feld<QFrame>("BevelKG")->frameShadow(), QFrame::Sunken);
    // The count is compared before item(zeile) is used: a mismatch ends the test here instead of
    // dereferencing a missing row.
    QCOMPARE(groessen->count(), anzahl);
    QCOMPARE(groessen->ItemIndex(), -1);
    QCOMPARE(groessen->item(zeile)->text(), groesse);
    ZeileKlicken(env, groessen, zeile);
    QCOMPARE(Label(env), T("Das Gewicht des Trägers beträgt %1 Kg/m").arg(kg));
    QCOMPARE(env.fokusName(), u"NumEditGewichtMeter"_s);
}

void TraegerSeiteTest::strgKlickWaehltNichtAb()
{
    // Ctrl on the selected size leaves it selected, as in a list of one choice.
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    // After Enter the length reads 2,50 and the focus is on NEU, so the Ctrl click on the same row
    // 6 has something to change.
    Spiele(env, u"#F1 #G6 2,5 <Enter> ^G6"_s);
    QCOMPARE(Liste(env, "ListBox2")->ItemIndex(), 6);
    QCOMPARE(Label(env), KgText("22,400"));
    // The row number stays at 6, but the click still counts as a choice: the length is emptied and
    // its field gets the focus again.
    QCOMPARE(env.feld("NumEditGewichtMeter")->text(), QString());
    QCOMPARE(env.fokusName(), u"NumEditGewichtMeter"_s);
}

void TraegerSeiteTest::tastaturInDenListen()
{
    // Families and sizes chosen with the keys alone, from the first item on.
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    ProfilListe* familien = Liste(env, "ListBox1");
    ProfilListe* groessen = Liste(env, "ListBox2");
    // The focus starts in the length field; going back twice passes the size list, which is still
    // empty, and reaches the families.
    Spiele(env, u"<S-Tab> <S-Tab>"_s);
    QCOMPARE(env.fokusName(), u"ListBox1"_s);
    Spiele(env, u"<Down>"_s);
    QCOMPARE(familien->ItemIndex(), 0);
    // Moving to a family with the arrow key fills the sizes straight away; no Enter is needed.
    // Enter only moves the focus on to the size list.
    QCOMPARE(groessen->count(), 18);
    QCOMPARE(groessen->item(0)->text(), u"80"_s);
    Spiele(env, u"<Down> <Enter>"_s);
    QCOMPARE(familien->ItemIndex(), 1);
    QCOMPARE(env.fokusName(), u"ListBox2"_s);
    Spiele(env, u"<Down>"_s);
    QCOMPARE(groessen->ItemIndex(), 0);
    // The first IPE size shows its 6,0 kg/m while the focus stays in the list. A mouse click on a
    // size would have moved it to the length field, which would make walking the list with the
    // keys impossible.
    QCOMPARE(Label(env), KgText("6,000"));
    QCOMPARE(env.fokusName(), u"ListBox2"_s);
    // Enter leaves the list for the length field, where 2 m times 6,0 kg/m gives 12,00.
    Spiele(env, u"<Enter> 2 <Enter>"_s);
    QCOMPARE(env.feld("NumEditGewichErgebniss")->text(), u"12,00"_s);
    QCOMPARE(env.fokusName(), u"Button_GewichtNeu"_s);
}

void TraegerSeiteTest::zugang()
{
    // Every control has a name for screen readers; the memory buttons are reached with Tab.
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    const std::pair<const char*, const char*> namen[] = {{"ListBox1", "Stahlträger"},
                                                         {"ListBox2", "Kurzzeichen"},
                                                         {"NumEditGewichtMeter", "Länge in Meter"},
                                                         {"NumEditGewichErgebniss", "Gewicht in Kg"},
                                                         {"NumEditGesamtgewicht", "Gesamtgewicht in Kg"},
                                                         {"SpeedButtonMplus", "Gewicht in Speicher"},
                                                         {"SpeedButtonMclear", "Speicher löschen"},
                                                         {"PaintBoxKg", "Skizze des Profils"}};
    for (const auto& [name, text] : namen) {
        QWidget* w = env.feld<QWidget>(name);
        QVERIFY2(w, name);
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a, name);
        QCOMPARE(a->text(QAccessible::Name), T(text));
    }
    // Enter puts the focus on NEU. Going back from there meets Clear first and then M+, so the two
    // memory buttons stand directly before NEU in the tab order.
    Spiele(env, u"#F1 #G6 2,5 <Enter> <S-Tab>"_s);
    QCOMPARE(env.fokusName(), u"SpeedButtonMclear"_s);
    env.taste(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(env.fokusName(), u"SpeedButtonMplus"_s);
    // Each Space presses M+ once, adding 56 both times. The second press only counts because the
    // button keeps the focus after the first.
    env.taste(Qt::Key_Space);
    env.taste(Qt::Key_Space);
    QCOMPARE(env.feld("NumEditGesamtgewicht")->text(), u"112,00"_s);
}

void TraegerSeiteTest::skizzeAufDemSchirm()
{
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    // The colours serve as markers: olive for the prompt, red for the shape, blue for the axis.
    // They are compared exactly, so a changed drawing colour has to be changed here too.
    const QColor olive(128, 128, 0), rot(255, 0, 0), blau(0, 0, 255);
    // After start: the prompt on silver, no shape.
    QImage bild = Skizze(env);
    QCOMPARE(bild.size(), QSize(169, 161));
    QVERIFY(Pixel(bild, olive) > 0);
    QCOMPARE(Pixel(bild, rot), 0);
    // The U: no axis.
    ZeileKlicken(env, Liste(env, "ListBox1"), 12);
    bild = Skizze(env);
    // A family alone replaces the prompt with the sketch; no size has been chosen at this point.
    QCOMPARE(Pixel(bild, olive), 0);
    QVERIFY(Pixel(bild, rot) > 0);
    QCOMPARE(Pixel(bild, blau), 0);
    // IPE: the axis down the middle.
    ZeileKlicken(env, Liste(env, "ListBox1"), 1);
    bild = Skizze(env);
    QVERIFY(Pixel(bild, rot) > 0);
    // Column 84 is the middle of the 169 pixels, numbered 0 to 168. More than 20 blue pixels in it
    // are enough, so the axis may be broken or shorter than the picture.
    int blauImStrich = 0;
    for (int y = 0; y < bild.height(); ++y)
        if (bild.pixelColor(84, y) == blau)
            ++blauImStrich;
    QVERIFY(blauImStrich > 20);
    // Repainted from the choice after another module.
    env.auswaehlen(ModusKreis);
    env.auswaehlen(ModusTraeger);
    // update() only queues the repaint; Skizze() runs it before fetching the picture.
    env.feld<TPaintBox>("PaintBoxKg")->update();
    bild = Skizze(env);
    QVERIFY(Pixel(bild, rot) > 0);
    QCOMPARE(Pixel(bild, olive), 0);
}

void TraegerSeiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved after start and per family, to be looked at.
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    TestUmgebung env;
    env.auswaehlen(ModusTraeger);
    QVERIFY(BildSpeichern(env.form(), ordner, u"traeger-start"_s));
    // 13 is the number of rows in the family list and must follow it when a family is added. The
    // environment is made once before the loop, so the pages are saved from one continuous
    // session.
    for (int familie = 0; familie < 13; ++familie) {
        ZeileKlicken(env, Liste(env, "ListBox1"), familie);
        // Row 1 is clicked in each family, so each needs at least two sizes. The click also moves
        // the focus to the length field, where the digits typed next must land.
        ZeileKlicken(env, Liste(env, "ListBox2"), 1);
        env.tippe(u"2,5"_s);
        env.taste(Qt::Key_Return);
        env.klick(env.feld<QToolButton>("SpeedButtonMplus"));
        QVERIFY(BildSpeichern(env.form(), ordner, u"traeger-"_s + QString::number(familie)));
        // Enlarges the sketch four times to 676 by 644 pixels. scaled() does not smooth by
        // default, so single pixels stay visible as hard squares.
        QVERIFY(env.feld<TPaintBox>("PaintBoxKg")
                    ->bild()
                    .scaled(169 * 4, 161 * 4)
                    .save(ordner + u"/skizze-"_s + QString::number(familie) + u".png"_s));
    }
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TraegerSeiteTest)
#include "traegerseite_test.moc"
