#pragma once
// The polygon's figures: the polygon drawn from its count and angle (screen
// and paper) and the fixed sketch of its quantities.
#include <optional>

#include "drawing/papier.h"

class Canvas;

// The polygon and the bolt circle on paper: a radius of 40 mm around a centre
// 55 mm from the left and the top; sx, sy scale screen offsets, k the vertical radii.
struct PapierMass {
    int cx = 0, cy = 0, p = 145;
    double sx = 1, sy = 1, k = 1;
};
PapierMass KreisAufPapier(const Papier& papier);
// On screen: 145 pixels around the middle of the box, no scaling.
PapierMass KreisAufSchirm(int breite, int hoehe);

// What the polygon drawing reads from the page.
struct EckFigur {
    long double anzahl = 6;         // Wert of the count field
    std::optional<long double> chi; // Wert of the angle field; empty text: none
    int breite = 377;               // the paint box
    int hoehe = 329;
};

// Canvas point of the corner at angle A on a circle of p pixels (vertical radius
// scaled by k) around (cx, cy): exact on the axes, else both coordinates
// truncated after the addition.
struct Pixel {
    int x = 0, y = 0;
    friend bool operator==(const Pixel&, const Pixel&) = default;
};
Pixel EckPunkt(long double A, int cx, int cy, int p, double k);

// True at the angles that lie exactly on an axis (0, 90, 180, 270, 360, -90).
bool AufAchse(long double A);

// Paint_nEcke. papier == nullptr: on screen (the box is cleared, nothing is
// drawn while the count or the angle is out of range).
void Paint_nEcke(Canvas& c, const EckFigur& f, const Papier* papier);

// Paint_nKoordinaten: the sketch on a box of that size.
void Paint_nKoordinaten(Canvas& c, int breite, int hoehe);
