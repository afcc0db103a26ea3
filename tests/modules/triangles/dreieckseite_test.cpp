// The triangle page driven as a user drives it: typing, Tab, Enter and clicks;
// read back are the fields, the focus, the read-only and enabled states, the
// messages, the run-time buttons, the circumscribed-circle view and the print job.
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <algorithm>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "drawing/qtcanvas.h"
#include "modules/gemeinsam.h"
#include "modules/planefigures/modus.h"
#include "modules/triangles/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"
#include "ui/fokus.h"

using namespace Qt::StringLiterals;

namespace {

// The order is a, b, c, alpha, beta, gamma, height, area, and both Texte and Zeilen depend on it:
// expected texts are compared by position. The six input fields must stay in front, because
// Gesperrt takes the first six entries.
const char* const Felder[8] = {"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC",  "NumEditAlpha",
                               "NumEditBeta",   "NumEditGamma",  "NumEditRDhoehe", "NumEditFlaeche"};

// A user's input (see Abspielen). The page's own words: @D1 to @D3 click the
// run-time buttons, @NEU the page's NEU button.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    // The callback is asked about words of the input string. It answers Wort::Fremd for a word
    // that is not the page's own, such as "@NumEditBeta", which is then left to Abspielen.
    Abspielen(env, ablauf, [&env](const QString& wort) {
        // Cutting off the "@" leaves the end of the button's name: "@D2" becomes "Button_D2". The
        // button is looked up at each click, since these buttons exist only while a triangle
        // module is shown.
        if (wort.startsWith(u"@D"_s))
            return Klicke(env, env.form().Knopf(u"Button_"_s + wort.mid(1)), wort);
        // The whole word is compared, not just its beginning, because "@NumEditSeiteA" also starts
        // with "@N" and has to pass through.
        if (wort != u"@NEU"_s)
            return Wort::Fremd;
        env.klick(env.feld<QPushButton>("ButtonDreiNeu"));
        return Wort::Getan;
    });
}

QStringList Texte(TestUmgebung& env)
{
    return FeldTexte(env, Felder);
}

// The input fields are read-only (the switch has locked them).
bool Gesperrt(TestUmgebung& env)
{
    // The height and the area at the end of Felder are left out; ErgebnisFelderAn asks about those
    // two.
    return FelderGesperrt(env, std::span(Felder).first(6), true);
}

// True needs both fields enabled, so false does not prove that both are disabled. Where that
// matters, as after NEU, the fields are checked one by one.
bool ErgebnisFelderAn(TestUmgebung& env)
{
    return env.feld("NumEditRDhoehe")->isEnabled() && env.feld("NumEditFlaeche")->isEnabled();
}

// Wraps the given sentence in the heading and the closing request that several messages of the
// general triangle share. The result is compared character by character, including the "\n\r" line
// ends, so the wording here and on the page must change together.
QString Achtung(const char* text)
{
    return u"ACHTUNG!\n\r"_s + QString::fromUtf8(text) + u"\n\rBitte neue(n) Wert(e) eingeben !"_s;
}

// The message for two sides with an angle that does not lie between them. The argument is the name
// of the angle that would, for example "Gamma" for the sides a and b.
QString KeinDreieck(const char* winkel)
{
    return QString::fromUtf8("ACHTUNG!\n\rMit diesen Angaben läßt sich kein eindeutiges Dreick bestimmen!\n\r"
                             "Bei der Konstellation zwei Seiten und ein Winkel, muß der angegebene\n\r"
                             "Winkel der eingeschlossene Winkel ( ") +
           QString::fromUtf8(winkel) + u" ) sein."_s;
}

// This message goes with a full reset: in the rows that expect it, all eight fields are empty
// afterwards and the focus is on NEU. After the other messages only the refused entries are
// emptied.
const QString Wertebereich = QString::fromUtf8("ACHTUNG!\n\rDie Werte von dem Dreick liegen auserhalb des\n\r"
                                               "gültigen Wertebereichs.\n\rBitte neue Werte eingeben.");
const QString SeiteCZuKlein = u"ACHTUNG!\n\rDie Seite C ist zu klein.\n\rBitte neuen Wert eingeben !"_s;
const QString ZweiWinkel = u"ACHTUNG!\n\rMit zwei Winkeln kann man keinen\n\rRechtwinkliges Dreieck "
                           u"berechnen.\n\rBitte neuen Wert eingeben !"_s;
const QString AlphaZuGross =
    QString::fromUtf8("ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !");
const QString BetaZuGross =
    QString::fromUtf8("ACHTUNG!\n\rDer Winkel Beta ist zu groß!\n\rBitte neuen Wert eingeben !");

// Eight field texts from one string: "a|b|c|alpha|beta|gamma|height|area".
QStringList Zeilen(const char* z)
{
    // Empty parts are kept by split, so the seven bars of "|||||||" give eight empty texts. A row
    // for the right triangle leaves the sixth place, gamma, empty. Numbers carry a decimal comma,
    // as the fields show them.
    return QString::fromUtf8(z).split(QLatin1Char('|'));
}

} // namespace

// Qt Test runs each private slot as a test and calls the slot of the same name with "_data" first
// to get its rows. The tests build a new TestUmgebung for each run, so no row relies on what an
// earlier one typed. Berechnet and Markiert are the page's own state, read directly to compare it
// with what the widgets show.
class DreieckseiteTest : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void rechtwinkligeKnoepfe();
    void hoehenKnoepfe();
    void neuSetztZurueck_data();
    void neuSetztZurueck();
    void tastenDesLetztenFelds_data();
    void tastenDesLetztenFelds();
    void nachDemErgebnis();
    void rundung();
    void markierung_data();
    void markierung();
    void modulwechsel();
    void umkreis_data();
    void umkreis();
    void druck_data();
    void druck();
    void druckdialog();
    void hilfeUndZugang();
    void bilder();
};

