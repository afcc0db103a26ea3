#pragma once
// The numbers of the modules of this folder.
inline constexpr int ModusEinheiten = 18;
inline constexpr int ModusGradMinute = 19;
