#include "shell/tform1.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>

#include "drawing/schriften.h"
#include "export/cncdialog.h"
#include "export/listenspeichern.h"
#include "numedit/zahltext.h"
#include "shell/formfarben.h"
#include "shell/hilfe.h"
#include "shell/inidatei.h"
#include "shell/modul.h"
#include "shell/produkt.h"
#include "shell/symbole.h"
#include "shell/tbtnbottomdlg.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
// Literals with umlauts go through here as UTF-8; the table and the page names rely on the same
// conversion, so that names compare equal.
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The tool bar: buttons 28 pixels wide from x 2, and the gap before print and stop.
constexpr int KnopfBreite = 28;
constexpr int KnopfLuecke = 4;
constexpr int EntwurfBreite = 632; // the window's design width, for nineteen modules
constexpr int EntwurfModule = 19;

constexpr int KnopfLinks(int i)
{
    return 2 + KnopfBreite * i;
}

QToolButton* werkzeugKnopf(QWidget* panel, const QString& name, const QString& hint, SymbolMaler bild)
{
    auto* b = new QToolButton(panel);
    b->setObjectName(name);
    b->setGeometry(0, 3, KnopfBreite, KnopfBreite);
    b->setIcon(WerkzeugSymbol(bild));
    b->setIconSize(QSize(22, 22));
    b->setToolTip(hint);
    b->setAccessibleName(hint);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::NoFocus);
    b->show();
    return b;
}

// The list the active module shows, for saving.
std::optional<Koordinatenliste> aktiveListe(const TForm1& form)
{
    const Modul* m = form.AktivesModul();
    return m ? m->Liste() : std::nullopt;
}
} // namespace

TForm1::TForm1(const QString& iniPfad, QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Form1"));
    if (iniPfad.isEmpty()) {
        const QFileInfo exe(QCoreApplication::applicationFilePath());
        iniPfad_ = exe.absolutePath() + QLatin1Char('/') + exe.completeBaseName() + QStringLiteral(".Ini");
    } else {
        iniPfad_ = iniPfad;
    }
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    SilberPalette(this);
    setFont(ProgrammSchrift(QStringLiteral("MS Sans Serif"), 8));
    SetzeHilfeKontext(this, HilfeKontextInhalt);
    FokusVerfolger::instanz().FormRegistrieren(this);
    Meldungen::setBesitzer(this);

    auto* zentrale = new QWidget(this);
    zentrale->setObjectName(QStringLiteral("Client"));
    zentrale->setFixedSize(632, 434);
    setCentralWidget(zentrale);

    startbildAnlegen();
    werkzeugleisteAnlegen();

    // The page book and the run-time buttons that lie over its pages.
    NotebookHaupt = new QWidget(zentrale);
    NotebookHaupt->setObjectName(QStringLiteral("NotebookHaupt"));
    NotebookHaupt->setGeometry(0, 42, 632, 391);
    NotebookHaupt->setFont(ProgrammSchrift(QStringLiteral("Times New Roman"), 10));
    NotebookHaupt->setAutoFillBackground(true);
    NotebookHaupt->setAccessibleName(QStringLiteral("NotebookHaupt"));
    knopfEbene_ = NotebookHaupt;
    stapel_ = new QStackedWidget(NotebookHaupt);
    stapel_->setObjectName(QStringLiteral("NotebookHauptSeiten"));
    stapel_->setGeometry(0, 0, 632, 391);
    NotebookHaupt->hide();

    menusAnlegen();

    // F1: the topic of the control that has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, [] {
        QWidget* w = QApplication::focusWidget();
        HilfeZeigen(w ? HilfeKontext(w) : HilfeKontextInhalt);
    });

    connect(Umkreis1, &QAction::triggered, this, &TForm1::Umkreis1Click);
    setWindowTitle(ProduktName());
}

TForm1::~TForm1()
{
    FokusVerfolger::instanz().Vergessen(this);
    // The pages go before the modules whose handlers they call.
    delete takeCentralWidget();
    module_.clear();
}

bool TForm1::anmeldenAblehnen(const QString& text)
{
    if (anmeldeFehler_.isEmpty())
        anmeldeFehler_ = text;
    Fehlermeldung(text);
    return false;
}

