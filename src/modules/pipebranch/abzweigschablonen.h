#pragma once
// The pipe branch's two templates at full size: the cut of the branch, to be
// wrapped round the branch (X along its outer circumference from the seam at
// 0 degrees, Y up from the lowest point of the cut, closed 20 mm below it),
// and the hole, to be wrapped round the main pipe (u along the main pipe, s
// round it from its top line), with the point where the branch axis pierces
// the main pipe.
#include "modules/pipebranch/rohrabzweig.h"
#include "printing/schablone.h"

inline constexpr double AbzwSchablonenZugabe = 20; // mm below the lowest point of the cut
inline constexpr double AbzwLochRand = 15;         // mm of the reference lines beyond the hole

// The layers of both: the reference lines and texts, the marks to transfer, the outline.
inline constexpr std::size_t AbzwHilfslinien = 0, AbzwMarken = 1, AbzwUmriss = 2;

// Empty outlines when the values do not hold.
Vollschablone AbzweigSchablone(const AbzwMasse& m);
Vollschablone LochSchablone(const AbzwMasse& m);
