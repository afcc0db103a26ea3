#include "modules/triangles/beliebig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "numedit/grad.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

using L = long double;

constexpr double KleinsterWinkel = 0.0001;
constexpr double GroessterWinkel = 180;
constexpr double KurzeSeite = 0.001;
constexpr double LangeSeite = 1;

const char* const WinkelName[3] = {"Alpha", "Beta", "Gamma"};

BDErgebnis Fehler(BDArt art, std::string text, std::vector<int> leeren, int fokus)
{
    BDErgebnis e;
    e.art = art;
    e.text = std::move(text);
    e.leeren = std::move(leeren);
    e.fokus = fokus;
    return e;
}

// A value to seven decimals, as the program writes it and reads it back.
long double SiebenStellen(long double x)
{
    return TextAlsZahl(ZahlAlsText(x, "0.0000000"));
}

struct Werte {
    double& a;
    double& b;
    double& c;
    double& alpha;
    double& beta;
    double& gamma;
};

// The angle from its law-of-cosines ratio; only used for angles below 90 degrees.
double Acos(L zaehler, L nenner)
{
    return AlsDouble(ArcCosGrad(Teile(zaehler, nenner)));
}

double Rest(double x, double y)
{
    return AlsDouble(180 - (L(x) + y));
}

// --- What the 6-byte Real carries ---
//
// The solver works as the degree helpers do, through the 6-byte Real, and a
// thin triangle or sides of very different lengths magnify its twelve digits'
// error until none of a result's digits is right. So every solved triangle is
// held against the same triangle worked out in the extended arithmetic with
// the formulas that stay exact for thin triangles; a result further from it
// than the Real can be trusted with is out of range, not shown.

// What a result may be off: a side and the area relatively, an angle by
// 1e-6 degrees and by 1e-4 of itself. An ordinary triangle stays far inside
// (sides 1e-12, angles 1e-10 degrees); a thin one from three sides, whose
// small angles come from the Real's arc cosine of a ratio near 1, keeps five
// digits of them.
constexpr L SeiteGenau = 1e-8L;
constexpr L FlaecheGenau = 1e-6L;
constexpr L WinkelGenau = 1e-6L;
constexpr L WinkelGenauRelativ = 1e-4L;

L SinusGrad(L w)
{
    return std::sin(std::min(w, 180 - w) * (std::numbers::pi_v<L> / 180));
}

// The angle opposite c, exact also for a needle-like triangle (after Kahan).
L WinkelGegenueber(L c, L a, L b)
{
    if (a < b)
        std::swap(a, b);
    const L mu = b >= c ? c - (a - b) : b - (a - c);
    const L q = ((a - b) + c) * mu / ((a + (b + c)) * ((a - c) + b));
    return 2 * std::atan(std::sqrt(std::max(q, L(0)))) * (180 / std::numbers::pi_v<L>);
}

// The area of three sides, exact also for a needle-like triangle (after Kahan).
L Flaeche(L a, L b, L c)
{
    L s[3] = {a, b, c};
    std::sort(s, s + 3, [](L x, L y) { return x > y; });
    const L p =
        (s[0] + (s[1] + s[2])) * (s[2] - (s[0] - s[1])) * (s[2] + (s[0] - s[1])) * (s[0] + (s[1] - s[2]));
    return std::sqrt(std::max(p, L(0))) / 4;
}

