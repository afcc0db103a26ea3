// The page "Gewinde" driven as a user drives it: the module chosen from the
// tool bar and the menu, clicks and keys in the family and size lists, the
// rounding, the module switch, "Alles Makieren" and the clipboard, the print;
// read back are the fields, the lines, the focus, the sketch and the page printed.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBrowser>
#include <QToolButton>
#include <cmath>

#include "drawing/paintbox.h"
#include "modules/planefigures/modus.h"
#include "modules/steel/profilliste.h"
#include "modules/threads/modus.h"
#include "numedit/zahltext.h"
#include "printing/druckaufzeichnung.h"
#include "printing/tform2.h"
#include "shell/hilfe.h"
#include "support/ablauf.h"
#include "support/bilder.h"
#include "support/seitenhilfen.h"
#include "support/testumgebung.h"

using namespace Qt::StringLiterals;

namespace {

const char* const FeldNamen[] = {"NumEditSteigung",     "NumEditFlankendurchmesser",
                                 "NumEditKernBolzen",   "NumEditKernMutter",
                                 "NumEditGewindetiefe", "NumEditSpannungsquerschnitt",
                                 "NumEditKernloch",     "NumEditLochFein",
                                 "NumEditLochMittel",   "NumEditLochGrob"};

ProfilListe* Liste(TestUmgebung& env, const char* name)
{
    return env.feld<ProfilListe>(name);
}

void ZeileKlicken(ProfilListe* liste, int zeile)
{
    QListWidgetItem* item = liste->item(zeile);
    QVERIFY2(item, "no such row");
    liste->scrollToItem(item);
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, Qt::NoModifier,
                      liste->visualItemRect(item).center());
    QApplication::processEvents();
}

// A user's input (see Abspielen). The page's own words: <Down> is a key; #F<n>
// clicks family row n, #G<n> size row n, #G- beside the sizes; <Modul<n>> selects module n.
void Spiele(TestUmgebung& env, const QString& ablauf)
{
    Abspielen(env, ablauf, [&env](const QString& wort) {
        if (wort == u"<Down>"_s)
            env.taste(Qt::Key_Down);
        else if (wort.startsWith(u"<Modul"_s))
            env.auswaehlen(wort.mid(6, wort.size() - 7).toInt());
        else if (wort == u"#G-"_s) {
            // A click beside the sizes (which fill the list): the list reports a click
            // and keeps its selection, none when none was made.
            ProfilListe* l = Liste(env, "ListBoxGroesse");
            l->setFocus();
            l->OnClick();
        } else if (wort.startsWith(u"#F"_s))
            ZeileKlicken(Liste(env, "ListBoxGewindeart"), wort.mid(2).toInt());
        else if (wort.startsWith(u"#G"_s))
            ZeileKlicken(Liste(env, "ListBoxGroesse"), wort.mid(2).toInt());
        else
            return Wort::Fremd;
        return Wort::Getan;
    });
}

QStringList Eintraege(ProfilListe* l)
{
    QStringList r;
    for (int i = 0; i < l->count(); ++i)
        r << l->item(i)->text();
    return r;
}

QPlainTextEdit* Memo(TestUmgebung& env)
{
    return env.feld<QPlainTextEdit>("MemoGewinde");
}

int Pixel(const QImage& bild, QColor farbe)
{
    int n = 0;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixelColor(x, y) == farbe)
                ++n;
    return n;
}

QImage Skizze(TestUmgebung& env)
{
    QApplication::processEvents();
    return env.feld<TPaintBox>("PaintBoxGewinde")->bild();
}

const QStringList M8 = {u"1,250"_s,  u"7,188"_s, u"6,466"_s, u"6,647"_s, u"0,767"_s,
                        u"36,609"_s, u"6,800"_s, u"8,400"_s, u"9,000"_s, u"10,000"_s};
const QStringList Leer = QStringList(10, QString());

} // namespace

class GewindeSeiteTest : public QObject {
    Q_OBJECT

private slots:
    void auswahl();
    void ablauf_data();
    void ablauf();
    void listen();
    void tastatur();
    void zugang();
    void kopieren();
    void skizze();
    void druck();
    void bilder();
};

