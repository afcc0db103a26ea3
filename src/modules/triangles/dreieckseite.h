#pragma once
// The triangle page "Dreieck": its eight rows, its paint box, the "&NEU"
// button, the three run-time buttons, the field events and the reset
// Dreieckseite_Neu; and the page "umkreis" of the extra-views form. The right
// triangle and the general triangle are each their own module on it; the page
// asks the module on it what to do.
#include <QObject>
#include <QPointer>
#include <QString>

#include "modules/triangles/dreieck.h"
#include "shell/feldzeilen.h"

class Canvas;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;
class DreieckModul;
struct DruckPlan;

class DreieckSeite : public QObject {
    Q_OBJECT
public:
    explicit DreieckSeite(TForm1& form);

    TForm1& form() const { return form_; }

    // Builds the controls once, for the first module that needs the page.
    void Anlegen();
    // The start state (once): the height and area fields disabled.
    void Vorbereiten();

    // The module that is on the page now (set by its selection).
    void Aktivieren(DreieckModul* modul) { modul_ = modul; }
    // That module while it is the active module of the window; else nullptr.
    DreieckModul* Aktiv() const;

    // The page's reset (NEU, the switch into either module, the out-of-range failure).
    void Dreieckseite_Neu();
    // The out-of-range failure: its message, the reset, the focus on NEU.
    void Achtung_Wertebereich();
    // Two sides with an angle that is not between them: the message naming the angle to give.
    static void Achtung_KeinDreieck(const QString& winkel);

    // The extra view "umkreis" of the second form: its page's controls.
    static inline const QString UmkreisSeite = QStringLiteral("umkreis");
    void umkreisAnlegen(QWidget& seite);

    // --- what the modules use ---
    DreieckZustand z;

    // The run-time buttons "Dreieck &1" to "Dreieck &3", made anew at every selection.
    void KnoepfeAnlegen();
    QPushButton* Knopf(int n) const; // Button_D1 .. Button_D3 while they exist
    // A run-time button clicked: it is disabled, the others enabled, Dreieck_Auswahl
    // set, the module's own step, the figure redrawn and (fokusWeiter, page shown)
    // the focus on the next button.
    void Button_DClick(int n, bool fokusWeiter = true);
    void GammaZeigen(bool ja);
    // LabelRDhoehe's caption and left edge (times Skalierung).
    void HoehenLabel(const QString& text, int left);
    // The extra-views form shows the page "umkreis".
    void UmkreisSeiteZeigen();

    TNumEdit* Feld(int feld) const; // a DreieckFeld
    int FeldNummer(const TNumEdit* feld) const;
    // The focus to a field; when it was the last control entered before the page
    // was hidden, its enter runs again (the focus tracker would not see a change).
    void fokusAuf(TNumEdit* feld);
    void zeichnen();
    int figurBreite() const;
    int figurHoehe() const;
    void Stellen(int n);
    void NeuSchreiben(const QString& maske);
    // The print plan of either module (the general one has gamma).
    DruckPlan Druckplan(bool beliebig) const;

    TPaintBox* PaintBoxDreick = nullptr;
    QFrame* BevelGamma = nullptr;
    QLabel* LabelSeiteA = nullptr;
    QLabel* LabelSeiteB = nullptr;
    QLabel* LabelSeiteC = nullptr;
    QLabel* LabelAlpha = nullptr;
    QLabel* LabelBeta = nullptr;
    QLabel* LabelGamma = nullptr;
    QLabel* LabelRDhoehe = nullptr;
    QLabel* LabelFlaeche = nullptr;
    TNumEdit* NumEditSeiteA = nullptr;
    TNumEdit* NumEditSeiteB = nullptr;
    TNumEdit* NumEditSeiteC = nullptr;
    TNumEdit* NumEditAlpha = nullptr;
    TNumEdit* NumEditBeta = nullptr;
    TNumEdit* NumEditGamma = nullptr;
    TNumEdit* NumEditRDhoehe = nullptr;
    TNumEdit* NumEditFlaeche = nullptr;
    QPushButton* ButtonDreiNeu = nullptr;

    // The page "umkreis" of the extra-views form.
    TPaintBox* PaintBoxUmkreis = nullptr;
    QLabel* LabelUmkreis = nullptr;
    TNumEdit* NumEditForm2_Umkreis = nullptr;

private:
    // NumEditSeiteAEnter ... NumEditGammaEnter: the highlight 1 to 6, then the solver.
    void feldBetreten(int markiert, TNumEdit* feld);
    void NumEditBetaKeyPress(char16_t& key);
    void NumEditGammaKeyPress(char16_t& key);
    void zumAnfang(TNumEdit* feld, char16_t key);
    void ButtonDreiNeuEnter();
    void ButtonDreiNeuClick();
    void PaintBoxDreickPaint(Canvas& c);
    void PaintBoxUmkreisPaint(Canvas& c);
    void UmkreisFuellen();

    TForm1& form_;
    QWidget* seite_ = nullptr;
    DreieckModul* modul_ = nullptr;
    FeldZeilen zeilen_;
    QPointer<QPushButton> knoepfe_[3];
    bool vorbereitet_ = false;
};
