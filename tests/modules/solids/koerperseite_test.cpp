// The solids page driven as a user drives it: typing, Tab, Enter, clicks and
// the answers to the pyramid's question; read back are the fields, the focus,
// the read-only state, the messages, the layout per solid and the figure.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStringList>
#include <QTimer>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "drawing/qtcanvas.h"
#include "modules/gemeinsam.h"
#include "modules/planefigures/modus.h"
#include "modules/solids/koerperfiguren.h"
#include "modules/solids/modus.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

const char* const Felder[8] = {"NumEdit_Koerper1",    "NumEdit_Koerper2",   "NumEdit_Koerper3",
                               "NumEdit_Koerper4",    "NumEdit_Koerper5",   "NumEdit_Koerper6",
                               "NumEditKoerperplus1", "NumEditKoerperplus2"};

QString Achtung(const char* text)
{
    return u"ACHTUNG!\n\r"_s + QString::fromUtf8(text) + u"\n\rBitte neue(n) Wert(e) eingeben !"_s;
}

const QString FrageText = QString::fromUtf8(
    "ACHTUNG!\n\rMit den Werten läst sich keine eindeutige Pyramide berechnen !\n\rWenn Sie mit einer "
    "quatratischen Grungfläche einverstanden sind drücken Sie OK !\n\rWenn nicht, dann drücken Sie Abbrechen "
    "und Sie können a oder b eintragen !");

// A user's input (see Abspielen). The page's own words: @n clicks field n (1 to 6),
// @NEU clicks "&NEU".
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    Abspielen(env, ablauf, [&env](const QString& wort) {
        if (wort == u"@NEU"_s)
            env.klick(env.feld<QPushButton>("ButtonKoerperNeu"));
        else if (wort.startsWith(QLatin1Char('@')))
            env.klick(env.feld(Felder[wort.mid(1).toInt() - 1]));
        else
            return Wort::Fremd;
        return Wort::Getan;
    });
}

// Fields 1 to 6, then the two extra results.
QStringList Texte(TestUmgebung& env)
{
    return FeldTexte(env, Felder);
}

QStringList Zeilen(std::initializer_list<const char*> texte)
{
    QStringList r;
    for (const char* t : texte)
        r << QString::fromUtf8(t);
    while (r.size() < 8)
        r << QString();
    return r;
}

// Fields 1 to 6.
bool AlleGesperrt(TestUmgebung& env, bool gesperrt)
{
    return FelderGesperrt(env, std::span(Felder).first(6), gesperrt);
}

TPaintBox* Box(TestUmgebung& env)
{
    return env.feld<TPaintBox>("PaintBoxkoerper");
}

// What a drawing paints red: each red operation with its points, red texts counted too.
QStringList RoteSchritte(const Aufzeichnung& a)
{
    return ::RoteSchritte(a, true);
}

KoerperFigur FigurVon(int modus)
{
    const KoerperFigur figuren[6] = {ZeichnePrisma,   ZeichneZylinder, ZeichneHohlzylinder,
                                     ZeichnePyramide, ZeichneKegel,    ZeichneKugel};
    return figuren[modus - 12];
}

} // namespace

class KoerperseiteTest : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void grundflaecheFrage_data();
    void grundflaecheFrage();
    void frageImEchtenFenster();
    void modulwechsel_data();
    void modulwechsel();
    void enterAmEnde_data();
    void enterAmEnde();
    void neuGibtFrei();
    void rundung();
    void markierung_data();
    void markierung();
    void rechnenNachDemMalen();
    void bilder();
};

