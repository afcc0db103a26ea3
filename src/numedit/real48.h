#pragma once
// The 6-byte Real: exponent byte (bias 129, 0 = zero), 39-bit fraction,
// sign in bit 7 of byte 5; little-endian.
#include <array>
#include <cstdint>

#include "numedit/rechenfehler.h"

struct Real48 {
    std::array<std::uint8_t, 6> b{};
};

Real48 AlsReal48(long double x);         // rounds half up on the 40th bit; overflow throws Rechenfehler
long double AusReal48(const Real48& r);  // exact
long double Real48Runden(long double x); // AusReal48(AlsReal48(x))
