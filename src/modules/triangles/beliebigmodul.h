#pragma once
// Module 10, the general triangle, on the triangle page: three values give the
// others; "Höhe B_b", "Höhe A_a" and "Höhe C_c" choose the height shown.
#include "modules/triangles/dreieckmodul.h"

class BeliebigModul : public DreieckModul {
public:
    using DreieckModul::DreieckModul;

    void Auswahl() override; // SpeedSDClick
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    void Rechnen(TNumEdit* sender) override;
    TNumEdit* LetztesFeld() const override { return seite().NumEditGamma; }
    void NeuBetreten() override; // ButtonDreiNeuEnter with a result: the selected height
    void KnopfGewaehlt(int n) override;

protected:
    void WerteNeuSchreiben(const QString& maske) override;
};
