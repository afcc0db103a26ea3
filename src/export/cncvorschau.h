#pragma once
// The preview of a CNC program: the top view of the holes in list order with
// their numbers, the contour in black, the tool centre's path in blue (rapid
// moves dashed), the start point marked; scaled to fit the box.
#include "drawing/canvas.h"
#include "export/cnc.h"

// Pixels kept free around the figure.
inline constexpr int CncVorschauRand = 24;
// Numbers stand at least this far apart; between them the holes go without.
inline constexpr int CncVorschauNummernAbstand = 18;

// The box of breite x hoehe pixels is filled and the path drawn; an empty
// path (a wrong value) leaves only the filled box and the points.
void CncVorschauZeichnen(Canvas& c, const CncBahn& bahn, int breite, int hoehe);

// Where a point of the path falls in the box (the transformation of the drawing).
struct CncMassstab {
    double faktor = 1;
    double x0 = 0, y0 = 0; // the world point at the box's centre
    int breite = 0, hoehe = 0;
    int px(double x) const;
    int py(double y) const;
};
CncMassstab CncVorschauMassstab(const CncBahn& bahn, int breite, int hoehe);
