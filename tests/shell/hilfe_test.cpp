// The help window: Escape closes it, the search finds the pages by their
// words whatever the case and the umlauts (also written out), a hit opens its
// page, every link of every page leads to a page that exists, and the window
// reaches the accessibility interface as a window with named controls.
#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>

#include "shell/hilfe.h"
#include "shell/hilfesuche.h"
#include "support/testumgebung.h"

namespace {
// Shortens the table rows: turns UTF-8 literals into a QStringList, so umlauts in the source
// arrive intact.
QStringList L(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* s : l)
        r << QString::fromUtf8(s);
    return r;
}
} // namespace

class HilfeTest : public QObject {
    Q_OBJECT

private slots:
    void escapeSchliesst_data();
    void escapeSchliesst();
    void suche_data();
    void suche();
    void schreibweisen_data();
    void schreibweisen();
    void langeWoerterOhneSchreibweisen_data();
    void langeWoerterOhneSchreibweisen();
    void wieGetipptZuerst_data();
    void wieGetipptZuerst();
    void zugang_data();
    void zugang();
    void trefferOeffnetSeite();
    void verweiseFuehrenZuSeiten();
};

void HilfeTest::escapeSchliesst_data()
{
    QTest::addColumn<bool>("imSuchfeld");
    QTest::newRow("on the page") << false;
    QTest::newRow("in the search field") << true;
}

void HilfeTest::escapeSchliesst()
{
    QFETCH(bool, imSuchfeld);
    TestUmgebung env;
    HilfeZeigen(2);
    QWidget* fenster = HilfeFenster()->window();
    // HilfeFenster() gives only the page view. The window around it also holds the search field,
    // and it is this window that Escape must close.
    QVERIFY(fenster != HilfeFenster());
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    // Focus takes effect only in the active window, so activation comes before setFocus.
    QApplication::setActiveWindow(fenster);
    // The cast gives both branches one type; a QLineEdit pointer and a QTextBrowser pointer have
    // no common one.
    QWidget* ziel = imSuchfeld ? static_cast<QWidget*>(HilfeSuche()) : HilfeFenster();
    ziel->setFocus();
    QTest::keyClick(ziel, Qt::Key_Escape);
    QVERIFY(!fenster->isVisible());
    // Shown again, it shows its page.
    HilfeZeigen(3);
    QVERIFY(fenster->isVisible() && HilfeFenster()->isVisible());
    QCOMPARE(HilfeFenster()->source().toString(), QStringLiteral("qrc:/help/modul3.html"));
    // Closing the view alone must take the whole window with it.
    HilfeFenster()->close();
    QVERIFY(!fenster->isVisible());
}

void HilfeTest::suche_data()
{
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<QString>("erste");     // the best hit
    QTest::addColumn<QStringList>("auch");  // further pages that must be found
    QTest::addColumn<QStringList>("nicht"); // pages that must not be found

    QTest::newRow("Schlüsselweite") << "Schlüsselweite"
                                    << "modul2.html" << QStringList() << L({"modul3.html"});
    QTest::newRow("without umlaut, any case") << "SCHLUSSELWEITE"
                                              << "modul2.html" << QStringList() << QStringList();
    QTest::newRow("two words") << "Loch Winkel Chi"
                               << "modul3.html" << QStringList() << L({"modul8.html"});
    QTest::newRow("Innendurchmesser") << "Innendurchmesser"
                                      << "modul7.html" << QStringList() << L({"modul2.html"});
    QTest::newRow("a message text") << "kein Parallelogramm"
                                    << "modul9.html" << QStringList() << QStringList();
    QTest::newRow("Eckenmaß written ss") << "eckenmass"
                                         << "modul8.html" << QStringList() << QStringList();
    QTest::newRow("saving the lists")
        << "DXF"
        << "" << L({"modul2.html", "modul3.html", "index.html"}) << L({"modul6.html"});
    // Words that really hold "ue" are found as they are written...
    QTest::newRow("real ue: quer") << "quer"
                                   << "" << L({"modul4.html"}) << QStringList();
    QTest::newRow("real ue: blaue") << "blaue"
                                    << "drucken.html" << QStringList() << QStringList();
    QTest::newRow("real ue: zuerst") << "ZUERST"
                                     << ""
                                     << L({"hilfe-benutzen.html", "modul2.html", "modul8.html",
                                           "modul9.html"})
                                     << QStringList();
    // ...and nowhere else: "neue" read as "neü" must not find the pages that only say "NEU".
    QTest::newRow("real ue: neue") << "neue"
                                   << "" << L({"index.html", "modul3.html"})
                                   << L({"modul2.html", "modul4.html"});
}

namespace {
QStringList seitenMenge(const QString& anfrage)
{
    QStringList seiten;
    for (const HilfeTreffer& h : HilfeIndex::eingebaut().Suchen(anfrage))
        seiten << h.datei;
    seiten.sort();
    return seiten;
}
} // namespace

