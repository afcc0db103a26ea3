#pragma once
// Points on a circle as the polygon and the bolt circle draw them: the circle
// of 145 pixels on screen or 40 mm on paper, and the canvas point of an angle.
#include "drawing/papier.h"

// The polygon and the bolt circle on paper: a radius of 40 mm around a centre
// 55 mm from the left and the top; sx, sy scale screen offsets, k the vertical radii.
struct PapierMass {
    int cx = 0, cy = 0, p = 145;
    double sx = 1, sy = 1, k = 1;
};
PapierMass KreisAufPapier(const Papier& papier);
// On screen: 145 pixels around the middle of the box, no scaling.
PapierMass KreisAufSchirm(int breite, int hoehe);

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
