// The page "GradMinute" driven as a user drives it: either side typed, the other
// side disabled, "&Umwandeln" by click and by keys, the limits, NEU, the rounding.
#include <QPushButton>

#include "modules/conversions/modus.h"
#include "modules/planefigures/modus.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

const char* const Felder[4] = {"NumEditGtoM_Dezi", "NumEditGtoM_Grad", "NumEditGtoM_Minute",
                               "NumEditGtoM_Sekunde"};

QString Maximal(const char* was)
{
    return u"ACHTUNG!\n\r"_s + QString::fromUtf8(was) + u"\n\rBitte neue(n) Wert(e) eingeben !"_s;
}

// A user's input (see Abspielen). The page's own word: <Alt-U> presses the access key.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    Abspielen(env, ablauf, [&env](const QString& wort) {
        if (wort != u"<Alt-U>"_s)
            return Wort::Fremd;
        // The access key presses the button as a click that is seen: a moment later.
        env.taste(Qt::Key_U, Qt::AltModifier);
        QTest::qWait(250);
        return Wort::Getan;
    });
}

QStringList Texte(TestUmgebung& env)
{
    return FeldTexte(env, Felder);
}

// Enabled (E) or disabled (-), writable (w) or read-only (r), per field.
QString Zustand(TestUmgebung& env)
{
    QString r;
    for (const char* n : Felder) {
        TNumEdit* f = env.feld(n);
        r += f->isEnabled() ? u"E"_s : u"-"_s;
        r += f->isReadOnly() ? u"r "_s : u"w "_s;
    }
    return r.trimmed();
}

} // namespace

class GradMinuteSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void umwandeln_data();
    void umwandeln();
    void eineSeiteSperrtDieAndere_data();
    void eineSeiteSperrtDieAndere();
    void nachDemUmwandeln();
    void rundung();
    void bilder();
};

void GradMinuteSeiteTest::auswahl()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusGradMinute);
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Grad-Minuten-Grad"_s);
    QVERIFY(f.ZeigtSeite(u"GradMinute"_s));
    QVERIFY(!f.Runden10->isVisible());
    QCOMPARE(Texte(env), QStringList(4, QString()));
    QCOMPARE(Zustand(env), u"Ew Ew Ew Ew"_s);
    QCOMPARE(env.fokusName(), u"NumEditGtoM_Dezi"_s);
    QCOMPARE(HilfeKontext(env.feld("NumEditGtoM_Sekunde")), 20);
    QCOMPARE(env.feld("NumEditGtoM_Dezi")->maxLength(), 12);
    QCOMPARE(env.feld("NumEditGtoM_Dezi")->Kommastellen(), 3);
    QCOMPARE(env.feld("NumEditGtoM_Grad")->maxLength(), 3);
    QCOMPARE(env.feld("NumEditGtoM_Minute")->maxLength(), 2);
    QCOMPARE(env.feld("NumEditGtoM_Sekunde")->Kommastellen(), 0);
    // The module prints nothing.
    QVERIFY(!f.AktivesModul()->Druck());
}