bool TForm1::ModulAnmelden(ModulBeschreibung b, std::unique_ptr<Modul> modul)
{
    const QString nummer = QString::number(b.modus);
    if (!modul)
        return anmeldenAblehnen(u("Das Modul %1 hat keinen Eintrag und wird nicht angemeldet.").arg(nummer));
    if (b.modus < 1 || b.modus > 999 || b.modus == ModusStartbild)
        return anmeldenAblehnen(
            u("Die Modulnummer %1 ist nicht frei: Module haben die Nummern 1 bis 999 au\u00dfer %2.")
                .arg(nummer, QString::number(ModusStartbild)));
    if (const ModulBeschreibung* vorher = Beschreibung(b.modus))
        return anmeldenAblehnen(u("Die Modulnummer %1 ist schon an \u201E%2\u201C vergeben; "
                                  "\u201E%3\u201C wird nicht angemeldet.")
                                    .arg(nummer, vorher->titel, b.titel));
    if (b.titel.isEmpty() || b.seite.isEmpty())
        return anmeldenAblehnen(u("Dem Modul %1 fehlt %2; es wird nicht angemeldet.")
                                    .arg(nummer, b.titel.isEmpty() ? u("der Titel") : u("die Seite")));
    if (b.extra.titel.isEmpty() != b.extra.seite.isEmpty())
        return anmeldenAblehnen(u("Die Zusatzansicht des Moduls %1 braucht Titel und Seite.").arg(nummer));
    if (!b.hilfe.isEmpty())
        HilfeSeiteAnmelden(HilfeKontextVon(b.modus), b.hilfe, b.titel);
    const int modus = b.modus;
    reihe_.push_back(modus);
    modulFuer_.insert(modus, modul.get());
    module_.push_back(std::move(modul));
    const ModulBeschreibung& gespeichert = beschreibungen_.emplace(modus, std::move(b)).first->second;
    knopfAnlegen(gespeichert);
    QAction* a = new QAction(gespeichert.menue, optionen_);
    a->setObjectName(gespeichert.menueName);
    optionen_->insertAction(optionenEnde_, a);
    connect(a, &QAction::triggered, this, [this, modus] { Auswaehlen(modus); });
    menuItems_.insert(modus, a);
    return true;
}

Modul* TForm1::ModulFuerModus(int modus) const
{
    return modulFuer_.value(modus, nullptr);
}

const ModulBeschreibung* TForm1::Beschreibung(int modus) const
{
    const auto it = beschreibungen_.find(modus);
    return it == beschreibungen_.end() ? nullptr : &it->second;
}

const ExtraAnsicht* TForm1::ExtraAnsichtFuer(const QString& seite) const
{
    for (int modus : reihe_) {
        const ExtraAnsicht& e = beschreibungen_.at(modus).extra;
        if (!e.seite.isEmpty() && e.seite == seite)
            return &e;
    }
    return nullptr;
}

QWidget* TForm1::seiteAnlegen(const ModulBeschreibung& b)
{
    if (QWidget* s = seiten_.value(b.seite))
        return s;
    auto* s = new QWidget;
    s->setObjectName(b.seite);
    s->setAccessibleName(b.seite);
    if (b.hilfeVonSeite)
        SetzeHilfeKontext(s, HilfeKontextVon(b.modus));
    stapel_->addWidget(s);
    seiten_.insert(b.seite, s);
    return s;
}

Modul* TForm1::AktivesModul() const
{
    return ModulFuerModus(Modus);
}

// Asks without building anything; false also for a number without a module.
bool TForm1::SeiteGebaut(int modus) const
{
    Modul* m = ModulFuerModus(modus);
    return m && gebaut_.value(m, false);
}

