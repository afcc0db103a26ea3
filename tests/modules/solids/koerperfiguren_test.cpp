// The six solid figures on the recording canvas: what is red for each entered
// quantity (edges, faces in red cross hatch, dimensions black where they
// belong to another quantity), and the print variant in millimetres.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/aufzeichnung.h"
#include "drawing/papier.h"
#include "modules/solids/koerperfiguren.h"

namespace {

// The pixel coordinates expected on the screen belong to this size, whose centre is (176, 136)
// after integer division. With another size the line constants and fill points below have to be
// worked out again.
constexpr int W = 353, H = 273; // the paint box

using Art = Zeichenschritt::Art;

// A line with a direction: StiftDerLinie() finds it only if it was drawn from (x1, y1) to (x2,
// y2). The constants therefore follow the drawing order, as in PrismaKanteB, which runs from the
// back corner (296, 181) to the front one (256, 221).
struct Strich {
    int x1, y1, x2, y2;
};

// The pen of the line drawn last from (x1, y1) to (x2, y2) (the one that is seen),
// following the current position.
std::optional<Stift> StiftDerLinie(const Aufzeichnung& a, const Strich& s)
{
    // Stays empty if no such line was drawn. The callers assert on that before they read the pen.
    std::optional<Stift> r;
    int x = 0, y = 0;
    for (const auto& e : a.schritte) {
        if (e.art == Art::MoveTo) {
            x = e.p[0];
            y = e.p[1];
        } else if (e.art == Art::LineTo) {
            // A later match replaces an earlier one, since a line drawn again covers the first. An
            // edge drawn in red and then in black counts as black.
            if (x == s.x1 && y == s.y1 && e.p[0] == s.x2 && e.p[1] == s.y2)
                r = e.pen;
            // A LineTo ends at its target, so the next one starts there. Without this step only
            // the first segment after each MoveTo could be found.
            x = e.p[0];
            y = e.p[1];
        }
    }
    return r;
}

// The pens of the arcs of the ellipse in the box (x1, y1, x2, y2), in order.
std::vector<Stift> BoegenIn(const Aufzeichnung& a, int x1, int y1, int x2, int y2)
{
    // Only the box of the ellipse is compared; the start and end points in p[4] to p[7] are left
    // out. The back and front halves of one ellipse share a box, so both are returned and can be
    // told apart by their order.
    std::vector<Stift> r;
    for (const auto& e : a.von(Art::Arc))
        if (e.p[0] == x1 && e.p[1] == y1 && e.p[2] == x2 && e.p[3] == y2)
            r.push_back(e.pen);
    return r;
}

// The one flood fill expected of a figure: its starting point, the border colour passed to it and
// the style of the brush. The brush colour is not listed because the test demands red for every
// fill.
struct Fuellung {
    int x, y;
    Farbe rand;
    PinselStil stil;
};

// One figure with one marked quantity. The lists name samples, not the whole figure, so a line or
// label missing from both lists is not checked.
struct MarkeFall {
    const char* name;
    KoerperFigur figur;
    // The number follows the figure's own list of quantities, and 0 marks nothing. The same number
    // can mean different things: 5 is the volume of the prism but the base area of the pyramid.
    int marke;
    std::vector<Strich> rot, schwarz;
    std::vector<std::string> textRot, textSchwarz;
    // Left out, it means that the figure must make no flood fill at all.
    std::optional<Fuellung> fuellung = std::nullopt;
};

// GoogleTest finds this function through the namespace of MarkeFall and prints the name in place
// of the raw bytes of the struct.
void PrintTo(const MarkeFall& f, std::ostream* os)
{
    *os << f.name;
}

class Markierung : public testing::TestWithParam<MarkeFall> {};

// Draws the screen variant, which is chosen by passing no paper, and checks the recording in the
// order background, lines, labels, fill.
TEST_P(Markierung, RotIstDasEingegebene)
{
    const MarkeFall& f = GetParam();
    Aufzeichnung a(W, H);
    f.figur(a, W, H, f.marke, nullptr);
    ASSERT_FALSE(a.schritte.empty());
    // The silver rectangle has to come first and cover the whole box; drawn later it would wipe
    // out the figure.
    const auto& erst = a.schritte.front();
    EXPECT_EQ(erst.art, Art::FillRect);
    EXPECT_EQ(erst.brush.farbe, clSilver);
    EXPECT_EQ(erst.p[2], W);
    EXPECT_EQ(erst.p[3], H);

    for (const Strich& s : f.rot) {
        const auto p = StiftDerLinie(a, s);
        // Stops here if the line was never drawn, because the pen of an empty result must not be
        // read.
        ASSERT_TRUE(p) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
        EXPECT_EQ(p->farbe, clRed) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
    for (const Strich& s : f.schwarz) {
        const auto p = StiftDerLinie(a, s);
        ASSERT_TRUE(p) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
        EXPECT_EQ(p->farbe, clBlack) << s.x1 << "," << s.y1 << " - " << s.x2 << "," << s.y2;
    }
    for (const auto& t : f.textRot) {
        const auto* s = a.text(t);
        ASSERT_NE(s, nullptr) << t;
        EXPECT_EQ(s->font.farbe, clRed) << t;
    }
    for (const auto& t : f.textSchwarz) {
        const auto* s = a.text(t);
        ASSERT_NE(s, nullptr) << t;
        EXPECT_EQ(s->font.farbe, clBlack) << t;
    }
    const auto fuell = a.von(Art::FloodFill);
    // An assertion, since fuell[0] is read next. It also catches a hatch that appears for a
    // quantity that should have none.
    ASSERT_EQ(fuell.size(), f.fuellung ? 1u : 0u);
    if (f.fuellung) {
        EXPECT_EQ(fuell[0].p[0], f.fuellung->x);
        EXPECT_EQ(fuell[0].p[1], f.fuellung->y);
        EXPECT_EQ(fuell[0].rand, f.fuellung->rand);
        EXPECT_EQ(fuell[0].brush.farbe, clRed);
        EXPECT_EQ(fuell[0].brush.stil, f.fuellung->stil);
        // Labels drawn after the fill sit on silver again.
        EXPECT_EQ(a.schritte.back().brush.farbe, clSilver);
    }
    // Labels in Arial 12 bold; the style is normal again at the end.
    for (const auto& t : a.von(Art::TextOut)) {
        EXPECT_EQ(t.font.name, "Arial");
        EXPECT_EQ(t.font.punkte, 12);
        EXPECT_TRUE(t.font.fett);
    }
    // This is the font the canvas is left with, not that of a recorded step. Bold left switched on
    // would carry over to whatever is written next.
    EXPECT_FALSE(a.font.fett);
}

// Prism on the screen: x0 = 56, y0 = 221, offset 40; P1 (56, 221), P2 (256, 221), P4 (56, 111),
// P1' (96, 181), P2' (296, 181), P4' (96, 71).
const Strich PrismaKanteH{56, 221, 56, 111}, PrismaKanteA{56, 221, 256, 221},
    PrismaKanteB{296, 181, 256, 221}, PrismaVerdeckt{96, 181, 96, 71}, PrismaDiagonale{256, 221, 96, 71},
    PrismaMassA{56, 243, 256, 243}, PrismaMassH{34, 221, 34, 111}, PrismaMassB{276, 241, 316, 201};
// Pyramid: x0 = 82, y0 = 206, offset 48; P1 (82, 206), P2 (222, 206), P2' (270, 158), apex (176, 18).
const Strich PyrKanteA{82, 206, 222, 206}, PyrKanteS{270, 158, 176, 18}, PyrVorneL{82, 206, 176, 18},
    PyrVorneR{176, 18, 222, 206}, PyrMassA{82, 228, 222, 228}, PyrMassH{60, 182, 60, 18};
// Cylinder: x0 = 116, B = 186, top 66; hollow cylinder: x0 = 106, bore 136; cone: x0 = 106, B = 201.
const Strich ZylSeiteL{116, 186, 116, 66}, ZylSeiteR{236, 186, 236, 66}, ZylMassD{116, 226, 236, 226},
    ZylAchseB{116, 186, 236, 186}, ZylMassH{99, 66, 99, 186};
// Both walls lie evenly around x 176: the outer one at 176 ± 70, the bore at 176 ± 40. The
// dimension line of d runs 20 pixels above that of D.
const Strich HohlSeiteL{106, 186, 106, 66}, HohlBohrungL{136, 186, 136, 66}, HohlMassD{106, 241, 246, 241},
    HohlMassd{136, 221, 216, 221};
// The dimension line of s is the right side KegelSeiteR moved by (20, -9), nearly at a right angle
// to it, and it is drawn upwards from the base while the side is drawn downwards from the apex.
const Strich KegelSeiteL{106, 201, 176, 51}, KegelSeiteR{176, 51, 246, 201}, KegelMassS{266, 192, 196, 42},
    KegelMassD{106, 243, 246, 243};
// Sphere: centre (176, 136), radius 80.
const Strich KugelMassD{273, 56, 273, 216};

// Each case gives name, figure, mark, red lines, black lines, red labels, black labels and perhaps
// a fill. The fill points lie inside their faces: the pyramid's (102, 196) is 10 pixels right of
// the slanted base edge, which is at x 92 on that height. Pyramide_A expects a red border colour
// and still black edges, which is no contradiction because the last line drawn counts. The names
// become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Figuren, Markierung,
    testing::Values(
        MarkeFall{"Prisma_keine",
                  ZeichnePrisma,
                  0,
                  {},
                  {PrismaKanteH, PrismaKanteA, PrismaDiagonale},
                  {},
                  {"a", "b", "h", "D"}},
        MarkeFall{"Prisma_a",
                  ZeichnePrisma,
                  1,
                  {PrismaKanteA, PrismaMassA},
                  {PrismaKanteB, PrismaKanteH},
                  {"a"},
                  {"b", "h"}},
        MarkeFall{"Prisma_b", ZeichnePrisma, 2, {PrismaKanteB, PrismaMassB}, {PrismaKanteA}, {"b"}, {"a"}},
        MarkeFall{"Prisma_h", ZeichnePrisma, 3, {PrismaKanteH, PrismaMassH}, {PrismaKanteA}, {"h"}, {"a"}},
        MarkeFall{"Prisma_D", ZeichnePrisma, 4, {PrismaDiagonale}, {PrismaKanteH}, {"D"}, {"h"}},
        // The volume: every edge red, the dimensions black.
        MarkeFall{"Prisma_V",
                  ZeichnePrisma,
                  5,
                  {PrismaKanteH, PrismaKanteA, PrismaKanteB, PrismaVerdeckt},
                  {PrismaMassA, PrismaMassH, PrismaMassB, PrismaDiagonale},
                  {},
                  {"a", "b", "h"}},
        MarkeFall{"Pyramide_s", ZeichnePyramide, 4, {PyrKanteS}, {PyrVorneL, PyrKanteA}, {"s"}, {"a", "h"}},
        MarkeFall{"Pyramide_h", ZeichnePyramide, 3, {PyrMassH}, {PyrKanteS}, {"h"}, {"s"}},
        // The base face in red cross hatch.
        MarkeFall{"Pyramide_A",
                  ZeichnePyramide,
                  5,
                  {},
                  {PyrKanteA, PyrVorneL},
                  {},
                  {"a"},
                  Fuellung{102, 196, clRed, PinselStil::DiagCross}},
        MarkeFall{"Pyramide_V",
                  ZeichnePyramide,
                  6,
                  {PyrKanteA, PyrKanteS, PyrVorneL, PyrVorneR},
                  {PyrMassA},
                  {},
                  {"a", "b", "s"}},
        MarkeFall{
            "Zylinder_D", ZeichneZylinder, 1, {ZylSeiteL, ZylSeiteR, ZylMassD}, {ZylMassH}, {"D"}, {"h"}},
        MarkeFall{
            "Zylinder_h", ZeichneZylinder, 2, {ZylAchseB, ZylMassH}, {ZylSeiteL, ZylMassD}, {"h"}, {"D"}},
        MarkeFall{"Zylinder_A",
                  ZeichneZylinder,
                  3,
                  {},
                  {ZylSeiteL},
                  {},
                  {"D", "h"},
                  Fuellung{171, 186, clRed, PinselStil::DiagCross}},
        MarkeFall{
            "Zylinder_V", ZeichneZylinder, 4, {ZylSeiteL, ZylSeiteR}, {ZylMassD, ZylMassH}, {}, {"D", "h"}},
        MarkeFall{
            "Hohlzylinder_D", ZeichneHohlzylinder, 1, {HohlSeiteL, HohlMassD}, {HohlBohrungL}, {"D"}, {"d"}},
        MarkeFall{"Hohlzylinder_d",
                  ZeichneHohlzylinder,
                  2,
                  {HohlBohrungL, HohlMassd},
                  {HohlSeiteL, HohlMassD},
                  {"d"},
                  {"D"}},
        MarkeFall{"Hohlzylinder_V",
                  ZeichneHohlzylinder,
                  4,
                  {HohlSeiteL, HohlBohrungL},
                  {HohlMassD, HohlMassd},
                  {},
                  {"D", "d", "h"}},
        MarkeFall{"Kegel_s", ZeichneKegel, 3, {KegelMassS}, {KegelSeiteL}, {"s"}, {"D", "h"}},
        // The base of the cone is hatched up to its black outline.
        MarkeFall{"Kegel_A",
                  ZeichneKegel,
                  4,
                  {},
                  {KegelSeiteL},
                  {},
                  {"D"},
                  Fuellung{171, 201, clBlack, PinselStil::DiagCross}},
        MarkeFall{
            "Kegel_V", ZeichneKegel, 5, {KegelSeiteL, KegelSeiteR}, {KegelMassD, KegelMassS}, {}, {"D", "s"}},
        MarkeFall{"Kugel_D", ZeichneKugel, 1, {KugelMassD}, {}, {"D"}, {}},
        MarkeFall{"Kugel_O", ZeichneKugel, 2, {}, {KugelMassD}, {}, {"D"}},
        MarkeFall{"Kugel_V",
                  ZeichneKugel,
                  3,
                  {},
                  {KugelMassD},
                  {},
                  {"D"},
                  Fuellung{171, 136, clRed, PinselStil::Solid}}),
    [](const auto& i) { return std::string(i.param.name); });

TEST(Figuren, DieKugelflaecheIstDerUmrissMitDemAequator)
{
    // Mark 2 is the surface and mark 3 the volume, each on a canvas of its own so that their steps
    // do not mix.
    Aufzeichnung o(W, H), v(W, H);
    ZeichneKugel(o, W, H, 2, nullptr);
    ZeichneKugel(v, W, H, 3, nullptr);
    const auto umriss = o.von(Art::Ellipse);
    ASSERT_EQ(umriss.size(), 1u);
    // The circle of radius 80 around (176, 136). Comparing whole vectors shows all four
    // coordinates when the test fails.
    EXPECT_EQ((std::vector<int>{umriss[0].p[0], umriss[0].p[1], umriss[0].p[2], umriss[0].p[3]}),
              (std::vector<int>{96, 56, 256, 216}));
    EXPECT_EQ(umriss[0].pen.farbe, clRed);
    // The equator is as wide as the circle and reaches 15 pixels above and below the centre line,
    // from 121 to 151.
    for (const Stift& s : BoegenIn(o, 96, 121, 256, 151))
        EXPECT_EQ(s.farbe, clRed);
    // The volume: the filled circle outlined again in thin black.
    const auto kreis = BoegenIn(v, 96, 56, 256, 216);
    // Without the fixed count the loop below would also pass if no outline had been drawn.
    ASSERT_EQ(kreis.size(), 2u);
    for (const Stift& s : kreis) {
        EXPECT_EQ(s.farbe, clBlack);
        EXPECT_EQ(s.breite, 1);
    }
}

TEST(Figuren, DerBodenHatSeineVerdeckteHaelftePunktiert)
{
    // Mark 4 is the volume of the cylinder, so the outline is expected in red.
    Aufzeichnung a(W, H);
    ZeichneZylinder(a, W, H, 4, nullptr);
    // The base ellipse lies around y 186, 15 pixels up and down, and its hidden back half is drawn
    // before the front half. The lid has the same size around y 66.
    const auto boden = BoegenIn(a, 116, 171, 236, 201);
    ASSERT_EQ(boden.size(), 2u);
    EXPECT_EQ(boden[0].stil, StiftStil::Dot);
    EXPECT_EQ(boden[0].breite, 1);
    EXPECT_EQ(boden[1].stil, StiftStil::Solid);
    EXPECT_EQ(boden[1].breite, 2);
    EXPECT_EQ(boden[0].farbe, clRed);
    const auto deckel = BoegenIn(a, 116, 51, 236, 81);
    ASSERT_EQ(deckel.size(), 2u);
    EXPECT_EQ(deckel[0].farbe, clRed);
}

// --- on paper ---

class Papierfiguren : public testing::TestWithParam<KoerperFigur> {};

// Runs for each of the six figures. Width and height are passed as 0, so the figure has to take
// its place and size from the paper's resolution instead of from a paint box.
TEST_P(Papierfiguren, OhneGrundUndOhneRot)
{
    const Papier p{300 / 25.4, 300 / 25.4, false};
    Aufzeichnung a(2400, 3400);
    GetParam()(a, 0, 0, 0, &p);
    ASSERT_FALSE(a.schritte.empty());
    EXPECT_TRUE(a.von(Art::FillRect).empty());
    EXPECT_TRUE(a.von(Art::FloodFill).empty());
    for (const auto& e : a.schritte) {
        // The pen is checked on every step, but the font colour only where text is written, since
        // it has no effect on the other steps.
        EXPECT_FALSE(e.pen.farbe == clRed);
        EXPECT_FALSE(e.font.farbe == clRed && e.art == Art::TextOut);
    }
    // The figure stays left of the boxes (x 110 mm).
    for (const auto& e : a.schritte)
        if (e.art == Art::LineTo || e.art == Art::MoveTo) {
            // The limit is about 1299 pixels. A line reaching further would run into the boxes
            // with the values on the printed page.
            EXPECT_LT(e.p[0], 110 * 300 / 25.4);
            EXPECT_GT(e.p[0], 0);
        }
}

// No name function is given, so GoogleTest numbers the six tests from 0 to 5 in this order.
INSTANTIATE_TEST_SUITE_P(Alle, Papierfiguren,
                         testing::Values(ZeichnePrisma, ZeichneZylinder, ZeichneHohlzylinder, ZeichnePyramide,
                                         ZeichneKegel, ZeichneKugel));

// A plain TEST, run once for chosen figures. It does not clash with the parameterised suite, which
// is registered with the prefix as Alle/Papierfiguren.
TEST(Papierfiguren, StifteSindImDruckBreiter)
{
    const Papier p{300 / 25.4, 300 / 25.4, false};
    Aufzeichnung a(2400, 3400);
    ZeichnePrisma(a, 0, 0, 0, &p);
    // The outline of widths 3 and 2 prints with 4 and 3, the thin lines stay 1.
    int vier = 0, drei = 0;
    // Adding the result of a comparison counts the lines of that width. The widths allowed are 1,
    // 3 and 4, so a width 2 left over from the screen would fail.
    for (const auto& e : a.von(Art::LineTo)) {
        vier += e.pen.breite == 4;
        drei += e.pen.breite == 3;
        EXPECT_TRUE(e.pen.breite == 1 || e.pen.breite == 3 || e.pen.breite == 4) << e.pen.breite;
    }
    // Both counts have to be above zero, as a page of nothing but thin lines would pass the loop.
    EXPECT_GT(vier, 0);
    EXPECT_GT(drei, 0);

    // The cone's front base arc and the cylinder's lower top arc keep width 2 in print.
    Aufzeichnung k(2400, 3400);
    ZeichneKegel(k, 0, 0, 0, &p);
    const auto kb = k.von(Art::Arc);
    // The count is asserted before the arcs are picked by index, because the checks rely on the
    // drawing order: back half, then front half.
    ASSERT_EQ(kb.size(), 2u);
    EXPECT_EQ(kb[1].pen.breite, 2);
    Aufzeichnung z(2400, 3400);
    ZeichneZylinder(z, 0, 0, 0, &p);
    const auto zb = z.von(Art::Arc);
    // Two arcs for the base and then two for the top.
    ASSERT_EQ(zb.size(), 4u);
    EXPECT_EQ(zb[1].pen.breite, 3); // base, front
    EXPECT_EQ(zb[2].pen.breite, 3); // top, upper half
    EXPECT_EQ(zb[3].pen.breite, 2); // top, lower half
}

TEST(Papierfiguren, KugelBleibtRundBeiUngleicherAufloesung)
{
    // 4 pixels per mm across, 6 down: the sphere is 60 mm wide and 60 mm high around (55, 62) mm.
    const Papier p{4, 6, false};
    // At 4 and 6 pixels per mm this canvas stands for 120 by 110 mm.
    Aufzeichnung a(480, 660);
    ZeichneKugel(a, 0, 0, 0, &p);
    const auto e = a.von(Art::Ellipse);
    ASSERT_EQ(e.size(), 1u);
    // The centre is 55 * 4 = 220 across and 62 * 6 = 372 down, and the radius of 30 mm becomes 120
    // pixels across but 180 down. One factor used for both directions would give an oval on paper.
    EXPECT_EQ((std::vector<int>{e[0].p[0], e[0].p[1], e[0].p[2], e[0].p[3]}),
              (std::vector<int>{220 - 120, 372 - 180, 220 + 120, 372 + 180}));
}

TEST(Papierfiguren, PrismaInMillimetern)
{
    // At 300 dpi the diagonal's label stands at (60, 55) mm less 5 * 40 / 145 mm.
    const double px = 300 / 25.4;
    const Papier p{px, px, false};
    Aufzeichnung a(2400, 3400);
    ZeichnePrisma(a, 0, 0, 0, &p);
    const auto* d = a.text("D");
    ASSERT_NE(d, nullptr);
    // 60 mm are about 708.7 pixels.
    EXPECT_NEAR(d->p[0], 60 * px, 1);
    // The shift is 5 * 40 / 145 = 1.38 mm, which puts the label at 53.62 mm or about 633 pixels.
    // Without the shift it would be near 650, far outside the tolerance of 2.
    EXPECT_NEAR(d->p[1], (55 - 5 * 40.0 / 145) * px, 2);
    // On paper the ground behind a label is white, where the screen figures use silver.
    EXPECT_EQ(d->brush.farbe, clWhite);
}

} // namespace
