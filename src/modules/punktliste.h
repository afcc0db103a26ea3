#pragma once
// One line of a coordinate list (the polygon's corners, the bolt circle's
// holes, the development's points): "N<i> X<x> Y<y>" when numbered, else
// "X<x> Y<y>"; the numbers in the rounding's mask with the list's decimal
// separator. No other blanks stand in a line.
#include <string>
#include <string_view>

std::string ListenZeile(int i, double X, double Y, std::string_view maske, char trenner, bool nummerieren);
