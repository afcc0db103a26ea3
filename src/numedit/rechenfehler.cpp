/*
 * Turns arithmetic faults into Rechenfehler exceptions that carry their kind and a matching text.
 * Teile relies on Pruefe for its quotient, and AlsDouble makes its own range check before
 * narrowing.
 */
#include "numedit/rechenfehler.h"

#include <cfloat>
#include <cmath>

namespace {

const char* Beschreibung(RechenfehlerArt art)
{
    switch (art) {
    case RechenfehlerArt::WurzelNegativ:
        return "Wurzel aus einer negativen Zahl";
    case RechenfehlerArt::DivisionDurchNull:
        return "Division durch Null";
    case RechenfehlerArt::Ueberlauf:
        return "Gleitkommaüberlauf";
    }
    return "Rechenfehler";
}

} // namespace

Rechenfehler::Rechenfehler(RechenfehlerArt art) : std::runtime_error(Beschreibung(art)), art_(art) {}

long double Wurzel(long double x)
{
    // NaN needs its own test because the comparison x < 0 is false for it.
    if (std::isnan(x))
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    if (x < 0)
        throw Rechenfehler(RechenfehlerArt::WurzelNegativ);
    return std::sqrt(x);
}

long double Teile(long double a, long double b)
{
    if (b == 0)
        throw Rechenfehler(RechenfehlerArt::DivisionDurchNull);
    // A nonzero divisor can still overflow the quotient, or give NaN from non-finite operands;
    // Pruefe catches both.
    return Pruefe(a / b);
}

long double Pruefe(long double x)
{
    if (!std::isfinite(x))
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    return x;
}

double AlsDouble(long double x)
{
    // From half an ulp above DBL_MAX on, the nearest double is infinity.
    static const long double grenze = std::ldexp(2.0L - 0x1p-53L, 1023);
    // Values slightly above DBL_MAX but below the limit still pass, as they round down to DBL_MAX.
    if (!std::isfinite(x) || std::fabs(x) >= grenze)
        throw Rechenfehler(RechenfehlerArt::Ueberlauf);
    return static_cast<double>(x);
}
