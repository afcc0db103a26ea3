#pragma once
// The page "Zylinderabwicklung": its own page book with the input view
// ("Eingabe_Abwicklung": the fields on the right, the sub-page book with the
// help sketch and the point list on the left) and the drawing view ("Grafik":
// the developed curve over the whole page). Which view is shown is held in the
// enabled states of three run-time buttons.
#include <QObject>
#include <memory>

#include "modules/development/abwicklung.h"
#include "modules/development/modus.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class Canvas;
class ListenBuch;
class QLabel;
class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TForm1;
class TNumEdit;
class TPaintBox;
class TSpinButton;

class AbwicklungSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusAbwicklung;
    explicit AbwicklungSeite(TForm1& form);
    ~AbwicklungSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpeedAbwicklungClick(); }
    void Neu() override { Button_Neu_AbwikClick(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    QWidget* Memo() const override;
    std::optional<Koordinatenliste> Liste() const override;

    // --- module frame and calculation ---
    void SpeedAbwicklungClick();
    // leinwand: the canvas of the paint box being painted; nullptr: the
    // drawing, when it is shown, is painted anew.
    void Abwicklung_Berechnen(Canvas* leinwand = nullptr);
    void Abwicklung_inMemo(double r, double alpha, int n);

    // --- fields ---
    void NumEdit_Abwik_DExit();
    void NumEdit_Abwik_UmfangExit();
    // Leaving the diameter or the circumference: its check, its message, then the recomputation.
    void laengeVerlassen(TNumEdit* f, const QString& zuKlein);
    void NumEdit_Abwik_AlphaExit();
    void NumEdit_Abwik_TeilungExit();
    void SpinButton_Abwik_TeilungUpClick();
    void SpinButton_Abwik_TeilungDownClick();

    // --- views ---
    void Button_AbwicklungZeigenClick();
    void Button_Text_AbwikClick();
    void Button_Grafik_AbwikClick();
    void Button_Neu_AbwikClick();
    void Check_Abwicklung(Canvas& c);    // the paint handler of the drawing
    void Paint_HelpAbwiklung(Canvas& c); // the paint handler of the sketch

    const AbwicklungZustand& zustand() const { return zustand_; }

    TNumEdit* NumEdit_Abwik_D = nullptr;
    TNumEdit* NumEdit_Abwik_Alpha = nullptr;
    TNumEdit* NumEdit_Abwik_Umfang = nullptr;
    TNumEdit* NumEdit_Abwik_Hoehe = nullptr;
    TNumEdit* NumEdit_Abwik_Teilung = nullptr;
    TSpinButton* SpinButton_Abwik_Teilung = nullptr;
    QStackedWidget* NotebookAbwicklung = nullptr;
    QStackedWidget* Notebook_Klein_abwicklung = nullptr;
    TPaintBox* PaintBoxZeichneAbwicklung = nullptr;
    TPaintBox* PaintBoxZyAbwik = nullptr;
    QPlainTextEdit* Memo_Abwik = nullptr;
    QRadioButton* RadioButton_Abwik_Ein = nullptr;
    QRadioButton* RadioButton_Abwik_Aus = nullptr;

private:
    void seiteAnlegen();
    // The views, read from the run-time buttons: the disabled one is shown.
    bool zeigtAbwicklung() const;
    bool zeigtText() const;
    bool zeigtEingabe() const;
    void neuKnopfZeigen(bool sichtbar);
    void zeichneAbwicklung(Canvas& c);
    // The template's line of values: the fields as shown.
    std::string schablonenWerte() const;

    TForm1& form_;
    QWidget* seite_ = nullptr;
    QWidget* eingabe_ = nullptr;
    QWidget* grafik_ = nullptr;
    AbwicklungZustand zustand_;
    Koordinatenliste liste_; // the points of the list the memo shows
    FeldZeilen zeilen_;
    std::unique_ptr<ListenBuch> buch_;
};
