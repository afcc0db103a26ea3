// Every combination of extreme entries through both solvers: no fault escapes
// them, and a triangle they report as solved holds only finite values above 0,
// with an area and a circumradius that can be shown. Anything else is a
// message (the out-of-range one when the numbers fail).
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "modules/triangles/beliebig.h"
#include "modules/triangles/rechtwinklig.h"

namespace {

// 0 (empty), the smallest entries at three places, ordinary values, angles near
// their limits, and the largest a field of 23 characters holds.
constexpr long double Werte[] = {0, 0.001L, 1, 3, 89.999L, 90, 179.999L, 1e22L, 99999999999999999999999.0L};
// With the nine entries above this is 9, so five nested loops run 9^5 = 59049 combinations and six
// run 9^6 = 531441. One more entry would make that 100000 and 1000000.
constexpr int Anzahl = sizeof Werte / sizeof Werte[0];

// Judges a stored result by its eight values and then by the circumradius worked out from them.
// The right-triangle test passes false for mitGamma, so Dreieck_Gamma, at index 5, is left out
// there.
bool Gesund(const DreieckZustand& z, bool mitGamma)
{
    // The order matters: the loop below skips gamma by its index, so a value inserted before it
    // would shift the exemption onto another one.
    const double werte[8] = {z.Dreieck_a,    z.Dreieck_b,     z.Dreieck_c,     z.Dreieck_Alpha,
                             z.Dreieck_Beta, z.Dreieck_Gamma, z.Dreieck_Hoehe, z.Dreieck_Flaeche};
    for (int i = 0; i < 8; ++i) {
        if (i == 5 && !mitGamma)
            continue;
        // A height or an area that has shrunk to exactly 0 fails here just as a negative one does.
        if (!std::isfinite(werte[i]) || !(werte[i] > 0))
            return false;
    }
    try {
        // The radius is tested as a double, the same type as the stored values.
        return std::isfinite(static_cast<double>(Dreieck_Umkreisradius(z)));
    } catch (...) {
        // Any exception counts as a radius that cannot be shown; the caller then reports the
        // combination instead of losing the rest of the message to the exception.
        return false;
    }
}

TEST(Grenzwerte, Rechtwinklig)
{
    int geloest = 0;
    std::array<int, 5> i{};
    for (i[0] = 0; i[0] < Anzahl; ++i[0])
        for (i[1] = 0; i[1] < Anzahl; ++i[1])
            for (i[2] = 0; i[2] < Anzahl; ++i[2])
                for (i[3] = 0; i[3] < Anzahl; ++i[3])
                    for (i[4] = 0; i[4] < Anzahl; ++i[4]) {
                        const RDEingabe e{Werte[i[0]], Werte[i[1]], Werte[i[2]], Werte[i[3]], Werte[i[4]]};
                        // State and flag are new for each combination. A flag left at 1 would make
                        // the solver return Weiter without computing, and the combinations after
                        // the first solved one would go untested.
                        DreieckZustand z;
                        short berechnet = 0;
                        RDErgebnis r = RDErgebnis::Weiter;
                        ASSERT_NO_THROW(r = RechtwinkligesD_Berechnen(z, berechnet, e));
                        // Holds in both directions: a message must leave the flag at 0, and a set
                        // flag must come with Berechnet.
                        ASSERT_EQ(berechnet == 1, r == RDErgebnis::Berechnet);
                        if (r == RDErgebnis::Berechnet) {
                            ++geloest;
                            // The digits printed are indices into Werte, one digit each as long as
                            // there are at most ten entries: 23000 means a = 1, b = 3 and the rest
                            // empty.
                            ASSERT_TRUE(Gesund(z, false)) << i[0] << i[1] << i[2] << i[3] << i[4];
                        }
                    }
    // Without this the test would also pass if the solver refused every combination and Gesund
    // were never called.
    EXPECT_GT(geloest, 0);
}

TEST(Grenzwerte, Beliebig)
{
    int geloest = 0;
    std::array<int, 6> i{};
    for (i[0] = 0; i[0] < Anzahl; ++i[0])
        for (i[1] = 0; i[1] < Anzahl; ++i[1])
            for (i[2] = 0; i[2] < Anzahl; ++i[2])
                for (i[3] = 0; i[3] < Anzahl; ++i[3])
                    for (i[4] = 0; i[4] < Anzahl; ++i[4])
                        for (i[5] = 0; i[5] < Anzahl; ++i[5]) {
                            std::array<long double, 6> e{};
                            for (int k = 0; k < 6; ++k)
                                e[static_cast<std::size_t>(k)] = Werte[i[static_cast<std::size_t>(k)]];
                            DreieckZustand z;
                            short berechnet = 0;
                            // Left without a value, because ASSERT_NO_THROW leaves the test on an
                            // exception before r can be read.
                            BDErgebnis r;
                            // The last argument stays FeldA throughout, so only the six entries
                            // vary.
                            ASSERT_NO_THROW(r = BeliebigesD_Berechnen(z, berechnet, e, FeldA));
                            ASSERT_EQ(berechnet == 1, r.art == BDArt::Berechnet);
                            if (r.art == BDArt::Berechnet) {
                                ++geloest;
                                // Gamma is checked too. The values are printed next to the
                                // indices, so a failing triangle can be judged without running it
                                // again.
                                ASSERT_TRUE(Gesund(z, true))
                                    << i[0] << i[1] << i[2] << i[3] << i[4] << i[5] << " a " << z.Dreieck_a
                                    << " b " << z.Dreieck_b << " c " << z.Dreieck_c << " alpha "
                                    << z.Dreieck_Alpha << " beta " << z.Dreieck_Beta << " gamma "
                                    << z.Dreieck_Gamma << " A " << z.Dreieck_Flaeche;
                            }
                        }
    EXPECT_GT(geloest, 0);
}

} // namespace
