#pragma once
// Decimal degrees to whole degrees, minutes and seconds and back. No widgets.

// The degrees, minutes and seconds typed (whole numbers) and the decimal angle
// computed from them.
struct GradMinuteZustand {
    short GradMinute_Grad = 0, GradMinute_Minute = 0, GradMinute_Sekunde = 0;
    double GradMinute_Dezimal = 0;
};

struct GradMinuteSekunde {
    short grad = 0, minute = 0, sekunde = 0;
};

// The angle x (0 to 999 degrees) in whole degrees, minutes and seconds: the
// seconds rounded to a whole number, a full minute carried into the minutes and
// a full degree into the degrees, so 60 never shows.
GradMinuteSekunde Dezimal_in_GMS(double x);

// Degrees + minutes / 60 + seconds / 3600.
double GMS_in_Dezimal(const GradMinuteZustand& z);

// The limits of the fields and their messages (for Achtung).
inline constexpr int GradMaximal = 999;
inline constexpr int MinuteMaximal = 59;
extern const char* const TextMaximal999;
extern const char* const TextMaximal59;
