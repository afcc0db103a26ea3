/*
 * Lets the user enter machining values for a module's points and turns each change at once into
 * program text, message and preview. Controls feed neuBerechnen, which collects their values, has
 * the program generated and keeps the result for painting, saving and copying. A set of values
 * without an error also goes into one process-wide copy, which is read from cnc.ini at first use
 * and written back when a dialog ends. While the controls are built and filled, a flag holds
 * recalculation back; the constructor then runs it once itself. The free functions at the end
 * decide whether a module gets the dialog, and open it.
 */
#include "export/cncdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <cstdlib>

#include "drawing/paintbox.h"
#include "export/cncvorschau.h"
#include "export/dateischreiber.h"
#include "shell/formfarben.h"
#include "shell/hilfe.h"
#include "shell/inidatei.h"
#include "shell/modul.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {

// The function that stands in for the file dialog when set; empty by default, in which case
// SpeichernClick opens a QFileDialog.
std::function<QString(const QString&)>& dateiwahl()
{
    static std::function<QString(const QString&)> w;
    return w;
}

// The folder of the last successful save, shared by all dialogs of the running program. It is not
// written to cnc.ini, so a new start begins again at the home folder.
QString& letzterOrdner()
{
    static QString o;
    return o;
}

// $XDG_CONFIG_HOME/mensura/cnc.ini (or ~/.config/mensura/cnc.ini): a file
// of its own beside the program's settings file, which stays read-only.
QString iniPfad()
{
    // Only the folder of this path is used, the file name is replaced by cnc.ini. With no path the
    // result is empty, and lesen and schreiben then do nothing.
    const std::string p = XdgEinstellungsPfad(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
    if (p.empty())
        return QString();
    return QFileInfo(QString::fromStdString(p)).absolutePath() + QStringLiteral("/cnc.ini");
}

// Ties a key in cnc.ini to the member of CncParameter it holds, so that reading and writing run
// over the same table and can't drift apart.
struct Feldwert {
    const char* schluessel;
    double CncParameter::*wert;
};
// A new double in CncParameter needs a row here to be kept between runs. Renaming a key makes the
// value in existing files go unread, and the default applies instead. The whole-number, enum and
// bool members are handled by hand in lesen and schreiben; programmnummer is in neither, so it
// isn't stored.
const Feldwert Feldwerte[] = {
    {"Werkzeug", &CncParameter::werkzeug},
    {"Werkzeugdurchmesser", &CncParameter::durchmesser},
    {"Drehzahl", &CncParameter::drehzahl},
    {"Vorschub", &CncParameter::vorschub},
    {"Eintauchvorschub", &CncParameter::eintauchvorschub},
    {"Sicherheitshoehe", &CncParameter::sicherheit},
    {"Rueckzugsebene", &CncParameter::rueckzug},
    {"Tiefe", &CncParameter::tiefe},
    {"Zustellung", &CncParameter::zustellung},
    {"Verweilzeit", &CncParameter::verweilzeit},
    {"Gewindesteigung", &CncParameter::steigung},
};

// Overwrites only what the file gives in usable form; everything else in p keeps the value it came
// with. Without a file p stays as it is.
void lesen(CncParameter& p)
{
    const QString pfad = iniPfad();
    if (pfad.isEmpty() || !QFileInfo(pfad).isFile())
        return;
    QSettings s(pfad, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("CNC-Programm"));
    bool ok = false;
    // Both enums are stored as their numbers, so the order of the enumerators is part of the file
    // format. A missing key or a text that is no number gives ok == false. The upper limits 2 and
    // 6 are the last enumerators and must grow with the enums.
    const int st = s.value(QStringLiteral("Steuerung")).toInt(&ok);
    if (ok && st >= 0 && st <= 2)
        p.steuerung = static_cast<Steuerung>(st);
    const int b = s.value(QStringLiteral("Bearbeitung")).toInt(&ok);
    if (ok && b >= 0 && b <= 6)
        p.bearbeitung = static_cast<Bearbeitung>(b);
    for (const Feldwert& f : Feldwerte) {
        const double v = s.value(QString::fromLatin1(f.schluessel)).toDouble(&ok);
        // A conversion can succeed and still give infinity or NaN, which must not reach the number
        // fields.
        if (ok && std::isfinite(v))
            p.*f.wert = v;
    }
    const int g = s.value(QStringLiteral("Nullpunkt")).toInt(&ok);
    // werteZeigen turns this into a list index by subtracting 54, so 60 would point behind the
    // last entry, G59. Such a value is dropped and the default of 54 stays.
    if (ok && g >= 54 && g <= 59)
        p.nullpunkt = g;
    p.radiuskorrektur = s.value(QStringLiteral("Radiuskorrektur"), p.radiuskorrektur).toBool();
}

// Creates the folder if needed and gives up silently if that fails: the values are then just not
// kept. The group and keys must match those in lesen.
void schreiben(const CncParameter& p)
{
    const QString pfad = iniPfad();
    if (pfad.isEmpty() || !QDir().mkpath(QFileInfo(pfad).absolutePath()))
        return;
    QSettings s(pfad, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("CNC-Programm"));
    s.setValue(QStringLiteral("Steuerung"), static_cast<int>(p.steuerung));
    s.setValue(QStringLiteral("Bearbeitung"), static_cast<int>(p.bearbeitung));
    for (const Feldwert& f : Feldwerte)
        s.setValue(QString::fromLatin1(f.schluessel), p.*f.wert);
    s.setValue(QStringLiteral("Nullpunkt"), p.nullpunkt);
    s.setValue(QStringLiteral("Radiuskorrektur"), p.radiuskorrektur);
}

QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// A string_view need not end in a zero byte, so the length is passed along. The message in
// CncProgramm, a std::string, also comes through this overload.
QString u(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

// Returns a reference to the one shared set: neuBerechnen assigns to it, done() writes it out. The
// file is read at the first call only, so later changes to it on disk aren't noticed while the
// program runs.
CncParameter& CncGemerkteWerte()
{
    static CncParameter p;
    static bool gelesen = false;
    if (!gelesen) {
        gelesen = true;
        lesen(p);
    }
    return p;
}

// An empty function brings the normal file dialog back. The function gets the suggested file name
// and returns the path; an empty path means cancelled.
void SetzeCncDateiwahl(std::function<QString(const QString&)> wahl)
{
    dateiwahl() = std::move(wahl);
}

CncDialog::CncDialog(const CncVorlage& vorlage, QWidget* parent) : QDialog(parent), vorlage_(vorlage)
{
    setObjectName(QStringLiteral("CncProgramm"));
    setWindowTitle(QStringLiteral("CNC-Programm"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SilberPalette(this);
    // Disabled captions in grey, readable on silver.
    QPalette pal = palette();
    for (QPalette::ColorRole rolle : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        pal.setColor(QPalette::Disabled, rolle, QColor(128, 128, 128));
    setPalette(pal);
    HilfeSeiteAnmelden(CncHilfeKontext, QStringLiteral("cnc-programm.html"), QString());
    SetzeHilfeKontext(this, CncHilfeKontext);
    // The controls report their first values while they are built: nothing is computed yet.
    fuellen_ = true;
    // The order matters: aufbauen creates the controls, werteZeigen fills them and clears fuellen_
    // at its end, and only then does neuBerechnen get past its guard.
    aufbauen();
    werteZeigen(CncGemerkteWerte());
    neuBerechnen();
}

CncDialog::~CncDialog() = default;

void CncDialog::aufbauen()
{
    auto* spalten = new QHBoxLayout;
    auto* felder = new QGridLayout;
    felder->setColumnStretch(1, 1);
    int zeile = 0;
    // Puts a caption and its control into the current grid row and moves on to the next, so the
    // order of the calls below is the order on screen. The caption carries the & for the shortcut,
    // which the buddy passes on to the control; the accessible name is given without it.
    auto beschriften = [&](QWidget* w, const char* text, const char* name, const char* objekt) {
        auto* l = new QLabel(u(text), this);
        l->setBuddy(w);
        w->setObjectName(QString::fromLatin1(objekt));
        w->setAccessibleName(u(name));
        felder->addWidget(l, zeile, 0);
        felder->addWidget(w, zeile, 1);
        ++zeile;
    };
    auto auswahl = [&](const char* text, const char* name, const char* objekt) {
        auto* c = new QComboBox(this);
        beschriften(c, text, name, objekt);
        // Adding the first entry to an empty list already changes the index from -1 to 0 and fires
        // this signal, at a time when later controls don't exist yet. fuellen_ keeps neuBerechnen
        // from touching them.
        connect(c, &QComboBox::currentIndexChanged, this, [this] { neuBerechnen(); });
        return c;
    };
    // Number field with three decimal places as the default; the callers reset it to 0 for whole
    // numbers. minus is granted only to the heights and the depth, which are coordinates and may
    // lie below Z 0.
    auto feld = [&](const char* text, const char* name, const char* objekt, bool minus) {
        auto* f = new TNumEdit(this);
        f->setKommastellen(3);
        f->setMinus(minus);
        f->setMaxLength(12);
        f->OnChange = [this] { neuBerechnen(); };
        beschriften(f, text, name, objekt);
        return f;
    };

    Steuerung = auswahl("S&teuerung", "Steuerung", "CncSteuerung");
    for (std::string_view n : SteuerungsNamen)
        Steuerung->addItem(u(n));
    Bearbeitung = auswahl("&Bearbeitung", "Bearbeitung", "CncBearbeitung");
    // The two contour kinds are the last enumerators, so leaving them off for a bolt circle keeps
    // each list index equal to its enum value. A new drilling cycle has to go before them, and
    // both counts must be raised.
    const int arten = vorlage_.kontur ? 7 : 5;
    for (int i = 0; i < arten; ++i)
        Bearbeitung->addItem(u(BearbeitungsNamen[i]));
    Werkzeug = feld("&Werkzeug T", "Werkzeug T", "CncWerkzeug", false);
    Werkzeug->setKommastellen(0);
    Durchmesser = feld("Werkzeug&durchmesser", "Werkzeugdurchmesser", "CncDurchmesser", false);
    Drehzahl = feld("D&rehzahl S", "Drehzahl S", "CncDrehzahl", false);
    Drehzahl->setKommastellen(0);
    Vorschub = feld("&Vorschub F", "Vorschub F", "CncVorschub", false);
    Eintauchvorschub = feld("E&intauchvorschub", "Eintauchvorschub", "CncEintauchvorschub", false);
    Sicherheit = feld("Sic&herheitshöhe", "Sicherheitshöhe", "CncSicherheit", true);
    Rueckzug = feld("R&ückzugsebene R", "Rückzugsebene R", "CncRueckzug", true);
    Tiefe = feld("Tiefe &Z", "Tiefe Z", "CncTiefe", true);
    Zustellung = feld("Zustellung &Q", "Zustellung Q", "CncZustellung", false);
    Verweilzeit = feld("Verweilzeit in &s", "Verweilzeit in s", "CncVerweilzeit", false);
    Steigung = feld("&Gewindesteigung", "Gewindesteigung", "CncSteigung", false);
    Nullpunkt = auswahl("&Nullpunkt", "Nullpunkt", "CncNullpunkt");
    for (int g = 54; g <= 59; ++g)
        Nullpunkt->addItem(QStringLiteral("G%1").arg(g));
    Radiuskorrektur = new QCheckBox(QStringLiteral("Radius&korrektur der Steuerung (G41/G42)"), this);
    Radiuskorrektur->setObjectName(QStringLiteral("CncRadiuskorrektur"));
    Radiuskorrektur->setAccessibleName(QStringLiteral("Radiuskorrektur der Steuerung (G41/G42)"));
    connect(Radiuskorrektur, &QCheckBox::toggled, this, [this] { neuBerechnen(); });
    felder->addWidget(Radiuskorrektur, zeile++, 0, 1, 2);

    Meldung = new QLabel(this);
    Meldung->setObjectName(QStringLiteral("CncMeldung"));
    Meldung->setAccessibleName(QStringLiteral("Meldung"));
    Meldung->setWordWrap(true);
    Meldung->setMinimumHeight(48);
    Meldung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette rot = Meldung->palette();
    rot.setColor(QPalette::WindowText, QColor(192, 0, 0));
    Meldung->setPalette(rot);
    felder->addWidget(Meldung, zeile++, 0, 1, 2);
    // The empty row below the message takes up all spare height, which keeps the fields together
    // at the top.
    felder->setRowStretch(zeile, 1);

    auto* links = new QWidget(this);
    links->setLayout(felder);
    links->setFixedWidth(330);
    spalten->addWidget(links);

    auto* rechts = new QVBoxLayout;
    Vorschau = new TPaintBox(this);
    Vorschau->setObjectName(QStringLiteral("CncVorschau"));
    Vorschau->setAccessibleName(QStringLiteral("Vorschau"));
    Vorschau->setMinimumSize(360, 300);
    // Runs at each repaint and draws from programm_, without generating anything. While a value is
    // wrong there is no valid path, so a replacement with just the points, and the closed outline
    // for a contour, is drawn; its stuecke stay empty.
    Vorschau->OnPaint = [this](Canvas& c) {
        CncBahn leer;
        leer.punkte = vorlage_.punkte;
        leer.kontur = vorlage_.kontur && IstKontur(Parameter().bearbeitung);
        leer.start = vorlage_.punkte.empty() ? Koordinatenpunkt{} : vorlage_.punkte.front();
        CncVorschauZeichnen(c, programm_.fehler.empty() ? programm_.bahn : leer, Vorschau->width(),
                            Vorschau->height());
    };
    rechts->addWidget(Vorschau, 3);
    auto* textTitel = new QLabel(QStringLiteral("&Programm"), this);
    Text = new QPlainTextEdit(this);
    Text->setObjectName(QStringLiteral("CncText"));
    Text->setAccessibleName(QStringLiteral("Programm"));
    Text->setReadOnly(true);
    Text->setUndoRedoEnabled(false);
    Text->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    textTitel->setBuddy(Text);
    rechts->addWidget(textTitel);
    rechts->addWidget(Text, 2);
    spalten->addLayout(rechts, 1);

    auto* knoepfe = new QHBoxLayout;
    auto knopf = [&](const char* text, const char* objekt) {
        auto* b = new QPushButton(u(text), this);
        b->setObjectName(QString::fromLatin1(objekt));
        // Otherwise Enter in a number field would press a button, as QDialog does with
        // auto-default buttons.
        b->setAutoDefault(false);
        knoepfe->addWidget(b);
        return b;
    };
    knoepfe->addStretch(1);
    Speichern = knopf("&Speichern\u2026", "CncSpeichern");
    Zwischenablage = knopf("In die &Zwischenablage", "CncZwischenablage");
    Schliessen = knopf("Schließen", "CncSchliessen");
    connect(Speichern, &QPushButton::clicked, this, &CncDialog::SpeichernClick);
    connect(Zwischenablage, &QPushButton::clicked, this, &CncDialog::ZwischenablageClick);
    connect(Schliessen, &QPushButton::clicked, this, &QDialog::reject);

    auto* alles = new QVBoxLayout(this);
    alles->addLayout(spalten, 1);
    alles->addLayout(knoepfe);
    resize(940, 640);
}

// Counterpart of Parameter(). Each setter below would set off a recalculation from half-filled
// controls, so fuellen_ is held true throughout; the caller recalculates afterwards.
void CncDialog::werteZeigen(const CncParameter& p)
{
    fuellen_ = true;
    Steuerung->setCurrentIndex(static_cast<int>(p.steuerung));
    const int b = static_cast<int>(p.bearbeitung);
    // The remembered values are shared by all modules: a contour kind (5 or 6) chosen for a
    // polygon isn't in a bolt circle's list of five, and the first entry is selected instead.
    Bearbeitung->setCurrentIndex(b < Bearbeitung->count() ? b : 0);
    // The first entry names std::pair, which fixes the element type for the bare braces that
    // follow.
    for (auto [f, w] : {std::pair{Werkzeug, p.werkzeug},
                        {Durchmesser, p.durchmesser},
                        {Drehzahl, p.drehzahl},
                        {Vorschub, p.vorschub},
                        {Eintauchvorschub, p.eintauchvorschub},
                        {Sicherheit, p.sicherheit},
                        {Rueckzug, p.rueckzug},
                        {Tiefe, p.tiefe},
                        {Zustellung, p.zustellung},
                        {Verweilzeit, p.verweilzeit},
                        {Steigung, p.steigung}}) {
        f->setWert(w);
        // Parameter() reads an empty field as 0 anyway; writing the digit makes the value visible.
        if (f->text().isEmpty())
            f->setText(QStringLiteral("0"));
    }
    Nullpunkt->setCurrentIndex(p.nullpunkt - 54);
    Radiuskorrektur->setChecked(p.radiuskorrektur);
    fuellen_ = false;
}

// Reads the controls afresh at each call, including disabled ones. Members without a control, such
// as programmnummer, keep their defaults.
CncParameter CncDialog::Parameter() const
{
    CncParameter p;
    // The controls bear the same names as the enums, so inside the class the types need the
    // leading ::. An index of -1, nothing selected, is taken as the first entry.
    p.steuerung = static_cast<::Steuerung>(std::max(0, Steuerung->currentIndex()));
    p.bearbeitung = static_cast<::Bearbeitung>(std::max(0, Bearbeitung->currentIndex()));
    auto wert = [](const TNumEdit* f) {
        // An empty field is no value: the checks name it.
        return f->text().trimmed().isEmpty() ? 0.0 : static_cast<double>(f->Wert());
    };
    p.werkzeug = wert(Werkzeug);
    p.durchmesser = wert(Durchmesser);
    p.drehzahl = wert(Drehzahl);
    p.vorschub = wert(Vorschub);
    p.eintauchvorschub = wert(Eintauchvorschub);
    p.sicherheit = wert(Sicherheit);
    p.rueckzug = wert(Rueckzug);
    p.tiefe = wert(Tiefe);
    p.zustellung = wert(Zustellung);
    p.verweilzeit = wert(Verweilzeit);
    p.steigung = wert(Steigung);
    p.nullpunkt = 54 + std::max(0, Nullpunkt->currentIndex());
    p.radiuskorrektur = Radiuskorrektur->isChecked();
    return p;
}

// The one place where programm_ is replaced; text, message, buttons and preview follow from it, so
// they always show the same state. Every control's change handler ends here.
void CncDialog::neuBerechnen()
{
    if (fuellen_)
        return;
    const CncParameter p = Parameter();
    // The fields the machining does not use are disabled.
    const bool kontur = IstKontur(p.bearbeitung);
    // Disabled fields keep their contents, so a peck depth entered for G83 is still there after a
    // detour to G81.
    Vorschub->setEnabled(p.bearbeitung != ::Bearbeitung::G84);
    Eintauchvorschub->setEnabled(kontur);
    Zustellung->setEnabled(kontur || p.bearbeitung == ::Bearbeitung::G83 ||
                           p.bearbeitung == ::Bearbeitung::G73);
    Verweilzeit->setEnabled(p.bearbeitung == ::Bearbeitung::G82);
    Steigung->setEnabled(p.bearbeitung == ::Bearbeitung::G84);
    Radiuskorrektur->setEnabled(kontur && p.steuerung != ::Steuerung::Grbl);

    programm_ = CncProgrammErzeugen(vorlage_, p);
    const bool gut = programm_.fehler.empty();
    Meldung->setText(gut ? QString() : u(programm_.fehler));
    Text->setPlainText(gut ? QString::fromStdString(programm_.text) : QString());
    Speichern->setEnabled(gut);
    Zwischenablage->setEnabled(gut);
    // Must come after programm_ is assigned, since the paint handler reads it.
    Vorschau->Zeichnen();
    // A set with an error is not remembered. If a field is left wrong when the dialog closes,
    // cnc.ini and the next dialog get the last set that produced a program.
    if (gut)
        CncGemerkteWerte() = p;
}

// Saves the text already on display; nothing is generated again. The controller only decides the
// suggested file ending.
void CncDialog::SpeichernClick()
{
    if (!programm_.fehler.empty())
        return;
    const CncParameter p = Parameter();
    const QString endung = p.steuerung == ::Steuerung::LinuxCnc ? QStringLiteral(".ngc")
                           : p.steuerung == ::Steuerung::Fanuc  ? QStringLiteral(".nc")
                                                                : QStringLiteral(".tap");
    const QString vorschlag =
        (vorlage_.kontur ? QStringLiteral("Vieleck") : QStringLiteral("Lochkreis")) + endung;
    QString pfad;
    if (dateiwahl()) {
        pfad = dateiwahl()(vorschlag);
    } else {
        QFileDialog dialog(this, QStringLiteral("CNC-Programm speichern"));
        dialog.setObjectName(QStringLiteral("CncSpeichernDialog"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters(
            {QStringLiteral("CNC-Programme (*.ngc *.nc *.tap)"), QStringLiteral("Alle Dateien (*)")});
        // Appended when the user types a name without an ending. mid(1) drops the dot, so \".ngc\"
        // becomes \"ngc\".
        dialog.setDefaultSuffix(endung.mid(1));
        if (letzterOrdner().isEmpty())
            letzterOrdner() = QDir::homePath();
        dialog.setDirectory(letzterOrdner());
        dialog.selectFile(vorschlag);
        // exec() runs its own event loop, in which the window active before could be destroyed;
        // QPointer then becomes null and the reactivation is skipped.
        QPointer<QWidget> vorher = QApplication::activeWindow();
        const int r = dialog.exec();
        if (vorher) {
            vorher->activateWindow();
            QApplication::setActiveWindow(vorher);
        }
        if (r == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            pfad = dialog.selectedFiles().constFirst();
    }
    if (pfad.isEmpty())
        return;
    // An empty return means success, otherwise it is the reason shown to the user. After a failure
    // the dialog stays open and the remembered folder is left unchanged.
    const QString fehler = DateiSicherSchreiben(pfad, QByteArray::fromStdString(programm_.text));
    if (!fehler.isEmpty()) {
        Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDas CNC-Programm konnte nicht gespeichert werden.\n\r") +
                      fehler);
        return;
    }
    letzterOrdner() = QFileInfo(pfad).absolutePath();
}

void CncDialog::ZwischenablageClick()
{
    if (programm_.fehler.empty())
        QGuiApplication::clipboard()->setText(QString::fromStdString(programm_.text));
}

void CncDialog::keyPressEvent(QKeyEvent* e)
{
    // F1 while the dialog holds the main window: its own page.
    if (e->key() == Qt::Key_F1) {
        HilfeZeigen(CncHilfeKontext);
        return;
    }
    QDialog::keyPressEvent(e);
}

// Schließen, Escape and the title bar's close button all go through reject() and so end up here,
// which makes this the one place for writing cnc.ini. Closing never discards the values, there is
// no cancel.
void CncDialog::done(int r)
{
    schreiben(CncGemerkteWerte());
    QDialog::done(r);
}

// True as soon as the module supplies CNC data at all, even with an empty list of points;
// CncMoeglich also asks for at least one point.
bool CncAngeboten(const Modul* m)
{
    return m && m->CncDaten().has_value();
}

bool CncMoeglich(const Modul* m)
{
    if (!m)
        return false;
    const auto v = m->CncDaten();
    return v && !v->punkte.empty();
}

// Checks the same conditions as CncMoeglich itself, so a null module or an empty list simply opens
// nothing.
void CncProgrammZeigen(QWidget* eltern, const Modul* m)
{
    const auto v = m ? m->CncDaten() : std::nullopt;
    if (!v || v->punkte.empty())
        return;
    // A local object, declared after v and therefore destroyed before it. The call that shows it
    // must not return until the dialog is closed.
    CncDialog dialog(*v, eltern);
    // Window-modal: the help window stays usable beside it.
    dialog.setWindowModality(Qt::WindowModal);
    Meldungen::Zeigen(dialog);
}
