/*
 * Holds the thread tables and derives from one table row the dimensions shown for a size. A choice
 * takes two steps on the caller's GewindeZustand: Gewinde_FamilieWaehlen sets the family and drops
 * the size, then Gewinde_GroesseWaehlen looks up the row and stores the computed values. The name
 * and the text lines are read back from that state, so they stay empty until both steps have
 * succeeded.
 */
#include "modules/threads/gewinde.h"

#include <cmath>
#include <numbers>

#include "numedit/zahltext.h"

namespace {

// clang-format off
// ISO 261, coarse pitch, first and second choice: d, P, tap drill.
constexpr std::array<Gewindegroesse, 35> Regelgewinde = {{
    {1, 0.25, 0.75}, {1.2, 0.25, 0.95}, {1.4, 0.3, 1.1}, {1.6, 0.35, 1.25}, {1.8, 0.35, 1.45},
    {2, 0.4, 1.6}, {2.5, 0.45, 2.05}, {3, 0.5, 2.5}, {3.5, 0.6, 2.9}, {4, 0.7, 3.3},
    {4.5, 0.75, 3.75}, {5, 0.8, 4.2}, {6, 1, 5}, {7, 1, 6}, {8, 1.25, 6.8},
    {10, 1.5, 8.5}, {12, 1.75, 10.2}, {14, 2, 12}, {16, 2, 14}, {18, 2.5, 15.5},
    {20, 2.5, 17.5}, {22, 2.5, 19.5}, {24, 3, 21}, {27, 3, 24}, {30, 3.5, 26.5},
    {33, 3.5, 29.5}, {36, 4, 32}, {39, 4, 35}, {42, 4.5, 37.5}, {45, 4.5, 40.5},
    {48, 5, 43}, {52, 5, 47}, {56, 5.5, 50.5}, {60, 5.5, 54.5}, {64, 6, 58},
}};

// The fine pitches in common use: d, P, tap drill.
constexpr std::array<Gewindegroesse, 23> Feingewinde = {{
    {8, 1, 7}, {10, 1, 9}, {10, 1.25, 8.8}, {12, 1.25, 10.8}, {12, 1.5, 10.5},
    {14, 1.5, 12.5}, {16, 1.5, 14.5}, {18, 1.5, 16.5}, {20, 1.5, 18.5}, {22, 1.5, 20.5},
    {24, 2, 22}, {27, 2, 25}, {30, 2, 28}, {33, 2, 31}, {36, 3, 33},
    {39, 3, 36}, {42, 3, 39}, {45, 3, 42}, {48, 3, 45}, {52, 4, 48},
    {56, 4, 52}, {60, 4, 56}, {64, 4, 60},
}};
// clang-format on

} // namespace

// clang-format off
const std::array<Gewindefamilie, GewindeFamilienAnzahl> Gewindefamilien = {{
    {"Regelgewinde M", Regelgewinde, false},
    {"Feingewinde MF", Feingewinde, true},
}};

// ISO 273: fine, medium and coarse series.
const std::array<Durchgangsloch, 35> Durchgangsloecher = {{
    {1, 1.1, 1.2, 1.3}, {1.2, 1.3, 1.4, 1.5}, {1.4, 1.5, 1.6, 1.8}, {1.6, 1.7, 1.8, 2},
    {1.8, 2, 2.1, 2.2}, {2, 2.2, 2.4, 2.6}, {2.5, 2.7, 2.9, 3.1}, {3, 3.2, 3.4, 3.6},
    {3.5, 3.7, 3.9, 4.2}, {4, 4.3, 4.5, 4.8}, {4.5, 4.8, 5, 5.3}, {5, 5.3, 5.5, 5.8},
    {6, 6.4, 6.6, 7}, {7, 7.4, 7.6, 8}, {8, 8.4, 9, 10}, {10, 10.5, 11, 12},
    {12, 13, 13.5, 14.5}, {14, 15, 15.5, 16.5}, {16, 17, 17.5, 18.5}, {18, 19, 20, 21},
    {20, 21, 22, 24}, {22, 23, 24, 26}, {24, 25, 26, 28}, {27, 28, 30, 32},
    {30, 31, 33, 35}, {33, 34, 36, 38}, {36, 37, 39, 42}, {39, 40, 42, 45},
    {42, 43, 45, 48}, {45, 46, 48, 52}, {48, 50, 52, 56}, {52, 54, 56, 62},
    {56, 58, 62, 66}, {60, 62, 66, 70}, {64, 66, 70, 74},
}};

// The member pointers let one loop read every value. The page pairs its fields, labels and object
// names with these rows by index, so a new order here needs the same order in Zeilennamen.
const std::array<Gewindefeld, 10> Gewindefelder = {{
    {"Steigung P", "mm", &Gewindewerte::P},
    {"Flankendurchmesser d2", "mm", &Gewindewerte::d2},
    {"Kerndurchmesser Bolzen d3", "mm", &Gewindewerte::d3},
    {"Kerndurchmesser Mutter D1", "mm", &Gewindewerte::D1},
    {"Gewindetiefe h3", "mm", &Gewindewerte::h3},
    {"Spannungsquerschnitt As", "mm²", &Gewindewerte::As},
    {"Kernlochbohrer", "mm", &Gewindewerte::Kernloch},
    {"Durchgangsloch fein", "mm", &Gewindewerte::fein},
    {"Durchgangsloch mittel", "mm", &Gewindewerte::mittel},
    {"Durchgangsloch grob", "mm", &Gewindewerte::grob},
}};
// clang-format on