Modul* TForm1::ModulBereit(int modus)
{
    Modul* m = ModulFuerModus(modus);
    if (!m || gebaut_.value(m, false))
        return m;
    gebaut_.insert(m, true);
    seiteAnlegen(*Beschreibung(modus));
    m->Anlegen();
    if (QWidget* memo = m->Memo())
        ListenMenueAnbringen(
            memo, {ListeCsv1, ListeDxf1}, [this] { return ListeVorhanden(aktiveListe(*this)); },
            [this] {
                CncVorbereiten();
                return CncProgramm1->isVisible() ? QList<QAction*>{CncProgramm1} : QList<QAction*>{};
            });
    // A page made after the rounding was changed takes its places; its fields are empty.
    if (rundungAngewandt_)
        m->RundungAnwenden(rundungsMaske_, rundungsStellen_, false);
    m->Vorbereiten();
    return m;
}

void TForm1::CncVorbereiten()
{
    // Offered by the module (beside a list shown), possible while it has its list.
    CncProgramm1->setVisible(AllesMakieren1->isVisible() && CncAngeboten(AktivesModul()));
    CncProgramm1->setEnabled(ListeVorhanden(aktiveListe(*this)) && CncMoeglich(AktivesModul()));
}

void TForm1::AlleSeitenAnlegen()
{
    for (int modus : reihe_)
        ModulBereit(modus);
}

void TForm1::werkzeugleisteAnlegen()
{
    auto* panel = new QFrame(centralWidget());
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setGeometry(0, 0, 632, 34);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    panel->setAccessibleName(QStringLiteral("Werkzeugleiste"));
    Panel1 = panel;
    SpeedDrucker = werkzeugKnopf(panel, QStringLiteral("SpeedDrucker"), QStringLiteral("Drucken"),
                                 &ZeichneSymbolDrucken);
    connect(SpeedDrucker, &QToolButton::clicked, this, [this] {
        if (DruckenHandler)
            DruckenHandler();
    });
    SpeedStop = werkzeugKnopf(panel, QStringLiteral("SpeedStop"), QStringLiteral("Programm beenden"),
                              &ZeichneSymbolStop);
    connect(SpeedStop, &QToolButton::clicked, this, &TForm1::SpeedStopClick);
    werkzeugleisteAusrichten();
}

void TForm1::knopfAnlegen(const ModulBeschreibung& b)
{
    QToolButton* k = werkzeugKnopf(Panel1, b.knopf, b.hinweis, b.bild);
    const int modus = b.modus;
    connect(k, &QToolButton::clicked, this, [this, modus] { Auswaehlen(modus); });
    speedButtons_.insert(modus, k);
    werkzeugleisteAusrichten();
}

void TForm1::werkzeugleisteAusrichten()
{
    // One row: the modules' buttons in the order they registered, then print and stop
    // after a gap. The window is designed for nineteen modules; each button beyond
    // them widens it by one button, the pages keeping their places from its left edge.
    int i = 0;
    for (int modus : reihe_)
        speedButtons_.value(modus)->move(KnopfLinks(i++), 3);
    const int n = int(reihe_.size());
    SpeedDrucker->move(KnopfLinks(n) + KnopfLuecke, 3);
    SpeedStop->move(KnopfLinks(n + 1) + KnopfLuecke, 3);
    // Last in the bar's order too (for the accessibility tree).
    SpeedDrucker->raise();
    SpeedStop->raise();
    const int breite = EntwurfBreite + KnopfBreite * std::max(0, n - EntwurfModule);
    Panel1->resize(breite, Panel1->height());
    centralWidget()->setFixedSize(breite, centralWidget()->height());
    if (erstellt_ && !isMaximized())
        fensterMassSetzen();
}

