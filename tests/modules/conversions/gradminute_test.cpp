// Degrees, minutes and seconds from a decimal angle and back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "modules/conversions/gradminute.h"
#include "numedit/zahltext.h"

namespace {

struct Winkel {
    const char* name;
    double x;
    short g, m, s;
};

void PrintTo(const Winkel& w, std::ostream* os)
{
    *os << w.name;
}

class DezimalInGMS : public testing::TestWithParam<Winkel> {};

TEST_P(DezimalInGMS, Zerlegt)
{
    const Winkel& w = GetParam();
    const GradMinuteSekunde r = Dezimal_in_GMS(w.x);
    EXPECT_EQ(r.grad, w.g);
    EXPECT_EQ(r.minute, w.m);
    EXPECT_EQ(r.sekunde, w.s);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DezimalInGMS,
    testing::Values(Winkel{"ZwoelfKommaFuenf", 12.5, 12, 30, 0}, Winkel{"NullKommaFuenf", 0.5, 0, 30, 0},
                    // 35.999... seconds are rounded to 36
                    Winkel{"ZehnKommaNullEins", 10.01, 10, 0, 36},
                    // 59.96 seconds become a minute, and 60 minutes a degree
                    Winkel{"UebertragZweimal", 1.99999, 2, 0, 0},
                    // below one second: rounded to 0
                    Winkel{"UnterEinerSekunde", 0.0001, 0, 0, 0},
                    // 0.72 seconds are rounded too, not cut
                    Winkel{"SekundenbruchAufgerundet", 12.5002, 12, 30, 1},
                    Winkel{"HalbeSekundeAufgerundet", 0.5 / 3600, 0, 0, 1},
                    Winkel{"Neunhundertneunundneunzig", 999, 999, 0, 0},
                    Winkel{"NeunhundertachtundneunzigUndFastEins", 998.99999, 999, 0, 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(GMSInDezimal, ZwoelfDreissigSechsunddreissig)
{
    GradMinuteZustand z;
    z.GradMinute_Grad = 12;
    z.GradMinute_Minute = 30;
    z.GradMinute_Sekunde = 36;
    EXPECT_DOUBLE_EQ(GMS_in_Dezimal(z), 12.51);
    EXPECT_EQ(ZahlAlsText(GMS_in_Dezimal(z), "0.000"), "12,510");
    z = {999, 59, 59, 0};
    EXPECT_EQ(ZahlAlsText(GMS_in_Dezimal(z), "0.00000000"), "999,99972222");
}

// Every angle typed with three places: minutes and seconds stay within 0 to 59 (never
// -1, never 60), and the degrees, minutes and seconds give the angle back to half a second.
TEST(DezimalInGMS, JederWinkelMitDreiStellen)
{
    SetzeDezimalzeichen(',');
    int falsch = 0;
    for (int g = 0; g <= 999; ++g)
        for (int t = g == 0 ? 1 : 0; t < (g == 999 ? 1 : 1000); ++t) {
            const std::string text = std::to_string(g) + "," + std::to_string(1000 + t).substr(1);
            const double x = static_cast<double>(TextAlsZahl(text));
            const GradMinuteSekunde r = Dezimal_in_GMS(x);
            const double zurueck = r.grad + r.minute / 60.0 + r.sekunde / 3600.0;
            const bool gut = r.minute >= 0 && r.minute < 60 && r.sekunde >= 0 && r.sekunde < 60 &&
                             std::fabs(zurueck - x) <= 0.5 / 3600 + 1e-9;
            if (!gut && ++falsch <= 5)
                ADD_FAILURE() << text << " gives " << r.grad << " " << r.minute << " " << r.sekunde;
        }
    EXPECT_EQ(falsch, 0);
}

} // namespace
