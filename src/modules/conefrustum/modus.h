#pragma once
// The number of the module of this folder.
inline constexpr int ModusKegelstumpf = 21;
