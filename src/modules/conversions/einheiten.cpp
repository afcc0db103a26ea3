/*
 * Converts one given length, area or volume into seven units at once. Each kind has a table whose
 * row is the given unit and whose columns are the targets; one shared routine applies that row to
 * the value. Einheit_Umrechnen stands in front of it and goes on to convert when exactly one input
 * is above zero. The results go into a state object the caller owns. Tables, labels and fields
 * share one order, so column i, label i and field i + 1 must stay the same unit.
 */
#include "modules/conversions/einheiten.h"

#include "numedit/rechenfehler.h"


namespace {

using F = EinheitFaktor;
// The 1 is not used in the calculation: for Gleich, Umrechnen stores the value itself.
constexpr F Gl{F::Gleich, 1};
constexpr F Mal(long double c)
{
    return {F::Mal, c};
}
// Division is a kind of its own because 1000 is exact in binary and 0.001 is not. Dividing by the
// whole number avoids the error of a rounded factor.
constexpr F Durch(long double c)
{
    return {F::Durch, c};
}

// Pointers to members let the numbered fields be reached by index. The order here defines what
// field 1 to 7 means.
constexpr double EinheitZustand::*Felder[7] = {&EinheitZustand::Einheit_Wert1, &EinheitZustand::Einheit_Wert2,
                                               &EinheitZustand::Einheit_Wert3, &EinheitZustand::Einheit_Wert4,
                                               &EinheitZustand::Einheit_Wert5, &EinheitZustand::Einheit_Wert6,
                                               &EinheitZustand::Einheit_Wert7};

// clang-format off
// Km, m, dm, cm, mm, µm, Inch.
const EinheitTabelle Laenge = {{
    {Gl, Mal(1000), Mal(10000), Mal(100000), Mal(1000000), Mal(1000000000), Mal(39370.0787401575L)},
    {Durch(1000), Gl, Mal(10), Mal(100), Mal(1000), Mal(1000000), Mal(39.3700787401575L)},
    {Durch(10000), Durch(10), Gl, Mal(10), Mal(100), Mal(100000), Mal(3.93700787401575L)},
    {Durch(100000), Durch(100), Durch(10), Gl, Mal(10), Mal(10000), Mal(0.393700787401575L)},
    {Durch(1000000), Durch(1000), Durch(100), Durch(10), Gl, Mal(1000), Mal(0.0393700787401575L)},
    {Durch(1000000000), Durch(1000000), Durch(100000), Durch(10000), Durch(1000), Gl,
     Mal(0.0000393700787401575L)},
    {Mal(0.0000254L), Mal(0.0254L), Mal(0.254L), Mal(2.54L), Mal(25.4L), Mal(25400), Gl},
}};

// km², ha, a, m², dm², cm², mm².
const EinheitTabelle Flaeche = {{
    {Gl, Mal(100), Mal(10000), Mal(1000000), Mal(100000000), Mal(10000000000), Mal(1000000000000)},
    {Durch(100), Gl, Mal(100), Mal(10000), Mal(1000000), Mal(100000000), Mal(10000000000)},
    {Durch(10000), Durch(100), Gl, Mal(100), Mal(10000), Mal(1000000), Mal(100000000)},
    {Durch(1000000), Durch(10000), Durch(100), Gl, Mal(100), Mal(10000), Mal(1000000)},
    {Durch(100000000), Durch(1000000), Durch(10000), Durch(100), Gl, Mal(100), Mal(10000)},
    {Durch(10000000000), Durch(100000000), Durch(1000000), Durch(10000), Durch(100), Gl, Mal(100)},
    {Durch(1000000000000), Durch(10000000000), Durch(100000000), Durch(1000000), Durch(10000), Durch(100), Gl},
}};

// m³, hl, l, dm³, cm³, mm³, Imperial gallon (4.545963 l).
const EinheitTabelle Volumen = {{
    {Gl, Mal(10), Mal(1000), Mal(1000), Mal(1000000), Mal(1000000000), Mal(219.975393552478L)},
    {Durch(10), Gl, Mal(100), Mal(100), Mal(100000), Mal(100000000), Mal(21.9975393552478L)},
    {Durch(1000), Durch(100), Gl, Gl, Mal(1000), Mal(1000000), Mal(0.219975393552478L)},
    {Durch(1000), Durch(100), Gl, Gl, Mal(1000), Mal(1000000), Mal(0.219975393552478L)},
    {Durch(1000000), Durch(100000), Durch(1000), Durch(1000), Gl, Mal(1000), Mal(0.000219975393552478L)},
    {Durch(1000000000), Durch(100000000), Durch(1000000), Durch(1000000), Durch(1000), Gl,
     Mal(0.000000219975393552478L)},
    {Mal(0.004545963L), Mal(0.04545963L), Mal(4.545963L), Mal(4.545963L), Mal(4545.963L), Mal(4545963), Gl},
}};

// Same order as the columns of the table Laenge. Reordering one without the other would put
// results under the wrong unit.
const std::array<EinheitBeschriftung, 7> LaengeLabels = {{
    {"Km", 188}, {"m", 192}, {"dm", 188}, {"cm", 188}, {"mm", 186}, {"µm", 188}, {"Inch", 185},
}};
const std::array<EinheitBeschriftung, 7> FlaecheLabels = {{
    {"Quadratkilometer - km²", 130}, {"Hektar - ha", 165}, {"Ar - a", 182}, {"Quadratmeter - m²", 144},
    {"Quadratdezimeter - dm²", 127}, {"Quadratzentimeter - cm²", 127}, {"Quadratmillimeter - mm²", 127},
}};
const std::array<EinheitBeschriftung, 7> VolumenLabels = {{
    {"Kubikmeter - m³", 151}, {"Hektoliter - hl", 159}, {"Liter - l", 178}, {"Kubikdezimeter - dm³", 135},
    {"Kubikzentimeter - cm³", 134}, {"Kubikmillimeter - mm³", 134}, {"Imperial gallon(s)", 146},
}};
// clang-format on

// A result as it is stored: one that no double holds is an overflow.
double Speichern(long double x)
{
    return AlsDouble(Pruefe(x));
}

// The given value picks the row and each column yields one field. Example: gegeben = 7 and x = 2
// with the lengths is two inches; column 5 holds Mal(25.4), so field 5 becomes 50.8 mm.
void Umrechnen(const EinheitTabelle& t, EinheitZustand& z, int gegeben, long double x)
{
    // The checked access also covers a wrong field number: 0 turns into a huge index and at()
    // throws std::out_of_range.
    const auto& zeile = t.at(static_cast<std::size_t>(gegeben - 1));
    // The results are collected in a local copy. If Speichern throws in the middle of the row, z
    // still holds its former values.
    EinheitZustand n;
    for (int i = 0; i < 7; ++i) {
        const EinheitFaktor& f = zeile[static_cast<std::size_t>(i)];
        switch (f.art) {
        case EinheitFaktor::Gleich:
            n.*Felder[i] = Speichern(x);
            break;
        case EinheitFaktor::Mal:
            // The product is formed in long double and narrowed once, when it is stored.
            n.*Felder[i] = Speichern(x * f.c);
            break;
        case EinheitFaktor::Durch:
            n.*Felder[i] = Speichern(x / f.c);
            break;
        }
    }
    z = n;
}

} // namespace

