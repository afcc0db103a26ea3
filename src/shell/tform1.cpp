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

#include "drawing/druckziel.h"
#include "drawing/schriften.h"
#include "export/listenspeichern.h"
#include "numedit/zahltext.h"
#include "shell/formfarben.h"
#include "shell/hilfe.h"
#include "shell/inidatei.h"
#include "shell/modul.h"
#include "shell/symbole.h"
#include "shell/tbtnbottomdlg.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {
TForm1* dieInstanz = nullptr;

const QString Produkt = QStringLiteral("Mensura Pro 4.0");

QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The start screen: the window's own surface under the page book.
class StartbildFlaeche : public QWidget {
public:
    StartbildFlaeche(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (form_->Modus != 50)
            return;
        QPainter p(this);
        // Bevelbox4 in teal, Bevelbox1 grown by one pixel in silver.
        p.fillRect(QRect(QPoint(61, 96), QPoint(61 + 503 - 3 - 1, 96 + 285 - 1)), QColor(0, 128, 128));
        p.fillRect(QRect(QPoint(111, 159), QPoint(112 + 401, 160 + 193)), QColor(192, 192, 192));
    }

private:
    TForm1* form_;
};

QFrame* rahmen(QWidget* parent, const char* name, int x, int y, int w, int h, QFrame::Shape form,
               QFrame::Shadow schatten)
{
    auto* f = new QFrame(parent);
    f->setObjectName(u(name));
    f->setGeometry(x, y, w, h);
    f->setFrameShape(form);
    f->setFrameShadow(schatten);
    return f;
}

void schriftFarbe(QLabel* l, const QColor& farbe)
{
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
}

