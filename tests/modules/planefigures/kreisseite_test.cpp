// The plane-figure page driven as a user drives it: typing, Tab, Enter and
// clicks; read back are the fields, the focus, the read-only state, the
// messages and the figure.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "drawing/qtcanvas.h"
#include "modules/planefigures/kreisfiguren.h"
#include "modules/planefigures/modus.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

// Plays written input sequences on the plane-figure page for circle, annulus, rectangle and
// parallelogram, and compares fields, focus, locks and messages with the expected ones. Spiele
// turns a sequence into key presses and clicks, while Texte and AlleGesperrt read back the five
// rows that the modules share. Further tests cover the NEU button, changes of module, rounding and
// oversized values. The last ones check the highlight on screen by pixels and by recorded drawing
// steps, and the figures drawn on paper.
QStringList Leer5()
{
    return {QString(), QString(), QString(), QString(), QString()};
}

// The five rows in the order in which every expected list gives their texts. The names come from
// the circle, but the meaning changes with the module: row 2 is D for circle and annulus, b for
// the rectangle and L1 for the parallelogram.
const char* const Felder[5] = {"NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang",
                               "NumEdit_Kreis_Flaeche", "NumEditUmfang"};

// The messages are compared as whole strings, so the double space and the order of the line ends
// are part of the expectation.
const QString WertZuKlein =
    QStringLiteral("ACHTUNG!\n\rDer Wert  ist zu klein.\n\rBitte einen neuen Wert eingeben !");
const QString FlaecheZuKlein =
    QString::fromUtf8("ACHTUNG!\n\rDie Fläche ist zu klein.\n\rBitte einen neuen Wert eingeben !");
const QString WertFalsch =
    QStringLiteral("ACHTUNG!\n\rEiner der eingegebenen Werte\n\rist falsch. Bitte neue Werte eingeben !");
const QString InnenZuGross =
    QString::fromUtf8("ACHTUNG!\n\rDer Innendurchmesser ist zu groß.\n\rBitte neuen Wert eingeben !");
const QString KeinParallelogramm =
    QStringLiteral("ACHTUNG!\n\rMit den eingegebenen Werten\n\rkann kein "
                   "Parallelogramm berechnet werden.\n\rBitte neue Werte eingeben !");
// The notice that a parallelogram is only partly determined, with the one quantity that could be
// computed put in for %1. It names the NEU-Button, by which rechnen tells notices from errors.
QString Nur(const char* was)
{
    return QString::fromUtf8(
               "ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur %1 berechnen. Für eine "
               "neue\n\rBerechnung bitte NEU-Button drücken !")
        .arg(QString::fromUtf8(was));
}

// A user's input (see Abspielen). The page's own word: @NEU clicks the NEU button
// there is, the circle's or, for the rectangle and the parallelogram, the rectangle's.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    // The callback answers for the page's own word only. Fremd hands every other word back to
    // Abspielen, so the general words keep working.
    Abspielen(env, ablauf, [&env](const QString& wort) {
        if (wort != u"@NEU"_s)
            return Wort::Fremd;
        // The circle's button is tried first and the rectangle's second. The order does not matter
        // as long as a module has just one of them, which modulwechsel checks.
        QPushButton* b = env.form().Knopf(QStringLiteral("Button_Kreis_Neu"));
        if (!b)
            b = env.form().Knopf(QStringLiteral("Button_Rechteck_Neu"));
        return Klicke(env, b, wort);
    });
}

QStringList Texte(TestUmgebung& env)
{
    return FeldTexte(env, Felder);
}

// Takes the expected state: true asks whether the rows are locked, false whether they are
// writable.
bool AlleGesperrt(TestUmgebung& env, bool gesperrt)
{
    return FelderGesperrt(env, Felder, gesperrt);
}

// The :: picks the shared helper that works on a paint box, not this function of the same name.
QColor Pixel(TestUmgebung& env, int x, int y)
{
    return ::Pixel(env.form().findChild<TPaintBox*>(QStringLiteral("PaintBoxKreis")), x, y);
}

// A red pixel within 3 pixels of (x, y): lines of width 2 fall on either side.
bool RotNahe(TestUmgebung& env, int x, int y)
{
    // Reads the image the box has already painted and does not trigger a new drawing.
    return ::RotNahe(env.form().findChild<TPaintBox*>(QStringLiteral("PaintBoxKreis"))->bild(), x, y, 3);
}

// What a drawing paints red: each red operation with its points, red texts not counted.
QStringList RoteSchritte(const Aufzeichnung& a)
{
    return ::RoteSchritte(a, false);
}

} // namespace

// Qt Test calls each private slot as a test, and a slot ending in _data supplies the rows for the
// one it is named after. The tests build their own TestUmgebung, so that no entry or highlight
// carries over from one row to the next.
class KreisseiteTest : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void neuSetztZurueck_data();
    void neuSetztZurueck();
    void zweiteEingabeRechnetNicht();
    void modulwechsel_data();
    void modulwechsel();
    void rundung();
    void uebergrosseWerte_data();
    void uebergrosseWerte();
    void markeBeimBetreten();
    void langesErgebnisBleibtGanz();
    void markeNachModulwechsel_data();
    void markeNachModulwechsel();
    void druckfiguren();
    void bilder();
};

