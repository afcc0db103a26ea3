#pragma once
// Module 9, the right triangle, on the triangle page: two values give the
// others; "Dreieck &1" to "Dreieck &3" choose the orientation of the figure.
#include "modules/triangles/dreieckmodul.h"

class RechtwinkligModul : public DreieckModul {
public:
    using DreieckModul::DreieckModul;

    void Auswahl() override; // SpeedRDClick
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    void Rechnen(TNumEdit* sender) override;
    TNumEdit* LetztesFeld() const override { return seite().NumEditBeta; }
};
