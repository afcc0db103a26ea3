#pragma once
// A coordinate list as a module shows it, for saving as a table (CSV) or a
// drawing (DXF). A module with a list hands one of these over through
// Modul::Liste(); the writers know nothing of the modules.
#include <string>
#include <vector>

struct Koordinatenpunkt {
    double x = 0;
    double y = 0;
};

// What the points are in a drawing.
enum class Kontur {
    GeschlossenerZug, // the corners of a polygon: a closed polyline through them
    Bohrungen,        // the centres of holes: a circle of the hole diameter around each
    OffenerZug,       // points of a cut line: an open polyline through them in order
    Figur,            // marked points of a figure drawn of its own arcs and lines (a sheet pattern)
};

// The elements of a Kontur::Figur, in millimetres.
struct KonturBogen {
    double mx = 0, my = 0, r = 0; // centre and radius
    double von = 0, bis = 0;      // degrees from the X axis, counter-clockwise from von to bis
};
struct KonturStrecke {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A drawing of its own beside a list's points: an open polyline on a named
// layer, at full size in millimetres (not rounded to the list's places).
struct Koordinatenzug {
    std::string layer;
    std::vector<Koordinatenpunkt> punkte;
};

struct Koordinatenliste {
    // The points in the order of the list, unrounded, as the list was built from them.
    std::vector<Koordinatenpunkt> punkte;
    // The list's rounding mask ("0.000") and decimal separator (Dezimaltrenner):
    // the files carry the values exactly as the list shows them.
    std::string maske = "0.000";
    char trenner = ',';
    Kontur kontur = Kontur::OffenerZug;
    double lochdurchmesser = 0; // Bohrungen: the diameter of each hole's circle
    std::string name;           // the proposed file name without extension ("Vieleck")
    // Further drawings of the DXF beside the points and the contour (the pipe
    // branch's templates); none for most lists. The CSV has only the points.
    std::vector<Koordinatenzug> zuege;
    // Kontur::Figur: its arcs and lines, unrounded, and their layer (empty: the usual one).
    std::vector<KonturBogen> boegen{};
    std::vector<KonturStrecke> strecken{};
    std::string konturLayer{};
};
