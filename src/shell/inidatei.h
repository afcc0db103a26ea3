#pragma once
// Reading an initialisation file as the program's settings file is written:
// [Section] lines and Key=Value lines, names compared without regard to case.
#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> IniLesen(std::string_view inhalt, std::string_view abschnitt,
                                    std::string_view schluessel);
// The value as a whole integer (blanks around it allowed); anything else gives the default.
int IniGanzzahl(std::string_view inhalt, std::string_view abschnitt, std::string_view schluessel,
                int vorgabe);

// The start rounding from the file's value: 2, 3, 4, 8 or 10, everything else 3.
int StartRundung(int wert);

// Window size for the screen: Skalierung, and whether the window is maximised.
struct Fenstermass {
    double skalierung = 1.0;
    bool maximiert = false;
    int breite = 640; // outer size
    int hoehe = 480;
};
Fenstermass FensterFuer(double pixelProZoll, int bildschirmBreite);
