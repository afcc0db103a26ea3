#pragma once
// The cylinder development: its stored values, the checks of its fields, the
// recomputation and the point list. No toolkit here; the page reads the
// fields, calls these and shows the results.
#include <string>
#include <string_view>
#include <vector>

// Limits of the count of points.
inline constexpr int AbwikTeilungMin = 6;
inline constexpr int AbwikTeilungMax = 400;
// The count a field left empty gets when the module is entered.
inline constexpr int AbwikTeilungStart = 16;
// Below this a diameter or a circumference is refused.
inline constexpr long double AbwikKleinsteLaenge = 0.001L;
// The angle lies strictly between 0 and this.
inline constexpr long double AbwikAlphaMax = 90;

// The module's stored values: the last results, unrounded.
struct AbwicklungZustand {
    double Abwik_D = 0, Abwik_Alpha = 0, Abwik_Umfang = 0, Abwik_Hoehe = 0;
};

// What leaving the diameter or the circumference field asks for.
enum class LaengePruefung {
    Gut,     // recompute
    Leeren,  // exactly 0: the field is emptied, then recompute
    ZuKlein, // message, field emptied, focus back, then recompute
};
LaengePruefung AbwikLaengePruefen(long double wert, bool leer);

// What leaving the angle field asks for.
enum class AlphaPruefung {
    Gut,          // recompute (an empty field too)
    NichtPositiv, // message, field emptied, focus back, no recomputation
    ZuGross,      // the same with its own message
};
AlphaPruefung AbwikAlphaPruefen(long double wert, bool leer);

// The count as leaving its field leaves it: below 6 is 6, above 400 is 400.
long double AbwikTeilungBegrenzt(long double wert);
// The spin button's halves: one up (at most 400), one down (at least 6).
long double AbwikTeilungHoch(long double wert);
long double AbwikTeilungRunter(long double wert);

// Which input the recomputation took.
enum class AbwicklungZweig {
    Keiner,    // an incomplete combination: nothing computed
    AusD,      // from the diameter: height and circumference are shown
    AusUmfang, // from the circumference: diameter and height are shown
};

// Steps 2 and 3 of the recomputation: D, alpha, U and n as their fields hold
// them. On success the four stored values are the new results; an arithmetic
// fault throws Rechenfehler and leaves z as it was.
AbwicklungZweig Abwicklung_Berechnen(AbwicklungZustand& z, long double D, long double alpha, long double U,
                                     long double n);

// The height D tan alpha as the text view shows it (0 when one of them is 0).
double AbwikHoehe(long double D, long double alpha);

// One point of the cut line.
struct AbwicklungPunkt {
    double X = 0, Y = 0;
};

// The n points of the cut line over the developed width 2 r pi: X in equal
// steps from 0, Y the height above the lowest point, r tan alpha (1 + sin phi).
// Empty when n is below 2. A fault throws Rechenfehler.
std::vector<AbwicklungPunkt> AbwicklungPunkte(double r, double alpha, int n);

// Abwicklung_inMemo without the memo: the heading line and one line per point,
// r = D / 2 and alpha from their fields. Empty when one of them is not above 0
// (the list is then left as it is). maske: the current rounding's mask;
// trenner: Dezimaltrenner.
std::vector<std::string> Abwicklung_inMemo(double r, double alpha, int n, std::string_view maske,
                                           char trenner, bool nummerieren);
