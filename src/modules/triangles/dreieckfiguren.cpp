/*
 * Draws schematic triangles with lettered corners, sides and angles; their shapes are fixed and
 * take nothing from the entered values. Each triangle function picks its centre and half sizes for
 * screen or paper, then paints background, names, an optional blue height and last the sides, so
 * that these lie over the height where they meet. Pen and font live in the canvas and must be set
 * again whenever a step needs others.
 */
#include "modules/triangles/dreieckfiguren.h"

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"
#include <cmath>

#include "numedit/grad.h"

namespace {
using namespace Zeichnen;

// Offsets given in screen pixels, on paper times the scale of their axis.
struct Massstab {
    bool papier = false;
    double sx = 1, sy = 1;
    int X(int px) const { return papier ? Trunc(px * sx) : px; }
    int Y(int px) const { return papier ? Trunc(px * sy) : px; }
};

void Winkelname(Canvas& c, int x, int y, const char* name, bool rot)
{
    SchriftSetzen(c, "Arial", 10);
    StiftSetzen(c, rot ? clRed : clBlack, 1);
    Beschriftung(c, x, y, name);
}

// Corner letters: bold, "MS Sans Serif" on the screen, "Times New Roman" on paper.
void Eckenschrift(Canvas& c, bool papier)
{
    SchriftSetzen(c, papier ? "Times New Roman" : "MS Sans Serif", 14);
    c.font.fett = true;
}

void Seitenschrift(Canvas& c, bool papier)
{
    SchriftSetzen(c, papier ? "Times New Roman" : "MS Sans Serif", 14);
}

// One side in its colour and width, then its letter in the same colour.
void Seite(Canvas& c, bool papier, int x1, int y1, int x2, int y2, int breite, bool rot, int lx, int ly,
           const char* buchstabe)
{
    StiftSetzen(c, rot ? clRed : clBlack, breite);
    Linie(c, x1, y1, x2, y2);
    Seitenschrift(c, papier);
    Beschriftung(c, lx, ly, buchstabe);
}

struct Punkt {
    int x, y;
};

} // namespace