// Each row is one input sequence with everything it must leave behind. Rows 1 and 5 stay empty for
// circle and annulus, which use the three in the middle. Results are rounded to three places, so a
// circle of D = 10 shows 31,416 and 78,540.
void KreisseiteTest::rechnen_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte"); // rows 1 to 5
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<QStringList>("meldungen");

    const QString neuK = QStringLiteral("Button_Kreis_Neu");
    const QString neuR = QStringLiteral("Button_Rechteck_Neu");
    const QStringList leer = Leer5();
    const QStringList keine;
    auto zeilen = [](const char* a, const char* b, const char* c, const char* d, const char* e) {
        return QStringList{QString::fromUtf8(a), QString::fromUtf8(b), QString::fromUtf8(c),
                           QString::fromUtf8(d), QString::fromUtf8(e)};
    };

    // --- circle ---
    QTest::newRow("Kreis D=10") << ModusKreis << u"10 <Enter>"_s
                                << zeilen("", "10,000", "31,416", "78,540", "") << neuK << true << keine;
    // From U = 10 follow D = 10 / pi = 3,183 and A = 100 / (4 pi) = 7,958. Unlike an entry in D,
    // one in U or A leaves the fields writable after the result.
    QTest::newRow("Kreis U=10") << ModusKreis << u"<Tab> 10 <Enter>"_s
                                << zeilen("", "3,183", "10,000", "7,958", "") << neuK << false << keine;
    // Enter in the area field goes back to D, which leaves the area field.
    QTest::newRow("Kreis A=10") << ModusKreis << u"<Tab> <Tab> 10 <Enter>"_s
                                << zeilen("", "3,568", "11,210", "10,000", "") << neuK << false << keine;
    // A zero is cleared without a message and the focus moves on as if nothing had been typed.
    QTest::newRow("Kreis 0 verschwindet")
        << ModusKreis << u"0 <Tab>"_s << leer << u"NumEdit_Kreis_Umfang"_s << false << keine;
    // The limits differ by row: 0,002 is refused for the perimeter and the focus stays in its
    // field, whereas the diameter takes the same value in the next case. Its area of about
    // 0.000003 then shows as 0,000.
    QTest::newRow("Kreis Umfang 0,002 zu klein")
        << ModusKreis << u"<Tab> 0,002 <Tab>"_s << leer << u"NumEdit_Kreis_Umfang"_s << false
        << QStringList{WertZuKlein};
    QTest::newRow("Kreis D 0,002 angenommen")
        << ModusKreis << u"0,002 <Tab>"_s << zeilen("", "0,002", "0,006", "0,000", "") << neuK << true
        << keine;
    QTest::newRow("Kreis D negativ eingefuegt") << ModusKreis << u"<Ablage:-5> <Tab>"_s << leer
                                                << u"NumEdit_Kreis_D"_s << false << QStringList{WertZuKlein};
    QTest::newRow("Kreis Flaeche 0,0004 zu klein")
        << ModusKreis << u"<Runden4> <Tab> <Tab> 0,0004 <Enter>"_s << leer << u"NumEdit_Kreis_Flaeche"_s
        << false << QStringList{FlaecheZuKlein};
    // No Enter or Tab follows the letter: typing it is enough to leave the area empty and move the
    // focus to D, without a message.
    QTest::newRow("Kreis Buchstabe in der Flaeche")
        << ModusKreis << u"<Tab> <Tab> x"_s << leer << u"NumEdit_Kreis_D"_s << false << keine;

    // --- annulus ---
    QTest::newRow("Ring D=10 d=6") << ModusKreisring << u"10 <Tab> 6 <Tab>"_s
                                   << zeilen("", "10,000", "6,000", "50,265", "") << neuK << true << keine;
    // The ring computed backwards: d is the root of 100 - 4 * 50.265 / pi, which gives 6,000
    // again.
    QTest::newRow("Ring D=10 A=50,265")
        << ModusKreisring << u"10 <Tab> <Tab> 50,265 <Enter>"_s << zeilen("", "10,000", "6,000", "50,265", "")
        << neuK << true << keine;
    QTest::newRow("Ring d=6 A=50,265")
        << ModusKreisring << u"<Tab> 6 <Tab> 50,265 <Enter>"_s << zeilen("", "10,000", "6,000", "50,265", "")
        << neuK << true << keine;
    // Equal diameters are refused like a larger inner one, since the ring would have no area. Only
    // the inner value is cleared; D stays and the fields remain writable.
    QTest::newRow("Ring d=D zu gross")
        << ModusKreisring << u"10 <Tab> 10 <Tab>"_s << zeilen("", "10,000", "", "", "")
        << u"NumEdit_Kreis_Umfang"_s << false << QStringList{InnenZuGross};
    QTest::newRow("Ring d>D zu gross")
        << ModusKreisring << u"10 <Tab> 12 <Tab>"_s << zeilen("", "10,000", "", "", "")
        << u"NumEdit_Kreis_Umfang"_s << false << QStringList{InnenZuGross};
    QTest::newRow("Ring Flaeche groesser als Kreis") << ModusKreisring << u"10 <Tab> <Tab> 100 <Enter>"_s
                                                     << leer << neuK << false << QStringList{WertFalsch};
    // A close case: the circle's area is 78.53982, so the rounded 78,540 is already too large by
    // 0.0002 and no inner diameter is left.
    QTest::newRow("Ring Flaeche 78,540 groesser als Kreis")
        << ModusKreisring << u"10 <Tab> <Tab> 78,540 <Enter>"_s << leer << neuK << false
        << QStringList{WertFalsch};
    // D entered, its field emptied: the stored D still counts.
    QTest::newRow("Ring gespeichertes D")
        << ModusKreisring << u"10 <Tab> <S-Tab> <End> <BS> <BS> <BS> <BS> <BS> <BS> <Tab> 6 <Tab>"_s
        << zeilen("", "", "6,000", "50,265", "") << neuK << true << keine;

    // --- rectangle: L, b, e, A, U ---
    const QStringList r34 = zeilen("3,000", "4,000", "5,000", "12,000", "14,000");
    // This case and the six after it give two quantities of the same rectangle, at least one of
    // them a side, and must all end in 3, 4, 5, 12 and 14.
    QTest::newRow("Rechteck L b") << ModusRechteck << u"3 <Tab> 4 <Tab>"_s << r34 << neuR << true << keine;
    QTest::newRow("Rechteck L e") << ModusRechteck << u"3 <Tab> <Tab> 5 <Tab>"_s << r34 << neuR << true
                                  << keine;
    QTest::newRow("Rechteck L A") << ModusRechteck << u"3 <Tab> <Tab> <Tab> 12 <Enter>"_s << r34 << neuR
                                  << true << keine;
    QTest::newRow("Rechteck L U") << ModusRechteck << u"3 <Tab> <Tab> <Tab> <Tab> 14 <Enter>"_s << r34 << neuR
                                  << true << keine;
    QTest::newRow("Rechteck b e") << ModusRechteck << u"<Tab> 4 <Tab> 5 <Tab>"_s << r34 << neuR << true
                                  << keine;
    QTest::newRow("Rechteck b A") << ModusRechteck << u"<Tab> 4 <Tab> <Tab> 12 <Tab>"_s << r34 << neuR << true
                                  << keine;
    QTest::newRow("Rechteck b U") << ModusRechteck << u"<Tab> 4 <Tab> <Tab> <Tab> 14 <Enter>"_s << r34 << neuR
                                  << true << keine;
    // Here b is the root of 9 - 9, so it is zero. The entry fails with a message, and the emptied
    // rows stay locked until NEU. A perimeter of 6 leads to the same state, as 6 / 2 - 3 is zero
    // too.
    QTest::newRow("Rechteck L=3 e=3 leer und gesperrt")
        << ModusRechteck << u"3 <Tab> <Tab> 3 <Tab>"_s << leer << neuR << true << QStringList{WertFalsch};
    QTest::newRow("Rechteck L=3 U=6 leer und gesperrt")
        << ModusRechteck << u"3 <Tab> <Tab> <Tab> <Tab> 6 <Enter>"_s << leer << neuR << true
        << QStringList{WertFalsch};
    // Here the difference of the squares is negative, 9 - 25 = -16. The message is the same as for
    // a zero side, but the rows stay writable.
    QTest::newRow("Rechteck L=5 e=3 leer und beschreibbar")
        << ModusRechteck << u"5 <Tab> <Tab> 3 <Tab>"_s << leer << neuR << false << QStringList{WertFalsch};
    // Area and perimeter alone are refused, although 12 and 14 belong to the rectangle used above:
    // one of the sides has to be given.
    QTest::newRow("Rechteck A U ohne Seite") << ModusRechteck << u"<Tab> <Tab> <Tab> 12 <Tab> 14 <Enter>"_s
                                             << leer << neuR << false << QStringList{WertFalsch};
    // Leaving row 1 after a result computes nothing new, it shows the result again.
    QTest::newRow("Rechteck Zeile 1 nach dem Ergebnis")
        << ModusRechteck << u"3 <Tab> 4 <Tab> @NumEditReck_a <Tab>"_s << r34 << neuR << true << keine;
    QTest::newRow("Rechteck gespeichertes L")
        << ModusRechteck << u"3 <Tab> <S-Tab> <End> <BS> <BS> <BS> <BS> <BS> <Tab> 4 <Tab>"_s << r34 << neuR
        << true << keine;
    QTest::newRow("Rechteck Zeile 3 0,002 zu klein")
        << ModusRechteck << u"<Tab> <Tab> 0,002 <Tab>"_s << leer << u"NumEdit_Kreis_Umfang"_s << false
        << QStringList{WertZuKlein};
    QTest::newRow("Rechteck Zeile 5 zu klein")
        << ModusRechteck << u"<Runden4> @NumEditUmfang 0,0004 <Enter>"_s << leer << u"NumEditUmfang"_s
        << false << QStringList{WertZuKlein};
    // Rows 1, 4 and 5 take 0,002, the value that row 3 refuses above.
    QTest::newRow("Rechteck Zeile 1 0,002 angenommen")
        << ModusRechteck << u"0,002 <Tab>"_s << zeilen("0,002", "", "", "", "") << u"NumEdit_Kreis_D"_s
        << false << keine;
    QTest::newRow("Rechteck Zeile 4 0,002 angenommen")
        << ModusRechteck << u"@NumEdit_Kreis_Flaeche 0,002 <Enter>"_s << zeilen("", "", "", "0,002", "")
        << u"NumEditUmfang"_s << false << keine;
    QTest::newRow("Rechteck Zeile 5 0,002 angenommen")
        << ModusRechteck << u"@NumEditUmfang 0,002 @NumEditReck_a"_s << zeilen("", "", "", "", "0,002")
        << u"NumEditReck_a"_s << false << keine;

    // --- parallelogram: L, L1, b, A, U ---
    QTest::newRow("Raute L L1") << ModusParallelogramm << u"5 <Tab> 3 <Tab>"_s
                                << zeilen("5,000", "3,000", "", "", "16,000") << neuR << true
                                << QStringList{Nur("der Umfang")};
    // Length and width fix the area, 5 * 2 = 10, but not the slant. L1 and U therefore stay empty,
    // and the notice names the one quantity that was computed.
    QTest::newRow("Raute L b") << ModusParallelogramm << u"5 <Tab> <Tab> 2 <Tab>"_s
                               << zeilen("5,000", "", "2,000", "10,000", "") << neuR << true
                               << QStringList{Nur("die Fläche")};
    QTest::newRow("Raute L A") << ModusParallelogramm << u"5 <Tab> <Tab> <Tab> 10 <Tab>"_s
                               << zeilen("5,000", "", "2,000", "10,000", "") << neuR << true
                               << QStringList{Nur("die Breite")};
    QTest::newRow("Raute L U=16") << ModusParallelogramm << u"5 <Tab> <Tab> <Tab> <Tab> 16 <Enter>"_s
                                  << zeilen("5,000", "3,000", "", "", "16,000") << neuR << true
                                  << QStringList{Nur("die Seitenlänge L1")};
    // L1 would be 8 / 2 - 5 = -1. The notice for the computed quantity comes first and the error
    // after it, and the emptied rows stay locked.
    QTest::newRow("Raute L U=8 kein Parallelogramm")
        << ModusParallelogramm << u"5 <Tab> <Tab> <Tab> <Tab> 8 <Enter>"_s << leer << neuR << true
        << QStringList{Nur("die Seitenlänge L1"), KeinParallelogramm};
    // The limit of the case before: L1 is 10 / 2 - 5 = 0, which is kept and shown as 0,000 without
    // an error.
    QTest::newRow("Raute L U=10 L1 null") << ModusParallelogramm << u"5 <Tab> <Tab> <Tab> <Tab> 10 <Enter>"_s
                                          << zeilen("5,000", "0,000", "", "", "10,000") << neuR << true
                                          << QStringList{Nur("die Seitenlänge L1")};
    // Nothing can be derived from the slanted side and the width, so the page reports an error and
    // starts again in row 1 with writable fields.
    QTest::newRow("Raute L1 b kein Parallelogramm")
        << ModusParallelogramm << u"<Tab> 3 <Tab> 2 <Tab>"_s << leer << u"NumEditReck_a"_s << false
        << QStringList{KeinParallelogramm};
    QTest::newRow("Raute L1 U") << ModusParallelogramm << u"<Tab> 3 <Tab> <Tab> <Tab> 16 <Enter>"_s
                                << zeilen("5,000", "3,000", "", "", "16,000") << neuR << true
                                << QStringList{Nur("die Länge L")};
    // The area is entered before the width, so the pair must work in either order: L = 10 / 2 = 5.
    QTest::newRow("Raute A b") << ModusParallelogramm
                               << u"@NumEdit_Kreis_Flaeche 10 <Tab> @NumEdit_Kreis_Umfang 2 <Tab>"_s
                               << zeilen("5,000", "", "2,000", "10,000", "") << neuR << true
                               << QStringList{Nur("die Länge L")};
    // U and b: the failure comes on leaving row 3 (for the click on row 1); the reset puts the focus on
    // row 1.
    QTest::newRow("Raute U b") << ModusParallelogramm
                               << u"@NumEditUmfang 16 @NumEdit_Kreis_Umfang 2 @NumEditReck_a"_s << leer
                               << u"NumEditReck_a"_s << false << QStringList{KeinParallelogramm};
    QTest::newRow("Raute Zeile 3 0,002 zu klein")
        << ModusParallelogramm << u"<Tab> <Tab> 0,002 <Tab>"_s << leer << u"NumEdit_Kreis_Umfang"_s << false
        << QStringList{WertZuKlein};
}

