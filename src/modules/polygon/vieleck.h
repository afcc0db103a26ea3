#pragma once
// The regular polygon: its stored values, the decision whether to calculate,
// the calculation and the coordinate list. No toolkit here; the page reads
// the fields, calls these and shows the results.
#include <string>
#include <string_view>
#include <vector>

#include "export/koordinatenliste.h"

// Limits of the count of corners.
inline constexpr int EckAnzahlMin = 3;
inline constexpr int EckAnzahlMax = 600;
// Limits of the angle of the first corner.
inline constexpr double EckChiMin = -90;
inline constexpr double EckChiMax = 90;

// The module's stored values: the last results, unrounded.
struct VieleckZustand {
    double Eck_D = 0, Eck_d = 0, Eck_Alpha = 0, Eck_Sehne = 0, Eck_Flaeche = 0;
    bool Eck_DGegeben = false; // D (true) or d (false) is the given quantity
};

// Check_nBerechnen without the page: D, d, n as their fields hold them;
// ergebnisGezeigt: the area field is enabled (a result is shown since the reset).
// Returns false when nothing is to be calculated; otherwise Eck_DGegeben is
// fixed (first result after a reset) or left as it is, and n_Berechnen follows.
bool Check_nEntscheiden(long double D, long double d, long double n, bool ergebnisGezeigt, VieleckZustand& z);

// What n_Berechnen did.
struct VieleckRechnung {
    enum class Zweig { Keiner, AusD, AusInnkreis } zweig = Zweig::Keiner;
    bool gezeigt = false; // false: the calculation ended before anything was shown
};

// n_Berechnen: from D (Eck_DGegeben) or d, the field values, and the count's value.
// On success the five stored values are the new results. An arithmetic fault
// throws Rechenfehler and leaves z as it was.
VieleckRechnung n_Berechnen(VieleckZustand& z, long double D, long double d, long double nWert);

// The count as its change handler leaves it: an empty text 3, below 3 is 3, above 600 is 600.
long double EckAnzahlBegrenzt(long double wert);

// The corners as Vieleck_Liste lists them, unrounded; empty when n
// (truncated) is outside 3 to 600.
std::vector<Koordinatenpunkt> Vieleck_Punkte(double n, double chi, double D, double Xm, double Ym);

// Vieleck_Liste: the heading line and one line per corner. Empty when n
// (truncated) is outside 3 to 600: the memo is then left as it is.
// maske: the current rounding's mask; trenner: Dezimaltrenner. A corner beyond
// the range of a double throws Rechenfehler.
std::vector<std::string> Vieleck_Liste(double n, double chi, double D, double Xm, double Ym,
                                       std::string_view maske, char trenner, bool nummerieren);