// Each row is a module number (9 right triangle, 10 general triangle), the input, and the state
// expected after it. A number goes into the field that has the focus, and the page solves or
// checks when the next input field is entered. So the last word of a row, Tab, Enter or a click on
// a field, is what sets off the calculation.
void DreieckseiteTest::rechnen_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte"); // a, b, c, alpha, beta, gamma, height, area
    QTest::addColumn<QString>("fokus");
    // One flag stands for the whole result state: rechnen compares it with the locked inputs, the
    // enabled result fields and Berechnet.
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<QStringList>("meldungen");

    // In the right triangle a solved input leaves the focus on NEU, so the next key press can
    // start a new triangle.
    const QString neu = u"ButtonDreiNeu"_s;
    const QStringList keine;
    const QStringList leer = Zeilen("|||||||");

    // --- right triangle: the six cases ---
    const QStringList r345 = Zeilen("3,000|4,000|5,000|36,870|53,130||2,400|6,000");
    // Tab out of b enters c, and that solves: c = 5 from 3 and 4, the height is 3 * 4 / 5 = 2.4
    // and the area 3 * 4 / 2 = 6.
    QTest::newRow("RD a b") << 9 << u"3 <Tab> 4 <Tab>"_s << r345 << neu << true << keine;
    // Tab passes over the empty a. With b = 4 and c = 5 the missing leg is the root of 25 - 16,
    // which is 3.
    QTest::newRow("RD b c") << 9 << u"<Tab> 4 <Tab> 5 <Tab>"_s << r345 << neu << true << keine;
    QTest::newRow("RD a c") << 9 << u"3 <Tab> <Tab> 5 <Tab>"_s << r345 << neu << true << keine;
    // The angle is typed with two places, yet the row still ends in round sides: 3 / sin(36.87) is
    // about 4.99999 and shows as 5,000. An angle typed less exactly would change the expected
    // texts.
    QTest::newRow("RD a alpha") << 9 << u"3 <Tab> <Tab> <Tab> 36,87 <Tab>"_s << r345 << neu << true << keine;
    QTest::newRow("RD b alpha") << 9 << u"<Tab> 4 <Tab> <Tab> 36,87 <Tab>"_s << r345 << neu << true << keine;
    // beta = 30 with c = 10: alpha = 60 first; Enter in beta goes back to a, which solves.
    QTest::newRow("RD c beta, Enter in beta")
        << 9 << u"<Tab> <Tab> 10 <Tab> <Tab> 30 <Enter>"_s
        << Zeilen("8,660|5,000|10,000|60,000|30,000||4,330|21,651") << neu << true << keine;
    // alpha = 90 - 60 = 30 gives c = 3 / sin(30) = 6 and b = 5.196. The height is 3 * 5.196 / 6 =
    // 2.598.
    QTest::newRow("RD a beta, Enter in beta")
        << 9 << u"3 <Tab> <Tab> <Tab> <Tab> 60 <Enter>"_s
        << Zeilen("3,000|5,196|6,000|30,000|60,000||2,598|7,794") << neu << true << keine;
    // The value typed last counts only once another input field is entered.
    QTest::newRow("RD Tab auf NEU rechnet nicht") << 9 << u"3 <Tab> <Tab> <Tab> <Tab> 40 <Tab>"_s
                                                  << Zeilen("3,000||||40,000|||") << neu << false << keine;
    // Leaving a field formats its number, "3" to "3,000", even when there is too little to solve.
    // No message appears and the focus simply moves on.
    QTest::newRow("RD ein Wert") << 9 << u"3 <Tab> <Tab>"_s << Zeilen("3,000|||||||") << u"NumEditSeiteC"_s
                                 << false << keine;
    // --- right triangle: the four checks ---
    QTest::newRow("RD c = a") << 9 << u"3 <Tab> <Tab> 3 <Tab>"_s << Zeilen("3,000|||||||")
                              << u"NumEditSeiteC"_s << false << QStringList{SeiteCZuKlein};
    // The row before has c equal to a, this one c below a: the hypotenuse must be strictly longer
    // than the leg. Only c is emptied and gets the focus back; a keeps its 4,000.
    QTest::newRow("RD c < a") << 9 << u"4 <Tab> <Tab> 3 <Tab>"_s << Zeilen("4,000|||||||")
                              << u"NumEditSeiteC"_s << false << QStringList{SeiteCZuKlein};
    // The angles of a right triangle fix its shape but not its size. Both are emptied, and the
    // focus goes to the first of them.
    QTest::newRow("RD zwei Winkel") << 9 << u"<Tab> <Tab> <Tab> 30 <Tab> 60 <Enter>"_s << leer
                                    << u"NumEditAlpha"_s << false << QStringList{ZweiWinkel};
    // 90 itself is already refused, since the right angle at C leaves less than 90 for alpha. The
    // side typed before stays.
    QTest::newRow("RD alpha 90") << 9 << u"3 <Tab> <Tab> <Tab> 90 <Tab>"_s << Zeilen("3,000|||||||")
                                 << u"NumEditAlpha"_s << false << QStringList{AlphaZuGross};
    // The angle is checked even with no side given. Enter in beta wraps to a, and entering a sets
    // off the check.
    QTest::newRow("RD beta 95") << 9 << u"<Tab> <Tab> <Tab> <Tab> 95 <Enter>"_s << leer << u"NumEditBeta"_s
                                << false << QStringList{BetaZuGross};
    // One leg is vanishingly small against the other, so the input passes the single checks but
    // the triangle falls outside the valid range. Everything is emptied, unlike after the checks
    // above.
    QTest::newRow("RD zu duenn") << 9 << u"0,001 <Tab> 10000000000000000000000 <Tab>"_s << leer << neu
                                 << false << QStringList{Wertebereich};

    // --- general triangle: the worked figures; NEU's enter shows the height B_b and passes on ---
    const QString d2 = u"Button_D2"_s;
    // The height shown is B_b, the one on side b: 2 * 6 / 4 = 3. The focus ends on Button_D2
    // because showing B_b passes it to the next height button.
    QTest::newRow("BD 3 4 5") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab>"_s
                              << Zeilen("3,000|4,000|5,000|36,870|53,130|90,000|3,000|6,000") << d2 << true
                              << keine;
    // The same path with Enter in place of Tab, and with an obtuse angle: cos(alpha) = (9 + 25 -
    // 49) / 30 = -0.5, so alpha is 120. The height on b is 2 * 6.495 / 3 = 4.330.
    QTest::newRow("BD 7 3 5") << 10 << u"7 <Enter> 3 <Enter> 5 <Enter>"_s
                              << Zeilen("7,000|3,000|5,000|120,000|21,787|38,213|4,330|6,495") << d2 << true
                              << keine;
    QTest::newRow("BD a b gamma, Enter in gamma")
        << 10 << u"5 <Tab> 5 <Tab> <Tab> <Tab> <Tab> 60 <Enter>"_s
        << Zeilen("5,000|5,000|5,000|60,000|60,000|60,000|4,330|10,825") << d2 << true << keine;
    // alpha lies between b and c, so the cosine rule applies: 9 + 25 + 15 = 49 gives a = 7. This
    // is the triangle of "BD 7 3 5" reached from other values, hence the same eight texts.
    QTest::newRow("BD b c alpha120") << 10 << u"<Tab> 3 <Tab> 5 <Tab> 120 <Tab>"_s
                                     << Zeilen("7,000|3,000|5,000|120,000|21,787|38,213|4,330|6,495") << d2
                                     << true << keine;
    // A side and two angles: gamma = 180 - 30 - 60 = 90, then c = 4 / sin(30) = 8 and b = 8 *
    // sin(60) = 6.928.
    QTest::newRow("BD a alpha beta") << 10 << u"4 <Tab> <Tab> <Tab> 30 <Tab> 60 <Tab>"_s
                                     << Zeilen("4,000|6,928|8,000|30,000|60,000|90,000|4,000|13,856") << d2
                                     << true << keine;
    // Two values are enough in the right triangle but not here. The page waits without a message.
    QTest::newRow("BD zwei Werte") << 10 << u"3 <Tab> 4 <Tab>"_s << Zeilen("3,000|4,000||||||")
                                   << u"NumEditSeiteC"_s << false << keine;
    // --- general triangle: the checks and their focus rules ---
    QTest::newRow("BD a b alpha") << 10 << u"3 <Tab> 4 <Tab> <Tab> 30 <Tab>"_s << Zeilen("3,000|4,000||||||")
                                  << u"NumEditGamma"_s << false << QStringList{KeinDreieck("Gamma")};
    // The focus rule for a wrong angle: it goes to the field of the enclosed angle, unless that is
    // the field just entered. Here Tab from beta enters gamma, the enclosed angle itself, so the
    // focus goes to the missing side c instead.
    QTest::newRow("BD a b beta aus gamma")
        << 10 << u"3 <Tab> 4 <Tab> <Tab> <Tab> 30 <Tab>"_s << Zeilen("3,000|4,000||||||")
        << u"NumEditSeiteC"_s << false << QStringList{KeinDreieck("Gamma")};
    // The same values as in the row above, but alpha is entered, so gamma gets the focus. Only the
    // way out of beta differs.
    QTest::newRow("BD a b beta aus alpha")
        << 10 << u"3 <Tab> 4 <Tab> <Tab> <Tab> 30 @NumEditAlpha"_s << Zeilen("3,000|4,000||||||")
        << u"NumEditGamma"_s << false << QStringList{KeinDreieck("Gamma")};
    // For a and c the enclosed angle is beta. Tab from alpha enters just that field, so the focus
    // goes to the missing side b.
    QTest::newRow("BD a c alpha aus beta")
        << 10 << u"3 <Tab> <Tab> 5 <Tab> 30 <Tab>"_s << Zeilen("3,000||5,000|||||") << u"NumEditSeiteB"_s
        << false << QStringList{KeinDreieck("Beta")};
    // Here gamma is entered and not beta, so beta gets the focus.
    QTest::newRow("BD a c alpha aus gamma")
        << 10 << u"3 <Tab> <Tab> 5 <Tab> 30 @NumEditGamma"_s << Zeilen("3,000||5,000|||||")
        << u"NumEditBeta"_s << false << QStringList{KeinDreieck("Beta")};
    // Enter in gamma wraps to a, which is not the enclosed angle, so the focus goes to beta.
    QTest::newRow("BD a c gamma") << 10 << u"3 <Tab> <Tab> 5 <Tab> <Tab> <Tab> 30 <Enter>"_s
                                  << Zeilen("3,000||5,000|||||") << u"NumEditBeta"_s << false
                                  << QStringList{KeinDreieck("Beta")};
    // For b and c the enclosed angle is alpha. Tab from beta enters gamma, so alpha is free to
    // take the focus.
    QTest::newRow("BD b c beta") << 10 << u"<Tab> 3 <Tab> 5 <Tab> <Tab> 30 <Tab>"_s
                                 << Zeilen("|3,000|5,000|||||") << u"NumEditAlpha"_s << false
                                 << QStringList{KeinDreieck("Alpha")};
    QTest::newRow("BD b c gamma") << 10 << u"<Tab> 3 <Tab> 5 <Tab> <Tab> <Tab> 30 <Enter>"_s
                                  << Zeilen("|3,000|5,000|||||") << u"NumEditAlpha"_s << false
                                  << QStringList{KeinDreieck("Alpha")};
    // 1 + 2 = 3 would be a flat triangle, so a side equal to the sum of the others already counts
    // as too long.
    QTest::newRow("BD c zu lang") << 10 << u"1 <Tab> 2 <Tab> 3 <Tab>"_s << Zeilen("1,000|2,000||||||")
                                  << u"NumEditSeiteC"_s << false
                                  << QStringList{Achtung("Die Seite c ist zu lang.")};
    // b = 20 exceeds 5 + 3. The side that is too long is emptied and gets the focus, although c
    // was typed last; c keeps its value.
    QTest::newRow("BD b zu lang") << 10 << u"5 <Tab> 20 <Tab> 3 <Tab>"_s << Zeilen("5,000||3,000|||||")
                                  << u"NumEditSeiteB"_s << false
                                  << QStringList{Achtung("Die Seite b ist zu lang.")};
    // The enclosed angle is the right one to give for a and b, but it must not be this close to
    // zero. Both sides stay, so only the angle has to be typed again.
    QTest::newRow("BD gamma zu klein")
        << 10 << u"5 <Tab> 3 <Tab> <Tab> <Tab> <Tab> 0,001 <Enter>"_s << Zeilen("5,000|3,000||||||")
        << u"NumEditGamma"_s << false << QStringList{Achtung("Der Winkel Gamma ist zu klein.")};
    // 100 + 80 already uses up the 180 degrees and leaves nothing for gamma. Both angles are
    // emptied and the side stays.
    QTest::newRow("BD Winkelsumme") << 10 << u"2 <Tab> <Tab> <Tab> 100 <Tab> 80 <Tab>"_s
                                    << Zeilen("2,000|||||||") << u"NumEditAlpha"_s << false
                                    << QStringList{
                                           Achtung("Die Summe aller Winkel ist im Dreieck 180 Grad.")};
    // The angles add up to 180 and are still refused, because without a side the size is open. All
    // three are emptied.
    QTest::newRow("BD drei Winkel") << 10 << u"<Tab> <Tab> <Tab> 30 <Tab> 60 <Tab> 90 <Enter>"_s << leer
                                    << u"NumEditAlpha"_s << false
                                    << QStringList{
                                           Achtung("Mit drei Winkeln kann man kein Dreieck berechnen.")};
    // 180 is the first value refused, and no side is needed for the check. The next row shows that
    // a side already typed survives it.
    QTest::newRow("BD alpha 180") << 10 << u"<Tab> <Tab> <Tab> 180 <Tab>"_s << leer << u"NumEditAlpha"_s
                                  << false
                                  << QStringList{Achtung("Der Winkel Alpha wurde falsch eingegben.")};
    QTest::newRow("BD alpha 200 mit Seite")
        << 10 << u"3 <Tab> <Tab> <Tab> 200 <Tab>"_s << Zeilen("3,000|||||||") << u"NumEditAlpha"_s << false
        << QStringList{Achtung("Der Winkel Alpha wurde falsch eingegben.")};
    // Four places: a side below 0.001 with two above 1 solves, then is out of range: message and reset.
    QTest::newRow("BD ausserhalb") << 10 << u"<Runden4> 0,0009 <Tab> 2 <Tab> 2 <Tab>"_s << leer << neu
                                   << false << QStringList{Wertebereich};
    // At three places 0,0009 becomes 0,000. The same three entries that lead to the range message
    // at four places then give neither a result nor a message.
    QTest::newRow("BD ausserhalb bei drei Stellen nicht eingebbar")
        << 10 << u"0,0009 <Tab> 2 <Tab> 2 <Tab>"_s << Zeilen("0,000|2,000|2,000|||||") << u"NumEditAlpha"_s
        << false << keine;
}

