#pragma once
// The numbers of the modules of this folder.
inline constexpr int ModusRechtwinkligesDreieck = 9;
inline constexpr int ModusBeliebigesDreieck = 10;
