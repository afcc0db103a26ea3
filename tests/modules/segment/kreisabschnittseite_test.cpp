// The page "Kreisabschnitt" driven as a user drives it: typing, Tab, Enter and
// clicks; read back are the fields, their enabled and read-only states, the
// focus, the messages, the figure, the areas view and the printed page.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>

#include "drawing/aufzeichnung.h"
#include "drawing/paintbox.h"
#include "drawing/qtcanvas.h"
#include "modules/gemeinsam.h"
#include "modules/planefigures/modus.h"
#include "modules/segment/kreisabschnittseite.h"
#include "modules/segment/modus.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

KreisabschnittSeite& Seite(TestUmgebung& env)
{
    env.form().ModulBereit(ModusKreisabschnitt);
    return *dynamic_cast<KreisabschnittSeite*>(env.form().ModulFuerModus(ModusKreisabschnitt));
}

std::vector<TNumEdit*> Felder(TestUmgebung& env)
{
    KreisabschnittSeite& s = Seite(env);
    return {s.NumEditKA_Radius, s.NumEditKR_Alpha, s.NumEditKR_Sehne, s.NumEditKR_Bogen, s.NumEditKR_Hoehe};
}

QString Achtung(const char* text)
{
    return u"ACHTUNG!\n\r"_s + QString::fromUtf8(text) + u"\n\rBitte neue(n) Wert(e) eingeben !"_s;
}
const QString AlphaZuGross = Achtung("Alpha darf nicht größer als 180 sein.");
const QString BogenZuGross = Achtung("Das Bogenmaß b war zu groß.");
const QString SehneZuGross = Achtung("Die Sehnenlänge S war zu groß.");
const QString HoeheZuGross = Achtung("Die Höhe h war zu groß.");
const QString ZahlFalsch = Achtung("Eine der eingegebenen Zahlen ist falsch !");

// A user's input (see Abspielen). The page's own words: @r @Alpha @s @b @h click
// a field, @NEU the NEU button. The page is made first.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    KreisabschnittSeite& s = Seite(env);
    const std::vector<TNumEdit*> felder = Felder(env);
    const QStringList namen = {u"@r"_s, u"@Alpha"_s, u"@s"_s, u"@b"_s, u"@h"_s};
    Abspielen(env, ablauf, [&](const QString& wort) {
        if (wort == u"@NEU"_s)
            env.klick(s.ButtonKrNeu);
        else if (namen.contains(wort))
            env.klick(felder[static_cast<std::size_t>(namen.indexOf(wort))]);
        else
            return Wort::Fremd;
        return Wort::Getan;
    });
}

QStringList Texte(TestUmgebung& env)
{
    return FeldTexte(Felder(env));
}

bool AlleGesperrt(TestUmgebung& env, bool gesperrt)
{
    return FelderGesperrt(Felder(env), gesperrt);
}

QStringList Leer5()
{
    return {QString(), QString(), QString(), QString(), QString()};
}

QStringList Z(const char* r, const char* a, const char* s, const char* b, const char* h)
{
    return {QString::fromUtf8(r), QString::fromUtf8(a), QString::fromUtf8(s), QString::fromUtf8(b),
            QString::fromUtf8(h)};
}

// The texts the figure draws red.
QStringList RoteTexte(TPaintBox* box)
{
    Aufzeichnung a(box->width(), box->height());
    box->OnPaint(a);
    QStringList r;
    for (const auto& e : a.von(Zeichenschritt::Art::TextOut))
        if (e.font.farbe == clRed)
            r << QString::fromStdString(e.text);
    return r;
}

} // namespace

class KreisabschnittSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void rechnen_data();
    void rechnen();
    void sperrenBeimTippen_data();
    void sperrenBeimTippen();
    void nachDerLoesung();
    void auswahl();
    void rundung();
    void markeBeimBetreten();
    void flaechenImKreis();
    void druck();
    void bilder();
};