void GradMinuteSeiteTest::umwandeln_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte"); // decimal, degrees, minutes, seconds
    QTest::addColumn<QStringList>("meldungen");
    const QStringList keine;
    auto z = [](const char* d, const char* g, const char* m, const char* s) {
        return QStringList{QString::fromUtf8(d), QString::fromUtf8(g), QString::fromUtf8(m),
                           QString::fromUtf8(s)};
    };

    // --- decimal degrees to degrees, minutes, seconds ---
    QTest::newRow("12,5") << u"12,5 @ButtonUmwandeln"_s << z("12,500", "12", "30", "00") << keine;
    QTest::newRow("0,5") << u"0,5 @ButtonUmwandeln"_s << z("0,500", "0", "30", "00") << keine;
    QTest::newRow("10,01 rundet auf 36 Sekunden")
        << u"10,01 @ButtonUmwandeln"_s << z("10,010", "10", "00", "36") << keine;
    QTest::newRow("1,99999 traegt zweimal")
        << u"<Runden8> 1,99999 @ButtonUmwandeln"_s << z("1,99999000", "2", "00", "00") << keine;
    QTest::newRow("0,0001 unter einer Sekunde")
        << u"<Runden4> 0,0001 @ButtonUmwandeln"_s << z("0,0001", "0", "00", "00") << keine;
    QTest::newRow("12,5002 Sekundenbruch gerundet")
        << u"<Runden4> 12,5002 @ButtonUmwandeln"_s << z("12,5002", "12", "30", "1") << keine;
    QTest::newRow("999 angenommen") << u"999 @ButtonUmwandeln"_s << z("999,000", "999", "00", "00") << keine;
    // Enter skips the disabled fields to the button; Enter on the button converts.
    QTest::newRow("Enter Enter") << u"12,5 <Enter> <Enter>"_s << z("12,500", "12", "30", "00") << keine;
    QTest::newRow("Alt-U im Feld") << u"12,5 <Alt-U>"_s << z("12,500", "12", "30", "00") << keine;
    QTest::newRow("Alt-U zweimal") << u"12,5 <Alt-U> <Alt-U>"_s << z("12,500", "12", "30", "00") << keine;

    // --- degrees, minutes, seconds to decimal degrees ---
    QTest::newRow("12 30 36") << u"<Tab> 12 <Tab> 30 <Tab> 36 <Tab> <Enter>"_s
                              << z("12,510", "12", "30", "36") << keine;
    QTest::newRow("nur Minuten") << u"@NumEditGtoM_Minute 30 @ButtonUmwandeln"_s
                                 << z("0,500", "0", "30", "00") << keine;
    QTest::newRow("nur Sekunden mit 8 Stellen")
        << u"<Runden8> @NumEditGtoM_Sekunde 36 <Alt-U>"_s << z("0,01000000", "0", "00", "36") << keine;
    QTest::newRow("999 59 59") << u"<Runden8> <Tab> 999 <Tab> 59 <Tab> 59 @ButtonUmwandeln"_s
                               << z("999,99972222", "999", "59", "59") << keine;

    // --- nothing to convert, limits ---
    QTest::newRow("leer") << u"@ButtonUmwandeln"_s << z("", "", "", "") << keine;
    QTest::newRow("Dezimal 1000") << u"1000"_s << z("", "", "", "")
                                  << QStringList{Maximal("Maximal 999 eingeben !")};
    QTest::newRow("Dezimal 999,5") << u"999,5"_s << z("", "", "", "")
                                   << QStringList{Maximal("Maximal 999 eingeben !")};
    QTest::newRow("Minute 75") << u"@NumEditGtoM_Minute 75"_s << z("", "", "", "")
                               << QStringList{Maximal("Maximal 59 eingeben !")};
    QTest::newRow("Sekunde 60") << u"@NumEditGtoM_Sekunde 60"_s << z("", "", "", "")
                                << QStringList{Maximal("Maximal 59 eingeben !")};
    QTest::newRow("Minute 59 angenommen")
        << u"@NumEditGtoM_Minute 59 @ButtonUmwandeln"_s << z("0,983", "0", "59", "00") << keine;
}

void GradMinuteSeiteTest::umwandeln()
{
    QFETCH(QString, ablauf);
    QFETCH(QStringList, texte);
    QFETCH(QStringList, meldungen);
    TestUmgebung env;
    env.auswaehlen(ModusGradMinute);
    Spiele(env, ablauf);
    QCOMPARE(Texte(env), texte);
    QCOMPARE(Meldetexte(env), meldungen);
    const bool umgewandelt = !texte.front().isEmpty() && meldungen.isEmpty();
    QCOMPARE(Zustand(env), umgewandelt ? u"Er Er Er Er"_s : u"Ew Ew Ew Ew"_s);
}

void GradMinuteSeiteTest::eineSeiteSperrtDieAndere_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QString>("zustand");
    QTest::newRow("Dezimal getippt") << u"5"_s << u"Ew -w -w -w"_s;
    QTest::newRow("Dezimal wieder leer") << u"5 <BS>"_s << u"Ew Ew Ew Ew"_s;
    QTest::newRow("Dezimal 0") << u"0"_s << u"Ew Ew Ew Ew"_s;
    QTest::newRow("Grad getippt") << u"<Tab> 5"_s << u"-w Ew Ew Ew"_s;
    QTest::newRow("Sekunde getippt") << u"@NumEditGtoM_Sekunde 5"_s << u"-w Ew Ew Ew"_s;
    QTest::newRow("Sekunde wieder leer") << u"@NumEditGtoM_Sekunde 5 <BS>"_s << u"Ew Ew Ew Ew"_s;
}