// Plays one row into a new page and reads back everything the user could see of the outcome.
void DreieckseiteTest::rechnen()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(QStringList, texte);
    QFETCH(QString, fokus);
    QFETCH(bool, gesperrt);
    QFETCH(QStringList, meldungen);

    TestUmgebung env;
    env.auswaehlen(modus);
    // The input strings start typing without choosing a field, so they only work if the page opens
    // with the focus in a.
    QCOMPARE(env.fokusName(), u"NumEditSeiteA"_s);
    Spiele(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QCOMPARE(env.fokusName(), fokus);
    QCOMPARE(Gesperrt(env), gesperrt);
    // The result fields are enabled exactly while a result is shown.
    QCOMPARE(ErgebnisFelderAn(env), gesperrt);
    // The page's own flag must agree with the widgets; if the two drifted apart, the figure or the
    // print could show a result that the fields do not.
    QCOMPARE(Berechnet == 1, gesperrt);
    QCOMPARE(Meldetexte(env), meldungen);
    // Caption and icon are the same for every message, so they are checked here once and not in
    // the table.
    for (const auto& m : env.meldungen()) {
        QCOMPARE(m.caption, u"Fehlermeldung"_s);
        QCOMPARE(m.flags, MB_ICONSTOP);
    }
}

namespace {
// Gives null while no triangle module is shown, which modulwechsel uses to see that the buttons
// are gone. Gesperrte uses the pointer unchecked and so may only be called in a triangle module.
QPushButton* D(TestUmgebung& env, int n)
{
    return env.form().Knopf(u"Button_D%1"_s.arg(n));
}

// One character per button, its number if it is disabled and "-" if not: "-2-" means that only the
// second is disabled. The disabled button is the current choice.
QString Gesperrte(TestUmgebung& env)
{
    QString r;
    for (int n = 1; n <= 3; ++n)
        r += D(env, n)->isEnabled() ? u"-"_s : QString::number(n);
    return r;
}

// What the page's figure paints now, on the recording canvas.
Aufzeichnung Figur(TestUmgebung& env)
{
    // The paint handler is called directly with a recording canvas of the box's size, so the
    // figure follows the page's current state and no repaint of the window has to be awaited.
    auto* box = env.feld<TPaintBox>("PaintBoxDreick");
    Aufzeichnung a(box->width(), box->height());
    box->OnPaint(a);
    return a;
}

// The red texts and the blue lines of a drawing.
QStringList Farbig(const Aufzeichnung& a)
{
    // The entries come in the order of drawing, which is why a red side gives "rote Linie" before
    // its letter. Black parts add nothing, so an empty list means no highlight and no height.
    QStringList r;
    for (const auto& e : a.schritte) {
        if (e.art == Zeichenschritt::Art::TextOut && e.font.farbe == clRed)
            r << u"rot "_s + QString::fromStdString(e.text);
        if (e.art == Zeichenschritt::Art::LineTo && e.pen.farbe == clRed)
            r << u"rote Linie"_s;
        if (e.art == Zeichenschritt::Art::LineTo && e.pen.farbe == clBlue)
            r << u"blaue Linie"_s;
    }
    return r;
}
} // namespace