void KreisabschnittSeiteTest::rechnen_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("texte"); // r, Alpha, s, b, h; "*" is not checked
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<bool>("gesperrt");
    QTest::addColumn<QStringList>("meldungen");

    const QString neu = u"ButtonKrNeu"_s;
    const QString r = u"NumEditKA_Radius"_s;
    const QStringList keine;

    // The worked figures at 8 places.
    QTest::newRow("r 10 Alpha 90") << u"<Runden8> 10 <Enter> 90 <Enter>"_s
                                   << Z("10,00000000", "90,00000000", "14,14213562", "15,70796327",
                                        "2,92893219")
                                   << neu << true << keine;
    // s disables b: Tab goes from s to h; Enter in h wraps to r, which solves.
    QTest::newRow("h 2 s 8") << u"<Runden8> <Tab> <Tab> 8 <Tab> 2 <Enter>"_s
                             << Z("5,00000000", "106,26020471", "8,00000000", "9,27295218", "2,00000000")
                             << neu << true << keine;
    QTest::newRow("Alpha 60 h 1") << u"<Runden8> <Tab> 60 <Tab> <Tab> <Tab> 1 <Enter>"_s
                                  << Z("7,46410162", "60,00000000", "7,46410162", "*", "1,00000000") << neu
                                  << true << keine;
    // The half circles.
    QTest::newRow("r 5 s 10") << u"5 <Tab> <Tab> 10 <Tab>"_s
                              << Z("5,000", "180,000", "10,000", "15,708", "5,000") << neu << true << keine;
    QTest::newRow("r 5 h 5") << u"5 <Enter> <Tab> <Tab> <Tab> 5 <Enter>"_s
                             << Z("5,000", "180,000", "10,000", "15,708", "5,000") << neu << true << keine;
    QTest::newRow("h 3 s 6") << u"<Tab> <Tab> 6 <Tab> 3 <Enter>"_s
                             << Z("3,000", "180,000", "6,000", "9,425", "3,000") << neu << true << keine;
    // Alpha: 180 is accepted, above it the field is emptied and keeps the focus.
    QTest::newRow("Alpha 180") << u"<Tab> 180 <Tab>"_s << Z("", "180,000", "", "", "") << u"NumEditKR_Sehne"_s
                               << false << keine;
    QTest::newRow("Alpha 180,001") << u"5 <Tab> 180,001"_s << Z("5,000", "", "", "", "")
                                   << u"NumEditKR_Alpha"_s << false << QStringList{AlphaZuGross};
    // The three checks: a message, then everything empty.
    QTest::newRow("r 5 b 15,7") << u"5 <Enter> <Tab> <Tab> 15,7 <Enter>"_s
                                << Z("5,000", "*", "*", "15,700", "*") << neu << true << keine;
    QTest::newRow("r 5 b 15,71") << u"5 <Enter> <Tab> <Tab> 15,71 <Enter>"_s << Leer5() << r << false
                                 << QStringList{BogenZuGross};
    QTest::newRow("r 5 s 10,001") << u"5 <Tab> <Tab> 10,001 <Tab>"_s << Leer5() << r << false
                                  << QStringList{SehneZuGross};
    QTest::newRow("r 5 h 5,001") << u"5 <Tab> <Tab> <Tab> <Tab> 5,001 <Enter>"_s << Leer5() << r << false
                                 << QStringList{HoeheZuGross};
    // More than a half circle from h and s.
    QTest::newRow("h 4 s 6") << u"<Tab> <Tab> 6 <Tab> 4 <Enter>"_s << Leer5() << r << false
                             << QStringList{HoeheZuGross};
    // Arithmetic faults: 1 - cos(Alpha/2) is 0; a chord beyond the doubles.
    QTest::newRow("Alpha winzig h 1") << u"<Runden8> <Tab> 0,00000001 <Tab> <Tab> <Tab> 1 <Enter>"_s
                                      << Leer5() << r << false << QStringList{ZahlFalsch};
    QTest::newRow("r 1E308 Alpha 180")
        << u"<Ablage:1E308> <Tab> 180 <Tab>"_s << Leer5() << r << false << QStringList{ZahlFalsch};
    // Enter in h wraps to r without r, else to Alpha; Enter in b without b goes to h.
    QTest::newRow("Enter in h ohne r")
        << u"<Tab> <Tab> <Tab> <Tab> <Enter>"_s << Leer5() << r << false << keine;
    QTest::newRow("Enter in h mit r") << u"5 <Tab> <Tab> <Tab> <Tab> <Enter>"_s << Z("5,000", "", "", "", "")
                                      << u"NumEditKR_Alpha"_s << false << keine;
    QTest::newRow("Buchstabe in h") << u"<Tab> <Tab> <Tab> <Tab> x"_s << Leer5() << r << false << keine;
    QTest::newRow("Enter in b ohne b")
        << u"<Tab> <Tab> <Tab> <Enter>"_s << Leer5() << u"NumEditKR_Hoehe"_s << false << keine;
}

