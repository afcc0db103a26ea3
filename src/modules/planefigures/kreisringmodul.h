#pragma once
// Module 6, the annulus: two of outer diameter, inner diameter and area give the third.
#include "modules/planefigures/kreisseitenmodul.h"

class KreisringModul : public KreisseitenModul {
public:
    using KreisseitenModul::KreisseitenModul;

    void Auswahl() override; // SpeedKreisringClick
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    void Rechnen(TNumEdit* sender) override;
    void Betreten(int zeile) override;
    void NeuBetreten() override;
    TNumEdit* ErstesFeld() const override { return seite().NumEdit_Kreis_D; }
    TNumEdit* ZweitesFeld() const override { return seite().NumEdit_Kreis_Umfang; }
    bool FlaecheZumAnfang() const override { return true; }

protected:
    void WerteNeuSchreiben(const QString& maske) override;
};