void DreieckseiteTest::rechtwinkligeKnoepfe()
{
    TestUmgebung env;
    env.auswaehlen(ModusRechtwinkligesDreieck);
    // Positions in the unscaled layout. They are multiplied by the form's Skalierung below, while
    // the size is expected without that factor.
    const QPoint orte[3] = {{24, 248}, {144, 248}, {264, 248}};
    const double s = env.form().Skalierung;
    for (int n = 1; n <= 3; ++n) {
        QPushButton* b = D(env, n);
        QVERIFY(b);
        QCOMPARE(b->text(), u"Dreieck &%1"_s.arg(n));
        QCOMPARE(b->size(), QSize(89, 25));
        // Each coordinate is scaled and then cut to a whole number on its own; rounding instead
        // could miss by one pixel.
        QCOMPARE(b->pos(),
                 QPoint(static_cast<int>(orte[n - 1].x() * s), static_cast<int>(orte[n - 1].y() * s)));
        QCOMPARE(HilfeKontext(b), 10);
    }
    // The switch chose orientation 1.
    QCOMPARE(Gesperrte(env), u"1--"_s);
    QCOMPARE(env.fokusName(), u"NumEditSeiteA"_s);
    QCOMPARE(Markiert, short(1));

    // "Dreieck &2": the right angle at the top, the focus on "Dreieck &3"; and round again.
    Spiele(env, u"@D2"_s);
    // The clicked button is disabled and cannot keep the focus, so the focus moves on in the cycle
    // 1, 2, 3, 1.
    QCOMPARE(Gesperrte(env), u"-2-"_s);
    QCOMPARE(env.fokusName(), u"Button_D3"_s);
    const Aufzeichnung a = Figur(env);
    const auto* c = a.text("C");
    const auto* b = a.text("B");
    // y grows downwards, so the smaller value of C means that it stands above B. The pointers are
    // tested first because text() gives null for a text that was not drawn.
    QVERIFY(c && b && c->p[1] < b->p[1]);
    Spiele(env, u"@D3"_s);
    QCOMPARE(Gesperrte(env), u"--3"_s);
    QCOMPARE(env.fokusName(), u"Button_D1"_s);
    Spiele(env, u"@D1"_s);
    QCOMPARE(Gesperrte(env), u"1--"_s);
    QCOMPARE(env.fokusName(), u"Button_D2"_s);
    // With the keyboard: Space on the focused button.
    env.taste(Qt::Key_Space);
    QCOMPARE(Gesperrte(env), u"-2-"_s);
    QCOMPARE(env.fokusName(), u"Button_D3"_s);
    // The highlight is kept: the field entered last is still red.
    QCOMPARE(Farbig(Figur(env)), QStringList({u"rote Linie"_s, u"rot a"_s}));
    // The buttons redraw after a result too, with the height.
    Spiele(env, u"@NumEditSeiteA 3 <Tab> 4 <Tab> @D1"_s);
    // Two legs were enough to solve, and the click on the first button came afterwards. The blue
    // line below shows that changing the orientation did not drop the result.
    QCOMPARE(Berechnet, short(1));
    QVERIFY(Farbig(Figur(env)).contains(u"blaue Linie"_s));
    QCOMPARE(Gesperrte(env), u"1--"_s);
}

void DreieckseiteTest::hoehenKnoepfe()
{
    TestUmgebung env;
    env.auswaehlen(ModusBeliebigesDreieck);
    auto* label = env.feld<QLabel>("LabelRDhoehe");
    const double s = env.form().Skalierung;
    QCOMPARE(D(env, 1)->text(), QString::fromUtf8("Höhe B_b"));
    QCOMPARE(D(env, 2)->text(), QString::fromUtf8("Höhe A_a"));
    QCOMPARE(D(env, 3)->text(), QString::fromUtf8("Höhe C_c"));
    QCOMPARE(HilfeKontext(D(env, 1)), 11);
    // Unlike the orientations, no height is chosen at the start, so all three buttons are enabled
    // and the label has the general caption.
    QCOMPARE(Gesperrte(env), u"---"_s);
    QCOMPARE(label->text(), QString::fromUtf8("Höhen"));
    // The caption with a height's name is longer, so the label starts further left once a height
    // is chosen: 165 instead of 173 before scaling.
    QCOMPARE(label->x(), static_cast<int>(173 * s));

    // Before a result a button names and draws its height, the field stays empty.
    Spiele(env, u"@D2"_s);
    QCOMPARE(label->text(), QString::fromUtf8("Höhe A_a"));
    QCOMPARE(label->x(), static_cast<int>(165 * s));
    QCOMPARE(env.feld("NumEditRDhoehe")->text(), QString());
    // Markiert holds the figure's highlight, for heights too: 7 is B_b, 8 is A_a and 9 is C_c. It
    // replaces the highlight of a field.
    QCOMPARE(Markiert, short(8));
    QCOMPARE(env.fokusName(), u"Button_D3"_s);

    // 3-4-5: NEU's enter clicks the disabled button again (here "Höhe A_a") and passes on.
    Spiele(env, u"@NumEditSeiteA 3 <Tab> 4 <Tab> 5 <Tab>"_s);
    // The height on a is 2 * 6 / 3 = 4. The choice made before the result is kept; without one,
    // B_b would be shown.
    QCOMPARE(env.feld("NumEditRDhoehe")->text(), u"4,000"_s);
    QCOMPARE(env.fokusName(), u"Button_D3"_s);
    // One click on a height button and what must be read back after it.
    struct Schritt {
        int knopf;
        const char* hoehe;
        const char* label;
        short markiert;
        const char* weiter;
    };
    // The order matters. The steps above leave A_a as the current, disabled height, so the series
    // starts at C_c, and each step clicks a button that is enabled by then. The heights are twice
    // the area over the side: 12 / 5, 12 / 4 and 12 / 3.
    const Schritt schritte[] = {{3, "2,400", "Höhe C_c", 9, "Button_D1"},
                                {1, "3,000", "Höhe B_b", 7, "Button_D2"},
                                {2, "4,000", "Höhe A_a", 8, "Button_D3"}};
    for (const Schritt& x : schritte) {
        env.klick(D(env, x.knopf));
        QCOMPARE(env.feld("NumEditRDhoehe")->text(), QString::fromLatin1(x.hoehe));
        QCOMPARE(label->text(), QString::fromUtf8(x.label));
        QCOMPARE(Markiert, x.markiert);
        QCOMPARE(env.fokusName(), QString::fromLatin1(x.weiter));
        // Exactly one blue line and nothing red: a chosen height takes the place of the previous
        // height and of the field highlight.
        QCOMPARE(Farbig(Figur(env)), QStringList{u"blaue Linie"_s});
    }
    // The focus cycle by keyboard: Space on the focused button shows its height.
    env.taste(Qt::Key_Space);
    // The loop ended on A_a with the focus on Button_D3, so Space shows C_c and the focus wraps to
    // the first button.
    QCOMPARE(env.feld("NumEditRDhoehe")->text(), u"2,400"_s);
    QCOMPARE(env.fokusName(), u"Button_D1"_s);
}

