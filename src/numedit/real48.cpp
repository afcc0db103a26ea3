/*
 * Packs a long double into the six bytes of a Real and unpacks it again. Real48Runden chains both
 * directions, which cuts a value to 40 significant bits. Magnitudes that are too small become
 * zero, while too large or non-finite ones throw.
 */
#include "numedit/real48.h"

#include <cmath>

namespace {

constexpr int Bias = 129;
constexpr int BruchBits = 39;
constexpr std::uint64_t BruchMaske = (std::uint64_t{1} << BruchBits) - 1;

} // namespace

Real48 AlsReal48(long double x)
{
    if (!std::isfinite(x))
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    Real48 r;
    if (x == 0)
        return r;

    const bool negativ = std::signbit(x);
    int k = 0;
    // |x| = m * 2^k with m in [0.5, 1): the 64-bit significand is m * 2^64, exactly.
    const long double m = std::frexp(std::fabs(x), &k);
    const auto signifikand = static_cast<std::uint64_t>(std::ldexp(m, 64));
    // frexp puts the leading bit at 2^(k-1), so 1.0 has k = 1 and gets exponent byte 129.
    int e = k - 1 + Bias;
    if (e < 1)
        return r; // below the smallest magnitude 2^-128

    // Bit 63 is the implied leading one and is masked off; the 39 bits below it are stored, and
    // bit 23 decides the rounding.
    std::uint64_t bruch = (signifikand >> (63 - BruchBits)) & BruchMaske;
    if ((signifikand >> (62 - BruchBits)) & 1) {
        ++bruch;
        if (bruch > BruchMaske) {
            bruch = 0;
            ++e;
        }
    }
    // Tested only after rounding, since a carry can still raise the exponent from 255 to 256.
    if (e > 255)
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);

    r.b[0] = static_cast<std::uint8_t>(e);
    for (int i = 1; i <= 5; ++i)
        r.b[i] = static_cast<std::uint8_t>(bruch >> (8 * (i - 1)));
    if (negativ)
        r.b[5] |= 0x80;
    return r;
}

long double AusReal48(const Real48& r)
{
    if (r.b[0] == 0)
        return 0;
    std::uint64_t bruch = 0;
    for (int i = 5; i >= 1; --i)
        bruch = (bruch << 8) | r.b[i];
    bruch &= BruchMaske;
    const long double betrag = std::ldexp(static_cast<long double>((std::uint64_t{1} << BruchBits) | bruch),
                                          r.b[0] - Bias - BruchBits);
    return (r.b[5] & 0x80) ? -betrag : betrag;
}

long double Real48Runden(long double x)
{
    return AusReal48(AlsReal48(x));
}
