#pragma once
// The page "N_Eck": the regular polygon's fields on the right, the sub-page
// book with the drawing, the coordinate list and the sketch on the left.
#include <QObject>
#include <memory>

#include "modules/polygon/modus.h"
#include "modules/polygon/vieleck.h"
#include "modules/polygon/vieleckzeichnung.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class TForm1;
class TNumEdit;
class TPaintBox;
class TSpinButton;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QWidget;
class Canvas;
class ListenBuch;

class VieleckSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusVieleck;
    explicit VieleckSeite(TForm1& form);
    ~VieleckSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpdVieleckClick(); }
    void Neu() override { Vieleck_Neu(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    QWidget* Memo() const override;
    std::optional<Koordinatenliste> Liste() const override;

    // --- module frame and calculation ---
    void SpdVieleckClick();
    void Vieleck_Neu();
    void Check_nBerechnen();
    void n_Berechnen();

    // --- count and angle ---
    void Num_nAnzahlChange();
    void Num_nAnzahlExit();
    void Num_nAnzahlKeyPress(char16_t& key);
    void SpinButton_nAnzahlDownClick();
    void SpinButton_nAnzahlUpClick();
    void Num_nChiChange();
    void Num_nChiExit();
    void SpinButton_nChiDownClick();
    void SpinButton_nChiUpClick();

    // --- sub-pages, list and drawings ---
    void Button_nGrafikClick();
    void Button_nTextClick();
    void Button_nX_YClick();
    void Button_nNeuClick();
    void Vieleck_Liste();
    void Paint_nEcke();        // the drawing now, as the handlers call it
    void Paint_nKoordinaten(); // the sketch now

    // The values the polygon drawing reads from the page.
    EckFigur Figur() const;
    const VieleckZustand& zustand() const { return zustand_; }
    bool zeigtText() const;

    TNumEdit* Num_nDurchmesser = nullptr;
    TNumEdit* Num_nInnkreis = nullptr;
    TNumEdit* Num_nAlpha = nullptr;
    TNumEdit* Num_nSehne = nullptr;
    TNumEdit* Num_nFlaeche = nullptr;
    TNumEdit* Num_nChi = nullptr;
    TNumEdit* Num_nAnzahl = nullptr;
    TNumEdit* NumEdit_nXmitte = nullptr;
    TNumEdit* NumEdit_nYmitte = nullptr;
    TSpinButton* SpinButton_nChi = nullptr;
    TSpinButton* SpinButton_nAnzahl = nullptr;
    QLabel* LabelAnzahl_N = nullptr;
    QStackedWidget* NotebookN_Eck = nullptr;
    TPaintBox* PaintBox_nGrafik = nullptr;
    TPaintBox* PaintBox_nKoordi = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;

private:
    void seiteAnlegen();
    // Shows a sub-page and sets the three buttons; the focus goes to fokusKnopf
    // (when given and the page book is visible) before the page's own button is disabled.
    void unterseiteZeigen(const char* name, const char* fokusKnopf);
    // The list as the text sub-page shows it; fokus: move the focus on as the
    // button does.
    void textZeigen(bool fokus);
    void zeichneEcke(Canvas& c);

    TForm1& form_;
    QWidget* seite_ = nullptr;
    VieleckZustand zustand_;
    FeldZeilen zeilen_;
    Koordinatenliste liste_; // the points of the list the memo shows
    std::unique_ptr<ListenBuch> buch_;
};
