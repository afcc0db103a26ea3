/*
 * Declares the circle's module for the shared plane-figure page, with its selection, calculation,
 * drawing and printing as overrides of the common base class.
 */
#pragma once
// Module 5, the circle: D, perimeter or area gives the other two.
#include "modules/planefigures/kreisseitenmodul.h"

// Holds no values of its own; the fields and the stored circle belong to the page.
class KreisModul : public KreisseitenModul {
public:
    using KreisseitenModul::KreisseitenModul;

    void Auswahl() override; // SpeedKreisClick
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    void Rechnen(TNumEdit* sender) override;
    TNumEdit* ErstesFeld() const override { return seite().NumEdit_Kreis_D; }
    TNumEdit* ZweitesFeld() const override { return seite().NumEdit_Kreis_Umfang; }
    bool FlaecheZumAnfang() const override { return true; }

protected:
    void WerteNeuSchreiben(const QString& maske) override;
};