void DreieckseiteTest::neuSetztZurueck_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::newRow("RD nach Ergebnis") << 9 << u"3 <Tab> 4 <Tab> @NEU"_s;
    // NEU must also work on a half-filled page, where nothing is locked yet.
    QTest::newRow("RD vor Ergebnis") << 9 << u"3 <Tab> @NEU"_s;
    // The click on NEU resets even though NEU's enter shows a height first.
    QTest::newRow("BD nach Ergebnis") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab> @NEU"_s;
    // A height other than the default is current here, so the reset has more to undo.
    QTest::newRow("BD nach Ergebnis, Hoehe C_c") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab> @D3 @NEU"_s;
    QTest::newRow("BD Alt+N") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab> <Alt+N>"_s;
}

void DreieckseiteTest::neuSetztZurueck()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    TestUmgebung env;
    env.auswaehlen(modus);
    const bool alt = ablauf.endsWith(u"<Alt+N>"_s);
    // "<Alt+N>" has seven characters. It is cut off and pressed below instead, because the access
    // key needs a wait after it.
    Spiele(env, alt ? ablauf.chopped(7) : ablauf);
    if (alt) {
        env.taste(Qt::Key_N, Qt::AltModifier);
        QTest::qWait(300); // the access key clicks with a short delay
    }
    QCOMPARE(Texte(env), Zeilen("|||||||"));
    QCOMPARE(env.fokusName(), u"NumEditSeiteA"_s);
    QVERIFY(!Gesperrt(env));
    // The two result fields are tested singly, since ErgebnisFelderAn would be false with only one
    // of them disabled.
    QVERIFY(!env.feld("NumEditRDhoehe")->isEnabled());
    QVERIFY(!env.feld("NumEditFlaeche")->isEnabled());
    QCOMPARE(Berechnet, short(0));
    // The reset puts the focus back into a, and entering a sets the highlight to 1.
    QCOMPARE(Markiert, short(1));
    QVERIFY(env.meldungen().empty());
    // The last input field is back to wrapping with Enter.
    QVERIFY(!env.feld(modus == 9 ? "NumEditBeta" : "NumEditGamma")->Entertaste());
}

void DreieckseiteTest::tastenDesLetztenFelds_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("fokus");
    // Before a result: Enter and a refused key in the last field go back to a.
    QTest::newRow("RD Enter in beta") << 9 << u"@NumEditBeta <Enter>"_s << u"NumEditSeiteA"_s;
    QTest::newRow("RD Buchstabe in beta") << 9 << u"@NumEditBeta x"_s << u"NumEditSeiteA"_s;
    // alpha is not the last field of the right triangle, so Enter moves on to beta and does not
    // wrap.
    QTest::newRow("RD Enter in alpha") << 9 << u"@NumEditAlpha <Enter>"_s << u"NumEditBeta"_s;
    // The counterpart in the general triangle: beta is followed by gamma here, so the wrap moves
    // from beta to gamma.
    QTest::newRow("BD Enter in beta") << 10 << u"@NumEditBeta <Enter>"_s << u"NumEditGamma"_s;
    QTest::newRow("BD Enter in gamma") << 10 << u"@NumEditGamma <Enter>"_s << u"NumEditSeiteA"_s;
    QTest::newRow("BD Buchstabe in gamma") << 10 << u"@NumEditGamma x"_s << u"NumEditSeiteA"_s;
    // After a result beta moves on with Enter; gamma stays where it is.
    QTest::newRow("RD Enter in beta nach Ergebnis")
        << 9 << u"3 <Tab> 4 <Tab> @NumEditBeta <Enter>"_s << u"ButtonDreiNeu"_s;
    QTest::newRow("BD Enter in gamma nach Ergebnis")
        << 10 << u"3 <Tab> 4 <Tab> 5 <Tab> @NumEditGamma <Enter>"_s << u"NumEditGamma"_s;
}

void DreieckseiteTest::tastenDesLetztenFelds()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(QString, fokus);
    TestUmgebung env;
    env.auswaehlen(modus);
    Spiele(env, ablauf);
    QCOMPARE(env.fokusName(), fokus);
    // Wrapping to a enters an input field and so runs the checks; with nothing typed they must
    // stay silent.
    QVERIFY(env.meldungen().empty());
}

void DreieckseiteTest::nachDemErgebnis()
{
    // After a result entering a field does nothing until NEU; the fields keep their texts.
    TestUmgebung env;
    env.auswaehlen(ModusRechtwinkligesDreieck);
    Spiele(env, u"3 <Tab> 4 <Tab>"_s);
    const QStringList vorher = Texte(env);
    // Moves through several locked fields and then types a 9 into a. Neither the entering nor the
    // key may change a text.
    Spiele(env, u"@NumEditSeiteC <Tab> <Tab> @NumEditSeiteA 9"_s);
    QCOMPARE(Texte(env), vorher);
    QCOMPARE(Markiert, short(1));
    QVERIFY(Gesperrt(env));
    QVERIFY(env.feld("NumEditRDhoehe")->isReadOnly());
    QVERIFY(env.feld("NumEditFlaeche")->isReadOnly());
    // The result fields take the focus by Tab, for copying.
    Spiele(env, u"@NEU"_s);
    // Solving puts the focus on NEU, so the two Tabs below start from there. They reach the height
    // and the area because both are enabled while a result is shown; a disabled field would be
    // passed over.
    Spiele(env, u"3 <Tab> 4 <Tab>"_s);
    env.taste(Qt::Key_Tab);
    QCOMPARE(env.fokusName(), u"NumEditRDhoehe"_s);
    env.taste(Qt::Key_Tab);
    QCOMPARE(env.fokusName(), u"NumEditFlaeche"_s);
}