std::optional<Durchgangsloch> DurchgangslochFuer(double d)
{
    // Exact comparison holds because both tables write a diameter as the same literal, 1.2 for
    // instance. A diameter that was calculated could differ in its last bit and find nothing.
    for (const Durchgangsloch& l : Durchgangsloecher)
        if (l.d == d)
            return l;
    return std::nullopt;
}

namespace {
// A table value as written: no trailing zeros, the decimal separator in force.
std::string Kurz(double x)
{
    std::string t = ZahlAlsText(x, "0.00");
    // The two places of the mask keep this loop off the whole number: 10 becomes "10,00", shrinks
    // to "10," and then loses its separator. Without them "10" would end as "1".
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && (t.back() == ',' || t.back() == '.'))
        t.pop_back();
    return t;
}
} // namespace

std::string Gewinde_Name(const Gewindegroesse& g, bool mitSteigung)
{
    std::string n = "M" + Kurz(g.d);
    if (mitSteigung)
        n += " \u00d7 " + Kurz(g.P);
    return n;
}

Gewindewerte Gewinde_Werte(const Gewindegroesse& g)
{
    // Calculated in long double and narrowed only when stored. M8 with P = 1.25 gives d2 = 7.188,
    // d3 = 6.466, D1 = 6.647, h3 = 0.767 and, from the mean 6.827, As = 36.6.
    const long double d = g.d, P = g.P;
    Gewindewerte w;
    w.P = g.P;
    w.d = g.d;
    w.H = static_cast<double>(std::sqrt(3.0L) / 2 * P);
    const long double d2 = d - 0.649519L * P;
    const long double d3 = d - 1.226869L * P;
    w.d2 = static_cast<double>(d2);
    w.d3 = static_cast<double>(d3);
    w.D1 = static_cast<double>(d - 1.082532L * P);
    w.h3 = static_cast<double>((d - d3) / 2);
    const long double mitte = (d2 + d3) / 2;
    w.As = static_cast<double>(std::numbers::pi_v<long double> / 4 * mitte * mitte);
    w.Kernloch = g.Kernloch;
    // A diameter without a row would leave the three holes at 0; each size in the two families has
    // one.
    if (const auto l = DurchgangslochFuer(g.d)) {
        w.fein = l->fein;
        w.mittel = l->mittel;
        w.grob = l->grob;
    }
    return w;
}

bool Gewinde_FamilieWaehlen(GewindeZustand& z, int familie)
{
    if (familie < 0 || familie >= GewindeFamilienAnzahl)
        return false;
    z.Familie = familie;
    // A size index means something only within its family: 5 is M2 in the coarse list and M14 ×
    // 1,5 in the fine one. Size and values are therefore dropped together.
    z.Groesse = -1;
    z.Werte = {};
    return true;
}

const Gewindegroesse* Gewinde_Groesse(const GewindeZustand& z, int groesse)
{
    // Negative indices must be turned away before the casts below, which would make them huge. The
    // pointer returned leads into the constant tables and stays valid while the program runs.
    if (z.Familie < 0 || z.Familie >= GewindeFamilienAnzahl || groesse < 0)
        return nullptr;
    const auto& groessen = Gewindefamilien[static_cast<std::size_t>(z.Familie)].Groessen;
    if (static_cast<std::size_t>(groesse) >= groessen.size())
        return nullptr;
    return &groessen[static_cast<std::size_t>(groesse)];
}

bool Gewinde_GroesseWaehlen(GewindeZustand& z, int groesse)
{
    // Looked up before anything is written, so a refused index leaves the earlier size and its
    // values standing.
    const Gewindegroesse* g = Gewinde_Groesse(z, groesse);
    if (!g)
        return false;
    z.Groesse = groesse;
    z.Werte = Gewinde_Werte(*g);
    return true;
}

std::string Gewinde_GewaehlterName(const GewindeZustand& z)
{
    // With Groesse at -1 the lookup yields null. A non-null result also proves the family index
    // used below.
    const Gewindegroesse* g = Gewinde_Groesse(z, z.Groesse);
    if (!g)
        return {};
    return Gewinde_Name(*g, Gewindefamilien[static_cast<std::size_t>(z.Familie)].mitSteigung);
}

std::vector<std::string> Gewinde_Zeilen(const GewindeZustand& z, const std::string& maske, char trenner)
{
    std::vector<std::string> zeilen;
    // The empty name stands for "no size chosen", so the result has either no lines or eleven.
    const std::string name = Gewinde_GewaehlterName(z);
    if (name.empty())
        return zeilen;
    zeilen.push_back("Gewinde: " + TrennerTauschen(name, trenner));
    for (const Gewindefeld& f : Gewindefelder)
        zeilen.push_back(std::string(f.Name) + ": " +
                         TrennerTauschen(ZahlAlsText(z.Werte.*f.Wert, maske), trenner));
    return zeilen;
}
