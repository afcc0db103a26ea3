/*
 * Shows the built-in help pages in a single window that is made on first use and then reused.
 * Modules register a context number with a page and a title; HilfeZeigen turns a context into a
 * page address and loads it, and the contents page gets its module list from the same
 * registrations when it is loaded. In the window, each change of the search text refills the hit
 * list, and opening a hit loads its page into the browser. Widgets carry their context as a
 * property that is looked up through their parents.
 */
#include "shell/hilfe.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPointer>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>
#include <vector>

#include "shell/hilfesuche.h"

namespace {
// Name of the dynamic property under which SetzeHilfeKontext stores the number and HilfeKontext
// finds it; both must use the same one.
const char* const Eigenschaft = "hilfeKontext";

struct HilfeSeite {
    int kontext;
    QString datei, titel;
};

// The modules' pages in the order they registered.
std::vector<HilfeSeite>& angemeldet()
{
    // Built on the first call, so a registration made during static initialisation already finds a
    // usable list.
    static std::vector<HilfeSeite> seiten;
    return seiten;
}

QString seiteFuer(int kontext)
{
    if (kontext == HilfeKontextBenutzen)
        return QStringLiteral("qrc:/help/hilfe-benutzen.html");
    if (kontext == HilfeKontextDrucken)
        return QStringLiteral("qrc:/help/drucken.html");
    // HilfeKontextInhalt has no branch of its own: it cannot be registered, so it ends at
    // index.html below, as does an unknown number.
    for (const HilfeSeite& s : angemeldet())
        if (s.kontext == kontext)
            return QStringLiteral("qrc:/help/") + s.datei;
    return QStringLiteral("qrc:/help/index.html");
}

// The contents' list of the modules: one link per registered page.
QString modulListe()
{
    QString liste = QStringLiteral("<ul>");
    // The link is a bare file name, resolved against the folder of index.html. The title is plain
    // text: "a < b" goes in as "a &lt; b" and cannot break the list.
    for (const HilfeSeite& s : angemeldet())
        liste += QStringLiteral("<li><a href=\"%1\">%2</a></li>").arg(s.datei, s.titel.toHtmlEscaped());
    return liste + QStringLiteral("</ul>");
}

// The pages; closing it closes the whole help window.
class HilfeBrowser : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    // The contents page lists the modules registered.
    QVariant loadResource(int typ, const QUrl& name) override
    {
        QVariant v = QTextBrowser::loadResource(typ, name);
        if (typ == QTextDocument::HtmlResource && name.fileName() == QLatin1String("index.html"))
            return HilfeSeitenText(QStringLiteral("index.html"), v.toByteArray());
        return v;
    }

protected:
    void closeEvent(QCloseEvent* e) override
    {
        // Inside the splitter the browser is no window. Accepting the close would hide the page
        // alone and leave the search standing beside an empty place.
        if (!isWindow()) {
            e->ignore();
            window()->close();
            return;
        }
        QTextBrowser::closeEvent(e);
    }
};

// The help window: the search with its hits on the left, the page on the right. A main
// window of its own, so that it reaches the accessibility interface as a window with its
// title (a plain top-level widget is only a "filler" there).
class Hilfe : public QMainWindow {
public:
    Hilfe()
    {
        setObjectName(QStringLiteral("HilfeFenster"));
        setWindowTitle(QStringLiteral("Mensura Pro 4.0 - Hilfe"));
        resize(760, 520);

        auto* links = new QWidget;
        auto* spalte = new QVBoxLayout(links);
        spalte->setContentsMargins(0, 0, 0, 0);
        auto* beschriftung = new QLabel(QStringLiteral("&Suchen:"));
        suche = new QLineEdit;
        suche->setObjectName(QStringLiteral("HilfeSuche"));
        suche->setPlaceholderText(QStringLiteral("Suchbegriff"));
        suche->setClearButtonEnabled(true);
        beschriftung->setBuddy(suche);
        treffer = new QListWidget;
        treffer->setObjectName(QStringLiteral("HilfeTreffer"));
        treffer->setAccessibleName(QStringLiteral("Gefundene Seiten"));
        spalte->addWidget(beschriftung);
        spalte->addWidget(suche);
        spalte->addWidget(treffer, 1);

        browser = new HilfeBrowser;
        browser->setObjectName(QStringLiteral("Hilfe"));
        browser->setAccessibleName(QStringLiteral("Hilfeseite"));
        browser->setOpenLinks(true);

        auto* teiler = new QSplitter;
        teiler->addWidget(links);
        teiler->addWidget(browser);
        teiler->setStretchFactor(1, 1);
        teiler->setSizes({200, 560});
        auto* mitte = new QWidget;
        auto* rahmen = new QHBoxLayout(mitte);
        rahmen->addWidget(teiler);
        setCentralWidget(mitte);

        QObject::connect(suche, &QLineEdit::textChanged, this, [this] { suchen(); });
        QObject::connect(suche, &QLineEdit::returnPressed, this, [this] {
            // The item "Keine Seite gefunden." has no flags, so Enter does nothing when it is the
            // only row.
            if (treffer->count() > 0 && (treffer->item(0)->flags() & Qt::ItemIsEnabled)) {
                treffer->setCurrentRow(0);
                oeffnen(treffer->item(0));
            }
        });
        // Activation covers the keyboard, and the click below opens a hit at once where the
        // platform activates only on a double click.
        QObject::connect(treffer, &QListWidget::itemActivated, this,
                         [this](QListWidgetItem* i) { oeffnen(i); });
        QObject::connect(treffer, &QListWidget::itemClicked, this,
                         [this](QListWidgetItem* i) { oeffnen(i); });

        // The window context lets Escape work whichever child has the focus. Closing only hides
        // the window, so the search text and page are still there next time.
        auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
        esc->setContext(Qt::WindowShortcut);
        QObject::connect(esc, &QShortcut::activated, this, &QWidget::close);
    }

