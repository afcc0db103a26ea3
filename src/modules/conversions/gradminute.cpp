#include "modules/conversions/gradminute.h"

#include <cmath>

#include "numedit/zahltext.h"

const char* const TextMaximal999 = "Maximal 999 eingeben !";
const char* const TextMaximal59 = "Maximal 59 eingeben !";

namespace {
// A whole number of the 16-bit kind the angle parts are kept in; the fields never
// give values outside it, anything else saturates.
short Ganz(long double x)
{
    const long double t = std::trunc(x);
    if (!(t > -32768))
        return -32768;
    if (!(t < 32767))
        return 32767;
    return static_cast<short>(t);
}
} // namespace

GradMinuteSekunde Dezimal_in_GMS(double x)
{
    // In extended precision the fraction times 60 and times 3600 are exact, so the
    // minutes and the remaining seconds always agree (0 up to below 60 seconds).
    const long double wert = x;
    short g = Ganz(wert);
    const long double bruch = wert - g;
    short m = Ganz(bruch * 60);
    // The seconds are always rounded to a whole number, also below one second.
    const long double rest = bruch * 3600 - 60.0L * m;
    short s = Ganz(TextAlsZahl(ZahlAlsText(rest, "##")));
    if (s >= 60) {
        s = static_cast<short>(s - 60);
        m = static_cast<short>(m + 1);
    }
    if (m >= 60) {
        m = static_cast<short>(m - 60);
        g = static_cast<short>(g + 1);
    }
    return {g, m, s};
}

double GMS_in_Dezimal(const GradMinuteZustand& z)
{
    const long double d = z.GradMinute_Grad + z.GradMinute_Minute / 60.0L + z.GradMinute_Sekunde / 3600.0L;
    return static_cast<double>(d);
}
