#pragma once
// A template at full size, tiled over as many sheets as it needs, to be taped
// together and wrapped round a pipe: any outline in millimetres, laid out as
// the cylinder development lays out its template. Neighbouring sheets share a
// strip of 5 mm: the upper or left sheet marks it with a dashed line, the next
// sheet is cut along its solid edge line and laid onto that dashed line. Every
// sheet names its row and column, carries the header with the values and a
// bar of exactly 100 mm to check that the printer did not scale the page.
//
// Template coordinates are millimetres, x to the right and y upwards.
#include <string>
#include <vector>

#include "printing/druckrahmen.h"

inline constexpr double BlattUeberlappung = 5; // mm shared by neighbouring sheets
inline constexpr double BlattRand = 5;         // mm of blank paper round the outline
inline constexpr double BlattSeitenrand = 3;   // mm from the printable edge to the window, left and right
inline constexpr double BlattKopf = 14;        // mm of the header above the window
inline constexpr double BlattFuss = 16;        // mm of the footer (check bar) below the window
inline constexpr double BlattLinie = 0.3;      // mm, the outline's line
inline constexpr double BlattPruefmass = 100;  // mm, the check bar
inline constexpr int BlattHoechstens = 100;    // sheets at most

struct SchablonenPunkt {
    double x = 0, y = 0;
};
using SchablonenZug = std::vector<SchablonenPunkt>;

// What a template shows.
struct Vollschablone {
    std::string titel; // the header's first words ("Rohrabzweig, Abzweig 1:1")
    // The area the sheets cover (the outline and its marks), without the blank border.
    double links = 0, rechts = 0, unten = 0, oben = 0;
    std::vector<SchablonenZug> umriss;      // the outline: solid black, cut along it
    std::vector<SchablonenZug> hilfslinien; // reference lines: grey, dashed
    std::vector<SchablonenZug> marken;      // marks to transfer: blue, solid, thin
    struct Text {
        double x = 0, y = 0; // template point of its top left corner
        std::string text;
    };
    std::vector<Text> texte; // grey, each only where it fits into a sheet's window
};

// The tiling of one template on sheets of one orientation.
struct BlattPlan {
    double blattBreite = 0, blattHoehe = 0; // printable area of a sheet (mm)
    double fensterLinks = 0, fensterOben = 0, fensterBreite = 0, fensterHoehe = 0;
    double links0 = 0, oben0 = 0; // template point at the window's corner on the first sheet
    // Sheets needed across and down (as real numbers, so a huge template does not overflow).
    double spalten = 0, reihen = 0;

    double blaetter() const { return spalten * reihen; }
    // A template of some size on at most BlattHoechstens sheets.
    bool druckbar() const;
    // Template coordinates at the window's left and top edge of column spalte and row reihe.
    double links(int spalte) const;
    double oben(int reihe) const;
};

// The plan for a template on sheets with a printable area of breiteMm x hoeheMm.
BlattPlan BlaetterPlanen(const Vollschablone& s, double breiteMm, double hoeheMm);
// Across (landscape) when that needs fewer sheets; breiteMm x hoeheMm is the area upright.
bool BlaetterQuer(const Vollschablone& s, double breiteMm, double hoeheMm);

// The sheet's label: "Blatt <row>/<column>" (both from 1).
std::string BlattName(int reihe, int spalte);

// Sheet (reihe, spalte) on a canvas with the device's pixels per millimetre.
// werte: the line of values in the header.
void SchablonenBlattZeichnen(Canvas& c, const Vollschablone& s, const BlattPlan& p, int reihe, int spalte,
                             double pixelProMmX, double pixelProMmY, const std::string& werte);

// All sheets as the pages of a print job, row by row, on the device's printable
// area and its paper. False when the device failed or nothing is printable.
bool SchabloneAufBlaettern(DruckSeiten& seiten, const Papier& papier, const Vollschablone& s,
                           const std::string& werte);
