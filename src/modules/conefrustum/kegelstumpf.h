#pragma once
// The development of a truncated cone in sheet metal: the stored values, the
// checks of the fields, the pattern (an annular sector) and its point list.
// No toolkit here; the page reads the fields, calls these and shows the results.
//
// Symbols: large diameter D, small diameter d (0: a full cone), height H,
// slant height s, sheet thickness t. The pattern is laid out on the mean
// diameters Dm and dm; R and rho are its outer and inner radius, phi its angle
// in degrees. The apex stands at (0, 0), the pattern symmetric about the Y axis.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "export/koordinatenliste.h"

// Limits of the count of stations.
inline constexpr int KegelTeilungMin = 6;
inline constexpr int KegelTeilungMax = 400;
// The count a field left empty gets when the module is entered.
inline constexpr int KegelTeilungStart = 12;

// Which measure D and d are: outside, mean or inside of the sheet.
enum class Masse { Aussen, Mittel, Innen };

// The fields as typed: nullopt is an empty field.
struct KegelEingabe {
    std::optional<long double> D, d, H, s, t;
    Masse masse = Masse::Aussen;
};

// The field being left.
enum class KegelFeld { D, d, H, s, t };

// What leaving a field asks for.
enum class KegelPruefung {
    Gut,               // recompute
    Leeren,            // D exactly 0 (or D or t below 0): the field is emptied, then recompute
    KleinNichtKleiner, // d > D: message, field emptied, focus back
    Zylinder,          // d = D: the same, the message names the cylinder development
    MantelZuKurz,      // H = 0, s = 0, s <= (D - d) / 2, or so flat the pattern closes to a ring
    BlechZuDick,       // t >= d, or t >= D for the full cone
};
// The message of a refusal (empty for Gut and Leeren): caption "Fehlermeldung", stop icon.
std::string KegelMeldung(KegelPruefung p);

// The checks that join the left field with the others; a check runs only when
// all its fields are given, so the fields may be filled in any order.
KegelPruefung KegelFeldPruefen(KegelFeld feld, const KegelEingabe& e);

// The count as leaving its field leaves it, and the spin button's halves.
long double KegelTeilungBegrenzt(long double wert);
long double KegelTeilungHoch(long double wert);
long double KegelTeilungRunter(long double wert);

// The diameters the pattern is laid out on: D - t and d - t for outside
// measures, D + t and d + t for inside, D and d for mean; dm = 0 for a full cone.
struct MittlereDurchmesser {
    long double Dm = 0, dm = 0;
};
MittlereDurchmesser KegelMittelmasse(long double D, long double d, long double t, Masse masse);

// The pattern of one frustum, all values unrounded doubles.
struct Kegelstumpf {
    double D = 0, d = 0, H = 0, s = 0, t = 0;
    Masse masse = Masse::Aussen;
    double Dm = 0, dm = 0;                  // the diameters the pattern is laid out on
    double R = 0, rho = 0;                  // outer and inner radius of the pattern
    double phi = 0;                         // its angle, degrees
    double sehne = 0;                       // chord k of the outer arc
    double stich = 0;                       // rise of the outer arc over its chord
    double blechBreite = 0, blechHoehe = 0; // the sheet that holds the pattern
    double flaeche = 0;                     // the blank's area

    bool vollkegel() const { return rho == 0; }
    bool gueltig() const { return R > 0 && phi > 0; }
};

// Which input the recomputation took.
enum class KegelZweig {
    Keiner, // an incomplete or refused combination: nothing computed
    AusH,   // from the height: the slant height is shown
    AusS,   // from the slant height: the height is shown
};

// The recomputation: D, d and H or s given (H wins when both are), the checks
// of KegelFeldPruefen passed. On success z holds the new pattern; an arithmetic
// fault throws Rechenfehler and leaves z as it was.
KegelZweig KegelBerechnen(Kegelstumpf& z, const KegelEingabe& e);

// One station of the pattern: on the outer and the inner arc, and the outer
// one's distance from the middle of the chord, along it and across it.
struct KegelStation {
    double psi = 0; // degrees from the Y axis
    double XA = 0, YA = 0, XI = 0, YI = 0;
    double L = 0, Q = 0;
};
// The n stations from -phi/2 to +phi/2. Empty when n is below 2 or the pattern is not valid.
std::vector<KegelStation> KegelStationen(const Kegelstumpf& k, int n);

// The list as the memo shows it: the stations' heading and lines, then the
// chord's heading and lines. Empty when the pattern is not valid.
// maske: the current rounding's mask; trenner: Dezimaltrenner.
std::vector<std::string> KegelListe(const Kegelstumpf& k, int n, std::string_view maske, char trenner,
                                    bool nummerieren);

// The list for the exports: the outer stations and then the inner ones as
// points (the outer ones only for the full cone), and the pattern's outline as
// two arcs and two straight edges (for the full cone the edges meet at the
// apex and there is no inner arc).
Koordinatenliste KegelKoordinaten(const Kegelstumpf& k, int n, std::string_view maske, char trenner);

// Layer of the pattern's outline in the drawing.
inline constexpr const char* DxfLayerAbwicklung = "ABWICKLUNG";
