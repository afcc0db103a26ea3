/*
 * Checks the trigonometric helpers that work in degrees, the product TanGradMal and the circle
 * direction from PunktAufKreis. The helpers round their argument to a 6-byte Real and return a
 * 6-byte Real, so many comparisons here are exact and the tolerance, where there is one, comes
 * from Real48Einheit. FehlerVon turns an expected exception into its kind, so that error cases can
 * be compared like values. The PunktAufKreis tests build their expected values from SinGrad and
 * CosGrad, and therefore rest on the tests before them.
 */
#include "numedit/grad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "numedit/real48.h"

namespace {

// One unit of the 39-bit fraction of a 6-byte Real at the magnitude of x.
long double Real48Einheit(long double x)
{
    // frexp gives x = m * 2^e with m from 0.5 up to but not including 1, so the leading bit is
    // worth 2^(e-1) and the 39th bit after it 2^(e-40). For x = 1, e is 1 and the unit is 2^-39;
    // for x = 45, e is 6 and the unit is 2^-34.
    int e = 0;
    std::frexp(x, &e);
    return std::ldexp(1.0L, e - 40);
}

// Calls f only for the exception it should throw and drops its result. An exception of a type
// other than Rechenfehler passes through and fails the test.
RechenfehlerArt FehlerVon(long double (*f)(long double), long double x)
{
    try {
        f(x);
    } catch (const Rechenfehler& r) {
        return r.art();
    }
    // Records the failure without leaving the function. The value returned afterwards only
    // satisfies the signature, so a test that expects Ueberlauf still fails when nothing was
    // thrown.
    ADD_FAILURE() << "kein Rechenfehler bei " << static_cast<double>(x);
    return RechenfehlerArt::Ueberlauf;
}

TEST(GradProRad, SeineZehnBytes)
{
    const unsigned char bytes[10] = {0xC4, 0xBD, 0x0F, 0x1E, 0xD3, 0xE0, 0x2E, 0xE5, 0x04, 0x40};
    long double ausBytes = 0;
    // Copies ten bytes only, since long double usually takes up more storage than that. The test
    // needs a platform whose long double is the 80-bit extended format.
    std::memcpy(&ausBytes, bytes, sizeof bytes);
    EXPECT_EQ(GradProRad, ausBytes);
    EXPECT_NEAR(static_cast<double>(GradProRad), 57.29577951308232, 1e-13);
}

TEST(GradHelfer, SinusVonDreissigIstGenauEinHalb)
{
    EXPECT_EQ(SinGrad(30), 0.5L);
    // Shows why the exact half matters: a sine even slightly below 0.5 would make trunc return 99
    // instead of 100.
    EXPECT_EQ(std::trunc(200 * SinGrad(30)), 100.0L);
    EXPECT_EQ(CosGrad(60), 0.5L);
}

// One helper, its argument and the true mathematical value, not yet rounded to a 6-byte Real; the
// test allows for that rounding.
struct Wert {
    const char* name;
    long double (*f)(long double);
    long double x;
    long double erwartet;
};

void PrintTo(const Wert& f, std::ostream* os)
{
    *os << f.name;
}

class GradWerte : public ::testing::TestWithParam<Wert> {};

// Results are 6-byte Reals: within one unit of their last place of the true value,
// and exactly representable.
TEST_P(GradWerte, AufReal48Genau)
{
    const auto& w = GetParam();
    const long double r = w.f(w.x);
    // Rounding again must change nothing, which proves that the result already fits a 6-byte Real.
    EXPECT_EQ(Real48Runden(r), r);
    EXPECT_NEAR(static_cast<double>(r), static_cast<double>(w.erwartet),
                static_cast<double>(Real48Einheit(w.erwartet)));
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, GradWerte,
    ::testing::Values(
        Wert{"Sin90", SinGrad, 90, 1}, Wert{"SinMinus30", SinGrad, -30, -0.5L},
        Wert{"Sin45", SinGrad, 45, 0.70710678118654752440L}, Wert{"Cos0", CosGrad, 0, 1},
        Wert{"Cos120", CosGrad, 120, -0.5L}, Wert{"Tan45", TanGrad, 45, 1},
        Wert{"Tan60", TanGrad, 60, 1.7320508075688772935L},
        Wert{"TanMinus30", TanGrad, -30, -0.57735026918962576451L}, Wert{"ArcTan1", ArcTanGrad, 1, 45},
        Wert{"ArcTanMinus1", ArcTanGrad, -1, -45}, Wert{"ArcSinEinHalb", ArcSinGrad, 0.5L, 30},
        Wert{"ArcSinMinusEinHalb", ArcSinGrad, -0.5L, -30}, Wert{"ArcCosEinHalb", ArcCosGrad, 0.5L, 60},
        // not the arc cosine: negative ratios give negative angles
        Wert{"ArcCosMinusEinHalb", ArcCosGrad, -0.5L, -60}, Wert{"ArcCosEins", ArcCosGrad, 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GradHelfer, ArgumentWirdAufReal48Gerundet)
{
    // 30 + 2^-45 is the same 6-byte Real as 30.
    EXPECT_EQ(SinGrad(30 + 0x1p-45L), SinGrad(30));
    // The unit at 1 is 2^-39, so 2^-41 is a quarter of it and is rounded away.
    EXPECT_EQ(ArcTanGrad(1 + 0x1p-41L), ArcTanGrad(1));
}

TEST(GradHelfer, FehlerGehenAnDenAufrufer)
{
    // The kinds are those that arctan(x / sqrt(1 - x*x)) would give: at 1 and -1 the root is 0 and
    // the division fails, beyond them the root's argument is negative. For the arc cosine the
    // quotient is inverted, so there it is 0 that divides by zero.
    EXPECT_EQ(FehlerVon(ArcSinGrad, 1), RechenfehlerArt::DivisionDurchNull);
    EXPECT_EQ(FehlerVon(ArcSinGrad, -1), RechenfehlerArt::DivisionDurchNull);
    EXPECT_EQ(FehlerVon(ArcSinGrad, 1.5L), RechenfehlerArt::WurzelNegativ);
    EXPECT_EQ(FehlerVon(ArcCosGrad, 0), RechenfehlerArt::DivisionDurchNull);
    EXPECT_EQ(FehlerVon(ArcCosGrad, -2), RechenfehlerArt::WurzelNegativ);
    // 1e39 lies above the largest 6-byte Real, about 1.7e38, so even the argument cannot be
    // represented.
    EXPECT_EQ(FehlerVon(SinGrad, 1e39L), RechenfehlerArt::Ueberlauf);
    EXPECT_EQ(FehlerVon(ArcTanGrad, -1e39L), RechenfehlerArt::Ueberlauf);
}

TEST(GradHelfer, TanGradMal)
{
    // The product is formed in long double and narrowed to double once, at the end.
    EXPECT_EQ(TanGradMal(100, 45), static_cast<double>(100 * TanGrad(45)));
    EXPECT_NEAR(TanGradMal(50, 60), 86.60254037844386, 1e-9);
    // the angle is rounded to a 6-byte Real before the tangent is taken
    EXPECT_EQ(TanGradMal(3, 30 + 0x1p-45), TanGradMal(3, 30));
    // The tangent is about 573000, so the product of roughly 5.7e313 exceeds the double range and
    // must throw instead of returning infinity.
    EXPECT_THROW(TanGradMal(1e308, 89.9999), Rechenfehler);
}

// On the axes the parts must be exactly 0, 1 or -1, with no residue from a computed sine or
// cosine. Angles outside 0 to 360 count too: -90 gives the same direction as 270.
TEST(PunktAufKreis, AchsenOhneSinusUndCosinus)
{
    struct Fall {
        long double A, c, s;
    };
    const Fall faelle[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}, {360, 1, 0}, {-90, 0, -1}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.A));
        const Richtung r = PunktAufKreis(f.A);
        EXPECT_EQ(r.c, f.c);
        EXPECT_EQ(r.s, f.s);
    }
}

