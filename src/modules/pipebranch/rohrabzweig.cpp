#include "modules/pipebranch/rohrabzweig.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

constexpr long double Pi = std::numbers::pi_v<long double>;

// Sine and cosine of an angle in degrees, exact at the quarters.
struct SinCos {
    long double s = 0, c = 1;
};

SinCos SinCosGrad(long double grad)
{
    if (grad == 0 || grad == 360)
        return {0, 1};
    if (grad == 90)
        return {1, 0};
    if (grad == 180)
        return {0, -1};
    if (grad == 270)
        return {-1, 0};
    const long double r = grad * Pi / 180;
    return {std::sin(r), std::cos(r)};
}

SinCos SinCosRad(long double theta)
{
    return {std::sin(theta), std::cos(theta)};
}

// The values of one set, with the sine and cosine of Beta.
struct Geometrie {
    long double R, r, ri, e;
    long double sb, cb;
    explicit Geometrie(const AbzwMasse& m)
        : R(m.R()), r(m.r()), ri(m.ri()), e(m.e), sb(SinCosGrad(m.Beta).s), cb(SinCosGrad(m.Beta).c)
    {
    }

    // The height of the main pipe's surface over the plane of its axis at the
    // distance q from that plane (q rounded just beyond R counts as R).
    long double Hoehe(long double q) const { return std::sqrt(std::max(0.0L, R * R - q * q)); }

    long double W(SinCos t, long double rho) const { return (Hoehe(rho * t.s + e) - rho * t.c * cb) / sb; }

    AbzwSchnitt Schnitt(SinCos t) const
    {
        // w is concave in rho: its largest value over the wall is the
        // stationary point, held to the wall.
        const long double k = t.c * cb;
        long double rho;
        if (t.s == 0) {
            rho = k > 0 ? ri : r; // a straight line in rho
        } else {
            const long double q = -std::copysign(1.0L, t.s) * k * R / std::sqrt(t.s * t.s + k * k);
            rho = std::clamp((q - e) / t.s, ri, r);
        }
        return {W(t, rho), rho};
    }

    AbzwLochpunkt Loch(SinCos t) const
    {
        const long double q = std::clamp((ri * t.s + e) / R, -1.0L, 1.0L);
        return {R * std::asin(q), W(t, ri) * cb - ri * t.c * sb};
    }
};

// The smallest and the largest value of a function over the whole circle:
// sampled, and each sampled local extreme refined by the golden section.
struct Spanne {
    long double min, max;
};

long double GoldenerSchnitt(const std::function<long double(long double)>& f, long double a, long double b)
{
    // Smallest f in [a, b]; f is unimodal there.
    const long double g = (std::sqrt(5.0L) - 1) / 2;
    long double x1 = b - g * (b - a), x2 = a + g * (b - a);
    long double f1 = f(x1), f2 = f(x2);
    for (int i = 0; i < 70 && b - a > 1e-15L; ++i) {
        if (f1 <= f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - g * (b - a);
            f1 = f(x1);
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + g * (b - a);
            f2 = f(x2);
        }
    }
    return std::min(f1, f2);
}

long double Kleinstes(const std::function<long double(long double)>& f)
{
    constexpr int K = 720;
    const long double h = 2 * Pi / K;
    long double werte[K];
    for (int k = 0; k < K; ++k)
        werte[k] = f(k * h);
    long double best = *std::min_element(werte, werte + K);
    // The local minima (a flat stretch counts once, at its right end). The lowest few
    // are refined: the whole circle's lies by one of them. A cut that is flat to the
    // last digit (a tiny branch on a huge main pipe) has hundreds of them, all equal
    // to its rounding, and refining each took a second.
    std::vector<int> tiefen;
    for (int k = 0; k < K; ++k) {
        const long double links = werte[(k + K - 1) % K], rechts = werte[(k + 1) % K];
        if (werte[k] <= links && werte[k] < rechts)
            tiefen.push_back(k);
    }
    constexpr std::size_t Verfeinert = 4;
    const std::size_t n = std::min(Verfeinert, tiefen.size());
    std::partial_sort(tiefen.begin(), tiefen.begin() + static_cast<std::ptrdiff_t>(n), tiefen.end(),
                      [&werte](int a, int b) { return werte[a] < werte[b]; });
    for (std::size_t i = 0; i < n; ++i) {
        const int k = tiefen[i];
        best = std::min(best, GoldenerSchnitt(f, (k - 1) * h, (k + 1) * h));
    }
    return best;
}

Spanne Bereich(const std::function<long double(long double)>& f)
{
    return {Kleinstes(f), -Kleinstes([&f](long double t) { return -f(t); })};
}

std::string Zahl(double x, std::string_view maske, char trenner)
{
    return TrennerTauschen(ZahlAlsText(x, maske), trenner);
}

// The number of steps of an outline, a multiple of 4 (the quarters exact). At most
// 50000: a branch some 8 m across at the DXF's half-millimetre steps; a larger one
// takes longer steps, rather than a million points for every list it shows.
int Vielfaches4(double n)
{
    return 4 * static_cast<int>(std::ceil(std::clamp(n, 16.0, 50000.0) / 4));
}

} // namespace