void KoerperseiteTest::rechnen_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte"); // fields 1 to 6, extras 1 and 2
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<QStringList>("meldungen");

    const QString neu = u"ButtonKoerperNeu"_s;
    const QStringList leer = Zeilen({});
    const QStringList keine;

    // --- prism ---
    QTest::newRow("Prisma 3 4 12") << ModusPrisma << u"3 <Tab> 4 <Tab> 12 <Tab>"_s
                                   << Zeilen({"3,00000000", "4,00000000", "12,00000000", "13,00000000",
                                              "144,00000000", "", "192,00000000"})
                                   << neu << true << keine;
    // The diagonal 5 is not longer than that of the base: a reset, the focus back to a.
    QTest::newRow("Prisma Diagonale zu klein")
        << ModusPrisma << u"3 <Tab> 4 <Tab> <Tab> 5 <Tab>"_s << leer << u"NumEdit_Koerper1"_s << false
        << QStringList{Achtung("Die Diagonale ist zu klein - Programm beginnt von vorne !")};
    // Enter in the last field wraps to a, where b, D and V are tried; the reset from a goes to b.
    QTest::newRow("Prisma nicht eindeutig")
        << ModusPrisma << u"<Tab> 4 <Tab> <Tab> 13 <Tab> 144 <Enter>"_s << leer << u"NumEdit_Koerper2"_s
        << false << QStringList{Achtung("Mit den Werten läst sich kein eindeutiges Prisma berechnen.")};
    // A pasted value no double holds is a wrong number.
    QTest::newRow("Prisma 1E4000") << ModusPrisma << u"<Ablage:1E4000> <Tab> 4 <Tab> 12 <Tab>"_s << leer
                                   << u"NumEdit_Koerper1"_s << false
                                   << QStringList{Achtung("Eine der eingegebenen Zahlen ist falsch !")};

    // --- cylinder ---
    QTest::newRow("Zylinder D 2 h 5") << ModusZylinder << u"2 <Tab> 5 <Tab>"_s
                                      << Zeilen({"", "2,00000000", "5,00000000", "3,14159265", "15,70796327",
                                                 "", "31,41592654", "37,69911184"})
                                      << neu << true << keine;
    QTest::newRow("Zylinder h 5 A") << ModusZylinder << u"<Tab> 5 <Tab> 3,14159265 <Tab>"_s
                                    << Zeilen({"", "2,00000000", "5,00000000", "3,14159265", "15,70796325",
                                               "", "31,41592652", "37,69911182"})
                                    << neu << true << keine;
    QTest::newRow("Zylinder D mit A")
        << ModusZylinder << u"2 <Tab> <Tab> 3 <Tab>"_s << leer << u"NumEdit_Koerper2"_s << false
        << QStringList{Achtung("Mit den Werten läst sich kein Zylinder berechnen !")};

    // --- hollow cylinder ---
    QTest::newRow("Hohlzylinder 10 6 10")
        << ModusHohlzylinder << u"10 <Tab> 6 <Tab> 10 <Tab>"_s
        << Zeilen({"", "10,00000000", "6,00000000", "10,00000000", "502,65482457"}) << neu << true << keine;
    // d = D: the message, the values stay, the focus goes to d.
    QTest::newRow("Hohlzylinder d zu gross")
        << ModusHohlzylinder << u"6 <Tab> 6 <Tab>"_s << Zeilen({"", "6,00000000", "6,00000000"})
        << u"NumEdit_Koerper3"_s << false << QStringList{Achtung("Der Innendurchmesser ist zu groß !")};

    // --- pyramid ---
    QTest::newRow("Pyramide 6 8 12") << ModusPyramide << u"6 <Tab> 8 <Tab> 12 <Tab>"_s
                                     << Zeilen({"6,00000000", "8,00000000", "12,00000000", "13,00000000",
                                                "48,00000000", "192,00000000", "174,84919886"})
                                     << neu << true << keine;
    QTest::newRow("Pyramide s zu klein, s geleert")
        << ModusPyramide << u"6 <Tab> <Tab> <Tab> 2 <Tab> 48 <Tab>"_s
        << Zeilen({"6,00000000", "", "", "", "48,00000000"}) << u"NumEdit_Koerper4"_s << false
        << QStringList{Achtung("Der Wert s ist zu klein !")};
    // s passes the weak test of half of a; the root of the height fails: no "nan", a reset.
    QTest::newRow("Pyramide schwache Probe")
        << ModusPyramide << u"6 <Tab> <Tab> <Tab> 4 <Tab> 48 <Tab>"_s << leer << u"NumEdit_Koerper1"_s
        << false << QStringList{Achtung("Eine der eingegebenen Zahlen ist falsch !")};

    // --- cone ---
    QTest::newRow("Kegel D 6 h 4") << ModusKegel << u"6 <Tab> 4 <Tab>"_s
                                   << Zeilen({"6,00000000", "4,00000000", "5,00000000", "28,27433388",
                                              "37,69911184", "", "47,12388980", "75,39822369"})
                                   << neu << true << keine;
    QTest::newRow("Kegel s 5 A") << ModusKegel << u"<Tab> <Tab> 5 <Tab> 50,26548246 <Tab>"_s
                                 << Zeilen({"8,00000000", "3,00000000", "5,00000000", "50,26548246",
                                            "50,26548246", "", "62,83185307", "113,09733553"})
                                 << neu << true << keine;
    QTest::newRow("Kegel D 6 s 3") << ModusKegel << u"6 <Tab> <Tab> 3 <Tab>"_s << Zeilen({"6,00000000"})
                                   << u"NumEdit_Koerper3"_s << false
                                   << QStringList{Achtung("Die Seitenkante s ist zu klein !")};

    // --- sphere ---
    QTest::newRow("Kugel D 2") << ModusKugel << u"2 <Tab>"_s
                               << Zeilen({"", "2,00000000", "12,56637061", "4,18879020"}) << neu << true
                               << keine;
    // Enter in the volume wraps to D, where the volume is tried.
    QTest::newRow("Kugel V") << ModusKugel << u"<Tab> <Tab> 113,09733553 <Enter>"_s
                             << Zeilen({"", "6,00000000", "113,09733553", "113,09733553"}) << neu << true
                             << keine;
}