void DreieckseiteTest::rundung()
{
    TestUmgebung env;
    env.auswaehlen(ModusRechtwinkligesDreieck);
    Spiele(env, u"3 <Tab> 4 <Tab> <Runden8>"_s);
    // From the stored values, not from the three-place texts.
    QCOMPARE(Texte(env),
             Zeilen("3,00000000|4,00000000|5,00000000|36,86989765|53,13010235||2,40000000|6,00000000"));
    // Going back to fewer places rounds the stored values again: 36.86989765 becomes 36,87.
    Spiele(env, u"<Runden2>"_s);
    QCOMPARE(Texte(env), Zeilen("3,00|4,00|5,00|36,87|53,13||2,40|6,00"));

    // In another module the triangle fields only take the places.
    env.auswaehlen(ModusKreis);
    Spiele(env, u"<Runden4>"_s);
    // The text keeps the two places it had, while the field already holds four for its next
    // number.
    QCOMPARE(env.feld("NumEditAlpha")->text(), u"36,87"_s);
    QCOMPARE(env.feld("NumEditAlpha")->Kommastellen(), 4);

    // The general triangle: the height field keeps the height its label names.
    env.auswaehlen(ModusBeliebigesDreieck);
    // Here the height is B_b, chosen by default after solving. Its value must follow the new
    // places like the other fields.
    Spiele(env, u"3 <Tab> 4 <Tab> 5 <Tab> <Runden8>"_s);
    QCOMPARE(env.feld<QLabel>("LabelRDhoehe")->text(), QString::fromUtf8("Höhe B_b"));
    QCOMPARE(
        Texte(env),
        Zeilen("3,00000000|4,00000000|5,00000000|36,86989765|53,13010235|90,00000000|3,00000000|6,00000000"));
    env.klick(D(env, 3));
    Spiele(env, u"<Runden3>"_s);
    // After the change to C_c the recalculated height must be 2.4 and not the 3 of B_b, so the
    // formatting has to respect the height chosen last.
    QCOMPARE(env.feld("NumEditRDhoehe")->text(), u"2,400"_s);
}

void DreieckseiteTest::markierung_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<int>("markiert");
    QTest::addColumn<QStringList>("farbig");
    // A side turns both its line and its letter red; an angle, in the rows below, only its label.
    const QStringList seite{u"rote Linie"_s, u"rot a"_s};
    // No input at all: opening the page puts the focus into a, and that alone sets the highlight.
    QTest::newRow("RD a") << 9 << QString() << 1 << seite;
    QTest::newRow("RD b") << 9 << u"<Tab>"_s << 2 << QStringList{u"rote Linie"_s, u"rot b"_s};
    QTest::newRow("RD c") << 9 << u"<Tab> <Tab>"_s << 3 << QStringList{u"rote Linie"_s, u"rot c"_s};
    QTest::newRow("RD alpha") << 9 << u"@NumEditAlpha"_s << 4 << QStringList{u"rot Alpha"_s};
    QTest::newRow("RD beta") << 9 << u"@NumEditBeta"_s << 5 << QStringList{u"rot Beta"_s};
    // NEU is not an input field, so entering it clears the highlight.
    QTest::newRow("RD NEU") << 9 << u"@NumEditBeta <Tab>"_s << 0 << QStringList();
    QTest::newRow("BD b") << 10 << u"<Tab>"_s << 2 << QStringList{u"rote Linie"_s, u"rot b"_s};
    QTest::newRow("BD beta") << 10 << u"@NumEditBeta"_s << 5 << QStringList{u"rot Beta"_s};
    QTest::newRow("BD gamma") << 10 << u"@NumEditGamma"_s << 6 << QStringList{u"rot Gamma"_s};
    // Choosing a height removes the red of the field a, which was highlighted when the page
    // opened.
    QTest::newRow("BD Hoehe C_c") << 10 << u"@D3"_s << 9 << QStringList{u"blaue Linie"_s};
}

void DreieckseiteTest::markierung()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(int, markiert);
    QFETCH(QStringList, farbig);
    TestUmgebung env;
    env.auswaehlen(modus);
    Spiele(env, ablauf);
    QCOMPARE(Markiert, short(markiert));
    QCOMPARE(Farbig(Figur(env)), farbig);
}

void DreieckseiteTest::modulwechsel()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusRechtwinkligesDreieck);
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Rechtwinkliges Dreieck"_s);
    // The right triangle has a fixed angle at C, so the field for gamma is hidden together with
    // its label and its frame.
    QVERIFY(!env.feld("NumEditGamma")->isVisible());
    QVERIFY(!env.feld<QLabel>("LabelGamma")->isVisible());
    QVERIFY(!env.feld<QFrame>("BevelGamma")->isVisible());
    QCOMPARE(env.feld<QLabel>("LabelRDhoehe")->text(), QString::fromUtf8("Höhe"));
    QCOMPARE(env.feld<QLabel>("LabelRDhoehe")->x(), static_cast<int>(175 * f.Skalierung));
    QVERIFY(f.MenuExtras->menuAction()->isVisible());
    QCOMPARE(f.Umkreis1->text(), u"&Umkreis"_s);
    QCOMPARE(TForm2::instanz()->ExtraSeiteAktiv(), u"umkreis"_s);
    // Sets an orientation other than the first and a complete result, so that the checks below can
    // tell a kept page from a reset one.
    Spiele(env, u"@D3 @NumEditSeiteA 3 <Tab> 4 <Tab>"_s);

    // Selecting the active module again does nothing.
    env.auswaehlen(ModusRechtwinkligesDreieck);
    QCOMPARE(env.feld("NumEditSeiteC")->text(), u"5,000"_s);

    // The general triangle resets the page and keeps the selection number.
    env.auswaehlen(ModusBeliebigesDreieck);
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Beliebiges Dreieck"_s);
    QCOMPARE(Texte(env), Zeilen("|||||||"));
    QVERIFY(env.feld("NumEditGamma")->isVisible());
    // gamma is now the last input field, so beta passes on with Enter and gamma wraps. In the
    // right triangle beta has that part, as checked at the end.
    QVERIFY(env.feld("NumEditBeta")->Entertaste());
    QVERIFY(!env.feld("NumEditGamma")->Entertaste());
    QCOMPARE(env.fokusName(), u"NumEditSeiteA"_s);
    QCOMPARE(Markiert, short(1));
    QCOMPARE(Gesperrte(env), u"---"_s);

    // Back in the right triangle: orientation 1 again, beta wraps, the extras stay.
    env.auswaehlen(ModusKreis);
    // Both the extras menu and the run-time buttons belong to the triangle modules and must be
    // gone in the circle module.
    QVERIFY(!f.MenuExtras->menuAction()->isVisible());
    QVERIFY(!D(env, 1));
    env.auswaehlen(ModusRechtwinkligesDreieck);
    // Orientation 3 was chosen before the change, yet the first is current again: entering the
    // module does not restore an earlier choice.
    QCOMPARE(Gesperrte(env), u"1--"_s);
    QVERIFY(!env.feld("NumEditBeta")->Entertaste());
    QCOMPARE(env.fokusName(), u"NumEditSeiteA"_s);
    QVERIFY(f.MenuExtras->menuAction()->isVisible());
}

