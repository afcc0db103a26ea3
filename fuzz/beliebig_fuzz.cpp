// The general triangle with the values its six fields can hold, one entered
// field after another as on the page. The checks answer in their order: a
// given angle out of its range, fewer or more than three values (nothing),
// two sides with an angle not between them (the angle to give, the focus as
// the table has it), a side too long, an angle between two sides too small
// for the triangle not to be flat, three angles, two angles of 180 or more;
// each with its text, emptying its fields and nothing else. A value beyond a
// double or a solved triangle out of range resets the page. A result has six
// finite values above 0 with the three given taken over: the triangle
// inequality, angles summing to 180, the laws of sines and cosines, and the
// area by Heron, by the sides and the sine between them and by each height,
// each within what a result may be off from the exact triangle, however thin:
// a result the 6-byte Real cannot carry is refused as out of range.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "feldwerte.h"
#include "modules/triangles/beliebig.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

using L = long double;

const L Pi = 3.14159265358979323846264338327950288L;
const L Grad = 180 / Pi;
// The 6-byte Real's relative precision, 2^-40, with room for a few roundings.
const L Real48Genau = 8 * 0x1p-40L;
// The precision of the extended arithmetic the solver computes in.
const L ExtendedGenau = 0x1p-63L;

const char* const Name[3] = {"Alpha", "Beta", "Gamma"};
const char* const SeitenName[3] = {"a", "b", "c"};

std::string Text(const DreieckZustand& z)
{
    return "a=" + Zahl(z.Dreieck_a) + " b=" + Zahl(z.Dreieck_b) + " c=" + Zahl(z.Dreieck_c) +
           " alpha=" + Zahl(z.Dreieck_Alpha) + " beta=" + Zahl(z.Dreieck_Beta) +
           " gamma=" + Zahl(z.Dreieck_Gamma) + " h=" + Zahl(z.Dreieck_Hoehe) +
           " A=" + Zahl(z.Dreieck_Flaeche);
}

void Werte(const DreieckZustand& z, double (&w)[6])
{
    const double v[6] = {z.Dreieck_a,     z.Dreieck_b,    z.Dreieck_c,
                         z.Dreieck_Alpha, z.Dreieck_Beta, z.Dreieck_Gamma};
    std::copy(v, v + 6, w);
}

// What the solver takes over from a field: the double of a value above 0, else 0.
using Gegeben = Uebernahme<6>;

// A failure with its message: text, the fields emptied and focused; the stored
// values of the emptied fields 0, the others as taken over.
void PruefeMeldung(const BDErgebnis& aus, const DreieckZustand& z, const Gegeben& g, BDArt art,
                   const std::string& text, std::vector<int> leeren, int fokus)
{
    const std::string t = Text(z) + " Text " + aus.text;
    Pruefen(aus.art == art, "falscher Ausgang", t + " Art " + std::to_string(static_cast<int>(aus.art)));
    Pruefen(aus.text == text, "Text der Meldung", t + " erwartet " + text);
    Pruefen(aus.leeren == leeren, "geleerte Felder", t);
    Pruefen(aus.fokus == fokus, "Fokus", t + " Fokus " + std::to_string(aus.fokus));
    double w[6];
    Werte(z, w);
    for (int i = 0; i < 6; ++i) {
        const bool leer = std::find(leeren.begin(), leeren.end(), i) != leeren.end();
        Pruefen(w[i] == (leer ? 0 : g.w[i]), "gespeicherter Wert nach der Meldung", t);
    }
}

// "Der Winkel ... ist zu klein." only for a triangle that is as good as flat:
// its third side, by the exact cosine, no longer than the difference of the
// two sides by more than the seven places and the 6-byte Real's cosine allow.
void PruefeFlach(L x, L y, L phi, const std::string& t)
{
    const L d = std::fabs(x - y);
    const L s = std::sin(phi / Grad / 2);
    const L dritte2 = d * d + 4 * x * y * s * s;
    // Equal at seven places: 1e-7 apart, or (from 1e18 on, which the number text
    // writes with 15 digits) 1e-14 of the sides.
    const L rand = d + 1e-7L + 1e-14L * std::fmax(x, y);
    Pruefen(dritte2 <= (rand * rand + 4 * x * y * Real48Genau) * (1 + 1e-15L),
            "Winkel zu klein, aber nicht flach", t + " dritte Seite " + Zahl(std::sqrt(dritte2)));
}

