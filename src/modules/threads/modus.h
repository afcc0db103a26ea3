#pragma once
// The numbers of the modules of this folder.
inline constexpr int ModusGewinde = 22;
