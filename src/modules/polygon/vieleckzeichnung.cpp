/*
 * Draws the polygon with the page's count and angle, on screen or paper, and a fixed hexagon that
 * explains the quantities. Both drawings get their corners from EckPunkt, which turns an angle, a
 * centre and a radius into a pixel. They keep no state between calls, but each sets the canvas's
 * pen, brush and font as it goes, so the order of the steps matters.
 */
#include "modules/polygon/vieleckzeichnung.h"

#include <cmath>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"
#include "modules/polygon/vieleck.h"
#include "numedit/grad.h"

namespace {
using namespace Zeichnen;

} // namespace

void Paint_nEcke(Canvas& c, const EckFigur& f, const Papier* papier)
{
    // A count of 0 or less is drawn as a hexagon, a missing angle as 30 degrees.
    const int n = f.anzahl > 0 ? Trunc(f.anzahl) : 6;
    const long double chi = f.chi ? *f.chi : 30;
    if (papier && !(papier->pixelProMmX > 0 && papier->pixelProMmY > 0))
        return;
    // p is the radius in horizontal pixels, p * k the same radius vertically; sx and sy scale the
    // margins.
    const auto [cx, cy, p, sx, sy, k] = papier ? KreisAufPapier(*papier) : KreisAufSchirm(f.breite, f.hoehe);
    if (!papier) {
        // Outside the limits nothing is drawn, not even the background.
        if (n < EckAnzahlMin || n > EckAnzahlMax || chi < EckChiMin || chi > EckChiMax)
            return;
        c.brush.farbe = clSilver;
        c.brush.stil = PinselStil::Solid;
        c.FillRect(0, 0, f.breite, f.hoehe);
    }

    // Axes.
    StiftSetzen(c, clBlue, 1, StiftStil::Dash);
    c.MoveTo(cx - Trunc(sx * 20) - p, cy);
    c.LineTo(cx + p + Trunc(sx * 20), cy);
    c.MoveTo(cx, cy - Trunc(sy * 20) - Trunc(p * k));
    c.LineTo(cx, cy + Trunc(p * k) + Trunc(sy * 20));

    c.font.name = "Arial";
    c.font.punkte = 12;
    c.font.fett = true;
    c.font.farbe = c.pen.farbe;
    c.TextOut(cx + p + Trunc(sx * 8), cy, "X+");
    c.TextOut(cx + Trunc(sx * 2), cy - Trunc(p * k) - Trunc(sy * 18), "Y+");
    c.font.fett = false;

    // The polygon.
    StiftSetzen(c, clRed, papier ? 3 : 1, StiftStil::Solid);
    // n = 6 and chi = 30 visit 30, 90 and so on to 330 degrees, then return to the first pixel.
    const long double w = 360.0L / n;
    const Pixel erstes = EckPunkt(chi, cx, cy, p, k);
    c.MoveTo(erstes.x, erstes.y);
    for (int i = 2; i <= n; ++i) {
        const Pixel e = EckPunkt((i - 1) * w + chi, cx, cy, p, k);
        c.LineTo(e.x, e.y);
    }
    c.LineTo(erstes.x, erstes.y);

    // The radius to the first corner.
    StiftSetzen(c, (chi == 0 || chi == 90 || chi == -90) ? clGreen : clBlack, 1, StiftStil::Solid);
    c.MoveTo(cx, cy);
    c.LineTo(erstes.x, erstes.y);
}