// The solved triangle w (six values and the area) against the exact triangle
// of the three given values g.
bool ImRealGenau(const double (&g)[6], const double (&w)[6], double flaeche)
{
    L s[3] = {g[0], g[1], g[2]}, winkel[3] = {g[3], g[4], g[5]};
    const int seiten = (s[0] > 0) + (s[1] > 0) + (s[2] > 0);
    if (seiten == 3) {
        for (int i = 0; i < 3; ++i)
            winkel[i] = WinkelGegenueber(s[i], s[(i + 1) % 3], s[(i + 2) % 3]);
    } else if (seiten == 2) {
        const int k = s[0] == 0 ? 0 : s[1] == 0 ? 1 : 2; // the side opposite the given angle
        const L x = s[(k + 1) % 3], y = s[(k + 2) % 3], h = SinusGrad(winkel[k] / 2);
        s[k] = std::sqrt((x - y) * (x - y) + 4 * x * y * h * h);
        for (int i = 1; i < 3; ++i) {
            const int j = (k + i) % 3;
            winkel[j] = WinkelGegenueber(s[j], s[(j + 1) % 3], s[(j + 2) % 3]);
        }
    } else {
        const int k = s[0] > 0 ? 0 : s[1] > 0 ? 1 : 2; // the given side
        const int fehlt = winkel[0] == 0 ? 0 : winkel[1] == 0 ? 1 : 2;
        winkel[fehlt] = 180 - (winkel[(fehlt + 1) % 3] + winkel[(fehlt + 2) % 3]);
        for (int j = 0; j < 3; ++j)
            if (j != k)
                s[j] = s[k] * SinusGrad(winkel[j]) / SinusGrad(winkel[k]);
    }
    for (int i = 0; i < 3; ++i) {
        if (!(std::fabs(w[i] - s[i]) <= SeiteGenau * s[i]))
            return false;
        if (!(std::fabs(w[3 + i] - winkel[i]) <= std::min(WinkelGenau, WinkelGenauRelativ * winkel[i])))
            return false;
    }
    const L A = Flaeche(s[0], s[1], s[2]);
    return std::fabs(flaeche - A) <= FlaecheGenau * A;
}

// Case 1: three sides.
void DreiSeiten(Werte& w)
{
    // Each numerator has the sign of its angle's cosine, so one at or below 0 marks an angle of 90
    // degrees or more. That angle is taken as the rest to 180, while the other two, then acute, go
    // through Acos. Sides 5, 3, 4 give 9 + 16 - 25 = 0 for alpha, beta 36.87 and gamma 53.13, so
    // alpha is 90.
    double &a = w.a, &b = w.b, &c = w.c;
    auto alphaZ = [&] { return L(b) * b + L(c) * c - L(a) * a; };
    auto betaZ = [&] { return L(a) * a + L(c) * c - L(b) * b; };
    auto gammaZ = [&] { return L(a) * a + L(b) * b - L(c) * c; };
    if (alphaZ() <= 0) {
        w.beta = Acos(betaZ(), 2 * L(a) * c);
        w.gamma = Acos(gammaZ(), 2 * L(a) * b);
        w.alpha = Rest(w.gamma, w.beta);
    } else if (betaZ() <= 0 && w.alpha == 0) {
        w.alpha = Acos(alphaZ(), 2 * L(b) * c);
        w.gamma = Acos(gammaZ(), 2 * L(a) * b);
        w.beta = Rest(w.gamma, w.alpha);
    } else if (gammaZ() <= 0 && w.alpha == 0) {
        w.alpha = Acos(alphaZ(), 2 * L(b) * c);
        w.beta = Acos(betaZ(), 2 * L(a) * c);
        w.gamma = Rest(w.beta, w.alpha);
    }
    // Both angles still 0 means no branch above ran: all three numerators are positive, the
    // triangle is acute and each angle can come from Acos.
    if (w.alpha == 0 && w.beta == 0) {
        w.alpha = Acos(alphaZ(), 2 * L(b) * c);
        w.beta = Acos(betaZ(), 2 * L(a) * c);
        w.gamma = Acos(gammaZ(), 2 * L(a) * b);
    }
}

// The third side from two sides and the angle between them.
double DritteSeite(double x, double y, double phi)
{
    return AlsDouble(Wurzel(Pruefe(L(x) * x + L(y) * y - CosGrad(phi) * 2 * x * y)));
}

