/*
 * Draws the pipe branch in two ways: a help sketch of fixed proportions and a drawing view made
 * from the entered dimensions. The sketch is built in its own units, which Skizze turns into
 * screen or paper pixels. For the drawing view, AbzwAnsichtPlanen first finds scale and origin of
 * both figures, and ZeichneRohrabzweig then sends the calculated contours in millimetres through
 * them. Pen, brush and font stay set on the canvas until changed, so the order of the drawing
 * steps counts.
 */
#include "modules/pipebranch/rohrabzweigzeichnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"

namespace {
using namespace Zeichnen;

constexpr double Pi = std::numbers::pi;
constexpr double Zugabe = 20;        // mm below the lowest point, as on the template
constexpr int Rand = 20;             // pixels round each figure of the drawing view
constexpr double MmJeEinheit = 0.22; // the sketch on paper

// The sketch's units to pixels: on screen centred, on paper in millimetres.
class Skizze {
public:
    // Without paper the scale stays 1 and only the origin moves: a box 401 wide gives (401 - 361)
    // / 2 = 20 pixels on the left. A smaller box gives a negative origin, so the sketch overlaps
    // both edges alike. With paper the box size is not used.
    Skizze(Canvas& c, int breite, int hoehe, const Papier* papier) : c_(c)
    {
        if (papier) {
            kx_ = MmJeEinheit * papier->pixelProMmX;
            ky_ = MmJeEinheit * papier->pixelProMmY;
            ox_ = 15 * papier->pixelProMmX;
            oy_ = 22 * papier->pixelProMmY;
        } else {
            ox_ = (breite - AbzwSkizzeBreite) / 2;
            oy_ = (hoehe - AbzwSkizzeHoehe) / 2;
        }
    }
    int X(double x) const { return Trunc(ox_ + x * kx_); }
    int Y(double y) const { return Trunc(oy_ + y * ky_); }
    void Stift(Farbe f, int breite, StiftStil stil = StiftStil::Solid)
    {
        // The pen grows with the horizontal scale: at 12 pixels per mm, width 2 becomes 2 * 0.22 *
        // 12 = 5.28, cut to 5. At 4 pixels per mm, width 1 would become 0, so the lower limit
        // keeps it at 1.
        StiftSetzen(c_, f, std::max(1, Trunc(breite * kx_)), stil);
    }
    void Linie(double x1, double y1, double x2, double y2)
    {
        Zeichnen::Linie(c_, X(x1), Y(y1), X(x2), Y(y2));
    }
    // Goes on from the canvas's current position, so a MoveTo has to come first.
    void Nach(double x, double y) { c_.LineTo(X(x), Y(y)); }
    void Text(double x, double y, const char* t) { Beschriftung(c_, X(x), Y(y), t); }

private:
    Canvas& c_;
    double kx_ = 1, ky_ = 1, ox_ = 0, oy_ = 0;
};

// A dimension's colour: its own, or red while its quantity is entered.
Farbe Farbe_(AbzwFeld f, std::optional<AbzwFeld> hervor, Farbe eigene)
{
    // An empty hervor equals no field, so the dimension then keeps its own colour.
    return hervor == f ? clRed : eigene;
}

int Breite_(AbzwFeld f, std::optional<AbzwFeld> hervor)
{
    return hervor == f ? 2 : 1;
}

} // namespace

