/*
 * Draws the four plane figures with their dimension lines and labels, on the screen or on paper.
 * Each routine first fixes a centre and sizes, in fixed pixels for the screen and in millimetres
 * times the printer's resolution for paper, then clears the ground and draws. Pen and brush are
 * state of the canvas that carries over from one step to the next, so the order matters: fills
 * come before the dimension lines that would otherwise be painted over.
 */
#include "modules/planefigures/kreisfiguren.h"

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"

namespace {
using namespace Zeichnen;

// Cuts the fraction off instead of rounding, so 3.9 becomes pixel 3.
int T(double x)
{
    return Trunc(x);
}

// Centre lines of a circle of radius r around (cx, cy).
void Mittellinien(Canvas& c, int cx, int cy, int r, double sx, double sy, double k)
{
    // The lines reach 20 figure units past the circle on each side. The dashed blue pen stays set
    // afterwards; both callers draw these lines last, so no outline inherits it.
    StiftSetzen(c, clBlue, 1, StiftStil::Dash);
    Linie(c, cx - r - T(20 * sx), cy, cx + r + T(20 * sx), cy);
    Linie(c, cx, cy - T(r * k) - T(20 * sy), cx, cy + T(r * k) + T(20 * sy));
}

// r is the horizontal radius in device pixels and k the ratio of vertical to horizontal
// resolution. At k = 0.5 a radius of 100 pixels becomes 50 pixels vertically, which is a true
// circle on such a printer.
void Kreisbogen(Canvas& c, int cx, int cy, int r, double k)
{
    c.Ellipse(cx - r, cy - T(r * k), cx + r, cy + T(r * k));
}
} // namespace

void Kreis_Zeichnen(Canvas& c, int W, int H, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    const double PX = papier ? blatt->pixelProMmX : 0, PY = papier ? blatt->pixelProMmY : 0;
    int cx, cy, r;
    double sx = 1, sy = 1, k = 1;
    if (papier) {
        cx = T(55 * PX);
        cy = T(55 * PY);
        // 100 figure units are 40 mm on paper. With 10 pixels per mm across and 5 down, sx = 4, sy
        // = 2 and k = 0.5, so r is 400 pixels and the vertical radius 200, both 40 mm.
        sx = PX * 40 / 100;
        sy = PY * 40 / 100;
        k = sy / sx;
        r = T(100 * sx);
    } else {
        cx = W / 2 - 10;
        cy = H / 2 - 43;
        r = 100;
    }
    // Below the circle means below its vertical radius, which differs from r
    // on a printer with unequal resolutions.
    const int rv = T(r * k);
    Grund(c, blatt, W, H);
    SchriftSetzen(c, "Times New Roman", 12);

    StiftSetzen(c, papier ? clBlack : clGray, 1);
    if (papier)
        Beschriftung(c, cx - T(16 * PX), cy + rv + T(9 * PY), "Ø  Durchmesser");
    else
        Beschriftung(c, cx - 47, cy + r + 23, "Ø  Durchmesser");
    // The extension lines start at the ends of the horizontal diameter and run slightly past the
    // dimension line: 1 mm on paper (15 against 14), 2 pixels on screen (44 against 42).
    const int unten = papier ? cy + T(rv + 15 * PY) : cy + r + 44;
    Linie(c, cx - r, cy, cx - r, unten);
    Linie(c, cx + r - 1, cy, cx + r - 1, unten);
    const int masslinie = papier ? cy + T(rv + 14 * PY) : cy + r + 42;
    Linie(c, cx - r, masslinie, cx + r - 1, masslinie);

    // This figure takes no mark, so its outline is red whichever quantity is entered. It is drawn
    // over the extension lines that start on it.
    StiftSetzen(c, clRed, papier ? 3 : 2);
    Kreisbogen(c, cx, cy, r, k);

    Mittellinien(c, cx, cy, r, sx, sy, k);
}