void GewindeSeiteTest::auswahl()
{
    TestUmgebung env;
    TForm1& f = env.form();
    // The tool-bar button and the item of "&Optionen", after the module before it.
    QToolButton* knopf = f.SpeedButton(ModusGewinde);
    QVERIFY(knopf);
    QCOMPARE(knopf->objectName(), u"SpeedGewinde"_s);
    QCOMPARE(knopf->toolTip(), u"Gewinde"_s);
    QAction* item = f.MenuItem(ModusGewinde);
    QVERIFY(item);
    QCOMPARE(item->text().remove(u'&'), u"Gewinde"_s);
    const std::vector<int>& reihe = f.ModulReihe();
    QCOMPARE(reihe.back(), ModusGewinde);
    const QList<QAction*> optionen = qobject_cast<QMenu*>(item->associatedObjects().first())->actions();
    QCOMPARE(optionen.indexOf(item), optionen.indexOf(f.MenuItem(reihe.at(reihe.size() - 2))) + 1);

    item->trigger();
    QCOMPARE(f.Modus, ModusGewinde);
    QVERIFY(f.ZeigtSeite(u"Gewinde"_s));
    QCOMPARE(f.windowTitle(), u"Mensura Pro 4.0 - Gewinde"_s);
    QCOMPARE(env.fokusName(), u"ListBoxGewindeart"_s);
    // F1 shows the module's own page.
    QCOMPARE(HilfeKontext(env.fokus()), HilfeKontextVon(ModusGewinde));
    env.taste(Qt::Key_F1);
    QVERIFY(HilfeFenster() && HilfeFenster()->isVisible());
    QCOMPARE(HilfeFenster()->source().toString(), u"qrc:/help/gewinde.html"_s);
    QCOMPARE(HilfeFenster()->documentTitle(), u"Gewinde"_s);
    QVERIFY(HilfeFenster()->toPlainText().contains(u"nicht berechnet"_s));
    HilfeFenster()->window()->close();
    f.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QVERIFY(f.AllesMakieren1->isVisible());

    QCOMPARE(env.feld<QLabel>("LabelUeberschrift")->text(), u"Bitte wählen Sie Ihr Gewinde aus !"_s);
    QCOMPARE(Eintraege(Liste(env, "ListBoxGewindeart")),
             (QStringList{u"Regelgewinde M"_s, u"Feingewinde MF"_s}));
    QCOMPARE(Liste(env, "ListBoxGewindeart")->ItemIndex(), -1);
    QCOMPARE(Liste(env, "ListBoxGroesse")->count(), 0);
    QCOMPARE(FeldTexte(env, FeldNamen), Leer);
    QVERIFY(FelderGesperrt(env, FeldNamen, true));
    QCOMPARE(Memo(env)->toPlainText(), QString());
    for (const char* name : FeldNamen)
        QCOMPARE(env.feld(name)->Kommastellen(), 3);

    // Leaving for another module hides "Alles Makieren"; coming back keeps the page.
    env.auswaehlen(ModusKreis);
    QVERIFY(!f.AllesMakieren1->isVisible());
    env.auswaehlen(ModusGewinde);
    QVERIFY(f.AllesMakieren1->isVisible());
}