TEST(PunktAufKreis, ViertelWerdenZurueckgefuehrt)
{
    // Sine and cosine of 45 are kept apart because their last places need not agree; the rows
    // below fix which of the two supplies each part.
    const long double s45 = SinGrad(45), c45 = CosGrad(45);
    struct Fall {
        long double A, c, s;
    };
    // Angles past the first quadrant are expected as values of a first-quadrant angle: 300 is 270
    // + 30, so c = sin 30 and s = -cos 30, and 400 is taken as 40. The row for -45 expects the
    // helpers' values at the negative angle itself.
    const Fall faelle[] = {
        {45, c45, s45},
        {135, -c45, s45},
        {225, -c45, -s45},
        {315, s45, -c45},
        {-45, CosGrad(-45), SinGrad(-45)},
        {30, CosGrad(30), 0.5L},
        {150, -CosGrad(30), 0.5L},
        {210, -CosGrad(30), -0.5L},
        {300, SinGrad(30), -CosGrad(30)},
        {400, CosGrad(40), SinGrad(40)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<double>(f.A));
        const Richtung r = PunktAufKreis(f.A);
        EXPECT_EQ(r.c, f.c);
        EXPECT_EQ(r.s, f.s);
    }
    // 300 degrees: the cosine part is SinGrad(30), exactly one half.
    EXPECT_EQ(PunktAufKreis(300).c, 0.5L);
    EXPECT_NEAR(static_cast<double>(PunktAufKreis(135).c), -0.7071067811865476, 1e-11);
}

} // namespace