void Ring_Zeichnen(Canvas& c, int W, int H, bool aussen, bool innen, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    const bool beide = aussen && innen;
    const double PX = papier ? blatt->pixelProMmX : 0, PY = papier ? blatt->pixelProMmY : 0;
    int cx, cy, R, r;
    double sx = 1, sy = 1, k = 1;
    if (papier) {
        cx = T(55 * PX);
        cy = T(55 * PY);
        // Here 110 units are 40 mm. With 11 pixels per mm sx is 4, so R is 440 pixels and r is
        // 320.
        sx = PX * 40 / 110;
        sy = PY * 40 / 110;
        k = sy / sx;
        R = T(110 * sx);
        r = T(80 * sx);
    } else {
        cx = W / 2 - 10;
        cy = H / 2 - 35;
        R = 110;
        r = 80;
    }
    Grund(c, blatt, W, H);
    SchriftSetzen(c, "Times New Roman", 12);
    const int breite = papier ? 3 : 2;

    // Colours of the outer and the inner quantity.
    const Farbe farbeAussen = beide ? clGray : papier ? clBlack : aussen ? clRed : clGray;
    // Both flags together turn both circles gray, because the fill below stops at that one colour;
    // a red or teal inner circle would not bound it.
    const Farbe kreisInnen = beide ? clGray : innen ? clRed : clTeal;
    // On paper the inner dimension stays teal even when the inner circle itself is red; on screen
    // the two turn red together.
    const Farbe massInnen = (innen && !beide && !papier) ? clRed : clTeal;

    StiftSetzen(c, farbeAussen, breite);
    Kreisbogen(c, cx, cy, R, k);
    StiftSetzen(c, kreisInnen, breite);
    Kreisbogen(c, cx, cy, r, k);
    if (beide) {
        // The ring between the two gray circles.
        PinselSetzen(c, clRed);
        // On screen the start point, 95 left of the centre, lies between the radii 80 and 110. The
        // fill has to precede the dimension and centre lines, since it runs on until it meets gray
        // and would paint over the teal and blue lines crossing the ring.
        c.FloodFill(cx - 95, cy, clGray);
        PinselSetzen(c, clSilver);
    }

    // On paper the labels go below the vertical radii (see the circle).
    const int Rv = T(R * k), rv = T(r * k);
    StiftSetzen(c, farbeAussen, 1);
    if (papier) {
        Beschriftung(c, cx - T(16 * PX), cy + Rv + T(17 * PY), "Ø  Außendurchmesser");
        const int unten = cy + T(Rv + 22 * PY);
        Linie(c, cx - R, cy, cx - R, unten);
        Linie(c, cx + R - 1, cy, cx + R - 1, unten);
        const int masslinie = cy + T(Rv + 21 * PY);
        Linie(c, cx - R, masslinie, cx + R - 1, masslinie);
    } else {
        Linie(c, cx - R, cy, cx - R, cy + R + 54);
        Linie(c, cx + R - 1, cy, cx + R - 1, cy + R + 54);
        Linie(c, cx - R, cy + R + 52, cx + R - 1, cy + R + 52);
        Beschriftung(c, cx - 61, cy + R + 33, "Ø  Außendurchmesser");
    }

    StiftSetzen(c, massInnen, 1);
    if (papier) {
        // These distances count from the inner radius, 80/110 of 40 mm or about 29.1 mm. The label
        // is therefore placed about 48.1 mm below the centre, past the outer circle at 40 mm and
        // above the outer label at 57 mm.
        Beschriftung(c, cx - T(16 * PX), cy + rv + T(19 * PY), "Ø  Innendurchmesser");
        const int unten = cy + T(rv + 24 * PY);
        Linie(c, cx - r, cy, cx - r, unten);
        Linie(c, cx + r, cy, cx + r, unten);
        const int masslinie = cy + T(rv + 23 * PY);
        Linie(c, cx - r, masslinie, cx + r, masslinie);
    } else {
        // The inner dimension line lies 80 + 55 = 135 pixels below the centre and the outer one
        // 110 + 52 = 162, with the outer label placed at 143 between them.
        Linie(c, cx - r, cy, cx - r, cy + r + 57);
        Linie(c, cx + r, cy, cx + r, cy + r + 57);
        Linie(c, cx - r, cy + r + 55, cx + r, cy + r + 55);
        Beschriftung(c, cx - 61, cy + r + 36, "Ø  Innendurchmesser");
    }

    Mittellinien(c, cx, cy, R, sx, sy, k);
}