void ZeichneHilfeRohrabzweig(Canvas& c, int breite, int hoehe, std::optional<AbzwFeld> hervor,
                             const Papier* papier)
{
    Grund(c, papier, breite, hoehe);
    PinselSetzen(c, papier ? clWhite : clSilver);
    SchriftSetzen(c, "Times New Roman", 12);
    Skizze s(c, breite, hoehe, papier);

    // The side view: the main pipe across, the branch at 60 degrees from the
    // right (the obtuse angle on the left), both pipes meeting on their axes.
    const double y0 = 215, R = 45, r = 25, ax = 170, lEnde = 185;
    const double beta = 60 * Pi / 180, cb = std::cos(beta), sb = std::sin(beta);
    // Turns a point given along the branch axis (l, from the crossing of the axes) and across it
    // (quer, positive to the lower right) into sketch units. For l = 200 and quer = 0 it gives x =
    // 170 + 100 = 270 and y = 215 - 173.2 = 41.8.
    auto achse = [&](double l, double quer, double& x, double& y) {
        x = ax + l * cb + quer * sb;
        y = y0 - l * sb + quer * cb;
    };

    s.Stift(clBlue, 1, StiftStil::DashDot);
    s.Linie(10, y0, 350, y0);
    double xa, ya;
    achse(lEnde + 15, 0, xa, ya);
    s.Linie(ax, y0, xa, ya);

    s.Stift(clBlack, 2);
    s.Linie(20, y0 - R, 340, y0 - R);
    s.Linie(20, y0 + R, 340, y0 + R);
    s.Linie(20, y0 - R, 20, y0 + R);
    s.Linie(340, y0 - R, 340, y0 + R);
    // The branch's two outer lines from the main pipe up to its end.
    for (int k : {-1, 1}) {
        double x1, y1, x2, y2;
        // This l is where the outer line meets the main pipe's top line, from y0 - l * sb + k * r
        // * cb = y0 - R. The left line starts at 32.5 / 0.866 = 37.5, the right one at 57.5 /
        // 0.866 = 66.4.
        achse((R + k * r * cb) / sb, k * r, x1, y1);
        achse(lEnde, k * r, x2, y2);
        s.Linie(x1, y1, x2, y2);
    }
    double xl, yl, xr, yr;
    achse(lEnde, -r, xl, yl);
    achse(lEnde, r, xr, yr);
    // The 60 repeats the angle behind beta, here in degrees. Both must change together, or the
    // curve no longer ends on the branch's outer lines.
    s.Linie(xl, yl, xr, yr);
    // Where the branch meets the main pipe, seen from the side.
    const AbzwMasse m{2 * R, 2 * r, 0, 60, 0};
    // Half a turn in steps of 10 degrees is enough, because without an offset the front and back
    // halves coincide in this view. The formulas are those of achse with quer = -r * cos(t), so
    // the curve runs from the left outer line to the right one.
    for (int i = 0; i <= 18; ++i) {
        const double t = i * 10 * Pi / 180;
        const double w = static_cast<double>(AbzwW(m, t, r));
        const double x = ax + w * cb - r * std::cos(t) * sb;
        const double y = y0 - (w * sb + r * std::cos(t) * cb);
        if (i == 0)
            c.MoveTo(s.X(x), s.Y(y));
        else
            s.Nach(x, y);
    }

    // D: across the main pipe at its left end.
    s.Stift(Farbe_(AbzwFeld::D, hervor, clGray), Breite_(AbzwFeld::D, hervor));
    s.Linie(40, y0 - R, 40, y0 + R);
    s.Linie(35, y0 - R, 45, y0 - R);
    s.Linie(35, y0 + R, 45, y0 + R);
    s.Text(46, y0 + 8, "D");

    // d: across the branch beyond its end.
    s.Stift(Farbe_(AbzwFeld::d, hervor, clPurple), Breite_(AbzwFeld::d, hervor));
    double x1, y1, x2, y2;
    achse(lEnde + 10, -r, x1, y1);
    achse(lEnde + 10, r, x2, y2);
    s.Linie(x1, y1, x2, y2);
    s.Linie(xl, yl, x1, y1);
    s.Linie(xr, yr, x2, y2);
    s.Text(x2 + 6, y2 - 12, "d");

    // Beta: from the main axis to the branch axis.
    s.Stift(Farbe_(AbzwFeld::Beta, hervor, clTeal), Breite_(AbzwFeld::Beta, hervor));
    // The box encloses a circle of radius 55 about the crossing of the axes. The two points after
    // it lie on the main axis and, at (197.5, 167.4), on the branch axis.
    c.Arc(s.X(ax - 55), s.Y(y0 - 55), s.X(ax + 55), s.Y(y0 + 55), s.X(ax + 55), s.Y(y0), s.X(ax + 55 * cb),
          s.Y(y0 - 55 * sb));
    s.Text(ax + 50, y0 - 38, "Beta");

    // The section across the main pipe, upper left: the branch with its wall,
    // its axis offset by e from the main axis.
    const double kx = 70, ky = 118, kR = 30, kr = 15, ke = 8, kt = 4;
    s.Stift(clBlue, 1, StiftStil::DashDot);
    s.Linie(kx, ky + kR + 8, kx, 22);
    s.Linie(kx + ke, ky, kx + ke, 22);
    s.Stift(clBlack, 2);
    // With a clear brush the circle does not paint over the axis lines drawn before it.
    PinselSetzen(c, papier ? clWhite : clSilver, PinselStil::Clear);
    c.Ellipse(s.X(kx - kR), s.Y(ky - kR), s.X(kx + kR), s.Y(ky + kR));
    for (int k : {-1, 1}) {
        for (double q : {kr, kr - kt}) {
            const double x = kx + ke + k * q;
            // Ends the wall line on the circle: the right outer line has x = 93, so y = 118 -
            // sqrt(900 - 529) = 98.7. The root needs ke + kr to stay within kR, here 23 against
            // 30.
            const double y = ky - std::sqrt(kR * kR - (x - kx) * (x - kx));
            s.Stift(clBlack, q == kr ? 2 : 1);
            s.Linie(x, y, x, 40);
        }
    }
    s.Stift(clBlack, 1);
    s.Linie(kx + ke - kr, 40, kx + ke + kr, 40);
    PinselSetzen(c, papier ? clWhite : clSilver);

    s.Stift(Farbe_(AbzwFeld::e, hervor, clOlive), Breite_(AbzwFeld::e, hervor));
    s.Linie(kx, 30, kx + ke, 30);
    s.Text(kx - 14, 22, "e");

    s.Stift(Farbe_(AbzwFeld::t, hervor, clGreen), Breite_(AbzwFeld::t, hervor));
    s.Linie(kx + ke + kr - kt, 52, kx + ke + kr, 52);
    s.Text(kx + ke + kr + 4, 44, "t");
}

