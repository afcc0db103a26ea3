/*
 * Describes colours as three 8-bit channels without alpha, compared channel by channel, and names
 * the ones used as constants.
 */
#pragma once
#include <cstdint>

struct Farbe {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Farbe&, const Farbe&) = default;
};

inline constexpr Farbe clBlack{0, 0, 0};
inline constexpr Farbe clRed{255, 0, 0};
/* Half-intensity green: 128, not the 255 of clRed and clBlue. */
inline constexpr Farbe clGreen{0, 128, 0};
inline constexpr Farbe clBlue{0, 0, 255};
inline constexpr Farbe clOlive{128, 128, 0};
inline constexpr Farbe clTeal{0, 128, 128};
inline constexpr Farbe clGray{128, 128, 128};
inline constexpr Farbe clSilver{192, 192, 192};
inline constexpr Farbe clWhite{255, 255, 255};
inline constexpr Farbe clPurple{128, 0, 128};
