#pragma once
// Reading an initialisation file as the program's settings file is written:
// [Section] lines and Key=Value lines, names compared without regard to case.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings file as found on disk.
struct IniDatei {
    bool vorhanden = false; // something stands under the name: a file, a folder, a pipe ...
    std::string inhalt;     // a readable regular file's first IniHoechstlaenge bytes, otherwise empty
};
// Settings files are small; anything beyond this is not one of ours.
inline constexpr std::size_t IniHoechstlaenge = 64 * 1024;

// Reads the settings file at pfad without ever waiting: only a regular file is
// read, opened without blocking, so a pipe or a device under the name cannot
// hold up the start. Anything else that stands under the name (a folder, a
// pipe, a file that cannot be opened) is there with empty content. When pfad
// itself is missing, its folder is searched for the name without regard to
// ASCII case, as the program's home system finds its files.
IniDatei IniDateiLesen(const std::string& pfad);

// Where an installed program finds its settings file when none stands beside
// the executable: $XDG_CONFIG_HOME/mensura/mensura.Ini, or
// $HOME/.config/mensura/mensura.Ini when XDG_CONFIG_HOME is unset, empty or
// not an absolute path. Empty when there is no home either.
std::string XdgEinstellungsPfad(const char* xdgConfigHome, const char* home);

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

// A rectangle of screen pixels: left, top, width, height.
struct Rechteck {
    int links = 0;
    int oben = 0;
    int breite = 0;
    int hoehe = 0;
};
struct Punkt {
    int x = 0;
    int y = 0;
};

// Where a window of the size in fenster goes when the settings file puts its
// top-left corner at (fenster.links, fenster.oben). bildschirme holds each
// screen's available area (without task bars), the primary screen first.
// A window that covers at least one pixel of some area stays where it is. One
// wholly off every area goes to the area nearest to it (the first of equally
// near ones) and is moved only as far as it takes to lie within that area,
// along each axis on its own; a window larger than the area goes to its left
// or top edge. Without screens the position stands.
Punkt FensterAufBildschirm(const Rechteck& fenster, const std::vector<Rechteck>& bildschirme);
