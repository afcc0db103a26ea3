// The six solids with the values their fields can hold, one event after
// another as on the page: a value typed into a shown field (the read step), the
// focus entering a field or a repaint (the checker), "&NEU". A result has only
// finite values of a real solid: every stored quantity agrees with the solid's
// formulas from its dimensions, the given quantities that decided it are kept,
// a hollow cylinder's d lies below D. A failure is one of the solid's own
// messages with what the page does then (the reset, s emptied, the focus
// moved) and leaves the stored values as they were; the pyramid's question
// answered with Cancel computes nothing.
#include <array>
#include <cfloat>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "feldwerte.h"
#include "modules/solids/koerperrechner.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

using LD = long double;
constexpr LD pi = Koerper_Pi;

// The texts of the error box, as the solids give them.
const std::string Diagonale = "Die Diagonale ist zu klein - Programm beginnt von vorne !";
const std::string KeinPrisma = "Mit den Werten läst sich kein eindeutiges Prisma berechnen.";
const std::string KeinZylinder = "Mit den Werten läst sich kein Zylinder berechnen !";
const std::string InnenZuGross = "Der Innendurchmesser ist zu groß !";
const std::string KeinHohlzylinder = "Mit diesen Werten läßt sich kein Hohlzylinder berrechnen !";
const std::string WieZylinder = "Diese Werte entsprechen einem Zylinder !";
const std::string Seitenkante = "Die Seitenkante s ist zu klein !";
const std::string KeinePyramide = "Mit diesen Werten läst sich keine eindeutige Pyramide berechnen !";
const std::string WertS = "Der Wert s ist zu klein !";
const std::string SeitenUnbestimmt = "Mit diesen Werten läst sich keine eindeutige Pyramide berechnen !\n\r"
                                     "Die Seitenlängen a + b lassen sich nicht eindeutig bestimmen.";
const std::string KegelDA = "Mit Durchmesser und Fläche läßt sich kein Kegel berrechnen !";
const std::string KeinKegel = "Mit diesen Werten läßt sich kein Kegel berrechnen !";
const std::string SeitenkanteFlaeche = "Die Seitenkante ist bei dieser Fläche zu klein. !";
const std::string KegelSV = "Mit Seitenkante und Volumen läßt sich kein Kegel berrechnen !";
const std::string ZahlFalsch = "Eine der eingegebenen Zahlen ist falsch !";

enum Art { Prisma, Zylinder, Hohlzylinder, Pyramide, Kegel, Kugel };

struct Koerper {
    KoerperPruefen pruefen;
    int erstes, letztes; // the fields shown
    int extras;          // the extra results it fills
    int bestimmt;        // how many quantities determine it
};
const Koerper Koerper_[] = {
    {Prisma_Pruefen, 1, 5, 1, 3},   {Zylinder_Pruefen, 2, 5, 2, 2}, {Hohlzylinder_Pruefen, 2, 5, 0, 3},
    {Pyramide_Pruefen, 1, 6, 1, 3}, {Kegel_Pruefen, 1, 5, 2, 2},    {Kugel_Loesen, 2, 4, 0, 1},
};

std::string Text(const KoerperZustand& z)
{
    std::string t;
    for (int k = 1; k <= 6; ++k)
        t += " " + std::to_string(k) + "=" + Zahl(z.Wert(k));
    return t + " +1=" + Zahl(z.Koerper_Plus1) + " +2=" + Zahl(z.Koerper_Plus2);
}

bool WerteGleich(const KoerperZustand& a, const KoerperZustand& b)
{
    for (int k = 1; k <= 6; ++k)
        if (a.Wert(k) != b.Wert(k))
            return false;
    return a.Koerper_Plus1 == b.Koerper_Plus1 && a.Koerper_Plus2 == b.Koerper_Plus2;
}

bool Gegeben(double x)
{
    return x > 0;
}

// The fields 1 to 6 and the two extra results of a result.
using Werte = std::array<LD, 8>;

struct Relation {
    const char* was;
    LD links, rechts;
    LD absolut = 0; // what a difference of two stored squares can lose
};