// The thirteen cases in their order; each only while nothing is computed yet,
// each followed at once by the out-of-range test. False: out of range.
bool Loesen(Werte& w, short& berechnet)
{
    double &a = w.a, &b = w.b, &c = w.c, &alpha = w.alpha, &beta = w.beta, &gamma = w.gamma;
    auto imBereich = [&] {
        if (L(a) + b <= c || L(a) + c <= b || L(b) + c <= a)
            return false;
        // A side below 0.001 is refused only when both others are above 1: 0.0005, 2, 2 fails,
        // while 0.0005, 1, 1 passes this test.
        if ((a < KurzeSeite && b > LangeSeite && c > LangeSeite) ||
            (b < KurzeSeite && a > LangeSeite && c > LangeSeite) ||
            (c < KurzeSeite && a > LangeSeite && b > LangeSeite))
            return false;
        // So thin a triangle that an angle comes out as 0 or below at the degree
        // helpers' precision cannot be shown as a triangle either.
        if (!(alpha > 0 && beta > 0 && gamma > 0))
            return false;
        berechnet = 1;
        return true;
    };
    // Once a case has solved, all six values are above 0 and every later case would match too; the
    // flag is what stops them.
    auto frei = [&](double x, double y, double z) { return x > 0 && y > 0 && z > 0 && berechnet != 1; };
    // b and c from a and the three angles; a and c from b; a and b from c.
    auto ausA = [&] {
        b = AlsDouble(Teile(SinGrad(beta) * a, SinGrad(alpha)));
        c = AlsDouble(Teile(SinGrad(gamma) * a, SinGrad(alpha)));
    };
    auto ausB = [&] {
        // a has to come first: the line for c uses it, and a is still 0 when b is the only side
        // given.
        a = AlsDouble(Teile(SinGrad(alpha) * b, SinGrad(beta)));
        c = AlsDouble(Teile(SinGrad(gamma) * a, SinGrad(alpha)));
    };
    auto ausC = [&] {
        a = AlsDouble(Teile(SinGrad(alpha) * c, SinGrad(gamma)));
        b = AlsDouble(Teile(SinGrad(beta) * c, SinGrad(gamma)));
    };

    if (frei(a, b, c)) {
        DreiSeiten(w);
        if (!imBereich())
            return false;
    }
    // Two sides and their angle. The sign test finds an angle known to be acute for Acos and
    // leaves the other, possibly obtuse one, to the rest. With a = 3, b = 4, gamma = 90, c is 5,
    // the test gives 16 + 25 - 9 = 32, alpha is Acos of 32 / 40 = 36.87 and beta 53.13.
    if (frei(a, b, gamma)) {
        c = DritteSeite(a, b, gamma);
        if (L(b) * b + L(c) * c - L(a) * a > 0) {
            alpha = Acos(L(b) * b + L(c) * c - L(a) * a, 2 * L(b) * c);
            beta = Rest(gamma, alpha);
        } else {
            beta = Acos(L(a) * a + L(c) * c - L(b) * b, 2 * L(a) * c);
            alpha = Rest(gamma, beta);
        }
        if (!imBereich())
            return false;
    }
    if (frei(a, c, beta)) {
        b = DritteSeite(a, c, beta);
        if (L(b) * b + L(c) * c - L(a) * a <= 0) {
            gamma = Acos(L(a) * a + L(b) * b - L(c) * c, 2 * L(a) * b);
            alpha = Rest(gamma, beta);
        } else {
            alpha = Acos(L(b) * b + L(c) * c - L(a) * a, 2 * L(b) * c);
            gamma = Rest(beta, alpha);
        }
        if (!imBereich())
            return false;
    }
    // One side and two angles: the third angle must be filled in before ausA, which needs the
    // sines of all three. a = 10, alpha = 30, beta = 90 give gamma = 60, b = 20 and c = 17.32.
    if (frei(a, alpha, beta)) {
        gamma = Rest(alpha, beta);
        ausA();
        if (!imBereich())
            return false;
    }
    if (frei(a, alpha, gamma)) {
        beta = Rest(alpha, gamma);
        ausA();
        if (!imBereich())
            return false;
    }
    if (frei(a, beta, gamma)) {
        alpha = Rest(gamma, beta);
        ausA();
        if (!imBereich())
            return false;
    }
    if (frei(b, c, alpha)) {
        a = DritteSeite(b, c, alpha);
        if (L(a) * a + L(c) * c - L(b) * b <= 0) {
            gamma = Acos(L(a) * a + L(b) * b - L(c) * c, 2 * L(a) * b);
            beta = Rest(gamma, alpha);
        } else {
            beta = Acos(L(a) * a + L(c) * c - L(b) * b, 2 * L(a) * c);
            gamma = Rest(beta, alpha);
        }
        if (!imBereich())
            return false;
    }
    if (frei(b, alpha, beta)) {
        gamma = Rest(alpha, beta);
        ausB();
        if (!imBereich())
            return false;
    }
    if (frei(b, alpha, gamma)) {
        beta = Rest(alpha, gamma);
        ausB();
        if (!imBereich())
            return false;
    }
    if (frei(b, beta, gamma)) {
        alpha = Rest(beta, gamma);
        ausB();
        if (!imBereich())
            return false;
    }
    if (frei(c, alpha, beta)) {
        gamma = Rest(alpha, beta);
        ausC();
        if (!imBereich())
            return false;
    }
    if (frei(c, alpha, gamma)) {
        beta = Rest(alpha, gamma);
        ausC();
        if (!imBereich())
            return false;
    }
    if (frei(c, beta, gamma)) {
        alpha = Rest(beta, gamma);
        ausC();
        if (!imBereich())
            return false;
    }
    return true;
}

} // namespace

