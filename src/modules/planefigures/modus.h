#pragma once
// The numbers of the modules of this folder.
inline constexpr int ModusKreis = 5;
inline constexpr int ModusKreisring = 6;
inline constexpr int ModusRechteck = 7;
inline constexpr int ModusParallelogramm = 8;