void KoerperseiteTest::rechnen()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(QStringList, texte);
    QFETCH(QString, fokus);
    QFETCH(bool, gesperrt);
    QFETCH(QStringList, meldungen);

    TestUmgebung env;
    env.form().RundenClick(8);
    env.auswaehlen(modus);
    QCOMPARE(env.form().Modus, modus);
    Spiele(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(AlleGesperrt(env, gesperrt));
    QCOMPARE(Berechnet, short(gesperrt ? 1 : 0));
    QCOMPARE(Meldetexte(env), meldungen);
    for (const auto& m : env.meldungen()) {
        QCOMPARE(m.caption, u"Fehlermeldung"_s);
        QCOMPARE(m.flags, MB_ICONSTOP);
    }
}

void KoerperseiteTest::grundflaecheFrage_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<int>("antwort");
    QTest::addColumn<QStringList>("texte");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QString>("weiter");     // typed after the answer
    QTest::addColumn<QStringList>("danach"); // the fields then
    QTest::addColumn<int>("fragen");         // questions asked in all

    const QStringList quadrat = Zeilen({"4,00000000", "4,00000000", "3,00000000", "4,12310563", "16,00000000",
                                        "16,00000000", "28,84441020"});
    QTest::newRow("OK") << u"<Tab> <Tab> 3 <Tab> <Tab> 16 <Tab>"_s << IDOK << quadrat << u"ButtonKoerperNeu"_s
                        << QString() << quadrat << 1;
    // Cancel: nothing computed, the focus to a for a or b; with a = 2 no question, b = 8.
    QTest::newRow("Abbrechen, dann a")
        << u"<Tab> <Tab> 3 <Tab> <Tab> 16 <Tab>"_s << IDCANCEL
        << Zeilen({"", "", "3,00000000", "", "16,00000000"}) << u"NumEdit_Koerper1"_s << u"2 <Tab>"_s
        << Zeilen({"2,00000000", "8,00000000", "3,00000000", "5,09901951", "16,00000000", "16,00000000",
                   "35,29822128"})
        << 1;
    // The s the user gave stays when he cancels; with b it is computed anew.
    QTest::newRow("Abbrechen behaelt s") << u"<Tab> <Tab> 3 <Tab> 7 <Tab> 16 <Tab>"_s << IDCANCEL
                                         << Zeilen({"", "", "3,00000000", "7,00000000", "16,00000000"})
                                         << u"NumEdit_Koerper1"_s << u"<Tab> 8 <Tab>"_s
                                         << Zeilen({"2,00000000", "8,00000000", "3,00000000", "5,09901951",
                                                    "16,00000000", "16,00000000", "35,29822128"})
                                         << 1;
}

