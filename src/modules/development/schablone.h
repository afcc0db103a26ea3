#pragma once
// The development at full size: the cut line of the pipe at 1:1 in millimetres,
// tiled over as many sheets as it needs, to be taped together and wrapped
// round the pipe. Neighbouring sheets share a strip of 5 mm: the upper or left
// sheet marks it with a dashed line, the next sheet is cut along its solid
// edge line and laid onto that dashed line. Every sheet names its row and
// column and carries a bar of exactly 100 mm to check that the printer did
// not scale the page.
//
// Template coordinates are millimetres: x along the circumference from the
// left end edge (0 to U = pi D), y upwards from the lowest point of the cut
// line (0 to H = D tan alpha); below it lies a strip of 20 mm so the template
// holds together at its lowest point, closed by the base line.
#include <string>
#include <vector>

#include "printing/druckrahmen.h"

inline constexpr double SchabloneUeberlappung = 5; // mm shared by neighbouring sheets
inline constexpr double SchabloneZugabe = 20;      // mm below the lowest point of the cut line
inline constexpr double SchabloneRand = 5;         // mm of blank paper round the outline
inline constexpr double SchabloneSeitenrand = 3;   // mm from the printable edge to the window, left and right
inline constexpr double SchabloneKopf = 14;        // mm of the header above the window
inline constexpr double SchabloneFuss = 16;        // mm of the footer (check bar) below the window
inline constexpr double SchabloneLinie = 0.3;      // mm, the outline's line
inline constexpr double SchablonePruefmass = 100;  // mm, the check bar
inline constexpr int SchabloneHoechstensBlaetter = 100;

// The tiling of one template on sheets of one orientation.
struct SchablonenPlan {
    double D = 0, alpha = 0;
    double umfang = 0, hoehe = 0; // U and H in mm
    // The printable area of a sheet and the window on it that shows the template (mm).
    double blattBreite = 0, blattHoehe = 0;
    double fensterLinks = 0, fensterOben = 0, fensterBreite = 0, fensterHoehe = 0;
    // Sheets needed across and down (as real numbers, so a huge template does not overflow).
    double spalten = 0, reihen = 0;

    double blaetter() const { return spalten * reihen; }
    // Printable: a valid template on at most SchabloneHoechstensBlaetter sheets.
    bool druckbar() const;
    // Template coordinates shown at the window's left and top edge of the
    // sheets in column spalte and row reihe (both from 0; rows from the top).
    double links(int spalte) const;
    double oben(int reihe) const;
};

// The plan for D and alpha on sheets with a printable area of breiteMm x hoeheMm.
// D must be above 0 and alpha between 0 and 90 (exclusive), else no sheet is planned.
SchablonenPlan SchablonePlanen(double D, double alpha, double breiteMm, double hoeheMm);

// Across (landscape) when that needs fewer sheets; breiteMm x hoeheMm is the
// printable area of the sheet upright.
bool SchabloneQuer(double D, double alpha, double breiteMm, double hoeheMm);

// Height of the cut line above its lowest point at x (0 to U), mm.
double SchablonenHoehe(const SchablonenPlan& p, double x);

// The sheet's label: "Blatt <row>/<column>" (both from 1).
std::string SchablonenBlattName(int reihe, int spalte);

// Sheet (reihe, spalte) on a canvas of that paper (its pixels per millimetre).
// werte: the line of values in the header.
void SchablonenBlatt(Canvas& c, const Papier& papier, const SchablonenPlan& p, int reihe, int spalte,
                     const std::string& werte);

// All sheets of the template as the pages of a print job, row by row, on the
// device's printable area and its paper. False when the device failed or nothing is printable.
bool SchabloneDrucken(DruckSeiten& seiten, const Papier& papier, double D, double alpha,
                      const std::string& werte);