AbzwAnsicht AbzwAnsichtPlanen(const AbzwMasse& m, int breite, int hoehe)
{
    AbzwAnsicht a;
    const int W = breite - 1, H = hoehe - 1;
    // The upper figure gets 55 percent of the height left after three margins. For H = 460 that is
    // 220 pixels, from 20 to 240; the lower figure has 180, from 260 to 440, and teilung = 250
    // halves the gap.
    const int oben = Trunc((H - 3 * Rand) * 0.55);
    a.teilung = 2 * Rand + oben - Rand / 2;
    // Returning here leaves both scales at 0, which ZeichneRohrabzweig takes as the sign to draw
    // nothing more.
    if (!AbzwGueltig(m) || W <= 2 * Rand || H <= 3 * Rand)
        return a;
    const AbzwKennwerte kw = AbzwKennwerteBerechnen(m);
    const double U = Pi * static_cast<double>(m.d);
    const double hc = static_cast<double>(kw.wMax - kw.wMin);
    const double fb = W - 2 * Rand;
    a.abzweig.k = std::min(fb / U, oben / (hc + Zugabe));
    a.abzweig.x0 = Rand + (fb - U * a.abzweig.k) / 2;
    // Y = 0 lies above the closing edge by the allowance. With oben = 220, hc = 90 and the height
    // deciding, k is 2 and y0 = 240 - 40 = 200, which puts the edge at 240.
    a.abzweig.y0 = Rand + oben - (oben - (hc + Zugabe) * a.abzweig.k) / 2 - Zugabe * a.abzweig.k;

    const double L = static_cast<double>(kw.uMax - kw.uMin), B = static_cast<double>(kw.sMax - kw.sMin);
    const double unten = H - 3 * Rand - oben;
    a.loch.k = std::min(fb / L, unten / B);
    a.loch.x0 = Rand + (fb - L * a.loch.k) / 2;
    // The origin is the bottom of the hole, as s grows upwards. With H = 460, unten = 180, B = 60
    // and k = 2, y0 is 440 - 30 = 410 and the top lies at 290.
    a.loch.y0 = H - Rand - (unten - B * a.loch.k) / 2;
    return a;
}