void KoerperseiteTest::grundflaecheFrage()
{
    QFETCH(QString, ablauf);
    QFETCH(int, antwort);
    QFETCH(QStringList, texte);
    QFETCH(QString, fokus);
    QFETCH(QString, weiter);
    QFETCH(QStringList, danach);
    QFETCH(int, fragen);

    TestUmgebung env;
    env.antworte(antwort);
    env.form().RundenClick(8);
    env.auswaehlen(ModusPyramide);
    Spiele(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QCOMPARE(env.fokusName(), fokus);
    Spiele(env, weiter);
    QCOMPARE(Texte(env), danach);
    QCOMPARE(int(env.meldungen().size()), fragen);
    for (const auto& m : env.meldungen()) {
        QCOMPARE(m.text, FrageText);
        QCOMPARE(m.caption, u"Fehlermeldung"_s);
        QCOMPARE(m.flags, MB_OKCANCEL);
    }
}

void KoerperseiteTest::frageImEchtenFenster()
{
    // The question as the user sees it: its text, OK and "Abbrechen", as the text says.
    TestUmgebung env;
    env.form().RundenClick(8);
    env.auswaehlen(ModusPyramide);
    Meldungen::setAntwort({});
    QString titel, text;
    QStringList knoepfe;
    Spiele(env, u"<Tab> <Tab> 3 <Tab> <Tab> 16"_s);
    // The box is answered from the event loop it runs: whenever it shows.
    QTimer warten;
    QObject::connect(&warten, &QTimer::timeout, &warten, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        warten.stop();
        titel = box->windowTitle();
        text = box->text();
        for (QAbstractButton* b : box->buttons())
            knoepfe << b->text().remove(QLatin1Char('&'));
        box->button(QMessageBox::Cancel)->click();
    });
    warten.start(10);
    Spiele(env, u"<Tab>"_s);
    QTRY_VERIFY(!warten.isActive());
    QCOMPARE(titel, u"Fehlermeldung"_s);
    QCOMPARE(text, QString(FrageText).replace(u"\n\r"_s, u"\n"_s));
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{u"Abbrechen"_s, u"OK"_s}));
    QCOMPARE(env.fokusName(), u"NumEdit_Koerper1"_s);
    QCOMPARE(Texte(env), Zeilen({"", "", "3,00000000", "", "16,00000000"}));
}