void KreisabschnittSeiteTest::rechnen()
{
    QFETCH(QString, ablauf);
    QFETCH(QStringList, texte);
    QFETCH(QString, fokus);
    QFETCH(bool, gesperrt);
    QFETCH(QStringList, meldungen);

    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    QCOMPARE(env.form().Modus, ModusKreisabschnitt);
    Spiele(env, ablauf);
    const QStringList gezeigt = Texte(env);
    for (int i = 0; i < 5; ++i)
        if (texte[i] != QLatin1String("*"))
            QCOMPARE(gezeigt[i], texte[i]);
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(AlleGesperrt(env, gesperrt));
    QCOMPARE(Berechnet, short(gesperrt ? 1 : 0));
    QCOMPARE(Meldetexte(env), meldungen);
    for (const auto& m : env.meldungen()) {
        QCOMPARE(m.caption, u"Fehlermeldung"_s);
        QCOMPARE(m.flags, MB_ICONSTOP);
    }
    // After a message the module is empty: all fields can be entered again.
    if (!meldungen.isEmpty() && meldungen.front() != AlphaZuGross)
        for (TNumEdit* f : Felder(env))
            QVERIFY(f->isEnabled());
}

void KreisabschnittSeiteTest::sperrenBeimTippen_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<bool>("s");
    QTest::addColumn<bool>("b");
    QTest::addColumn<bool>("h");

    QTest::newRow("s sperrt b") << u"<Tab> <Tab> 5"_s << true << false << true;
    QTest::newRow("b sperrt s und h") << u"<Tab> <Tab> <Tab> 5"_s << false << true << false;
    QTest::newRow("h sperrt b") << u"<Tab> <Tab> <Tab> <Tab> 5"_s << true << false << true;
    QTest::newRow("s wieder leer") << u"<Tab> <Tab> 5 <BS>"_s << true << true << true;
    QTest::newRow("b wieder leer") << u"<Tab> <Tab> <Tab> 5 <BS>"_s << true << true << true;
    QTest::newRow("r dann b") << u"5 <Tab> <Tab> <Tab> 7"_s << true << true << true;
    // b first, then r: the second value keeps s and h disabled; Shift+Tab skips s.
    QTest::newRow("b dann r") << u"<Tab> <Tab> <Tab> 7 <S-Tab> <S-Tab> 5"_s << false << true << false;
}

void KreisabschnittSeiteTest::sperrenBeimTippen()
{
    QFETCH(QString, ablauf);
    QFETCH(bool, s);
    QFETCH(bool, b);
    QFETCH(bool, h);
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    Spiele(env, ablauf);
    KreisabschnittSeite& seite = Seite(env);
    QCOMPARE(seite.NumEditKR_Sehne->isEnabled(), s);
    QCOMPARE(seite.NumEditKR_Bogen->isEnabled(), b);
    QCOMPARE(seite.NumEditKR_Hoehe->isEnabled(), h);
    QVERIFY(seite.NumEditKA_Radius->isEnabled());
    QVERIFY(seite.NumEditKR_Alpha->isEnabled());
    QVERIFY(env.meldungen().empty());
}

