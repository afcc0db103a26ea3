/*
 * Calculates the bolt circle without any window: the angle between holes, the limits of the
 * inputs, the hole centres and the text lines. The text list is built from the same centres that
 * go into an export, so the two agree. Counts are truncated to whole holes, and results pass
 * through AlsDouble, which throws on overflow.
 */
#include "modules/boltcircle/lochkreis.h"

#include <algorithm>
#include <cmath>

#include "modules/punktliste.h"
#include "numedit/grad.h"
#include "numedit/rechenfehler.h"

bool Check_GLochkreisEntscheiden(long double D, long double nWert)
{
    return D > 0 && nWert >= 1;
}

LochkreisRechnung Lochkreis_Berechnen(LochkreisZustand& z, long double D, long double nWert)
{
    // The work is done on a copy, so an exception from AlsDouble or Teile leaves z untouched.
    LochkreisZustand neu = z;
    LochkreisRechnung r;
    const long double n = std::trunc(nWert);
    // A smaller diameter is not taken over; the one stored earlier then stays in force.
    if (D > 0.0001L) {
        neu.LK_D = AlsDouble(D);
        r.DUebernommen = true;
    }
    if (neu.LK_D == 0) {
        z = neu;
        return r;
    }
    // Six holes give 360 / 6 = 60 degrees.
    neu.LK_Alpha = AlsDouble(Teile(360, n));
    z = neu;
    r.gezeigt = true;
    return r;
}

long double LochAnzahlBegrenzt(long double wert)
{
    return std::clamp(wert, static_cast<long double>(LochAnzahlMin), static_cast<long double>(LochAnzahlMax));
}

Grenzen LochChiGrenzen(long double nWert)
{
    if (std::trunc(nWert) == 1)
        return {-360, 360};
    return {-90, 90};
}

std::vector<Koordinatenpunkt> Lochkreis_Punkte(double n, double chi, double D, double Xm, double Ym)
{
    std::vector<Koordinatenpunkt> punkte;
    const double nt = std::trunc(n);
    // Written as a negation so that NaN is refused too, before the conversion to int.
    if (!(nt >= LochAnzahlMin && nt <= LochAnzahlMax))
        return punkte;
    const int anzahl = static_cast<int>(nt);
    const long double r = static_cast<long double>(D) / 2;
    const long double w = 360.0L / anzahl;
    punkte.reserve(anzahl);
    long double x = chi;
    for (int i = 1; i <= anzahl; ++i) {
        // Matters for a single hole, whose angle may go down to -360: -100 becomes 260.
        if (x < -90)
            x += 360;
        // With 6 holes and chi = 30 the angles are 30, 90, 150 and so on up to 330.
        const long double A = i == 1 ? x : (i - 1) * w + x;
        const Richtung p = PunktAufKreis(A);
        // A point beyond the range of a double is an overflow, not an infinite coordinate.
        punkte.push_back({AlsDouble(Xm + p.c * r), AlsDouble(Ym + p.s * r)});
    }
    return punkte;
}

double LochDurchmesserDerZeichnung(double D)
{
    return D / 20;
}

std::vector<std::string> Lochkreis_Liste(double n, double chi, double D, double Xm, double Ym,
                                         std::string_view maske, char trenner, bool nummerieren)
{
    std::vector<std::string> zeilen;
    const auto punkte = Lochkreis_Punkte(n, chi, D, Xm, Ym);
    if (punkte.empty())
        return zeilen;
    const std::size_t anzahl = punkte.size();
    zeilen.reserve(anzahl + 1);
    zeilen.push_back("Ein Regelmäßiger Lochkreis mit " + std::to_string(anzahl) +
                     (anzahl == 1 ? " Loch" : " Löchern"));
    int i = 0;
    for (const Koordinatenpunkt& p : punkte)
        zeilen.push_back(ListenZeile(++i, p.x, p.y, maske, trenner, nummerieren));
    return zeilen;
}
