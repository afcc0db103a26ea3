#pragma once
// The pattern at full size: the annular sector at 1:1 in millimetres, to be
// tiled over A4 sheets, with the stations on both arcs, the chord of the outer
// arc and its rise for marking without the apex, and the apex where it lies on
// a sheet.
//
// Template coordinates are the pattern's: millimetres, the apex at (0, 0), the
// sector symmetric about the Y axis, y upwards. The sheet that holds it runs
// from -B/2 to B/2 across and from R - Hb to R upwards.
#include "modules/conefrustum/kegelstumpf.h"
#include "printing/schablone.h"

// The template of a pattern with n stations; an empty area (printed on no
// sheet) for a pattern not given. Its lines are made when its sheets are printed.
Vollschablone KegelSchablone(const Kegelstumpf& k, int n);
