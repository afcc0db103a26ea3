/*
 * Calculates a regular polygon from its circumscribed or inscribed diameter and lists its corners.
 * Check_nEntscheiden settles which diameter is given and notes it in VieleckZustand; n_Berechnen
 * then derives the other values from that one, so the decision has to come first. The corner
 * functions use no stored state and work from their arguments alone.
 */
#include "modules/polygon/vieleck.h"

#include <algorithm>
#include <cmath>

#include "modules/punktliste.h"
#include "numedit/grad.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

bool Check_nEntscheiden(long double D, long double d, long double n, bool ergebnisGezeigt, VieleckZustand& z)
{
    if (!(d > 0) && (!(D > 0) || !(n > 2)))
        return false;
    // With both diameters above 0 and no result shown yet, D wins.
    if (D > 0 && !ergebnisGezeigt)
        z.Eck_DGegeben = true;
    else if (d > 0 && !ergebnisGezeigt)
        z.Eck_DGegeben = false;
    // Otherwise a recalculation after n or chi changed: the given quantity stays.
    return true;
}

VieleckRechnung n_Berechnen(VieleckZustand& z, long double D, long double d, long double nWert)
{
    // Work on a copy, so that a throw further down cannot leave z half updated.
    VieleckZustand neu = z;
    VieleckRechnung r;
    const long double n = std::trunc(nWert);
    // Half the angle over one side: 30 for n = 6, so D = 100 gives S = 50, d = 86.60 and an area
    // of about 6495.19.
    const long double phi = Teile(180, n);

    if (D > 0.0001L && neu.Eck_DGegeben) {
        neu.Eck_D = AlsDouble(D);
        neu.Eck_Sehne = AlsDouble(SinGrad(phi) * neu.Eck_D);
        const long double D2 = static_cast<long double>(neu.Eck_D) * neu.Eck_D;
        const long double S2 = static_cast<long double>(neu.Eck_Sehne) * neu.Eck_Sehne;
        neu.Eck_d = AlsDouble(Wurzel(Pruefe(D2 - S2)));
        r.zweig = VieleckRechnung::Zweig::AusD;
    }
    if (d > 0.0001L && !neu.Eck_DGegeben) {
        neu.Eck_d = AlsDouble(d);
        neu.Eck_D = AlsDouble(Teile(neu.Eck_d, CosGrad(phi)));
        neu.Eck_Sehne = AlsDouble(SinGrad(phi) * neu.Eck_D);
        r.zweig = VieleckRechnung::Zweig::AusInnkreis;
    }
    // Neither diameter was usable and no earlier result is stored.
    if (neu.Eck_D == 0) {
        z = neu;
        return r;
    }
    neu.Eck_Alpha = AlsDouble(Teile(360, n));
    // n triangles, each with base S and height d / 2.
    neu.Eck_Flaeche = AlsDouble(Pruefe(n * neu.Eck_Sehne * neu.Eck_d / 4));
    z = neu;
    r.gezeigt = true;
    return r;
}

long double EckAnzahlBegrenzt(long double wert)
{
    return std::clamp(wert, static_cast<long double>(EckAnzahlMin), static_cast<long double>(EckAnzahlMax));
}

std::vector<Koordinatenpunkt> Vieleck_Punkte(double n, double chi, double D, double Xm, double Ym)
{
    std::vector<Koordinatenpunkt> punkte;
    const double nt = std::trunc(n);
    // The negated range also rejects NaN, which fails both comparisons.
    if (!(nt >= EckAnzahlMin && nt <= EckAnzahlMax))
        return punkte;
    const int anzahl = static_cast<int>(nt);
    const long double r = static_cast<long double>(D) / 2;
    const long double w = 360.0L / anzahl;
    punkte.reserve(anzahl);
    // n = 6 and chi = 30 give 30, 90, 150 and so on up to 330 degrees. Each angle is multiplied
    // from i, so rounding errors do not add up.
    for (int i = 1; i <= anzahl; ++i) {
        const long double A = i == 1 ? static_cast<long double>(chi) : (i - 1) * w + chi;
        const Richtung p = PunktAufKreis(A);
        // A point beyond the range of a double is an overflow, not an infinite coordinate.
        punkte.push_back({AlsDouble(Xm + p.c * r), AlsDouble(Ym + p.s * r)});
    }
    return punkte;
}

std::vector<std::string> Vieleck_Liste(double n, double chi, double D, double Xm, double Ym,
                                       std::string_view maske, char trenner, bool nummerieren)
{
    std::vector<std::string> zeilen;
    const auto punkte = Vieleck_Punkte(n, chi, D, Xm, Ym);
    if (punkte.empty())
        return zeilen;
    zeilen.reserve(punkte.size() + 1);
    zeilen.push_back("Ein Regelmäßiges Vieleck mit " + std::to_string(punkte.size()) + " Ecken");
    int i = 0;
    for (const Koordinatenpunkt& p : punkte)
        zeilen.push_back(ListenZeile(++i, p.x, p.y, maske, trenner, nummerieren));
    return zeilen;
}