QLabel* startLabel(QWidget* parent, const char* name, int x, int y, int w, int h, const QFont& font)
{
    auto* l = new QLabel(parent);
    l->setObjectName(u(name));
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

const std::vector<ModulInfo>& ModulTabelle()
{
    static const std::vector<ModulInfo> t = {
        {1, "N_Eck", "Regelmäßiges Vieleck", "SpdVieleck", "Regelmäßiges Vieleck", "BeliebigesNEck1",
         "Regelmäßiges &Vieleck"},
        {2, "Lochkreis", "Lochkreis", "SpeedLochkreis", "Lochkreisberechnung", "Lochkreisberechnung1",
         "&Lochkreisberechnung"},
        {3, "Zylinderabwicklung", "Zylinderabwicklung", "SpeedAbwicklung", "Zylinderabwicklung",
         "Zylinderabwicklung1", "Zylinderabwicklung"},
        {4, "Traeger", "Profile aus Stahl (Kg/m)", "SpeedButton_KG", "Profile aus Stahl (Kg/m)",
         "ProfileausStahl", "Profile aus Stahl (Kg/m)", true},
        {5, "Kreis", "Kreis", "SpeedKreis", "Kreis", "Kreis1", "&Kreis"},
        {6, "Kreis", "Kreisring", "SpeedKreisring", "Kreisring", "Kreisring1", "Kreisr&ing"},
        {7, "Kreis", "Rechteck", "SpeedRechteck", "Rechteck", "Rechteck1", "Rechte&ck"},
        {8, "Kreis", "Parallelogramm", "SpeedRaute", "Parallelogramm", "Parallelogramm1", "Parallelogramm"},
        {9, "Dreieck", "Rechtwinkliges Dreieck", "SpeedRD", "Rechtwinkliges Dreieck", "RechtDreieck1",
         "&Rechtwinklieges Dreieck"},
        {10, "Dreieck", "Beliebiges Dreieck", "SpeedSD", "Beliebiges Dreieck", "BeliebDreieck1",
         "&Beliebiges Dreieck"},
        {11, "Kreisabschnitt", "Kreisabschnitt", "SpeedK_abschnitt", "Kreisabschnitt", "Kreisabschnitt1",
         "Kreis&abschnitt"},
        {12, "Koerper", "Prisma", "SpeedPrisma", "Prisma", "Prisma1", "Prisma"},
        {13, "Koerper", "Zylinder", "SpeedZylinder", "Zylinder", "Zylinder1", "Z&ylinder"},
        {14, "Koerper", "Hohlzylinder", "SpeedHohlzylinder", "Hohlzylinder", "Hohlzylinder1",
         "&Hohlzylinder"},
        {15, "Koerper", "Pyramide", "SpeedPyramide", "Pyramide", "Pyramide1", "&Pyramide"},
        {16, "Koerper", "Kegel", "SpeedKegel", "Kegel", "Kegel1", "Ke&gel"},
        {17, "Koerper", "Kugel", "SpeedKugel", "Kugel", "Kugel1", "K&ugel"},
        {18, "Einheiten", "Einheitenumrechnung", "SpeedEinheit", "Einheitenumrechnung",
         "Einheitenumrechnung1", "Einheitenumrechnung", true},
        {19, "GradMinute", "Grad-Minuten-Grad", "SpeedGradtoM", "Grad-Minute-Grad", "GradMinuteGrad1",
         "Grad-Minute-Grad", true},
    };
    return t;
}

const ModulInfo* ModulFuer(int modus)
{
    for (const auto& m : ModulTabelle())
        if (m.modus == modus)
            return &m;
    return nullptr;
}

TForm1* TForm1::instanz()
{
    return dieInstanz;
}

TForm1::TForm1(const QString& iniPfad, QWidget* parent) : QMainWindow(parent)
{
    dieInstanz = this;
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
    SetzeHilfeKontext(this, 1);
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
    const char* seiten[] = {"N_Eck",     "Lochkreis", "Zylinderabwicklung", "Traeger",
                            "Kreis",     "Dreieck",   "Kreisabschnitt",     "Koerper",
                            "Einheiten", "GradMinute"};
    for (const char* name : seiten) {
        auto* s = new QWidget;
        s->setObjectName(u(name));
        s->setAccessibleName(u(name));
        stapel_->addWidget(s);
        seiten_.insert(u(name), s);
    }
    SetzeHilfeKontext(seiten_.value(QStringLiteral("Traeger")), 5);
    SetzeHilfeKontext(seiten_.value(QStringLiteral("Kreisabschnitt")), 12);
    SetzeHilfeKontext(seiten_.value(QStringLiteral("Einheiten")), 19);
    SetzeHilfeKontext(seiten_.value(QStringLiteral("GradMinute")), 20);
    NotebookHaupt->hide();

    menusAnlegen();

    // F1: the topic of the control that has the focus.
    auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, this, [] {
        QWidget* w = QApplication::focusWidget();
        HilfeZeigen(w ? HilfeKontext(w) : 1);
    });

    connect(Umkreis1, &QAction::triggered, this, &TForm1::Umkreis1Click);
    setWindowTitle(Produkt);
}

TForm1::~TForm1()
{
    FokusVerfolger::instanz().Vergessen(this);
    // The pages go before the modules whose handlers they call.
    delete takeCentralWidget();
    module_.clear();
    if (dieInstanz == this)
        dieInstanz = nullptr;
}

void TForm1::ModulAnmelden(int modus, std::unique_ptr<Modul> modul)
{
    if (!modul)
        return;
    modulFuer_.insert(modus, modul.get());
    module_.push_back(std::move(modul));
}

Modul* TForm1::ModulFuerModus(int modus) const
{
    return modulFuer_.value(modus, nullptr);
}

Modul* TForm1::AktivesModul() const
{
    return ModulFuerModus(Modus);
}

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
    m->Anlegen();
    if (QWidget* memo = m->Memo())
        ListenMenueAnbringen(*this, memo);
    // A page made after the rounding was changed takes its places; its fields are empty.
    if (rundungAngewandt_)
        m->RundungAnwenden(rundungsMaske_, rundungsStellen_, false);
    m->Vorbereiten();
    return m;
}

void TForm1::AlleSeitenAnlegen()
{
    for (auto it = modulFuer_.cbegin(); it != modulFuer_.cend(); ++it)
        ModulBereit(it.key());
}