double& EinheitWert(EinheitZustand& z, int feld)
{
    // Fields count from 1, the array from 0. The number is not tested here, so the caller must
    // keep it within 1 to 7.
    return z.*Felder[feld - 1];
}

double EinheitWert(const EinheitZustand& z, int feld)
{
    return z.*Felder[feld - 1];
}

const std::array<EinheitBeschriftung, 7>& EinheitBeschriftungen(EinheitArt art)
{
    // There is no default branch, so a compiler can warn when a new kind is added without its
    // labels. Lengths leave the switch and take the return below.
    switch (art) {
    case EinheitArt::Flaeche:
        return FlaecheLabels;
    case EinheitArt::Volumen:
        return VolumenLabels;
    case EinheitArt::Laenge:
        break;
    }
    return LaengeLabels;
}

const EinheitTabelle& EinheitFaktoren(EinheitArt art)
{
    switch (art) {
    case EinheitArt::Flaeche:
        return Flaeche;
    case EinheitArt::Volumen:
        return Volumen;
    case EinheitArt::Laenge:
        break;
    }
    // The tables are constants of the program, so the returned reference stays valid for the
    // caller.
    return Laenge;
}

void Laenge_Umrechnen(EinheitZustand& z, int gegeben, long double x)
{
    Umrechnen(Laenge, z, gegeben, x);
}

void Flaeche_Umrechnen(EinheitZustand& z, int gegeben, long double x)
{
    Umrechnen(Flaeche, z, gegeben, x);
}

void Volumen_Umrechnen(EinheitZustand& z, int gegeben, long double x)
{
    Umrechnen(Volumen, z, gegeben, x);
}

bool Einheit_Umrechnen(EinheitZustand& z, EinheitArt art, const std::array<long double, 7>& werte)
{
    // Each field's value is stored; those above 0 count as given.
    int anzahl = 0;
    // The last field above zero. It identifies the given one only once anzahl is known to be 1.
    int gegeben = 0;
    for (int i = 0; i < 7; ++i) {
        const long double w = werte[static_cast<std::size_t>(i)];
        if (w > 0) {
            // This writes straight into z, unlike Umrechnen. If an input throws here, the fields
            // before it are already changed, so the caller has to reset the state after the
            // exception.
            EinheitWert(z, i + 1) = Speichern(w);
            ++anzahl;
            gegeben = i + 1;
        } else {
            // Zero and negative inputs both count as not given.
            EinheitWert(z, i + 1) = 0;
        }
    }
    // With no value, or with two such as 5 m and 3 cm, nothing is converted, yet z now holds the
    // inputs as read.
    if (anzahl != 1)
        return false;
    // Taken from the inputs and not from z, whose copy has already been narrowed to double.
    const long double x = werte[static_cast<std::size_t>(gegeben - 1)];
    switch (art) {
    case EinheitArt::Flaeche:
        Flaeche_Umrechnen(z, gegeben, x);
        break;
    case EinheitArt::Laenge:
        Laenge_Umrechnen(z, gegeben, x);
        break;
    case EinheitArt::Volumen:
        Volumen_Umrechnen(z, gegeben, x);
        break;
    }
    return true;
}
