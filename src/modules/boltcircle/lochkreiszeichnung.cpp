/*
 * Draws the two pictures of the bolt circle: the real one from count and angle, for screen or
 * paper, and a fixed sketch that explains the quantities. For the real one, the inputs are checked
 * first, then the centre, radius and scales are chosen for the target, and circle, axes, holes and
 * the radius to the first hole are painted in that order. Both pictures share the screen's hole
 * symbol. No state is kept between calls apart from what stays set on the canvas.
 */
#include "modules/boltcircle/lochkreiszeichnung.h"

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"
#include "modules/boltcircle/lochkreis.h"
#include "numedit/grad.h"

namespace {
using namespace Zeichnen;

// Centre of a hole: on the axes exactly, else x truncated after the addition
// and the vertical product truncated before it is subtracted.
Pixel LochPunkt(long double A, int cx, int cy, int p, double k)
{
    if (AufAchse(A))
        return EckPunkt(A, cx, cy, p, k);
    const Richtung r = PunktAufKreis(A);
    // The order of truncation shifts pixels. With cx = 188, p = 100 and r.c = -0.766, x is
    // Trunc(111.4) = 111, whereas truncating the product first would give 112. The vertical part
    // is subtracted because pixel rows count downwards.
    return {Trunc(cx + r.c * p), cy - Trunc(r.s * p * k)};
}

// A hole as on screen: red circle of radius 6, black cross of arm 7.
void LochAmSchirm(Canvas& c, Pixel h)
{
    StiftSetzen(c, clRed, 1, StiftStil::Solid);
    c.Ellipse(h.x - 6, h.y - 6, h.x + 6, h.y + 6);
    StiftSetzen(c, clBlack, 1, StiftStil::Solid);
    c.MoveTo(h.x - 7, h.y);
    c.LineTo(h.x + 7, h.y);
    c.MoveTo(h.x, h.y - 7);
    c.LineTo(h.x, h.y + 7);
}

} // namespace

void Paint_Lochkreis(Canvas& c, const LochFigur& f, const Papier* papier)
{
    // A count of zero or less draws six holes; a fraction is cut, so 7.9 draws 7.
    const int n = f.anzahl > 0 ? Trunc(f.anzahl) : 6;
    long double chi = f.chi;
    // A paper without a positive resolution in both directions cannot be scaled, so this leaves
    // before KreisAufPapier uses it.
    if (papier && !(papier->pixelProMmX > 0 && papier->pixelProMmY > 0))
        return;
    const auto [cx, cy, p, sx, sy, k] = papier ? KreisAufPapier(*papier) : KreisAufSchirm(f.breite, f.hoehe);

    // The range tests come before the first stroke, so refused input leaves the canvas as it was,
    // without even the background fill.
    if (n < LochAnzahlMin || n > LochAnzahlMax)
        return;
    if (n == 1) {
        // A single hole may stand anywhere on the circle, so a whole turn either way is accepted.
        // Several holes are limited to -90 to 90.
        if (chi < -360 || chi > 360)
            return;
        // The same direction, written as a positive angle: -180 becomes 180, which the axis test
        // after the loop knows. Of the negative axis angles that test lists just -90.
        if (chi < -90)
            chi += 360;
    } else if (chi < -90 || chi > 90) {
        return;
    }

    if (!papier) {
        c.brush.farbe = clSilver;
        c.brush.stil = PinselStil::Solid;
        c.FillRect(0, 0, f.breite, f.hoehe);
    }

    // The bolt circle.
    StiftSetzen(c, papier ? clGreen : clWhite, 1, StiftStil::DashDot);
    // The vertical radius uses the same factor k as LochPunkt, so the hole centres lie on the
    // drawn circle.
    c.Ellipse(cx - p, cy - Trunc(p * k), cx + p, cy + Trunc(p * k));

    // Axes.
    StiftSetzen(c, clBlue, 1, StiftStil::Dash);
    c.MoveTo(cx - Trunc(sx * 20) - p, cy);
    c.LineTo(cx + p + Trunc(sx * 20), cy);
    c.MoveTo(cx, cy - Trunc(sy * 20) - Trunc(p * k));
    c.LineTo(cx, cy + Trunc(p * k) + Trunc(sy * 20));

    c.font.name = "Arial";
    c.font.punkte = 12;
    c.font.fett = true;
    c.font.farbe = clBlue;
    c.TextOut(cx + p + Trunc(sx * 8), cy, "X+");
    c.TextOut(cx + Trunc(sx * 2), cy - Trunc(p * k) - Trunc(sy * 20), "Y+");
    c.font.fett = false;

    // The holes.
    const long double w = 360.0L / n;
    Pixel erstes;
    for (int i = 1; i <= n; ++i) {
        // With n = 6 and chi = 10 the holes stand at 10, 70, 130, 190, 250 and 310 degrees.
        const long double A = i == 1 ? chi : (i - 1) * w + chi;
        const Pixel h = LochPunkt(A, cx, cy, p, k);
        // Kept for the radius line, which is drawn after the loop and so lies over the hole
        // symbols.
        if (i == 1)
            erstes = h;
        if (papier) {
            // On paper the hole has a radius of 2 mm and the cross an arm of 3 mm, converted
            // separately for each direction. At 11.8 pixels per mm that is 23 and 35 pixels.
            const int rx = Trunc(papier->pixelProMmX * 2);
            const int ry = Trunc(papier->pixelProMmY * 2);
            const int kx = Trunc(papier->pixelProMmX * 3);
            const int ky = Trunc(papier->pixelProMmY * 3);
            StiftSetzen(c, clRed, 1, StiftStil::Solid);
            c.Ellipse(h.x - rx, h.y - ry, h.x + rx, h.y + ry);
            StiftSetzen(c, clBlack, 1, StiftStil::Solid);
            c.MoveTo(h.x - kx, h.y);
            c.LineTo(h.x + kx, h.y);
            c.MoveTo(h.x, h.y - ky);
            c.LineTo(h.x, h.y + ky);
        } else {
            LochAmSchirm(c, h);
        }
    }

    // The radius to the first hole: dashed on an axis.
    const bool achse = chi == 0 || chi == 90 || chi == 180 || chi == 270 || chi == 360 || chi == -90;
    StiftSetzen(c, clRed, 1, achse ? StiftStil::Dash : StiftStil::Solid);
    c.MoveTo(cx, cy);
    c.LineTo(erstes.x, erstes.y);
}

