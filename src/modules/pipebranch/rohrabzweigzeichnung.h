#pragma once
// The pipe branch's figures: the help sketch (the two pipes in side view and
// in section, with D, d, t, Beta and e; the quantity being entered in red),
// and the drawing view (the unrolled cut of the branch with its quarter
// lines above, the hole in the main pipe below).
#include <optional>

#include "drawing/papier.h"
#include "modules/pipebranch/rohrabzweig.h"

class Canvas;

// Size of the sketch at design size; on screen it stands centred in the box,
// on paper at 0.22 mm a unit, 15 mm from the left and 22 mm from the top.
inline constexpr int AbzwSkizzeBreite = 361;
inline constexpr int AbzwSkizzeHoehe = 345;

// The help sketch. hervor: the quantity being entered, drawn in red; none: all
// in their own colours.
void ZeichneHilfeRohrabzweig(Canvas& c, int breite, int hoehe, std::optional<AbzwFeld> hervor,
                             const Papier* papier);

// The drawing view on a box of breite x hoehe: the unrolled cut over the
// branch's circumference, closed 20 mm below its lowest point as on the
// template, with the quarter lines; below it the hole round the main pipe
// (u across, s up) with the top line of the main pipe and the point where the
// branch axis pierces it. Each fitted evenly into its part of the box. Values
// that do not hold: the box only.
void ZeichneRohrabzweig(Canvas& c, const AbzwMasse& m, int breite, int hoehe);

// Where the drawing view puts its two figures: mm of the template to pixels.
struct AbzwAnsichtsMass {
    double k = 0;  // pixels per mm
    double x0 = 0; // pixel of X = 0 (branch) or u = uMin (hole)
    double y0 = 0; // pixel of Y = 0 (branch) or s = sMin (hole)
};
struct AbzwAnsicht {
    AbzwAnsichtsMass abzweig, loch;
    int teilung = 0; // the y pixel between the two parts
};
AbzwAnsicht AbzwAnsichtPlanen(const AbzwMasse& m, int breite, int hoehe);