void KreisabschnittSeiteTest::nachDerLoesung()
{
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    KreisabschnittSeite& s = Seite(env);
    Spiele(env, u"10 <Enter> 90 <Enter>"_s);
    const QStringList loesung = Z("10,000", "90,000", "14,142", "15,708", "2,929");
    QCOMPARE(Texte(env), loesung);
    QVERIFY(AlleGesperrt(env, true));
    // The result stands: typing into a field changes neither it nor the stored values.
    Spiele(env, u"@s 7 <BS> @r 3"_s);
    QCOMPARE(Texte(env), loesung);
    QCOMPARE(s.zustand().KAbschnitt_r, 10.0);
    const double sehne = s.zustand().KAbschnitt_s;
    Spiele(env, u"@h <Enter>"_s);
    QCOMPARE(s.zustand().KAbschnitt_s, sehne);
    QCOMPARE(env.fokusName(), u"NumEditKR_Alpha"_s); // Enter in h still wraps

    // NEU: everything empty and writable, the focus on r, the stored values gone.
    Spiele(env, u"@NEU"_s);
    QCOMPARE(Texte(env), Leer5());
    QVERIFY(AlleGesperrt(env, false));
    QCOMPARE(env.fokusName(), u"NumEditKA_Radius"_s);
    QCOMPARE(Berechnet, short(0));
    QCOMPARE(s.zustand().KAbschnitt_r, 0.0);
    QVERIFY(!s.NumEditKR_Bogen->Entertaste());
    Spiele(env, u"<Tab> <Tab> 8 <Tab> 2 <Enter>"_s);
    QCOMPARE(Texte(env), Z("5,000", "106,260", "8,000", "9,273", "2,000"));
    QVERIFY(env.meldungen().empty());
}

void KreisabschnittSeiteTest::auswahl()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // Coming from the circle: its values stay on its page, the segment starts empty.
    env.auswaehlen(ModusKreis);
    env.auswaehlen(ModusKreisabschnitt);
    KreisabschnittSeite& s = Seite(env);
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Kreisabschnitt"_s);
    QVERIFY(f.MenuExtras->menuAction()->isVisible());
    QCOMPARE(f.Umkreis1->text(), u"&Flächen im Kreis"_s);
    QCOMPARE(TForm2::instanz()->ExtraSeiteAktiv(), u"kreisabschnit"_s);
    QVERIFY(f.ZeigtSeite(u"Kreisabschnitt"_s));
    QCOMPARE(env.fokusName(), u"NumEditKA_Radius"_s);
    QCOMPARE(Markiert, short(1));

    // The controls where they were designed, each field named by its label.
    QCOMPARE(s.PaintBox_Kreisabschnitt->geometry(), QRect(24, 16, 329, 353));
    QCOMPARE(s.ButtonKrNeu->geometry(), QRect(440, 312, 89, 33));
    QCOMPARE(s.ButtonKrNeu->text(), u"&NEU"_s);
    const std::vector<TNumEdit*> felder = Felder(env);
    QLabel* labels[5] = {s.Label20, s.Label19, s.Label18, s.Label17, s.Label16};
    QFrame* rahmen[5] = {s.Bevel31, s.Bevel32, s.Bevel33, s.Bevel34, s.Bevel35};
    const QString texte[5] = {u"Radius r"_s, u"Winkel Alpha"_s, u"Sehnenlänge s"_s, u"Bogenmaß b"_s,
                              u"Höhe h"_s};
    const int labelX[5] = {460, 446, 440, 446, 464};
    const bool enter[5] = {true, true, true, false, false};
    for (int i = 0; i < 5; ++i) {
        const int oben = 45 + 51 * i;
        TNumEdit* feld = felder[static_cast<std::size_t>(i)];
        QCOMPARE(feld->geometry(), QRect(383, oben + 18, 205, 22));
        QCOMPARE(labels[i]->pos(), QPoint(labelX[i], oben));
        QCOMPARE(labels[i]->text(), texte[i]);
        QCOMPARE(labels[i]->buddy(), feld);
        QCOMPARE(rahmen[i]->geometry(), QRect(376, oben, 218, 43));
        QCOMPARE(feld->maxLength(), 23);
        QCOMPARE(feld->Kommastellen(), 3);
        QVERIFY(!feld->Minus());
        QVERIFY(feld->font().bold());
        QCOMPARE(feld->Entertaste(), enter[i]);
        QCOMPARE(HilfeKontext(feld), 12);
        QVERIFY(feld->text().isEmpty());
    }
    QCOMPARE(HilfeKontext(s.ButtonKrNeu), 12);
    QVERIFY(!s.PaintBox_Kreisabschnitt->accessibleName().isEmpty());

    // Selecting the active module again changes nothing; selecting it anew resets it.
    Spiele(env, u"5 <Tab>"_s);
    env.auswaehlen(ModusKreisabschnitt);
    QCOMPARE(Texte(env), Z("5,000", "", "", "", ""));
    env.auswaehlen(ModusKreis);
    QVERIFY(!f.MenuExtras->menuAction()->isVisible());
    env.auswaehlen(ModusKreisabschnitt);
    QCOMPARE(Texte(env), Leer5());
    QCOMPARE(env.fokusName(), u"NumEditKA_Radius"_s);
}