void KoerperseiteTest::modulwechsel_data()
{
    QTest::addColumn<int>("vorher");
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("labels"); // rows 1 to 6, extras 1 and 2; empty: hidden
    QTest::addColumn<QList<int>>("links");
    QTest::addColumn<int>("neuOben");
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QList<bool>>("entertaste"); // fields 4, 5, 6

    QTest::newRow("Prisma") << 13 << 12 << u"Prisma"_s
                            << Zeilen({"Länge a", "Länge b", "Höhe h", "Diagonale D", "Volumen", "",
                                       "Die Oberfläche beträgt :", ""})
                            << QList<int>{464, 464, 466, 452, 462, 0, 126, 0} << 300 << u"NumEdit_Koerper1"_s
                            << QList<bool>{true, false, false};
    // From the prism: row 1 goes, the extra rows change their captions.
    QTest::newRow("Prisma nach Zylinder")
        << 12 << 13 << u"Zylinder"_s
        << Zeilen({"", "Durchmesser D", "Höhe h", "Grundfläche A", "Volumen", "",
                   "Der Mantel beträgt :", "Die Oberfläche beträgt :"})
        << QList<int>{0, 445, 466, 446, 462, 0, 136, 126} << 300 << u"NumEdit_Koerper2"_s
        << QList<bool>{true, false, false};
    QTest::newRow("Hohlzylinder") << 12 << 14 << u"Hohlzylinder"_s
                                  << Zeilen({"", "Durchmesser D", "Durchmesser d", "Höhe h", "Volumen"})
                                  << QList<int>{0, 445, 445, 466, 462, 0, 0, 0} << 280
                                  << u"NumEdit_Koerper2"_s << QList<bool>{true, false, false};
    QTest::newRow("Pyramide") << 13 << 15 << u"Pyramide"_s
                              << Zeilen({"Länge a", "Länge b", "Höhe h", "Seitenkante s", "Fläche A",
                                         "Volumen", "Der Mantel beträgt :", ""})
                              << QList<int>{464, 464, 466, 450, 461, 462, 136, 0} << 328
                              << u"NumEdit_Koerper1"_s << QList<bool>{true, true, false};
    QTest::newRow("Kegel") << 17 << 16 << u"Kegel"_s
                           << Zeilen({"Durchmesser D", "Höhe h", "Seitenkante s", "Grundfläche A", "Volumen",
                                      "", "Der Mantel beträgt :", "Die Oberfläche beträgt :"})
                           << QList<int>{445, 466, 450, 446, 462, 0, 136, 126} << 300 << u"NumEdit_Koerper1"_s
                           << QList<bool>{true, false, false};
    QTest::newRow("Kugel") << 15 << 17 << u"Kugel"_s
                           << Zeilen({"", "Durchmesser D", "Oberfläche O", "Volumen"})
                           << QList<int>{0, 445, 450, 462, 0, 0, 0, 0} << 250 << u"NumEdit_Koerper2"_s
                           << QList<bool>{false, false, false};
}

void KoerperseiteTest::modulwechsel()
{
    QFETCH(int, vorher);
    QFETCH(int, modus);
    QFETCH(QString, titel);
    QFETCH(QStringList, labels);
    QFETCH(QList<int>, links);
    QFETCH(int, neuOben);
    QFETCH(QString, fokus);
    QFETCH(QList<bool>, entertaste);

    TestUmgebung env;
    TForm1& f = env.form();
    // Coming from another solid with a result: its values go, its lock goes, the reset runs.
    env.auswaehlen(vorher);
    Spiele(env, u"2 <Tab> 5 <Tab> 7 <Tab>"_s);
    QVERIFY(AlleGesperrt(env, true));
    env.auswaehlen(modus);

    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - "_s + titel);
    const char* labelNamen[8] = {"LabelKoerper1", "LabelKoerper2", "LabelKoerper3",     "LabelKoerper4",
                                 "LabelKoerper5", "LabelKoerper6", "LabelKoerperplus1", "LabelKoerperplus2"};
    const char* rahmenNamen[8] = {"BevelKoerper1", "BevelKoerper2", "BevelKoerper3",     "BevelKoerper4",
                                  "BevelKoerper5", "BevelKoerper6", "BevelKoerperplus1", "BevelKoerperplus2"};
    for (int i = 0; i < 8; ++i) {
        auto* l = env.feld<QLabel>(labelNamen[i]);
        const bool gezeigt = !labels[i].isEmpty();
        QVERIFY2(l->isVisible() == gezeigt, labelNamen[i]);
        QVERIFY2(env.feld<QWidget>(rahmenNamen[i])->isVisible() == gezeigt, rahmenNamen[i]);
        QVERIFY2(env.feld(Felder[i])->isVisible() == gezeigt, Felder[i]);
        if (gezeigt) {
            QCOMPARE(l->text(), labels[i]);
            QCOMPARE(l->x(), links[i]);
            QCOMPARE(l->buddy(), env.feld(Felder[i]));
        }
    }
    auto* neu = env.feld<QPushButton>("ButtonKoerperNeu");
    QCOMPARE(neu->geometry(), QRect(440, neuOben, 89, 25));
    QCOMPARE(neu->text(), u"&NEU"_s);
    QCOMPARE(HilfeKontext(env.feld(Felder[1])), modus + 1);
    QCOMPARE(Texte(env), Zeilen({}));
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), fokus);
    for (int k = 4; k <= 6; ++k)
        QCOMPARE(env.feld(Felder[k - 1])->Entertaste(), entertaste[k - 4]);
    // The extra fields are read-only always.
    for (int i = 6; i < 8; ++i)
        QVERIFY(env.feld(Felder[i])->isReadOnly());

    // Selecting the active module again changes nothing.
    Spiele(env, u"3 <Tab>"_s);
    const QStringList texte = Texte(env);
    env.auswaehlen(modus);
    QCOMPARE(Texte(env), texte);
}