void PruefeErgebnis(const DreieckZustand& z, const Gegeben& g)
{
    double w[6];
    Werte(z, w);
    const std::string t = Text(z);
    for (int i = 0; i < 6; ++i)
        if (g.da(i))
            Pruefen(w[i] == g.w[i], "gegebener Wert nicht übernommen", t);
    const L s[3] = {w[0], w[1], w[2]};
    const L winkel[3] = {w[3], w[4], w[5]};
    const L h = z.Dreieck_Hoehe, A = z.Dreieck_Flaeche;
    for (L v : {s[0], s[1], s[2], winkel[0], winkel[1], winkel[2], h, A})
        Pruefen(std::isfinite(v) && v > 0, "Ergebnis nicht endlich und positiv", t);
    for (int i = 0; i < 3; ++i) {
        Pruefen(s[i] < s[(i + 1) % 3] + s[(i + 2) % 3], "Dreiecksungleichung", t);
        Pruefen(winkel[i] < 180, "Winkel ab 180", t);
    }

    // What a shown triangle may be off from the exact triangle of its given
    // values (the solver refuses any that is further off): a side by 1e-8 of
    // itself, an angle by 1e-6 degrees and by 1e-4 of itself, the area by 1e-6
    // of itself. The errors in radians, with room for the 6-byte Real's rounding
    // of a given angle; through the sines they reach the sides' ratios.
    L fehler[3], cot = 0;
    for (int i = 0; i < 3; ++i) {
        fehler[i] = std::min(1e-6L, 1e-4L * winkel[i]) * (1 + 1e-3L) / Grad + Pi * Real48Genau;
        cot += fehler[i] * std::fabs(1 / std::tan(winkel[i] / Grad));
    }
    const L seite = 1e-8L;
    const L relativ = 1e-10L + 2 * seite + 2 * cot;
    const L flaeche = 1e-6L + 1e-10L;

    Pruefen(std::fabs(winkel[0] + winkel[1] + winkel[2] - 180) <=
                1e-12L * 180 + (fehler[0] + fehler[1] + fehler[2]) * Grad,
            "Winkelsumme ist nicht 180", t);
    L verhaeltnis[3];
    for (int i = 0; i < 3; ++i)
        verhaeltnis[i] = s[i] / std::sin(winkel[i] / Grad);
    for (int i = 0; i < 3; ++i)
        Pruefen(Nahe(verhaeltnis[i], verhaeltnis[(i + 1) % 3], relativ), "Sinussatz",
                t + " " + Zahl(verhaeltnis[i]) + " " + Zahl(verhaeltnis[(i + 1) % 3]));
    for (int i = 0; i < 3; ++i) {
        const L x = s[i], y = s[(i + 1) % 3], q = s[(i + 2) % 3];
        const L phi = winkel[(i + 2) % 3] / Grad;
        const L rest = std::fabs(q * q - (x * x + y * y - 2 * x * y * std::cos(phi)));
        const L toleranz =
            (x * x + y * y + q * q) * (1e-10L + 6 * seite) + 2 * x * y * std::sin(phi) * fehler[(i + 2) % 3];
        Pruefen(rest <= toleranz, "Kosinussatz", t + " Rest " + Zahl(rest) + " Toleranz " + Zahl(toleranz));
    }

    // Heron's form loses in P − 2x what the extended arithmetic cannot hold of
    // a thin triangle; the stable form of the same sides is the reference.
    const L P = s[0] + s[1] + s[2];
    const L duenn = P / std::min({P - 2 * s[0], P - 2 * s[1], P - 2 * s[2]});
    L o[3] = {s[0], s[1], s[2]};
    std::sort(o, o + 3, [](L p, L q) { return p > q; });
    const L stabil = std::sqrt((o[0] + (o[1] + o[2])) * (o[2] - (o[0] - o[1])) * (o[2] + (o[0] - o[1])) *
                               (o[0] + (o[1] - o[2]))) /
                     4;
    Pruefen(Nahe(A, stabil, 1e-14L + 16 * ExtendedGenau * duenn), "Heron", t + " stabil " + Zahl(stabil));
    // The area itself is held to the exact triangle's: against the area by two
    // sides and the angle between them, their errors only.
    for (int i = 0; i < 3; ++i)
        Pruefen(Nahe(A, s[(i + 1) % 3] * s[(i + 2) % 3] * std::sin(winkel[i] / Grad) / 2, relativ + flaeche),
                "Fläche ist nicht zwei Seiten mal Sinus zwischen ihnen halbe", t);

    // The stored height (from C onto c) and the three the buttons show.
    Pruefen(Nahe(A, s[2] * h / 2, relativ + flaeche), "Fläche ist nicht c·h/2", t);
    const int zuKnopf[3] = {1, 0, 2}; // Höhe B_b, A_a, C_c
    for (int knopf = 1; knopf <= 3; ++knopf) {
        const L hk = Dreieck_HoeheVon(z, knopf);
        Pruefen(std::isfinite(hk) && hk > 0 && Nahe(A, s[zuKnopf[knopf - 1]] * hk / 2, relativ + flaeche),
                "Höhe des Knopfs", t + " Knopf " + std::to_string(knopf) + " " + Zahl(hk));
    }
    // The circumscribed circle: a b c / (4 A) = a / (2 sin α).
    const L R = Dreieck_Umkreisradius(z);
    Pruefen(std::isfinite(R) && Nahe(R, verhaeltnis[0] / 2, 2 * relativ + flaeche), "Umkreisradius",
            t + " R=" + Zahl(R));
}

