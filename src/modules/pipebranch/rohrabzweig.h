#pragma once
// The pipe branch: a branch pipe (outer diameter d, wall t) set on a main pipe
// (outer diameter D) at the angle Beta between the axes, its axis offset by e
// from the main axis. Its stored values, the checks of its fields, the
// recomputation, the cut of the branch (wrapped round the branch), the hole in
// the main pipe (wrapped round the main pipe) and the point list. No toolkit
// here; the page reads the fields, calls these and shows the results.
//
// The main pipe's axis is x; the branch axis passes closest to it at the
// point (0, e, 0) and runs along (cos Beta, 0, sin Beta). A point at the angle
// theta round the branch (theta = 0 on the side of the obtuse angle between
// the axes, 90 degrees on the side the offset points to) on the branch's
// cylinder of radius rho meets the main pipe's outer surface (R = D/2) at the
// distance along the branch axis
//   w(theta, rho) = [sqrt(R^2 - (rho sin theta + e)^2) - rho cos theta cos Beta] / sin Beta.
#include <string>
#include <string_view>
#include <vector>

// Limits of the count of points, and the count an empty field gets.
inline constexpr int AbzwTeilungMin = 6;
inline constexpr int AbzwTeilungMax = 400;
inline constexpr int AbzwTeilungStart = 16;
// Below this a diameter is refused.
inline constexpr long double AbzwKleinsteLaenge = 0.001L;
// The angle between the axes lies from 10 to 90 degrees; an empty field is 90.
inline constexpr long double AbzwBetaMin = 10;
inline constexpr long double AbzwBetaMax = 90;
inline constexpr long double AbzwBetaStart = 90;

// The module's stored values: the inputs of the last result and the results, unrounded.
struct RohrabzweigZustand {
    double Abzw_D = 0, Abzw_d = 0, Abzw_t = 0, Abzw_Beta = 0, Abzw_e = 0;
    double Abzw_Umfang = 0, Abzw_Hoehe = 0, Abzw_LochLaenge = 0, Abzw_LochBreite = 0;
};

// One input field: its value and whether it holds a text.
struct AbzwWert {
    long double wert = 0;
    bool gegeben = false;
};

// The five input fields as the page holds them.
struct AbzwEingaben {
    AbzwWert D, d, t, Beta, e;
};

// Which field is being left.
enum class AbzwFeld { D, d, t, Beta, e };

// What leaving a field asks for.
enum class AbzwPruefung {
    Gut,            // recompute
    Leeren,         // a diameter of exactly 0: the field is emptied, then recompute
    ZuKlein,        // a diameter below 0.001
    ZuGross,        // d > D or r + e > R: "Der Abzweig ist für das Hauptrohr zu groß !"
    BetaAusserhalb, // Beta outside 10 to 90 degrees
    WandZuDick,     // t >= r
    VersatzNegativ, // e < 0
};
// The field's own check first, then the checks that join it with another
// field, each only when both fields are given. Every answer but Gut and
// Leeren: message, field emptied, focus back, no recomputation.
AbzwPruefung AbzwFeldPruefen(AbzwFeld feld, const AbzwEingaben& ein);

// The count as leaving its field leaves it, and the spin button's halves.
long double AbzwTeilungBegrenzt(long double wert);
long double AbzwTeilungHoch(long double wert);
long double AbzwTeilungRunter(long double wert);

// The geometry of one set of values, in mm and degrees.
struct AbzwMasse {
    long double D = 0, d = 0, t = 0, Beta = 90, e = 0;

    long double R() const { return D / 2; }
    long double r() const { return d / 2; }
    long double ri() const { return d / 2 - t; }
};

// The values of the fields as the calculation takes them: an empty t or e
// is 0, an empty Beta is 90 degrees.
AbzwMasse AbzwMasseAus(const AbzwEingaben& ein);
// A set of values the geometry holds for: 0 < d <= D, r + e <= R,
// 10 <= Beta <= 90, 0 <= t < r, e >= 0.
bool AbzwGueltig(const AbzwMasse& m);

// w(theta, rho), theta in radians.
long double AbzwW(const AbzwMasse& m, long double theta, long double rho);

// Where the wall at theta (radians) is cut: the largest w over rho from ri to
// r, and the rho it lies at (w is concave in rho: the largest value can lie
// inside the wall).
struct AbzwSchnitt {
    long double w = 0, rho = 0;
};
AbzwSchnitt AbzwWandSchnitt(const AbzwMasse& m, long double theta);

// The hole at theta (radians): the arc s round the main pipe and u along its axis
// of the bore (radius ri).
struct AbzwLochpunkt {
    long double s = 0, u = 0;
};
AbzwLochpunkt AbzwLoch(const AbzwMasse& m, long double theta);

// Where the branch axis pierces the main pipe's outer surface, as a hole point:
// the mark that places the hole template.
AbzwLochpunkt AbzwAchspunkt(const AbzwMasse& m);

// The extremes over the whole circle, to far below 0.0001 mm.
struct AbzwKennwerte {
    long double wMin = 0, wMax = 0; // of the wall's cut
    long double sMin = 0, sMax = 0; // of the hole round the main pipe
    long double uMin = 0, uMax = 0; // of the hole along the main pipe
};
AbzwKennwerte AbzwKennwerteBerechnen(const AbzwMasse& m);

// The recomputation: runs when D and d are given and the values hold
// together; on success the stored values are the new results (the circumference
// pi d, the cut height, the hole's length and width). A fault throws
// Rechenfehler and leaves z as it was.
bool Rohrabzweig_Berechnen(RohrabzweigZustand& z, const AbzwEingaben& ein, long double n);

// One point of the list: the angle in degrees, the branch template's X and Y,
// the hole template's S and U; rho is the wall's radius the cut is governed by.
struct AbzwPunkt {
    double W = 0, X = 0, Y = 0, S = 0, U = 0;
    double rho = 0;
};

// The n stations theta_i = i 360 / (n - 1), the first and the last at the
// seam. Empty when n is below 2 or the values do not hold. A fault throws Rechenfehler.
std::vector<AbzwPunkt> AbzwPunkte(const AbzwMasse& m, int n);

// The heading line and one line per station; empty when the values do not
// hold. maske: the current rounding's mask; trenner: Dezimaltrenner.
std::vector<std::string> Rohrabzweig_inMemo(const AbzwMasse& m, int n, std::string_view maske, char trenner,
                                            bool nummerieren);
// The same lines for stations already worked out (n of them); empty for none.
std::vector<std::string> AbzwZeilen(const std::vector<AbzwPunkt>& punkte, std::string_view maske,
                                    char trenner, bool nummerieren);

// The outlines of the two templates in mm: the branch cut as X = r theta from
// 0 to pi d in steps of at most schritt mm, with Y = w - min w; the hole as
// (u, s), closed, a point at least every schritt mm of the bore's
// circumference. Both have a point on each quarter of the circle.
struct AbzwKontur {
    std::vector<double> x, y;
};
AbzwKontur AbzwAbzweigKontur(const AbzwMasse& m, double schritt);
AbzwKontur AbzwLochKontur(const AbzwMasse& m, double schritt);