// Plays one row and reads everything back at the end. The complete list of messages is compared,
// so one too many or two in the wrong order fail as well.
void KreisseiteTest::rechnen()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(QStringList, texte);
    QFETCH(QString, fokus);
    QFETCH(bool, gesperrt);
    QFETCH(QStringList, meldungen);

    TestUmgebung env;
    env.auswaehlen(modus);
    QCOMPARE(env.form().Modus, modus);
    Spiele(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(AlleGesperrt(env, gesperrt));
    QCOMPARE(Meldetexte(env), meldungen);
    for (const auto& m : env.meldungen()) {
        // There are two kinds of message: one that mentions the NEU-Button must be a notice with
        // the information icon, any other an error with the stop icon. A case such as L = 5 with U
        // = 8 has to show both.
        const bool hinweis = m.text.contains(QLatin1String("NEU-Button"));
        QCOMPARE(m.caption, hinweis ? QStringLiteral("Hinweis") : QStringLiteral("Fehlermeldung"));
        QCOMPARE(m.flags, hinweis ? MB_ICONINFORMATION : MB_ICONSTOP);
    }
}

// The second sequence mostly enters other quantities than the first. The parallelogram shows why:
// after L and L1 it gets L and b, and rows 2 and 5, which held 3,000 and 16,000, must now stay
// empty.
void KreisseiteTest::neuSetztZurueck_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("ersterFokus");
    QTest::addColumn<QString>("nochmal");
    QTest::addColumn<QStringList>("danach");
    QTest::newRow("Kreis") << ModusKreis << u"10 <Tab>"_s << u"NumEdit_Kreis_D"_s << u"<Tab> 10 <Tab>"_s
                           << QStringList{u""_s, u"3,183"_s, u"10,000"_s, u"7,958"_s, u""_s};
    QTest::newRow("Kreisring") << ModusKreisring << u"10 <Tab> 6 <Tab>"_s << u"NumEdit_Kreis_D"_s
                               << u"10 <Tab> 6 <Tab>"_s
                               << QStringList{u""_s, u"10,000"_s, u"6,000"_s, u"50,265"_s, u""_s};
    QTest::newRow("Rechteck") << ModusRechteck << u"3 <Tab> 4 <Tab>"_s << u"NumEditReck_a"_s
                              << u"<Tab> 4 <Tab> 5 <Tab>"_s
                              << QStringList{u"3,000"_s, u"4,000"_s, u"5,000"_s, u"12,000"_s, u"14,000"_s};
    // After the failure with locked rows only NEU makes them writable again.
    QTest::newRow("Rechteck gesperrt")
        << ModusRechteck << u"3 <Tab> <Tab> 3 <Tab>"_s << u"NumEditReck_a"_s << u"3 <Tab> 4 <Tab>"_s
        << QStringList{u"3,000"_s, u"4,000"_s, u"5,000"_s, u"12,000"_s, u"14,000"_s};
    QTest::newRow("Parallelogramm") << ModusParallelogramm << u"5 <Tab> 3 <Tab>"_s << u"NumEditReck_a"_s
                                    << u"5 <Tab> <Tab> 2 <Tab>"_s
                                    << QStringList{u"5,000"_s, u""_s, u"2,000"_s, u"10,000"_s, u""_s};
}

