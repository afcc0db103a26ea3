#pragma once
// The sketch of the thread profile: the basic profile of ISO 724 with its 60°
// flanks, the fundamental triangles of height H, the lines of d, d2 and d3,
// the pitch P, and beneath it the chosen size's values. Schematic: the profile
// has one size whatever the size chosen; the values are the size's.
#include <string>

#include "modules/threads/gewinde.h"

class Canvas;
struct Papier;

// What the sketch shows.
struct GewindeFigur {
    std::string name; // "M8", "M8 × 1"; empty: no size chosen, the prompt is shown
    Gewindewerte werte;
    std::string maske = "0.000"; // the places of the values
};

// The sketch's design size in pixels: the paint box on the page.
inline constexpr int GewindeSkizzeBreite = 190;
inline constexpr int GewindeSkizzeHoehe = 180;

// The points of the profile in design pixels (y down): the line of d and the
// start of the profile; the rest follows from them.
inline constexpr int GewindeX0 = 26;
inline constexpr int GewindeYd = 44;
inline constexpr int GewindeTeilung = 64; // one pitch

// PaintBoxGewindePaint: on screen the box of width W and height H cleared
// silver, then the prompt "Wählen Sie ein" / "Gewinde aus !" while no size is
// chosen, or the profile and the values. On paper (papier given) nothing is
// cleared, the sketch stands at (15, 20) mm, one design pixel 0,45 mm, no red.
void PaintBoxGewindePaint(Canvas& c, int W, int H, const GewindeFigur& f, const Papier* papier);
