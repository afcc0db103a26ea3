#pragma once
// The page "Traeger": the steel sections. The family list and the size list
// on the left, the weight per metre in its frame, the length, weight and total
// fields with the memory buttons on the right, the cross-section sketch below.
#include <QObject>

#include "modules/steel/gewicht.h"
#include "modules/steel/modus.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class TForm1;
class TNumEdit;
class TPaintBox;
class ProfilListe;
class QFrame;
class QLabel;
class QToolButton;
class QWidget;
class Canvas;

class TraegerSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusTraeger;
    explicit TraegerSeite(TForm1& form);
    ~TraegerSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpeedButton_KGClick(); }
    void Neu() override { Button_GewichtNeuClick(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    // Nothing to print: the print dialog says so.

    // --- module frame ---
    void SpeedButton_KGClick();

    // --- lists, weight and memory ---
    void ListBox1Click();
    void ListBox2Click();
    void NumEditGewichtMeterExit();
    void SpeedButtonMplusClick();
    void SpeedButtonMclearClick();
    void Button_GewichtNeuClick();
    void PaintBoxKgPaint(Canvas& c);

    const GewichtZustand& zustand() const { return zustand_; }

    QLabel* LabelUeberschrift = nullptr;
    ProfilListe* ListBox1 = nullptr;
    ProfilListe* ListBox2 = nullptr;
    QFrame* BevelKG = nullptr;
    QLabel* LabelKg_proM = nullptr;
    TNumEdit* NumEditGewichtMeter = nullptr;
    TNumEdit* NumEditGewichErgebniss = nullptr;
    TNumEdit* NumEditGesamtgewicht = nullptr;
    QToolButton* SpeedButtonMplus = nullptr;
    QToolButton* SpeedButtonMclear = nullptr;
    QLabel* LabelKurzZ = nullptr;
    TPaintBox* PaintBoxKg = nullptr;

private:
    void seiteAnlegen();
    // NEU's steps; fokus: the focus goes into the length field.
    void neu(bool fokus);
    void bevelKG(bool erhaben);

    TForm1& form_;
    QWidget* seite_ = nullptr;
    GewichtZustand zustand_;
    FeldZeilen zeilen_;
};