void Paint_GL_Koordinaten(Canvas& c, int breite, int hoehe)
{
    const int R = 100;
    c.font.name = "System";
    c.font.punkte = 12;
    // The sketch does not scale with the box, only its centre moves. A box of 377 by 329 puts it
    // at 178, 121; the dimension lines then reach down to 121 + 100 + 44 = 265.
    const int cx = breite / 2 - 10;
    const int cy = hoehe / 2 - 43;
    c.brush.farbe = clSilver;
    c.brush.stil = PinselStil::Solid;
    c.FillRect(0, 0, breite, hoehe);

    // The bolt circle and its dimension.
    StiftSetzen(c, clGray, 1, StiftStil::DashDot);
    c.Ellipse(cx - R, cy - R, cx + R, cy + R);
    StiftSetzen(c, clGray, 1, StiftStil::Solid);
    c.MoveTo(cx - R, cy);
    c.LineTo(cx - R, cy + R + 44);
    c.MoveTo(cx + R, cy);
    c.LineTo(cx + R, cy + R + 44);
    c.MoveTo(cx - R, cy + R + 42);
    c.LineTo(cx + R, cy + R + 42);
    c.font.farbe = clGray;
    c.TextOut(cx - 80, cy + R + 26, "Lochkreisduchmesser - D");

    // Axes.
    StiftSetzen(c, clBlue, 1, StiftStil::Dash);
    c.MoveTo(cx - R - 20, cy);
    c.LineTo(cx + R + 20, cy);
    c.MoveTo(cx, cy - R - 20);
    c.LineTo(cx, cy + R + 20);
    c.font.farbe = clBlack;
    c.TextOut(cx + R + 8, cy, "X+");
    c.TextOut(cx + 2, cy - R - 18, "Y+");

    // Six holes, the first at 40 degrees.
    Pixel loch[6];
    for (int i = 0; i < 6; ++i) {
        // The angles are 40, 100, 160, 220, 280 and 340 degrees. The lines for Chi and Alpha below
        // rely on this order.
        loch[i] = EckPunkt(40 + i * 60, cx, cy, R, 1);
        LochAmSchirm(c, loch[i]);
    }

    // Chi: from the x axis to the first hole.
    StiftSetzen(c, clBlack, 1, StiftStil::Solid);
    c.MoveTo(loch[0].x, loch[0].y);
    c.LineTo(cx, cy);
    c.LineTo(cx + R, cy);
    c.font.farbe = clBlack;
    c.TextOut(cx + 19, cy - 16, "Chi");
    // The arc starts on the x axis and ends in the direction of the first hole. The 40 here must
    // stay equal to the first hole's angle above.
    c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, Trunc(CosGrad(40) * 50 + cx),
          cy - Trunc(SinGrad(40) * 50));

    c.font.farbe = clRed;
    c.TextOut(loch[0].x - 15, loch[0].y - 24, "Erstes Loch");

    // Alpha: between the third and the fourth hole.
    StiftSetzen(c, clWhite, 1, StiftStil::Solid);
    c.MoveTo(loch[2].x, loch[2].y);
    c.LineTo(cx, cy);
    c.LineTo(loch[3].x, loch[3].y);
    c.font.farbe = clWhite;
    c.TextOut(cx - 55, cy + 1, "Alpha");
    // Subtracting the cosine mirrors the angle at the vertical axis: 20 gives the direction 180 -
    // 20 = 160 of the third hole, -40 gives 220 of the fourth.
    c.Arc(cx - 60, cy - 60, cx + 60, cy + 60, Trunc(cx - CosGrad(20) * 60), Trunc(cy - SinGrad(20) * 60),
          Trunc(cx - CosGrad(-40) * 60), Trunc(cy - SinGrad(-40) * 60));
}
