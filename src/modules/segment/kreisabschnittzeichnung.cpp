#include "modules/segment/kreisabschnittzeichnung.h"

#include <cmath>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"
#include "numedit/grad.h"

namespace {
using namespace Zeichnen;

int T(long double x)
{
    return Trunc(x);
}

Farbe Hervorhebung(int m, int n)
{
    return m == n ? clRed : clBlack;
}

// A label in bold "Arial" 12 in the pen's colour; the style goes back to normal after it.
void Symbol(Canvas& c, int x, int y, const char* text)
{
    SchriftSetzen(c, "Arial", 12);
    c.font.fett = true;
    Beschriftung(c, x, y, text);
    c.font.fett = false;
}

// The axes and the radii of one of the two small figures, around (cx, cy).
void KleinerKreis(Canvas& c, int cx, int cy)
{
    StiftSetzen(c, clBlack, 3);
    c.Ellipse(cx - 50, cy - 50, cx + 50, cy + 50);
    StiftSetzen(c, clBlue, 1, StiftStil::DashDot);
    Linie(c, cx - 65, cy, cx + 65, cy);
    Linie(c, cx, cy - 65, cx, cy + 65);
}

// The arc over the chord of a small figure, red, and the red fill from inside it.
void RotFuellen(Canvas& c, int cx, int cy, int d)
{
    StiftSetzen(c, clRed, 3);
    c.Arc(cx - 50, cy - 50, cx + 50, cy + 50, cx + d, cy - d, cx - d, cy - d);
    PinselSetzen(c, clRed);
    c.FloodFill(cx, cy - 45, clRed);
    PinselSetzen(c, clSilver);
}
} // namespace

void ZeichneKAbschnitt(Canvas& c, int W, int H, int m, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    int cx, cy, R, q;
    long double fx = 1, fy = 1, k = 1;
    if (papier) {
        const long double Px = blatt->pixelProMmX, Py = blatt->pixelProMmY;
        cx = T(55 * Px);
        cy = T(65 * Py);
        fx = Px * 40 / 130;
        fy = Py * 40 / 130;
        k = fy / fx;
        R = T(130 * fx);
        q = T(40 * fx);
    } else {
        cx = W / 2;
        cy = H / 2;
        R = 130;
        q = 40;
    }
    const long double sin45 = SinGrad(45);
    const int Ry = T(R * k);
    const int dx = T(sin45 * R);
    const int dy = T(sin45 * R * k);

    // 1. The box silver; on paper the brush is white.
    Grund(c, blatt, W, H);

    // 2. The circle.
    StiftSetzen(c, clBlack, papier ? 4 : 3);
    c.Ellipse(cx - R, cy - Ry, cx + R, cy + Ry);

    // 3. Centre lines.
    StiftSetzen(c, clBlue, 1, StiftStil::Dash);
    Linie(c, cx - R - T(30 * fx), cy, cx + R + T(30 * fx), cy);
    Linie(c, cx, cy - Ry - T(30 * fy), cx, cy + Ry + T(30 * fy));

    // 4. The radii to the chord ends. The dash style of the centre lines stays
    // set, but a pen wider than one pixel draws it as a solid line.
    StiftSetzen(c, clBlack, papier ? 3 : 2);
    c.MoveTo(cx - dx, cy - dy);
    c.LineTo(cx, cy);
    c.LineTo(cx + dx, cy - dy);

    // 5. Radius r.
    c.pen.farbe = Hervorhebung(m, 1);
    Symbol(c, cx + T(40 * fx), cy + T(40 * fy), "r");
    c.pen.breite = 2;
    Linie(c, cx, cy, cx + T(SinGrad(30) * R), cy + T(SinGrad(60) * R * k));

    // 6. The angle and its Greek alpha.
    StiftSetzen(c, Hervorhebung(m, 2), papier ? 3 : 2);
    const int qy = T(q * k);
    c.Arc(cx - q, cy - qy, cx + q, cy + qy, cx + T(sin45 * q), cy - T(sin45 * q * k), cx - T(sin45 * q),
          cy - T(sin45 * q * k));
    SchriftSetzen(c, "Symbol", 14);
    Beschriftung(c, cx - T(7 * fx), cy - T(35 * fy), "a");

    // 7. The chord.
    StiftSetzen(c, Hervorhebung(m, 3), papier ? 3 : 2);
    Linie(c, cx - dx, cy - dy, cx + dx, cy - dy);
    Symbol(c, cx - T(17 * fx), cy - dy - T(20 * fy), "s");

    // 8. The arc with its dimension.
    StiftSetzen(c, Hervorhebung(m, 4), papier ? 4 : 3);
    c.Arc(cx - R, cy - Ry, cx + R, cy + Ry, cx + dx, cy - dy, cx - dx, cy - dy);
    Symbol(c, cx - T(7 * fx), cy - Ry - T(45 * fy), "b");
    c.pen.breite = 1;
    Linie(c, cx + dx, cy - dy, cx + dx, cy - dy - T(34 * fy));
    Linie(c, cx - dx, cy - dy, cx - dx, cy - dy - T(34 * fy));
    const int b27 = T(27 * fy);
    c.Arc(cx - R, cy - Ry - b27, cx + R, cy + Ry - b27, cx + dx, cy - dy - b27, cx - dx, cy - dy - b27);

    // 9. The height.
    if (m == 5)
        StiftSetzen(c, clRed, 2);
    else
        StiftSetzen(c, clBlack, 1);
    Symbol(c, cx - R - T(19 * fx), cy - Ry + T(10 * fy), "h");
    const int links = cx - R - T(10 * fx);
    Linie(c, m == 5 ? cx : cx - dx, cy - dy, links, cy - dy);
    Linie(c, cx, cy - Ry, links, cy - Ry);
    Linie(c, cx - R - T(6 * fx), cy - dy, cx - R - T(6 * fx), cy - Ry);
}

void Zeichne_doppeltKAbschnitt(Canvas& c, int W, int H)
{
    const int R = 50;
    const int cx = W / 2;
    const int d = T(std::sqrt(static_cast<long double>(R * R) / 2));

    PinselSetzen(c, clSilver);
    c.FillRect(0, 0, W, H);

    // The segment: the chord and the arc red, filled between them.
    const int cy = H / 4;
    KleinerKreis(c, cx, cy);
    StiftSetzen(c, clBlack, 2);
    c.MoveTo(cx - d, cy - d);
    c.LineTo(cx, cy);
    c.LineTo(cx + d, cy - d);
    StiftSetzen(c, clRed, 2);
    Linie(c, cx - d, cy - d, cx + d, cy - d);
    RotFuellen(c, cx, cy, d);

    // The sector: the two radii and the arc red, filled between them.
    const int cy2 = H / 2 + H / 4;
    KleinerKreis(c, cx, cy2);
    StiftSetzen(c, clRed, 2);
    c.MoveTo(cx - d, cy2 - d);
    c.LineTo(cx, cy2);
    c.LineTo(cx + d, cy2 - d);
    RotFuellen(c, cx, cy2, d);
}