// Typed without a German keyboard, a word finds the pages it finds with its umlauts.
void HilfeTest::schreibweisen_data()
{
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<QString>("mitUmlauten");
    QTest::newRow("groesse") << "groesse"
                             << "Größe";
    QTest::newRow("grösse") << "grösse"
                            << "Größe";
    QTest::newRow("GROSSE") << "GROSSE"
                            << "Größe";
    QTest::newRow("GROESSE") << "GROESSE"
                             << "Größe";
    QTest::newRow("schluesselweite") << "schluesselweite"
                                     << "Schlüsselweite";
    QTest::newRow("flaeche") << "flaeche"
                             << "Fläche";
    QTest::newRow("two words") << "flaeche groesse"
                               << "Fläche Größe";
}

// A pasted text is searched as written: a word of a million digits (the monkey pasted
// one and the spellings nested a call per letter until the stack ran out) or of many
// "ue" (every choice of them) gives no other spellings, and the search ends.
void HilfeTest::langeWoerterOhneSchreibweisen_data()
{
    QTest::addColumn<QString>("wort");
    QTest::addColumn<int>("schreibweisen");
    QTest::newRow("1048576 digits") << QString(1048576, QLatin1Char('8')) << 0;
    QTest::newRow("65 letters") << QString(65, QLatin1Char('a')) << 0;
    QTest::newRow("seven ue") << QStringLiteral("ueueueueueueue") << 0;
    QTest::newRow("six ue") << QStringLiteral("ueueueueueue") << 63;
    QTest::newRow("64 letters with oe") << QStringLiteral("oe") + QString(62, QLatin1Char('x')) << 1;
}

void HilfeTest::langeWoerterOhneSchreibweisen()
{
    QFETCH(QString, wort);
    QFETCH(int, schreibweisen);
    QCOMPARE(HilfeSchreibweisen(wort).size(), qsizetype(schreibweisen));
    QVERIFY(HilfeIndex::eingebaut().Suchen(wort + QStringLiteral(" Kreis")).isEmpty());
}

void HilfeTest::schreibweisen()
{
    QFETCH(QString, anfrage);
    QFETCH(QString, mitUmlauten);
    const QStringList erwartet = seitenMenge(mitUmlauten);
    QVERIFY(!erwartet.isEmpty());
    QCOMPARE(seitenMenge(anfrage), erwartet);
}

// Both spellings are found, the one typed first; a word with a real "ue" finds only itself.
void HilfeTest::wieGetipptZuerst_data()
{
    QTest::addColumn<QString>("anfrage");
    QTest::addColumn<QStringList>("seiten"); // in this order
    QTest::newRow("groesse") << "groesse" << L({"groesse.html", "groesse-umlaut.html"});
    QTest::newRow("Größe") << "Größe" << L({"groesse-umlaut.html", "groesse.html"});
    QTest::newRow("Träger back to ae") << "Träger" << L({"traeger.html"});
    QTest::newRow("Feuer") << "Feuer" << L({"feuer.html"});
    QTest::newRow("für") << "für" << L({"fuer.html"});
    QTest::newRow("fuer") << "fuer" << L({"fuer.html"});
    QTest::newRow("Quelle") << "quelle" << L({"quelle.html"});
    QTest::newRow("neue is not NEU") << "neue" << QStringList();
}

void HilfeTest::wieGetipptZuerst()
{
    QFETCH(QString, anfrage);
    QFETCH(QStringList, seiten);
    HilfeIndex index;
    // The umlaut page has more hits: only the spelling puts the other one first.
    index.Hinzufuegen(QStringLiteral("groesse-umlaut.html"),
                      QStringLiteral("<title>Mutter</title>Die Größe der Mutter, Größe M8"));
    index.Hinzufuegen(QStringLiteral("groesse.html"),
                      QStringLiteral("<title>Schraube</title>Die Groesse der Schraube"));
    index.Hinzufuegen(QStringLiteral("traeger.html"),
                      QStringLiteral("<title>Profil</title>Der Traeger HEB 200"));
    index.Hinzufuegen(QStringLiteral("feuer.html"), QStringLiteral("<title>Zink</title>Feuer verzinkt"));
    index.Hinzufuegen(QStringLiteral("fuer.html"), QStringLiteral("<title>Stahl</title>Für Stahl"));
    index.Hinzufuegen(QStringLiteral("quelle.html"), QStringLiteral("<title>Norm</title>Quelle: DIN 1025"));
    index.Hinzufuegen(QStringLiteral("neu.html"), QStringLiteral("<title>Knopf</title>NEU beginnt von vorn"));
    QStringList gefunden;
    for (const HilfeTreffer& h : index.Suchen(anfrage))
        gefunden << h.datei;
    QCOMPARE(gefunden, seiten);
}

// What a screen reader finds of the help window: a window with its title, the search
// field, the list of hits and the page, each with its name.
void HilfeTest::zugang_data()
{
    QTest::addColumn<QString>("objekt");
    QTest::addColumn<int>("rolle");
    QTest::addColumn<QString>("name"); // empty: the window's title
    QTest::newRow("window") << "HilfeFenster" << int(QAccessible::Window) << QString();
    QTest::newRow("search field") << "HilfeSuche" << int(QAccessible::EditableText) << "Suchen:";
    QTest::newRow("hits") << "HilfeTreffer" << int(QAccessible::List) << "Gefundene Seiten";
    QTest::newRow("page") << "Hilfe" << int(QAccessible::StaticText) << "Hilfeseite";
}

