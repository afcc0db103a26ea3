#pragma once
// The polygon's figures: the polygon drawn from its count and angle (screen
// and paper) and the fixed sketch of its quantities.
#include <optional>

#include "drawing/kreispunkte.h"
#include "drawing/papier.h"

class Canvas;

// What the polygon drawing reads from the page.
struct EckFigur {
    long double anzahl = 6;         // Wert of the count field
    std::optional<long double> chi; // Wert of the angle field; empty text: none
    int breite = 377;               // the paint box
    int hoehe = 329;
};

// Paint_nEcke. papier == nullptr: on screen (the box is cleared, nothing is
// drawn while the count or the angle is out of range).
void Paint_nEcke(Canvas& c, const EckFigur& f, const Papier* papier);

// Paint_nKoordinaten: the sketch on a box of that size.
void Paint_nKoordinaten(Canvas& c, int breite, int hoehe);