// Checks that the rows are locked before NEU is clicked; otherwise finding them writable
// afterwards would say nothing about the button. The focus has to return to the module's first
// row.
void KreisseiteTest::neuSetztZurueck()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(QString, ersterFokus);
    QFETCH(QString, nochmal);
    QFETCH(QStringList, danach);
    TestUmgebung env;
    env.auswaehlen(modus);
    Spiele(env, ablauf);
    QVERIFY(AlleGesperrt(env, true));
    Spiele(env, u"@NEU"_s);
    QCOMPARE(Texte(env), Leer5());
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), ersterFokus);
    // The stored values went with the texts: the page computes from the new entries alone.
    Spiele(env, nochmal);
    QCOMPARE(Texte(env), danach);
}

void KreisseiteTest::zweiteEingabeRechnetNicht()
{
    // After a circle from U the fields stay writable, but nothing is recomputed until NEU.
    TestUmgebung env;
    env.auswaehlen(ModusKreis);
    // The five backspaces remove the computed 3,183 before the 7 is typed.
    Spiele(env, QStringLiteral("<Tab> 10 <Enter> @NumEdit_Kreis_D <End> <BS> <BS> <BS> <BS> <BS> 7 <Tab>"));
    // The area stays at 7,958, the value for U = 10. A new computation from D = 7 would give
    // 21,991 for U and 38,485 for A.
    QCOMPARE(Texte(env), (QStringList{u""_s, u"7,000"_s, u"10,000"_s, u"7,958"_s, u""_s}));
    QVERIFY(env.meldungen().empty());
}

