/*
 * Declares the page object that links the shell with the bolt circle's calculation and drawing.
 * The shell reaches it through the Modul overrides, and Auswahl and Neu only forward to the click
 * handlers, so both routes run the same code. The working values sit in zustand_, while Figur
 * packs count, angle and paint box size into one LochFigur for the drawing functions.
 */
#pragma once
// The page "Lochkreis": the bolt circle's fields on the right, the sub-page
// book with the drawing, the coordinate list and the sketch on the left.
#include <QObject>
#include <memory>

#include "modules/boltcircle/lochkreis.h"
#include "modules/boltcircle/lochkreiszeichnung.h"
#include "modules/boltcircle/modus.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class TForm1;
class TNumEdit;
class TPaintBox;
class TSpinButton;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QWidget;
class Canvas;
class ListenBuch;

// QObject has to stay the first base, because moc requires that order under multiple inheritance.
class LochkreisSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusLochkreis;
    explicit LochkreisSeite(TForm1& form);
    // Defined out of line because buch_ is a unique_ptr to ListenBuch, which is only declared
    // here; deleting it needs the complete type.
    ~LochkreisSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpeedLochkreisClick(); }
    void Neu() override { Button_GL_NeuClick(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    QWidget* Memo() const override;
    std::optional<Koordinatenliste> Liste() const override;

    // --- module frame and calculation ---
    void SpeedLochkreisClick();
    void Button_GL_NeuClick();
    void Check_GLochkreis();
    void Lochkreis_Berechnen();

    // --- count and angle ---
    void Num_GL_AnzahlChange();
    void Num_GL_AnzahlExit();
    void Num_GL_AnzahlKeyPress(char16_t& key);
    void SpinButton_GL_AnzahlDownClick();
    void SpinButton_GL_AnzahlUpClick();
    void Num_GL_ChiChange();
    void Num_GL_ChiExit();
    void SpinButton_GL_ChiDownClick();
    void SpinButton_GL_ChiUpClick();

    // --- sub-pages, list and drawings ---
    void Button_GL_GrafikClick();
    void Button_GL_TextClick();
    void ButtonXY_GL_LochkreisClick();
    void Lochkreis_Liste();
    void Paint_Lochkreis();      // the drawing now, as the handlers call it
    void Paint_GL_Koordinaten(); // the sketch now

    // Returned by value, so a figure already taken keeps its numbers when the fields change
    // afterwards.
    LochFigur Figur() const;
    // The reference is read-only and lasts only as long as the page.
    const LochkreisZustand& zustand() const { return zustand_; }
    bool zeigtText() const;

    // The widget pointers stay null until they are assigned, so no handler may use them before
    // that.
    TNumEdit* Num_GL_D = nullptr;
    TNumEdit* Num_GL_Alpha = nullptr;
    TNumEdit* Num_GL_Chi = nullptr;
    TNumEdit* Num_GL_Anzahl = nullptr;
    TNumEdit* NumEdit_GL_X = nullptr;
    TNumEdit* NumEdit_GL_Y = nullptr;
    QLabel* Label_GL_Alpha = nullptr;
    QFrame* Bevel_GL_Alpha = nullptr;
    QLabel* Label_GL_14 = nullptr;
    QLabel* Label_GL_Anzahl = nullptr;
    TSpinButton* SpinButton_GL_Chi = nullptr;
    TSpinButton* SpinButton_GL_Anzahl = nullptr;
    QStackedWidget* Notebook_Lochkreis = nullptr;
    TPaintBox* PaintBox_Lochkreis = nullptr;
    TPaintBox* PaintBox_GL_XY = nullptr;
    QPlainTextEdit* Memo_GL = nullptr;
    QRadioButton* RadioBut_GL_Ein = nullptr;
    QRadioButton* RadioBut_GL_Aus = nullptr;

private:
    void seiteAnlegen();
    void unterseiteZeigen(const char* name, const char* fokusKnopf);
    void textZeigen(bool fokus);
    void alphaZeigen(bool sichtbar);
    void zeichneLochkreis(Canvas& c, const Papier* papier);

    // Held by reference, so the form has to outlive this page.
    TForm1& form_;
    QWidget* seite_ = nullptr;
    LochkreisZustand zustand_;
    FeldZeilen zeilen_;
    Koordinatenliste liste_; // the points of the list the memo shows
    std::unique_ptr<ListenBuch> buch_;
};