void KoerperseiteTest::enterAmEnde_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<int>("letztes");
    QTest::addColumn<QString>("umlauf"); // the field Enter in the last one goes to before a result
    QTest::addColumn<QString>("werte");  // typed from the first field to a result
    QTest::newRow("Prisma") << ModusPrisma << 5 << u"NumEdit_Koerper1"_s << u"3 <Tab> 4 <Tab> 12 <Tab>"_s;
    QTest::newRow("Zylinder") << ModusZylinder << 5 << u"NumEdit_Koerper2"_s << u"2 <Tab> 5 <Tab>"_s;
    QTest::newRow("Hohlzylinder") << ModusHohlzylinder << 5 << u"NumEdit_Koerper2"_s
                                  << u"10 <Tab> 6 <Tab> 10 <Tab>"_s;
    QTest::newRow("Pyramide") << ModusPyramide << 6 << u"NumEdit_Koerper1"_s << u"6 <Tab> 8 <Tab> 12 <Tab>"_s;
    QTest::newRow("Kegel") << ModusKegel << 5 << u"NumEdit_Koerper1"_s << u"6 <Tab> 4 <Tab>"_s;
    QTest::newRow("Kugel") << ModusKugel << 4 << u"NumEdit_Koerper2"_s << u"2 <Enter>"_s;
}

void KoerperseiteTest::enterAmEnde()
{
    QFETCH(int, modus);
    QFETCH(int, letztes);
    QFETCH(QString, umlauf);
    QFETCH(QString, werte);
    TestUmgebung env;
    env.auswaehlen(modus);
    // Before a result: Enter in the last field wraps around to the first one.
    Spiele(env, u"@"_s + QString::number(letztes) + u" <Enter>"_s);
    QCOMPARE(env.fokusName(), umlauf);
    QVERIFY(env.meldungen().empty());
    // After a result: it goes on to "&NEU".
    Spiele(env, werte);
    QCOMPARE(env.fokusName(), u"ButtonKoerperNeu"_s);
    Spiele(env, u"@"_s + QString::number(letztes));
    QCOMPARE(env.fokusName(), QString::fromLatin1(Felder[letztes - 1]));
    Spiele(env, u"<Enter>"_s);
    QCOMPARE(env.fokusName(), u"ButtonKoerperNeu"_s);
    // From "&NEU" Tab reaches the extra results shown, to be copied from the keyboard.
    if (!env.feld("NumEditKoerperplus1")->isHidden()) {
        Spiele(env, u"<Tab>"_s);
        QCOMPARE(env.fokusName(), u"NumEditKoerperplus1"_s);
    }
}

void KoerperseiteTest::neuGibtFrei()
{
    TestUmgebung env;
    env.auswaehlen(ModusZylinder);
    QVERIFY(!env.feld("NumEditKoerperplus1")->isEnabled()); // until the first result
    Spiele(env, u"2 <Tab> 5 <Tab>"_s);
    // After a result every numeric field is read-only, those of other pages too.
    QVERIFY(AlleGesperrt(env, true));
    QVERIFY(env.feld("NumEdit_Kreis_D")->isReadOnly());
    QVERIFY(env.feld("NumEditKoerperplus1")->isEnabled());
    QVERIFY(env.feld("NumEditKoerperplus2")->isEnabled());
    // Typing into a locked field changes nothing and computes nothing.
    Spiele(env, u"@2 9 <Tab>"_s);
    QCOMPARE(Texte(env)[1], u"2,000"_s);
    Spiele(env, u"@NEU"_s);
    QCOMPARE(Texte(env), Zeilen({}));
    QVERIFY(AlleGesperrt(env, false));
    QVERIFY(!env.feld("NumEdit_Kreis_D")->isReadOnly());
    QVERIFY(env.feld("NumEditKoerperplus1")->isReadOnly()); // the extra results are never typed into
    QCOMPARE(env.fokusName(), u"NumEdit_Koerper2"_s);
    QCOMPARE(Berechnet, short(0));
    // The stored values went with the texts: the page computes from the new entries alone.
    Spiele(env, u"<Tab> 5 <Tab> 3,142 <Tab>"_s);
    QCOMPARE(Texte(env).mid(1, 4), (QStringList{u"2,000"_s, u"5,000"_s, u"3,142"_s, u"15,710"_s}));
}

