/*
 * Resets the stored triangle values and derives area, circumradius and heights from a solved
 * triangle; the radius needs the sides and the area stored beforehand, the heights the sides and
 * angles.
 */
#include "modules/triangles/dreieck.h"

#include "numedit/grad.h"
#include "numedit/rechenfehler.h"

void Dreieckseite_Werte_Neu(DreieckZustand& z, short& berechnet)
{
    z.Dreieck_a = z.Dreieck_b = z.Dreieck_c = 0;
    z.Dreieck_Alpha = z.Dreieck_Beta = z.Dreieck_Gamma = 0;
    z.Dreieck_Flaeche = z.Dreieck_Hoehe = 0;
    berechnet = 0;
}

long double Dreieck_Heron(long double a, long double b, long double c)
{
    const long double P = a + b + c;
    // Sides 3, 4, 5 give P = 12 and 12 * 6 * 4 * 2 = 576, whose root 24 makes the area 6.
    return Pruefe(Wurzel(Pruefe(P * (P - 2 * a) * (P - 2 * b) * (P - 2 * c))) / 4);
}

long double Dreieck_Umkreisradius(const DreieckZustand& z)
{
    const long double abc = static_cast<long double>(z.Dreieck_a) * z.Dreieck_b * z.Dreieck_c;
    return Pruefe(Teile(abc, 4 * static_cast<long double>(z.Dreieck_Flaeche)));
}

namespace {
long double SinusBisNeunzig(double winkel)
{
    return winkel > 90 ? SinGrad(180 - static_cast<long double>(winkel)) : SinGrad(winkel);
}
} // namespace

long double Dreieck_HoeheVon(const DreieckZustand& z, int knopf)
{
    switch (knopf) {
    case 1:
        return z.Dreieck_c * SinusBisNeunzig(z.Dreieck_Alpha);
    case 2:
        return z.Dreieck_b * SinusBisNeunzig(z.Dreieck_Gamma);
    // Any number other than 1 or 2 gets the height on c.
    default:
        return z.Dreieck_a * SinusBisNeunzig(z.Dreieck_Beta);
    }
}
