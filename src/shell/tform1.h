#pragma once
// The main window: tool bar, menus, the page book with one page per module,
// the start screen and the switch between modules. Modules plug in through
// setAuswahl / the registries below; the window knows nothing else of them.
#include <QAction>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QString>
#include <QToolButton>
#include <functional>
#include <memory>
#include <vector>

class Canvas;
class QLabel;
class QFrame;

// One row of the module table.
struct ModulInfo {
    int modus;
    const char* seite;     // page of NotebookHaupt
    const char* titel;     // caption title
    const char* speedName; // tool-bar button
    const char* hint;
    const char* menuName; // item of "&Optionen"
    const char* menuCaption;
};
const std::vector<ModulInfo>& ModulTabelle();
const ModulInfo* ModulFuer(int modus);

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // iniPfad: the settings file; empty = the executable's path with ".Ini".
    explicit TForm1(const QString& iniPfad = QString(), QWidget* parent = nullptr);
    ~TForm1() override;

    static TForm1* instanz();

    // The start-up steps, run once the module pages exist: start screen,
    // settings file (position, rounding, clipboard separator).
    void FormCreate();
    void Hinweis1Click();

    // --- shell state ---
    int Modus = 50;
    double Skalierung = 1.0;

    // --- page book ---
    // The page book: its pages by name, and the run-time buttons laid over them.
    QWidget* NotebookHaupt = nullptr;
    QStackedWidget* Seiten() const { return stapel_; }
    QWidget* Seite(const QString& name) const; // the page widget of that name
    void SeiteSetzen(const QString& name);
    QString AktiveSeite() const;
    bool ZeigtSeite(const QString& name) const; // page book visible and showing that page

    // --- module frame ---
    // Selection handler of module m (its speed button, its menu item).
    void setAuswahl(int modus, std::function<void()> handler);
    void Auswaehlen(int modus); // runs the selection handler of m
    // Steps 1 to 4 of every selection: false when m is already active.
    // Leaves the active module, sets Modus, hides the page book and sets the page.
    bool AuswahlBeginnen(int modus);
    // Caption "Mensura Pro 4.0 - <title>", help context m + 1, page book shown.
    void AuswahlAbschliessen(int modus);
    void TitelSetzen(const QString& modulTitel);
    void ModulVerlassen();
    void Info1Click();
    void SpeedStopClick();

    // A run-time button of the active module: on NotebookHaupt's overlay, font
    // "Times New Roman" 10, base position times Skalierung, help context Modus + 1.
    // tabOrder < 0: not set. Destroyed when the module is left.
    QPushButton* LaufzeitKnopf(const QString& name, const QString& caption, int breite, int hoehe, int left,
                               int top, int tabOrder, std::function<void()> click);
    QPushButton* Knopf(const QString& name) const; // a run-time button that exists now
    QWidget* KnopfEbene() const { return knopfEbene_; }

    // --- rounding ---
    int Rundung() const;           // places of the checked item
    QString RundungsMaske() const; // "0.000" etc.
    void RundenClick(int stellen); // as a click on Runden2..Runden10
    // A module's block of RundungAnwenden; blocks run in the order of reihenfolge.
    void RundungsBlock(int reihenfolge, std::function<void(const QString& maske, int n)> block);
    void RundungAnwenden(const QString& maske, int n);
    // One field of a block: from its stored value when that is above 0, else
    // from its own text (an empty field stays empty, a text that is no number is left alone).
    static void FeldRunden(class TNumEdit* feld, const double* gespeichert, const QString& maske);

    // --- clipboard ---
    void KommaAlsDeziClick();
    void PunktAlsDeziClick();
    void Kopieren1Click();
    void Einfgen1Click();
    void AllesMakieren1Click();
    // A module's memo for "Alles Makieren" while it is active.
    void MemoRegistrieren(int modus, QWidget* memo);

    // --- drawing and printing ---
    // The figure of module m, for the print routines (on paper Druckmodus is 1).
    void ZeichnungRegistrieren(int modus, std::function<void(Canvas&)> zeichnung);
    std::function<void(Canvas&)> Zeichnung(int modus) const;
    std::function<void()> DruckenHandler; // the print dialog (set by printing)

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
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void menusAnlegen();
    void werkzeugleisteAnlegen();
    void startbildAnlegen();
    void einstellungenLesen();
    void startbildVorbereiten();
    void FormResize();

    QString iniPfad_;
    QMap<int, std::function<void()>> auswahl_;
    QMap<int, QAction*> menuItems_;
    QMap<int, QToolButton*> speedButtons_;
    std::vector<std::pair<int, std::function<void(const QString&, int)>>> rundungsBloecke_;
    QMap<int, std::function<void(Canvas&)>> zeichnungen_;
    QMap<int, QWidget*> memos_;
    std::vector<QPointer<QPushButton>> laufzeitKnoepfe_;
    QWidget* knopfEbene_ = nullptr;
    QStackedWidget* stapel_ = nullptr;
    QWidget* startbild_ = nullptr;
    QMap<QString, QWidget*> seiten_;
};