void TForm1::menusAnlegen()
{
    QMenuBar* leiste = menuBar();
    leiste->setObjectName(QStringLiteral("MainMenu1"));
    auto aktion = [this](QMenu* menu, const char* name, const QString& text) {
        QAction* a = menu->addAction(text);
        a->setObjectName(u(name));
        return a;
    };

    QMenu* optionen = leiste->addMenu(QStringLiteral("&Optionen"));
    optionen->setObjectName(QStringLiteral("Optionen1"));
    optionen_ = optionen;
    // The modules' items come before this separator, in the order they register.
    optionenEnde_ = optionen->addSeparator();
    Drucken1 = aktion(optionen, "Drucken1", QStringLiteral("&Drucken"));
    connect(Drucken1, &QAction::triggered, this, [this] {
        if (DruckenHandler)
            DruckenHandler();
    });
    optionen->addSeparator();
    ProgrammBeenden1 = aktion(optionen, "ProgrammBeenden1", QStringLiteral("Programm &Beenden"));
    connect(ProgrammBeenden1, &QAction::triggered, this, &TForm1::SpeedStopClick);

    QMenu* bearbeiten = leiste->addMenu(QStringLiteral("&Bearbeiten"));
    bearbeiten->setObjectName(QStringLiteral("Bearbeiten1"));
    AllesMakieren1 = aktion(bearbeiten, "AllesMakieren1", QStringLiteral("Alles Makieren"));
    AllesMakieren1->setShortcut(QKeySequence(Qt::Key_F2));
    AllesMakieren1->setVisible(false);
    connect(AllesMakieren1, &QAction::triggered, this, &TForm1::AllesMakieren1Click);
    // Saving the list: offered wherever "Alles Makieren" is.
    ListeCsv1 = aktion(bearbeiten, "ListeCsv1", u("Liste als CSV speichern\u2026"));
    ListeDxf1 = aktion(bearbeiten, "ListeDxf1", u("Liste als DXF speichern\u2026"));
    CncProgramm1 = aktion(bearbeiten, "CncProgramm1", u("CNC-Programm\u2026"));
    for (QAction* a : {ListeCsv1, ListeDxf1, CncProgramm1})
        a->setVisible(false);
    connect(AllesMakieren1, &QAction::visibleChanged, this, [this] {
        ListeCsv1->setVisible(AllesMakieren1->isVisible());
        ListeDxf1->setVisible(AllesMakieren1->isVisible());
        CncProgramm1->setVisible(AllesMakieren1->isVisible() && CncAngeboten(AktivesModul()));
    });
    connect(bearbeiten, &QMenu::aboutToShow, this, [this] {
        ListeCsv1->setEnabled(ListeVorhanden(aktiveListe(*this)));
        ListeDxf1->setEnabled(ListeVorhanden(aktiveListe(*this)));
        CncVorbereiten();
    });
    connect(CncProgramm1, &QAction::triggered, this, [this] { CncProgrammZeigen(this, AktivesModul()); });
    connect(ListeCsv1, &QAction::triggered, this,
            [this] { ListeSpeichern(this, aktiveListe(*this), Listenformat::Csv); });
    connect(ListeDxf1, &QAction::triggered, this,
            [this] { ListeSpeichern(this, aktiveListe(*this), Listenformat::Dxf); });
    Kopieren1 = aktion(bearbeiten, "Kopieren1", u("&Kopieren\tStrg+C"));
    Kopieren1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(Kopieren1, &QAction::triggered, this, &TForm1::Kopieren1Click);
    Einfgen1 = aktion(bearbeiten, "Einfgen1", u("&Einf\u00fcgen\tStrg+V"));
    Einfgen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
    connect(Einfgen1, &QAction::triggered, this, &TForm1::Einfgen1Click);
    bearbeiten->addSeparator();
    struct R {
        QAction** ziel;
        const char* name;
        const char* text;
        int stellen;
    };
    const R runden[] = {{&Runden2, "Runden2", "Runden &2 - 0,00", 2},
                        {&Runden3, "Runden3", "Runden &3 - 0,000", 3},
                        {&Runden4, "Runden4", "Runden &4 - 0,0000", 4},
                        {&Runden8, "Runden8", "Runden &8 - 0,00000000", 8},
                        {&Runden10, "Runden10", "Runden 1&0 - 0,0000000000", 10}};
    for (const R& r : runden) {
        QAction* a = aktion(bearbeiten, r.name, u(r.text));
        a->setCheckable(true);
        const int n = r.stellen;
        connect(a, &QAction::triggered, this, [this, n] { RundenClick(n); });
        *r.ziel = a;
    }
    Runden10->setVisible(false);

    MenuExtras = leiste->addMenu(QStringLiteral("&Extras"));
    MenuExtras->setObjectName(QStringLiteral("Extras1"));
    Umkreis1 = aktion(MenuExtras, "Umkreis1", QString()); // the active module's extra view
    MenuExtras->menuAction()->setVisible(false);

    QMenu* einstellungen = leiste->addMenu(QStringLiteral("Einstellungen"));
    einstellungen->setObjectName(QStringLiteral("Einstellungen1"));
    QMenu* kopierenMit = einstellungen->addMenu(QStringLiteral("In Zwischenablage kopieren mit"));
    kopierenMit->setObjectName(QStringLiteral("InZwischenablagekopierenmit1"));
    KommaAlsDezi = aktion(kopierenMit, "KommaAlsDezi", QStringLiteral("Komma \",\" als Dezimaltrenner"));
    KommaAlsDezi->setCheckable(true);
    connect(KommaAlsDezi, &QAction::triggered, this, &TForm1::KommaAlsDeziClick);
    PunktAlsDezi = aktion(kopierenMit, "PunktAlsDezi", QStringLiteral("Punkt \".\" als Dezimaltrenner"));
    PunktAlsDezi->setCheckable(true);
    connect(PunktAlsDezi, &QAction::triggered, this, &TForm1::PunktAlsDeziClick);

    QMenu* hilfe = leiste->addMenu(QStringLiteral("&Hilfe"));
    hilfe->setObjectName(QStringLiteral("Hilfe1"));
    Bedienung1 = aktion(hilfe, "Bedienung1", QStringLiteral("Inhalt       F1"));
    connect(Bedienung1, &QAction::triggered, this, [] { HilfeZeigen(HilfeKontextInhalt); });
    Hilfebenutzen1 = aktion(hilfe, "Hilfebenutzen1", QStringLiteral("Hilfe benutzen"));
    connect(Hilfebenutzen1, &QAction::triggered, this, [] { HilfeBenutzen(); });
    hilfe->addSeparator();
    Info1 = aktion(hilfe, "Info1", QStringLiteral("&Info"));
    connect(Info1, &QAction::triggered, this, &TForm1::Info1Click);
    Hinweis1 = aktion(hilfe, "Hinweis1", QStringLiteral("Hin&weis"));
    connect(Hinweis1, &QAction::triggered, this, &TForm1::Hinweis1Click);

    // The pop-up menus are windows of their own and do not inherit the form's font.
    for (QMenu* m : leiste->findChildren<QMenu*>())
        m->setFont(leiste->font());
}

