// The six solids over their decision tables: each row with the worked solid of
// its kind given in that row's combination, the rejections with their texts
// and follow-ups, the arithmetic faults, and the pyramid's question.
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <string>

#include "modules/solids/koerperrechner.h"
#include "numedit/rechenfehler.h"
#include "numedit/zahltext.h"

namespace {

// Stands for an entry too large for a double. It is given to the solvers as a value and expected
// from Koerper_Lesen() as a result.
constexpr double Inf = std::numeric_limits<double>::infinity();

// The texts are written out here instead of taken from the module, so a change there shows up as a
// failing row. They are compared character by character: spelling, the blank before the mark and
// the \n\r all count.
const char* const Diagonale = "Die Diagonale ist zu klein - Programm beginnt von vorne !";
const char* const KeinPrisma = "Mit den Werten läst sich kein eindeutiges Prisma berechnen.";
const char* const KeinZylinder = "Mit den Werten läst sich kein Zylinder berechnen !";
const char* const InnenZuGross = "Der Innendurchmesser ist zu groß !";
const char* const KeinHohlzylinder = "Mit diesen Werten läßt sich kein Hohlzylinder berrechnen !";
const char* const WieZylinder = "Diese Werte entsprechen einem Zylinder !";
const char* const Seitenkante = "Die Seitenkante s ist zu klein !";
const char* const KeinePyramide = "Mit diesen Werten läst sich keine eindeutige Pyramide berechnen !";
const char* const WertS = "Der Wert s ist zu klein !";
const char* const SeitenUnbestimmt = "Mit diesen Werten läst sich keine eindeutige Pyramide berechnen !\n\r"
                                     "Die Seitenlängen a + b lassen sich nicht eindeutig bestimmen.";
const char* const KegelDA = "Mit Durchmesser und Fläche läßt sich kein Kegel berrechnen !";
const char* const KeinKegel = "Mit diesen Werten läßt sich kein Kegel berrechnen !";
const char* const SeitenkanteFlaeche = "Die Seitenkante ist bei dieser Fläche zu klein. !";
const char* const KegelSV = "Mit Seitenkante und Volumen läßt sich kein Kegel berrechnen !";
// Expected wherever the arithmetic itself fails, by overflow, the root of a negative number or the
// logarithm of 0, as opposed to a combination that is rejected by a test of its own.
const char* const ZahlFalsch = "Eine der eingegebenen Zahlen ist falsch !";

using F = KoerperFolge;

// One try: the stored values given (0: not given), what follows, and the
// values afterwards at 8 places (nullptr: not looked at).
struct Fall {
    const char* name;
    // The solver is part of the row, so one test body serves all six solids.
    KoerperPruefen pruefen;
    // Field k stands at index k - 1. Values left out at the end are 0 and so count as not given:
    // {3, 4} is a prism with only a and b.
    std::array<double, 6> gegeben;
    F folge;
    // The number of the row that decided, 0 if none matched. It is checked for rejections too, so
    // a right message from the wrong row fails.
    int zeile;
    // Texts with a decimal comma, as Text() makes them. They are looked at only for solved rows.
    std::array<const char*, 6> danach = {};
    // The extra results outside the six fields, such as the prism's surface or the mantle and
    // surface of the cylinder.
    const char* plus1 = nullptr;
    const char* plus2 = nullptr;
    // nullptr is a claim of its own here: the outcome must then carry no message.
    const char* meldung = nullptr;
    // The number of the field the outcome points to, counted from 1, or 0 for none. The hollow
    // cylinder's 3 is the inner diameter d, the pyramid's 4 is s.
    int feld = 0;
};

// GoogleTest finds this by the type's namespace and shows the row's name on a failure instead of
// the bytes of the struct.
void PrintTo(const Fall& f, std::ostream* os)
{
    *os << f.name;
}

// Comparing texts at 8 places takes the place of a tolerance. The decimal comma comes from a
// global setting, so SetzeDezimalzeichen(',') must have run before.
std::string Text(double x)
{
    return ZahlAlsText(x, "0.00000000");
}

// Writes the values directly, without Koerper_Lesen(), so nothing is filtered: Inf or an overlarge
// number reaches the solver as it stands. Koerper_Versucht keeps its initial 0, without which the
// solver would answer Nichts.
KoerperZustand Zustand(const std::array<double, 6>& werte)
{
    KoerperZustand z;
    for (int k = 1; k <= 6; ++k)
        z.Wert(k) = werte[k - 1];
    return z;
}

class Entscheidung : public testing::TestWithParam<Fall> {
protected:
    // Set before each test, because the setting is shared by the whole process and another test
    // may have left a different sign.
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(Entscheidung, ErsteZutreffendeZeileEntscheidet)
{
    const Fall& f = GetParam();
    KoerperZustand z = Zustand(f.gegeben);
    // 0 means that no result is shown yet. With 1 the solver would return at once, so each row
    // starts from 0.
    short berechnet = 0;
    int gefragt = 0;
    // The question is answered with OK if it comes, but the count must stay 0: the pyramid rows of
    // this table that reach row 6 give a or b, so there is nothing to ask.
    const KoerperAusgang aus = f.pruefen(z, berechnet, [&] {
        ++gefragt;
        return true;
    });
    EXPECT_EQ(aus.folge, f.folge);
    EXPECT_EQ(aus.zeile, f.zeile);
    EXPECT_EQ(gefragt, 0);
    if (f.meldung) {
        ASSERT_NE(aus.meldung, nullptr);
        EXPECT_STREQ(aus.meldung, f.meldung);
    } else {
        EXPECT_EQ(aus.meldung, nullptr);
    }
    EXPECT_EQ(aus.feld, f.feld);
    // The try is marked whatever came of it, even for Nichts, so the same values are not worked
    // through again.
    EXPECT_EQ(z.Koerper_Versucht, 1);
    EXPECT_EQ(berechnet, f.folge == F::Geloest ? 1 : 0);
    // A solver may write its results only when all of them have come out. A rejection halfway,
    // such as a height found before a root fails, must not leave new numbers in the fields, or the
    // user would go on with values never entered.
    if (f.folge != F::Geloest) {
        // Without a result the stored values stay as given.
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(z.Wert(k), f.gegeben[k - 1]) << "field " << k;
        EXPECT_EQ(z.Koerper_Plus1, 0);
        EXPECT_EQ(z.Koerper_Plus2, 0);
        return;
    }
    // Fields with nullptr are skipped, mostly because the row itself gave them.
    for (int k = 1; k <= 6; ++k) {
        if (f.danach[k - 1]) {
            EXPECT_EQ(Text(z.Wert(k)), f.danach[k - 1]) << "field " << k;
        }
    }
    if (f.plus1) {
        EXPECT_EQ(Text(z.Koerper_Plus1), f.plus1);
    }
    if (f.plus2) {
        EXPECT_EQ(Text(z.Koerper_Plus2), f.plus2);
    }
}

// GoogleTest allows only letters, digits and underscores here, and a name may occur once in each
// table; hence names like Z10_AV without blanks or umlauts.
std::string Name(const testing::TestParamInfo<Fall>& i)
{
    return i.param.name;
}

// clang-format off
// Prism: a, b, h, D, V; a = 3, b = 4, h = 12 give D = 13, V = 144, O = 192.
const Fall Prismen[] = {
    {"Z1_abh", Prisma_Pruefen, {3, 4, 12}, F::Geloest, 1,
     {"3,00000000", "4,00000000", "12,00000000", "13,00000000", "144,00000000"}, "192,00000000"},
    {"Z1_vierWerte_DwirdUeberschrieben", Prisma_Pruefen, {3, 4, 12, 5}, F::Geloest, 1,
     {nullptr, nullptr, nullptr, "13,00000000", "144,00000000"}, "192,00000000"},
    {"Z2_abD", Prisma_Pruefen, {3, 4, 0, 13}, F::Geloest, 2,
     {nullptr, nullptr, "12,00000000", nullptr, "144,00000000"}},
    {"Z2_DiagonaleZuKlein", Prisma_Pruefen, {3, 4, 0, 5}, F::Neu, 2, {}, nullptr, nullptr, Diagonale},
    {"Z3_abV", Prisma_Pruefen, {3, 4, 0, 0, 144}, F::Geloest, 3,
     {nullptr, nullptr, "12,00000000", "13,00000000"}},
    {"Z4_bhD", Prisma_Pruefen, {0, 4, 12, 13}, F::Geloest, 4,
     {"3,00000000", nullptr, nullptr, nullptr, "144,00000000"}},
    {"Z4_DiagonaleZuKlein", Prisma_Pruefen, {0, 4, 12, 12}, F::Neu, 4, {}, nullptr, nullptr, Diagonale},
    {"Z5_bhV", Prisma_Pruefen, {0, 4, 12, 0, 144}, F::Geloest, 5,
     {"3,00000000", nullptr, nullptr, "13,00000000"}},
    {"Z6_bDV", Prisma_Pruefen, {0, 4, 0, 13, 144}, F::Neu, 6, {}, nullptr, nullptr, KeinPrisma},
    {"Z7_ahD", Prisma_Pruefen, {3, 0, 12, 13}, F::Geloest, 7,
     {nullptr, "4,00000000", nullptr, nullptr, "144,00000000"}},
    {"Z7_DiagonaleZuKlein", Prisma_Pruefen, {3, 0, 12, 12}, F::Neu, 7, {}, nullptr, nullptr, Diagonale},
    {"Z8_ahV", Prisma_Pruefen, {3, 0, 12, 0, 144}, F::Geloest, 8,
     {nullptr, "4,00000000", nullptr, "13,00000000"}},
    {"Z9_aDV", Prisma_Pruefen, {3, 0, 0, 13, 144}, F::Neu, 9, {}, nullptr, nullptr, KeinPrisma},
    {"Z10_hDV", Prisma_Pruefen, {0, 0, 12, 13, 144}, F::Neu, 10, {}, nullptr, nullptr, KeinPrisma},
    {"ZuWenig_ab", Prisma_Pruefen, {3, 4}, F::Nichts, 0},
    {"Ueberlauf", Prisma_Pruefen, {1e200, 1e200, 1e200}, F::Neu, 1, {}, nullptr, nullptr, ZahlFalsch},
    // A value no double holds, as the fields' reading keeps it.
    {"UnendlichesD", Prisma_Pruefen, {3, 4, 0, Inf}, F::Neu, 2, {}, nullptr, nullptr, ZahlFalsch},
};
// The first matching row wins: with a, b, h and D = 5 all given, row 1 decides and D becomes 13.
// In row 2 the height is root(169 - 9 - 16) = 12; with D = 5 the root would be 0, and a height of
// 0 is already rejected. Each solid has its own prefix, since names such as Z1_Dh come up in more
// than one table.
INSTANTIATE_TEST_SUITE_P(Prisma, Entscheidung, testing::ValuesIn(Prismen), Name);

// Cylinder: D, h, A, V in fields 2 to 5; D = 2, h = 5.
const Fall Zylinder[] = {
    {"Z1_Dh", Zylinder_Pruefen, {0, 2, 5}, F::Geloest, 1,
     {nullptr, "2,00000000", "5,00000000", "3,14159265", "15,70796327"}, "31,41592654", "37,69911184"},
    {"Z2_DA", Zylinder_Pruefen, {0, 2, 0, 3.14159265}, F::Neu, 2, {}, nullptr, nullptr, KeinZylinder},
    {"Z3_DV", Zylinder_Pruefen, {0, 2, 0, 0, 15.70796327}, F::Geloest, 3,
     {nullptr, nullptr, "5,00000000", "3,14159265"}},
    {"Z4_hA", Zylinder_Pruefen, {0, 0, 5, 3.14159265}, F::Geloest, 4,
     {nullptr, "2,00000000", nullptr, nullptr, "15,70796325"}},
    {"Z5_hV", Zylinder_Pruefen, {0, 0, 5, 0, 15.70796327}, F::Geloest, 5,
     {nullptr, "2,00000000", nullptr, "3,14159265"}},
    {"Z6_AV", Zylinder_Pruefen, {0, 0, 0, 3.14159265, 15.70796327}, F::Geloest, 6,
     {nullptr, "2,00000000", "5,00000001"}},
    {"ZuWenig_D", Zylinder_Pruefen, {0, 2}, F::Nichts, 0},
};
// D with A is rejected because each follows from the other and h stays open. Givens rounded to 8
// places leave a trace in the results: 15.70796327 / 3.14159265 is 5.000000006, hence the
// 5,00000001 in row 6, and 3.14159265 * 5 gives 15,70796325 in row 4.
INSTANTIATE_TEST_SUITE_P(Zylinder, Entscheidung, testing::ValuesIn(Zylinder), Name);

// Hollow cylinder: D, d, h, V in fields 2 to 5; D = 10, d = 6, h = 10.
const Fall Hohlzylinder[] = {
    {"Z1_Ddh", Hohlzylinder_Pruefen, {0, 10, 6, 10}, F::Geloest, 1,
     {nullptr, nullptr, nullptr, nullptr, "502,65482457"}},
    {"Z1_DdV", Hohlzylinder_Pruefen, {0, 10, 6, 0, 502.65482457}, F::Geloest, 1,
     {nullptr, nullptr, nullptr, "10,00000000"}},
    {"Z1_DdAllein", Hohlzylinder_Pruefen, {0, 10, 6}, F::Nichts, 1},
    {"Z1_dGleichD", Hohlzylinder_Pruefen, {0, 6, 6}, F::InnenZuGross, 1,
     {}, nullptr, nullptr, InnenZuGross, 3},
    {"Z1_dGroesserD", Hohlzylinder_Pruefen, {0, 6, 8, 10}, F::InnenZuGross, 1,
     {}, nullptr, nullptr, InnenZuGross, 3},
    {"Z2_DhV", Hohlzylinder_Pruefen, {0, 10, 0, 10, 502.65482457}, F::Geloest, 2,
     {nullptr, nullptr, "6,00000000"}},
    {"Z2_VZuGross", Hohlzylinder_Pruefen, {0, 10, 0, 10, 1000}, F::Neu, 2,
     {}, nullptr, nullptr, KeinHohlzylinder},
    // pi * 1 * 1 / 4 * 29 in extended precision is this double exactly.
    {"Z2_VollerZylinder", Hohlzylinder_Pruefen, {0, 1, 0, 29, 22.776546738526001}, F::Neu, 2,
     {}, nullptr, nullptr,
     WieZylinder},
    {"Z3_dhV", Hohlzylinder_Pruefen, {0, 0, 6, 10, 502.65482457}, F::Geloest, 3, {nullptr, "10,00000000"}},
    {"Z3_VZuKlein", Hohlzylinder_Pruefen, {0, 0, 6, 10, 200}, F::Neu, 3,
     {}, nullptr, nullptr, KeinHohlzylinder},
    // A height no double holds: 4V / (pi * h) is 0 and d would come out as D.
    {"Z2_UnendlicheHoehe", Hohlzylinder_Pruefen, {0, 10, 0, Inf, 500}, F::Neu, 2,
     {}, nullptr, nullptr, ZahlFalsch},
};
// Row 1 matches on D and d alone, so D = d = 6 is rejected before h or V is asked for, and a good
// pair without them gives Nichts with row 1 instead of 0. Row 2 takes d from root(D^2 - 4V / (pi *
// h)) = root(100 - 64) = 6; with V = 1000 the term is 127.3, more than the 100 of D^2, and no d
// exists.
INSTANTIATE_TEST_SUITE_P(Hohlzylinder, Entscheidung, testing::ValuesIn(Hohlzylinder), Name);

// Pyramid: a, b, h, s, A, V; a = 6, b = 8, h = 12 give s = 13, A = 48, V = 192, M = 174.84919886.
const Fall Pyramiden[] = {
    {"Z1_abh", Pyramide_Pruefen, {6, 8, 12}, F::Geloest, 1,
     {"6,00000000", "8,00000000", "12,00000000", "13,00000000", "48,00000000", "192,00000000"},
     "174,84919886"},
    {"Z2_abs", Pyramide_Pruefen, {6, 8, 0, 13}, F::Geloest, 2,
     {nullptr, nullptr, "12,00000000", nullptr, "48,00000000", "192,00000000"}},
    {"Z2_sZuKlein", Pyramide_Pruefen, {6, 8, 0, 5}, F::Neu, 2, {}, nullptr, nullptr, Seitenkante},
    {"Z3_abA", Pyramide_Pruefen, {6, 8, 0, 0, 48}, F::Neu, 3, {}, nullptr, nullptr, KeinePyramide},
    {"Z4_abV", Pyramide_Pruefen, {6, 8, 0, 0, 0, 192}, F::Geloest, 4,
     {nullptr, nullptr, "12,00000000", "13,00000000", "48,00000000"}},
    {"Z5_ahs", Pyramide_Pruefen, {6, 0, 12, 13}, F::Geloest, 5, {nullptr, "8,00000000"}},
    {"Z5_sZuKlein", Pyramide_Pruefen, {6, 0, 12, 12}, F::Neu, 5, {}, nullptr, nullptr, KeinePyramide},
    {"Z6_hA_mit_a", Pyramide_Pruefen, {6, 0, 12, 0, 48}, F::Geloest, 6,
     {nullptr, "8,00000000", nullptr, "13,00000000", nullptr, "192,00000000"}},
    {"Z6_hA_mit_b", Pyramide_Pruefen, {0, 8, 12, 0, 48}, F::Geloest, 6, {"6,00000000"}},
    {"Z6_hA_a2", Pyramide_Pruefen, {2, 0, 3, 0, 16}, F::Geloest, 6,
     {nullptr, "8,00000000", nullptr, nullptr, nullptr, "16,00000000"}},
    {"Z7_ahV", Pyramide_Pruefen, {6, 0, 12, 0, 0, 192}, F::Geloest, 7,
     {nullptr, "8,00000000", nullptr, "13,00000000"}},
    {"Z8_asA", Pyramide_Pruefen, {6, 0, 0, 13, 48}, F::Geloest, 8,
     {nullptr, "8,00000000", "12,00000000", nullptr, nullptr, "192,00000000"}},
    {"Z8_sZuKlein", Pyramide_Pruefen, {6, 0, 0, 2, 48}, F::SLeeren, 8, {}, nullptr, nullptr, WertS, 4},
    // s passes the test of half of a, but the root of the height fails.
    {"Z8_schwacheProbe", Pyramide_Pruefen, {6, 0, 0, 4, 48}, F::Neu, 8, {}, nullptr, nullptr, ZahlFalsch},
    {"Z9_asV", Pyramide_Pruefen, {6, 0, 0, 13, 0, 192}, F::Neu, 9, {}, nullptr, nullptr, KeinePyramide},
    {"Z10_aAV", Pyramide_Pruefen, {6, 0, 0, 0, 48, 192}, F::Geloest, 10,
     {nullptr, "8,00000000", "12,00000000", "13,00000000"}},
    {"Z11_bhs", Pyramide_Pruefen, {0, 8, 12, 13}, F::Geloest, 11, {"6,00000000"}},
    {"Z11_sNichtUeberH", Pyramide_Pruefen, {0, 8, 12, 12}, F::Neu, 11, {}, nullptr, nullptr, KeinePyramide},
    {"Z11_schwacheProbe", Pyramide_Pruefen, {0, 8, 12, 12.5}, F::Neu, 11, {}, nullptr, nullptr, ZahlFalsch},
    {"Z12_bhV", Pyramide_Pruefen, {0, 8, 12, 0, 0, 192}, F::Geloest, 12,
     {"6,00000000", nullptr, nullptr, "13,00000000"}},
    {"Z13_bsA", Pyramide_Pruefen, {0, 8, 0, 13, 48}, F::Geloest, 13, {"6,00000000", nullptr, "12,00000000"}},
    {"Z13_sZuKlein", Pyramide_Pruefen, {0, 8, 0, 3, 48}, F::SLeeren, 13, {}, nullptr, nullptr, WertS, 4},
    {"Z13_schwacheProbe", Pyramide_Pruefen, {0, 8, 0, 4.5, 48}, F::Neu, 13, {}, nullptr, nullptr, ZahlFalsch},
    {"Z14_bsV", Pyramide_Pruefen, {0, 8, 0, 13, 0, 192}, F::Neu, 14, {}, nullptr, nullptr, KeinePyramide},
    {"Z15_bAV", Pyramide_Pruefen, {0, 8, 0, 0, 48, 192}, F::Geloest, 15,
     {"6,00000000", nullptr, "12,00000000", "13,00000000"}},
    {"Z16_hsV", Pyramide_Pruefen, {0, 0, 12, 13, 0, 192}, F::Neu, 16, {}, nullptr, nullptr, KeinePyramide},
    {"Z17_sAV", Pyramide_Pruefen, {0, 0, 0, 13, 48, 192}, F::Neu, 17, {}, nullptr, nullptr, SeitenUnbestimmt},
};
// Rows 8 and 13 test s in two stages. With a = 6 and A = 48, b is 8: s = 2 is below half of a and
// only s is to be emptied, while s = 4 passes that test but leaves 16 - 9 - 16 = -9 under the root
// of the height, so the outcome is Neu. Row 13 does the same with half of b, at 3 and 4.5. A
// missing side comes from the area, 48 / 6 = 8, or from the volume, 3 * 192 / (6 * 12) = 8.
INSTANTIATE_TEST_SUITE_P(Pyramide, Entscheidung, testing::ValuesIn(Pyramiden), Name);

// Cone: D, h, s, A, V; D = 6, h = 4 give s = 5, A = 28.27433388, V = 37.69911184.
const Fall Kegel[] = {
    {"Z1_Dh", Kegel_Pruefen, {6, 4}, F::Geloest, 1,
     {"6,00000000", "4,00000000", "5,00000000", "28,27433388", "37,69911184"}, "47,12388980", "75,39822369"},
    {"Z2_Ds", Kegel_Pruefen, {6, 0, 5}, F::Geloest, 2,
     {nullptr, "4,00000000", nullptr, "28,27433388", "37,69911184"}},
    {"Z2_sZuKlein", Kegel_Pruefen, {6, 0, 3}, F::SLeeren, 2, {}, nullptr, nullptr, Seitenkante, 3},
    {"Z3_DA", Kegel_Pruefen, {6, 0, 0, 28.27433388}, F::Neu, 3, {}, nullptr, nullptr, KegelDA},
    {"Z4_DV", Kegel_Pruefen, {6, 0, 0, 0, 37.69911184}, F::Geloest, 4,
     {nullptr, "4,00000000", "5,00000000", "28,27433388"}},
    {"Z5_hs", Kegel_Pruefen, {0, 4, 5}, F::Geloest, 5,
     {"6,00000000", nullptr, nullptr, "28,27433388", "37,69911184"}},
    {"Z5_hNichtUnterS", Kegel_Pruefen, {0, 5, 5}, F::Neu, 5, {}, nullptr, nullptr, KeinKegel},
    {"Z6_hA", Kegel_Pruefen, {0, 4, 0, 28.27433388}, F::Geloest, 6,
     {"6,00000000", nullptr, "5,00000000", nullptr, "37,69911184"}},
    {"Z7_hV", Kegel_Pruefen, {0, 4, 0, 0, 37.69911184}, F::Geloest, 7,
     {"6,00000000", nullptr, "5,00000000", "28,27433388"}},
    {"Z8_sA", Kegel_Pruefen, {0, 0, 5, 50.26548246}, F::Geloest, 8, {"8,00000000", "3,00000000"}},
    {"Z8_sZuKlein", Kegel_Pruefen, {0, 0, 3, 50.26548246}, F::SLeeren, 8,
     {}, nullptr, nullptr, SeitenkanteFlaeche, 3},
    {"Z9_sV", Kegel_Pruefen, {0, 0, 5, 0, 37.69911184}, F::Neu, 9, {}, nullptr, nullptr, KegelSV},
    {"Z10_AV", Kegel_Pruefen, {0, 0, 0, 28.27433388, 37.69911184}, F::Geloest, 10,
     {"6,00000000", "4,00000000", "5,00000000"}},
    // h = 3V/A comes out at 4.9e-314, below the normal doubles, and D from it no
    // longer fits A = pi D^2/4: a wrong number, not a result.
    {"Z10_AV_hUnterDenDoubles", Kegel_Pruefen, {0, 0, 0, 6.14471017034456e305, 1e-8}, F::Neu, 10,
     {}, nullptr, nullptr, ZahlFalsch},
    // Results that are themselves below the doubles (down to 0) fit their formulas: shown.
    {"Z1_Dh_winzig", Kegel_Pruefen, {1e-200, 1e-200}, F::Geloest, 1,
     {"0,00000000", "0,00000000", "0,00000000", "0,00000000", "0,00000000"}, "0,00000000", "0,00000000"},
};
// The side s must be longer than the radius, and equality is rejected: D = 6 with s = 3 would be
// flat. In row 8 the area 50.265 is 16 pi, so the radius is 4, D is 8 and h is root(25 - 16) = 3.
// Row 10 finds h first, 3 * 37.699 / 28.274 = 4.
INSTANTIATE_TEST_SUITE_P(Kegel, Entscheidung, testing::ValuesIn(Kegel), Name);

// Sphere: D, O, V in fields 2 to 4.
const Fall Kugeln[] = {
    {"Z1_D", Kugel_Loesen, {0, 2}, F::Geloest, 1, {nullptr, "2,00000000", "12,56637061", "4,18879020"}},
    {"Z2_O", Kugel_Loesen, {0, 0, 12.56637061}, F::Geloest, 2,
     {nullptr, "2,00000000", nullptr, "4,18879020"}},
    {"Z3_V", Kugel_Loesen, {0, 0, 0, 113.09733553}, F::Geloest, 3, {nullptr, "6,00000000", "113,09733553"}},
    // 6 V / pi below the smallest 6-byte Real: the logarithm of 0.
    {"Z3_VUnterDemKleinstenReal", Kugel_Loesen, {0, 0, 0, 1e-40}, F::Neu, 3,
     {}, nullptr, nullptr, ZahlFalsch},
    {"Leer", Kugel_Loesen, {}, F::Nichts, 0},
};
// From V the diameter is the cube root of 6V / pi: 113.097 gives 216 and so 6. The surface comes
// out at the same 113,09733553 as the volume because pi * D^2 and pi * D^3 / 6 agree at D = 6.
INSTANTIATE_TEST_SUITE_P(Kugel, Entscheidung, testing::ValuesIn(Kugeln), Name);
// clang-format on

// --- the pyramid's question for a square base ---

struct FrageFall {
    const char* name;
    std::array<double, 6> gegeben;
    // The answer given to the question: true for OK, false for Cancel.
    bool ok;
    F folge;
    // All six texts are needed here, unlike in Fall, because the test compares them without
    // looking for nullptr.
    std::array<const char*, 6> danach;
};

void PrintTo(const FrageFall& f, std::ostream* os)
{
    *os << f.name;
}

class GrundflaecheFrage : public testing::TestWithParam<FrageFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

// Reaches row 6 with h and A but neither a nor b. The question must come exactly once, and neither
// answer may bring a message: Cancel is a choice of the user and not a rejection.
TEST_P(GrundflaecheFrage, NurOhneAUndB)
{
    const FrageFall& f = GetParam();
    KoerperZustand z = Zustand(f.gegeben);
    short berechnet = 0;
    int gefragt = 0;
    // The solver waits for this callback in the middle of its work, so the answer decides whether
    // anything is written into the state.
    const KoerperAusgang aus = Pyramide_Pruefen(z, berechnet, [&] {
        ++gefragt;
        return f.ok;
    });
    EXPECT_EQ(gefragt, 1);
    EXPECT_EQ(aus.folge, f.folge);
    EXPECT_EQ(aus.zeile, 6);
    EXPECT_EQ(aus.meldung, nullptr);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(Text(z.Wert(k)), f.danach[k - 1]) << "field " << k;
}

// OK makes the base a square: a = b = root(16) = 4, V = 16 * 3 / 3 = 16 and s = root(9 + 4 + 4) =
// 4.12310563. Row 6 also decides when s = 7 and V = 20 are there, which is why they can be
// replaced.
INSTANTIATE_TEST_SUITE_P(
    Pyramide, GrundflaecheFrage,
    testing::Values(
        FrageFall{"OK",
                  {0, 0, 3, 0, 16},
                  true,
                  F::Geloest,
                  {"4,00000000", "4,00000000", "3,00000000", "4,12310563", "16,00000000", "16,00000000"}},
        // s and V given as well are computed anew with OK ...
        FrageFall{"OK_sUndVNeu",
                  {0, 0, 3, 7, 16, 20},
                  true,
                  F::Geloest,
                  {"4,00000000", "4,00000000", "3,00000000", "4,12310563", "16,00000000", "16,00000000"}},
        FrageFall{"Abbrechen",
                  {0, 0, 3, 0, 16},
                  false,
                  F::Abgebrochen,
                  {"0,00000000", "0,00000000", "3,00000000", "0,00000000", "16,00000000", "0,00000000"}},
        // ... and Cancel keeps them for the user to go on with.
        FrageFall{"Abbrechen_sUndVBleiben",
                  {0, 0, 3, 7, 16, 20},
                  false,
                  F::Abgebrochen,
                  {"0,00000000", "0,00000000", "3,00000000", "7,00000000", "16,00000000", "20,00000000"}}),
    [](const auto& i) { return std::string(i.param.name); });

// A square base that could only end in a wrong number is not asked for: the monkey's
// h 84 with an area beyond what a square base's volume holds gave the question, then
// after OK "Eine der eingegebenen Zahlen ist falsch !" as a second box.
TEST(GrundflaecheFrage, NichtGefragtWennOkFalschWaere)
{
    // A plain TEST does not run the SetUp of the fixture, although the suite has the same name.
    SetzeDezimalzeichen(',');
    // The volume would be 1e308 * 84 / 3 = 2.8e309, above the largest double of about 1.8e308.
    KoerperZustand z = Zustand({0, 0, 84, 0, 1e308});
    short berechnet = 0;
    int gefragt = 0;
    // The callback would agree, so a question asked too early shows in the count and is not hidden
    // by a refusal.
    const KoerperAusgang aus = Pyramide_Pruefen(z, berechnet, [&] {
        ++gefragt;
        return true;
    });
    EXPECT_EQ(gefragt, 0);
    EXPECT_EQ(aus.folge, F::Neu);
    EXPECT_STREQ(aus.meldung, TextZahlFalsch);
    EXPECT_EQ(berechnet, 0);
}

TEST(GrundflaecheFrage, TextDerFrage)
{
    // The line breaks are part of the comparison, in the order \n\r.
    EXPECT_STREQ(
        TextGrundflaecheFrage,
        "ACHTUNG!\n\rMit den Werten läst sich keine eindeutige Pyramide berechnen !\n\rWenn Sie mit einer "
        "quatratischen Grungfläche einverstanden sind drücken Sie OK !\n\rWenn nicht, dann drücken Sie "
        "Abbrechen und Sie können a oder b eintragen !");
}

// --- each set of values is tried once ---

TEST(Versuch, JedeWertemengeEinmal)
{
    KoerperZustand z;
    short berechnet = 0;
    // D alone, in field 2; the remaining places are 0.
    const long double nurD[6] = {0, 2};
    Koerper_Lesen(z, nurD);
    // One value is too few, yet the try is used up, as the flag in the next line shows.
    EXPECT_EQ(Zylinder_Pruefen(z, berechnet).folge, F::Nichts);
    EXPECT_EQ(z.Koerper_Versucht, 1);
    // D with A is rejected, but only once until a field changes.
    z.Koerper_Wert4 = 3.14159265;
    // Field 4 was written past Koerper_Lesen(), so the flag still stands, and a combination that
    // would be rejected is not even looked at.
    EXPECT_EQ(Zylinder_Pruefen(z, berechnet).folge, F::Nichts);
    const long double mitA[6] = {0, 2, 0, 3.14159265};
    // Reading the fields clears the flag and so allows one new try.
    Koerper_Lesen(z, mitA);
    EXPECT_EQ(z.Koerper_Versucht, 0);
    EXPECT_EQ(Zylinder_Pruefen(z, berechnet).folge, F::Neu);
    // The second call with unchanged values stays silent; without the flag the same message would
    // come again at each call.
    EXPECT_EQ(Zylinder_Pruefen(z, berechnet).folge, F::Nichts);

    // While a result is shown nothing is computed.
    KoerperZustand k;
    const long double kugel[6] = {0, 2};
    Koerper_Lesen(k, kugel);
    // D = 2 could be solved, but the shown result blocks it. The solver leaves before it marks the
    // try, so the flag stays 0 and the surface in field 4 stays empty.
    berechnet = 1;
    EXPECT_EQ(Kugel_Loesen(k, berechnet).folge, F::Nichts);
    EXPECT_EQ(k.Koerper_Versucht, 0);
    EXPECT_EQ(k.Koerper_Wert4, 0);
}

TEST(Versuch, LesenNimmtNurWerteUeberNull)
{
    KoerperZustand z;
    z.Koerper_Versucht = 1;
    // One entry for each case: a plain number, zero, a negative one, one too large and one too
    // small for a double, and a fraction. The fourth and fifth are finite and above 0 only where
    // long double has a wider range than double, so they change while being stored.
    const long double felder[6] = {3, 0, -2, 1e4000L, 1e-4000L, 0.5};
    Koerper_Lesen(z, felder);
    EXPECT_EQ(z.Koerper_Versucht, 0);
    EXPECT_EQ(z.Koerper_Wert1, 3);
    EXPECT_EQ(z.Koerper_Wert2, 0);
    // A negative entry is stored as 0 and so counts as not given.
    EXPECT_EQ(z.Koerper_Wert3, 0);
    EXPECT_EQ(z.Koerper_Wert4, Inf); // the solve reports it as a wrong number
    EXPECT_EQ(z.Koerper_Wert5, 0);   // below every double above 0
    EXPECT_EQ(z.Koerper_Wert6, 0.5);

    short berechnet = 1;
    z.Koerper_Plus1 = 7;
    z.Koerper_Markiert = 3;
    // Clears the six values, the extra result and the flag of the shown result in one go, which
    // makes the state ready for a new solid of the same kind.
    Koerper_Werte_Neu(z, berechnet);
    EXPECT_EQ(berechnet, 0);
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(z.Wert(k), 0);
    EXPECT_EQ(z.Koerper_Plus1, 0);
    EXPECT_EQ(z.Koerper_Markiert, 3); // the red part stays until a field is entered
}

TEST(NteWurzel, KubikwurzelAufDemSechsByteReal)
{
    // Compared without a tolerance: the root must land on the whole number exactly, though it is
    // worked out through a logarithm. 216 is the value the sphere's row 3 needs for D = 6.
    EXPECT_EQ(NteWurzel(8, 3), 2);
    EXPECT_EQ(NteWurzel(216, 3), 6);
    // The logarithm of 0 is thrown as a Rechenfehler. For a sphere with V = 1e-40 the solver turns
    // such a fault into the message about a wrong number.
    EXPECT_THROW(NteWurzel(0, 3), Rechenfehler);
}

} // namespace