// A triangle far from flat, thin or huge, with no side below 0.001: it is solved.
bool Gesund(const Gegeben& g)
{
    auto in = [](double x, double unten, double oben) { return x >= unten && x <= oben; };
    const double *s = g.w, *w = g.w + 3;
    const int seiten = (s[0] > 0) + (s[1] > 0) + (s[2] > 0);
    if (seiten == 3) {
        const L P = L(s[0]) + s[1] + s[2], lang = std::max({s[0], s[1], s[2]}),
                kurz = std::min({s[0], s[1], s[2]});
        return kurz >= 0.001 && lang <= 1e6 && lang <= 1e3 * kurz && P - 2 * lang > 1e-4L * P;
    }
    if (seiten == 2) {
        // Sides of a ratio up to 100: the angle at the short one stays well above what
        // the 6-byte Real's arc cosine resolves.
        const int zwischen = s[0] == 0 ? 0 : s[1] == 0 ? 1 : 2;
        const double x = s[(zwischen + 1) % 3], y = s[(zwischen + 2) % 3];
        return in(x, 0.01, 1e4) && in(y, 0.01, 1e4) && x <= 100 * y && y <= 100 * x &&
               in(w[zwischen], 1, 179);
    }
    const double seite = std::max({s[0], s[1], s[2]});
    const L summe = L(w[0]) + w[1] + w[2];
    return in(seite, 0.1, 1e6) && 180 - summe >= 1 &&
           std::min({w[0] > 0 ? w[0] : 90, w[1] > 0 ? w[1] : 90, w[2] > 0 ? w[2] : 90}) >= 1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    DreieckZustand z;
    short berechnet = 0;
    std::array<L, 6> felder{};

    int fokus = -1; // a message has put the focus on a field: its enter runs the solver again
    for (int schritt = 0; schritt < 12 && !e.leer(); ++schritt) {
        int eingetreten = fokus;
        if (fokus < 0) {
            // The field left has a new value (typed, pasted or emptied), then another is entered.
            const int verlassen = e.Byte() % 6;
            felder[static_cast<std::size_t>(verlassen)] = e.Feld(stellen);
            eingetreten = (verlassen + 1 + e.Byte() % 5) % 6;
        }
        fokus = -1;
        const Gegeben g = Uebernommen(felder);
        const BDErgebnis aus = BeliebigesD_Berechnen(z, berechnet, felder, eingetreten);
        const std::string t = Text(z);
        Pruefen(berechnet == (aus.art == BDArt::Berechnet ? 1 : 0), "Berechnet passt nicht zum Ausgang", t);
        const bool a = g.da(0), b = g.da(1), c = g.da(2), alpha = g.da(3), beta = g.da(4), gamma = g.da(5);
        int falsch = -1;
        for (int i = 2; i >= 0; --i)
            if (g.da(3 + i) && (g.w[3 + i] < 0.0001 || g.w[3 + i] >= 180))
                falsch = i;

        auto melden = [&](BDArt art, const std::string& text, std::vector<int> leeren, int feld) {
            PruefeMeldung(aus, z, g, art, text, leeren, feld);
            for (int f : leeren)
                felder[static_cast<std::size_t>(f)] = 0; // the page empties them
            fokus = feld;
        };
        if (g.ueberlauf) {
            Pruefen(aus.art == BDArt::Wertebereich, "Wert jenseits eines double ohne Meldung", t);
        } else if (falsch >= 0) {
            melden(BDArt::WinkelFalsch,
                   std::string("Der Winkel ") + Name[falsch] + " wurde falsch eingegben.",
                   {FeldAlpha + falsch}, FeldAlpha + falsch);
        } else if (g.anzahl() != 3) {
            Pruefen(aus.art == BDArt::Weiter && aus.leeren.empty() && aus.fokus < 0,
                    "nicht drei Werte, aber ein Ausgang", t);
        } else if (a && b && alpha) {
            melden(BDArt::KeinDreieck, "Gamma", {FeldAlpha}, FeldGamma);
        } else if (a && b && beta) {
            melden(BDArt::KeinDreieck, "Gamma", {FeldBeta}, eingetreten == FeldGamma ? FeldC : FeldGamma);
        } else if (a && c && alpha) {
            melden(BDArt::KeinDreieck, "Beta", {FeldAlpha}, eingetreten == FeldBeta ? FeldB : FeldBeta);
        } else if (a && c && gamma) {
            melden(BDArt::KeinDreieck, "Beta", {FeldGamma}, FeldBeta);
        } else if (b && c && beta) {
            melden(BDArt::KeinDreieck, "Alpha", {FeldBeta}, FeldAlpha);
        } else if (b && c && gamma) {
            melden(BDArt::KeinDreieck, "Alpha", {FeldGamma}, FeldAlpha);
        } else if (a && b && c &&
                   (L(g.w[0]) + g.w[1] <= g.w[2] || L(g.w[0]) + g.w[2] <= g.w[1] ||
                    L(g.w[1]) + g.w[2] <= g.w[0])) {
            const int lang = L(g.w[0]) + g.w[1] <= g.w[2] ? 2 : L(g.w[0]) + g.w[2] <= g.w[1] ? 1 : 0;
            melden(BDArt::SeiteZuLang, std::string("Die Seite ") + SeitenName[lang] + " ist zu lang.", {lang},
                   lang);
        } else if (aus.art == BDArt::WinkelZuKlein) {
            // Two sides and the angle between them, unequal sides: the angle is named.
            const int zwischen = !a ? 0 : !b ? 1 : 2;
            Pruefen(g.anzahl() == 3 && !(a && b && c) && g.da(3 + zwischen) &&
                        g.w[(zwischen + 1) % 3] != g.w[(zwischen + 2) % 3],
                    "Winkel zu klein ohne zwei Seiten und den Winkel zwischen ihnen", t);
            PruefeFlach(g.w[(zwischen + 1) % 3], g.w[(zwischen + 2) % 3], g.w[3 + zwischen], t);
            melden(BDArt::WinkelZuKlein, std::string("Der Winkel ") + Name[zwischen] + " ist zu klein.",
                   {FeldAlpha + zwischen}, FeldAlpha + zwischen);
        } else if (alpha && beta && gamma) {
            melden(BDArt::DreiWinkel, "Mit drei Winkeln kann man kein Dreieck berechnen.",
                   {FeldAlpha, FeldBeta, FeldGamma}, FeldAlpha);
        } else if (L(g.w[3]) + g.w[4] >= 180 || L(g.w[3]) + g.w[5] >= 180 || L(g.w[4]) + g.w[5] >= 180) {
            melden(BDArt::Winkelsumme, "Die Summe aller Winkel ist im Dreieck 180 Grad.",
                   {FeldAlpha, FeldBeta, FeldGamma}, FeldAlpha);
        } else {
            Pruefen(aus.art == BDArt::Berechnet || aus.art == BDArt::Wertebereich,
                    "drei Werte ohne Ergebnis oder Meldung",
                    t + " Art " + std::to_string(static_cast<int>(aus.art)));
            Pruefen(aus.art == BDArt::Berechnet || !Gesund(g),
                    "ein gewöhnliches Dreieck außerhalb des Bereichs", t);
            if (aus.art == BDArt::Berechnet) {
                PruefeErgebnis(z, g);
                return 0; // the fields are locked until NEU
            }
        }
        if (aus.art == BDArt::Wertebereich) {
            // The message and the page's reset: every value and field emptied.
            Pruefen(aus.leeren.empty() && aus.fokus < 0, "Wertebereich mit eigenen Feldern", t);
            Dreieckseite_Werte_Neu(z, berechnet);
            felder = {};
            fokus = -1;
        }
    }
    return 0;
}