void TForm1::FormCreate()
{
    // 1. start screen
    Modus = ModusStartbild;
    startbildVorbereiten();
    // 2. page book hidden, top 40 (its pages are made when their modules are first needed)
    NotebookHaupt->hide();
    NotebookHaupt->move(0, 40);
    // 3. caption
    setWindowTitle(ProduktName());
    // 4. settings file: rounding, clipboard separator and the position kept
    einstellungenLesen();
    // 5. the window's size for its screen, then its place: on a screen, whatever the
    // position kept, as the window is now (one wider for more modules included)
    FormResize();
    FensterPlatzieren();
    erstellt_ = true;
}

void TForm1::paintEvent(QPaintEvent* e)
{
    QMainWindow::paintEvent(e);
    // The start-up benchmark ends the program once the first frame is painted.
    if (!erstesBild_) {
        erstesBild_ = true;
        if (qEnvironmentVariableIsSet("MENSURA_BENCH_QUIT"))
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void TForm1::FormResize()
{
    QScreen* s = screen();
    if (!s)
        return;
    // How the window follows the screen. Qt scales every window by its screen's device
    // pixel ratio: the designed controls, the positions computed at run time, the fonts and
    // the pictures alike, and the program works in Qt's logical pixels. On a screen of
    // 200 % (QT_SCALE_FACTOR=2, or Xft.dpi / QT_FONT_DPI 192, or QT_USE_PHYSICAL_DPI on a
    // 192-dpi monitor) the device pixel ratio is 2 and Qt reports 96 logical pixels per
    // inch; at 120 dpi the ratio is 1.25. The window is then the 100 % window in logical
    // pixels and Qt makes it 1264 or 790 pixels wide.
    //
    // So Qt is the platform that scales the designed controls, and the positions computed
    // at run time must not be multiplied once more: Skalierung stays 1. It stays 1 where Qt
    // is told to leave its scaling (QT_ENABLE_HIGHDPI_SCALING=0, or a rounding policy or
    // QT_USE_PHYSICAL_DPI that leaves part of the factor): Qt then reports the screen's
    // pixels per inch and draws its fonts larger, but leaves every designed control at its
    // designed pixels, and run-time buttons multiplied by 2 would fall off their pages.
    //
    // Maximised or not is the screen's own measure: its pixels per inch and its width in
    // device pixels (at 120 dpi on a screen 800 pixels wide the window is maximised).
    const qreal verhaeltnis = s->devicePixelRatio();
    const Fenstermass m =
        FensterFuer(s->logicalDotsPerInch() * verhaeltnis, qRound(s->geometry().width() * verhaeltnis));
    Skalierung = 1.0;
    if (m.maximiert)
        showMaximized();
    else
        fensterMassSetzen();
}

void TForm1::fensterMassSetzen()
{
    setFixedSize(sizeHint().expandedTo(centralWidget()->size() + QSize(0, menuBar()->sizeHint().height())));
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // Closing the window runs no exit handler.
    FokusVerfolger::instanz().Vergessen(this);
    // The help window goes with the program; one that was never opened is not made for it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HilfeFenster") && w->isVisible())
            w->close();
    // No module or field can refuse the closing here.
    e->accept();
}

QWidget* TForm1::Seite(const QString& name) const
{
    return seiten_.value(name);
}

// An unknown name leaves the current page as it is.
void TForm1::SeiteSetzen(const QString& name)
{
    if (QWidget* s = seiten_.value(name))
        stapel_->setCurrentWidget(s);
}

// The object name of a page equals its key in seiten_, as the constructor gives both the same
// text, so the result can be passed back to Seite() or SeiteSetzen().
QString TForm1::AktiveSeite() const
{
    return stapel_->currentWidget() ? stapel_->currentWidget()->objectName() : QString();
}

bool TForm1::ZeigtSeite(const QString& name) const
{
    // The stack has a current page even while the book is hidden, "Kreis" at the start for
    // example, so the visibility has to be tested as well.
    return NotebookHaupt->isVisible() && AktiveSeite() == name;
}

void TForm1::Auswaehlen(int modus)
{
    if (Modus == modus)
        return;
    Modul* m = ModulBereit(modus);
    if (!m || !AuswahlBeginnen(modus))
        return;
    Runden10->setVisible(m->ZehnStellen());
    const ExtraAnsicht& extra = Beschreibung(modus)->extra;
    if (!extra.titel.isEmpty()) {
        Umkreis1->setText(extra.titel);
        MenuExtras->menuAction()->setVisible(true);
    }
    m->Auswahl();
}

bool TForm1::AuswahlBeginnen(int modus)
{
    if (Modus == modus)
        return false;
    ModulVerlassen();
    Modus = modus;
    NotebookHaupt->hide();
    startbild_->hide();
    // The field left keeps the focus while the book is hidden; on a page change
    // the book would hand it to the new page's last field at once, whose enter
    // step would then try that page's old values before its module resets them.
    // The window holds it instead, and the module's selection puts it where it
    // belongs. The field's exit runs as on any move; one that refuses its value
    // takes the focus back, and gives it up the next time, its field emptied.
    // While another window is active (the help), the field is the window's own focus
    // child, which it gets back the moment the window is activated: it is taken too.
    for (int versuch = 0; versuch < 3; ++versuch) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !stapel_->isAncestorOf(f))
            f = focusWidget();
        if (!f || !stapel_->isAncestorOf(f))
            break;
        setFocus(Qt::OtherFocusReason);
    }
    if (const ModulBeschreibung* b = Beschreibung(modus))
        SeiteSetzen(b->seite);
    return true;
}

