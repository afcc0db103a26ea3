// Circle and annulus: the entry check, the circle from D, U or A, and the
// annulus solver over its stored values.
#include <gtest/gtest.h>

#include <vector>

#include "modules/planefigures/kreisrechner.h"
#include "numedit/rechenfehler.h"

namespace {

// One call of Eingabe_Pruefen with its expected answer: the value of the field, whether its text
// is empty, and the limit that applies to the field.
struct PruefFall {
    const char* name;
    long double wert;
    bool textLeer;
    long double grenze;
    Eingabe erwartet;
};

// Needs no state of its own; the parameter carries everything that Eingabe_Pruefen is given.
class EingabePruefung : public testing::TestWithParam<PruefFall> {};

TEST_P(EingabePruefung, Ergebnis)
{
    const auto& f = GetParam();
    // The value alone is not enough: 0 with an empty text means nothing was entered, 0 with a text
    // means a typed zero. That is why textLeer is passed beside it.
    EXPECT_EQ(Eingabe_Pruefen(f.wert, f.textLeer, f.grenze), f.erwartet);
}

// The rows bracket the two limits. 0.002 fails against Grenze_Mitte and 0.003 passes; against
// Grenze_Wert 0.0005 fails while 0.001 and 0.002 pass. A typed 0 gives Leeren and not ZuKlein,
// although it lies below both limits, and a negative number counts as too small.
INSTANTIATE_TEST_SUITE_P(
    Faelle, EingabePruefung,
    testing::Values(
        PruefFall{"LeeresFeld", 0, true, Grenze_Wert, Eingabe::Nichts},
        PruefFall{"NullVerschwindet", 0, false, Grenze_Wert, Eingabe::Leeren},
        PruefFall{"MitteNullKommaNullNullZwei", 0.002L, false, Grenze_Mitte, Eingabe::ZuKlein},
        PruefFall{"MitteNullKommaNullNullDrei", 0.003L, false, Grenze_Mitte, Eingabe::Rechnen},
        PruefFall{"DurchmesserNullKommaNullNullZwei", 0.002L, false, Grenze_Wert, Eingabe::Rechnen},
        PruefFall{"DurchmesserNullKommaNullNullEins", 0.001L, false, Grenze_Wert, Eingabe::Rechnen},
        PruefFall{"UnterTausendstel", 0.0005L, false, Grenze_Wert, Eingabe::ZuKlein},
        PruefFall{"Negativ", -5, false, Grenze_Wert, Eingabe::ZuKlein}),
    [](const auto& i) { return std::string(i.param.name); });

// --- circle ---

struct KreisFall {
    // The given quantity and its value go in; D, U and A are what the state must hold afterwards,
    // the given one included.
    const char* name;
    KreisGegeben gegeben;
    long double wert;
    double D, U, A;
};

// Carries only the parameter; the test makes a new KreisZustand for each row, so no row sees the
// result of another.
class KreisRechnung : public testing::TestWithParam<KreisFall> {};

TEST_P(KreisRechnung, ZweiWerteAusEinem)
{
    const auto& f = GetParam();
    KreisZustand z;
    // Fills all three fields of z from one quantity. From U = 10: D = 10 / pi = 3.183099 and A =
    // pi * D * D / 4 = 7.957747.
    Kreis_Berechnen(z, f.gegeben, f.wert);
    // The expected numbers are written to six places, so half a unit of the sixth place is the
    // closest tolerance that rounding allows.
    EXPECT_NEAR(z.Kreis_D, f.D, 5e-7);
    EXPECT_NEAR(z.Kreis_Umfang, f.U, 5e-7);
    EXPECT_NEAR(z.Kreis_Flaeche, f.A, 5e-7);
}

// Each of the three quantities is given once as 10. For the area this means D = sqrt(4 * 10 / pi)
// = 3.568248 and U = pi * D = 11.209982.
INSTANTIATE_TEST_SUITE_P(
    Faelle, KreisRechnung,
    testing::Values(KreisFall{"AusD10", KreisGegeben::D, 10, 10, 31.415927, 78.539816},
                    KreisFall{"AusU10", KreisGegeben::Umfang, 10, 3.183099, 10, 7.957747},
                    KreisFall{"AusA10", KreisGegeben::Flaeche, 10, 3.568248, 11.209982, 10}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(KreisRechnung, UeberlaufLaesstDieWerteStehen)
{
    // Three different values that do not belong to one circle: if a failing call had already
    // written one field, the comparisons at the end would show which.
    KreisZustand z{1, 2, 3};
    // A pasted 1E4000 does not fit a double; D = 1E200 gives an area that does not.
    EXPECT_THROW(Kreis_Berechnen(z, KreisGegeben::D, 1e4000L), Rechenfehler);
    // D = 1E200 itself fits a double, whose range ends near 1.8E308, but D * D = 1E400 does not.
    // The range check therefore has to cover the results too, and before the first field is
    // stored.
    EXPECT_THROW(Kreis_Berechnen(z, KreisGegeben::D, 1e200L), Rechenfehler);
    EXPECT_THROW(Kreis_Berechnen(z, KreisGegeben::Flaeche, 1e4000L), Rechenfehler);
    // Exact comparison is right here, because the numbers must be untouched and not merely
    // recomputed to nearly the same.
    EXPECT_EQ(z.Kreis_D, 1);
    EXPECT_EQ(z.Kreis_Umfang, 2);
    EXPECT_EQ(z.Kreis_Flaeche, 3);
}

// --- annulus ---

// The fields (D, d, A) as they stand each time one of them is left.
struct Verlassen {
    // Always the whole set of three fields, not just the one being left. 0 stands for an empty
    // field.
    long double D, d, A;
};

// A sequence of field exits and the state it must end in. toleranz is 0 where the stored numbers
// must match exactly. Of the three zeige flags, the one for the quantity that was computed is
// expected true; after an error all three are false.
struct RingFall {
    const char* name;
    std::vector<Verlassen> schritte;
    RingErgebnis ergebnis; // of the last exit
    double D, d, A;        // stored afterwards
    double toleranz;
    bool zeigeD, zeiged, zeigeA;
};

// One body for all sequences: the rows differ in their steps and expectations, so a new case needs
// only a new RingFall.
class RingRechnung : public testing::TestWithParam<RingFall> {};

TEST_P(RingRechnung, Ablauf)
{
    const auto& f = GetParam();
    RingZustand z;
    // Belongs to the state like z: both live outside the loop and are handed on from exit to exit,
    // so a value stored at the first exit still counts at the second.
    short berechnet = 0;
    RingAusgang aus;
    for (size_t i = 0; i < f.schritte.size(); ++i) {
        const auto& s = f.schritte[i];
        // Both z and berechnet are changed by the call. aus is overwritten each time, so after the
        // loop it holds the outcome of the last exit only.
        aus = Ring_Berechnen(z, berechnet, s.D, s.d, s.A);
        if (i + 1 < f.schritte.size()) {
            // With a single quantity known there is nothing to solve yet. Any other outcome before
            // the last exit ends the case, since the checks below would then judge a different
            // sequence.
            ASSERT_EQ(aus.art, RingErgebnis::Weiter) << "exit " << i;
        }
    }
    EXPECT_EQ(aus.art, f.ergebnis);
    // The flag is set by a successful computation only; an error must leave it at 0.
    EXPECT_EQ(berechnet, f.ergebnis == RingErgebnis::Berechnet ? 1 : 0);
    EXPECT_NEAR(z.Ring_D, f.D, f.toleranz);
    EXPECT_NEAR(z.Ring_d, f.d, f.toleranz);
    EXPECT_NEAR(z.Ring_Flaeche, f.A, f.toleranz);
    EXPECT_EQ(aus.zeigeD, f.zeigeD);
    EXPECT_EQ(aus.zeiged, f.zeiged);
    EXPECT_EQ(aus.zeigeA, f.zeigeA);
}

// The circle's area for D = 10 as the program computes and stores it.
const double KreisflaecheD10 = static_cast<double>(10.0L * 10.0L * Kreis_Pi / 4);

INSTANTIATE_TEST_SUITE_P(Faelle, RingRechnung,
                         testing::Values(RingFall{"DdannInnen",
                                                  {{10, 0, 0}, {10, 6, 0}},
                                                  RingErgebnis::Berechnet,
                                                  10,
                                                  6,
                                                  50.265482,
                                                  5e-7,
                                                  false,
                                                  false,
                                                  true},
                                         // The area as the field shows it at three places.
                                         RingFall{"DdannFlaeche",
                                                  {{10, 0, 0}, {10, 0, 50.265L}},
                                                  RingErgebnis::Berechnet,
                                                  10,
                                                  6,
                                                  50.265,
                                                  5e-4,
                                                  false,
                                                  true,
                                                  false},
                                         RingFall{"InnendannFlaeche",
                                                  {{0, 6, 0}, {0, 6, 50.265L}},
                                                  RingErgebnis::Berechnet,
                                                  10,
                                                  6,
                                                  50.265,
                                                  5e-4,
                                                  true,
                                                  false,
                                                  false},
                                         RingFall{"InnenGleichAussen",
                                                  {{10, 0, 0}, {10, 10, 0}},
                                                  RingErgebnis::InnenZuGross,
                                                  10,
                                                  0,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false},
                                         RingFall{"InnenGroesser",
                                                  {{10, 0, 0}, {10, 12, 0}},
                                                  RingErgebnis::InnenZuGross,
                                                  10,
                                                  0,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false},
                                         RingFall{"AussenKleinerAlsInnen",
                                                  {{0, 6, 0}, {5, 6, 0}},
                                                  RingErgebnis::InnenZuGross,
                                                  5,
                                                  0,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false},
                                         // A wrong value leaves the stored values for the reset that follows.
                                         RingFall{"FlaecheGroesserAlsKreis",
                                                  {{10, 0, 0}, {10, 0, 100}},
                                                  RingErgebnis::WertFalsch,
                                                  10,
                                                  0,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false},
                                         RingFall{"FlaecheGleichKreis",
                                                  {{10, 0, 0}, {10, 0, KreisflaecheD10}},
                                                  RingErgebnis::Berechnet,
                                                  10,
                                                  0,
                                                  KreisflaecheD10,
                                                  0,
                                                  false,
                                                  true,
                                                  false},
                                         // D entered, its field emptied again: the stored D still counts.
                                         RingFall{"GespeichertesD",
                                                  {{10, 0, 0}, {0, 6, 0}},
                                                  RingErgebnis::Berechnet,
                                                  10,
                                                  6,
                                                  50.265482,
                                                  5e-7,
                                                  false,
                                                  false,
                                                  true},
                                         // An area too small to tell apart beside D·D (or d·d): d would
                                         // come out at D, which is no ring.
                                         RingFall{"FlaecheZuKleinNebenD",
                                                  {{1e10L, 0, 0}, {1e10L, 0, 0.001L}},
                                                  RingErgebnis::WertFalsch,
                                                  1e10,
                                                  0,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false},
                                         RingFall{"FlaecheZuKleinNebenInnen",
                                                  {{0, 1e10L, 0}, {0, 1e10L, 0.001L}},
                                                  RingErgebnis::WertFalsch,
                                                  0,
                                                  1e10,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false},
                                         RingFall{"Ueberlauf",
                                                  {{10, 0, 0}, {10, 0, 1e4000L}},
                                                  RingErgebnis::WertFalsch,
                                                  10,
                                                  0,
                                                  0,
                                                  0,
                                                  false,
                                                  false,
                                                  false}),
                         [](const auto& i) { return std::string(i.param.name); });

// The limiting case of an area that fills the whole circle: the inner diameter must be 0 exactly,
// not just close to it.
TEST(RingRechnung, FlaecheGleichKreisGibtGenauNull)
{
    RingZustand z;
    short berechnet = 0;
    Ring_Berechnen(z, berechnet, 10, 0, 0);
    // KreisflaecheD10 has been rounded to a double, so D * D - 4 * A / pi need not cancel
    // completely. A remainder of only 1e-14 would already give a root of 1e-7, and a negative one
    // would give no number at all.
    Ring_Berechnen(z, berechnet, 10, 0, KreisflaecheD10);
    EXPECT_EQ(z.Ring_d, 0.0);
}

TEST(RingRechnung, AusgangOhneHalbeWerte)
{
    // A fault in the solver leaves the state and the flag as they were.
    RingZustand z{10, 0, 0};
    short berechnet = 0;
    // The circle with D = 10 has an area of only 78.54, so 1000 cannot be a ring inside it.
    auto aus = Ring_Berechnen(z, berechnet, 10, 0, 1000);
    EXPECT_EQ(aus.art, RingErgebnis::WertFalsch);
    EXPECT_EQ(z.Ring_D, 10);
    // The rejected area must not stay behind in the state, or a later exit would compute with it.
    EXPECT_EQ(z.Ring_Flaeche, 0);
    EXPECT_EQ(berechnet, 0);
}

} // namespace
