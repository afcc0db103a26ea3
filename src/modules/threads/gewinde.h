#pragma once
// Metric ISO threads: the coarse and the fine sizes with their pitch and tap
// drill, the clearance holes of each nominal diameter, and the basic
// dimensions computed from diameter and pitch. No toolkit here; the page reads
// the lists, calls these and shows the values.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One size: nominal diameter d and pitch P in mm, and the tap drill of the
// workshop table (DIN 336) in mm.
struct Gewindegroesse {
    double d;
    double P;
    double Kernloch;
};

// One family: its text in the family list, its sizes in list order, and
// whether its sizes are named with their pitch ("M8 × 1").
struct Gewindefamilie {
    const char* Name; // UTF-8
    std::span<const Gewindegroesse> Groessen;
    bool mitSteigung;
};

inline constexpr int GewindeFamilienAnzahl = 2;
// "Regelgewinde M" and "Feingewinde MF", in the order of the family list.
extern const std::array<Gewindefamilie, GewindeFamilienAnzahl> Gewindefamilien;

// The clearance holes of one nominal diameter (ISO 273), in mm.
struct Durchgangsloch {
    double d;
    double fein, mittel, grob;
};
// Every nominal diameter of the coarse family, ascending.
extern const std::array<Durchgangsloch, 35> Durchgangsloecher;
// The holes of diameter d; nullopt when the table has none.
std::optional<Durchgangsloch> DurchgangslochFuer(double d);

// The name of a size in the size list: "M8", "M1,2" (the decimal separator
// in force), "M8 × 1" (UTF-8).
std::string Gewinde_Name(const Gewindegroesse& g, bool mitSteigung);

// Everything shown of a size, in mm and mm².
struct Gewindewerte {
    double P = 0;
    double H = 0;  // height of the fundamental triangle, (√3/2)·P
    double d = 0;  // nominal (major) diameter
    double d2 = 0; // flank diameter, d − 0,649519·P
    double d3 = 0; // minor diameter of the bolt, d − 1,226869·P
    double D1 = 0; // minor diameter of the nut, d − 1,082532·P
    double h3 = 0; // thread depth of the bolt, (d − d3)/2
    double As = 0; // stress area, (π/4)·((d2 + d3)/2)²
    double Kernloch = 0;
    double fein = 0, mittel = 0, grob = 0; // clearance holes
};

// The basic dimensions of ISO 724 computed for d and P, with the tap drill
// and the clearance holes of the tables.
Gewindewerte Gewinde_Werte(const Gewindegroesse& g);

// What the page has chosen.
struct GewindeZustand {
    int Familie = -1; // index in the family list, -1: none
    int Groesse = -1; // index in the size list, -1: none
    Gewindewerte Werte;
};

// A family was chosen: no size any more. false (nothing changed) for an index
// outside the family list.
bool Gewinde_FamilieWaehlen(GewindeZustand& z, int familie);
// The size of that index in the chosen family, when there is one.
const Gewindegroesse* Gewinde_Groesse(const GewindeZustand& z, int groesse);
// A size was chosen: its values are computed. false (nothing changed) when no
// family is chosen or the index is none of its sizes (-1: nothing selected).
bool Gewinde_GroesseWaehlen(GewindeZustand& z, int groesse);
// The chosen size's name, empty when none is chosen.
std::string Gewinde_GewaehlterName(const GewindeZustand& z);

// One value of a size as the page shows it: its name (for screen readers and
// the lines) and where it is kept.
struct Gewindefeld {
    const char* Name;    // "Steigung P"
    const char* Einheit; // "mm" or "mm²"
    double Gewindewerte::*Wert;
};
// The ten values in the order of the page.
extern const std::array<Gewindefeld, 10> Gewindefelder;

// The values as lines "Name: value": the thread first ("Gewinde: M8"), then
// the ten values in the mask's places; every decimal separator is trenner.
// Empty when no size is chosen.
std::vector<std::string> Gewinde_Zeilen(const GewindeZustand& z, const std::string& maske, char trenner);
