/*
 * Checks the conversion between long double and the 6-byte Real in three ways: rounding that stays
 * in long double, the exact bytes in both directions, and overflow reported as an exception.
 * Values too small for the format become 0 silently, while values too large throw Rechenfehler.
 * The largest value that passes and the smallest that fails are both covered.
 */
#include "numedit/real48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Umwandlung {
    const char* name;
    long double eingabe;
    long double erwartet;
};

void PrintTo(const Umwandlung& f, std::ostream* os)
{
    *os << f.name;
}

class Real48Runden_ : public ::testing::TestWithParam<Umwandlung> {};

// Compares exactly, because rounding is to 40 significant bits with halves going away from zero: 1
// + 2^-40 lies midway between 1 and 1 + 2^-39 and goes up, 1 + 2^-41 goes down to 1.
TEST_P(Real48Runden_, RundetAufDas40steBit)
{
    const auto& f = GetParam();
    EXPECT_EQ(Real48Runden(f.eingabe), f.erwartet);
}

// The lower limit is applied before rounding: 2^-128 * (1 - 2^-50) would round up to 2^-128 but
// must give 0. Just below 2 the carry runs through the whole fraction and raises the exponent.
INSTANTIATE_TEST_SUITE_P(
    Tabelle, Real48Runden_,
    ::testing::Values(Umwandlung{"Eins", 1.0L, 1.0L}, Umwandlung{"Null", 0.0L, 0.0L},
                      Umwandlung{"ZweiHoch40RundetAuf", 1 + 0x1p-40L, 1 + 0x1p-39L},
                      Umwandlung{"ZweiHoch41RundetAb", 1 + 0x1p-41L, 1.0L},
                      Umwandlung{"HalbeEinheitNegativVomNullWeg", -(1 + 0x1p-40L), -(1 + 0x1p-39L)},
                      Umwandlung{"NegativAb", -(1 + 0x1p-41L), -1.0L},
                      Umwandlung{"KnappUnterZweiUebertragInDenExponenten", 2 - 0x1p-60L, 2.0L},
                      Umwandlung{"KnappUnterMinusZwei", -(2 - 0x1p-41L), -2.0L},
                      Umwandlung{"DarstellbarBleibt", 1 + 0x1p-39L, 1 + 0x1p-39L},
                      Umwandlung{"EinDrittel", 1.0L / 3, 0xAAAAAAAAABp-41L},
                      Umwandlung{"KleinsterBetrag", 0x1p-128L, 0x1p-128L},
                      Umwandlung{"UnterDemKleinstenBetragNull", 0x1p-129L, 0.0L},
                      Umwandlung{"KnappUnterDemKleinstenBetragNull", 0x1p-128L * (1 - 0x1p-50L), 0.0L},
                      Umwandlung{"WinzigNull", 1e-300L, 0.0L}, Umwandlung{"WinzigNegativNull", -1e-45L, 0.0L},
                      Umwandlung{"GroessterBetrag", 0x1p126L * (2 - 0x1p-39L), 0x1p126L * (2 - 0x1p-39L)},
                      Umwandlung{"GrosseZahl", 1e38L, 0x96769950B5p87L}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Real48, Bytefolge)
{
    struct Fall {
        long double wert;
        std::array<std::uint8_t, 6> bytes;
    };
    // 10 is 1.25 * 2^3: its first byte is 3 above that of 1.0, and the fraction 0.25 stands in the
    // last byte, whose top bit is the sign.
    const Fall faelle[] = {
        {1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {-1.0L, {0x81, 0x00, 0x00, 0x00, 0x00, 0x80}},
        {0.5L, {0x80, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {10.0L, {0x84, 0x00, 0x00, 0x00, 0x00, 0x20}},
        {0.0L, {0x00, 0x00, 0x00, 0x00, 0x00, 0x00}},
        {1 + 0x1p-39L, {0x81, 0x01, 0x00, 0x00, 0x00, 0x00}},
        {-(2 - 0x1p-39L), {0x81, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.wert));
        EXPECT_EQ(AlsReal48(f.wert).b, f.bytes);
        // The way back starts from the table's bytes, not from AlsReal48's result, so two matching
        // mistakes cannot cancel out.
        EXPECT_EQ(AusReal48(Real48{f.bytes}), f.wert);
    }
}

// A first byte of 0 alone decides that the value is 0; the other bytes are then ignored.
TEST(Real48, ExponentNullIstNullGleichWelcherBruch)
{
    EXPECT_EQ(AusReal48(Real48{{0x00, 0x12, 0x34, 0x56, 0x78, 0x9A}}), 0.0L);
}

TEST(Real48, UeberlaufWirftRechenfehler)
{
    // 2^126 * (2 - 2^-41) is still below 2^127, but rounding to 40 bits carries it up to 2^127, so
    // the range has to hold after rounding as well. Infinity and NaN are reported as the same
    // kind.
    const long double zuGross[] = {1e39L,   -1e39L,    0x1p127L, 0x1p126L * (2 - 0x1p-41L),
                                   1e4000L, HUGE_VALL, NAN};
    for (const long double x : zuGross) {
        SCOPED_TRACE(static_cast<double>(x));
        try {
            AlsReal48(x);
            ADD_FAILURE() << "kein Überlauf";
        } catch (const Rechenfehler& f) {
            EXPECT_EQ(f.art(), RechenfehlerArt::Ueberlauf);
        }
    }
}

} // namespace