void HilfeTest::zugang()
{
    QFETCH(QString, objekt);
    QFETCH(int, rolle);
    QFETCH(QString, name);
    TestUmgebung env;
    HilfeZeigen(1);
    QWidget* fenster = HilfeFenster()->window();
    QVERIFY(QTest::qWaitForWindowExposed(fenster));
    QWidget* w = fenster->objectName() == objekt ? fenster : fenster->findChild<QWidget*>(objekt);
    QVERIFY(w);
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    QVERIFY(i);
    QCOMPARE(int(i->role()), rolle);
    QCOMPARE(i->text(QAccessible::Name), name.isEmpty() ? QStringLiteral("Mensura Pro 4.0 - Hilfe") : name);
    // The window is one of the program's top-level windows in the tree.
    if (w == fenster) {
        QAccessibleInterface* programm = QAccessible::queryAccessibleInterface(qApp);
        QVERIFY(programm->indexOfChild(i) >= 0);
    }
    fenster->close();
}

void HilfeTest::suche()
{
    QFETCH(QString, anfrage);
    QFETCH(QString, erste);
    QFETCH(QStringList, auch);
    QFETCH(QStringList, nicht);
    const QList<HilfeTreffer> t = HilfeIndex::eingebaut().Suchen(anfrage);
    QStringList seiten;
    for (const HilfeTreffer& h : t)
        seiten << h.datei;
    // Must come before first(), which may not be called on an empty list.
    QVERIFY2(!seiten.isEmpty(), qPrintable(anfrage));
    if (!erste.isEmpty())
        QCOMPARE(seiten.first(), erste);
    for (const QString& s : auch)
        QVERIFY2(seiten.contains(s), qPrintable(s + QLatin1String(" in ") + seiten.join(QLatin1Char(' '))));
    for (const QString& s : nicht)
        QVERIFY2(!seiten.contains(s), qPrintable(s + QLatin1String(" in ") + seiten.join(QLatin1Char(' '))));
}

void HilfeTest::trefferOeffnetSeite()
{
    TestUmgebung env;
    HilfeZeigen(1);
    QLineEdit* suche = HilfeSuche();
    QListWidget* liste = HilfeTrefferliste();
    suche->setFocus();
    QTest::keyClicks(suche, QStringLiteral("xyzzy"));
    // A search without a hit still fills one row, the message. A count of 1 therefore does not
    // mean a page was found, and Return on that row must leave the page as it is.
    QCOMPARE(liste->count(), 1);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("Keine Seite gefunden."));
    QTest::keyClick(suche, Qt::Key_Return);
    QCOMPARE(HilfeFenster()->source().toString(), QStringLiteral("qrc:/help/index.html"));

    suche->clear();
    // An empty search field shows no rows at all, not even the message.
    QCOMPARE(liste->count(), 0);
    QTest::keyClicks(suche, QStringLiteral("Lochkreisdurchmesser"));
    QVERIFY(liste->count() >= 1);
    QCOMPARE(liste->item(0)->text(), QStringLiteral("Lochkreis"));
    // The list already fills while typing; Return opens its first entry.
    QTest::keyClick(suche, Qt::Key_Return);
    QCOMPARE(HilfeFenster()->source().toString(), QStringLiteral("qrc:/help/modul3.html"));
    QVERIFY(HilfeFenster()->textCursor().hasSelection()); // the word is marked
    HilfeFenster()->close();
}

void HilfeTest::verweiseFuehrenZuSeiten()
{
    const QDir ordner(QStringLiteral(":/help"));
    const QStringList seiten = ordner.entryList({QStringLiteral("*.html")}, QDir::Files);
    // Keeps the loop from passing on a missing or nearly empty help folder.
    QVERIFY(seiten.size() >= 22);
    // The first group is the target up to a '#', the second the anchor. A link to "modul3.html#a"
    // gives "modul3.html"; a link to "#a" gives an empty target and is skipped, since it stays on
    // its page. Whether the anchor exists is not checked.
    static const QRegularExpression verweis(QStringLiteral("href=\"([^\"#]*)(#[^\"]*)?\""));
    for (const QString& s : seiten) {
        QFile f(ordner.filePath(s));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(f.readAll());
        QVERIFY2(html.contains(QLatin1String("<title>")), qPrintable(s));
        for (auto it = verweis.globalMatch(html); it.hasNext();) {
            const QString ziel = it.next().captured(1);
            if (ziel.isEmpty())
                continue;
            // The list holds bare file names, so a link written with a folder or a web address
            // fails here too.
            QVERIFY2(seiten.contains(ziel), qPrintable(s + QLatin1String(" -> ") + ziel));
        }
    }
}

QTEST_MAIN(HilfeTest)
#include "hilfe_test.moc"
