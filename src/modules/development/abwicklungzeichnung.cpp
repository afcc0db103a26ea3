#include "modules/development/abwicklungzeichnung.h"

#include <algorithm>
#include <limits>
#include <numbers>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"
#include "numedit/grad.h"

namespace {
using namespace Zeichnen;

constexpr long double Pi = std::numbers::pi_v<long double>;

// The height factor of point phi: r (1 - sin phi), with the exact values of the
// formula at the quarter points.
long double Hoehenfaktor(double phi, double r)
{
    if (phi == 90)
        return 0;
    if (phi == 270)
        return 2 * static_cast<long double>(r);
    if (phi == 0 || phi == 360)
        return r;
    return r - r * SinGrad(phi);
}

// The base line (from right to left), the points of the cut line and the right
// end edge. The height h is the point term at e = 2r, in the same precision and
// order, so the lowest point lies exactly on the base line. False when a point
// fell below the base line or left of the box and the drawing stopped there.
bool Umriss(Canvas& c, long double tanAlpha, double r, int intervalle, long double k, long double ky,
            long double X0, long double X1, int Y0, long double w)
{
    const double s = 360.0 / intervalle;
    const long double h = tanAlpha * (2 * static_cast<long double>(r)) * ky;
    c.MoveTo(Trunc(X1), Y0);
    c.LineTo(Trunc(X0), Y0);
    for (int i = 0; i <= intervalle; ++i) {
        const double phi = i * s;
        const long double y = Y0 - (h - tanAlpha * Hoehenfaktor(phi, r) * ky);
        if (y > Y0)
            return false;
        const long double x = k * w * i + X0;
        if (x < 0)
            return false;
        c.LineTo(Trunc(x), Trunc(y));
    }
    c.LineTo(Trunc(X1), Y0);
    return true;
}

void AufPapier(Canvas& c, double alpha, int intervalle, const Papier& p)
{
    if (intervalle < 1 || !(p.pixelProMmX > 0 && p.pixelProMmY > 0))
        return;
    const double r = 12.73 * p.pixelProMmX;
    const long double ky = p.pixelProMmY / p.pixelProMmX;
    const int Y0 = Trunc(60 * p.pixelProMmY);
    const int X0 = Trunc(20 * p.pixelProMmX);
    const int X1 = Trunc(2 * Pi * r) + X0;
    const double w = static_cast<double>(2 * Pi * r / intervalle);

    StiftSetzen(c, clRed, 4);
    if (!Umriss(c, TanGrad(alpha), r, intervalle, 1, ky, X0, X1, Y0, w))
        return;

    // The axis marks at the left end of the base line.
    c.font.name = "Arial";
    c.font.punkte = 12;
    c.font.fett = true;
    c.font.kursiv = false;
    c.font.unterstrichen = false;
    c.font.farbe = c.pen.farbe;
    const int zehnY = Trunc(10 * p.pixelProMmY);
    c.TextOut(X0 - Trunc(1.5 * p.pixelProMmX), Y0 + zehnY, "Y");
    c.TextOut(X0 - Trunc(13 * p.pixelProMmX), Y0 - Trunc(3 * p.pixelProMmY), "X");
    c.MoveTo(X0, Y0 + zehnY);
    c.LineTo(X0, Y0);
    c.LineTo(Trunc(X0 - 10 * p.pixelProMmX), Y0);
}

} // namespace

void ZeichneAbwicklung(Canvas& c, double alpha, int anzahl, int breite, int hoehe, const Papier* papier)
{
    if (papier) {
        AufPapier(c, alpha, anzahl, *papier);
        return;
    }
    const int W = breite - 1;
    const int H = hoehe - 1;
    const double r = 80;
    const double h0 = TanGradMal(2 * r, alpha);
    const long double breiteNominal = 2 * Pi * r;

    // Nominal size when it fits, else shrunk evenly, never stretched.
    const long double kx = W / breiteNominal;
    const long double ky = h0 > 0 ? H / h0 : std::numeric_limits<long double>::infinity();
    const long double k = (kx < 1 || ky < 1) ? std::min(kx, ky) : 1;

    PinselSetzen(c, clSilver);
    c.FillRect(0, 0, W, H);
    if (anzahl < 2)
        return;
    const int m = anzahl - 1;
    const double w = static_cast<double>(breiteNominal / m);
    const long double tanAlpha = TanGrad(alpha);
    const long double h = tanAlpha * (2 * static_cast<long double>(r)) * k;
    const int Y0 = Trunc(H - (H - h) / 2);
    const long double X0 = (W - breiteNominal * k) / 2;
    const long double X1 = X0 + k * w * m;

    StiftSetzen(c, clRed, 1);
    Umriss(c, tanAlpha, r, m, k, k, X0, X1, Y0, w);
}

void ZeichneHilfeAbwicklung(Canvas& c, int breite, int hoehe)
{
    const int cx = breite / 2;
    const int cy = hoehe / 2;
    const int R = 75;

    SchriftSetzen(c, "Times New Roman", 12);
    PinselSetzen(c, clSilver);
    c.FillRect(0, 0, breite, hoehe);

    // The axis.
    StiftSetzen(c, clBlue, 1, StiftStil::DashDot);
    Linie(c, cx, cy + R + 15, cx, cy - R - 30);

    // The diameter.
    StiftSetzen(c, clGray, 1);
    Linie(c, cx + R, cy + R, cx + R, cy + R + 30);
    Linie(c, cx - R, cy + R, cx - R, cy + R + 30);
    Linie(c, cx - R, cy + R + 27, cx + R, cy + R + 27);
    Beschriftung(c, cx - R + 19, cy + R + 8, "Ø  Durchmesser");

    // The height.
    StiftSetzen(c, clPurple, 1);
    Linie(c, cx - R - 40, cy - R - 20, cx - R, cy - R - 20);
    Linie(c, cx - R - 40, cy, cx + R, cy);
    Linie(c, cx - R - 35, cy - R - 20, cx - R - 35, cy);
    Beschriftung(c, cx - R - 51, cy - R + 16, "Höhe");

    // The angle: an arc of radius R + 15 around the high corner, from the cut
    // down to the horizontal.
    StiftSetzen(c, clTeal, 1);
    Linie(c, cx - R, cy - R - 20, cx + R, cy - R - 20);
    c.Arc(cx - 2 * R - 15, cy - 2 * R - 35, cx + 15, cy - 5, Trunc(cx + 15 * CosGrad(30)),
          cy - R + Trunc(R * SinGrad(30)), cx + 15, cy - R - 20);
    Beschriftung(c, cx - R + 39, cy - R - 17, "Alpha");

    // The cylinder: the left edge R + 20 higher than the right, the slanted top is the cut.
    StiftSetzen(c, clRed, 2);
    c.MoveTo(cx - R, cy - R - 20);
    c.LineTo(cx - R, cy + R);
    c.LineTo(cx + R, cy + R);
    c.LineTo(cx + R, cy);
    c.LineTo(cx - R, cy - R - 20);
}