BDErgebnis BeliebigesD_Berechnen(DreieckZustand& z, short& berechnet, const std::array<long double, 6>& werte,
                                 int eingetreten)
{
    if (berechnet == 1)
        return {};
    Werte w{z.Dreieck_a, z.Dreieck_b, z.Dreieck_c, z.Dreieck_Alpha, z.Dreieck_Beta, z.Dreieck_Gamma};
    double* wert[6] = {&w.a, &w.b, &w.c, &w.alpha, &w.beta, &w.gamma};

    // 2. The values greater than 0 are taken and counted.
    int n = 0;
    try {
        for (int i = 0; i < 6; ++i) {
            *wert[i] =
                werte[static_cast<std::size_t>(i)] > 0 ? AlsDouble(werte[static_cast<std::size_t>(i)]) : 0;
            n += *wert[i] > 0;
        }
    } catch (const Rechenfehler&) {
        return Fehler(BDArt::Wertebereich, {}, {}, -1);
    }

    // 3. The range of each given angle.
    for (int i = 0; i < 3; ++i) {
        double& winkel = *wert[FeldAlpha + i];
        if (winkel > 0 && (winkel < KleinsterWinkel || winkel >= GroessterWinkel)) {
            winkel = 0;
            return Fehler(BDArt::WinkelFalsch,
                          std::string("Der Winkel ") + WinkelName[i] + " wurde falsch eingegben.",
                          {FeldAlpha + i}, FeldAlpha + i);
        }
    }

    // 4.
    if (n != 3)
        return {};
    const bool a = w.a > 0, b = w.b > 0, c = w.c > 0;
    const bool alpha = w.alpha > 0, beta = w.beta > 0, gamma = w.gamma > 0;

    // 5. Two sides and an angle that is not between them.
    auto keinDreieck = [&](const char* winkel, int falsch, int fokus) {
        *wert[falsch] = 0;
        return Fehler(BDArt::KeinDreieck, winkel, {falsch}, fokus);
    };
    if (a && b && alpha)
        return keinDreieck("Gamma", FeldAlpha, FeldGamma);
    if (a && b && beta)
        return keinDreieck("Gamma", FeldBeta, eingetreten == FeldGamma ? FeldC : FeldGamma);
    if (a && c && alpha)
        return keinDreieck("Beta", FeldAlpha, eingetreten == FeldBeta ? FeldB : FeldBeta);
    if (a && c && gamma)
        return keinDreieck("Beta", FeldGamma, FeldBeta);
    if (b && c && beta)
        return keinDreieck("Alpha", FeldBeta, FeldAlpha);
    if (b && c && gamma)
        return keinDreieck("Alpha", FeldGamma, FeldAlpha);

    // 6. Three sides: one of them at least as long as the other two together.
    if (a && b && c) {
        auto zuLang = [&](const char* seite, int feld) {
            *wert[feld] = 0;
            return Fehler(BDArt::SeiteZuLang, std::string("Die Seite ") + seite + " ist zu lang.", {feld},
                          feld);
        };
        if (L(w.a) + w.b <= w.c)
            return zuLang("c", FeldC);
        if (L(w.a) + w.c <= w.b)
            return zuLang("b", FeldB);
        if (L(w.b) + w.c <= w.a)
            return zuLang("a", FeldA);
    }

    // 7. Two sides and the angle between them, so small that the third side is
    // their difference at seven decimals: the triangle would be flat.
    struct Eingeschlossen {
        bool gegeben;
        double x, y, phi;
        int winkel;
    };
    const Eingeschlossen flach[3] = {{a && b && gamma, w.a, w.b, w.gamma, 2},
                                     {a && c && beta, w.a, w.c, w.beta, 1},
                                     {b && c && alpha, w.b, w.c, w.alpha, 0}};
    for (const Eingeschlossen& f : flach) {
        if (!f.gegeben || f.x == f.y)
            continue;
        bool zuKlein = false;
        try {
            const long double t =
                Wurzel(Pruefe(L(f.x) * f.x + L(f.y) * f.y - 2 * L(f.x) * f.y * CosGrad(f.phi)));
            const long double differenz = f.x > f.y ? L(f.x) - f.y : L(f.y) - f.x;
            zuKlein = SiebenStellen(differenz) == SiebenStellen(t);
        } catch (const std::exception&) {
            return Fehler(BDArt::Wertebereich, {}, {}, -1);
        }
        if (zuKlein) {
            *wert[FeldAlpha + f.winkel] = 0;
            return Fehler(BDArt::WinkelZuKlein,
                          std::string("Der Winkel ") + WinkelName[f.winkel] + " ist zu klein.",
                          {FeldAlpha + f.winkel}, FeldAlpha + f.winkel);
        }
    }

    // 8. and 9. Three angles; two angles of 180 or more.
    auto winkelLeeren = [&](BDArt art, const char* text) {
        w.alpha = w.beta = w.gamma = 0;
        return Fehler(art, text, {FeldAlpha, FeldBeta, FeldGamma}, FeldAlpha);
    };
    if (alpha && beta && gamma)
        return winkelLeeren(BDArt::DreiWinkel, "Mit drei Winkeln kann man kein Dreieck berechnen.");
    if (L(w.alpha) + w.beta >= 180 || L(w.alpha) + w.gamma >= 180 || L(w.beta) + w.gamma >= 180)
        return winkelLeeren(BDArt::Winkelsumme, "Die Summe aller Winkel ist im Dreieck 180 Grad.");

    // 10. and 11.
    const double gegeben[6] = {w.a, w.b, w.c, w.alpha, w.beta, w.gamma};
    try {
        if (!Loesen(w, berechnet)) {
            berechnet = 0;
            return Fehler(BDArt::Wertebereich, {}, {}, -1);
        }
        if (berechnet != 1)
            return {};
        z.Dreieck_Hoehe = AlsDouble(SinGrad(w.beta) * w.a);
        z.Dreieck_Flaeche = AlsDouble(Dreieck_Heron(w.a, w.b, w.c));
        // The circumscribed-circle view divides by the area.
        (void)Dreieck_Umkreisradius(z);
        const double geloest[6] = {w.a, w.b, w.c, w.alpha, w.beta, w.gamma};
        if (!ImRealGenau(gegeben, geloest, z.Dreieck_Flaeche)) {
            berechnet = 0;
            return Fehler(BDArt::Wertebereich, {}, {}, -1);
        }
    } catch (const Rechenfehler&) {
        berechnet = 0;
        return Fehler(BDArt::Wertebereich, {}, {}, -1);
    }
    BDErgebnis e;
    e.art = BDArt::Berechnet;
    return e;
}
