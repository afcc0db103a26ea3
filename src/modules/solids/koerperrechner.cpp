#include "modules/solids/koerperrechner.h"

#include <array>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <vector>

#include "numedit/real48.h"
#include "numedit/rechenfehler.h"

// Defined outside the unnamed namespace because the page uses it too. The extern declaration in
// the header gives this constant external linkage; without it a const pointer at namespace scope
// would be local to this source.
const char* const TextGrundflaecheFrage =
    "ACHTUNG!\n\rMit den Werten läst sich keine eindeutige Pyramide berechnen !\n\r"
    "Wenn Sie mit einer quatratischen Grungfläche einverstanden sind drücken Sie OK !\n\r"
    "Wenn nicht, dann drücken Sie Abbrechen und Sie können a oder b eintragen !";

namespace {
// These texts leave the solver as bare pointers in KoerperAusgang, so they must be literals that
// outlive the call. The page decodes them with QString::fromUtf8, so the umlauts have to stay
// UTF-8.
const char* const TextDiagonale = "Die Diagonale ist zu klein - Programm beginnt von vorne !";
const char* const TextKeinPrisma = "Mit den Werten läst sich kein eindeutiges Prisma berechnen.";
const char* const TextKeinZylinder = "Mit den Werten läst sich kein Zylinder berechnen !";
const char* const TextInnenZuGross = "Der Innendurchmesser ist zu groß !";
const char* const TextKeinHohlzylinder = "Mit diesen Werten läßt sich kein Hohlzylinder berrechnen !";
const char* const TextWieZylinder = "Diese Werte entsprechen einem Zylinder !";
const char* const TextSeitenkante = "Die Seitenkante s ist zu klein !";
const char* const TextKeinePyramide = "Mit diesen Werten läst sich keine eindeutige Pyramide berechnen !";
const char* const TextSeiteS = "Der Wert s ist zu klein !";
const char* const TextSeitenUnbestimmt =
    "Mit diesen Werten läst sich keine eindeutige Pyramide berechnen !\n\r"
    "Die Seitenlängen a + b lassen sich nicht eindeutig bestimmen.";
const char* const TextKegelDA = "Mit Durchmesser und Fläche läßt sich kein Kegel berrechnen !";
const char* const TextKeinKegel = "Mit diesen Werten läßt sich kein Kegel berrechnen !";
const char* const TextSeitenkanteFlaeche = "Die Seitenkante ist bei dieser Fläche zu klein. !";
const char* const TextKegelSV = "Mit Seitenkante und Volumen läßt sich kein Kegel berrechnen !";

using LD = long double;
constexpr LD pi = Koerper_Pi;

// Each result goes into its double at once; later steps read the stored double.
double S(LD x)
{
    return AlsDouble(Pruefe(x));
}

// The bit of field 1 to 6 in a row's set of given quantities.
constexpr unsigned F(int feld)
{
    // Field 1 is bit value 2 and field 6 is 64; bit 0 stays unused so that the shift equals the
    // field number.
    return 1u << feld;
}

unsigned Gegeben(const KoerperZustand& z)
{
    // Zero, negative values and NaN fail the test above 0 and count as not given. With 3 in field
    // 1, 4 in field 2 and the rest 0, the set is 2 + 4 = 6.
    unsigned g = 0;
    for (int k = 1; k <= 6; ++k)
        if (z.Wert(k) > 0)
            g |= F(k);
    return g;
}

// A rejected row: its message and what follows.
struct Absage {
    const char* meldung;
    KoerperFolge folge;
    // Stays 0 unless the page has to empty or focus one particular field.
    int feld = 0;
};

// Fertig lets Pruefen store the copy. Offen ends the try without a message because a quantity is
// still lacking; Abgebrochen means the user declined the question. In both of these cases the copy
// is dropped.
enum class Loesung { Fertig, Offen, Abgebrochen };

// --- What a result must satisfy ---
//
// Each solved quantity went into its double at once, and later ones were
// computed from the stored doubles; so a result satisfies the solid's formulas
// within a few roundings. A quantity that came out below the smallest normal
// double has lost its digits, and one derived through it (the cone's D from a
// height of 1e-314) no longer fits its own formula: such a result is a wrong
// number, not shown. A formula holds relatively, beside what the quantities of
// its own that lie below the normal doubles (0 among them) can change by their
// last place.

// Fields 1 to 6 and the two extra results.
using Werte = std::array<LD, 8>;

struct Formel {
    LD links, rechts;
    LD absolut = 0; // what a difference of two stored squares can lose
};
using Formeln = std::vector<Formel>;

// Within what: double roundings; the sphere's D from V is a cube root on the
// 6-byte Real (argument and result each rounded to 40 bits), which D³ carries thrice.
constexpr LD Genau = 5e-13L;
constexpr LD GenauKugel = 8e-12L;

void FormelnPruefen(Formeln (*formeln)(const Werte&), const KoerperZustand& z, LD relativ)
{
    const Werte w = {z.Koerper_Wert1, z.Koerper_Wert2, z.Koerper_Wert3, z.Koerper_Wert4,
                     z.Koerper_Wert5, z.Koerper_Wert6, z.Koerper_Plus1, z.Koerper_Plus2};
    const Formeln f = formeln(w);
    std::vector<LD> rand(f.size(), 0);
    for (std::size_t i = 0; i < w.size(); ++i) {
        if (!(w[i] < DBL_MIN))
            continue;
        Werte v = w;
        v[i] += std::numeric_limits<double>::denorm_min();
        const Formeln fv = formeln(v);
        for (std::size_t j = 0; j < f.size(); ++j)
            rand[j] += std::fabs(fv[j].links - f[j].links) + std::fabs(fv[j].rechts - f[j].rechts);
    }
    for (std::size_t j = 0; j < f.size(); ++j) {
        const LD abstand = std::fabs(f[j].links - f[j].rechts);
        if (!(abstand <=
              relativ * std::fmax(std::fabs(f[j].links), std::fabs(f[j].rechts)) + rand[j] + f[j].absolut))
            throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    }
}

// One row of a decision table: the quantities it needs, the checker's test
// (nullptr: none) and the solver's computation (nullptr: the row is always rejected).
template <class G> struct Reihe {
    unsigned gegeben = 0;
    std::optional<Absage> (*pruefen)(const G&) = nullptr;
    Loesung (*loesen)(G&, const KoerperFrage&) = nullptr;
};

// The checker and its solver over one table: the first row whose quantities
// are given decides. Every step works on a copy that is kept only with a result.
template <class G, std::size_t N>
KoerperAusgang Pruefen(KoerperZustand& z, short& berechnet, const Reihe<G> (&tabelle)[N],
                       void (*extras)(const G&, KoerperZustand&), const KoerperFrage& frage,
                       Formeln (*formeln)(const Werte&), LD genau = Genau)
{
    KoerperAusgang aus;
    if (berechnet == 1 || z.Koerper_Versucht == 1)
        return aus;
    z.Koerper_Versucht = 1;
    const unsigned gegeben = Gegeben(z);
    std::size_t i = 0;
    while (i < N && (gegeben & tabelle[i].gegeben) != tabelle[i].gegeben)
        ++i;
    if (i == N)
        return aus;
    const Reihe<G>& reihe = tabelle[i];
    aus.zeile = static_cast<int>(i + 1);

    KoerperZustand n = z;
    G g(n);
    try {
        std::optional<Absage> absage;
        if (reihe.pruefen)
            absage = reihe.pruefen(g);
        if (absage) {
            aus.folge = absage->folge;
            aus.meldung = absage->meldung;
            aus.feld = absage->feld;
            return aus;
        }
        // A question is asked only when OK gives a result: an answer that could only
        // end in a wrong number (a square base of an area no double's square root
        // squares back) is said at once, not as a second box after the question.
        const KoerperFrage geprueft = [&]() -> bool {
            KoerperZustand probe = z;
            G p(probe);
            if (reihe.loesen(p, [] { return true; }) == Loesung::Fertig) {
                for (int k = 1; k <= 6; ++k)
                    Pruefe(probe.Wert(k));
                if (extras)
                    extras(p, probe);
                FormelnPruefen(formeln, probe, genau);
            }
            return frage && frage();
        };
        // The solver tests the same rows in the same order: the same row computes.
        switch (reihe.loesen(g, geprueft)) {
        case Loesung::Offen:
            return aus;
        case Loesung::Abgebrochen:
            aus.folge = KoerperFolge::Abgebrochen;
            return aus;
        case Loesung::Fertig:
            break;
        }
        // A given value that no double holds stays infinite through a row that only
        // divides by it (a hollow cylinder of infinite height): a wrong number as well.
        for (int k = 1; k <= 6; ++k)
            Pruefe(n.Wert(k));
        if (extras)
            extras(g, n);
        FormelnPruefen(formeln, n, genau);
    } catch (const Rechenfehler&) {
        aus.folge = KoerperFolge::Neu;
        aus.meldung = TextZahlFalsch;
        return aus;
    }
    z = n;
    berechnet = 1;
    aus.folge = KoerperFolge::Geloest;
    return aus;
}

// Gives the tests a return value of type std::optional<Absage>. A lambda without a declared return
// type needs the same type in each return, which is why the rejections beside it are wrapped
// explicitly.
std::optional<Absage> Keine()
{
    return std::nullopt;
}

// --- prism (module 12): a, b, h, D, V in fields 1 to 5 ---

struct Prisma {
    // Holds references, not values: an assignment to p.h writes Koerper_Wert3 of the state it was
    // built on. The other solids use the same pattern with their own field numbers.
    explicit Prisma(KoerperZustand& z)
        : a(z.Koerper_Wert1), b(z.Koerper_Wert2), h(z.Koerper_Wert3), D(z.Koerper_Wert4), V(z.Koerper_Wert5)
    {
    }
    double &a, &b, &h, &D, &V;
};

namespace prisma {
// These bits must name the same fields as the references in the struct above; if one side is
// renumbered alone, rows match on one quantity and compute with another.
constexpr unsigned a = F(1), b = F(2), h = F(3), D = F(4), V = F(5);

void DFolgt(Prisma& p)
{
    // The cast on the first factor makes each product a long double; two plain doubles would be
    // multiplied as double first. With a = 2, b = 3, h = 6 the sum is 9 + 4 + 36 = 49 and D = 7.
    p.D = S(Wurzel(LD(p.b) * p.b + LD(p.a) * p.a + LD(p.h) * p.h));
}
void VFolgt(Prisma& p)
{
    p.V = S(LD(p.b) * p.a * p.h);
}
std::optional<Absage> Eindeutig(const Prisma&)
{
    // One side with D and V leaves the other two interchangeable: b = 3, D = 7, V = 36 fits a = 2,
    // h = 6 as well as a = 6, h = 2.
    return Absage{TextKeinPrisma, KoerperFolge::Neu};
}
// The diagonal must be longer than the diagonal of the face of the two sides given.
std::optional<Absage> Diagonale(LD x, LD y, LD D)
{
    // Equality is rejected too, since the third side would be 0. Sides 3 and 4 have the face
    // diagonal 5, so D = 5 is refused while D = 13 gives a third side of 12.
    if (Wurzel(y * y + x * x) >= D)
        return Absage{TextDiagonale, KoerperFolge::Neu};
    return Keine();
}

const Reihe<Prisma> Tabelle[] = {
    {.gegeben = a | b | h,
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             DFolgt(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | b | D,
     .pruefen = [](const Prisma& p) { return Diagonale(p.a, p.b, p.D); },
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             p.h = S(Wurzel(LD(p.D) * p.D - LD(p.a) * p.a - LD(p.b) * p.b));
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | b | V,
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             p.h = S(Teile(p.V, LD(p.b) * p.a));
             DFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | h | D,
     .pruefen = [](const Prisma& p) { return Diagonale(p.h, p.b, p.D); },
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             p.a = S(Wurzel(LD(p.D) * p.D - LD(p.h) * p.h - LD(p.b) * p.b));
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | h | V,
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             p.a = S(Teile(p.V, LD(p.b) * p.h));
             DFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | D | V, .pruefen = Eindeutig},
    {.gegeben = a | h | D,
     .pruefen = [](const Prisma& p) { return Diagonale(p.h, p.a, p.D); },
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             p.b = S(Wurzel(LD(p.D) * p.D - LD(p.h) * p.h - LD(p.a) * p.a));
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | h | V,
     .loesen =
         [](Prisma& p, const KoerperFrage&) {
             p.b = S(Teile(p.V, LD(p.a) * p.h));
             DFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | D | V, .pruefen = Eindeutig},
    {.gegeben = h | D | V, .pruefen = Eindeutig},
};

void Extras(const Prisma& p, KoerperZustand& z)
{
    z.Koerper_Plus1 = S((LD(p.a) * p.b + LD(p.b) * p.h + LD(p.a) * p.h) * 2); // O
}

Formeln Formeln_(const Werte& w)
{
    const LD a = w[0], b = w[1], h = w[2], D = w[3], V = w[4], O = w[6];
    return {{D * D, a * a + b * b + h * h}, {V, a * b * h}, {O, 2 * (a * b + b * h + a * h)}};
}
} // namespace prisma

// --- cylinder (module 13): D, h, A, V in fields 2 to 5 ---

struct Zylinder {
    explicit Zylinder(KoerperZustand& z)
        : D(z.Koerper_Wert2), h(z.Koerper_Wert3), A(z.Koerper_Wert4), V(z.Koerper_Wert5)
    {
    }
    double &D, &h, &A, &V;
};

namespace zylinder {
constexpr unsigned D = F(2), h = F(3), A = F(4), V = F(5);

void AAusD(Zylinder& z)
{
    z.A = S(LD(z.D) * z.D * pi / 4);
}
void DAusA(Zylinder& z)
{
    z.D = S(Wurzel(Teile(4 * LD(z.A), pi)));
}

const Reihe<Zylinder> Tabelle[] = {
    {.gegeben = D | h,
     .loesen =
         [](Zylinder& z, const KoerperFrage&) {
             AAusD(z);
             z.V = S(LD(z.A) * z.h);
             return Loesung::Fertig;
         }},
    {.gegeben = D | A,
     .pruefen =
         [](const Zylinder&) {
             return std::optional<Absage>(Absage{TextKeinZylinder, KoerperFolge::Neu});
         }},
    {.gegeben = D | V,
     .loesen =
         [](Zylinder& z, const KoerperFrage&) {
             AAusD(z);
             z.h = S(Teile(z.V, z.A));
             return Loesung::Fertig;
         }},
    {.gegeben = h | A,
     .loesen =
         [](Zylinder& z, const KoerperFrage&) {
             DAusA(z);
             z.V = S(LD(z.A) * z.h);
             return Loesung::Fertig;
         }},
    {.gegeben = h | V,
     .loesen =
         [](Zylinder& z, const KoerperFrage&) {
             z.A = S(Teile(z.V, z.h));
             z.D = S(Wurzel(Teile(4 * Teile(z.V, z.h), pi)));
             return Loesung::Fertig;
         }},
    {.gegeben = A | V,
     .loesen =
         [](Zylinder& z, const KoerperFrage&) {
             DAusA(z);
             z.h = S(Teile(z.V, z.A));
             return Loesung::Fertig;
         }},
};

void Extras(const Zylinder& z, KoerperZustand& k)
{
    k.Koerper_Plus1 = S(pi * z.D * z.h);                 // M
    k.Koerper_Plus2 = S(pi * z.D * (LD(z.D) / 2 + z.h)); // O
}

Formeln Formeln_(const Werte& w)
{
    const LD D = w[1], h = w[2], A = w[3], V = w[4], M = w[6], O = w[7];
    return {{A, pi * D * D / 4}, {V, A * h}, {M, pi * D * h}, {O, pi * D * (D / 2 + h)}};
}
} // namespace zylinder

// --- hollow cylinder (module 14): D, d, h, V in fields 2 to 5 ---

struct Hohlzylinder {
    explicit Hohlzylinder(KoerperZustand& z)
        : D(z.Koerper_Wert2), d(z.Koerper_Wert3), h(z.Koerper_Wert4), V(z.Koerper_Wert5)
    {
    }
    double &D, &d, &h, &V;
};

namespace hohlzylinder {
constexpr unsigned D = F(2), d = F(3), h = F(4), V = F(5);
// Field of d, handed to the page for the focus; D lies in the field directly before it, and the
// page relies on that.
constexpr int FeldInnen = 3;

// V against the volume of the full cylinder of the diameter given: the outer one must
// hold more than V, the inner one less; equal is a plain cylinder.
std::optional<Absage> Vergleich(LD voll, LD V, bool aussen)
{
    // With D = 4 and h = 1 the full cylinder holds about 12.57, so V must stay below that; with d
    // = 2 and h = 1 the core holds about 3.14 and V must be above it.
    if (aussen ? voll < V : voll > V)
        return Absage{TextKeinHohlzylinder, KoerperFolge::Neu};
    if (voll == V)
        return Absage{TextWieZylinder, KoerperFolge::Neu};
    return Keine();
}

const Reihe<Hohlzylinder> Tabelle[] = {
    {.gegeben = D | d,
     .pruefen =
         [](const Hohlzylinder& z) {
             if (z.d >= z.D)
                 return std::optional<Absage>(
                     Absage{TextInnenZuGross, KoerperFolge::InnenZuGross, FeldInnen});
             return Keine();
         },
     .loesen =
         [](Hohlzylinder& z, const KoerperFrage&) {
             if (z.h > 0)
                 z.V = S((pi * z.h / 4) * (LD(z.D) * z.D - LD(z.d) * z.d));
             else if (z.V > 0)
                 z.h = S(Teile(4 * LD(z.V), (LD(z.D) * z.D - LD(z.d) * z.d) * pi));
             else
                 return Loesung::Offen;
             return Loesung::Fertig;
         }},
    {.gegeben = D | h | V,
     .pruefen = [](const Hohlzylinder& z) { return Vergleich(pi * z.D * z.D / 4 * z.h, z.V, true); },
     .loesen =
         [](Hohlzylinder& z, const KoerperFrage&) {
             z.d = S(Wurzel(LD(z.D) * z.D - Teile(4 * LD(z.V), pi * z.h)));
             return Loesung::Fertig;
         }},
    {.gegeben = d | h | V,
     .pruefen = [](const Hohlzylinder& z) { return Vergleich(pi * z.d * z.d / 4 * z.h, z.V, false); },
     .loesen =
         [](Hohlzylinder& z, const KoerperFrage&) {
             z.D = S(Wurzel(Teile(4 * LD(z.V), pi * z.h) + LD(z.d) * z.d));
             return Loesung::Fertig;
         }},
};

// D² − d² of the stored diameters is known only to the last places of D² + d²:
// all that is left of V when d comes from V.
Formeln Formeln_(const Werte& w)
{
    const LD D = w[1], d = w[2], h = w[3], V = w[4];
    return {{V, pi * h * (D * D - d * d) / 4, 1e-15L * pi * h * (D * D + d * d) / 4}};
}
} // namespace hohlzylinder

// --- pyramid (module 15): a, b, h, s, A, V in fields 1 to 6 ---

struct Pyramide {
    explicit Pyramide(KoerperZustand& z)
        : a(z.Koerper_Wert1), b(z.Koerper_Wert2), h(z.Koerper_Wert3), s(z.Koerper_Wert4), A(z.Koerper_Wert5),
          V(z.Koerper_Wert6)
    {
    }
    double &a, &b, &h, &s, &A, &V;
};

namespace pyramide {
constexpr unsigned a = F(1), b = F(2), h = F(3), s = F(4), A = F(5), V = F(6);
constexpr int FeldS = 4;

// "s, A and V follow".
void sFolgt(Pyramide& p)
{
    // s runs from the apex to a corner, so it spans the height and half the base diagonal. a = 6,
    // b = 8, h = 12 gives 144 + (36 + 64) / 4 = 169 and s = 13.
    p.s = S(Wurzel(LD(p.h) * p.h + (LD(p.a) * p.a + LD(p.b) * p.b) / 4));
}
void AFolgt(Pyramide& p)
{
    p.A = S(LD(p.a) * p.b);
}
void VFolgt(Pyramide& p)
{
    p.V = S(LD(p.a) * p.b * p.h / 3);
}
// h from s and the base.
void hAusS(Pyramide& p)
{
    // The inverse of sFolgt, needing a, b and s in place: 169 - 9 - 16 = 144 gives h = 12. If s is
    // shorter than half the base diagonal, the negative radicand is a fault that Pruefen catches.
    p.h = S(Wurzel(LD(p.s) * p.s - LD(p.a) * p.a / 4 - LD(p.b) * p.b / 4));
}
std::optional<Absage> Uneindeutig(const Pyramide&)
{
    // Serves the rows without a solver and also the failed tests of the rows with one side, h and
    // s.
    return Absage{TextKeinePyramide, KoerperFolge::Neu};
}
// Half a side longer than s; the test looks at that side only, the root after it may still fail.
std::optional<Absage> SeiteS(LD seite, LD s)
{
    // A side of 8 with s = 3 is refused here and only s is emptied. A side of 6 with s = 3 passes,
    // but the root for h then takes 9 - 9 minus a quarter of the other side squared, which is
    // negative, so the try ends as a wrong number.
    if (seite / 2 > s)
        return Absage{TextSeiteS, KoerperFolge::SLeeren, FeldS};
    return Keine();
}

// Row 6, h and A: the base from a or b, or a square base when the user agrees.
Loesung Grundflaeche(Pyramide& p, const KoerperFrage& frage)
{
    // At most one of a and b is above 0 here, because row 1 takes a, b and h together. With A = 48
    // and a = 6 the other side becomes 8.
    if (p.a > 0) {
        p.b = S(Teile(p.A, p.a));
    } else if (p.b > 0) {
        p.a = S(Teile(p.A, p.b));
    } else {
        // V and s, when given, are not emptied before the question: Cancel keeps them,
        // and with OK they are computed anew below.
        if (!frage || !frage())
            return Loesung::Abgebrochen;
        // Written to the copy, so the square base reaches the caller's state only when the rest of
        // the row succeeds as well.
        p.a = S(Wurzel(p.A));
        p.b = p.a;
    }
    p.s = S(Wurzel(LD(p.h) * p.h + (LD(p.a) * p.a + LD(p.b) * p.b) / 4));
    p.V = S(LD(p.a) * p.b * p.h / 3);
    return Loesung::Fertig;
}

const Reihe<Pyramide> Tabelle[] = {
    {.gegeben = a | b | h,
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             sFolgt(p);
             AFolgt(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | b | s,
     .pruefen =
         [](const Pyramide& p) {
             if (Wurzel(LD(p.a) * p.a + LD(p.b) * p.b) / 2 >= p.s)
                 return std::optional<Absage>(Absage{TextSeitenkante, KoerperFolge::Neu});
             return Keine();
         },
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             hAusS(p);
             AFolgt(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | b | A, .pruefen = Uneindeutig},
    {.gegeben = a | b | V,
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.A = S(LD(p.a) * p.b);
             p.h = S(Teile(3 * LD(p.V), p.A));
             sFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | h | s,
     .pruefen =
         [](const Pyramide& p) {
             if (LD(p.a) * p.a + 4 * LD(p.h) * p.h >= 4 * LD(p.s) * p.s)
                 return Uneindeutig(p);
             return Keine();
         },
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.b = S(Wurzel(4 * LD(p.s) * p.s - LD(p.a) * p.a - 4 * LD(p.h) * p.h));
             AFolgt(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = h | A, .loesen = Grundflaeche},
    {.gegeben = a | h | V,
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.b = S(Teile(3 * LD(p.V), LD(p.a) * p.h));
             sFolgt(p);
             AFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | s | A,
     .pruefen = [](const Pyramide& p) { return SeiteS(p.a, p.s); },
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.b = S(Teile(p.A, p.a));
             hAusS(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = a | s | V, .pruefen = Uneindeutig},
    {.gegeben = a | A | V,
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.b = S(Teile(p.A, p.a));
             p.h = S(Teile(3 * LD(p.V), LD(p.a) * p.b));
             sFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | h | s,
     .pruefen =
         [](const Pyramide& p) {
             // Only s against h: a base too wide for s fails in the root below.
             if (p.s <= p.h)
                 return Uneindeutig(p);
             return Keine();
         },
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.a = S(Wurzel(4 * LD(p.s) * p.s - LD(p.b) * p.b - 4 * LD(p.h) * p.h));
             AFolgt(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | h | V,
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.a = S(Teile(3 * LD(p.V), LD(p.b) * p.h));
             sFolgt(p);
             AFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | s | A,
     .pruefen = [](const Pyramide& p) { return SeiteS(p.b, p.s); },
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.a = S(Teile(p.A, p.b));
             hAusS(p);
             VFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = b | s | V, .pruefen = Uneindeutig},
    {.gegeben = b | A | V,
     .loesen =
         [](Pyramide& p, const KoerperFrage&) {
             p.a = S(Teile(p.A, p.b));
             p.h = S(Teile(3 * LD(p.V), LD(p.a) * p.b));
             sFolgt(p);
             return Loesung::Fertig;
         }},
    {.gegeben = h | s | V, .pruefen = Uneindeutig},
    {.gegeben = s | A | V,
     .pruefen =
         [](const Pyramide&) {
             return std::optional<Absage>(Absage{TextSeitenUnbestimmt, KoerperFolge::Neu});
         }},
};

void Extras(const Pyramide& p, KoerperZustand& z)
{
    const LD hh = LD(p.h) * p.h;
    z.Koerper_Plus1 = S(p.a * Wurzel(hh + LD(p.b) * p.b / 4) + p.b * Wurzel(hh + LD(p.a) * p.a / 4)); // M
}

Formeln Formeln_(const Werte& w)
{
    const LD a = w[0], b = w[1], h = w[2], s = w[3], A = w[4], V = w[5], M = w[6];
    return {{s * s, h * h + (a * a + b * b) / 4},
            {A, a * b},
            {V, a * b * h / 3},
            {M, a * std::sqrt(h * h + b * b / 4) + b * std::sqrt(h * h + a * a / 4)}};
}
} // namespace pyramide

// --- cone (module 16): D, h, s, A, V in fields 1 to 5 ---

struct Kegel {
    explicit Kegel(KoerperZustand& z)
        : D(z.Koerper_Wert1), h(z.Koerper_Wert2), s(z.Koerper_Wert3), A(z.Koerper_Wert4), V(z.Koerper_Wert5)
    {
    }
    double &D, &h, &s, &A, &V;
};

namespace kegel {
constexpr unsigned D = F(1), h = F(2), s = F(3), A = F(4), V = F(5);
// The page empties this field and may move on to the next one, which is A.
constexpr int FeldS = 3;

void sFolgt(Kegel& k)
{
    k.s = S(Wurzel(LD(k.h) * k.h + LD(k.D) * k.D / 4));
}
void AFolgt(Kegel& k)
{
    k.A = S(LD(k.D) * k.D * pi / 4);
}
void VFolgt(Kegel& k)
{
    // Reads the stored A, so A must be given or computed by AFolgt beforehand.
    k.V = S(LD(k.A) * k.h / 3);
}
void DAusA(Kegel& k)
{
    k.D = S(Wurzel(Teile(4 * LD(k.A), pi)));
}
void DAusV(Kegel& k)
{
    // V = pi * D * D * h / 12 solved for D; h must be known already. V = 12 * pi and h = 4 give
    // the root of 36, so D = 6.
    k.D = S(Wurzel(Teile(12 * LD(k.V), pi * k.h)));
}
void hAusS(Kegel& k)
{
    k.h = S(Wurzel(LD(k.s) * k.s - LD(k.D) * k.D / 4));
}
std::optional<Absage> Abgelehnt(const char* text)
{
    return Absage{text, KoerperFolge::Neu};
}

const Reihe<Kegel> Tabelle[] = {
    {.gegeben = D | h,
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             sFolgt(k);
             AFolgt(k);
             VFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = D | s,
     .pruefen =
         [](const Kegel& k) {
             if (LD(k.D) / 2 >= k.s)
                 return std::optional<Absage>(Absage{TextSeitenkante, KoerperFolge::SLeeren, FeldS});
             return Keine();
         },
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             hAusS(k);
             AFolgt(k);
             VFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = D | A, .pruefen = [](const Kegel&) { return Abgelehnt(TextKegelDA); }},
    {.gegeben = D | V,
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             AFolgt(k);
             k.h = S(Teile(3 * LD(k.V), k.A));
             sFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = h | s,
     .pruefen =
         [](const Kegel& k) {
             if (k.h >= k.s)
                 return Abgelehnt(TextKeinKegel);
             return Keine();
         },
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             k.D = S(2 * Wurzel(LD(k.s) * k.s - LD(k.h) * k.h));
             AFolgt(k);
             VFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = h | A,
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             VFolgt(k);
             DAusA(k);
             sFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = h | V,
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             DAusV(k);
             sFolgt(k);
             AFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = s | A,
     .pruefen =
         [](const Kegel& k) {
             if (Wurzel(Teile(4 * LD(k.A), pi)) / 2 >= k.s)
                 return std::optional<Absage>(Absage{TextSeitenkanteFlaeche, KoerperFolge::SLeeren, FeldS});
             return Keine();
         },
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             DAusA(k);
             hAusS(k);
             VFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = s | V, .pruefen = [](const Kegel&) { return Abgelehnt(TextKegelSV); }},
    {.gegeben = A | V,
     .loesen =
         [](Kegel& k, const KoerperFrage&) {
             k.h = S(Teile(3 * LD(k.V), k.A));
             DAusV(k);
             sFolgt(k);
             return Loesung::Fertig;
         }},
};

void Extras(const Kegel& k, KoerperZustand& z)
{
    z.Koerper_Plus1 = S(pi * k.D * k.s / 2);                                                             // M
    z.Koerper_Plus2 = S(pi * (LD(k.D) / 2) * (Wurzel(LD(k.h) * k.h + LD(k.D) * k.D / 4) + LD(k.D) / 2)); // O
}

Formeln Formeln_(const Werte& w)
{
    const LD D = w[0], h = w[1], s = w[2], A = w[3], V = w[4], M = w[6], O = w[7];
    return {{s * s, h * h + D * D / 4},
            {A, pi * D * D / 4},
            {V, A * h / 3},
            {M, pi * D * s / 2},
            {O, pi * D / 2 * (s + D / 2)}};
}
} // namespace kegel

// --- sphere (module 17): D, O, V in fields 2 to 4; every row computes ---

struct Kugel {
    explicit Kugel(KoerperZustand& z) : D(z.Koerper_Wert2), O(z.Koerper_Wert3), V(z.Koerper_Wert4) {}
    double &D, &O, &V;
};

namespace kugel {
constexpr unsigned D = F(2), O = F(3), V = F(4);

void VFolgt(Kugel& k)
{
    // D = 2 gives 8 * pi / 6, about 4.19.
    k.V = S(LD(k.D) * k.D * k.D * pi / 6);
}
void OFolgt(Kugel& k)
{
    k.O = S(LD(k.D) * k.D * pi);
}

const Reihe<Kugel> Tabelle[] = {
    {.gegeben = D,
     .loesen =
         [](Kugel& k, const KoerperFrage&) {
             VFolgt(k);
             OFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = O,
     .loesen =
         [](Kugel& k, const KoerperFrage&) {
             k.D = S(Wurzel(Teile(k.O, pi)));
             VFolgt(k);
             return Loesung::Fertig;
         }},
    {.gegeben = V,
     .loesen =
         [](Kugel& k, const KoerperFrage&) {
             k.D = S(NteWurzel(Teile(6 * LD(k.V), pi), 3));
             OFolgt(k);
             return Loesung::Fertig;
         }},
};

Formeln Formeln_(const Werte& w)
{
    const LD D = w[1], O = w[2], V = w[3];
    return {{O, pi * D * D}, {V, pi * D * D * D / 6}};
}
} // namespace kugel

} // namespace

long double NteWurzel(long double x, int n)
{
    // The sign is tested after rounding, so an argument that rounds to 0 is refused as well. The
    // negated comparison also catches NaN.
    const long double r = Real48Runden(x);
    // The logarithm of 0 or less is a fault, as a root of a negative number is.
    if (!(r > 0))
        throw Rechenfehler(RechenfehlerArt::WurzelNegativ);
    // n must not be 0, as the logarithm is divided by it. For r = 8 and n = 3, exp(2.0794 / 3) is
    // 2 up to rounding.
    return Real48Runden(std::exp(std::log(r) / n));
}

KoerperAusgang Prisma_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage)
{
    return Pruefen(z, berechnet, prisma::Tabelle, prisma::Extras, frage, prisma::Formeln_);
}

KoerperAusgang Zylinder_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage)
{
    return Pruefen(z, berechnet, zylinder::Tabelle, zylinder::Extras, frage, zylinder::Formeln_);
}

KoerperAusgang Hohlzylinder_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage)
{
    return Pruefen<Hohlzylinder>(z, berechnet, hohlzylinder::Tabelle, nullptr, frage, hohlzylinder::Formeln_);
}

KoerperAusgang Pyramide_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage)
{
    return Pruefen(z, berechnet, pyramide::Tabelle, pyramide::Extras, frage, pyramide::Formeln_);
}

KoerperAusgang Kegel_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage)
{
    return Pruefen(z, berechnet, kegel::Tabelle, kegel::Extras, frage, kegel::Formeln_);
}

KoerperAusgang Kugel_Loesen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage)
{
    return Pruefen<Kugel>(z, berechnet, kugel::Tabelle, nullptr, frage, kugel::Formeln_, GenauKugel);
}
