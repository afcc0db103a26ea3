#pragma once
// The development's figures: the unrolled cut edge (screen and paper) and the
// help sketch of a cut cylinder.
#include "drawing/papier.h"

class Canvas;

// ZeichneAbwicklung: the closed outline of base line, end edges and cut line for
// the angle alpha. On screen (papier == nullptr) anzahl is the number of points
// and the curve fills a box of breite x hoehe at most at its nominal size; on
// paper anzahl is the number of intervals and the curve stands at a fixed size
// in millimetres (20 mm from the left, its base line 60 mm from the top).
void ZeichneAbwicklung(Canvas& c, double alpha, int anzahl, int breite, int hoehe, const Papier* papier);

// ZeichneHilfeAbwicklung: the cut cylinder in side view with diameter, height
// and angle, on a box of that size.
void ZeichneHilfeAbwicklung(Canvas& c, int breite, int hoehe);
