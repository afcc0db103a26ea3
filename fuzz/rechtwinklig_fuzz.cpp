// The right triangle with the values its five fields can hold, one entered
// field after another as on the page. The four checks answer in their order
// with their message and empty what the page empties (c; both angles; alpha;
// beta), a value beyond a double or a triangle the numbers cannot hold resets
// the page, too few values do nothing. A result has five finite values above
// 0 and a right angle at C: the given two taken over, c² = a² + b², α the
// angle of a and b, α + β = 90, the height on c is a·b/c and the area a·b/2,
// also as Heron gives it.
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/triangles/rechtwinklig.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

const long double Pi = 3.14159265358979323846264338327950288L;
const long double Grad = 180 / Pi;
// The 6-byte Real's relative precision, 2^-40, with room for a few roundings.
const long double Real48Genau = 8 * 0x1p-40L;
// The precision of the extended arithmetic the area is computed in.
const long double ExtendedGenau = 0x1p-63L;

const std::string Meldungen[] = {
    "ACHTUNG!\n\rDie Seite C ist zu klein.\n\rBitte neuen Wert eingeben !",
    "ACHTUNG!\n\rMit zwei Winkeln kann man keinen\n\rRechtwinkliges Dreieck berechnen.\n\rBitte neuen Wert "
    "eingeben !",
    "ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !",
    "ACHTUNG!\n\rDer Winkel Beta ist zu groß!\n\rBitte neuen Wert eingeben !",
    "ACHTUNG!\n\rDie Werte von dem Dreick liegen auserhalb des\n\rgültigen Wertebereichs.\n\rBitte neue "
    "Werte "
    "eingeben.",
};

std::string Text(const DreieckZustand& z)
{
    return "a=" + Zahl(z.Dreieck_a) + " b=" + Zahl(z.Dreieck_b) + " c=" + Zahl(z.Dreieck_c) +
           " alpha=" + Zahl(z.Dreieck_Alpha) + " beta=" + Zahl(z.Dreieck_Beta) +
           " h=" + Zahl(z.Dreieck_Hoehe) + " A=" + Zahl(z.Dreieck_Flaeche);
}

// What the solver takes over from a field: the double of a value above 0, else 0.
using Gegeben = Uebernahme<5>;
Gegeben Uebernommen(const RDEingabe& e)
{
    return fuzz::Uebernommen(std::array<long double, 5>{e.a, e.b, e.c, e.alpha, e.beta});
}

void PruefeErgebnis(const DreieckZustand& z, const Gegeben& g)
{
    const long double a = z.Dreieck_a, b = z.Dreieck_b, c = z.Dreieck_c, alpha = z.Dreieck_Alpha,
                      beta = z.Dreieck_Beta, h = z.Dreieck_Hoehe, A = z.Dreieck_Flaeche;
    const std::string t = Text(z);
    for (long double v : {a, b, c, alpha, beta, h, A})
        Pruefen(std::isfinite(v) && v > 0, "Ergebnis nicht endlich und positiv", t);
    Pruefen(alpha < 90 && beta < 90, "spitzer Winkel nicht unter 90", t);

    // The first case that applies keeps its two values; the rest is computed.
    const double ga = g.w[0], gb = g.w[1], gc = g.w[2];
    const double galpha = g.w[3] > 0   ? g.w[3]
                          : g.w[4] > 0 ? static_cast<double>(90 - static_cast<long double>(g.w[4]))
                                       : 0;
    if (ga > 0 && gb > 0)
        Pruefen(z.Dreieck_a == ga && z.Dreieck_b == gb, "a und b nicht übernommen", t);
    else if (gb > 0 && gc > 0)
        Pruefen(z.Dreieck_b == gb && z.Dreieck_c == gc, "b und c nicht übernommen", t);
    else if (ga > 0 && gc > 0)
        Pruefen(z.Dreieck_a == ga && z.Dreieck_c == gc, "a und c nicht übernommen", t);
    else if (galpha > 0)
        Pruefen(z.Dreieck_Alpha == galpha && (ga > 0   ? z.Dreieck_a == ga
                                              : gb > 0 ? z.Dreieck_b == gb
                                                       : z.Dreieck_c == gc),
                "Seite und Winkel nicht übernommen", t);
    else
        Fehlschlag("Ergebnis ohne zwei Werte", t);

    // The third side always comes from the two others as they are stored.
    Pruefen(Nahe(c * c, a * a + b * b, 1e-15L), "c² ist nicht a² + b²", t);
    Pruefen(c >= a && c >= b && c <= a + b, "c nicht die längste Seite", t);

    // The angles carry the 6-byte Real's precision, and an angle worked out of
    // sin α · c (a leg nearly as long as c) loses it by 1/sin of the small
    // angle: 2^-40 in the sine is 2^-40 / cos α in the angle. Tolerances grow
    // by as much; a tolerance for a normal triangle stays near 1e-11.
    const long double klein = std::fmin(alpha, beta) / Grad;
    const long double winkelFehler = 1e-11L + Real48Genau / std::sin(klein); // in radians
    Pruefen(std::fabs(alpha / Grad - std::atan2(a, b)) <= winkelFehler, "α ist nicht der Winkel von a und b",
            t);
    Pruefen(std::fabs(alpha + beta - 90) <= 1e-12L * 90, "α + β ist nicht 90", t);

    // The height and the area by the angles and by the sides: the angle's error
    // is winkelFehler · cot in the sine.
    const long double relativ =
        1e-10L + winkelFehler * (1 / std::tan(alpha / Grad) + 1 / std::tan(beta / Grad));
    Pruefen(Nahe(h, a * b / c, relativ), "Höhe ist nicht a·b/c", t + " Toleranz " + Zahl(relativ));
    // Heron's form loses in P − 2x what the extended arithmetic cannot hold of
    // a thin triangle's sides; besides that it is a·b/2 of the stored sides.
    const long double P = a + b + c;
    const long double duenn = P / std::fmin(std::fmin(P - 2 * a, P - 2 * b), P - 2 * c);
    Pruefen(Nahe(A, a * b / 2, 1e-14L + 16 * ExtendedGenau * duenn), "Fläche ist nicht a·b/2", t);
    Pruefen(Nahe(A, c * h / 2, relativ + 16 * ExtendedGenau * duenn), "Fläche ist nicht c·h/2", t);
}

