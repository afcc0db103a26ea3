/*
 * Reaches the six field values by number, resets them, and stores the fields' long double readings
 * as doubles.
 */
#include "modules/solids/koerperzustand.h"

#include <limits>

double& KoerperZustand::Wert(int feld)
{
    double* werte[6] = {&Koerper_Wert1, &Koerper_Wert2, &Koerper_Wert3,
                        &Koerper_Wert4, &Koerper_Wert5, &Koerper_Wert6};
    // The index is not checked, so feld must be 1 to 6.
    return *werte[feld - 1];
}

double KoerperZustand::Wert(int feld) const
{
    return const_cast<KoerperZustand*>(this)->Wert(feld);
}

void Koerper_Werte_Neu(KoerperZustand& z, short& berechnet)
{
    // Saved first, because the next line replaces the whole struct.
    const short markiert = z.Koerper_Markiert;
    z = KoerperZustand{};
    z.Koerper_Markiert = markiert;
    berechnet = 0;
}

void Koerper_Lesen(KoerperZustand& z, const long double (&felder)[6])
{
    z.Koerper_Versucht = 0;
    for (int k = 1; k <= 6; ++k) {
        const long double w = felder[k - 1];
        double& ziel = z.Wert(k);
        // Written as a negation so that NaN, which fails every comparison, also becomes 0.
        if (!(w > 0))
            ziel = 0;
        else if (w > std::numeric_limits<double>::max())
            ziel = std::numeric_limits<double>::infinity();
        else
            ziel = static_cast<double>(w);
    }
}