void RechtwinkligesD_Zeichnen(Canvas& c, int W, int H, int auswahl, int M, bool mitHoehe, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    Massstab m;
    int cx, cy, s, h;
    if (papier) {
        m.papier = true;
        // A half base of 110 units becomes 40 mm and a half height of 75 becomes 25 mm, so
        // orientations 1 and 3 print 80 mm wide and 50 mm high.
        m.sx = blatt->pixelProMmX * 40 / 110;
        m.sy = blatt->pixelProMmY * 25 / 75;
        cx = MmNachX(*blatt, 55);
        cy = MmNachY(*blatt, 55);
        s = Trunc(110 * m.sx);
        h = Trunc(75 * m.sy);
        // M is a copy, so clearing it turns off the red tests below without touching the caller's
        // value.
        M = 0;
    } else {
        cx = W / 2 - 10;
        cy = H / 2 - 35;
        s = 110;
        h = 75;
    }
    // Orientation 2: the apex angle is 90 degrees when the height is half the base.
    const int s2 = s + m.X(10);
    // On the screen s2 is 120 and h2 is 60, so the apex stands 120 pixels above a base 240 wide.
    // On paper the division by sx brings s2 back to screen units before sy turns it into vertical
    // pixels.
    const int h2 = papier ? Trunc(s2 / 2.0 * m.sy / m.sx) : s2 / 2;
    // A value other than 2 or 3, such as 0, is drawn as orientation 1.
    const int variante = auswahl == 2 || auswahl == 3 ? auswahl : 1;
    auto X = [&](int px) { return m.X(px); };
    auto Y = [&](int px) { return m.Y(px); };

    Punkt A, B, C, neunzig, alpha, beta, lA, lB, lC, lc, lb, la;
    switch (variante) {
    case 2:
        A = {cx + s2, cy + h2};
        B = {cx - s2, cy + h2};
        C = {cx, cy - h2};
        neunzig = {cx - X(11), cy - h2 + Y(12)};
        alpha = {cx + s2 - X(46), cy + h2 - Y(17)};
        beta = {cx - s2 + X(18), cy + h2 - Y(17)};
        lA = {cx + s2 + X(8), cy + h2 - Y(4)};
        lB = {cx - s2 - X(18), cy + h2 - Y(4)};
        lC = {cx, cy - h2 - Y(24)};
        lc = {cx - X(3), cy + h2 + Y(2)};
        lb = {cx + h2 + X(15), cy - Y(15)};
        la = {cx - h2 - X(21), cy - Y(15)};
        break;
    case 3:
        A = {cx - s, cy - h};
        B = {cx + s, cy + h};
        C = {cx - s, cy + h};
        neunzig = {cx - s + X(4), cy + h - Y(19)};
        alpha = {cx - s + X(4), cy - h + Y(22)};
        beta = {cx + s - X(50), cy + h - Y(18)};
        lA = {cx - s - X(10), cy - h - Y(25)};
        lB = {cx + s + X(8), cy + h - Y(4)};
        lC = {cx - s - X(18), cy + h - Y(4)};
        lc = {cx - X(3), cy - Y(30)};
        lb = {cx - s - X(17), cy - Y(5)};
        la = {cx, cy + h + Y(4)};
        break;
    default:
        A = {cx - s, cy + h};
        B = {cx + s, cy - h};
        C = {cx + s, cy + h};
        neunzig = {cx + s - X(27), cy + h - Y(19)};
        alpha = {cx - s + X(25), cy + h - Y(17)};
        beta = {papier ? cx + s - X(25) : cx + s - 30, cy - h + Y(20)};
        lA = {cx - s - X(18), cy + h - Y(4)};
        lB = {cx + s + X(8), cy - h - Y(18)};
        lC = {cx + s + X(8), cy + h - Y(4)};
        lc = {cx - X(3), cy - Y(30)};
        lb = {cx, cy + h + Y(4)};
        la = {cx + s + X(9), cy - Y(9)};
        break;
    }

    // The background comes first because on the screen it fills the box and would wipe out what
    // was drawn before it.
    Grund(c, blatt, W, H);
    SchriftSetzen(c, "Arial", 12);
    StiftSetzen(c, clBlack, 1);
    Beschriftung(c, neunzig.x, neunzig.y, "90\u00ba");
    Winkelname(c, alpha.x, alpha.y, "Alpha", M == 4);
    Winkelname(c, beta.x, beta.y, "Beta", M == 5);
    Eckenschrift(c, papier);
    StiftSetzen(c, clBlack, 1);
    Beschriftung(c, lA.x, lA.y, "A");
    Beschriftung(c, lB.x, lB.y, "B");
    Beschriftung(c, lC.x, lC.y, "C");

    if (mitHoehe) {
        StiftSetzen(c, clBlue, papier ? 3 : 2);
        Seitenschrift(c, papier);
        if (variante == 2) {
            Linie(c, C.x, C.y, cx, cy + h2);
            Beschriftung(c, cx + X(10), cy - Y(4), "h");
        } else {
            // The foot of the height on AB, seen from the corner at the vertical leg.
            const long double phi = ArcTanGrad(2.0L * s / (2.0L * h));
            const int dx = Trunc(2.0L * h * CosGrad(phi) * SinGrad(phi));
            const int dy = Trunc(2.0L * h * CosGrad(phi) * CosGrad(phi));
            // In orientation 1 the vertical leg ends at B on the right, so dx counts to the left;
            // in orientation 3 it ends at A on the left, so dx counts to the right.
            if (variante == 1) {
                Linie(c, C.x, C.y, cx + s - dx, cy - h + dy);
                Beschriftung(c, cx + s - dx / 2, cy - Y(4), "h");
            } else {
                Linie(c, C.x, C.y, cx - s + dx, cy - h + dy);
                Beschriftung(c, cx - s + Trunc(0.67L * dx), cy + Y(10), "h");
            }
        }
    }

    // The sides: the highlighted one last, in red.
    const int breite1 = papier ? 5 : 3, breite2 = papier ? 5 : 4, breite3 = 5;
    auto seiteC = [&](int b, bool rot) { Seite(c, papier, A.x, A.y, B.x, B.y, b, rot, lc.x, lc.y, "c"); };
    auto seiteB = [&](int b, bool rot) { Seite(c, papier, C.x, C.y, A.x, A.y, b, rot, lb.x, lb.y, "b"); };
    auto seiteA = [&](int b, bool rot) { Seite(c, papier, B.x, B.y, C.x, C.y, b, rot, la.x, la.y, "a"); };
    if (M == 2) {
        seiteC(breite1, false);
        seiteA(breite2, false);
        seiteB(breite3, true);
    } else if (M == 3) {
        seiteB(breite1, false);
        seiteA(breite2, false);
        seiteC(breite3, true);
    } else {
        // This branch serves 0 and the angles 4 and 5 as well as 1, so side a is drawn last in all
        // of them but is red only for 1.
        seiteC(breite1, false);
        seiteB(breite2, false);
        seiteA(breite3, M == 1);
    }
}

