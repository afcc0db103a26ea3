#pragma once
// The bolt circle's figures: the holes on their circle (screen and paper) and
// the fixed sketch of its quantities.
#include "drawing/kreispunkte.h"

class Canvas;

struct LochFigur {
    long double anzahl = 6; // Wert of the count field
    long double chi = 0;    // Wert of the angle field
    int breite = 377;       // the paint box
    int hoehe = 329;
};

// Paint_Lochkreis. papier == nullptr: on screen. Nothing is drawn while the
// count or the angle is out of its range.
void Paint_Lochkreis(Canvas& c, const LochFigur& f, const Papier* papier);

// Paint_GL_Koordinaten: the sketch on a box of that size.
void Paint_GL_Koordinaten(Canvas& c, int breite, int hoehe);