// Expected look of each module. links2 and links3 are the x positions of the labels in rows 2 and
// 3, which move with the length of the text. The NEU button sits 30 pixels lower in the modules
// with five rows.
void KreisseiteTest::modulwechsel_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("label2");
    QTest::addColumn<int>("links2");
    QTest::addColumn<QString>("label3");
    QTest::addColumn<int>("links3");
    QTest::addColumn<bool>("fuenfZeilen");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QRect>("knopfLage");
    QTest::addColumn<QString>("fokus");

    QTest::newRow("Kreis") << ModusKreis << u"Kreis"_s << u"Durchmesser D"_s << 444 << u"Umfang"_s << 464
                           << false << u"Button_Kreis_Neu"_s << QRect(437, 280, 97, 33)
                           << u"NumEdit_Kreis_D"_s;
    QTest::newRow("Kreisring") << ModusKreisring << u"Kreisring"_s << u"Außendurchmesser D"_s << 429
                               << u"Innendurchmesser d"_s << 431 << false << u"Button_Kreis_Neu"_s
                               << QRect(437, 280, 97, 33) << u"NumEdit_Kreis_D"_s;
    QTest::newRow("Rechteck") << ModusRechteck << u"Rechteck"_s << u"Breite b"_s << 466 << u"Eckenmaß e"_s
                              << 456 << true << u"Button_Rechteck_Neu"_s << QRect(437, 310, 97, 33)
                              << u"NumEditReck_a"_s;
    QTest::newRow("Parallelogramm") << ModusParallelogramm << u"Parallelogramm"_s << u"Seitenlänge L1"_s
                                    << 450 << u"Breite b"_s << 465 << true << u"Button_Rechteck_Neu"_s
                                    << QRect(437, 310, 97, 33) << u"NumEditReck_a"_s;
}

// Enters the module from another one that already shows a result, so that leftovers would be seen.
// Modus 5 is reached from 7, the others from 5.
void KreisseiteTest::modulwechsel()
{
    QFETCH(int, modus);
    QFETCH(QString, titel);
    QFETCH(QString, label2);
    QFETCH(int, links2);
    QFETCH(QString, label3);
    QFETCH(int, links3);
    QFETCH(bool, fuenfZeilen);
    QFETCH(QString, knopf);
    QFETCH(QRect, knopfLage);
    QFETCH(QString, fokus);

    TestUmgebung env;
    TForm1& f = env.form();
    // Coming from another plane module: its values and button go, the reset runs.
    const int vorher = modus == 5 ? 7 : 5;
    env.auswaehlen(vorher);
    // The sequence has to fit the module left behind: one diameter completes the circle, while the
    // rectangle needs two sides.
    Spiele(env, vorher == 5 ? QStringLiteral("10 <Tab>") : QStringLiteral("3 <Tab> 4 <Tab>"));
    env.auswaehlen(modus);
    QApplication::processEvents(); // deferred deletion of the old button

    QCOMPARE(f.windowTitle(), QStringLiteral("Mensura Pro 4.0 - ") + titel);
    auto* l2 = f.findChild<QLabel*>(QStringLiteral("LabelKreis_D"));
    auto* l3 = f.findChild<QLabel*>(QStringLiteral("LabelKreis_Umfang"));
    QCOMPARE(l2->text(), label2);
    QCOMPARE(l2->x(), links2);
    QCOMPARE(l3->text(), label3);
    QCOMPARE(l3->x(), links3);
    // Rows 1 and 5 exist in every module and are merely hidden with their labels and bevels where
    // three rows are enough.
    for (const char* n :
         {"NumEditReck_a", "LabelReck_A", "BevelReck_A", "NumEditUmfang", "LabelUmfang", "BevelUmfang"})
        QCOMPARE(f.findChild<QWidget*>(QString::fromLatin1(n))->isVisible(), fuenfZeilen);
    // The area field's flag follows the number of rows: set where row 5 comes after it, clear
    // where it is the last one. Row 5 has it clear in all modules.
    QCOMPARE(env.feld("NumEdit_Kreis_Flaeche")->Entertaste(), fuenfZeilen);
    QVERIFY(!env.feld("NumEditUmfang")->Entertaste());

    QPushButton* b = f.Knopf(knopf);
    QVERIFY(b);
    QCOMPARE(b->text(), QStringLiteral("&NEU"));
    QCOMPARE(b->geometry(), knopfLage);
    // The help context is the module number plus one, for the button as well as for the fields: 7
    // for the annulus, which is module 6.
    QCOMPARE(HilfeKontext(b), modus + 1);
    QCOMPARE(HilfeKontext(env.feld("NumEdit_Kreis_D")), modus + 1);
    // The button of the other pair of modules must be gone, not just hidden, because Spiele takes
    // the first one it finds.
    QVERIFY(!f.Knopf(knopf == QLatin1String("Button_Kreis_Neu") ? QStringLiteral("Button_Rechteck_Neu")
                                                                : QStringLiteral("Button_Kreis_Neu")));
    QCOMPARE(Texte(env), (Leer5()));
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), fokus);

    // Selecting the active module again changes nothing.
    Spiele(env, modus >= 7 ? QStringLiteral("3 <Tab>") : QStringLiteral("10 <Tab>"));
    const QStringList texte = Texte(env);
    env.auswaehlen(modus);
    QCOMPARE(Texte(env), texte);
}