void GewindeSeiteTest::ablauf_data()
{
    QTest::addColumn<QString>("ablauf");
    QTest::addColumn<QStringList>("werte");
    QTest::addColumn<QString>("gewinde"); // the first line of the list, empty: none
    QTest::addColumn<QString>("fokus");

    const QString groesse = u"ListBoxGroesse"_s;
    QTest::newRow("M8") << u"#F0 #G14"_s << M8 << u"Gewinde: M8"_s << groesse;
    QTest::newRow("M1,2") << u"#F0 #G1"_s
                          << QStringList{u"0,250"_s, u"1,038"_s, u"0,893"_s, u"0,929"_s, u"0,153"_s,
                                         u"0,732"_s, u"0,950"_s, u"1,300"_s, u"1,400"_s, u"1,500"_s}
                          << u"Gewinde: M1,2"_s << groesse;
    // A fine thread: its own pitch and tap drill, the holes of its nominal diameter.
    QTest::newRow("M20 × 1,5") << u"#F1 #G8"_s
                               << QStringList{u"1,500"_s,  u"19,026"_s,  u"18,160"_s, u"18,376"_s,
                                              u"0,920"_s,  u"271,503"_s, u"18,500"_s, u"21,000"_s,
                                              u"22,000"_s, u"24,000"_s}
                               << u"Gewinde: M20 × 1,5"_s << groesse;
    QTest::newRow("M10 × 1,25 bohrt 8,8")
        << u"#F1 #G2"_s << QStringList{u"1,250"_s,  u"9,188"_s, u"8,466"_s,  u"8,647"_s,  u"0,767"_s,
                                       u"61,199"_s, u"8,800"_s, u"10,500"_s, u"11,000"_s, u"12,000"_s}
        << u"Gewinde: M10 × 1,25"_s << groesse;
    // The rounding re-writes the values from the stored ones, before and after the choice.
    QTest::newRow("Rundung 2") << u"#F0 #G14 <Runden2>"_s
                               << QStringList{u"1,25"_s,  u"7,19"_s, u"6,47"_s, u"6,65"_s, u"0,77"_s,
                                              u"36,61"_s, u"6,80"_s, u"8,40"_s, u"9,00"_s, u"10,00"_s}
                               << u"Gewinde: M8"_s << groesse;
    QTest::newRow("Rundung 4 vor der Wahl")
        << u"<Runden4> #F0 #G14"_s
        << QStringList{u"1,2500"_s,  u"7,1881"_s, u"6,4664"_s, u"6,6468"_s, u"0,7668"_s,
                       u"36,6085"_s, u"6,8000"_s, u"8,4000"_s, u"9,0000"_s, u"10,0000"_s}
        << u"Gewinde: M8"_s << groesse;
    QTest::newRow("Rundung ohne Wahl laesst die Felder leer")
        << u"#F0 <Runden4>"_s << Leer << QString() << u"ListBoxGewindeart"_s;
    // Another family forgets the size.
    QTest::newRow("andere Familie leert die Werte")
        << u"#F0 #G14 #F1"_s << Leer << QString() << u"ListBoxGewindeart"_s;
    // A click beside the sizes selects none: nothing is read, nothing changes.
    QTest::newRow("Klick neben die Groessen waehlt nichts") << u"#F1 #G-"_s << Leer << QString() << groesse;
    QTest::newRow("Klick neben die Groessen behaelt die Wahl")
        << u"#F0 #G14 #G-"_s << M8 << u"Gewinde: M8"_s << groesse;
    // The choice stays over another module; the focus comes back to the sizes.
    QTest::newRow("Modulwechsel behaelt die Wahl")
        << u"#F0 #G14 <Modul5> <Modul22>"_s << M8 << u"Gewinde: M8"_s << groesse;
}

void GewindeSeiteTest::ablauf()
{
    QFETCH(QString, ablauf);
    QFETCH(QStringList, werte);
    QFETCH(QString, gewinde);
    QFETCH(QString, fokus);
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    Spiele(env, ablauf);
    QCOMPARE(FeldTexte(env, FeldNamen), werte);
    const QStringList zeilen = ListenZeilen(Memo(env));
    if (gewinde.isEmpty()) {
        QVERIFY(zeilen.isEmpty());
    } else {
        QCOMPARE(zeilen.size(), 11);
        QCOMPARE(zeilen.first(), gewinde);
        // Each value's line holds what its field shows.
        QCOMPARE(zeilen.at(6), u"Spannungsquerschnitt As: "_s + werte.at(5));
        QCOMPARE(zeilen.at(10), u"Durchgangsloch grob: "_s + werte.at(9));
    }
    QCOMPARE(env.fokusName(), fokus);
    QVERIFY(env.meldungen().empty());
}