void Paint_nKoordinaten(Canvas& c, int breite, int hoehe)
{
    const int R = 100;
    const int s = Trunc(SinGrad(30) * 200);
    // Pythagoras on diameter 200 and side 100: half of 173.2, cut to 86.
    const int ri = Trunc(std::sqrt(static_cast<long double>((2 * R) * (2 * R) - s * s)) / 2);

    c.font.name = "System";
    c.font.punkte = 12;
    const int cx = breite / 2 - 10;
    // At 377 by 329 the centre is 178, 121. The dimension lines then end at 265, above the centre
    // fields, whose frames begin at 288.
    const int cy = hoehe / 2 - 43;
    c.brush.farbe = clSilver;
    c.brush.stil = PinselStil::Solid;
    c.FillRect(0, 0, breite, hoehe);

    // Outer circle and its dimension.
    StiftSetzen(c, clGray, 1, StiftStil::Solid);
    c.Ellipse(cx - R, cy - R, cx + R, cy + R);
    c.MoveTo(cx - R, cy);
    c.LineTo(cx - R, cy + R + 44);
    c.MoveTo(cx + R, cy);
    c.LineTo(cx + R, cy + R + 44);
    c.MoveTo(cx - R, cy + R + 42);
    c.LineTo(cx + R, cy + R + 42);
    c.font.farbe = clGray;
    c.TextOut(cx - 7, cy + R + 26, "D");

    // Inner circle and its dimension.
    StiftSetzen(c, clOlive, 1, StiftStil::Solid);
    c.Ellipse(cx - ri, cy - ri, cx + ri, cy + ri);
    c.MoveTo(cx - ri, cy);
    c.LineTo(cx - ri, cy + R + 24);
    c.MoveTo(cx + ri, cy);
    c.LineTo(cx + ri, cy + R + 24);
    c.MoveTo(cx - ri, cy + R + 22);
    c.LineTo(cx + ri, cy + R + 22);
    c.font.farbe = clOlive;
    c.TextOut(cx - ri + 8, cy + R + 6, "d - oder Schlüsselweite");

    // Axes.
    StiftSetzen(c, clBlue, 1, StiftStil::Dash);
    c.MoveTo(cx - R - 20, cy);
    c.LineTo(cx + R + 20, cy);
    c.MoveTo(cx, cy - R - 20);
    c.LineTo(cx, cy + R + 20);
    c.font.farbe = clBlack;
    c.TextOut(cx + R + 8, cy, "X+");
    c.TextOut(cx + 2, cy - R - 18, "Y+");

    // The hexagon, first corner at 40 degrees.
    StiftSetzen(c, clRed, 2, StiftStil::Solid);
    Pixel ecke[6];
    // Corners at 40, 100, 160, 220, 280 and 340 degrees, kept because the angle marks below reuse
    // them.
    for (int i = 0; i < 6; ++i)
        ecke[i] = EckPunkt(40 + i * 60, cx, cy, R, 1);
    c.MoveTo(ecke[0].x, ecke[0].y);
    for (int i = 1; i < 6; ++i)
        c.LineTo(ecke[i].x, ecke[i].y);
    c.LineTo(ecke[0].x, ecke[0].y);

    // Chi: from the x axis to the first corner.
    StiftSetzen(c, clBlack, 1, StiftStil::Solid);
    c.MoveTo(ecke[0].x, ecke[0].y);
    c.LineTo(cx, cy);
    c.LineTo(cx + R, cy);
    c.font.farbe = clBlack;
    c.TextOut(cx + 19, cy - 16, "Chi");
    // From the x axis to 40 degrees on a radius of 50, ending 38 right of and 32 above the centre;
    // screen y grows downwards, hence the minus.
    c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + 50, cy, Trunc(CosGrad(40) * 50 + cx),
          cy - Trunc(SinGrad(40) * 50));

    // Alpha: between the third and the fourth corner.
    StiftSetzen(c, clWhite, 1, StiftStil::Solid);
    c.MoveTo(ecke[2].x, ecke[2].y);
    c.LineTo(cx, cy);
    c.LineTo(ecke[3].x, ecke[3].y);
    c.font.farbe = clWhite;
    c.TextOut(cx - 55, cy + 1, "Alpha");
    // From 160 to 220 degrees, written as 20 above and 40 below the negative x axis: 60 degrees,
    // one sixth of the circle.
    c.Arc(cx - 60, cy - 60, cx + 60, cy + 60, Trunc(cx - CosGrad(20) * 60), Trunc(cy - SinGrad(20) * 60),
          Trunc(cx - CosGrad(-40) * 60), Trunc(cy - SinGrad(-40) * 60));

    c.font.farbe = clRed;
    c.TextOut(ecke[0].x - 10, ecke[0].y - 24, "Erstes Eck");
}
