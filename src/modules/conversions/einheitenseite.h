#pragma once
// Module 18, the unit conversion: the page "Einheiten" with seven fields, one
// per unit of the chosen kind (length, area, volume), the three buttons that
// choose the kind and "&NEU". A value typed into one field is converted into
// the six others when the focus next enters a field of the page.
#include <QObject>
#include <array>

#include "modules/conversions/einheiten.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class QLabel;
class QPushButton;
class QWidget;
class TForm1;
class TNumEdit;

class EinheitenSeite : public QObject, public Modul {
    Q_OBJECT
public:
    explicit EinheitenSeite(TForm1& form);

    // --- the module's entry ---
    void Anlegen() override;
    void Auswahl() override { SpeedEinheitClick(); }
    void Neu() override { Einheit_Neu(); }
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    bool ZehnStellen() const override { return true; }

    // --- handlers and routines ---
    void SpeedEinheitClick();
    void ButtonLaengeClick();
    void ButtonFlaecheClick();
    void ButtonVolumenClick();
    void NumEditEinheit1Enter(); // shared by the seven fields
    void NumEditEinheit7KeyPress(char16_t& key);
    void ButtonEinheitNeuClick() { Einheit_Neu(); }
    void Einheit_Neu();
    void Einheit_Umrechnen();
    void Einheit_Anzeigen();

    // The kind: the one whose button is disabled.
    EinheitArt Art() const;
    const EinheitZustand& zustand() const { return z_; }

    std::array<QLabel*, 7> LabelEinheit{};
    std::array<TNumEdit*, 7> NumEditEinheit{};
    QPushButton* ButtonLaenge = nullptr;
    QPushButton* ButtonFlaeche = nullptr;
    QPushButton* ButtonVolumen = nullptr;
    QPushButton* ButtonEinheitNeu = nullptr;

private:
    // Kind switch: the other two buttons enabled, this one disabled, the labels, the reset.
    void ArtWechseln(EinheitArt art);
    // The seven labels of a kind at their lefts times Skalierung.
    void labelsSetzen(EinheitArt art);

    TForm1& form_;
    QWidget* seite_ = nullptr;
    EinheitZustand z_;
    FeldZeilen zeilen_;
};
