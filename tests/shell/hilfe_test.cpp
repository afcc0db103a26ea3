// The help window: Escape closes it, the search finds the pages by their
// words whatever the case and the umlauts, a hit opens its page, and every
// link of every page leads to a page that exists.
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

// The search and the link check work directly on the built-in index and the resource files and
// need no window. The other tests drive the help window through its free functions, so each closes
// it again at its end.
class HilfeTest : public QObject {
    Q_OBJECT

private slots:
    void escapeSchliesst_data();
    void escapeSchliesst();
    void suche_data();
    void suche();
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

// An empty "erste" leaves the order of the hits unchecked, as in the DXF row, where several pages
// count equally. The rows also fix how letters are folded: "SCHLUSSELWEITE" must find ü, and
// "eckenmass" must find ß.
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
