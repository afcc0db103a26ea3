#pragma once
// The page "Kegelstumpf": its own page book with the input view (the fields on
// the right, the sub-page book with the help sketch and the list on the left)
// and the drawing view (the pattern over the whole page). Which view is shown
// is held in the enabled states of three run-time buttons, as in the cylinder
// development.
#include <QObject>
#include <memory>

#include "modules/conefrustum/kegelstumpf.h"
#include "modules/conefrustum/kegelstumpfzeichnung.h"
#include "modules/conefrustum/modus.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class Canvas;
class ListenBuch;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;
class TSpinButton;

class KegelstumpfSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusKegelstumpf;
    explicit KegelstumpfSeite(TForm1& form);
    ~KegelstumpfSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpeedKegelstumpfClick(); }
    void Neu() override { Button_Neu_KegelClick(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    QWidget* Memo() const override;
    std::optional<Koordinatenliste> Liste() const override;

    // --- module frame and calculation ---
    void SpeedKegelstumpfClick();
    // leinwand: the canvas of the paint box being painted; nullptr: the
    // drawing, when it is shown, is painted anew.
    void Kegel_Berechnen(Canvas* leinwand = nullptr);
    void Kegel_inMemo();

    // --- fields ---
    // Leaving a field: the checks that join it with the others, the message, then the recomputation.
    void FeldVerlassen(KegelFeld feld);
    void NumEdit_Kegel_TeilungExit();
    void SpinButton_Kegel_TeilungUpClick();
    void SpinButton_Kegel_TeilungDownClick();
    void MasseGewaehlt();

    // --- views ---
    void Button_MusterZeigenClick();
    void Button_Text_KegelClick();
    void Button_Grafik_KegelClick();
    void Button_Neu_KegelClick();
    void Check_Kegel(Canvas& c);     // the paint handler of the drawing
    void Paint_HelpKegel(Canvas& c); // the paint handler of the sketch

    const Kegelstumpf& zustand() const { return zustand_; }
    KegelEingabe Eingabe() const;
    Masse GewaehlteMasse() const;

    TNumEdit* NumEdit_Kegel_D = nullptr;
    TNumEdit* NumEdit_Kegel_dk = nullptr;
    TNumEdit* NumEdit_Kegel_H = nullptr;
    TNumEdit* NumEdit_Kegel_s = nullptr;
    TNumEdit* NumEdit_Kegel_t = nullptr;
    TNumEdit* NumEdit_Kegel_Teilung = nullptr;
    TSpinButton* SpinButton_Kegel_Teilung = nullptr;
    QRadioButton* RadioButton_Kegel_Aussen = nullptr;
    QRadioButton* RadioButton_Kegel_Mittel = nullptr;
    QRadioButton* RadioButton_Kegel_Innen = nullptr;
    TNumEdit* NumEdit_Kegel_R = nullptr;
    TNumEdit* NumEdit_Kegel_Rho = nullptr;
    TNumEdit* NumEdit_Kegel_Phi = nullptr;
    TNumEdit* NumEdit_Kegel_Sehne = nullptr;
    TNumEdit* NumEdit_Kegel_BlechB = nullptr;
    TNumEdit* NumEdit_Kegel_BlechH = nullptr;
    TNumEdit* NumEdit_Kegel_Flaeche = nullptr;
    QStackedWidget* NotebookKegel = nullptr;
    QStackedWidget* Notebook_Klein_Kegel = nullptr;
    TPaintBox* PaintBoxZeichneKegel = nullptr;
    TPaintBox* PaintBoxKegelSkizze = nullptr;
    QPlainTextEdit* Memo_Kegel = nullptr;
    QRadioButton* RadioButton_Kegel_Ein = nullptr;
    QRadioButton* RadioButton_Kegel_Aus = nullptr;

private:
    void seiteAnlegen();
    bool zeigtMuster() const;
    bool zeigtText() const;
    bool zeigtEingabe() const;
    void neuKnopfZeigen(bool sichtbar);
    void ergebnisseZeigen();
    int teilung() const;
    // The template's line of values: the fields as shown.
    std::string schablonenWerte() const;

    TForm1& form_;
    QWidget* seite_ = nullptr;
    QWidget* eingabe_ = nullptr;
    QWidget* grafik_ = nullptr;
    Kegelstumpf zustand_;
    // Which of H and s the last result was computed from: a recomputation
    // (another count, another kind of measure) keeps to it.
    KegelZweig zweig_ = KegelZweig::Keiner;
    Koordinatenliste liste_; // the points of the list the memo shows
    FeldZeilen zeilen_;
    std::unique_ptr<ListenBuch> buch_;
};