void TForm1::AuswahlAbschliessen(int modus)
{
    const ModulBeschreibung* b = Beschreibung(modus);
    SetzeHilfeKontext(NotebookHaupt, b && b->hilfeVonSeite ? 0 : HilfeKontextVon(modus));
    NotebookHaupt->show();
    NotebookHaupt->raise();
}

void TForm1::TitelSetzen(const QString& modulTitel)
{
    setWindowTitle(ProduktName() + QStringLiteral(" - ") + modulTitel);
}

void TForm1::ModulVerlassen()
{
    // The active module's run-time buttons go.
    for (auto& k : laufzeitKnoepfe_)
        if (k) {
            k->hide();
            k->setObjectName(QString());
            k->deleteLater();
        }
    laufzeitKnoepfe_.clear();
    // No module is active.
    Modus = 0;
    // No list to mark, copy and paste enabled, no extra view.
    AllesMakieren1->setVisible(false);
    Kopieren1->setEnabled(true);
    Einfgen1->setEnabled(true);
    MenuExtras->menuAction()->setVisible(false);
    // Ten places are offered only while a module that asks for them is active.
    if (Runden10->isChecked())
        RundenClick(8);
    Runden10->setVisible(false);
    // The page book back at its top.
    NotebookHaupt->move(0, static_cast<int>(40 * Skalierung));
}

