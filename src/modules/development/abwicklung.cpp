/*
 * Computes the development of an obliquely cut cylinder: it judges the inputs, derives the missing
 * measures and lists the points of the cut line. The checks only return a verdict and leave
 * messages and focus to the caller. The recomputation and AbwikHoehe both round diameter and angle
 * to double before taking the tangent, so they agree on the height. The text list is built from
 * the same points that AbwicklungPunkte returns.
 */
#include "modules/development/abwicklung.h"

#include <algorithm>
#include <numbers>

#include "modules/punktliste.h"
#include "numedit/grad.h"
#include "numedit/rechenfehler.h"

namespace {
// Pi in extended precision.
constexpr long double Pi = std::numbers::pi_v<long double>;
} // namespace

LaengePruefung AbwikLaengePruefen(long double wert, bool leer)
{
    // An empty field also reads as 0 but needs no clearing; only a typed 0 does.
    if (wert == 0)
        return leer ? LaengePruefung::Gut : LaengePruefung::Leeren;
    // Negative values end here too, while exactly the smallest length passes.
    if (wert < AbwikKleinsteLaenge)
        return LaengePruefung::ZuKlein;
    return LaengePruefung::Gut;
}

AlphaPruefung AbwikAlphaPruefen(long double wert, bool leer)
{
    if (!(wert > 0) && !leer)
        return AlphaPruefung::NichtPositiv;
    if (wert >= AbwikAlphaMax)
        return AlphaPruefung::ZuGross;
    return AlphaPruefung::Gut;
}

long double AbwikTeilungBegrenzt(long double wert)
{
    return std::clamp(wert, static_cast<long double>(AbwikTeilungMin),
                      static_cast<long double>(AbwikTeilungMax));
}

long double AbwikTeilungHoch(long double wert)
{
    return std::min(wert + 1, static_cast<long double>(AbwikTeilungMax));
}

long double AbwikTeilungRunter(long double wert)
{
    return std::max(wert - 1, static_cast<long double>(AbwikTeilungMin));
}

AbwicklungZweig Abwicklung_Berechnen(AbwicklungZustand& z, long double D, long double alpha, long double U,
                                     long double n)
{
    // The results gather in a copy, and z is assigned only after the last calculation, so a fault
    // half-way cannot leave old and new values mixed.
    AbwicklungZustand neu = z;
    // The diameter wins when both lengths are given, and U is then replaced. D = 100 with 45
    // degrees gives a height of 100 and a circumference of about 314.159.
    if (D > 0 && alpha > 0 && n >= AbwikTeilungMin) {
        neu.Abwik_D = AlsDouble(D);
        neu.Abwik_Alpha = AlsDouble(alpha);
        neu.Abwik_Hoehe = TanGradMal(neu.Abwik_D, neu.Abwik_Alpha);
        neu.Abwik_Umfang = AlsDouble(Pi * D);
        z = neu;
        return AbwicklungZweig::AusD;
    }
    if (U > 0 && alpha > 0 && n >= AbwikTeilungMin) {
        neu.Abwik_Umfang = AlsDouble(U);
        neu.Abwik_D = AlsDouble(U / Pi);
        neu.Abwik_Alpha = AlsDouble(alpha);
        neu.Abwik_Hoehe = TanGradMal(neu.Abwik_D, neu.Abwik_Alpha);
        z = neu;
        return AbwicklungZweig::AusUmfang;
    }
    return AbwicklungZweig::Keiner;
}

double AbwikHoehe(long double D, long double alpha)
{
    return TanGradMal(AlsDouble(D), AlsDouble(alpha));
}

std::vector<AbwicklungPunkt> AbwicklungPunkte(double r, double alpha, int n)
{
    std::vector<AbwicklungPunkt> punkte;
    // A single point would make m 0 and the divisions below impossible.
    if (n < 2)
        return punkte;
    // n points enclose n - 1 intervals, so the first and the last point are the same place on the
    // cylinder. 16 points give 15 steps of 24 degrees.
    const int m = n - 1;
    const double s = AlsDouble(Teile(360, m));
    const double w = AlsDouble(Teile(2 * static_cast<long double>(r) * Pi, m));
    const long double tanAlpha = TanGrad(alpha);
    punkte.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i <= m; ++i) {
        const double phi = i * s;
        // The quarter points take the formula's exact values.
        long double e;
        // With n = 13 the step is 30 degrees, so i = 3, 9 and 12 meet 90, 270 and 360. For r = 50
        // and 45 degrees the heights there are 100, 0 and 50.
        if (phi == 0 || phi == 360)
            e = r;
        else if (phi == 90)
            e = 2 * static_cast<long double>(r);
        else if (phi == 270)
            e = 0;
        else
            e = r + r * SinGrad(phi);
        punkte.push_back({AlsDouble(static_cast<long double>(i) * w), AlsDouble(tanAlpha * e)});
    }
    return punkte;
}

std::vector<std::string> Abwicklung_inMemo(double r, double alpha, int n, std::string_view maske,
                                           char trenner, bool nummerieren)
{
    std::vector<std::string> zeilen;
    if (!(r > 0) || !(alpha > 0))
        return zeilen;
    const auto punkte = AbwicklungPunkte(r, alpha, n);
    if (punkte.empty())
        return zeilen;
    zeilen.reserve(punkte.size() + 1);
    zeilen.push_back("Eine Abwicklung mit einer " + std::to_string(n) + " Teilung");
    for (std::size_t i = 0; i < punkte.size(); ++i)
        zeilen.push_back(
            ListenZeile(static_cast<int>(i) + 1, punkte[i].X, punkte[i].Y, maske, trenner, nummerieren));
    return zeilen;
}
