#pragma once
// The main window: tool bar, menus, the page book with one page per module,
// the start screen and the switch between modules. Modules plug in with
// ModulAnmelden, handing in their description and their entry: the window's
// buttons, menu items, pages, captions and help of a module come from these.
#include <QAction>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QToolButton>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "shell/modulbeschreibung.h"

class Canvas;
class QLabel;
class QFrame;
class Modul;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // iniPfad: the settings file; empty = the executable's path with ".Ini".
    explicit TForm1(const QString& iniPfad = QString(), QWidget* parent = nullptr);
    ~TForm1() override;

    // The start-up steps, run once the module pages exist: start screen,
    // settings file (position, rounding, clipboard separator).
    void FormCreate();
    void Hinweis1Click();

    // --- shell state ---
    int Modus = ModusStartbild;
    // The factor of the positions computed at run time. Qt scales the whole window by the
    // device pixel ratio, so it is 1 (see FormResize).
    double Skalierung = 1.0;

    // --- page book ---
    // The page book: its pages by name, and the run-time buttons laid over them.
    QWidget* NotebookHaupt = nullptr;
    QStackedWidget* Seiten() const { return stapel_; }
    QWidget* Seite(const QString& name) const; // the page widget of that name
    void SeiteSetzen(const QString& name);
    QString AktiveSeite() const;
    bool ZeigtSeite(const QString& name) const; // page book visible and showing that page

    // --- modules ---
    // The one call a module makes: its description and its entry. The window owns the
    // entry, adds the module's tool-bar button and its item of "&Optionen" after those
    // registered before it, and makes its page when the module is first needed. A
    // number already taken, one outside 1 to 999 or the start screen's, or a description
    // without caption or page is refused with a message (false); the start then stops.
    bool ModulAnmelden(ModulBeschreibung beschreibung, std::unique_ptr<Modul> modul);
    // The first refusal's text; empty: every module was taken.
    QString AnmeldeFehler() const { return anmeldeFehler_; }
    Modul* ModulFuerModus(int modus) const;                       // nullptr: none plugged in
    const ModulBeschreibung* Beschreibung(int modus) const;       // nullptr: none
    const std::vector<int>& ModulReihe() const { return reihe_; } // the numbers in registration order
    // The extra view whose page is seite; nullptr: none registered.
    const ExtraAnsicht* ExtraAnsichtFuer(const QString& seite) const;
    Modul* AktivesModul() const; // the module of Modus
    // The module of m with its page built (built now when it was not yet).
    Modul* ModulBereit(int modus);
    bool SeiteGebaut(int modus) const;
    void AlleSeitenAnlegen(); // every plugged-in module's page, as if each had been needed

    // --- module frame ---
    // The selection of module m (its speed button, its menu item): steps 1 to 4,
    // then the module's own steps.
    void Auswaehlen(int modus);
    // Steps 1 to 4 of every selection: false when m is already active.
    // Leaves the active module, sets Modus, hides the page book and sets the page.
    bool AuswahlBeginnen(int modus);
    // Help context of the module on the page book (or its page's), page book shown.
    void AuswahlAbschliessen(int modus);
    void TitelSetzen(const QString& modulTitel);
    void ModulVerlassen();
    void Info1Click();
    void SpeedStopClick();

    // A run-time button of the active module: on NotebookHaupt's overlay, font
    // "Times New Roman" 10, base position times Skalierung, the module's help context.
    // The focus chain follows the order of creation. Destroyed when the module is left.
    QPushButton* LaufzeitKnopf(const QString& name, const QString& caption, int breite, int hoehe, int left,
                               int top, std::function<void()> click);
    QPushButton* Knopf(const QString& name) const; // a run-time button that exists now
    QWidget* KnopfEbene() const { return knopfEbene_; }

    // --- rounding ---
    int Rundung() const;           // places of the checked item
    QString RundungsMaske() const; // "0.000" etc.
    void RundenClick(int stellen); // as a click on Runden2..Runden10
    // Every module's block, in the order of Modus; only the active one re-writes
    // the values it keeps "only in the module named".
    void RundungAnwenden(const QString& maske, int n);

    // --- clipboard ---
    void KommaAlsDeziClick();
    void PunktAlsDeziClick();
    void Kopieren1Click();
    void Einfgen1Click();
    void AllesMakieren1Click();

    // --- extras and printing ---
    void Umkreis1Click();                 // the active module's extra view
    std::function<void()> DruckenHandler; // the print dialog (set by printing)
    // Shows the extra view of that page (set by printing, whose second form holds it).
    std::function<void(const QString& seite)> ExtraHandler;

    // --- menus ---
    QAction* Runden2 = nullptr;
    QAction* Runden3 = nullptr;
    QAction* Runden4 = nullptr;
    QAction* Runden8 = nullptr;
    QAction* Runden10 = nullptr;
    QAction* KommaAlsDezi = nullptr;
    QAction* PunktAlsDezi = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* Einfgen1 = nullptr;
    QAction* AllesMakieren1 = nullptr;
    QAction* ListeCsv1 = nullptr; // "Liste als CSV speichern…", shown with "Alles Makieren"
    QAction* ListeDxf1 = nullptr; // "Liste als DXF speichern…"
    QAction* Drucken1 = nullptr;
    QAction* ProgrammBeenden1 = nullptr;
    QAction* Umkreis1 = nullptr;
    QMenu* MenuExtras = nullptr;
    QAction* Bedienung1 = nullptr;
    QAction* Hilfebenutzen1 = nullptr;
    QAction* Info1 = nullptr;
    QAction* Hinweis1 = nullptr;
    QAction* MenuItem(int modus) const;
    QToolButton* SpeedButton(int modus) const;
    QToolButton* SpeedDrucker = nullptr;
    QToolButton* SpeedStop = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Startbild() const { return startbild_; }

    // The settings file as read.
    QString iniPfad() const { return iniPfad_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void menusAnlegen();
    void werkzeugleisteAnlegen();
    void startbildAnlegen();
    void einstellungenLesen(); // rounding, separator, the position kept
    void FensterPlatzieren();  // at the position kept (brought onto a screen), else centred
    void startbildVorbereiten();
    void FormResize();
    void fensterMassSetzen(); // fixed at the size of its contents
    bool anmeldenAblehnen(const QString& text);
    void knopfAnlegen(const ModulBeschreibung& b);
    void werkzeugleisteAusrichten();
    QWidget* seiteAnlegen(const ModulBeschreibung& b);

    QString iniPfad_;
    QString anmeldeFehler_;
    std::optional<QPoint> gespeicherteLage_; // LINKS and OBEN of the settings file
    std::vector<int> reihe_;
    std::map<int, ModulBeschreibung> beschreibungen_;
    QMenu* optionen_ = nullptr;
    QAction* optionenEnde_ = nullptr; // the separator before "&Drucken": module items go before it
    bool erstesBild_ = false;
    bool erstellt_ = false; // FormCreate has run: a module registered later resizes the window
    std::vector<std::unique_ptr<Modul>> module_;
    QMap<int, Modul*> modulFuer_;
    QMap<Modul*, bool> gebaut_;
    bool rundungAngewandt_ = false; // a rounding was applied: new pages take its places
    QString rundungsMaske_;
    int rundungsStellen_ = 3;
    QMap<int, QAction*> menuItems_;
    QMap<int, QToolButton*> speedButtons_;
    std::vector<QPointer<QPushButton>> laufzeitKnoepfe_;
    QWidget* knopfEbene_ = nullptr;
    QStackedWidget* stapel_ = nullptr;
    QWidget* startbild_ = nullptr;
    QMap<QString, QWidget*> seiten_;
};