    HilfeBrowser* browser = nullptr;
    QLineEdit* suche = nullptr;
    QListWidget* treffer = nullptr;

private:
    void suchen()
    {
        treffer->clear();
        const QString anfrage = suche->text().trimmed();
        if (anfrage.isEmpty())
            return;
        const QList<HilfeTreffer> seiten = HilfeIndex::eingebaut().Suchen(anfrage);
        if (seiten.isEmpty()) {
            auto* leer = new QListWidgetItem(QStringLiteral("Keine Seite gefunden."), treffer);
            leer->setFlags(Qt::NoItemFlags);
            return;
        }
        for (const HilfeTreffer& t : seiten) {
            auto* i = new QListWidgetItem(t.titel, treffer);
            // The row shows the title, while the file name travels in UserRole, where oeffnen
            // reads it. The row for no hits carries none and therefore opens nothing.
            i->setData(Qt::UserRole, t.datei);
        }
    }

    void oeffnen(QListWidgetItem* i)
    {
        const QString datei = i ? i->data(Qt::UserRole).toString() : QString();
        if (datei.isEmpty())
            return;
        browser->setSource(QUrl(QStringLiteral("qrc:/help/") + datei));
        // The first word of the search marked on the page.
        const QStringList woerter = suche->text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // Must follow setSource, since it searches the page now loaded. For "Kreis Umfang" it
        // looks for "Kreis" alone.
        if (!woerter.isEmpty())
            browser->find(woerter.constFirst());
    }
};

Hilfe* fenster()
{
    // The QPointer turns null when the window is destroyed, so the next call makes a new one. The
    // window has no parent to delete it, hence the deletion at aboutToQuit, while the application
    // object still exists.
    static QPointer<Hilfe> f;
    if (!f) {
        f = new Hilfe;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, f, [] { delete f; });
    }
    return f;
}
} // namespace

bool HilfeSeiteAnmelden(int kontext, const QString& datei, const QString& titel)
{
    // The shell's own contexts cannot be taken over. A module's context given again replaces file
    // and title in place, keeps its position in the contents and returns true.
    if (kontext == HilfeKontextBenutzen || kontext == HilfeKontextInhalt || kontext == HilfeKontextDrucken)
        return false;
    auto& seiten = angemeldet();
    for (HilfeSeite& s : seiten)
        if (s.kontext == kontext) {
            // A window made again registers its modules again.
            s.datei = datei;
            s.titel = titel;
            return true;
        }
    seiten.push_back({kontext, datei, titel});
    return true;
}

QString HilfeSeitenText(const QString& datei, const QByteArray& html)
{
    // Only the contents page has its marker replaced; other pages come back merely decoded from
    // UTF-8.
    QString text = QString::fromUtf8(html);
    if (datei == QLatin1String("index.html"))
        text.replace(QStringLiteral("<!--MODULE-->"), modulListe());
    return text;
}

void SetzeHilfeKontext(QWidget* w, int kontext)
{
    w->setProperty(Eigenschaft, kontext);
}

int HilfeKontext(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        const QVariant v = p->property(Eigenschaft);
        // Zero or a negative number counts as not set, so the search goes on upwards. parentWidget
        // also leads from a dialog to its owner, whose context then applies.
        if (v.isValid() && v.toInt() > 0)
            return v.toInt();
    }
    return 1;
}

QTextBrowser* HilfeFenster()
{
    // Like the two functions below, this makes the window if need be but does not show it.
    return fenster()->browser;
}

QLineEdit* HilfeSuche()
{
    return fenster()->suche;
}

QListWidget* HilfeTrefferliste()
{
    return fenster()->treffer;
}

void HilfeZeigen(int kontext)
{
    Hilfe* h = fenster();
    // The page is set before the window appears. For a window already open behind others show()
    // changes nothing, so raise() and activateWindow() bring it forward.
    h->browser->setSource(QUrl(seiteFuer(kontext)));
    h->browser->show();
    h->show();
    h->raise();
    h->activateWindow();
}

void HilfeBenutzen()
{
    HilfeZeigen(0);
}