void GewindeSeiteTest::listen()
{
    // Every size in order, named with the decimal separator in force.
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    ProfilListe* groessen = Liste(env, "ListBoxGroesse");
    Spiele(env, u"#F0"_s);
    const QStringList regel = {u"M1"_s,  u"M1,2"_s, u"M1,4"_s, u"M1,6"_s, u"M1,8"_s, u"M2"_s,  u"M2,5"_s,
                               u"M3"_s,  u"M3,5"_s, u"M4"_s,   u"M4,5"_s, u"M5"_s,   u"M6"_s,  u"M7"_s,
                               u"M8"_s,  u"M10"_s,  u"M12"_s,  u"M14"_s,  u"M16"_s,  u"M18"_s, u"M20"_s,
                               u"M22"_s, u"M24"_s,  u"M27"_s,  u"M30"_s,  u"M33"_s,  u"M36"_s, u"M39"_s,
                               u"M42"_s, u"M45"_s,  u"M48"_s,  u"M52"_s,  u"M56"_s,  u"M60"_s, u"M64"_s};
    QCOMPARE(Eintraege(groessen), regel);
    Spiele(env, u"#F1"_s);
    const QStringList fein = {
        u"M8 × 1"_s,    u"M10 × 1"_s,   u"M10 × 1,25"_s, u"M12 × 1,25"_s, u"M12 × 1,5"_s, u"M14 × 1,5"_s,
        u"M16 × 1,5"_s, u"M18 × 1,5"_s, u"M20 × 1,5"_s,  u"M22 × 1,5"_s,  u"M24 × 2"_s,   u"M27 × 2"_s,
        u"M30 × 2"_s,   u"M33 × 2"_s,   u"M36 × 3"_s,    u"M39 × 3"_s,    u"M42 × 3"_s,   u"M45 × 3"_s,
        u"M48 × 3"_s,   u"M52 × 4"_s,   u"M56 × 4"_s,    u"M60 × 4"_s,    u"M64 × 4"_s};
    QCOMPARE(Eintraege(groessen), fein);
    QCOMPARE(groessen->ItemIndex(), -1);
    // With the point as the regional separator.
    SetzeDezimalzeichen('.');
    Spiele(env, u"#F0"_s);
    QCOMPARE(groessen->item(1)->text(), u"M1.2"_s);
    Spiele(env, u"#G14"_s);
    QCOMPARE(env.feld("NumEditSteigung")->text(), u"1.250"_s);
    SetzeDezimalzeichen(',');
}

void GewindeSeiteTest::tastatur()
{
    // Family and size with the keys alone: the arrows choose, Enter moves on.
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    Spiele(env, u"<Down>"_s);
    QCOMPARE(Liste(env, "ListBoxGewindeart")->ItemIndex(), 0);
    QCOMPARE(Liste(env, "ListBoxGroesse")->count(), 35);
    Spiele(env, u"<Down> <Enter>"_s);
    QCOMPARE(Liste(env, "ListBoxGewindeart")->ItemIndex(), 1);
    QCOMPARE(env.fokusName(), u"ListBoxGroesse"_s);
    Spiele(env, u"<Down>"_s);
    QCOMPARE(env.feld("NumEditSteigung")->text(), u"1,000"_s); // M8 × 1
    Spiele(env, u"<Down> <Down>"_s);
    QCOMPARE(env.feld("NumEditKernloch")->text(), u"8,800"_s); // M10 × 1,25
    QCOMPARE(env.fokusName(), u"ListBoxGroesse"_s);
    // Enter goes on to the values, Tab through them to the lines.
    Spiele(env, u"<Enter>"_s);
    QCOMPARE(env.fokusName(), u"NumEditSteigung"_s);
    for (int i = 0; i < 10; ++i)
        env.taste(Qt::Key_Tab);
    QCOMPARE(env.fokusName(), u"MemoGewinde"_s);
}

void GewindeSeiteTest::zugang()
{
    // Every control has a name for screen readers; the labels show the units.
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    const std::pair<const char*, const char*> namen[] = {
        {"ListBoxGewindeart", "Gewindeart"},
        {"ListBoxGroesse", "Größe"},
        {"NumEditSteigung", "Steigung P"},
        {"NumEditFlankendurchmesser", "Flankendurchmesser d2"},
        {"NumEditKernBolzen", "Kerndurchmesser Bolzen d3"},
        {"NumEditKernMutter", "Kerndurchmesser Mutter D1"},
        {"NumEditGewindetiefe", "Gewindetiefe h3"},
        {"NumEditSpannungsquerschnitt", "Spannungsquerschnitt As"},
        {"NumEditKernloch", "Kernlochbohrer"},
        {"NumEditLochFein", "Durchgangsloch fein"},
        {"NumEditLochMittel", "Durchgangsloch mittel"},
        {"NumEditLochGrob", "Durchgangsloch grob"},
        {"PaintBoxGewinde", "Skizze des Gewindeprofils"},
        {"MemoGewinde", "Werte des Gewindes"},
    };
    for (const auto& [name, text] : namen) {
        QWidget* w = env.feld<QWidget>(name);
        QVERIFY2(w, name);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY2(a, name);
        QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(text));
    }
    const std::pair<const char*, const char*> labels[] = {
        {"LabelSpannungsquerschnitt", "Spannungsquerschnitt As in mm²"},
        {"LabelSteigung", "Steigung P in mm"},
        {"LabelLochGrob", "Durchgangsloch grob in mm"},
    };
    for (const auto& [name, text] : labels) {
        auto* l = env.feld<QLabel>(name);
        QVERIFY2(l, name);
        QCOMPARE(l->text(), QString::fromUtf8(text));
        QVERIFY(l->buddy());
        // The whole text is visible: wrapped, it fits its box.
        QVERIFY2(l->heightForWidth(l->width()) <= l->height(), name);
    }
    QCOMPARE(env.feld<QLabel>("LabelGroesse")->buddy(), Liste(env, "ListBoxGroesse"));
}

