#include "numedit/grad.h"

#include <cmath>
#include <cstdint>

#include "numedit/real48.h"
#include "numedit/rechenfehler.h"

namespace {

// 180/pi as the ten bytes of an 80-bit extended, little-endian.
constexpr std::uint8_t GradProRadBytes[10] = {0xC4, 0xBD, 0x0F, 0x1E, 0xD3, 0xE0, 0x2E, 0xE5, 0x04, 0x40};

// Decodes the ten bytes at compile time, so the constant is ready before any
// other global is initialised. Only normal numbers occur here.
constexpr long double AusExtended(const std::uint8_t (&b)[10])
{
    std::uint64_t signifikand = 0;
    for (int i = 7; i >= 0; --i)
        signifikand = (signifikand << 8) | b[i];
    const int exponent = ((b[9] & 0x7F) << 8) | b[8];
    long double v = static_cast<long double>(signifikand);
    for (int s = exponent - 16383 - 63; s > 0; --s)
        v *= 2;
    for (int s = exponent - 16383 - 63; s < 0; ++s)
        v /= 2;
    return (b[9] & 0x80) ? -v : v;
}

// Sine and cosine of an angle already held as a 6-byte Real.
long double Sin48(long double r)
{
    return Real48Runden(std::sin(r / GradProRad));
}

long double Cos48(long double r)
{
    return Real48Runden(std::cos(r / GradProRad));
}

} // namespace

extern const long double GradProRad = AusExtended(GradProRadBytes);

long double SinGrad(long double x)
{
    return Sin48(Real48Runden(x));
}

long double CosGrad(long double x)
{
    return Cos48(Real48Runden(x));
}

long double TanGrad(long double x)
{
    const long double r = Real48Runden(x);
    return Real48Runden(Teile(Sin48(r), Cos48(r)));
}

long double ArcTanGrad(long double x)
{
    return Real48Runden(std::atan(Real48Runden(x)) * GradProRad);
}

long double ArcSinGrad(long double x)
{
    const long double r = Real48Runden(x);
    return Real48Runden(std::atan(Teile(r, Wurzel(1 - r * r))) * GradProRad);
}

long double ArcCosGrad(long double x)
{
    const long double r = Real48Runden(x);
    return Real48Runden(std::atan(Teile(Wurzel(1 - r * r), r)) * GradProRad);
}

double TanGradMal(double a, double b)
{
    return AlsDouble(static_cast<long double>(a) * TanGrad(b));
}

Richtung PunktAufKreis(long double A)
{
    if (A == 0 || A == 360)
        return {1, 0};
    if (A == 90)
        return {0, 1};
    if (A == 180)
        return {-1, 0};
    if (A == 270 || A == -90)
        return {0, -1};

    if (A > 90 && A < 180) {
        const long double B = 180 - A;
        return {-CosGrad(B), SinGrad(B)};
    }
    if (A > 180 && A < 270) {
        const long double B = A - 180;
        return {-CosGrad(B), -SinGrad(B)};
    }
    if (A > 270 && A < 360) {
        const long double B = A - 270;
        return {SinGrad(B), -CosGrad(B)};
    }
    if (A > 360) {
        const long double B = A - 360;
        return {CosGrad(B), SinGrad(B)};
    }
    // -90 < A < 90; angles below -90 do not occur, they take the same formula.
    return {CosGrad(A), SinGrad(A)};
}