// Changing the number of places must write the rows anew from the stored values and not from the
// texts on display.
void KreisseiteTest::rundung()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // A circle computed first: its stored values must not appear in the annulus.
    env.auswaehlen(ModusKreis);
    Spiele(env, QStringLiteral("10 <Tab>"));
    env.auswaehlen(ModusKreisring);
    Spiele(env, QStringLiteral("10 <Tab> 6 <Tab>"));
    // The field showed 50,265, so the further digits 48246 can only come from the stored value.
    f.RundenClick(8);
    QCOMPARE(Texte(env), (QStringList{u""_s, u"10,00000000"_s, u"6,00000000"_s, u"50,26548246"_s, u""_s}));
    // The number of places must reach all five fields, including the two hidden in this module.
    for (const char* n : Felder)
        QCOMPARE(env.feld(n)->Kommastellen(), 8);
    // Going down to two places rounds the stored 50.26548 to 50,27 instead of cutting it off.
    f.RundenClick(2);
    QCOMPARE(Texte(env), (QStringList{u""_s, u"10,00"_s, u"6,00"_s, u"50,27"_s, u""_s}));

    // Rectangle: all five rows from the stored values.
    env.auswaehlen(ModusRechteck);
    // L = 3 and A = 10 give b = 10 / 3, e as the root of 9 + 11.1111 = 4,4845, and U = 2 * (3 +
    // 3.3333) = 12,6667.
    Spiele(env, QStringLiteral("3 <Tab> <Tab> <Tab> 10 <Tab>"));
    f.RundenClick(4);
    QCOMPARE(Texte(env), (QStringList{u"3,0000"_s, u"3,3333"_s, u"4,4845"_s, u"10,0000"_s, u"12,6667"_s}));
}

// 1E4000 is beyond the largest double, about 1.8E308. 1E200 still fits, but its square, needed for
// the area, does not. So the result has to be checked as well as the input.
void KreisseiteTest::uebergrosseWerte_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("ablage");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("meldung");
    QTest::newRow("Kreis 1E4000") << ModusKreis << u"NumEdit_Kreis_D"_s << u"1E4000"_s
                                  << u"Button_Kreis_Neu"_s << WertFalsch;
    QTest::newRow("Kreis Flaeche 1E4000")
        << ModusKreis << u"NumEdit_Kreis_Flaeche"_s << u"1E4000"_s << u"Button_Kreis_Neu"_s << WertFalsch;
    QTest::newRow("Kreis D 1E200") << ModusKreis << u"NumEdit_Kreis_D"_s << u"1E200"_s
                                   << u"Button_Kreis_Neu"_s << WertFalsch;
    QTest::newRow("Ring 1E4000") << ModusKreisring << u"NumEdit_Kreis_D"_s << u"1E4000"_s
                                 << u"Button_Kreis_Neu"_s << WertFalsch;
    QTest::newRow("Rechteck 1E4000") << ModusRechteck << u"NumEditReck_a"_s << u"1E4000"_s
                                     << u"Button_Rechteck_Neu"_s << WertFalsch;
    // The parallelogram reports its own message, and the focus ends in row 2 instead of on the NEU
    // button.
    QTest::newRow("Raute 1E4000") << ModusParallelogramm << u"NumEditReck_a"_s << u"1E4000"_s
                                  << u"NumEdit_Kreis_D"_s << KeinParallelogramm;
}

void KreisseiteTest::uebergrosseWerte()
{
    // A value pasted that no double holds: a message and a reset, the program goes on.
    QFETCH(int, modus);
    QFETCH(QString, feld);
    QFETCH(QString, ablage);
    QFETCH(QString, fokus);
    QFETCH(QString, meldung);
    TestUmgebung env;
    env.auswaehlen(modus);
    // The order counts: the click puts the focus in the field, the clipboard is filled, and only
    // then does the paste handler run. Leaving the field with Tab starts the check.
    env.klick(env.feld(feld.toLatin1().constData()));
    QApplication::clipboard()->setText(ablage);
    env.form().Einfgen1Click();
    env.taste(Qt::Key_Tab);
    QCOMPARE(Meldetexte(env), QStringList{meldung});
    QCOMPARE(Texte(env), (Leer5()));
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), fokus);
}