void GewindeSeiteTest::kopieren()
{
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    Spiele(env, u"#F0 #G14"_s);
    TForm1& f = env.form();
    // "Alles Makieren" selects the lines, "Kopieren" puts them on the clipboard.
    f.AllesMakieren1->trigger();
    QCOMPARE(env.fokus(), Memo(env));
    f.Kopieren1->trigger();
    const QString erwartet =
        u"Gewinde: M8\nSteigung P: 1,250\nFlankendurchmesser d2: 7,188\n"
        u"Kerndurchmesser Bolzen d3: 6,466\nKerndurchmesser Mutter D1: 6,647\n"
        u"Gewindetiefe h3: 0,767\nSpannungsquerschnitt As: 36,609\nKernlochbohrer: 6,800\n"
        u"Durchgangsloch fein: 8,400\nDurchgangsloch mittel: 9,000\n"
        u"Durchgangsloch grob: 10,000"_s;
    QCOMPARE(QApplication::clipboard()->text(), erwartet);

    // The separator of the clipboard chosen meanwhile: the lines follow it, the fields keep theirs.
    env.klick(env.feld("NumEditSteigung"));
    f.PunktAlsDezi->trigger(); // as the menu does
    Spiele(env, u"#F1 #G2"_s);
    f.AllesMakieren1->trigger();
    f.Kopieren1->trigger();
    QStringList zeilen = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(zeilen.size(), 11);
    QCOMPARE(zeilen.at(0), u"Gewinde: M10 × 1.25"_s);
    QCOMPARE(zeilen.at(6), u"Spannungsquerschnitt As: 61.199"_s);
    QCOMPARE(env.feld("NumEditSpannungsquerschnitt")->text(), u"61,199"_s);
    // Chosen while the lines have the focus: they follow at once.
    f.KommaAlsDezi->trigger();
    f.AllesMakieren1->trigger();
    f.Kopieren1->trigger();
    zeilen = QApplication::clipboard()->text().split(u'\n');
    QCOMPARE(zeilen.at(1), u"Steigung P: 1,250"_s);

    // One value from its field, as in every module.
    TNumEdit* as = env.feld("NumEditSpannungsquerschnitt");
    env.klick(as);
    as->selectAll();
    f.Kopieren1->trigger();
    QCOMPARE(QApplication::clipboard()->text(), u"61,199"_s);
}

void GewindeSeiteTest::skizze()
{
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    const QColor olive(128, 128, 0), rot(255, 0, 0), blau(0, 0, 255);
    QImage bild = Skizze(env);
    QCOMPARE(bild.size(), QSize(190, 180));
    QVERIFY(Pixel(bild, olive) > 0);
    QCOMPARE(Pixel(bild, rot), 0);
    Spiele(env, u"#F0 #G14"_s);
    bild = Skizze(env);
    QCOMPARE(Pixel(bild, olive), 0);
    QVERIFY(Pixel(bild, rot) > 100);
    QVERIFY(Pixel(bild, blau) > 100);
    // Another family: the prompt again. Back after another module: the profile again.
    Spiele(env, u"#F1"_s);
    QVERIFY(Pixel(Skizze(env), olive) > 0);
    Spiele(env, u"#G0 <Modul5> <Modul22>"_s);
    env.feld<TPaintBox>("PaintBoxGewinde")->update();
    bild = Skizze(env);
    QVERIFY(Pixel(bild, rot) > 100);
    QCOMPARE(Pixel(bild, olive), 0);
}

