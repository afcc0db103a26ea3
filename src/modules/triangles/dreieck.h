#pragma once
// Stored values of the triangle page, shared by the right triangle and the
// general triangle, and what both compute from a solved triangle: the area,
// the circumradius and the three heights. Each value is a 64-bit double,
// 0 for "not given"; every solver run first takes them over from the fields.

// The fields of the page in their order, as the solvers name them.
enum DreieckFeld { FeldA = 0, FeldB, FeldC, FeldAlpha, FeldBeta, FeldGamma };

struct DreieckZustand {
    double Dreieck_a = 0, Dreieck_b = 0, Dreieck_c = 0;
    double Dreieck_Alpha = 0, Dreieck_Beta = 0, Dreieck_Gamma = 0;
    double Dreieck_Hoehe = 0, Dreieck_Flaeche = 0;
    // The selected run-time button 1 to 3: the orientation of the right
    // triangle, the height shown of the general one. Kept across module switches.
    short Dreieck_Auswahl = 0;
};

// The value part of the page's reset: the eight stored values and the flag to 0.
void Dreieckseite_Werte_Neu(DreieckZustand& z, short& berechnet);

// Heron's area in the form P = a + b + c, sqrt(P (P - 2a) (P - 2b) (P - 2c)) / 4.
// A fault (a product below 0, overflow) throws Rechenfehler.
long double Dreieck_Heron(long double a, long double b, long double c);

// The radius of the circumscribed circle, a b c / (4 area), of the stored values.
// Throws Rechenfehler when it cannot be computed (no area).
long double Dreieck_Umkreisradius(const DreieckZustand& z);

// The height the general triangle's button n shows: 1 c sin(alpha) (from B onto b),
// 2 b sin(gamma) (from A onto a), 3 a sin(beta) (from C onto c). An angle above
// 90 degrees takes the sine of 180 minus it.
long double Dreieck_HoeheVon(const DreieckZustand& z, int knopf);