void GradMinuteSeiteTest::eineSeiteSperrtDieAndere()
{
    QFETCH(QString, ablauf);
    QFETCH(QString, zustand);
    TestUmgebung env;
    env.auswaehlen(ModusGradMinute);
    Spiele(env, ablauf);
    QCOMPARE(Zustand(env), zustand);
}

void GradMinuteSeiteTest::nachDemUmwandeln()
{
    TestUmgebung env;
    env.auswaehlen(ModusGradMinute);
    Spiele(env, u"10,01 @ButtonUmwandeln"_s);
    const QStringList texte = Texte(env);
    // Read-only: typing changes nothing; converting again changes nothing (the decimal
    // angle typed is not replaced by the degree side's stored angle, which is 0).
    Spiele(env, u"@NumEditGtoM_Sekunde 7 @NumEditGtoM_Dezi 3 @ButtonUmwandeln"_s);
    QCOMPARE(Texte(env), texte);
    QVERIFY(env.meldungen().empty());
    // NEU: empty, writable, the focus in the decimal field, and it converts anew.
    Spiele(env, u"@ButtonGtoM_Neu"_s);
    QCOMPARE(Texte(env), QStringList(4, QString()));
    QCOMPARE(Zustand(env), u"Ew Ew Ew Ew"_s);
    QCOMPARE(env.fokusName(), u"NumEditGtoM_Dezi"_s);
    Spiele(env, u"<Tab> 1 <Tab> 2 <Tab> 3 @ButtonUmwandeln"_s);
    QCOMPARE(Texte(env), (QStringList{u"1,034"_s, u"1"_s, u"2"_s, u"3"_s}));
    // Another module's reset unlocks; coming back resets this page.
    env.auswaehlen(ModusKreis);
    env.auswaehlen(ModusGradMinute);
    QCOMPARE(Texte(env), QStringList(4, QString()));
    QCOMPARE(Zustand(env), u"Ew Ew Ew Ew"_s);
}

void GradMinuteSeiteTest::rundung()
{
    TestUmgebung env;
    TForm1& f = env.form();
    env.auswaehlen(ModusGradMinute);
    // From the stored decimal angle of the degree side.
    Spiele(env, u"<Tab> 12 <Tab> 30 <Tab> 36 @ButtonUmwandeln"_s);
    QCOMPARE(env.feld("NumEditGtoM_Dezi")->text(), u"12,510"_s);
    f.RundenClick(8);
    QCOMPARE(Texte(env), (QStringList{u"12,51000000"_s, u"12"_s, u"30"_s, u"36"_s}));
    QCOMPARE(env.feld("NumEditGtoM_Minute")->Kommastellen(), 0);
    // The decimal side keeps no stored angle: the field's own text is re-written.
    Spiele(env, u"@ButtonGtoM_Neu 2,25 @ButtonUmwandeln"_s);
    f.RundenClick(2);
    QCOMPARE(Texte(env), (QStringList{u"2,25"_s, u"2"_s, u"15"_s, u"00"_s}));
    // Another module active: the places follow, the text stays.
    env.auswaehlen(ModusKreis);
    f.RundenClick(4);
    QCOMPARE(env.feld("NumEditGtoM_Dezi")->Kommastellen(), 4);
    QCOMPARE(env.feld("NumEditGtoM_Dezi")->text(), u"2,25"_s);
}

void GradMinuteSeiteTest::bilder()
{
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    const Seitenbild bilder[] = {
        {ModusGradMinute, "", "19-leer"},
        {ModusGradMinute, "12,5", "19-dezimal"},
        {ModusGradMinute, "<Tab> 12 <Tab> 30 <Tab> 36 @ButtonUmwandeln", "19-umgewandelt"},
    };
    QVERIFY(Seitenbilder(ordner, bilder, Spiele));
}

QTEST_MAIN(GradMinuteSeiteTest)
#include "gradminuteseite_test.moc"