AbzwPruefung AbzwFeldPruefen(AbzwFeld feld, const AbzwEingaben& ein)
{
    // The field's own check.
    switch (feld) {
    case AbzwFeld::D:
    case AbzwFeld::d: {
        const AbzwWert& f = feld == AbzwFeld::D ? ein.D : ein.d;
        if (f.wert == 0)
            return f.gegeben ? AbzwPruefung::Leeren : AbzwPruefung::Gut;
        if (f.wert < AbzwKleinsteLaenge)
            return AbzwPruefung::ZuKlein;
        break;
    }
    case AbzwFeld::Beta:
        if (ein.Beta.gegeben && !(ein.Beta.wert >= AbzwBetaMin && ein.Beta.wert <= AbzwBetaMax))
            return AbzwPruefung::BetaAusserhalb;
        return AbzwPruefung::Gut;
    case AbzwFeld::t:
        break;
    case AbzwFeld::e:
        if (ein.e.wert < 0)
            return AbzwPruefung::VersatzNegativ;
        break;
    }

    // The checks that join two fields, each when both are given.
    const bool Dd = ein.D.gegeben && ein.d.gegeben;
    const long double R = ein.D.wert / 2, r = ein.d.wert / 2;
    if (feld == AbzwFeld::D || feld == AbzwFeld::d) {
        if (Dd && ein.d.wert > ein.D.wert)
            return AbzwPruefung::ZuGross;
        if (Dd && ein.e.gegeben && r + ein.e.wert > R)
            return AbzwPruefung::ZuGross;
    }
    if (feld == AbzwFeld::e && ein.e.gegeben && Dd && r + ein.e.wert > R)
        return AbzwPruefung::ZuGross;
    if ((feld == AbzwFeld::d || feld == AbzwFeld::t) && ein.d.gegeben && ein.t.gegeben && ein.t.wert >= r)
        return AbzwPruefung::WandZuDick;
    return AbzwPruefung::Gut;
}

long double AbzwTeilungBegrenzt(long double wert)
{
    return std::clamp(wert, static_cast<long double>(AbzwTeilungMin),
                      static_cast<long double>(AbzwTeilungMax));
}

long double AbzwTeilungHoch(long double wert)
{
    return std::min(wert + 1, static_cast<long double>(AbzwTeilungMax));
}

long double AbzwTeilungRunter(long double wert)
{
    return std::max(wert - 1, static_cast<long double>(AbzwTeilungMin));
}

AbzwMasse AbzwMasseAus(const AbzwEingaben& ein)
{
    AbzwMasse m;
    m.D = ein.D.wert;
    m.d = ein.d.wert;
    m.t = ein.t.gegeben ? ein.t.wert : 0;
    m.Beta = ein.Beta.gegeben ? ein.Beta.wert : AbzwBetaStart;
    m.e = ein.e.gegeben ? ein.e.wert : 0;
    return m;
}

bool AbzwGueltig(const AbzwMasse& m)
{
    return std::isfinite(m.D) && std::isfinite(m.d) && std::isfinite(m.t) && std::isfinite(m.e) && m.d > 0 &&
           m.d <= m.D && m.r() + m.e <= m.R() && m.Beta >= AbzwBetaMin && m.Beta <= AbzwBetaMax && m.t >= 0 &&
           m.t < m.r() && m.e >= 0;
}

long double AbzwW(const AbzwMasse& m, long double theta, long double rho)
{
    return Geometrie(m).W(SinCosRad(theta), rho);
}

AbzwSchnitt AbzwWandSchnitt(const AbzwMasse& m, long double theta)
{
    return Geometrie(m).Schnitt(SinCosRad(theta));
}

AbzwLochpunkt AbzwLoch(const AbzwMasse& m, long double theta)
{
    return Geometrie(m).Loch(SinCosRad(theta));
}

AbzwLochpunkt AbzwAchspunkt(const AbzwMasse& m)
{
    const Geometrie g(m);
    const long double q = std::clamp(g.e / g.R, -1.0L, 1.0L);
    return {g.R * std::asin(q), g.Hoehe(g.e) / g.sb * g.cb};
}

AbzwKennwerte AbzwKennwerteBerechnen(const AbzwMasse& m)
{
    const Geometrie g(m);
    AbzwKennwerte k;
    const Spanne w = Bereich([&g](long double t) { return g.Schnitt(SinCosRad(t)).w; });
    const Spanne u = Bereich([&g](long double t) { return g.Loch(SinCosRad(t)).u; });
    k.wMin = w.min;
    k.wMax = w.max;
    k.uMin = u.min;
    k.uMax = u.max;
    // The arc grows with sin theta: its ends lie at 90 and 270 degrees.
    k.sMax = g.Loch({1, 0}).s;
    k.sMin = g.Loch({-1, 0}).s;
    return k;
}