// Checks the highlight while the focus moves from field to field, partly by single pixels and
// partly by letting the box draw into a recording.
void KreisseiteTest::markeBeimBetreten()
{
    TestUmgebung env;
    auto* box = env.feld<TPaintBox>("PaintBoxKreis");
    QVERIFY(box);
    const QColor rot(255, 0, 0), silber(192, 192, 192);

    // Annulus: centre (178, 129); the ring point (cx - 95, cy) and the outer circle at the top.
    env.auswaehlen(ModusKreisring);
    QApplication::processEvents();
    // The focus starts in D, so the outer circle is marked and the ring itself still has the
    // background's silver.
    QCOMPARE(Pixel(env, 178 - 95, 129), silber);
    Spiele(env, QStringLiteral("@NumEdit_Kreis_Flaeche"));
    QCOMPARE(Pixel(env, 178 - 95, 129), rot); // drawn at once, no repaint needed
    Aufzeichnung a(box->width(), box->height());
    // Draws the box a second time into a recording. The highlight has to be part of the page's
    // state, so that a later repaint shows it too.
    box->OnPaint(a);
    QCOMPARE(a.von(Zeichenschritt::Art::FloodFill).size(), size_t(1));
    Spiele(env, QStringLiteral("@NumEdit_Kreis_D"));
    QCOMPARE(Pixel(env, 178 - 95, 129), silber);
    // At 45 degrees the radius of 110 gives 110 / 1.414 = 78 pixels in each direction, so the
    // point checked is (100, 51).
    QVERIFY(RotNahe(env, 178 - 78, 129 - 78)); // the outer circle at 135 degrees
    // Entering the NEU button clears every highlight.
    env.form().Knopf(QStringLiteral("Button_Kreis_Neu"))->setFocus();
    QApplication::processEvents();
    QCOMPARE(env.fokusName(), QStringLiteral("Button_Kreis_Neu"));
    QVERIFY(!RotNahe(env, 178 - 78, 129 - 78));
    Aufzeichnung b(box->width(), box->height());
    box->OnPaint(b);
    // A red pixel missing at one point would not be enough, so no circle in the recording may have
    // a red pen.
    for (const auto& e : b.von(Zeichenschritt::Art::Ellipse))
        QVERIFY(!(e.pen.farbe == clRed));

    // Rectangle: centre (178, 129), half sides 130 and 80.
    env.auswaehlen(ModusRechteck);
    Spiele(env, QStringLiteral("@NumEditUmfang"));
    QCOMPARE(Pixel(env, 178, 129 - 80), rot);  // top side
    QCOMPARE(Pixel(env, 178 - 130, 129), rot); // left side
    // The point (100, 100) lies inside the rectangle and well off the diagonal, which passes x =
    // 100 at about y = 177. It can turn red only when the area is filled.
    QCOMPARE(Pixel(env, 100, 100), silber);
    Spiele(env, QStringLiteral("@NumEdit_Kreis_Flaeche"));
    QCOMPARE(Pixel(env, 100, 100), rot); // filled
    // With the area marked the sides are no longer red, although the perimeter field had coloured
    // them just before.
    QVERIFY(Pixel(env, 178, 129 - 80) != rot);

    // Circle: entering fields changes nothing in the drawing.
    env.auswaehlen(ModusKreis);
    QApplication::processEvents();
    // Redraws the box so that the copy taken next shows the current state. A QImage copy keeps its
    // content when the box paints again, so the comparison at the end covers the whole picture.
    box->Zeichnen();
    const QImage vorher = box->bild();
    Spiele(env, QStringLiteral("@NumEdit_Kreis_Flaeche @NumEdit_Kreis_Umfang"));
    QCOMPARE(box->bild(), vorher);
}

// The diameter has nine digits, so its area comes to about 1.2E16, and eight places are added.
void KreisseiteTest::langesErgebnisBleibtGanz()
{
    // A result longer than the field's 23 characters shows all its places:
    // the maximum length limits only what is typed.
    TestUmgebung env;
    env.auswaehlen(ModusKreis);
    env.form().RundenClick(8);
    Spiele(env, u"123456789 <Enter>"_s);
    const QString flaeche = env.feld("NumEdit_Kreis_Flaeche")->text();
    // 17 digits, the comma and 8 places make 26 characters.
    QCOMPARE(flaeche.size(), 26);
    QVERIFY2(flaeche.startsWith(u"11970707957677210,"_s), qPrintable(flaeche));
    QCOMPARE(flaeche.size() - flaeche.indexOf(QLatin1Char(',')) - 1, 8);
    // The limit must still be 23 afterwards: showing a long result may not widen it for later
    // typing.
    QCOMPARE(env.feld("NumEdit_Kreis_Flaeche")->maxLength(), 23);
}

// Covers changes of module after which the focus sits in a field without the user having moved it
// there. In the second case NumEdit_Kreis_D keeps the focus but stands for D instead of b, so the
// figure must mark the outer circle.
void KreisseiteTest::markeNachModulwechsel_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<int>("marke"); // ring: 1 outer, 2 inner, 3 area; rectangle and parallelogram: the row

    // The focus lands in the field it had, or on it after the NEU button went away:
    // the figure shows that field's quantity red all the same.
    QTest::newRow("Kreis gerechnet, dann Kreisring")
        << 5 << u"100 <Enter>"_s << 6 << u"NumEdit_Kreis_D"_s << 1;
    QTest::newRow("Rechteck in b, dann Kreisring")
        << 7 << u"@NumEdit_Kreis_D"_s << 6 << u"NumEdit_Kreis_D"_s << 1;
    // The focus was on the NEU button of the annulus, which goes away with the module; it lands in
    // row 1, and the length has to be marked.
    QTest::newRow("Kreisring gerechnet, dann Rechteck")
        << 6 << u"10 <Tab> 6 <Tab>"_s << 7 << u"NumEditReck_a"_s << 1;
    QTest::newRow("Rechteck in L, dann Parallelogramm")
        << 7 << u"@NumEdit_Kreis_Flaeche @NumEditReck_a"_s << 8 << u"NumEditReck_a"_s << 1;
}

