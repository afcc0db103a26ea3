#pragma once
// CNC programs from a module's points: the holes of a bolt circle or the
// corners of a polygon drilled with a canned cycle, or the polygon milled as
// an outside or inside contour. Millimetres, absolute, XY plane, in three
// dialects. No toolkit here: the dialog gathers the values, shows the text,
// the message and the preview (cncvorschau.h) built from the same path.
#include <string>
#include <string_view>
#include <vector>

#include "export/koordinatenliste.h"

// What a module hands over for a program: its list's points (unrounded, in
// list order) and the values the list was built from, for the comment block.
struct CncVorlage {
    std::string modul; // the module's title, UTF-8 ("Lochkreis")
    double D = 0;      // diameter of the circle through the points
    int n = 0;         // number of points
    double chi = 0;    // angle of the first point
    double Xm = 0, Ym = 0;
    std::vector<Koordinatenpunkt> punkte;
    bool kontur = false; // the points are a polygon's corners: contours can be milled
};

enum class Steuerung { LinuxCnc, Fanuc, Grbl };
enum class Bearbeitung { G81, G82, G83, G73, G84, KonturAussen, KonturInnen };

// The names the dialog lists, in its order.
inline constexpr std::string_view SteuerungsNamen[] = {"LinuxCNC / ISO", "Fanuc / Haas", "GRBL"};
inline constexpr std::string_view BearbeitungsNamen[] = {
    "Bohren (G81)",        "Bohren mit Verweilzeit (G82)", "Tieflochbohren (G83)", "Spanbruchbohren (G73)",
    "Gewindebohren (G84)", "Kontur außen fräsen",          "Kontur innen fräsen"};

inline bool IstKontur(Bearbeitung b)
{
    return b == Bearbeitung::KonturAussen || b == Bearbeitung::KonturInnen;
}

// The dialog's values. Z values are coordinates with the work surface at Z 0.
struct CncParameter {
    Steuerung steuerung = Steuerung::LinuxCnc;
    Bearbeitung bearbeitung = Bearbeitung::G81;
    double werkzeug = 1;          // T, a whole number
    double durchmesser = 6;       // of the tool
    double drehzahl = 1000;       // S, rpm (written as a whole number)
    double vorschub = 100;        // F, mm/min: drilling and the contour
    double eintauchvorschub = 50; // mm/min: plunging to a contour's pass depth
    double sicherheit = 20;       // safe height
    double rueckzug = 2;          // R plane
    double tiefe = -10;           // Z
    double zustellung = 2;        // Q: peck (G83, G73) or depth per pass (contour)
    double verweilzeit = 0.5;     // seconds at the bottom (G82)
    double steigung = 1;          // thread pitch (G84)
    int nullpunkt = 54;           // G54 .. G59
    bool radiuskorrektur = false; // G41 by the controller (not for GRBL)
    int programmnummer = 1000;    // the Fanuc program's O number
};

// The top view of what the program does, for the preview: the tool centre's
// moves in XY (rapid moves between points, feed moves and arcs of a contour).
struct CncBahnstueck {
    Koordinatenpunkt von, bis;
    bool eilgang = false;
    bool bogen = false;
    Koordinatenpunkt mitte;       // arcs: the centre
    bool imUhrzeigersinn = false; // arcs: G2
};
struct CncBahn {
    std::vector<Koordinatenpunkt> punkte; // the holes or corners in list order
    bool kontur = false;                  // the corners are a contour, drawn closed
    std::vector<CncBahnstueck> stuecke;
    Koordinatenpunkt start; // where the tool first goes down
};

struct CncProgramm {
    std::string fehler; // not empty: a wrong value, in German; then no text
    std::string text;   // lines ended by "\n"
    CncBahn bahn;
};

// Reserves on the values: a program stays readable by every controller.
inline constexpr double CncGroessterWert = 99999;     // mm, mm/min, rpm
inline constexpr int CncHoechstZustellungen = 100;    // pecks per hole, passes per contour
inline constexpr double CncKleinsteSeite = 0.01;      // mm: shortest side of a contour
inline constexpr double CncSpanbruchRueckzug = 0.254; // G73 lift and G83 stop above the last depth

// The first wrong value in the order of the dialog's checks; empty when all are right.
std::string CncPruefen(const CncVorlage& v, const CncParameter& p);

// The program, or the message of the first wrong value.
CncProgramm CncProgrammErzeugen(const CncVorlage& v, const CncParameter& p);

// A comment's text as every controller reads it: ASCII only, umlauts as ae,
// oe, ue, ss, no parenthesis, other characters left out.
std::string CncKommentarText(std::string_view utf8);

// A number with a decimal point and three places ("-0.000" written "0.000").
std::string CncZahl(double x);

// The text of a program as the stand-alone interpreter reads it: a Fanuc
// program without its O line (which that interpreter takes for a label).
std::string CncFuerInterpreter(const std::string& text);