void KreisabschnittSeiteTest::rundung()
{
    // The fields are re-written from the stored results, not from their texts.
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    Spiele(env, u"10 <Enter> 90 <Enter>"_s);
    env.form().RundenClick(8);
    QCOMPARE(Texte(env), Z("10,00000000", "90,00000000", "14,14213562", "15,70796327", "2,92893219"));
    env.form().RundenClick(2);
    QCOMPARE(Texte(env), Z("10,00", "90,00", "14,14", "15,71", "2,93"));
    for (TNumEdit* f : Felder(env))
        QCOMPARE(f->Kommastellen(), 2);
    QVERIFY(AlleGesperrt(env, true));

    // A value beyond the doubles keeps its text through a rounding change.
    Spiele(env, u"@NEU <Ablage:1E400> <Runden8>"_s);
    QCOMPARE(Texte(env), Z("1E400", "", "", "", ""));
    QVERIFY(env.meldungen().empty());
}

void KreisabschnittSeiteTest::markeBeimBetreten()
{
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    KreisabschnittSeite& s = Seite(env);
    TPaintBox* box = s.PaintBox_Kreisabschnitt;
    QApplication::processEvents();
    const int cx = box->width() / 2, cy = box->height() / 2;
    QCOMPARE(RoteTexte(box), QStringList{u"r"_s});

    // Entering b draws the arc red at once, through the top of the circle.
    QVERIFY(!RotNahe(box->bild(), cx, cy - 130, 2));
    Spiele(env, u"@b"_s);
    QCOMPARE(Markiert, short(4));
    QVERIFY(RotNahe(box->bild(), cx, cy - 130, 2));
    QCOMPARE(RoteTexte(box), QStringList{u"b"_s});
    // Entering NEU draws everything black.
    s.ButtonKrNeu->setFocus();
    QApplication::processEvents();
    QCOMPARE(Markiert, short(0));
    QVERIFY(!RotNahe(box->bild(), cx, cy - 130, 2));
    QVERIFY(RoteTexte(box).isEmpty());

    // After a solve the focus is on NEU; a field clicked then keeps its mark through a repaint.
    Spiele(env, u"@r 10 <Enter> 90 <Enter> @s"_s);
    QCOMPARE(Berechnet, short(1));
    box->update();
    QApplication::processEvents();
    QCOMPARE(RoteTexte(box), QStringList{u"s"_s});
}