void TForm1::startbildAnlegen()
{
    startbild_ = new StartbildFlaeche(this, centralWidget());
    startbild_->setObjectName(QStringLiteral("Startbild"));
    startbild_->setGeometry(0, 0, 632, 434);
    rahmen(startbild_, "Bevel30", 56, 91, 513, 295, QFrame::Box, QFrame::Sunken);
    rahmen(startbild_, "Bevelbox4", 61, 96, 503, 285, QFrame::Box, QFrame::Sunken);
    QFont titel = ProgrammSchrift(QStringLiteral("Times New Roman"), 10);
    titel.setPixelSize(30);
    auto* leer1 = startLabel(startbild_, "LabelLeer1", 68, 108, 489, 34, titel);
    leer1->setAlignment(Qt::AlignCenter);
    schriftFarbe(leer1, QColor(192, 192, 192));
    auto* leer2 = startLabel(startbild_, "LabelLeer2", 66, 107, 489, 37, titel);
    leer2->setAlignment(Qt::AlignCenter);
    schriftFarbe(leer2, QColor(0, 0, 255));
    rahmen(startbild_, "Bevelbox1", 112, 160, 401, 193, QFrame::Panel, QFrame::Raised);
    rahmen(startbild_, "Bevelbox2", 112, 224, 401, 9, QFrame::HLine, QFrame::Sunken);
    auto* bild = new QLabel(startbild_);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setGeometry(110, 164, 126, 65);
    bild->setScaledContents(true);
    bild->setPixmap(StartBild());
    bild->setAccessibleName(QStringLiteral("Mensura Pro 4.0"));
    QFont klein = ProgrammSchrift(QStringLiteral("MS Sans Serif"), 8);
    auto* copyright = startLabel(startbild_, "Copyright", 235, 163, 281, 65, klein);
    copyright->setText(u("Mensura Pro 4.0\nRechner f\u00fcr Werkstatt- und Baugeometrie\n"
                         "\u00a9 Mensura-Entwicklerteam"));
    QFont klein9 = ProgrammSchrift(QStringLiteral("MS Sans Serif"), 8);
    auto* rechte = startLabel(startbild_, "Rechte", 120, 240, 385, 25, klein9);
    rechte->setText(u("Alle Rechte vorbehalten. Weitergabe nur unver\u00e4ndert."));
    auto* kommentare = startLabel(startbild_, "Kommentare", 120, 272, 385, 81, klein9);
    kommentare->setText(u("W\u00e4hlen Sie ein Modul in der Werkzeugleiste oder im Men\u00fc \"Optionen\".\n"
                          "Enter springt zum n\u00e4chsten Feld, F1 zeigt die Hilfe zum Modul.\n"
                          "Anregungen und Fehlerberichte sind willkommen."));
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
    const int xs[] = {2,   30,  58,  86,  114, 142, 170, 198, 226, 254,
                      282, 310, 338, 366, 394, 422, 450, 478, 506};
    auto knopf = [&](const QString& name, const QString& hint, int x, int bild) {
        auto* b = new QToolButton(panel);
        b->setObjectName(name);
        b->setGeometry(x, 3, 28, 28);
        b->setIcon(WerkzeugSymbol(bild));
        b->setIconSize(QSize(22, 22));
        b->setToolTip(hint);
        b->setAccessibleName(hint);
        b->setAutoRaise(false);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    for (const auto& m : ModulTabelle()) {
        auto* b = knopf(u(m.speedName), u(m.hint), xs[m.modus - 1], m.modus);
        const int modus = m.modus;
        connect(b, &QToolButton::clicked, this, [this, modus] { Auswaehlen(modus); });
        speedButtons_.insert(modus, b);
    }
    SpeedDrucker = knopf(QStringLiteral("SpeedDrucker"), QStringLiteral("Drucken"), 538, 98);
    connect(SpeedDrucker, &QToolButton::clicked, this, [this] {
        if (DruckenHandler)
            DruckenHandler();
    });
    SpeedStop = knopf(QStringLiteral("SpeedStop"), QStringLiteral("Programm beenden"), 566, 99);
    connect(SpeedStop, &QToolButton::clicked, this, &TForm1::SpeedStopClick);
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
    for (const auto& m : ModulTabelle()) {
        QAction* a = aktion(optionen, m.menuName, u(m.menuCaption));
        const int modus = m.modus;
        connect(a, &QAction::triggered, this, [this, modus] { Auswaehlen(modus); });
        menuItems_.insert(modus, a);
    }
    optionen->addSeparator();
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
    for (QAction* a : {ListeCsv1, ListeDxf1})
        a->setVisible(false);
    connect(AllesMakieren1, &QAction::visibleChanged, this, [this] {
        ListeCsv1->setVisible(AllesMakieren1->isVisible());
        ListeDxf1->setVisible(AllesMakieren1->isVisible());
    });
    connect(bearbeiten, &QMenu::aboutToShow, this, [this] {
        ListeCsv1->setEnabled(ListeVorhanden(*this));
        ListeDxf1->setEnabled(ListeVorhanden(*this));
    });
    connect(ListeCsv1, &QAction::triggered, this, [this] { ListeSpeichern(*this, Listenformat::Csv); });
    connect(ListeDxf1, &QAction::triggered, this, [this] { ListeSpeichern(*this, Listenformat::Dxf); });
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
    Umkreis1 = aktion(MenuExtras, "Umkreis1", QStringLiteral("&Umkreis"));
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
    connect(Bedienung1, &QAction::triggered, this, [] { HilfeZeigen(1); });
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
    Modus = 50;
    startbildVorbereiten();
    // 2. page book hidden, its page "Kreis", top 40
    NotebookHaupt->hide();
    SeiteSetzen(QStringLiteral("Kreis"));
    NotebookHaupt->move(0, 40);
    // 3. caption
    setWindowTitle(Produkt);
    // 5. settings file, placed with the window's final size
    FormResize();
    einstellungenLesen();
}

void TForm1::einstellungenLesen()
{
    // Read without ever waiting, the name found without regard to case. A pipe, a
    // folder or an unreadable file under the name is a file without keys.
    IniDatei datei = IniDateiLesen(QFile::encodeName(iniPfad_).toStdString());
    // None beside the executable (an installed program): the user's own, read only too.
    if (!datei.vorhanden) {
        const std::string xdg = XdgEinstellungsPfad(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
        if (!xdg.empty())
            datei = IniDateiLesen(xdg);
    }
    if (!datei.vorhanden) {
        // Centred; three places; "," on the clipboard.
        if (QScreen* s = screen()) {
            const QRect r = s->availableGeometry();
            move(r.center() - QPoint(width() / 2, height() / 2));
        }
        Runden2->setChecked(false);
        Runden3->setChecked(true);
        Runden4->setChecked(false);
        Runden8->setChecked(false);
        Runden10->setChecked(false);
        KommaAlsDeziClick();
        return;
    }
    const std::string& inhalt = datei.inhalt;
    const std::string abschnitt = "Mensura Pro";
    // A position wholly off every screen (one that is gone since) is brought onto the nearest.
    std::vector<Rechteck> bildschirme;
    for (QScreen* s : QApplication::screens()) {
        const QRect r = s->availableGeometry();
        bildschirme.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    winId(); // the frame as the platform knows it before the window is shown
    const QSize mass = frameGeometry().size();
    const Rechteck gespeichert{IniGanzzahl(inhalt, abschnitt, "LINKS", 64),
                               IniGanzzahl(inhalt, abschnitt, "OBEN", 87), mass.width(), mass.height()};
    const Punkt p = FensterAufBildschirm(gespeichert, bildschirme);
    move(p.x, p.y);
    RundenClick(StartRundung(IniGanzzahl(inhalt, abschnitt, "RUNDEN", 3)));
    if (IniGanzzahl(inhalt, abschnitt, "WUNSCH", 1) == 0)
        PunktAlsDeziClick();
    else
        KommaAlsDeziClick();
}

void TForm1::startbildVorbereiten()
{
    if (Modus != 50)
        return;
    Kopieren1->setEnabled(false);
    Einfgen1->setEnabled(false);
    MenuExtras->menuAction()->setVisible(false);
    for (const char* name : {"LabelLeer1", "LabelLeer2"})
        if (auto* l = startbild_->findChild<QLabel*>(u(name)))
            l->setText(Produkt);
    startbild_->show();
    startbild_->update();
}

void TForm1::paintEvent(QPaintEvent* e)
{
    QMainWindow::paintEvent(e);
    // The start-up benchmark ends the program once the first frame is painted.
    static bool erstesBild = false;
    if (!erstesBild) {
        erstesBild = true;
        if (qEnvironmentVariableIsSet("MENSURA_BENCH_QUIT"))
            QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
}

void TForm1::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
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
        setFixedSize(sizeHint().expandedTo(QSize(632, 434 + menuBar()->sizeHint().height())));
}

void TForm1::closeEvent(QCloseEvent* e)
{
    // Closing the window runs no exit handler.
    FokusVerfolger::instanz().Vergessen(this);
    // The help window goes with the program; one that was never opened is not made for it.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("HilfeFenster") && w->isVisible())
            w->close();
    e->accept();
}

void TForm1::keyPressEvent(QKeyEvent* e)
{
    QMainWindow::keyPressEvent(e);
}

QWidget* TForm1::Seite(const QString& name) const
{
    return seiten_.value(name);
}

void TForm1::SeiteSetzen(const QString& name)
{
    if (QWidget* s = seiten_.value(name))
        stapel_->setCurrentWidget(s);
}

QString TForm1::AktiveSeite() const
{
    return stapel_->currentWidget() ? stapel_->currentWidget()->objectName() : QString();
}

bool TForm1::ZeigtSeite(const QString& name) const
{
    return NotebookHaupt->isVisible() && AktiveSeite() == name;
}

void TForm1::Auswaehlen(int modus)
{
    if (Modus == modus)
        return;
    Modul* m = ModulBereit(modus);
    if (!AuswahlBeginnen(modus))
        return;
    if (!m) {
        // A module not plugged in: its empty page with its caption.
        if (const ModulInfo* info = ModulFuer(modus))
            TitelSetzen(u(info->titel));
        AuswahlAbschliessen(modus);
        return;
    }
    Runden10->setVisible(m->ZehnStellen());
    const QString extra = m->ExtraTitel();
    if (!extra.isEmpty()) {
        Umkreis1->setText(extra);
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
    for (int versuch = 0; versuch < 3; ++versuch) {
        QWidget* f = QApplication::focusWidget();
        if (!f || !stapel_->isAncestorOf(f))
            break;
        setFocus(Qt::OtherFocusReason);
    }
    if (const ModulInfo* m = ModulFuer(modus))
        SeiteSetzen(u(m->seite));
    return true;
}

void TForm1::AuswahlAbschliessen(int modus)
{
    const ModulInfo* info = ModulFuer(modus);
    SetzeHilfeKontext(NotebookHaupt, info && info->hilfeVonSeite ? 0 : modus + 1);
    NotebookHaupt->show();
    NotebookHaupt->raise();
}

void TForm1::TitelSetzen(const QString& modulTitel)
{
    setWindowTitle(Produkt + QStringLiteral(" - ") + modulTitel);
}

void TForm1::ModulVerlassen()
{
    // 1. the run-time buttons of the active module
    for (auto& k : laufzeitKnoepfe_)
        if (k) {
            k->hide();
            k->setObjectName(QString());
            k->deleteLater();
        }
    laufzeitKnoepfe_.clear();
    // 2.
    Modus = 0;
    Druckmodus = 0;
    // 3.
    AllesMakieren1->setVisible(false);
    Kopieren1->setEnabled(true);
    Einfgen1->setEnabled(true);
    MenuExtras->menuAction()->setVisible(false);
    // 4. ten places exist only in the unit conversion
    if (Runden10->isChecked())
        RundenClick(8);
    Runden10->setVisible(false);
    // 5.
    NotebookHaupt->move(0, static_cast<int>(40 * Skalierung));
}

void TForm1::Info1Click()
{
    ModulVerlassen();
    Modus = 50;
    NotebookHaupt->hide();
    setWindowTitle(Produkt);
    startbildVorbereiten();
}

void TForm1::Hinweis1Click()
{
    TBtnBottomDlg* dlg = TBtnBottomDlg::instanz();
    if (!dlg)
        dlg = new TBtnBottomDlg(this);
    dlg->OKBtn->setFocus();
    Meldungen::Zeigen(*dlg);
}

void TForm1::SpeedStopClick()
{
    close();
}

QPushButton* TForm1::LaufzeitKnopf(const QString& name, const QString& caption, int breite, int hoehe,
                                   int left, int top, int tabOrder, std::function<void()> click)
{
    auto* b = new QPushButton(caption, knopfEbene_);
    b->setObjectName(name);
    b->setFont(ProgrammSchrift(QStringLiteral("Times New Roman"), 10));
    b->setGeometry(static_cast<int>(left * Skalierung), static_cast<int>(top * Skalierung), breite, hoehe);
    b->setAutoDefault(false);
    SetzeHilfeKontext(b, Modus + 1);
    (void)tabOrder; // the focus chain follows the order of creation
    if (click)
        connect(b, &QPushButton::clicked, this, [click] { click(); });
    b->show();
    b->raise();
    laufzeitKnoepfe_.emplace_back(b);
    return b;
}

QPushButton* TForm1::Knopf(const QString& name) const
{
    for (const auto& k : laufzeitKnoepfe_)
        if (k && k->objectName() == name)
            return k;
    return nullptr;
}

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
    rundungAngewandt_ = true;
    rundungsMaske_ = maske;
    rundungsStellen_ = n;
    // In the order of Modus; a page not yet made takes the places when it is made.
    for (auto it = modulFuer_.cbegin(); it != modulFuer_.cend(); ++it)
        if (gebaut_.value(it.value(), false))
            it.value()->RundungAnwenden(maske, n, it.key() == Modus);
}

void TForm1::FeldRunden(TNumEdit* feld, const double* gespeichert, const QString& maske)
{
    if (!feld)
        return;
    const std::string m = maske.toStdString();
    if (gespeichert && *gespeichert > 0) {
        feld->setText(QString::fromStdString(ZahlAlsText(*gespeichert, m)));
        return;
    }
    if (feld->text().isEmpty())
        return;
    // A lone "-" being typed is no number: the field keeps its text.
    if (const auto v = TextAlsZahlOpt(feld->text().toStdString()))
        feld->setText(QString::fromStdString(ZahlAlsText(*v, m)));
}

void TForm1::KommaAlsDeziClick()
{
    KommaAlsDezi->setChecked(true);
    PunktAlsDezi->setChecked(false);
    Dezimaltrenner = ',';
}

void TForm1::PunktAlsDeziClick()
{
    PunktAlsDezi->setChecked(true);
    KommaAlsDezi->setChecked(false);
    Dezimaltrenner = '.';
}

void TForm1::Kopieren1Click()
{
    QWidget* fw = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TNumEdit*>(fw)) {
        std::string text = feld->selectedText().toStdString();
        if (Dezimaltrenner != Dezimalzeichen())
            text = TrennerTauschen(text, Dezimaltrenner);
        QApplication::clipboard()->setText(QString::fromStdString(text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fw)) {
        memo->copy();
    } else if (auto* memo2 = qobject_cast<QTextEdit*>(fw)) {
        memo2->copy();
    }
}

void TForm1::Einfgen1Click()
{
    const QMimeData* md = QApplication::clipboard()->mimeData();
    if (!md || !md->hasText())
        return;
    QWidget* fw = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TNumEdit*>(fw)) {
        std::string text = md->text().left(255).toStdString();
        text = TrennerTauschen(text, Dezimalzeichen());
        if (feld->isReadOnly())
            return;
        feld->insert(QString::fromStdString(text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fw)) {
        memo->paste();
    } else if (auto* memo2 = qobject_cast<QTextEdit*>(fw)) {
        memo2->paste();
    }
}

void TForm1::AllesMakieren1Click()
{
    Modul* m = AktivesModul();
    QWidget* memo = m ? m->Memo() : nullptr;
    if (!memo)
        return;
    memo->setFocus();
    if (auto* p = qobject_cast<QPlainTextEdit*>(memo))
        p->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(memo))
        t->selectAll();
}

void TForm1::Umkreis1Click()
{
    if (Modul* m = AktivesModul())
        m->ExtraZeigen();
}

QAction* TForm1::MenuItem(int modus) const
{
    return menuItems_.value(modus);
}

QToolButton* TForm1::SpeedButton(int modus) const
{
    return speedButtons_.value(modus);
}