void GewindeSeiteTest::druck()
{
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    Spiele(env, u"#F0 #G14"_s);
    TForm2* f2 = TForm2::instanz();
    f2->Notebookform2->hide();
    f2->FormShow();
    QCOMPARE(f2->LabelDruck->text(), u"Gewinde"_s);
    QVERIFY(!f2->CheckBoxDrucker1->isVisibleTo(f2));
    DruckAufzeichnung d;
    QVERIFY(f2->DruckenAuf(d));
    QCOMPARE(d.seitenAnzahl(), 1);
    const double px = 300 / 25.4;
    auto bei = [&](const QString& text, double x, double y) {
        for (const Zeichenschritt* t : d.texte(1))
            if (QString::fromStdString(t->text) == text && std::abs(t->p[0] - x * px) <= 2 &&
                std::abs(t->p[1] - y * px) <= 2)
                return true;
        return false;
    };
    // Each value in its box: the boxes at x 110 to 190, 15 mm apart from 25 mm, the value 5 mm in, 7 mm down.
    for (int i = 0; i < 10; ++i)
        QVERIFY2(bei(M8.at(i), 115, 32 + 15 * i), qPrintable(M8.at(i)));
    // Each label inside its box, above the value.
    for (const char* label :
         {"Steigung P in mm", "Spannungsquerschnitt As in mm²", "Durchgangsloch grob in mm"}) {
        const Zeichenschritt* t = d.text(1, label);
        QVERIFY2(t, label);
        QVERIFY2(t->p[0] > 110 * px && t->p[0] < 150 * px, label);
    }
    // The sketch first, with the size's name and values; nothing red on paper.
    const auto schritte = d.seite(1);
    QVERIFY(!schritte.empty());
    QVERIFY(schritte.front().art != Zeichenschritt::Art::TextOut);
    QVERIFY(d.text(1, "Gewinde M8"));
    QVERIFY(d.text(1, "d2 = 7,188"));
    for (const auto& s : schritte)
        QVERIFY(!(s.pen.farbe == clRed));

    // With MENSURA_PDF_ORDNER=<folder> the page goes into gewinde.pdf, to be looked at.
    const QString ordner = qEnvironmentVariable("MENSURA_PDF_ORDNER");
    if (!ordner.isEmpty()) {
        QDir().mkpath(ordner);
        qputenv("MENSURA_PRINT_PDF", (ordner + u"/gewinde.pdf"_s).toLocal8Bit());
        QVERIFY(f2->Drucken());
        qunsetenv("MENSURA_PRINT_PDF");
    }
}

void GewindeSeiteTest::bilder()
{
    // With MENSURA_BILDER=<folder> the page is saved after start and for three sizes, to be looked at.
    const QString ordner = BilderOrdner();
    if (ordner.isEmpty())
        QSKIP("MENSURA_BILDER not set");
    TestUmgebung env;
    env.auswaehlen(ModusGewinde);
    QVERIFY(BildSpeichern(env.form(), ordner, u"gewinde-start"_s));
    // The tool-bar button, twelve times its size.
    QVERIFY(env.form()
                .SpeedButton(ModusGewinde)
                ->grab()
                .toImage()
                .scaled(28 * 12, 28 * 12)
                .save(ordner + u"/knopf-gewinde.png"_s));
    const struct {
        const char* ablauf;
        const char* name;
    } faelle[] = {
        {"#F0 #G14", "gewinde-M8"}, {"#F1 #G2", "gewinde-M10x1_25"}, {"#F0 #G34 <Runden8>", "gewinde-M64-8"}};
    for (const auto& fall : faelle) {
        Spiele(env, QString::fromLatin1(fall.ablauf));
        QVERIFY(BildSpeichern(env.form(), ordner, QString::fromLatin1(fall.name)));
        QVERIFY(env.feld<TPaintBox>("PaintBoxGewinde")
                    ->bild()
                    .scaled(190 * 3, 180 * 3)
                    .save(ordner + u"/skizze-"_s + QString::fromLatin1(fall.name) + u".png"_s));
    }
}

QTEST_MAIN(GewindeSeiteTest)
#include "gewindeseite_test.moc"
