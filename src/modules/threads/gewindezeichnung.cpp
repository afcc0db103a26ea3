#include "modules/threads/gewindezeichnung.h"

#include <cmath>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"
#include "numedit/zahltext.h"

using namespace Zeichnen;

namespace {

// Design pixels to the canvas: on screen as they are, on paper from the
// sketch's corner in millimetres, 0,45 mm to the pixel.
struct Blatt {
    int ox = 0, oy = 0;
    long double fx = 1, fy = 1;
    bool papier = false;

    int X(int x) const { return ox + Trunc(x * fx); }
    int Y(int y) const { return oy + Trunc(y * fy); }

    void Linie(Canvas& c, int x1, int y1, int x2, int y2) const
    {
        Zeichnen::Linie(c, X(x1), Y(y1), X(x2), Y(y2));
    }
    void Text(Canvas& c, int x, int y, const std::string& t) const
    {
        c.font.farbe = c.pen.farbe;
        c.TextOut(X(x), Y(y), t);
    }
    // The arc of the circle around (mx, my) of radius r, counter-clockwise
    // from the ray towards (x1, y1) to the ray towards (x2, y2).
    void Bogen(Canvas& c, int mx, int my, int r, int x1, int y1, int x2, int y2) const
    {
        c.Arc(X(mx - r), Y(my - r), X(mx + r) + 1, Y(my + r) + 1, X(x1), Y(y1), X(x2), Y(y2));
    }
};

// The basic profile's heights below the line of d, from H of one pitch in pixels.
struct Hoehen {
    int apex, d2, D1, d3, basis; // y of each
    int R;                       // radius of the bolt's root
};

Hoehen HoehenBerechnen()
{
    const long double H = GewindeTeilung * std::sqrt(3.0L) / 2;
    const int yd = GewindeYd;
    return {yd - Trunc(H / 8),       yd + Trunc(3 * H / 8), yd + Trunc(5 * H / 8),
            yd + Trunc(17 * H / 24), yd + Trunc(7 * H / 8), Trunc(H / 6)};
}

void Aufforderung(Canvas& c, int W, int H)
{
    const int cx = W / 2, cy = H / 2;
    SchriftSetzen(c, "MS Sans Serif", 12);
    c.font.fett = true;
    c.font.farbe = clOlive;
    c.TextOut(cx - 62, cy - 20, "Wählen Sie ein");
    c.TextOut(cx - 52, cy + 5, "Gewinde aus !");
}

void Profil(Canvas& c, const Blatt& b, const Hoehen& h)
{
    const int x0 = GewindeX0, p = GewindeTeilung, yd = GewindeYd;
    const int krone = p / 16; // half the crest flat, P/16
    const int fuss = p / 8;   // half the root width at D1, P/8; the flank runs 5P/16 across

    // The fundamental triangles, their flanks drawn on to the apex and the base.
    StiftSetzen(c, clGray, 1, StiftStil::Dash);
    for (int k = 0; k < 2; ++k) {
        const int m = x0 + k * p;
        b.Linie(c, m, h.basis, m + p / 2, h.apex);
        b.Linie(c, m + p / 2, h.apex, m + p, h.basis);
    }

    // The lines of d, d2 and d3, each named at its right end.
    StiftSetzen(c, clBlue, 1, StiftStil::DashDot);
    SchriftSetzen(c, "Arial", b.papier ? 10 : 8);
    c.font.fett = true;
    PinselSetzen(c, b.papier ? clWhite : clSilver);
    const int ende = x0 + 2 * p + 12;
    const struct {
        int y;
        const char* name;
    } linien[] = {{yd, "d"}, {h.d2, "d2"}, {h.d3, "d3"}};
    for (const auto& l : linien) {
        b.Linie(c, x0 - 6, l.y, ende, l.y);
        b.Text(c, ende + 3, l.y - 7, l.name);
    }

    // The bolt: flat crests at d, straight flanks, rounded roots reaching d3.
    StiftSetzen(c, b.papier ? clBlack : clRed, b.papier ? 3 : 2);
    for (int k = 0; k < 2; ++k) {
        const int m = x0 + k * p; // the middle of the root before the tooth
        const int kx = m + p / 2; // the middle of the crest
        b.Linie(c, m + fuss, h.D1, kx - krone, yd);
        b.Linie(c, kx - krone, yd, kx + krone, yd);
        b.Linie(c, kx + krone, yd, m + p - fuss, h.D1);
    }
    const int mitte = h.d3 - h.R; // the root circle's centre
    // The first root from its bottom, the middle one whole, the last to its bottom.
    b.Bogen(c, x0, mitte, h.R, x0, h.d3, x0 + fuss, h.D1);
    b.Bogen(c, x0 + p, mitte, h.R, x0 + p - fuss, h.D1, x0 + p + fuss, h.D1);
    b.Bogen(c, x0 + 2 * p, mitte, h.R, x0 + 2 * p - fuss, h.D1, x0 + 2 * p, h.d3);

    // The pitch from crest to crest above the teeth, H at the second crest, the flank angle.
    StiftSetzen(c, clBlack, 1);
    const int k1 = x0 + p / 2, k2 = x0 + 3 * p / 2, py = yd - 18;
    b.Linie(c, k1, yd - 3, k1, py - 5);
    b.Linie(c, k2, yd - 3, k2, py - 5);
    b.Linie(c, k1, py, k2 + 1, py);
    b.Linie(c, k1, py, k1 + 6, py - 3);
    b.Linie(c, k1, py, k1 + 6, py + 3);
    b.Linie(c, k2, py, k2 - 6, py - 3);
    b.Linie(c, k2, py, k2 - 6, py + 3);
    b.Text(c, (k1 + k2) / 2 - 3, py - 16, "P");
    // H left of the profile, from the apex to the base of the triangles.
    const int hx = x0 - 14;
    b.Linie(c, hx, h.apex, hx, h.basis + 1);
    b.Linie(c, hx - 4, h.apex, hx + 5, h.apex);
    b.Linie(c, hx - 4, h.basis, hx + 5, h.basis);
    b.Text(c, hx - 10, (h.apex + h.basis) / 2 - 7, "H");
    c.font.fett = false;
    b.Text(c, x0 + p - 9, yd + 4, "60°");
}

void Werte(Canvas& c, const Blatt& b, const GewindeFigur& f)
{
    const auto zahl = [&](double x) { return ZahlAlsText(x, f.maske); };
    StiftSetzen(c, clBlack, 1);
    SchriftSetzen(c, "Arial", b.papier ? 11 : 9);
    c.font.fett = true;
    b.Text(c, 10, 98, "Gewinde " + f.name);
    c.font.fett = false;
    const std::string zeilen[] = {"P = " + zahl(f.werte.P), "H = " + zahl(f.werte.H),
                                  "d = " + zahl(f.werte.d), "d2 = " + zahl(f.werte.d2),
                                  "d3 = " + zahl(f.werte.d3)};
    int y = 113;
    for (const std::string& z : zeilen) {
        b.Text(c, 10, y, z);
        y += 13;
    }
}

} // namespace

void PaintBoxGewindePaint(Canvas& c, int W, int H, const GewindeFigur& f, const Papier* papier)
{
    Grund(c, papier, W, H);
    Blatt b;
    if (papier) {
        b.papier = true;
        b.ox = MmNachX(*papier, 15);
        b.oy = MmNachY(*papier, 20);
        b.fx = 0.45L * papier->pixelProMmX;
        b.fy = 0.45L * papier->pixelProMmY;
    }
    if (f.name.empty()) {
        if (!papier)
            Aufforderung(c, W, H);
        return;
    }
    Profil(c, b, HoehenBerechnen());
    Werte(c, b, f);
}