bool Rohrabzweig_Berechnen(RohrabzweigZustand& z, const AbzwEingaben& ein, long double n)
{
    if (!(ein.D.gegeben && ein.d.gegeben && ein.D.wert > 0 && ein.d.wert > 0 && n >= AbzwTeilungMin))
        return false;
    const AbzwMasse m = AbzwMasseAus(ein);
    if (!AbzwGueltig(m))
        return false;
    const AbzwKennwerte k = AbzwKennwerteBerechnen(m);
    RohrabzweigZustand neu;
    neu.Abzw_D = AlsDouble(m.D);
    neu.Abzw_d = AlsDouble(m.d);
    neu.Abzw_t = AlsDouble(m.t);
    neu.Abzw_Beta = AlsDouble(m.Beta);
    neu.Abzw_e = AlsDouble(m.e);
    neu.Abzw_Umfang = AlsDouble(Pi * m.d);
    neu.Abzw_Hoehe = AlsDouble(Pruefe(k.wMax - k.wMin));
    neu.Abzw_LochLaenge = AlsDouble(Pruefe(k.uMax - k.uMin));
    neu.Abzw_LochBreite = AlsDouble(Pruefe(k.sMax - k.sMin));
    z = neu;
    return true;
}

std::vector<AbzwPunkt> AbzwPunkte(const AbzwMasse& m, int n)
{
    std::vector<AbzwPunkt> punkte;
    if (n < 2 || !AbzwGueltig(m))
        return punkte;
    const Geometrie g(m);
    const long double wMin = AbzwKennwerteBerechnen(m).wMin;
    const int intervalle = n - 1;
    const double schritt = AlsDouble(Teile(360, intervalle));
    const double wx = AlsDouble(Teile(2 * m.r() * Pi, intervalle));
    punkte.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i <= intervalle; ++i) {
        const double grad = i * schritt;
        const SinCos t = SinCosGrad(grad);
        const AbzwSchnitt c = g.Schnitt(t);
        const AbzwLochpunkt l = g.Loch(t);
        AbzwPunkt p;
        p.W = grad;
        p.X = AlsDouble(static_cast<long double>(i) * wx);
        // The smallest w is the whole circle's: a station below it is rounding.
        p.Y = AlsDouble(std::max(0.0L, Pruefe(c.w - wMin)));
        p.S = AlsDouble(Pruefe(l.s));
        p.U = AlsDouble(Pruefe(l.u));
        p.rho = AlsDouble(c.rho);
        punkte.push_back(p);
    }
    return punkte;
}

std::vector<std::string> Rohrabzweig_inMemo(const AbzwMasse& m, int n, std::string_view maske, char trenner,
                                            bool nummerieren)
{
    return AbzwZeilen(AbzwPunkte(m, n), maske, trenner, nummerieren);
}

std::vector<std::string> AbzwZeilen(const std::vector<AbzwPunkt>& punkte, std::string_view maske,
                                    char trenner, bool nummerieren)
{
    std::vector<std::string> zeilen;
    if (punkte.empty())
        return zeilen;
    zeilen.reserve(punkte.size() + 1);
    zeilen.push_back("Eine Abzweigschablone mit einer " + std::to_string(punkte.size()) + " Teilung");
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const AbzwPunkt& p = punkte[i];
        std::string z = nummerieren ? "N" + std::to_string(i + 1) + " " : std::string();
        z += "W" + Zahl(p.W, maske, trenner) + " X" + Zahl(p.X, maske, trenner) + " Y" +
             Zahl(p.Y, maske, trenner) + " S" + Zahl(p.S, maske, trenner) + " U" + Zahl(p.U, maske, trenner);
        zeilen.push_back(std::move(z));
    }
    return zeilen;
}

AbzwKontur AbzwAbzweigKontur(const AbzwMasse& m, double schritt)
{
    AbzwKontur k;
    if (!AbzwGueltig(m) || !(schritt > 0))
        return k;
    const Geometrie g(m);
    const long double wMin = AbzwKennwerteBerechnen(m).wMin;
    const long double U = Pi * m.d;
    const int n = Vielfaches4(static_cast<double>(U) / schritt);
    k.x.reserve(static_cast<std::size_t>(n) + 1);
    k.y.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        // The quarters exactly, so the quarter lines meet the cut.
        const long double grad = i == n ? 360 : 360.0L * i / n;
        k.x.push_back(i == n ? static_cast<double>(U) : static_cast<double>(U * i / n));
        k.y.push_back(static_cast<double>(std::max(0.0L, g.Schnitt(SinCosGrad(grad)).w - wMin)));
    }
    return k;
}

AbzwKontur AbzwLochKontur(const AbzwMasse& m, double schritt)
{
    AbzwKontur k;
    if (!AbzwGueltig(m) || !(schritt > 0))
        return k;
    const Geometrie g(m);
    // The bore's outline on the main pipe is at most about 2 pi ri / sin Beta long.
    const double laenge = static_cast<double>(2 * Pi * m.ri() / g.sb + 2 * Pi * m.ri());
    const int n = Vielfaches4(laenge / schritt);
    for (int i = 0; i <= n; ++i) {
        const long double grad = i == n ? 360 : 360.0L * i / n;
        const AbzwLochpunkt l = g.Loch(SinCosGrad(grad));
        k.x.push_back(static_cast<double>(l.u));
        k.y.push_back(static_cast<double>(l.s));
    }
    return k;
}