void BeliebigesD_Zeichnen(Canvas& c, int W, int H, int M, const Papier* blatt)
{
    const bool papier = blatt != nullptr;
    Massstab m;
    int cx, cy, w, h, d;
    if (papier) {
        m.papier = true;
        m.sx = blatt->pixelProMmX * 40 / 110;
        m.sy = blatt->pixelProMmY * 30 / 90;
        cx = MmNachX(*blatt, 55);
        cy = MmNachY(*blatt, 55);
        w = Trunc(110 * m.sx);
        h = Trunc(90 * m.sy);
        d = Trunc(20 * m.sx);
        // On paper only the height, and only with the option "Mit Höhe und Fläche".
        if (!blatt->option || M < 7 || M > 9)
            M = 0;
    } else {
        cx = W / 2;
        cy = H / 2 - 20;
        w = 110;
        h = 90;
        // d moves C off the middle: it stands 130 pixels right of A but only 90 left of B.
        d = 20;
    }
    auto X = [&](int px) { return m.X(px); };
    auto Y = [&](int px) { return m.Y(px); };
    const Punkt A{cx - w, cy + h}, B{cx + w, cy + h}, C{cx + d, cy - h};

    Grund(c, blatt, W, H);
    // 1. and 2.
    Winkelname(c, cx - w + X(11), cy + h - Y(17), "Alpha", M == 4);
    Winkelname(c, cx + w - X(35), cy + h - Y(17), "Beta", M == 5);
    if (papier)
        Winkelname(c, cx, cy - h + Y(35), "Gamma", M == 6);
    else
        Winkelname(c, cx - 7, cy - h + 39, "Gamma", M == 6);
    Eckenschrift(c, papier);
    StiftSetzen(c, clBlack, 1);
    Beschriftung(c, cx - w - X(18), cy + h - Y(4), "A");
    Beschriftung(c, cx + w + X(8), cy + h - Y(4), "B");
    Beschriftung(c, cx + d + X(2), cy - h - Y(20), "C");

    // 3. to 5. The highlighted height, from its corner to its foot.
    if (M >= 7 && M <= 9) {
        StiftSetzen(c, clBlue, papier ? 3 : 2);
        Seitenschrift(c, papier);
        if (M == 7) {
            // phi is the angle at A. The base is 2w long, and its projection on AC, 2w * cos(phi),
            // is the distance from A to the foot. With 110, 90 and 20 the foot is 75 right of A
            // and 104 above it.
            const long double phi = ArcTanGrad(2.0L * h / (w + d));
            Linie(c, B.x, B.y, cx - w + Trunc(2.0L * w * CosGrad(phi) * CosGrad(phi)),
                  cy + h - Trunc(2.0L * w * CosGrad(phi) * SinGrad(phi)));
            Beschriftung(c, cx + 5, cy - 9, "h");
        } else if (M == 8) {
            // The same from the angle at B: the foot on BC lies about 44 pixels left of B and 88
            // above it, hence the minus sign in x.
            const long double phi = ArcTanGrad(2.0L * h / (w - d));
            Linie(c, A.x, A.y, cx + w - Trunc(2.0L * w * CosGrad(phi) * CosGrad(phi)),
                  cy + h - Trunc(2.0L * w * CosGrad(phi) * SinGrad(phi)));
            Beschriftung(c, cx - 5, cy + 2, "h");
        } else {
            Linie(c, cx + d, cy + h, cx + d, cy - h);
            Beschriftung(c, cx, cy + 2, "h");
        }
    }

    // 6. to 8. The sides; b is C-A on the left, a is B-C on the right, c is the base.
    const int duenn = papier ? 4 : 3, dick = papier ? 5 : 4;
    Seitenschrift(c, papier);
    auto buchstabe = [&](Farbe f, int x, int y, const char* t) {
        StiftSetzen(c, f, 1);
        Beschriftung(c, x, y, t);
    };
    auto linie = [&](Farbe f, int breite, Punkt p, Punkt q) {
        StiftSetzen(c, f, breite);
        Linie(c, p.x, p.y, q.x, q.y);
    };
    // Paper does not reach this branch or the next, since M is 0 or 7 to 9 there; the fixed widths
    // 4 and 3 equal the screen values of dick and duenn.
    if (M == 2) {
        buchstabe(clBlack, cx, cy + h + 4, "c");
        buchstabe(clBlack, cx + X(76), cy - 14, "a");
        linie(clBlack, 4, A, B);
        linie(clBlack, 3, B, C);
        linie(clRed, 3, C, A);
        buchstabe(clRed, cx - X(65), cy - 14, "b");
    } else if (M == 3) {
        buchstabe(clBlack, cx + X(76), cy - 14, "a");
        buchstabe(clBlack, cx - X(65), cy - 14, "b");
        linie(clBlack, 3, B, C);
        linie(clBlack, 3, C, A);
        linie(clRed, 4, A, B);
        buchstabe(clRed, cx, cy + h + 4, "c");
    } else {
        buchstabe(clBlack, cx - X(65), cy - 14, "b");
        buchstabe(clBlack, cx, cy + h + 4, "c");
        linie(clBlack, duenn, C, A);
        linie(clBlack, dick, A, B);
        const Farbe a = M == 1 ? clRed : clBlack;
        linie(a, duenn, B, C);
        buchstabe(a, cx + X(76), cy - 14, "a");
    }
}

