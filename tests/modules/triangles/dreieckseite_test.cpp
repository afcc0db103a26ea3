// The triangle page driven as a user drives it: typing, Tab, Enter and clicks;
// read back are the fields, the focus, the read-only and enabled states, the
// messages, the run-time buttons, the circumscribed-circle view and the print job.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include "drawing/aufzeichnung.h"
#include "drawing/druckziel.h"
#include "drawing/paintbox.h"
#include "drawing/qtcanvas.h"
#include "modules/gemeinsam.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/testumgebung.h"
#include "ui/fokus.h"

using namespace Qt::StringLiterals;

namespace {

const char* const Felder[8] = {"NumEditSeiteA", "NumEditSeiteB", "NumEditSeiteC",  "NumEditAlpha",
                               "NumEditBeta",   "NumEditGamma",  "NumEditRDhoehe", "NumEditFlaeche"};

// Runs a user's input: words are typed, <Tab>, <S-Tab>, <Enter> are keys,
// @Name clicks a field or a button of the page, @D1 to @D3 the run-time
// buttons, <Runden4> chooses a rounding.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    for (const QString& wort : ablauf.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (wort == QLatin1String("<Tab>"))
            env.taste(Qt::Key_Tab);
        else if (wort == QLatin1String("<S-Tab>"))
            env.taste(Qt::Key_Backtab, Qt::ShiftModifier);
        else if (wort == QLatin1String("<Enter>"))
            env.taste(Qt::Key_Return);
        else if (wort.startsWith(QLatin1String("<Runden")))
            env.form().RundenClick(wort.mid(7, wort.size() - 8).toInt());
        else if (wort.startsWith(QLatin1String("@D"))) {
            QPushButton* b = env.form().Knopf(u"Button_"_s + wort.mid(1));
            QVERIFY(b);
            env.klick(b);
        } else if (wort == QLatin1String("@NEU"))
            env.klick(env.feld<QPushButton>("ButtonDreiNeu"));
        else if (wort.startsWith(QLatin1Char('@')))
            env.klick(env.feld(wort.mid(1).toLatin1().constData()));
        else
            env.tippe(wort);
    }
}

QStringList Texte(TestUmgebung& env)
{
    QStringList r;
    for (const char* n : Felder)
        r << env.feld(n)->text();
    return r;
}

QStringList Meldetexte(TestUmgebung& env)
{
    QStringList r;
    for (const auto& m : env.meldungen())
        r << m.text;
    return r;
}

// The input fields are read-only (the switch has locked them).
bool Gesperrt(TestUmgebung& env)
{
    for (int i = 0; i < 6; ++i)
        if (!env.feld(Felder[i])->isReadOnly())
            return false;
    return true;
}

bool ErgebnisFelderAn(TestUmgebung& env)
{
    return env.feld("NumEditRDhoehe")->isEnabled() && env.feld("NumEditFlaeche")->isEnabled();
}

QString Achtung(const char* text)
{
    return u"ACHTUNG!\n\r"_s + QString::fromUtf8(text) + u"\n\rBitte neue(n) Wert(e) eingeben !"_s;
}

QString KeinDreieck(const char* winkel)
{
    return QString::fromUtf8("ACHTUNG!\n\rMit diesen Angaben läßt sich kein eindeutiges Dreick bestimmen!\n\r"
                             "Bei der Konstellation zwei Seiten und ein Winkel, muß der angegebene\n\r"
                             "Winkel der eingeschlossene Winkel ( ") +
           QString::fromUtf8(winkel) + u" ) sein."_s;
}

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
    return QString::fromUtf8(z).split(QLatin1Char('|'));
}

} // namespace

class DreieckseiteTest : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void bilder();
};

