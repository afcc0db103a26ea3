#pragma once
// The development at full size: the cut line of the pipe at 1:1 in millimetres,
// to be tiled over A4 sheets, taped together and wrapped round the pipe.
//
// Template coordinates are millimetres: x along the circumference from the
// left end edge (0 to U = pi D), y upwards from the lowest point of the cut
// line (0 to H = D tan alpha); below it lies a strip of 20 mm so the template
// holds together at its lowest point, closed by the base line. The quarters
// of the circumference are marked by dashed lines.
#include "printing/schablone.h"

inline constexpr double SchabloneZugabe = 20; // mm below the lowest point of the cut line

// The template of D and alpha; an empty area (printed on no sheet) unless D is
// above 0 and alpha between 0 and 90 (exclusive) and both fit on paper. Its
// lines are made when its sheets are printed.
Vollschablone AbwicklungsSchablone(double D, double alpha);

// Height of the cut line above its lowest point at x (0 to U = pi D), mm.
double SchablonenHoehe(double D, double alpha, double x);