void KoerperseiteTest::rundung()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusKegel);
    Spiele(env, u"6 <Tab> 4 <Tab>"_s);
    QCOMPARE(Texte(env), Zeilen({"6,000", "4,000", "5,000", "28,274", "37,699", "", "47,124", "75,398"}));
    // The results from the stored values, not from the 3-place texts.
    f.RundenClick(8);
    QCOMPARE(Texte(env), Zeilen({"6,00000000", "4,00000000", "5,00000000", "28,27433388", "37,69911184", "",
                                 "47,12388980", "75,39822369"}));
    f.RundenClick(2);
    QCOMPARE(Texte(env), Zeilen({"6,00", "4,00", "5,00", "28,27", "37,70", "", "47,12", "75,40"}));
    for (const char* n : Felder)
        QCOMPARE(env.feld(n)->Kommastellen(), 2);

    // Another module active: the places change, the solids' texts stay.
    env.auswaehlen(ModusKreis);
    f.RundenClick(4);
    QCOMPARE(env.feld("NumEdit_Koerper4")->Kommastellen(), 4);
    QCOMPARE(Texte(env)[3], u"28,27"_s);
}

void KoerperseiteTest::markierung_data()
{
    QTest::addColumn<int>("modus");
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<int>("marke");
    // The number is the position of the entered field among the shown rows.
    QTest::newRow("Zylinder Durchmesser") << ModusZylinder << u"@2"_s << 1;
    QTest::newRow("Zylinder Volumen") << ModusZylinder << u"@5"_s << 4;
    QTest::newRow("Prisma Volumen") << ModusPrisma << u"@5"_s << 5;
    QTest::newRow("Hohlzylinder d") << ModusHohlzylinder << u"@3"_s << 2;
    QTest::newRow("Pyramide Flaeche") << ModusPyramide << u"@5"_s << 5;
    QTest::newRow("Pyramide Volumen") << ModusPyramide << u"@6"_s << 6;
    QTest::newRow("Kegel Flaeche") << ModusKegel << u"@4"_s << 4;
    QTest::newRow("Kugel Volumen") << ModusKugel << u"@4"_s << 3;
    // "&NEU" entered: nothing red; its reset then enters a.
    QTest::newRow("NEU nach Ergebnis") << ModusPyramide << u"6 <Tab> 8 <Tab> 12 <Tab>"_s << 0;
    QTest::newRow("NEU geklickt") << ModusPyramide << u"@6 @NEU"_s << 1;
}

void KoerperseiteTest::markierung()
{
    QFETCH(int, modus);
    QFETCH(QString, ablauf);
    QFETCH(int, marke);
    TestUmgebung env;
    env.auswaehlen(modus);
    Spiele(env, ablauf);
    TPaintBox* box = Box(env);
    // What the box shows now, and what the paint handler draws on a repaint.
    Aufzeichnung gezeigt(box->width(), box->height());
    box->OnPaint(gezeigt);
    Aufzeichnung erwartet(box->width(), box->height());
    FigurVon(modus)(erwartet, box->width(), box->height(), marke, nullptr);
    if (marke != 0)
        QVERIFY(!RoteSchritte(erwartet).isEmpty());
    QCOMPARE(RoteSchritte(gezeigt), RoteSchritte(erwartet));
    QImage bild(box->size(), QImage::Format_RGB32);
    bild.setDotsPerMeterX(box->bild().dotsPerMeterX());
    bild.setDotsPerMeterY(box->bild().dotsPerMeterY());
    {
        QPainter p(&bild);
        QtCanvas c(p, bild.width(), bild.height(), &bild);
        FigurVon(modus)(c, bild.width(), bild.height(), marke, nullptr);
    }
    QCOMPARE(box->bild(), bild);
}