void KreisabschnittSeiteTest::flaechenImKreis()
{
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    KreisabschnittSeite& s = Seite(env);
    TForm2* form2 = TForm2::instanz();
    auto& fl = s.flaechen;
    QCOMPARE(fl.NumEditKabschnitt->parentWidget(), form2->ExtraSeite(u"kreisabschnit"_s));
    QCOMPARE(fl.Label20->text(), u"Fläche des Kreisabschnitts"_s);
    QCOMPARE(fl.Label1->text(), u"Fläche des Kreisausschnitts"_s);
    QCOMPARE(fl.Label20->buddy(), fl.NumEditKabschnitt);
    QCOMPARE(fl.Label1->buddy(), fl.NumEditKreisausschnitt);
    QCOMPARE(fl.NumEditKabschnitt->geometry(), QRect(262, 89, 205, 22));
    QCOMPARE(fl.NumEditKreisausschnitt->geometry(), QRect(262, 249, 205, 22));
    QCOMPARE(fl.PaintBoxDoppel->geometry(), QRect(8, 8, 241, 321));

    auto oeffnen = [&] {
        env.form().Umkreis1->trigger(); // "&Extras" - "&Flächen im Kreis"
        QCOMPARE(Meldungen::gezeigteDialoge().back(), u"Form2"_s);
        form2->show();
        QApplication::processEvents();
    };
    auto schliessen = [&] {
        form2->hide();
        QApplication::setActiveWindow(&env.form());
        QVERIFY(QTest::qWaitForWindowActive(&env.form()));
    };

    // Before a solve: no caption, empty fields, both figures.
    oeffnen();
    QVERIFY(form2->Notebookform2->isVisible());
    QCOMPARE(form2->Notebookform2->currentWidget(), form2->ExtraSeite(u"kreisabschnit"_s));
    QCOMPARE(form2->windowTitle(), QString());
    QVERIFY(fl.NumEditKabschnitt->text().isEmpty());
    QVERIFY(fl.NumEditKreisausschnitt->text().isEmpty());
    const QImage bild = fl.PaintBoxDoppel->bild();
    const int cx = 241 / 2, oben = 321 / 4, unten = 321 / 2 + 321 / 4;
    QCOMPARE(bild.pixelColor(cx, oben - 45), QColor(255, 0, 0));           // the segment
    QCOMPARE(bild.pixelColor(cx + 20, oben + 20), QColor(192, 192, 192));  // below the chord
    QCOMPARE(bild.pixelColor(cx, unten - 30), QColor(255, 0, 0));          // the sector
    QCOMPARE(bild.pixelColor(cx + 30, unten - 10), QColor(192, 192, 192)); // beside it
    QCOMPARE(bild.pixelColor(2, 2), QColor(192, 192, 192));                // no fill ran out
    // The page hides the print dialog's frame and text beneath it (Bevel2's top edge at y 64).
    const QImage ansicht = form2->grab().toImage();
    for (int x = 190; x < 250; ++x)
        QCOMPARE(ansicht.pixelColor(x, 64), QColor(192, 192, 192));
    schliessen();

    // Solved with r 10 and Alpha 90, two places.
    Spiele(env, u"10 <Enter> 90 <Enter> <Runden2>"_s);
    oeffnen();
    QCOMPARE(form2->windowTitle(), u"Fläche Kreisabschnitt und Kreisausschnitt"_s);
    QCOMPARE(fl.NumEditKabschnitt->text(), u"28,54"_s);
    QCOMPARE(fl.NumEditKreisausschnitt->text(), u"78,54"_s);
    QVERIFY(fl.NumEditKabschnitt->isReadOnly());
    QVERIFY(fl.NumEditKreisausschnitt->isReadOnly());
    QVERIFY(!form2->ButtonbeginDrucken->isVisible());
    schliessen();

    // The read-only switch does not reach the view's fields.
    Spiele(env, u"@NEU"_s);
    QVERIFY(fl.NumEditKabschnitt->isReadOnly());
}