// For a right angle the longest side is the diameter, so 3, 4, 5 gives the radius 5 / 2 = 2.5 in
// both modules. Without a result both the field and the window title are empty.
void DreieckseiteTest::umkreis_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("radius");
    QTest::addColumn<QString>("titel");
    QTest::newRow("RD ohne Ergebnis") << 9 << u"3 <Tab>"_s << QString() << QString();
    QTest::newRow("RD 3 4 5") << 9 << u"3 <Tab> 4 <Tab>"_s << u"2,500"_s << u"Umkreis"_s;
    QTest::newRow("BD 3 4 5") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab>"_s << u"2,500"_s << u"Umkreis"_s;
    // The radius follows the places chosen on the page and is not fixed at three.
    QTest::newRow("BD 3 4 5 acht Stellen")
        << 10 << u"<Runden8> 3 <Tab> 4 <Tab> 5 <Tab>"_s << u"2,50000000"_s << u"Umkreis"_s;
    QTest::newRow("BD nach NEU") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab> @NEU"_s << QString() << QString();
}

void DreieckseiteTest::umkreis()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(QString, radius);
    QFETCH(QString, titel);
    TestUmgebung env;
    env.auswaehlen(modus);
    Spiele(env, ablauf);
    TForm2* form2 = TForm2::instanz();
    // The menu entry only records that the dialog was asked for; the window itself has to be
    // opened by the test.
    env.form().Umkreis1->trigger();
    QCOMPARE(Meldungen::gezeigteDialoge().back(), u"Form2"_s);
    form2->show(); // the recorded dialog is shown for real to run its show step
    QVERIFY(form2->Notebookform2->isVisible());
    QCOMPARE(form2->ExtraSeiteAktiv(), u"umkreis"_s);
    auto* feld = form2->findChild<TNumEdit*>(u"NumEditForm2_Umkreis"_s);
    QVERIFY(feld && feld->isVisible());
    QCOMPARE(feld->text(), radius);
    QCOMPARE(form2->windowTitle(), titel);
    auto* label = form2->findChild<QLabel*>(u"LabelUmkreis"_s);
    QCOMPARE(label->text(), QString::fromUtf8("Der Radius r des Umkreises beträgt :"));
    QCOMPARE(label->buddy(), feld);
    // The drawing: the red circle of radius 119 around the middle of the box, the red radius, "r".
    auto* box = form2->findChild<TPaintBox*>(u"PaintBoxUmkreis"_s);
    QCOMPARE(box->geometry(), QRect(8, 8, 241, 321));
    Aufzeichnung a(box->width(), box->height());
    box->OnPaint(a);
    const auto kreise = a.von(Zeichenschritt::Art::Ellipse);
    // The circle's box runs from 120 - 119 = 1 to 120 + 119 = 239 across, and its centre lies 15
    // pixels below the middle of the paint box.
    QCOMPARE(kreise.size(), size_t(1));
    QCOMPARE(kreise[0].pen.farbe, clRed);
    QCOMPARE(kreise[0].pen.breite, 3);
    QCOMPARE(kreise[0].p[2] - kreise[0].p[0], 2 * 119);
    QCOMPARE((kreise[0].p[0] + kreise[0].p[2]) / 2, 241 / 2);
    QCOMPARE((kreise[0].p[1] + kreise[0].p[3]) / 2, 321 / 2 + 15);
    QVERIFY(a.text("r") && a.text("r")->font.farbe == clRed);
    // The page covers the print dialog beneath it: nothing of "LabelDruck" shows right of the drawing.
    const QImage bild = form2->grab().toImage();
    // The part of the label's area that lies right of the drawing. Further left, the drawing's own
    // dark lines would be counted too.
    const QRect unter =
        form2->LabelDruck->geometry().intersected(QRect(box->geometry().right() + 2, 0, 500, 500));
    // Counts pixels with a grey value below 100. Dark lettering showing through would give some, a
    // light background gives none.
    int dunkel = 0;
    for (int y = unter.top(); y <= unter.bottom(); ++y)
        for (int x = unter.left(); x <= unter.right(); ++x)
            dunkel += qGray(bild.pixel(x, y)) < 100;
    QCOMPARE(dunkel, 0);
    form2->hide();
}

void DreieckseiteTest::druck_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<bool>("option");
    QTest::newRow("RD ohne Option") << 9 << false;
    QTest::newRow("RD mit Option") << 9 << true;
    QTest::newRow("BD ohne Option") << 10 << false;
    QTest::newRow("BD mit Option") << 10 << true;
}

// Prints a solved triangle to a recorder in place of a printer and looks for each row at its place
// in millimetres.
void DreieckseiteTest::druck()
{
    QFETCH(int, modus);
    QFETCH(bool, option);
    TestUmgebung env;
    env.auswaehlen(modus);
    // "@D2" has a different effect in each module: orientation 2 in the right triangle, the height
    // A_a in the general one. Both must carry over to the print.
    Spiele(env, modus == 9 ? u"3 <Tab> 4 <Tab> @D2"_s : u"3 <Tab> 4 <Tab> 5 <Tab> @D2"_s);
    TForm2* form2 = TForm2::instanz();
    form2->CheckBoxDrucker1->setChecked(option);
    DruckAufzeichnung seiten;
    QVERIFY(form2->DruckenAuf(seiten));
    QCOMPARE(seiten.seitenAnzahl(), 1);
    const Papier papier = PapierVon(seiten);
    const double px = papier.pixelProMmX, py = papier.pixelProMmY;
    // A text at (x, y) mm.
    auto bei = [&](const char* text, int x, int y) {
        // Millimetres become pixels by cutting to a whole number. The comparison is exact, so it
        // has to be cut the same way here. A text counts only if its wording and both coordinates
        // fit.
        for (const auto* t : seiten.texte(1))
            if (t->text == text && t->p[0] == static_cast<int>(x * px) && t->p[1] == static_cast<int>(y * py))
                return true;
        return false;
    };
    // A printed row: the label with its left edge and top in millimetres, and the value, which
    // stands at 115 mm across and 7 mm lower.
    struct Zeile {
        const char* label;
        int labelX, oben;
        const char* wert;
    };
    std::vector<Zeile> zeilen = {{"Seite a", 144, 25, "3,000"},
                                 {"Seite b", 144, 40, "4,000"},
                                 {"Seite c", 144, 55, "5,000"},
                                 {"Winkel Alpha", 140, 70, "36,870"},
                                 {"Winkel Beta", 141, 85, "53,130"}};
    // The rows follow each other every 15 mm, so gamma comes at 100 after beta at 85.
    if (modus == 10)
        zeilen.push_back({"Winkel Gamma", 139, 100, "90,000"});
    for (const Zeile& z : zeilen) {
        QVERIFY2(bei(z.label, z.labelX, z.oben), z.label);
        QVERIFY2(bei(z.wert, 115, z.oben + 7), z.wert);
    }
    if (modus == 9)
        QVERIFY(!seiten.text(1, "Winkel Gamma"));
    // The option's rows: the height under its label's caption now, and the area.
    const char* hoehe = modus == 9 ? "Höhe" : "Höhe A_a";
    const char* hoeheWert = modus == 9 ? "2,400" : "4,000";
    // Comparing with the option checks both directions: the row must be there when it is on and
    // missing when it is off. The longer caption "Höhe A_a" starts at 44 mm instead of 47.
    QCOMPARE(bei(hoehe, modus == 9 ? 47 : 44, 95), option);
    QCOMPARE(bei(hoeheWert, 15, 102), option);
    QCOMPARE(bei("Fläche A", 44, 110), option);
    QCOMPARE(bei("6,000", 15, 117), option);
    // The figure: no red on paper; the general triangle's highlighted height only with the option.
    int rot = 0, blau = 0;
    for (const auto& s : seiten.seite(1)) {
        rot += s.pen.farbe == clRed && s.art == Zeichenschritt::Art::LineTo;
        blau += s.pen.farbe == clBlue && s.art == Zeichenschritt::Art::LineTo;
    }
    QCOMPARE(rot, 0);
    // The right triangle prints its height line with any result; the option governs only its rows
    // of text.
    QCOMPARE(blau, modus == 9 ? 1 : int(option));
    // The right triangle is printed in the orientation chosen on screen: the right angle on top.
    if (modus == 9)
        QVERIFY(seiten.text(1, "C")->p[1] < seiten.text(1, "A")->p[1]);
}