// The formulas of each solid over its stored quantities, in its fields' order.
std::vector<Relation> Relationen(Art art, const Werte& w)
{
    switch (art) {
    case Prisma: {
        const LD a = w[0], b = w[1], h = w[2], D = w[3], V = w[4], O = w[6];
        return {{"Prisma: D² ist nicht a² + b² + h²", D * D, a * a + b * b + h * h},
                {"Prisma: V ist nicht a·b·h", V, a * b * h},
                {"Prisma: O ist nicht 2·(ab + bh + ah)", O, 2 * (a * b + b * h + a * h)}};
    }
    case Zylinder: {
        const LD D = w[1], h = w[2], A = w[3], V = w[4], M = w[6], O = w[7];
        return {{"Zylinder: A ist nicht π·D²/4", A, pi * D * D / 4},
                {"Zylinder: V ist nicht A·h", V, A * h},
                {"Zylinder: M ist nicht π·D·h", M, pi * D * h},
                {"Zylinder: O ist nicht π·D·(D/2 + h)", O, pi * D * (D / 2 + h)}};
    }
    case Hohlzylinder: {
        // D² − d² of the stored diameters, each rounded to a double, is known only to a
        // few last places of D² + d²: all that is left of V when d comes from V.
        const LD D = w[1], d = w[2], h = w[3], V = w[4];
        return {{"Hohlzylinder: V ist nicht π·h·(D² − d²)/4", V, pi * h * (D * D - d * d) / 4,
                 1e-15L * pi * h * (D * D + d * d) / 4}};
    }
    case Pyramide: {
        const LD a = w[0], b = w[1], h = w[2], s = w[3], A = w[4], V = w[5], M = w[6];
        return {{"Pyramide: s² ist nicht h² + (a² + b²)/4", s * s, h * h + (a * a + b * b) / 4},
                {"Pyramide: A ist nicht a·b", A, a * b},
                {"Pyramide: V ist nicht a·b·h/3", V, a * b * h / 3},
                {"Pyramide: M ist nicht die Summe der Seitenflächen", M,
                 a * std::sqrt(h * h + b * b / 4) + b * std::sqrt(h * h + a * a / 4)}};
    }
    case Kegel: {
        const LD D = w[0], h = w[1], s = w[2], A = w[3], V = w[4], M = w[6], O = w[7];
        return {{"Kegel: s² ist nicht h² + D²/4", s * s, h * h + D * D / 4},
                {"Kegel: A ist nicht π·D²/4", A, pi * D * D / 4},
                {"Kegel: V ist nicht A·h/3", V, A * h / 3},
                {"Kegel: M ist nicht π·D·s/2", M, pi * D * s / 2},
                {"Kegel: O ist nicht π·D/2·(s + D/2)", O, pi * D / 2 * (s + D / 2)}};
    }
    case Kugel: {
        const LD D = w[1], O = w[2], V = w[3];
        return {{"Kugel: O ist nicht π·D²", O, pi * D * D},
                {"Kugel: V ist nicht π·D³/6", V, pi * D * D * D / 6}};
    }
    }
    return {};
}

// Each quantity of a result went into its double at once and later ones were
// computed from the stored doubles: a relation holds within a few roundings of
// a double (1e-12 leaves room for the few steps of each formula). The sphere's
// D from V is a cube root on the 6-byte Real: its argument and its result are
// each rounded to 40 bits (2^-40 ≈ 9e-13), which D³ carries three times.
// A quantity below the smallest normal double (down to 0) has lost digits to
// the underflow, which the stored double takes without a fault; the relations
// hold for it only within what a change of it by its last place (the smallest
// double there is) makes. A quantity derived through it has no such room: a
// cone's D from a height of 1e-314 must still fit A = π·D²/4.
void PruefeRelationen(Art art, const KoerperZustand& z, const std::string& t)
{
    const Werte w = {z.Koerper_Wert1, z.Koerper_Wert2, z.Koerper_Wert3, z.Koerper_Wert4,
                     z.Koerper_Wert5, z.Koerper_Wert6, z.Koerper_Plus1, z.Koerper_Plus2};
    const std::vector<Relation> r = Relationen(art, w);
    std::vector<LD> absolut(r.size(), 0);
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!(w[i] < DBL_MIN))
            continue;
        Werte v = w;
        v[i] += std::numeric_limits<double>::denorm_min();
        const std::vector<Relation> rv = Relationen(art, v);
        for (std::size_t j = 0; j < r.size(); ++j)
            absolut[j] += std::fabs(rv[j].links - r[j].links) + std::fabs(rv[j].rechts - r[j].rechts);
    }
    const LD relativ = art == Kugel ? 1e-11L : 1e-12L;
    for (std::size_t j = 0; j < r.size(); ++j)
        Pruefen(Nahe(r[j].links, r[j].rechts, relativ, absolut[j] + r[j].absolut), r[j].was,
                t + " links=" + Zahl(r[j].links) + " rechts=" + Zahl(r[j].rechts));
}

