#pragma once
// The bolt circle: its stored values, the calculation, the limits of its count
// and angle, and the coordinate list. No toolkit here.
#include <string>
#include <string_view>
#include <vector>

#include "export/koordinatenliste.h"

inline constexpr int LochAnzahlMin = 1;
inline constexpr int LochAnzahlMax = 600;

// The stored values; the reset leaves them.
struct LochkreisZustand {
    double LK_D = 0;
    double LK_Alpha = 0;
};

// Check_GLochkreis without the page: whether Lochkreis_Berechnen runs.
bool Check_GLochkreisEntscheiden(long double D, long double nWert);

struct LochkreisRechnung {
    bool DUebernommen = false; // D was taken (the angle field is enabled)
    bool gezeigt = false;      // LK_Alpha was computed and is to be shown
};

// Lochkreis_Berechnen: D and the count as their fields hold them. A fault
// throws Rechenfehler and leaves z as it was.
LochkreisRechnung Lochkreis_Berechnen(LochkreisZustand& z, long double D, long double nWert);

// The count as its change handler leaves it: empty or below 1 is 1, above 600 is 600.
long double LochAnzahlBegrenzt(long double wert);

// Limits of the angle of the first hole: -90..90, for a single hole -360..360.
struct Grenzen {
    double unten, oben;
};
Grenzen LochChiGrenzen(long double nWert);

// The hole centres as Lochkreis_Liste lists them, unrounded; empty when n
// (truncated) is outside 1 to 600.
std::vector<Koordinatenpunkt> Lochkreis_Punkte(double n, double chi, double D, double Xm, double Ym);

// The diameter of the holes in the drawing: 2 mm around each centre on a
// circle of 40 mm radius, so a twentieth of the bolt circle's diameter.
double LochDurchmesserDerZeichnung(double D);

// Lochkreis_Liste: heading and one line per hole; empty when n (truncated)
// is outside 1 to 600. A hole beyond the range of a double throws Rechenfehler.
std::vector<std::string> Lochkreis_Liste(double n, double chi, double D, double Xm, double Ym,
                                         std::string_view maske, char trenner, bool nummerieren);
