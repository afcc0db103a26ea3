#include "modules/steel/profilzeichnung.h"

#include <initializer_list>
#include <utility>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"

using namespace Zeichnen;

namespace {

// The frame every sketch shares: the box silver, the centre of the box.
struct Skizze {
    Canvas& c;
    int cx, cy;

    Skizze(Canvas& canvas, int W, int H) : c(canvas), cx(W / 2), cy(H / 2)
    {
        PinselSetzen(c, clSilver);
        c.FillRect(0, 0, W, H);
    }

    // The dash-dot axis of a symmetric shape, from y1 to y2.
    void Achse(int y1, int y2)
    {
        StiftSetzen(c, clBlue, 1, StiftStil::DashDot);
        Linie(c, cx, y1, cx, y2);
    }
    void Umriss() { StiftSetzen(c, clRed, 2); }

    void Zug(std::initializer_list<std::pair<int, int>> punkte)
    {
        bool erster = true;
        for (const auto& [x, y] : punkte) {
            if (erster)
                c.MoveTo(x, y);
            else
                c.LineTo(x, y);
            erster = false;
        }
    }

    // A quarter circle around (mx, my) of radius r, counter-clockwise from the
    // ray towards (x1, y1) to the ray towards (x2, y2). The box's right and
    // bottom edges are exclusive, so the circle has exactly that centre.
    void Bogen(int mx, int my, int r, int x1, int y1, int x2, int y2)
    {
        c.Arc(mx - r, my - r, mx + r + 1, my + r + 1, x1, y1, x2, y2);
    }
};

// The ends of a quarter circle by their direction from the centre.
enum Richtung { Ost, Nord, West, Sued };
int RX(Richtung d, int mx, int r)
{
    return d == Ost ? mx + r : d == West ? mx - r : mx;
}
int RY(Richtung d, int my, int r)
{
    return d == Sued ? my + r : d == Nord ? my - r : my;
}
void Viertel(Skizze& k, int mx, int my, int r, Richtung von, Richtung bis)
{
    k.Bogen(mx, my, r, RX(von, mx, r), RY(von, my, r), RX(bis, mx, r), RY(bis, my, r));
}

// I with parallel flanges: half width a, half height b, half web c, inner
// flange faces at cy -/+ g, fillet radius h.
void IParallel(Skizze& k, int a, int b, int c, int g, int h)
{
    const int cx = k.cx, cy = k.cy;
    k.Achse(cy - b - 10, cy + b + 10);
    k.Umriss();
    k.Zug({{cx - c - h, cy - g},
           {cx - a, cy - g},
           {cx - a, cy - b},
           {cx + a + 1, cy - b},
           {cx + a + 1, cy - g},
           {cx + c + h + 1, cy - g}});
    Linie(k.c, cx + c + 1, cy - g + h, cx + c + 1, cy + g - h);
    Linie(k.c, cx - c, cy - g + h, cx - c, cy + g - h);
    k.Zug({{cx + c + h + 1, cy + g},
           {cx + a + 1, cy + g},
           {cx + a + 1, cy + b},
           {cx - a, cy + b},
           {cx - a, cy + g},
           {cx - c - h, cy + g}});
    Viertel(k, cx - c - h, cy - g + h, h, Ost, Nord);
    Viertel(k, cx - c - h, cy + g - h, h, Sued, Ost);
    Viertel(k, cx + c + h + 1, cy + g - h, h, West, Sued);
    Viertel(k, cx + c + h + 1, cy - g + h, h, Nord, West);
}

// I with sloped flanges: a, b, c as above; the sloped inner faces end at
// cy -/+ t; tip and fillet radius r.
void ISchraeg(Skizze& k, int a, int b, int c, int t, int r)
{
    const int cx = k.cx, cy = k.cy;
    k.Achse(cy - b - 10, cy + b + 10);
    k.Umriss();
    Linie(k.c, cx - a, cy - b, cx + a + 1, cy - b);
    Linie(k.c, cx - a, cy + b, cx + a + 1, cy + b);
    Viertel(k, cx - a + r, cy - b, r, West, Sued);
    Viertel(k, cx - a + r, cy + b, r, Nord, West);
    Viertel(k, cx + a - r + 1, cy + b, r, Ost, Nord);
    Viertel(k, cx + a - r + 1, cy - b, r, Sued, Ost);
    Linie(k.c, cx - a + r, cy - b + r, cx - c - r, cy - t);
    Linie(k.c, cx - a + r, cy + b - r, cx - c - r, cy + t);
    Linie(k.c, cx + a - r + 1, cy + b - r, cx + c + r + 1, cy + t);
    Linie(k.c, cx + a - r + 1, cy - b + r, cx + c + r + 1, cy - t);
    Linie(k.c, cx - c, cy - t + r, cx - c, cy + t - r);
    Linie(k.c, cx + c + 1, cy - t + r, cx + c + 1, cy + t - r);
    Viertel(k, cx - c - r, cy - t + r, r, Ost, Nord);
    Viertel(k, cx - c - r, cy + t - r, r, Sued, Ost);
    Viertel(k, cx + c + r + 1, cy + t - r, r, West, Sued);
    Viertel(k, cx + c + r + 1, cy - t + r, r, Nord, West);
}

// Sharp T, flange on top: half width a, half height b, half web c, flange
// underside at cy - d.
void TScharf(Skizze& k, int a, int b, int c, int d)
{
    const int cx = k.cx, cy = k.cy;
    k.Achse(cy - b - 10, cy + b + 10);
    k.Umriss();
    k.Zug({{cx - a, cy - b},
           {cx + a + 1, cy - b},
           {cx + a + 1, cy - d},
           {cx + c + 1, cy - d},
           {cx + c + 1, cy + b},
           {cx - c, cy + b},
           {cx - c, cy - d},
           {cx - a, cy - d},
           {cx - a, cy - b}});
}

// Z, top flange to the left, bottom flange to the right: a, b, c as above,
// inner flange faces at cy -/+ g, radius h.
void ZStahl(Skizze& k, int a, int b, int c, int g, int h)
{
    const int cx = k.cx, cy = k.cy;
    k.Achse(cy - b - 10, cy + b + 10);
    k.Umriss();
    k.Zug({{cx - a, cy - b}, {cx + c + 1, cy - b}, {cx + c + 1, cy + g - h}});
    Linie(k.c, cx + c + h + 1, cy + g, cx + a - h + 1, cy + g);
    k.Zug({{cx + a + 1, cy + b}, {cx - c, cy + b}, {cx - c, cy - g + h}});
    Linie(k.c, cx - c - h, cy - g, cx - a + h, cy - g);
    Viertel(k, cx - c - h, cy - g + h, h, Ost, Nord);
    Viertel(k, cx + c + h + 1, cy + g - h, h, West, Sued);
    // The top flange's tip starts at the outer corner.
    k.Bogen(cx - a + h, cy - b + 1, h, cx - a, cy - b, cx - a + h, cy - b + 1 + h);
    Viertel(k, cx + a - h + 1, cy + b, h, Ost, Nord);
}

// Rounded L, vertical leg on the left, horizontal leg at the bottom: outer
// face of the vertical leg at cx - e, inner face at cx - s; the horizontal
// leg reaches cx + a; half height b; tip radius c; fillet radius d.
void LRund(Skizze& k, int e, int s, int a, int b, int c, int d)
{
    const int cx = k.cx, cy = k.cy;
    const int t = e - s;
    k.Umriss();
    k.Zug({{cx - c - s, cy - b},
           {cx - e, cy - b},
           {cx - e, cy + b},
           {cx + a, cy + b},
           {cx + a, cy + b - t + c}});
    Linie(k.c, cx + a - c, cy + b - t, cx + d - s, cy + b - t);
    Linie(k.c, cx - s, cy + b - t - d, cx - s, cy - b + c);
    Viertel(k, cx - s - c, cy - b + c, c, Ost, Nord);
    k.Bogen(cx + a - c, cy + b - t + c, c, cx + a, cy + b - t + 2 * c, cx + a - c, cy + b - t);
    Viertel(k, cx - s + d, cy + b - t - d, d, West, Sued);
}

// Sharp L: outer face at cx - a, inner face at cx - b; the horizontal leg
// reaches cx + c; half height d.
void LScharf(Skizze& k, int a, int b, int c, int d)
{
    const int cx = k.cx, cy = k.cy;
    k.Umriss();
    k.Zug({{cx - b, cy - d},
           {cx - a, cy - d},
           {cx - a, cy + d},
           {cx + c, cy + d},
           {cx + c, cy + d + b - a},
           {cx - b, cy + d + b - a},
           {cx - b, cy - d}});
}

// Rounded T, flange on top from cx - a to cx + a with its top at cy - d; the
// web of half width b under the flange at cy - e tapers to half width c at
// its foot at cy + f; tip and fillet radius g; foot radius h.
void TRund(Skizze& k, int a, int b, int c, int d, int e, int f, int g, int h)
{
    const int cx = k.cx, cy = k.cy;
    k.Achse(cy - d - 10, cy + f + 10);
    k.Umriss();
    k.Zug({{cx - a, cy - d + 3}, {cx - a, cy - d}, {cx + a + 1, cy - d}, {cx + a + 1, cy - d + 3}});
    Linie(k.c, cx - a + g, cy - d + g + 2, cx - b - g, cy - e);
    Linie(k.c, cx + a - g + 1, cy - d + g + 2, cx + b + g + 1, cy - e);
    Linie(k.c, cx + b + 1, cy - e + g, cx + c + 1, cy + f);
    Linie(k.c, cx - b, cy - e + g, cx - c, cy + f);
    Viertel(k, cx - a + g, cy - d + 3, g, West, Sued);
    Viertel(k, cx - b - g, cy - e + g, g, Ost, Nord);
    Viertel(k, cx - c + h, cy + f, h, West, Sued);
    Viertel(k, cx + c + 1 - h, cy + f, h, Sued, Ost);
    Viertel(k, cx + b + g + 1, cy - e + g, g, Nord, West);
    Viertel(k, cx + a - g + 1, cy - d + 3, g, Sued, Ost);
}

// U, back on the left at cx - a, flanges to the right up to cx + a, half
// height b; inner face of the back at cx - c; the inner flange faces start
// at cy -/+ g; radius h; no axis.
void UStahl(Skizze& k, int a, int b, int c, int g, int h)
{
    const int cx = k.cx, cy = k.cy;
    k.Umriss();
    k.Zug({{cx + a, cy - b + 3},
           {cx + a, cy - b},
           {cx - a, cy - b},
           {cx - a, cy + b},
           {cx + a, cy + b},
           {cx + a, cy + b - 3}});
    Linie(k.c, cx - c, cy - g, cx - c, cy + g);
    Linie(k.c, cx - c + h, cy - g - h, cx + a - h, cy - b + h + 3);
    Linie(k.c, cx - c + h, cy + g + h, cx + a - h, cy + b - h - 3);
    Viertel(k, cx + a - h, cy - b + 4, h, Sued, Ost);
    Viertel(k, cx - c + h, cy - g, h, Nord, West);
    Viertel(k, cx - c + h, cy + g + 1, h, West, Sued);
    // The bottom tip starts at the outer corner.
    k.Bogen(cx + a - h, cy + b - 3, h, cx + a, cy + b, cx + a - h, cy + b - 3 - h);
}

} // namespace