void PruefeLoesung(Art art, const KoerperZustand& z, const KoerperZustand& vorher)
{
    const Koerper& k = Koerper_[art];
    const std::string t = Text(z);
    for (int f = 1; f <= 6; ++f) {
        const LD v = z.Wert(f);
        if (f < k.erstes || f > k.letztes)
            Pruefen(v == 0, "verborgenes Feld hat einen Wert", t);
        else
            Pruefen(std::isfinite(v) && v >= 0, "Ergebnis nicht endlich oder negativ", t);
    }
    const double plus[2] = {z.Koerper_Plus1, z.Koerper_Plus2};
    for (int i = 0; i < 2; ++i) {
        if (i < k.extras)
            Pruefen(std::isfinite(plus[i]) && plus[i] >= 0, "Zusatzergebnis nicht endlich oder negativ", t);
        else
            Pruefen(plus[i] == 0, "verborgenes Zusatzergebnis hat einen Wert", t);
    }

    // The quantities of the deciding row are kept; the others are computed.
    int behalten = 0;
    for (int f = k.erstes; f <= k.letztes; ++f)
        if (Gegeben(vorher.Wert(f)) && z.Wert(f) == vorher.Wert(f))
            ++behalten;
    const bool quadratisch = art == Pyramide && z.Koerper_Wert1 == z.Koerper_Wert2 && behalten >= 2;
    Pruefen(behalten >= k.bestimmt || quadratisch, "gegebene Werte nicht übernommen",
            t + " vorher" + Text(vorher));
    if (art == Hohlzylinder) {
        // d below D; equal only where the wall is thinner than the last place of D: the
        // hole's share 4V/(π·h) of D² below D²'s last place, so d rounds to D.
        const LD D = z.Koerper_Wert2, d = z.Koerper_Wert3, h = z.Koerper_Wert4, V = z.Koerper_Wert5;
        Pruefen(d < D || (d == D && 4 * V / (pi * h) <= D * D * DBL_EPSILON), "Hohlzylinder: d nicht unter D",
                t);
    }
    PruefeRelationen(art, z, t);
}

