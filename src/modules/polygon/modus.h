#pragma once
// The numbers of the modules of this folder.
inline constexpr int ModusVieleck = 1;