void KoerperseiteTest::rechnenNachDemMalen()
{
    // Values typed and not yet left: a repaint tries them, right after the paint,
    // never with a box open inside the paint event.
    TestUmgebung env;
    env.auswaehlen(ModusPrisma);
    TPaintBox* box = Box(env);
    bool imMalen = false;
    int boxen = 0;
    Meldungen::setAntwort([&](const Meldung&) {
        ++boxen;
        imMalen = imMalen || box->bild().paintingActive();
        return IDOK;
    });
    Spiele(env, u"3 <Tab> 4 <Tab> <Tab> 5"_s);
    QCOMPARE(env.fokusName(), u"NumEdit_Koerper4"_s);
    QCOMPARE(boxen, 0);
    box->repaint();
    QCOMPARE(boxen, 0); // not inside the paint
    QTRY_COMPARE(boxen, 1);
    QVERIFY(!imMalen);
    QCOMPARE(Meldetexte(env),
             QStringList{Achtung("Die Diagonale ist zu klein - Programm beginnt von vorne !")});
    QCOMPARE(Texte(env), Zeilen({}));
    QCOMPARE(env.fokusName(), u"NumEdit_Koerper1"_s);
    // Tried once: more repaints change nothing.
    box->repaint();
    QTest::qWait(20);
    QCOMPARE(boxen, 1);

    // The same with a result: the fields are filled, the focus goes to "&NEU".
    Spiele(env, u"3 <Tab> 4 <Tab> 12"_s);
    box->repaint();
    QTRY_COMPARE(env.fokusName(), u"ButtonKoerperNeu"_s);
    QCOMPARE(Texte(env), Zeilen({"3,000", "4,000", "12,000", "13,000", "144,000", "", "192,000"}));
}

void KoerperseiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved per solid and highlight, to be looked at.
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    const Seitenbild bilder[] = {
        {12, "", "12-prisma-a"},
        {12, "@3", "12-prisma-h"},
        {12, "@4", "12-prisma-D"},
        {12, "@5", "12-prisma-V"},
        {12, "3 <Tab> 4 <Tab> 12 <Tab>", "12-prisma-ergebnis"},
        {13, "", "13-zylinder-D"},
        {13, "@3", "13-zylinder-h"},
        {13, "@4", "13-zylinder-A"},
        {13, "@5", "13-zylinder-V"},
        {13, "2 <Tab> 5 <Tab>", "13-zylinder-ergebnis"},
        {14, "", "14-hohlzylinder-D"},
        {14, "@3", "14-hohlzylinder-d"},
        {14, "@4", "14-hohlzylinder-h"},
        {14, "@5", "14-hohlzylinder-V"},
        {15, "", "15-pyramide-a"},
        {15, "@2", "15-pyramide-b"},
        {15, "@3", "15-pyramide-h"},
        {15, "@4", "15-pyramide-s"},
        {15, "@5", "15-pyramide-A"},
        {15, "@6", "15-pyramide-V"},
        {15, "6 <Tab> 8 <Tab> 12 <Tab>", "15-pyramide-ergebnis"},
        {16, "", "16-kegel-D"},
        {16, "@2", "16-kegel-h"},
        {16, "@3", "16-kegel-s"},
        {16, "@4", "16-kegel-A"},
        {16, "@5", "16-kegel-V"},
        {16, "6 <Tab> 4 <Tab>", "16-kegel-ergebnis"},
        {17, "", "17-kugel-D"},
        {17, "@3", "17-kugel-O"},
        {17, "@4", "17-kugel-V"},
    };
    QVERIFY(Seitenbilder(ordner, bilder, Spiele));
}

QTEST_MAIN(KoerperseiteTest)
#include "koerperseite_test.moc"