void DreieckseiteTest::druckdialog()
{
    TestUmgebung env;
    TForm2* form2 = TForm2::instanz();
    // Both modules share the one TForm2 instance, so going through them in turn shows that its
    // texts are replaced and not left over from the module before.
    for (int modus : {9, 10}) {
        env.auswaehlen(modus);
        form2->SpeedDruckerClick();
        form2->show();
        QCOMPARE(form2->LabelDruck->text(),
                 modus == 9 ? u"Rechtwinkliges Dreieck"_s : u"Beliebiges Dreieck"_s);
        QCOMPARE(form2->CheckBoxDrucker1->text(), QString::fromUtf8("Mit Höhe und Fläche"));
        QVERIFY(form2->CheckBoxDrucker1->isVisible());
        QVERIFY(form2->LabelDruck2->isVisible());
        QVERIFY(form2->LabelDruck2->text().contains(
            QString::fromUtf8("Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen "
                              "Sie diese Option einschalten.")));
        // Closed again so that the next module opens the dialog anew.
        form2->hide();
    }
}

void DreieckseiteTest::hilfeUndZugang()
{
    TestUmgebung env;
    env.auswaehlen(ModusBeliebigesDreieck);
    QCOMPARE(HilfeKontext(env.feld("NumEditGamma")), 11);
    // Every field has its label as buddy, so it carries the label's name.
    for (const char* n : Felder) {
        TNumEdit* f = env.feld(n);
        const auto labels = f->parentWidget()->findChildren<QLabel*>();
        // Searches the labels under the field's own parent for one whose buddy is this field; the
        // name is printed if there is none.
        QVERIFY2(std::any_of(labels.begin(), labels.end(), [f](QLabel* l) { return l->buddy() == f; }), n);
    }
    QVERIFY(!env.feld<TPaintBox>("PaintBoxDreick")->accessibleName().isEmpty());
    env.auswaehlen(ModusRechtwinkligesDreieck);
    QCOMPARE(HilfeKontext(env.feld("NumEditSeiteA")), 10);
}

void DreieckseiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved per module, orientation and highlight, to be looked at.
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    // Each entry gives the module, the input that brings the page into the wanted state, and the
    // name of the picture.
    const Seitenbild bilder[] = {
        {9, "", "9-a"},
        {9, "<Tab>", "9-b"},
        {9, "<Tab> <Tab>", "9-c"},
        {9, "<Tab> <Tab> <Tab>", "9-alpha"},
        {9, "<Tab> <Tab> <Tab> <Tab>", "9-beta"},
        {9, "3 <Tab> 4 <Tab>", "9-1-ergebnis"},
        {9, "3 <Tab> 4 <Tab> @D2", "9-2-ergebnis"},
        {9, "3 <Tab> 4 <Tab> @D3", "9-3-ergebnis"},
        {9, "@D2 @NumEditSeiteB", "9-2-b"},
        {9, "@D3 @NumEditSeiteC", "9-3-c"},
        {10, "", "10-a"},
        {10, "<Tab>", "10-b"},
        {10, "<Tab> <Tab>", "10-c"},
        {10, "<Tab> <Tab> <Tab>", "10-alpha"},
        {10, "<Tab> <Tab> <Tab> <Tab>", "10-beta"},
        {10, "<Tab> <Tab> <Tab> <Tab> <Tab>", "10-gamma"},
        {10, "3 <Tab> 4 <Tab> 5 <Tab>", "10-hoehe-b"},
        {10, "3 <Tab> 4 <Tab> 5 <Tab> @D2", "10-hoehe-a"},
        {10, "3 <Tab> 4 <Tab> 5 <Tab> @D3", "10-hoehe-c"},
    };
    // Spiele is handed over as the player, so these inputs may use "@D2" and the other words of
    // this page.
    QVERIFY(Seitenbilder(ordner, bilder, Spiele));
    // The circumscribed-circle view of 3-4-5.
    {
        TestUmgebung env;
        env.auswaehlen(ModusBeliebigesDreieck);
        Spiele(env, u"3 <Tab> 4 <Tab> 5 <Tab>"_s);
        env.form().Umkreis1->trigger();
        TForm2::instanz()->show();
        QVERIFY(BildSpeichern(*TForm2::instanz(), ordner, u"umkreis"_s));
        TForm2::instanz()->hide();
    }
    // The printed pages, with and without "Mit Höhe und Fläche", as PDF files.
    struct Druck {
        int modus;
        const char* ablauf;
        bool option;
        const char* name;
    };
    // Both modules appear with and without the option, because it changes the text rows in both
    // but the height line only in the general triangle.
    const Druck drucke[] = {
        {9, "3 <Tab> 4 <Tab> @D2", true, "druck-9-mit"},
        {9, "3 <Tab> 4 <Tab>", false, "druck-9-ohne"},
        {10, "7 <Tab> 3 <Tab> 5 <Tab> @D3", true, "druck-10-mit"},
        {10, "7 <Tab> 3 <Tab> 5 <Tab> @D3", false, "druck-10-ohne"},
    };
    for (const Druck& d : drucke) {
        TestUmgebung env;
        env.auswaehlen(d.modus);
        Spiele(env, QString::fromLatin1(d.ablauf));
        TForm2* form2 = TForm2::instanz();
        form2->CheckBoxDrucker1->setChecked(d.option);
        const QString datei = ordner + QLatin1Char('/') + QString::fromLatin1(d.name) + u".pdf"_s;
        // The variable sends the print to a file. It holds for the whole process, so it is set
        // just before printing and removed right after.
        qputenv("MENSURA_PRINT_PDF", datei.toLocal8Bit());
        QVERIFY(form2->Drucken());
        qunsetenv("MENSURA_PRINT_PDF");
    }
}

// Supplies main() with a QApplication, which the widgets need, and runs the test class. The class
// is declared in a source file and uses Q_OBJECT, so its generated moc code has to be included
// below.
QTEST_MAIN(DreieckseiteTest)
#include "dreieckseite_test.moc"