void Rechteck_Zeichnen(Canvas& c, int W, int H, int M, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    const double PX = papier ? blatt->pixelProMmX : 0, PY = papier ? blatt->pixelProMmY : 0;
    int cx, cy, a, h;
    double sx = 1, sy = 1;
    if (papier) {
        cx = T(55 * PX);
        cy = T(55 * PY);
        // a and h are half the length and half the width, so the rectangle measures 80 by 50 mm on
        // paper and 260 by 160 pixels on screen.
        a = T(40 * PX);
        h = T(25 * PY);
        sx = PX / 2.9;
        sy = PY / 2.9;
    } else {
        cx = W / 2 - 10;
        cy = H / 2 - 35;
        a = 130;
        h = 80;
    }
    // Gaps and label offsets are written in screen pixels. On paper 2.9 of them make 1 mm, so
    // X(29) gives 10 mm; on screen the factor 1 leaves them unchanged.
    auto X = [&](int px) { return T(px * sx); };
    auto Y = [&](int px) { return T(px * sy); };
    Grund(c, blatt, W, H);
    // Has to follow Grund, which sets the brush remembered here; the later steps return to it
    // after using red.
    const Farbe grund = c.brush.farbe; // silver on screen, white on paper
    SchriftSetzen(c, "MS Sans Serif", 14);

    // The area is filled first so that the diagonal, the sides and the label are drawn on top of
    // it.
    if (M == 4) {
        PinselSetzen(c, clRed);
        c.FillRect(cx - a, cy - h, cx + a, cy + h);
        PinselSetzen(c, grund);
    }
    StiftSetzen(c, M == 3 ? clRed : clBlack, papier ? 3 : 2);
    Linie(c, cx - a, cy + h, cx + a, cy - h);

    const int seite = papier ? 4 : 3;
    // Mark 5 reddens all four sides but none of the dimension lines, which test only for their own
    // single mark.
    StiftSetzen(c, (M == 2 || M == 5) ? clRed : clBlack, seite);
    Linie(c, cx - a, cy + h, cx - a, cy - h);
    Linie(c, cx + a, cy - h, cx + a, cy + h);
    StiftSetzen(c, (M == 1 || M == 5) ? clRed : clBlack, seite);
    Linie(c, cx - a, cy - h, cx + a, cy - h);
    Linie(c, cx + a, cy + h, cx - a, cy + h);

    // Length L below.
    StiftSetzen(c, M == 1 ? clRed : clBlack, 1);
    PinselSetzen(c, grund);
    Beschriftung(c, cx - X(6), cy + h + Y(8), "L");
    Linie(c, cx - a, cy + h, cx - a, cy + h + Y(30));
    Linie(c, cx + a, cy + h, cx + a, cy + h + Y(30));
    Linie(c, cx + a, cy + h + Y(28), cx - a, cy + h + Y(28));

    // Width b on the right.
    StiftSetzen(c, M == 2 ? clRed : clBlack, 1);
    Beschriftung(c, cx + a + X(16), cy - Y(10), "b");
    Linie(c, cx + a, cy + h, cx + a + X(30), cy + h);
    Linie(c, cx + a, cy - h, cx + a + X(30), cy - h);
    Linie(c, cx + a + X(28), cy + h, cx + a + X(28), cy - h);

    // Diagonal e; its label sits inside the rectangle, on red when the area is marked.
    StiftSetzen(c, M == 3 ? clRed : clBlack, 1);
    PinselSetzen(c, M == 4 ? clRed : grund);
    Beschriftung(c, cx - X(35), cy - Y(40), "e");
    // Both ends of the diagonal are moved by the same 17 left and 26 up, nearly at right angles to
    // its 260 across and 160 up. The dimension line, moved by 15 and 24, is therefore parallel to
    // the diagonal and ends just inside the extension lines.
    Linie(c, cx - a, cy + h, cx - a - X(17), cy + h - Y(26));
    Linie(c, cx + a, cy - h, cx + a - X(17), cy - h - Y(26));
    Linie(c, cx + a - X(15), cy - h - Y(24), cx - a - X(15), cy + h - Y(24));
    PinselSetzen(c, grund);
}