void DreieckseiteTest::rechnen_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte"); // a, b, c, alpha, beta, gamma, height, area
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<QStringList>("meldungen");

    const QString neu = u"ButtonDreiNeu"_s;
    const QStringList keine;
    const QStringList leer = Zeilen("|||||||");

    // --- right triangle: the six cases ---
    const QStringList r345 = Zeilen("3,000|4,000|5,000|36,870|53,130||2,400|6,000");
    QTest::newRow("RD a b") << 9 << u"3 <Tab> 4 <Tab>"_s << r345 << neu << true << keine;
    QTest::newRow("RD b c") << 9 << u"<Tab> 4 <Tab> 5 <Tab>"_s << r345 << neu << true << keine;
    QTest::newRow("RD a c") << 9 << u"3 <Tab> <Tab> 5 <Tab>"_s << r345 << neu << true << keine;
    QTest::newRow("RD a alpha") << 9 << u"3 <Tab> <Tab> <Tab> 36,87 <Tab>"_s << r345 << neu << true << keine;
    QTest::newRow("RD b alpha") << 9 << u"<Tab> 4 <Tab> <Tab> 36,87 <Tab>"_s << r345 << neu << true << keine;
    // beta = 30 with c = 10: alpha = 60 first; Enter in beta goes back to a, which solves.
    QTest::newRow("RD c beta, Enter in beta")
        << 9 << u"<Tab> <Tab> 10 <Tab> <Tab> 30 <Enter>"_s
        << Zeilen("8,660|5,000|10,000|60,000|30,000||4,330|21,651") << neu << true << keine;
    QTest::newRow("RD a beta, Enter in beta")
        << 9 << u"3 <Tab> <Tab> <Tab> <Tab> 60 <Enter>"_s
        << Zeilen("3,000|5,196|6,000|30,000|60,000||2,598|7,794") << neu << true << keine;
    // The value typed last counts only once another input field is entered.
    QTest::newRow("RD Tab auf NEU rechnet nicht") << 9 << u"3 <Tab> <Tab> <Tab> <Tab> 40 <Tab>"_s
                                                  << Zeilen("3,000||||40,000|||") << neu << false << keine;
    QTest::newRow("RD ein Wert") << 9 << u"3 <Tab> <Tab>"_s << Zeilen("3,000|||||||") << u"NumEditSeiteC"_s
                                 << false << keine;
    // --- right triangle: the four checks ---
    QTest::newRow("RD c = a") << 9 << u"3 <Tab> <Tab> 3 <Tab>"_s << Zeilen("3,000|||||||")
                              << u"NumEditSeiteC"_s << false << QStringList{SeiteCZuKlein};
    QTest::newRow("RD c < a") << 9 << u"4 <Tab> <Tab> 3 <Tab>"_s << Zeilen("4,000|||||||")
                              << u"NumEditSeiteC"_s << false << QStringList{SeiteCZuKlein};
    QTest::newRow("RD zwei Winkel") << 9 << u"<Tab> <Tab> <Tab> 30 <Tab> 60 <Enter>"_s << leer
                                    << u"NumEditAlpha"_s << false << QStringList{ZweiWinkel};
    QTest::newRow("RD alpha 90") << 9 << u"3 <Tab> <Tab> <Tab> 90 <Tab>"_s << Zeilen("3,000|||||||")
                                 << u"NumEditAlpha"_s << false << QStringList{AlphaZuGross};
    QTest::newRow("RD beta 95") << 9 << u"<Tab> <Tab> <Tab> <Tab> 95 <Enter>"_s << leer << u"NumEditBeta"_s
                                << false << QStringList{BetaZuGross};
    QTest::newRow("RD zu duenn") << 9 << u"0,001 <Tab> 10000000000000000000000 <Tab>"_s << leer << neu
                                 << false << QStringList{Wertebereich};

    // --- general triangle: the worked figures; NEU's enter shows the height B_b and passes on ---
    const QString d2 = u"Button_D2"_s;
    QTest::newRow("BD 3 4 5") << 10 << u"3 <Tab> 4 <Tab> 5 <Tab>"_s
                              << Zeilen("3,000|4,000|5,000|36,870|53,130|90,000|3,000|6,000") << d2 << true
                              << keine;
    QTest::newRow("BD 7 3 5") << 10 << u"7 <Enter> 3 <Enter> 5 <Enter>"_s
                              << Zeilen("7,000|3,000|5,000|120,000|21,787|38,213|4,330|6,495") << d2 << true
                              << keine;
    QTest::newRow("BD a b gamma, Enter in gamma")
        << 10 << u"5 <Tab> 5 <Tab> <Tab> <Tab> <Tab> 60 <Enter>"_s
        << Zeilen("5,000|5,000|5,000|60,000|60,000|60,000|4,330|10,825") << d2 << true << keine;
    QTest::newRow("BD b c alpha120") << 10 << u"<Tab> 3 <Tab> 5 <Tab> 120 <Tab>"_s
                                     << Zeilen("7,000|3,000|5,000|120,000|21,787|38,213|4,330|6,495") << d2
                                     << true << keine;
    QTest::newRow("BD a alpha beta") << 10 << u"4 <Tab> <Tab> <Tab> 30 <Tab> 60 <Tab>"_s
                                     << Zeilen("4,000|6,928|8,000|30,000|60,000|90,000|4,000|13,856") << d2
                                     << true << keine;
    QTest::newRow("BD zwei Werte") << 10 << u"3 <Tab> 4 <Tab>"_s << Zeilen("3,000|4,000||||||")
                                   << u"NumEditSeiteC"_s << false << keine;
    // --- general triangle: the checks and their focus rules ---
    QTest::newRow("BD a b alpha") << 10 << u"3 <Tab> 4 <Tab> <Tab> 30 <Tab>"_s << Zeilen("3,000|4,000||||||")
                                  << u"NumEditGamma"_s << false << QStringList{KeinDreieck("Gamma")};
    QTest::newRow("BD a b beta aus gamma")
        << 10 << u"3 <Tab> 4 <Tab> <Tab> <Tab> 30 <Tab>"_s << Zeilen("3,000|4,000||||||")
        << u"NumEditSeiteC"_s << false << QStringList{KeinDreieck("Gamma")};
    QTest::newRow("BD a b beta aus alpha")
        << 10 << u"3 <Tab> 4 <Tab> <Tab> <Tab> 30 @NumEditAlpha"_s << Zeilen("3,000|4,000||||||")
        << u"NumEditGamma"_s << false << QStringList{KeinDreieck("Gamma")};
    QTest::newRow("BD a c alpha aus beta")
        << 10 << u"3 <Tab> <Tab> 5 <Tab> 30 <Tab>"_s << Zeilen("3,000||5,000|||||") << u"NumEditSeiteB"_s
        << false << QStringList{KeinDreieck("Beta")};
    QTest::newRow("BD a c alpha aus gamma")
        << 10 << u"3 <Tab> <Tab> 5 <Tab> 30 @NumEditGamma"_s << Zeilen("3,000||5,000|||||")
        << u"NumEditBeta"_s << false << QStringList{KeinDreieck("Beta")};
    QTest::newRow("BD a c gamma") << 10 << u"3 <Tab> <Tab> 5 <Tab> <Tab> <Tab> 30 <Enter>"_s
                                  << Zeilen("3,000||5,000|||||") << u"NumEditBeta"_s << false
                                  << QStringList{KeinDreieck("Beta")};
    QTest::newRow("BD b c beta") << 10 << u"<Tab> 3 <Tab> 5 <Tab> <Tab> 30 <Tab>"_s
                                 << Zeilen("|3,000|5,000|||||") << u"NumEditAlpha"_s << false
                                 << QStringList{KeinDreieck("Alpha")};
    QTest::newRow("BD b c gamma") << 10 << u"<Tab> 3 <Tab> 5 <Tab> <Tab> <Tab> 30 <Enter>"_s
                                  << Zeilen("|3,000|5,000|||||") << u"NumEditAlpha"_s << false
                                  << QStringList{KeinDreieck("Alpha")};
    QTest::newRow("BD c zu lang") << 10 << u"1 <Tab> 2 <Tab> 3 <Tab>"_s << Zeilen("1,000|2,000||||||")
                                  << u"NumEditSeiteC"_s << false
                                  << QStringList{Achtung("Die Seite c ist zu lang.")};
    QTest::newRow("BD b zu lang") << 10 << u"5 <Tab> 20 <Tab> 3 <Tab>"_s << Zeilen("5,000||3,000|||||")
                                  << u"NumEditSeiteB"_s << false
                                  << QStringList{Achtung("Die Seite b ist zu lang.")};
    QTest::newRow("BD gamma zu klein")
        << 10 << u"5 <Tab> 3 <Tab> <Tab> <Tab> <Tab> 0,001 <Enter>"_s << Zeilen("5,000|3,000||||||")
        << u"NumEditGamma"_s << false << QStringList{Achtung("Der Winkel Gamma ist zu klein.")};
    QTest::newRow("BD Winkelsumme") << 10 << u"2 <Tab> <Tab> <Tab> 100 <Tab> 80 <Tab>"_s
                                    << Zeilen("2,000|||||||") << u"NumEditAlpha"_s << false
                                    << QStringList{
                                           Achtung("Die Summe aller Winkel ist im Dreieck 180 Grad.")};
    QTest::newRow("BD drei Winkel") << 10 << u"<Tab> <Tab> <Tab> 30 <Tab> 60 <Tab> 90 <Enter>"_s << leer
                                    << u"NumEditAlpha"_s << false
                                    << QStringList{
                                           Achtung("Mit drei Winkeln kann man kein Dreieck berechnen.")};
    QTest::newRow("BD alpha 180") << 10 << u"<Tab> <Tab> <Tab> 180 <Tab>"_s << leer << u"NumEditAlpha"_s
                                  << false
                                  << QStringList{Achtung("Der Winkel Alpha wurde falsch eingegben.")};
    QTest::newRow("BD alpha 200 mit Seite")
        << 10 << u"3 <Tab> <Tab> <Tab> 200 <Tab>"_s << Zeilen("3,000|||||||") << u"NumEditAlpha"_s << false
        << QStringList{Achtung("Der Winkel Alpha wurde falsch eingegben.")};
    // Four places: a side below 0.001 with two above 1 solves, then is out of range: message and reset.
    QTest::newRow("BD ausserhalb") << 10 << u"<Runden4> 0,0009 <Tab> 2 <Tab> 2 <Tab>"_s << leer << neu
                                   << false << QStringList{Wertebereich};
    QTest::newRow("BD ausserhalb bei drei Stellen nicht eingebbar")
        << 10 << u"0,0009 <Tab> 2 <Tab> 2 <Tab>"_s << Zeilen("0,000|2,000|2,000|||||") << u"NumEditAlpha"_s
        << false << keine;
}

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
    QCOMPARE(env.fokusName(), u"NumEditSeiteA"_s);
    Spiele(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QCOMPARE(env.fokusName(), fokus);
    QCOMPARE(Gesperrt(env), gesperrt);
    // The result fields are enabled exactly while a result is shown.
    QCOMPARE(ErgebnisFelderAn(env), gesperrt);
    QCOMPARE(Berechnet == 1, gesperrt);
    QCOMPARE(Meldetexte(env), meldungen);
    for (const auto& m : env.meldungen()) {
        QCOMPARE(m.caption, u"Fehlermeldung"_s);
        QCOMPARE(m.flags, MB_ICONSTOP);
    }
}

void DreieckseiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved per module, orientation and highlight, to be looked at.
    const QString ordner = qEnvironmentVariable("MENSURA_BILDER");
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    QDir().mkpath(ordner);
    struct Bild {
        int modus;
        const char* ablauf;
        const char* name;
    };
    const Bild bilder[] = {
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
    for (const Bild& b : bilder) {
        TestUmgebung env;
        env.auswaehlen(b.modus);
        Spiele(env, QString::fromLatin1(b.ablauf));
        QApplication::processEvents();
        QVERIFY(env.form().grab().save(ordner + QLatin1Char('/') + QString::fromLatin1(b.name) + u".png"_s));
    }
}

QTEST_MAIN(DreieckseiteTest)
#include "dreieckseite_test.moc"