// Compares what the page draws with a direct call of the drawing function for the expected
// highlight. Both recordings have the size of the box, so their coordinates can be compared.
void KreisseiteTest::markeNachModulwechsel()
{
    QFETCH(int, vorher);
    QFETCH(QString, ablauf);
    QFETCH(int, modus);
    QFETCH(QString, fokus);
    QFETCH(int, marke);
    TestUmgebung env;
    env.auswaehlen(vorher);
    Spiele(env, ablauf);
    env.auswaehlen(modus);
    QCOMPARE(env.fokusName(), fokus);

    auto* box = env.feld<TPaintBox>("PaintBoxKreis");
    Aufzeichnung gezeigt(box->width(), box->height());
    box->OnPaint(gezeigt);
    Aufzeichnung erwartet(box->width(), box->height());
    // The annulus takes two flags instead of a row number: 1 gives outer alone, 2 inner alone and
    // 3 both, which means the area.
    if (modus == 6)
        Ring_Zeichnen(erwartet, box->width(), box->height(), marke != 2, marke != 1, nullptr);
    else if (modus == 7)
        Rechteck_Zeichnen(erwartet, box->width(), box->height(), marke, nullptr);
    else
        Raute_Zeichnen(erwartet, box->width(), box->height(), marke, nullptr);
    // Without this check two drawings with nothing red in them would count as equal.
    QVERIFY(!RoteSchritte(erwartet).isEmpty());
    QCOMPARE(RoteSchritte(gezeigt), RoteSchritte(erwartet));
}

// The area field is entered first, so the screen shows a filled ring that must not turn up on
// paper.
void KreisseiteTest::druckfiguren()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusKreisring);
    Spiele(env, QStringLiteral("@NumEdit_Kreis_Flaeche"));
    // The print job draws without highlight, on paper, and leaves the screen's highlight alone.
    const Papier papier{300 / 25.4, 300 / 25.4};
    // The drawing is asked for by module number, so all four figures must be available although
    // the annulus is the active module.
    for (int m = 5; m <= 8; ++m) {
        QVERIFY(PapierZeichnung(f, m));
        Aufzeichnung a(3000, 3000);
        PapierZeichnung(f, m)(a, papier);
        QVERIFY(!a.schritte.empty());
        QVERIFY(a.von(Zeichenschritt::Art::FillRect).empty());
        QVERIFY(a.von(Zeichenschritt::Art::FloodFill).empty());
    }
    auto* box = f.findChild<TPaintBox*>(QStringLiteral("PaintBoxKreis"));
    Aufzeichnung a(box->width(), box->height());
    box->OnPaint(a);
    // The filled ring on the screen must have survived the four paper drawings.
    QCOMPARE(a.von(Zeichenschritt::Art::FloodFill).size(), size_t(1));
}

void KreisseiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved per module and highlight, to be looked at.
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    // Each entry has the module number, the input to play and the name of the picture. An empty
    // input shows the highlight of the field that has the focus on arrival.
    const Seitenbild bilder[] = {
        {5, "10 <Tab>", "5-kreis"},
        {6, "", "6-ring-aussen"},
        {6, "<Tab>", "6-ring-innen"},
        {6, "<Tab> <Tab>", "6-ring-flaeche"},
        {6, "10 <Tab> 6 <Tab>", "6-ring-neu"},
        {7, "", "7-rechteck-L"},
        {7, "<Tab>", "7-rechteck-b"},
        {7, "<Tab> <Tab>", "7-rechteck-e"},
        {7, "<Tab> <Tab> <Tab>", "7-rechteck-flaeche"},
        {7, "<Tab> <Tab> <Tab> <Tab>", "7-rechteck-umfang"},
        {7, "3 <Tab> 4 <Tab>", "7-rechteck-neu"},
        {8, "", "8-raute-L"},
        {8, "<Tab>", "8-raute-L1"},
        {8, "<Tab> <Tab>", "8-raute-b"},
        {8, "<Tab> <Tab> <Tab>", "8-raute-flaeche"},
        {8, "<Tab> <Tab> <Tab> <Tab>", "8-raute-umfang"},
    };
    QVERIFY(Seitenbilder(ordner, bilder, Spiele));
    // The print figures on a page of 4 by 6 pixels per millimetre: circles must stay round.
    TestUmgebung env;
    for (int m = 5; m <= 8; ++m) {
        env.auswaehlen(m);
        // The page measures 120 by 110 mm and has more pixels down than across, so a circle of 80
        // mm covers 320 by 480 pixels in the file.
        QImage seite(120 * 4, 110 * 6, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, and the paper figures draw no background of their
        // own.
        seite.fill(Qt::white);
        {
            // The block ends the canvas and the painter before the image is saved, and before it
            // goes out of scope; a painter must not outlive the image it paints on.
            QPainter p(&seite);
            QtCanvas c(p, seite.width(), seite.height(), &seite);
            PapierZeichnung(env.form(), m)(c, Papier{4, 6});
        }
        QVERIFY(seite.save(ordner + u"/papier-"_s + QString::number(m) + u".png"_s));
    }
}

// Supplies the main function with a QApplication. The moc file has to be included after it,
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(KreisseiteTest)
#include "kreisseite_test.moc"