void KreisabschnittSeiteTest::druck()
{
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    Spiele(env, u"10 <Enter> 90 <Enter>"_s);
    TForm2* form2 = TForm2::instanz();

    // The dialog: the module's name, no option.
    form2->SpeedDruckerClick();
    form2->show();
    QCOMPARE(form2->LabelDruck->text(), u"Kreisabschnitt"_s);
    QVERIFY(!form2->CheckBoxDrucker1->isVisible());
    QVERIFY(!form2->LabelDruck2->isVisible());
    form2->hide();

    DruckAufzeichnung seiten;
    QVERIFY(form2->DruckenAuf(seiten));
    QCOMPARE(seiten.seitenAnzahl(), 1);
    const Papier papier = PapierVon(seiten);
    const double px = papier.pixelProMmX, py = papier.pixelProMmY;
    struct Reihe {
        const char* label;
        int labelX;
        const char* wert;
    };
    const Reihe reihen[5] = {{"Radius r", 144, "10,000"},
                             {"Winkel Alpha", 140, "90,000"},
                             {"Sehnenlänge s", 139, "14,142"},
                             {"Bogenmaß b", 141, "15,708"},
                             {"Höhe h", 141, "2,929"}};
    for (int k = 0; k < 5; ++k) {
        const int oben = 25 + 15 * k;
        const Zeichenschritt* l = seiten.text(1, reihen[k].label);
        const Zeichenschritt* w = seiten.text(1, reihen[k].wert);
        QVERIFY2(l && w, reihen[k].label);
        QCOMPARE(l->p[0], static_cast<int>(reihen[k].labelX * px));
        QCOMPARE(l->p[1], static_cast<int>(oben * py));
        QCOMPARE(w->p[0], static_cast<int>(115 * px));
        QCOMPARE(w->p[1], static_cast<int>((oben + 7) * py));
    }
    // Five boxes of pen width 5; the figure before them, nothing red.
    int kastenLinien = 0;
    for (const auto& e : seiten.seite(1))
        if (e.art == Zeichenschritt::Art::LineTo && e.pen.breite == 5)
            ++kastenLinien;
    QCOMPARE(kastenLinien, 5 * 4);
    const auto ellipsen = seiten.aufzeichnung.von(Zeichenschritt::Art::Ellipse);
    QCOMPARE(ellipsen.size(), size_t(1));
    QVERIFY(std::abs((ellipsen[0].p[2] - ellipsen[0].p[0]) / px - 80) < 0.5);
    for (const auto& e : seiten.seite(1))
        QVERIFY(!(e.pen.farbe == clRed));
}

void KreisabschnittSeiteTest::bilder()
{
    // With MENSURA_BILDER=<folder>: the page per marked quantity, the areas view,
    // the figure on an uneven paper and the printed page as a PDF, to be looked at.
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    const Seitenbild bilder[] = {
        {ModusKreisabschnitt, "", "11-r"},
        {ModusKreisabschnitt, "@Alpha", "11-alpha"},
        {ModusKreisabschnitt, "@s", "11-s"},
        {ModusKreisabschnitt, "@b", "11-b"},
        {ModusKreisabschnitt, "@h", "11-h"},
        {ModusKreisabschnitt, "<Tab> <Tab> 8 <Tab>", "11-s-gegeben"},
        {ModusKreisabschnitt, "10 <Enter> 90 <Enter>", "11-geloest"},
    };
    QVERIFY(Seitenbilder(ordner, bilder, Spiele));
    TestUmgebung env;
    env.auswaehlen(ModusKreisabschnitt);
    Spiele(env, u"10 <Enter> 90 <Enter> <Runden2>"_s);
    TForm2* form2 = TForm2::instanz();
    env.form().Umkreis1->trigger();
    form2->show();
    QVERIFY(BildSpeichern(*form2, ordner, u"11-flaechen"_s));
    form2->hide();

    QImage seite(120 * 4, 110 * 6, QImage::Format_RGB32);
    seite.fill(Qt::white);
    {
        QPainter p(&seite);
        QtCanvas c(p, seite.width(), seite.height(), &seite);
        PapierZeichnung(env.form(), ModusKreisabschnitt)(c, Papier{4, 6});
    }
    QVERIFY(seite.save(ordner + u"/11-papier.png"_s));

    qputenv("MENSURA_PRINT_PDF", (ordner + u"/11-druck.pdf"_s).toLocal8Bit());
    env.form().RundenClick(3);
    QVERIFY(form2->Drucken());
    qunsetenv("MENSURA_PRINT_PDF");
}

QTEST_MAIN(KreisabschnittSeiteTest)
#include "kreisabschnittseite_test.moc"
