#pragma once
// The page "Rohrabzweig": its own page book with the input view
// ("Eingabe_Rohrabzweig": the fields on the right, the sub-page book with the
// help sketch and the point list on the left) and the drawing view ("Grafik":
// the unrolled cut of the branch and the hole in the main pipe over the whole
// page). Which view is shown is held in the enabled states of three run-time
// buttons, as on the cylinder development's page.
#include <QObject>
#include <memory>
#include <optional>

#include "modules/pipebranch/rohrabzweig.h"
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

class RohrabzweigSeite : public QObject, public Modul {
    Q_OBJECT
public:
    explicit RohrabzweigSeite(TForm1& form);
    ~RohrabzweigSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpeedRohrabzweigClick(); }
    void Neu() override { Button_Neu_AbzwClick(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    QWidget* Memo() const override;
    std::optional<Koordinatenliste> Liste() const override;

    // --- module frame and calculation ---
    void SpeedRohrabzweigClick();
    // leinwand: the canvas of the paint box being painted; nullptr: the
    // drawing, when it is shown, is painted anew. zuNeu: with a result shown
    // in the input view the focus goes to NEU (not after the inputs before the last).
    void Rohrabzweig_Berechnen(Canvas* leinwand = nullptr, bool zuNeu = true);
    void Rohrabzweig_inMemo();

    // --- fields ---
    void feldVerlassen(AbzwFeld feld);
    void feldBetreten(AbzwFeld feld);
    void NumEdit_Abzw_TeilungExit();
    void SpinButton_Abzw_TeilungUpClick();
    void SpinButton_Abzw_TeilungDownClick();

    // --- views ---
    void Button_Schablone_AbzwClick();
    void Button_Text_AbzwClick();
    void Button_Grafik_AbzwClick();
    void Button_Neu_AbzwClick();

    const RohrabzweigZustand& zustand() const { return zustand_; }
    // The fields as the calculation takes them.
    AbzwEingaben Eingaben() const;
    // The quantity the sketch shows in red.
    std::optional<AbzwFeld> hervorgehoben() const { return hervor_; }

    TNumEdit* NumEdit_Abzw_D = nullptr;
    TNumEdit* NumEdit_Abzw_d = nullptr;
    TNumEdit* NumEdit_Abzw_t = nullptr;
    TNumEdit* NumEdit_Abzw_Beta = nullptr;
    TNumEdit* NumEdit_Abzw_e = nullptr;
    TNumEdit* NumEdit_Abzw_Teilung = nullptr;
    TNumEdit* NumEdit_Abzw_Umfang = nullptr;
    TNumEdit* NumEdit_Abzw_Hoehe = nullptr;
    TNumEdit* NumEdit_Abzw_LochLaenge = nullptr;
    TNumEdit* NumEdit_Abzw_LochBreite = nullptr;
    TSpinButton* SpinButton_Abzw_Teilung = nullptr;
    QStackedWidget* NotebookRohrabzweig = nullptr;
    QStackedWidget* Notebook_Klein_Rohrabzweig = nullptr;
    TPaintBox* PaintBoxZeichneRohrabzweig = nullptr;
    TPaintBox* PaintBoxRohrabzweigSkizze = nullptr;
    QPlainTextEdit* Memo_Abzw = nullptr;
    QRadioButton* RadioButton_Abzw_Ein = nullptr;
    QRadioButton* RadioButton_Abzw_Aus = nullptr;

private:
    void seiteAnlegen();
    TNumEdit* feldVon(AbzwFeld feld) const;
    bool zeigtSchablone() const;
    bool zeigtText() const;
    bool zeigtEingabe() const;
    void neuKnopfZeigen(bool sichtbar);
    // The values of the last result, for the templates.
    AbzwMasse ergebnisMasse() const;
    // The template's line of values: the fields as shown.
    std::string schablonenWerte() const;

    TForm1& form_;
    QWidget* seite_ = nullptr;
    QWidget* eingabe_ = nullptr;
    QWidget* grafik_ = nullptr;
    RohrabzweigZustand zustand_;
    std::optional<AbzwFeld> hervor_;
    Koordinatenliste liste_; // the points of the list the memo shows
    FeldZeilen zeilen_;
    std::unique_ptr<ListenBuch> buch_;
};
