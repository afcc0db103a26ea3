#pragma once
// A template at full size, tiled over as many sheets as it needs, to be taped
// together (and wrapped round a pipe, or laid on the sheet metal): any
// outline in millimetres with its reference lines, marks and texts.
// Neighbouring sheets share a strip of 5 mm: the upper or left sheet marks it
// with a dashed line, the next sheet is cut along its solid edge line and laid
// onto that dashed line. Every sheet names its row and column ("Blatt r/c"),
// carries the header with the template's title and values and a bar of
// exactly 100 mm to check that the printer did not scale the page.
//
// The template is laid out once in whole device pixels and each sheet shows it
// shifted by whole steps of pixels, so a point stands at the same place of the
// taped template on every sheet that shows it, and the marks of the overlap
// lie exactly one step apart.
//
// Template coordinates are millimetres, x to the right and y upwards.
#include <functional>
#include <string>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/papier.h"
#include "printing/druckplan.h"
#include "printing/druckrahmen.h"

inline constexpr double SchabloneUeberlappung = 5; // mm shared by neighbouring sheets
inline constexpr double SchabloneRand = 5;         // mm of blank paper round the template's area
inline constexpr double SchabloneSeitenrand = 3;   // mm from the printable edge to the window, left and right
inline constexpr double SchabloneKopf = 14;        // mm of the header above the window
inline constexpr double SchabloneFuss = 16;        // mm of the footer (check bar) below the window
inline constexpr double SchabloneLinie = 0.3;      // mm, the outline's line
inline constexpr double SchabloneHilfslinie = 0.15; // mm, reference lines
inline constexpr double SchabloneMarkenlinie = 0.2; // mm, the overlap marks and marks to transfer
inline constexpr double SchablonePruefmass = 100;   // mm, the check bar
inline constexpr int SchabloneHoechstensBlaetter = 100;

struct SchablonenPunkt {
    double x = 0, y = 0;
};
using SchablonenZug = std::vector<SchablonenPunkt>; // a polyline

struct SchablonenText {
    double x = 0, y = 0; // template point of its top left corner (rechtsbuendig: top right)
    std::string text;
    bool rechtsbuendig = false;
};

// Lines and texts of one kind, in one pen and one font (Arial of that size,
// in the lines' colour). Each sheet shows the part of every line inside its
// window, and each text only where it fits wholly into the window.
struct SchablonenEbene {
    Farbe farbe = clBlack;
    double linieMm = SchabloneLinie;
    StiftStil stil = StiftStil::Solid;
    std::vector<SchablonenZug> zuege;
    int punkte = 8;
    std::vector<SchablonenText> texte;
};

// What a template covers and shows.
struct Vollschablone {
    std::string titel; // the header's first words ("... 1:1")
    // The area the sheets cover (the outline and its marks), without the blank border.
    double links = 0, rechts = 0, unten = 0, oben = 0;
    // The layers, drawn in this order, each its lines then its texts.
    std::vector<SchablonenEbene> ebenen;
    // When set, makes the layers only when the sheets are printed (a template too
    // large to print never makes its lines).
    std::function<std::vector<SchablonenEbene>()> ebenenMachen;
};

// The tiling of one template on sheets of one orientation.
struct SchablonenPlan {
    double blattBreite = 0, blattHoehe = 0; // printable area of a sheet (mm)
    // The window on the sheet that shows the template (mm from the printable area's corner).
    double fensterLinks = 0, fensterOben = 0, fensterBreite = 0, fensterHoehe = 0;
    double links0 = 0, oben0 = 0; // template point at the window's corner on the first sheet
    // Sheets needed across and down (as real numbers, so a huge template does not overflow).
    double spalten = 0, reihen = 0;

    double blaetter() const { return spalten * reihen; }
    // A template of some size on at most SchabloneHoechstensBlaetter sheets.
    bool druckbar() const;
    // Template coordinates at the window's left and top edge of the sheets in
    // column spalte and row reihe (both from 0; rows from the top).
    double links(int spalte) const;
    double oben(int reihe) const;
};

// The plan for a template on sheets with a printable area of breiteMm x hoeheMm.
// An area that is empty or not finite is planned on no sheet.
SchablonenPlan SchablonePlanen(const Vollschablone& s, double breiteMm, double hoeheMm);
// Across (landscape) when that needs fewer sheets; breiteMm x hoeheMm is the
// printable area of the sheet upright.
bool SchabloneQuer(const Vollschablone& s, double breiteMm, double hoeheMm);

// The sheet's label: "Blatt <row>/<column>" (both from 1).
std::string SchablonenBlattName(int reihe, int spalte);

// Sheet (reihe, spalte) of the plan on a canvas of that paper (its pixels per
// millimetre), with the layers of s (not made here). werte: the values in the header.
void SchablonenBlatt(Canvas& c, const Papier& papier, const Vollschablone& s, const SchablonenPlan& p,
                     int reihe, int spalte, const std::string& werte);

// All sheets as the pages of a print job, row by row, on the device's printable
// area and its paper. False when the device failed or nothing is printable.
bool SchabloneDrucken(DruckSeiten& seiten, const Papier& papier, const Vollschablone& s,
                      const std::string& werte);

// "1 Blatt", "4 Blättern".
std::string SchablonenBlaetter(double n);

// The texts of a template's print command that are the module's.
struct SchablonenBefehlTexte {
    std::string knopf;   // the button ("&" marks the access key)
    std::string fehlt;   // the line while the values are missing
    std::string zuGross; // the line when it needs more than SchabloneHoechstensBlaetter sheets
    std::string was;     // the line's first words: "<was> auf 4 Blättern hochkant, 5 mm überlappend"
};
// The print dialog's command for a template: upright or across, whichever needs
// fewer sheets; it can print when bereit and the sheets are not too many.
ZusatzDruck SchablonenBefehl(SchablonenBefehlTexte texte, Vollschablone s, bool bereit, std::string werte);