void ZeichneUmkreis(Canvas& c, int W, int H)
{
    const int cx = W / 2, cy = H / 2 + 15;
    const int p = 91, q = 78;
    // A and B lie 91 beside and 78 below the centre, about 119.85 away, which is cut to 119. C is
    // put at the top of the circle, so all three corners meet it to within a pixel.
    const int r = Trunc(std::sqrt(91.0L * 91 + 78 * 78));
    Grund(c, nullptr, W, H);
    StiftSetzen(c, clRed, 3);
    c.Ellipse(cx - r, cy - r, cx + r, cy + r);

    StiftSetzen(c, clBlack, 1);
    SchriftSetzen(c, "MS Sans Serif", 14);
    Beschriftung(c, cx - p - 18, cy + q - 4, "A");
    Beschriftung(c, cx + p + 8, cy + q - 4, "B");
    Beschriftung(c, cx - 5, cy - r - 24, "C");
    Beschriftung(c, cx - 3, cy + q, "c");
    Beschriftung(c, cx - p + 20, cy - 15, "b");
    Beschriftung(c, cx + p - 30, cy - 15, "a");

    StiftSetzen(c, clBlack, 3);
    c.MoveTo(cx + p, cy + q);
    c.LineTo(cx, cy - r);
    c.LineTo(cx - p, cy + q);
    // Only the pen changes here: the base continues from A, where the last LineTo ended, so no
    // other drawing may come between.
    StiftSetzen(c, clBlack, 4);
    c.LineTo(cx + p, cy + q);

    StiftSetzen(c, clRed, 2);
    // The line ends at A mirrored upwards, which is as far from the centre as A and so also meets
    // the circle.
    Linie(c, cx, cy, cx - p, cy - q);
    Beschriftung(c, cx - p + 40, cy - p + 22, "r");
}