void ZeichneRohrabzweig(Canvas& c, const AbzwMasse& m, int breite, int hoehe)
{
    const int W = breite - 1, H = hoehe - 1;
    PinselSetzen(c, clSilver);
    c.FillRect(0, 0, W, H);
    const AbzwAnsicht a = AbzwAnsichtPlanen(m, breite, hoehe);
    // The box is already cleared, so values that do not hold also wipe the previous drawing.
    if (!(a.abzweig.k > 0 && a.loch.k > 0))
        return;
    const AbzwKennwerte kw = AbzwKennwerteBerechnen(m);
    const double U = Pi * static_cast<double>(m.d);
    SchriftSetzen(c, "Arial", 8);

    // The branch, unrolled: X across, Y up.
    const AbzwAnsichtsMass& ab = a.abzweig;
    auto ax = [&ab](double x) { return Trunc(ab.x0 + x * ab.k); };
    auto ay = [&ab](double y) { return Trunc(ab.y0 - y * ab.k); };
    StiftSetzen(c, clBlack, 1);
    Beschriftung(c, Rand, 3, "Abzweig, abgewickelt (Umfang " + std::to_string(std::lround(U)) + " mm)");
    const AbzwKontur k = AbzwAbzweigKontur(m, U / 400);
    StiftSetzen(c, clGray, 1, StiftStil::Dash);
    Linie(c, ax(0), ay(0), ax(U), ay(0));
    for (int q = 1; q < 4; ++q) {
        // Takes the line's end from a contour point, so it stops on the cut itself. With 401
        // points the indices are 100, 200 and 300.
        const std::size_t i = (k.x.size() - 1) / 4 * static_cast<std::size_t>(q);
        Linie(c, ax(k.x[i]), ay(-Zugabe), ax(k.x[i]), ay(k.y[i]));
    }
    const char* viertel[] = {"0°", "90°", "180°", "270°", "360°"};
    for (int q = 0; q <= 4; ++q) {
        // The last label is set to the left of its line, since to the right it would leave the
        // figure.
        const int x = q < 4 ? ax(U * q / 4) + 2 : ax(U) - 2 - c.TextWidth(viertel[q]);
        Beschriftung(c, x, ay(-Zugabe) - 12, viertel[q]);
    }
    // Drawn after the grey lines so that the cut lies on top. The path starts at the lower right,
    // crosses to the left, follows the contour and comes down again to its start.
    StiftSetzen(c, clRed, 1);
    c.MoveTo(ax(U), ay(-Zugabe));
    c.LineTo(ax(0), ay(-Zugabe));
    for (std::size_t i = 0; i < k.x.size(); ++i)
        c.LineTo(ax(k.x[i]), ay(k.y[i]));
    c.LineTo(ax(U), ay(-Zugabe));

    // The hole: u across, s up, with the main pipe's top line (s = 0) and
    // the point where the branch axis pierces it.
    const AbzwAnsichtsMass& lo = a.loch;
    const double uMin = static_cast<double>(kw.uMin), sMin = static_cast<double>(kw.sMin);
    auto lx = [&lo, uMin](double u) { return Trunc(lo.x0 + (u - uMin) * lo.k); };
    auto ly = [&lo, sMin](double s) { return Trunc(lo.y0 - (s - sMin) * lo.k); };
    StiftSetzen(c, clBlack, 1);
    Beschriftung(c, Rand, a.teilung + 2, "Loch im Hauptrohr, abgewickelt");
    const AbzwLochpunkt mitte = AbzwAchspunkt(m);
    const double mu = static_cast<double>(mitte.u), ms = static_cast<double>(mitte.s);
    StiftSetzen(c, clBlue, 1, StiftStil::DashDot);
    Linie(c, Rand, ly(0), W - Rand, ly(0));
    Linie(c, lx(mu), a.teilung + 16, lx(mu), H - 4);
    Beschriftung(c, W - Rand - 60, ly(0) - 13, "Scheitel");
    StiftSetzen(c, clBlue, 1);
    Linie(c, lx(mu) - 5, ly(ms), lx(mu) + 6, ly(ms));
    Linie(c, lx(mu), ly(ms) - 5, lx(mu), ly(ms) + 6);
    const AbzwKontur l = AbzwLochKontur(m, static_cast<double>(m.ri()) / 40);
    StiftSetzen(c, clRed, 1);
    // No closing line is added, so the outline closes only if the contour's last point repeats its
    // first.
    c.MoveTo(lx(l.x[0]), ly(l.y[0]));
    for (std::size_t i = 1; i < l.x.size(); ++i)
        c.LineTo(lx(l.x[i]), ly(l.y[i]));
}