// The stored values after a failure: the emptied ones 0, the others as taken over.
void PruefeGeleert(const DreieckZustand& z, const Gegeben& g, std::initializer_list<int> geleert)
{
    const double werte[5] = {z.Dreieck_a, z.Dreieck_b, z.Dreieck_c, z.Dreieck_Alpha, z.Dreieck_Beta};
    for (int i = 0; i < 5; ++i) {
        bool leer = false;
        for (int k : geleert)
            leer = leer || k == i;
        Pruefen(werte[i] == (leer ? 0 : g.w[i]), "gespeicherter Wert nach der Meldung", Text(z));
    }
}

// The first case's two values make a triangle far from flat, thin or huge: it is solved.
bool Gesund(const Gegeben& g)
{
    auto seite = [](double x) { return x >= 0.01 && x <= 1e4; };
    const double a = g.w[0], b = g.w[1], c = g.w[2];
    const double alpha = g.w[3] > 0   ? g.w[3]
                         : g.w[4] > 0 ? static_cast<double>(90 - static_cast<long double>(g.w[4]))
                                      : 0;
    if (a > 0 && b > 0)
        return seite(a) && seite(b);
    if (c > 0 && (a > 0 || b > 0))
        return seite(c) && seite(a + b) && c - (a + b) > 1e-4 * c;
    return seite(a + b + c) && alpha >= 0.01 && alpha <= 89.99;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    DreieckZustand z;
    short berechnet = 0;
    RDEingabe felder;
    long double* feld[5] = {&felder.a, &felder.b, &felder.c, &felder.alpha, &felder.beta};

    bool erneut = false; // a message has put the focus on a field: its enter runs the solver again
    for (int schritt = 0; schritt < 10 && !e.leer(); ++schritt) {
        // The field left has a new value (typed, pasted or emptied), then another is entered.
        if (!erneut)
            *feld[e.Byte() % 5] = e.Feld(stellen);
        erneut = false;
        const Gegeben g = Uebernommen(felder);
        const RDErgebnis aus = RechtwinkligesD_Berechnen(z, berechnet, felder);
        const std::string t = Text(z);
        Pruefen(aus == RDErgebnis::Weiter || aus == RDErgebnis::Berechnet ||
                    RDMeldung(aus) == Meldungen[static_cast<int>(aus) - 1],
                "Meldung ist nicht die des Dreiecks", RDMeldung(aus));
        Pruefen(berechnet == (aus == RDErgebnis::Berechnet ? 1 : 0), "Berechnet passt nicht zum Ausgang", t);
        if (g.ueberlauf) {
            Pruefen(aus == RDErgebnis::Wertebereich, "Wert jenseits eines double ohne Meldung", t);
        } else if (g.w[2] > 0 && (g.w[2] <= g.w[0] || g.w[2] <= g.w[1])) {
            Pruefen(aus == RDErgebnis::SeiteCZuKlein, "c nicht länger als a, b ohne ihre Meldung", t);
            PruefeGeleert(z, g, {2});
            felder.c = 0;
        } else if (g.w[3] > 0 && g.w[4] > 0) {
            Pruefen(aus == RDErgebnis::ZweiWinkel, "zwei Winkel ohne ihre Meldung", t);
            PruefeGeleert(z, g, {3, 4});
            felder.alpha = felder.beta = 0;
        } else if (g.w[3] >= 90) {
            Pruefen(aus == RDErgebnis::AlphaZuGross, "α >= 90 ohne seine Meldung", t);
            PruefeGeleert(z, g, {3});
            felder.alpha = 0;
        } else if (g.w[4] >= 90) {
            Pruefen(aus == RDErgebnis::BetaZuGross, "β >= 90 ohne seine Meldung", t);
            PruefeGeleert(z, g, {4});
            felder.beta = 0;
        } else {
            // Two of a, b, c and the acute angle (α, or 90 − β) make a case.
            const int werte = (g.w[0] > 0) + (g.w[1] > 0) + (g.w[2] > 0) + (g.w[3] > 0 || g.w[4] > 0);
            if (werte < 2) {
                Pruefen(aus == RDErgebnis::Weiter, "zu wenige Werte, aber ein Ausgang", t);
                continue;
            }
            Pruefen(aus == RDErgebnis::Berechnet || aus == RDErgebnis::Wertebereich,
                    "zwei Werte ohne Ergebnis oder Meldung", t);
            Pruefen(aus == RDErgebnis::Berechnet || !Gesund(g),
                    "ein gewöhnliches Dreieck außerhalb des Bereichs", t);
            if (aus == RDErgebnis::Berechnet) {
                PruefeErgebnis(z, g);
                return 0; // the fields are locked until NEU
            }
        }
        if (aus == RDErgebnis::Wertebereich) {
            // The message and the page's reset: every value and field emptied.
            Dreieckseite_Werte_Neu(z, berechnet);
            felder = RDEingabe{};
            continue;
        }
        erneut = true;
    }
    return 0;
}
