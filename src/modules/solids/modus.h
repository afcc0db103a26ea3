#pragma once
// The numbers of the modules of this folder.
inline constexpr int ModusPrisma = 12;
inline constexpr int ModusZylinder = 13;
inline constexpr int ModusHohlzylinder = 14;
inline constexpr int ModusPyramide = 15;
inline constexpr int ModusKegel = 16;
inline constexpr int ModusKugel = 17;
