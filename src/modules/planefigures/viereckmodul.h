#pragma once
// Modules 7 and 8, the rectangle and the parallelogram: the five rows L, then
// b, e (rectangle) or L1, b (parallelogram), area and perimeter.
#include "modules/planefigures/kreisseitenmodul.h"

class ViereckModul : public KreisseitenModul {
public:
    enum class Art { Rechteck, Parallelogramm };
    ViereckModul(std::shared_ptr<KreisSeite> seite, Art art) : KreisseitenModul(std::move(seite)), art_(art)
    {
    }

    void Auswahl() override; // SpeedRechteckClick, SpeedRauteClick
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;

    void Rechnen(TNumEdit* sender) override;
    void Betreten(int zeile) override;
    void NeuBetreten() override;
    TNumEdit* ErstesFeld() const override { return seite().NumEditReck_a; }
    TNumEdit* ZweitesFeld() const override { return seite().NumEdit_Kreis_D; }

protected:
    void WerteNeuSchreiben(const QString& maske) override;

private:
    Art art_;
};