// A rejection names one of the solid's messages and holds for the values given.
void PruefeAbsage(Art art, const KoerperAusgang& aus, const KoerperZustand& z)
{
    const std::string t = Text(z);
    Pruefen(aus.meldung != nullptr, "Absage ohne Meldung", t);
    const std::string m = aus.meldung;
    const std::string tm = t + " Meldung: " + m;
    const LD e = 1 + 1e-15L;
    auto erlaubt = [&](std::initializer_list<const std::string*> texte) {
        for (const std::string* x : texte)
            if (m == *x)
                return true;
        return false;
    };
    switch (aus.folge) {
    case KoerperFolge::Neu:
        Pruefen(aus.feld == 0, "Rücksetzen mit Feld", tm);
        switch (art) {
        case Prisma: {
            Pruefen(erlaubt({&Diagonale, &KeinPrisma, &ZahlFalsch}), "keine Meldung des Prismas", tm);
            if (m == Diagonale) {
                // D given, and not above the diagonal of the face of two sides given.
                const LD a = z.Koerper_Wert1, b = z.Koerper_Wert2, h = z.Koerper_Wert3, D = z.Koerper_Wert4;
                // Not above within a rounding: where the third side is far too short for the sum
                // of the squares to hold it, D equal to the longer side is too small as well.
                const bool kurz = (Gegeben(a) && Gegeben(b) && D * D <= (a * a + b * b) * e) ||
                                  (Gegeben(b) && Gegeben(h) && D * D <= (b * b + h * h) * e) ||
                                  (Gegeben(a) && Gegeben(h) && D * D <= (a * a + h * h) * e);
                Pruefen(Gegeben(D) && kurz, "Diagonale nicht zu klein", tm);
            }
            break;
        }
        case Zylinder:
            Pruefen(erlaubt({&KeinZylinder, &ZahlFalsch}), "keine Meldung des Zylinders", tm);
            break;
        case Hohlzylinder: {
            Pruefen(erlaubt({&KeinHohlzylinder, &WieZylinder, &ZahlFalsch}),
                    "keine Meldung des Hohlzylinders", tm);
            const LD D = z.Koerper_Wert2, d = z.Koerper_Wert3, h = z.Koerper_Wert4, V = z.Koerper_Wert5;
            const LD voll = pi * D * D / 4 * h, loch = pi * d * d / 4 * h;
            // Equal also when both are beyond a double (an infinite height and volume).
            auto gleich = [](LD x, LD y) { return x == y || Nahe(x, y, 1e-15L); };
            if (m == WieZylinder)
                Pruefen(Gegeben(h) && Gegeben(V) &&
                            ((Gegeben(D) && gleich(voll, V)) || (Gegeben(d) && gleich(loch, V))),
                        "Volumen nicht das eines Zylinders", tm);
            if (m == KeinHohlzylinder)
                Pruefen(Gegeben(h) && Gegeben(V) &&
                            ((Gegeben(D) && voll <= V * e) || (Gegeben(d) && loch * e >= V)),
                        "Volumen passt zu einem Hohlzylinder", tm);
            break;
        }
        case Pyramide:
            Pruefen(erlaubt({&Seitenkante, &KeinePyramide, &SeitenUnbestimmt, &ZahlFalsch}),
                    "keine Meldung der Pyramide", tm);
            if (m == Seitenkante) {
                const LD a = z.Koerper_Wert1, b = z.Koerper_Wert2, s = z.Koerper_Wert4;
                Pruefen(4 * s * s <= (a * a + b * b) * e, "Seitenkante nicht zu klein", tm);
            }
            break;
        case Kegel:
            Pruefen(erlaubt({&KegelDA, &KeinKegel, &KegelSV, &ZahlFalsch}), "keine Meldung des Kegels", tm);
            if (m == KeinKegel)
                Pruefen(z.Koerper_Wert2 >= z.Koerper_Wert3, "h unter s und doch kein Kegel", tm);
            break;
        case Kugel:
            Pruefen(m == ZahlFalsch, "keine Meldung der Kugel", tm);
            break;
        }
        break;
    case KoerperFolge::SLeeren: {
        // s given and not longer than half the base it stands on.
        if (art == Pyramide) {
            const LD a = z.Koerper_Wert1, b = z.Koerper_Wert2, s = z.Koerper_Wert4;
            Pruefen(m == WertS && aus.feld == 4, "keine Meldung zu s der Pyramide", tm);
            Pruefen(Gegeben(s) && (a > 2 * s || b > 2 * s), "s nicht zu klein", tm);
        } else {
            Pruefen(art == Kegel && aus.feld == 3, "s leeren, aber kein Kegel", tm);
            const LD D = z.Koerper_Wert1, s = z.Koerper_Wert3, A = z.Koerper_Wert4;
            Pruefen(Gegeben(s), "s leeren ohne s", tm);
            if (m == Seitenkante)
                Pruefen(Gegeben(D) && D >= 2 * s, "s nicht unter dem Radius", tm);
            else
                Pruefen(m == SeitenkanteFlaeche && Gegeben(A) && A * e >= pi * s * s,
                        "s nicht unter dem Radius der Fläche", tm);
        }
        break;
    }
    case KoerperFolge::InnenZuGross:
        Pruefen(art == Hohlzylinder && m == InnenZuGross && aus.feld == 3, "Meldung zu d", tm);
        Pruefen(Gegeben(z.Koerper_Wert2) && z.Koerper_Wert3 >= z.Koerper_Wert2, "d ist nicht zu groß", tm);
        break;
    default:
        Fehlschlag("Meldung ohne Folge", tm);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    const Art art = static_cast<Art>(e.Byte() % 6);
    const Koerper& k = Koerper_[art];
    KoerperZustand z;
    short berechnet = 0;
    long double felder[6] = {}; // what the fields hold; the hidden ones stay empty

    for (int schritt = 0; schritt < 12 && !e.leer(); ++schritt) {
        const int ereignis = e.Byte() % 4;
        if (ereignis == 3) {
            // "&NEU": the stored values and the fields emptied.
            Koerper_Werte_Neu(z, berechnet);
            for (auto& f : felder)
                f = 0;
            Pruefen(berechnet == 0 && WerteGleich(z, KoerperZustand{}) && z.Koerper_Versucht == 0,
                    "NEU leert nicht");
            continue;
        }
        if (ereignis < 2) {
            // A value typed into a shown field; locked while a result is shown.
            const int feld = k.erstes + e.Byte() % (k.letztes - k.erstes + 1);
            const long double wert = e.Feld(stellen);
            if (berechnet == 1)
                continue;
            felder[feld - 1] = wert;
            Koerper_Lesen(z, felder);
            Pruefen(z.Koerper_Versucht == 0, "Lesen lässt den Versuch stehen");
            for (int f = 1; f <= 6; ++f) {
                const long double w = felder[f - 1];
                Pruefen(w > 0 ? z.Wert(f) > 0 || w < DBL_TRUE_MIN : z.Wert(f) == 0, "Lesen", Text(z));
            }
            continue;
        }
        // The focus enters a field or "&NEU", or the figure is repainted.
        const KoerperZustand vorher = z;
        const short berechnetVorher = berechnet;
        const bool ok = e.Schalter();
        int gefragt = 0;
        const KoerperAusgang aus = k.pruefen(z, berechnet, [&] {
            ++gefragt;
            return ok;
        });
        const std::string t = Text(z);
        Pruefen(gefragt == 0 || (art == Pyramide && gefragt == 1 && !Gegeben(vorher.Koerper_Wert1) &&
                                 !Gegeben(vorher.Koerper_Wert2)),
                "Frage nach der Grundfläche", t);
        if (berechnetVorher == 1 || vorher.Koerper_Versucht == 1) {
            Pruefen(aus.folge == KoerperFolge::Nichts && WerteGleich(z, vorher) &&
                        berechnet == berechnetVorher && z.Koerper_Versucht == vorher.Koerper_Versucht,
                    "zweiter Versuch mit denselben Werten rechnet", t);
            continue;
        }
        Pruefen(z.Koerper_Versucht == 1, "Versuch nicht vermerkt", t);
        switch (aus.folge) {
        case KoerperFolge::Geloest:
            Pruefen(berechnet == 1 && aus.meldung == nullptr && aus.zeile > 0, "Lösung ohne Berechnet", t);
            PruefeLoesung(art, z, vorher);
            break;
        case KoerperFolge::Nichts:
        case KoerperFolge::Abgebrochen:
            Pruefen(berechnet == 0 && aus.meldung == nullptr && WerteGleich(z, vorher),
                    "nichts, aber gerechnet", t);
            Pruefen(aus.folge == KoerperFolge::Nichts || (gefragt == 1 && !ok), "abgebrochen ohne Abbrechen",
                    t);
            break;
        case KoerperFolge::Neu:
        case KoerperFolge::SLeeren:
        case KoerperFolge::InnenZuGross:
            Pruefen(berechnet == 0 && WerteGleich(z, vorher), "Absage hat die Werte verändert", t);
            PruefeAbsage(art, aus, z);
            if (aus.folge == KoerperFolge::Neu) {
                Koerper_Werte_Neu(z, berechnet);
                for (auto& f : felder)
                    f = 0;
            } else if (aus.folge == KoerperFolge::SLeeren) {
                // The field of s emptied, which reads the fields again.
                felder[aus.feld - 1] = 0;
                Koerper_Lesen(z, felder);
                Pruefen(z.Wert(aus.feld) == 0, "s nicht geleert", Text(z));
            }
            break;
        }
    }
    return 0;
}
