#pragma once
// The pattern at full size: the annular sector at 1:1 in millimetres, tiled
// over as many sheets as it needs, by the rules of the cylinder development's
// template (the same margins, the 5 mm overlap marked dashed on the upper or
// left sheet, "Blatt r/c", the 100 mm check bar on every sheet).
//
// Template coordinates are the pattern's: millimetres, the apex at (0, 0), the
// sector symmetric about the Y axis, y upwards. The sheet that holds it runs
// from -B/2 to B/2 across and from R - Hb to R upwards.
#include <string>

#include "drawing/papier.h"
#include "modules/conefrustum/kegelstumpf.h"
#include "printing/druckrahmen.h"

// The tiling of one pattern on sheets of one orientation.
struct KegelSchablonenPlan {
    Kegelstumpf k;
    int n = 0;                    // stations marked on the arcs
    double xmin = 0, ymax = 0;    // the pattern's sheet: its left and top edge
    double breite = 0, hoehe = 0; // and its size (B x Hb)
    // The printable area of a sheet and the window on it that shows the template (mm).
    double blattBreite = 0, blattHoehe = 0;
    double fensterLinks = 0, fensterOben = 0, fensterBreite = 0, fensterHoehe = 0;
    // Sheets needed across and down (as real numbers, so a huge pattern does not overflow).
    double spalten = 0, reihen = 0;

    double blaetter() const { return spalten * reihen; }
    // Printable: a valid pattern on at most SchabloneHoechstensBlaetter sheets.
    bool druckbar() const;
    // Template coordinates at the window's left and top edge of the sheets in
    // column spalte and row reihe (both from 0; rows from the top).
    double links(int spalte) const;
    double oben(int reihe) const;
};

// The plan for a pattern with n stations on sheets with a printable area of breiteMm x hoeheMm.
KegelSchablonenPlan KegelSchablonePlanen(const Kegelstumpf& k, int n, double breiteMm, double hoeheMm);

// Across (landscape) when that needs fewer sheets; breiteMm x hoeheMm is the
// printable area of the sheet upright.
bool KegelSchabloneQuer(const Kegelstumpf& k, double breiteMm, double hoeheMm);

// Sheet (reihe, spalte) on a canvas of that paper (its pixels per millimetre).
// werte: the line of values in the header.
void KegelSchablonenBlatt(Canvas& c, const Papier& papier, const KegelSchablonenPlan& p, int reihe,
                          int spalte, const std::string& werte);

// All sheets as the pages of a print job, row by row, on the device's
// printable area and its paper. False when the device failed or nothing is printable.
bool KegelSchabloneDrucken(DruckSeiten& seiten, const Papier& papier, const Kegelstumpf& k, int n,
                           const std::string& werte);