void Raute_Zeichnen(Canvas& c, int W, int H, int M, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    const double PX = papier ? blatt->pixelProMmX : 0, PY = papier ? blatt->pixelProMmY : 0;
    int cx, cy, a, h, s;
    double sx = 1, sy = 1;
    if (papier) {
        cx = T(55 * PX);
        cy = T(60 * PY);
        a = T(40 * PX);
        h = T(25 * PY);
        s = T(25 * PY);
        sx = PX / 2.9;
        sy = PY / 2.9;
    } else {
        cx = W / 2 - 30;
        cy = H / 2 - 35;
        a = 110;
        h = 70;
        // s is the lean of the slanted sides. On screen the base runs from cx - 110 to cx + 60 and
        // the top edge from cx - 60 to cx + 110, both 170 long.
        s = 50;
    }
    auto X = [&](int px) { return T(px * sx); };
    auto Y = [&](int px) { return T(px * sy); };
    Grund(c, blatt, W, H);
    const Farbe grund = c.brush.farbe;
    SchriftSetzen(c, "MS Sans Serif", 14);

    // Corners: top left, top right, bottom right, bottom left.
    const int olx = cx - a + s, oly = cy - h;
    const int orx = cx + a, ory = cy - h;
    const int urx = cx + a - s, ury = cy + h;
    const int ulx = cx - a, uly = cy + h;

    const int seite = papier ? 4 : 3;
    StiftSetzen(c, (M == 2 || M == 5) ? clRed : clBlack, seite);
    Linie(c, ulx, uly, olx, oly);
    Linie(c, urx, ury, orx, ory);
    StiftSetzen(c, (M == 1 || M == 5) ? clRed : clBlack, seite);
    Linie(c, olx, oly, orx, ory);
    Linie(c, urx, ury, ulx, uly);

    // Unlike the rectangle's area, this one is filled after the sides, because they are its
    // border. Mark 4 leaves all four of them black, the colour the fill stops at.
    if (M == 4) {
        PinselSetzen(c, clRed);
        c.FloodFill(cx, cy + 30, clBlack);
        PinselSetzen(c, grund);
    }

    // Base length L below.
    StiftSetzen(c, M == 1 ? clRed : clBlack, 1);
    // The base is centred s / 2 left of cx, 25 pixels on screen, so its label moves left as well.
    if (papier)
        Beschriftung(c, cx - T(35 * sx), cy + h + T(9 * sy), "L");
    else
        Beschriftung(c, cx - 30, cy + h + 5, "L");
    Linie(c, ulx, uly, ulx, cy + h + Y(28));
    Linie(c, urx, ury, urx, cy + h + Y(28));
    Linie(c, ulx, cy + h + Y(26), urx, cy + h + Y(26));

    // Height b on the right.
    if (M == 3)
        StiftSetzen(c, clRed, 2);
    else
        StiftSetzen(c, clBlack, 1);
    // The height is not a side of the figure, so mark 3 reddens only this dimension.
    Beschriftung(c, cx + a + X(13), cy - Y(10), "b");
    // The lower extension line starts at the bottom right corner, s further left than the top one,
    // and both end at the same x.
    Linie(c, urx, ury, cx + a + X(27), ury);
    Linie(c, orx, ory, cx + a + X(27), ory);
    Linie(c, cx + a + X(25), cy + h, cx + a + X(25), cy - h);

    // Slanted side L1 on the left.
    StiftSetzen(c, M == 2 ? clRed : clBlack, 1);
    // Both ends of the side are moved by the same amount, so the dimension line, moved by 19 and
    // 9, runs parallel to it.
    Linie(c, ulx, uly, cx - a - X(22), cy + h - Y(10));
    Linie(c, olx, oly, cx - a + s - X(22), cy - h - Y(10));
    Linie(c, cx - a + s - X(19), cy - h - Y(9), cx - a - X(19), cy + h - Y(9));
    Beschriftung(c, cx - a - X(5), cy - Y(20), "L1");
}