void TForm1::SpeedStopClick()
{
    // Takes the same way out as the button in the title bar, through closeEvent().
    close();
}

QPushButton* TForm1::LaufzeitKnopf(const QString& name, const QString& caption, int breite, int hoehe,
                                   int left, int top, std::function<void()> click)
{
    auto* b = new QPushButton(caption, knopfEbene_);
    b->setObjectName(name);
    b->setFont(ProgrammSchrift(QStringLiteral("Times New Roman"), 10));
    b->setGeometry(static_cast<int>(left * Skalierung), static_cast<int>(top * Skalierung), breite, hoehe);
    b->setAutoDefault(false);
    SetzeHilfeKontext(b, HilfeKontextVon(Modus));
    if (click)
        connect(b, &QPushButton::clicked, this, [click] { click(); });
    b->show();
    b->raise();
    laufzeitKnoepfe_.emplace_back(b);
    return b;
}

// Finds a run-time button of the active module by its name, or returns null. Entries whose button
// is already gone are skipped.
QPushButton* TForm1::Knopf(const QString& name) const
{
    for (const auto& k : laufzeitKnoepfe_)
        if (k && k->objectName() == name)
            return k;
    return nullptr;
}

// The checked menu entry is the record of the rounding. Three places are also the answer if no
// entry is checked, so Runden3 needs no test.
int TForm1::Rundung() const
{
    if (Runden2->isChecked())
        return 2;
    if (Runden4->isChecked())
        return 4;
    if (Runden8->isChecked())
        return 8;
    if (Runden10->isChecked())
        return 10;
    return 3;
}

QString TForm1::RundungsMaske() const
{
    return QString::fromStdString(MaskeFuer(Rundung()));
}

// Checks the entry for the given places, clears the others and passes the rounding on. The value
// should be 2, 3, 4, 8 or 10: any other checks no entry, and Rundung() would answer 3.
void TForm1::RundenClick(int stellen)
{
    Runden2->setChecked(stellen == 2);
    Runden3->setChecked(stellen == 3);
    Runden4->setChecked(stellen == 4);
    Runden8->setChecked(stellen == 8);
    Runden10->setChecked(stellen == 10);
    RundungAnwenden(QString::fromStdString(MaskeFuer(stellen)), stellen);
}

void TForm1::RundungAnwenden(const QString& maske, int n)
{
    // Remembered for ModulBereit(), which passes mask and places to pages built after this call.
    rundungAngewandt_ = true;
    rundungsMaske_ = maske;
    rundungsStellen_ = n;
    // In the order of Modus; a page not yet made takes the places when it is made.
    for (auto it = modulFuer_.cbegin(); it != modulFuer_.cend(); ++it)
        if (gebaut_.value(it.value(), false))
            it.value()->RundungAnwenden(maske, n, it.key() == Modus);
}

void TForm1::Umkreis1Click()
{
    const ModulBeschreibung* b = Beschreibung(Modus);
    if (b && !b->extra.seite.isEmpty() && ExtraHandler)
        ExtraHandler(b->extra.seite);
}

// Null for a number without a module, as is the result of SpeedButton().
QAction* TForm1::MenuItem(int modus) const
{
    return menuItems_.value(modus);
}

QToolButton* TForm1::SpeedButton(int modus) const
{
    return speedButtons_.value(modus);
}