void Profil_Zeichnen(Canvas& c, int W, int H, int familie)
{
    Skizze k(c, W, H);
    switch (familie) {
    case 0: // I
        ISchraeg(k, 35, 47, 5, 35, 7);
        break;
    case 1: // IPE
        IParallel(k, 35, 47, 6, 38, 7);
        break;
    case 2: // IPB
        IParallel(k, 55, 47, 5, 38, 7);
        break;
    case 3: // IPBi
        IParallel(k, 55, 47, 4, 38, 7);
        break;
    case 4: // IPBv
        IParallel(k, 55, 47, 6, 34, 7);
        break;
    case 5: // TPS
        TScharf(k, 55, 47, 5, 38);
        break;
    case 6: // Z
        ZStahl(k, 55, 47, 5, 39, 7);
        break;
    case 7: // L with unequal legs
        LRund(k, 15, 5, 25, 47, 6, 8);
        break;
    case 8: // L with equal legs
        LRund(k, 20, 10, 74, 47, 6, 8);
        break;
    case 9: // LS
        LScharf(k, 20, 10, 74, 47);
        break;
    case 10: // T
        TRund(k, 65, 7, 6, 56, 42, 40, 9, 6);
        break;
    case 11: // TB
        TRund(k, 65, 7, 5, 51, 37, 10, 9, 5);
        break;
    case 12: // C
        UStahl(k, 39, 57, 27, 36, 8);
        break;
    default:
        break;
    }
}

void PaintBoxKgPaint(Canvas& c, int W, int H, int familie)
{
    const int cx = W / 2, cy = H / 2;
    PinselSetzen(c, clSilver);
    c.FillRect(0, 0, W, H);
    SchriftSetzen(c, "MS Sans Serif", 12);
    c.font.fett = true;
    c.font.farbe = clOlive;
    c.TextOut(cx - 78, cy - 20, "Wählen Sie einen");
    c.TextOut(cx - 75, cy + 5, "Stahlträger aus !");
    if (familie >= 0)
        Profil_Zeichnen(c, W, H, familie);
}
