#pragma once
// The cone frustum's figures: the help sketch (the frustum in side view with
// its measures) and the pattern drawn to fit its box.
#include "drawing/papier.h"
#include "modules/conefrustum/kegelstumpf.h"

class Canvas;

// Which of height and slant height the user entered: its measure is drawn in red.
enum class KegelEingegeben { Keines, Hoehe, Mantellinie };

// The frustum in side view with D, d, H, s and the sheet thickness t, in the
// box (x, y, breite, hoehe) in pixels. On screen the box is filled silver;
// on paper (papier set) nothing is cleared and the kind of measure stands below.
void ZeichneHilfeKegelstumpf(Canvas& c, int x, int y, int breite, int hoehe, KegelEingegeben eingegeben,
                             Masse masse, const Papier* papier);

// Where the pattern stands in a box: its scale and the pixel of the apex.
struct MusterAbbildung {
    double k = 0;          // pixels per millimetre
    double x0 = 0, y0 = 0; // the apex
    double X(double x) const { return x0 + k * x; }
    double Y(double y) const { return y0 - k * y; }
};
// The pattern's sheet fitted into breite x hoehe with a margin of rand pixels, centred.
MusterAbbildung KegelMusterEinpassen(const Kegelstumpf& k, int breite, int hoehe, int rand);

// The pattern filling a box of breite x hoehe (silver): the outline in red,
// the n stations on both arcs as blue crosses, the chord dashed with "k" at
// its middle and the rise from there to the arc dotted. Nothing but the
// background when the pattern is not valid.
void ZeichneKegelMuster(Canvas& c, const Kegelstumpf& k, int n, int breite, int hoehe);
