#include "modules/conefrustum/kegelstumpfzeichnung.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"

namespace {
using namespace Zeichnen;

constexpr double Pi = std::numbers::pi;
constexpr int Kreuz = 3; // half the size of a station's cross, pixels

int Rund(double x)
{
    return static_cast<int>(std::lround(x));
}

// An arc of radius r around the apex from angle a to b (degrees from the Y
// axis, clockwise positive, as the stations' psi), as a polyline of steps of
// at most three pixels: an arc far larger than its box stays exact.
void Bogen(Canvas& c, const MusterAbbildung& m, double r, double a, double b)
{
    const double laenge = m.k * r * std::abs(b - a) * Pi / 180;
    const int schritte = std::clamp(static_cast<int>(std::ceil(laenge / 3)), 8, 4000);
    for (int i = 0; i <= schritte; ++i) {
        const double psi = (a + (b - a) * i / schritte) * Pi / 180;
        const int x = Rund(m.X(r * std::sin(psi))), y = Rund(m.Y(r * std::cos(psi)));
        if (i == 0)
            c.MoveTo(x, y);
        else
            c.LineTo(x, y);
    }
}

} // namespace

MusterAbbildung KegelMusterEinpassen(const Kegelstumpf& k, int breite, int hoehe, int rand)
{
    MusterAbbildung m;
    if (!k.gueltig() || !(k.blechBreite > 0) || !(k.blechHoehe > 0))
        return m;
    const double w = breite - 1 - 2 * rand, h = hoehe - 1 - 2 * rand;
    m.k = std::max(0.0, std::min(w / k.blechBreite, h / k.blechHoehe));
    // The sheet's top is the outer arc's top, R above the apex; centred.
    m.x0 = (breite - 1) / 2.0;
    m.y0 = (hoehe - 1 - m.k * k.blechHoehe) / 2 + m.k * k.R;
    return m;
}

void ZeichneKegelMuster(Canvas& c, const Kegelstumpf& k, int n, int breite, int hoehe)
{
    PinselSetzen(c, clSilver);
    c.FillRect(0, 0, breite - 1, hoehe - 1);
    const auto stationen = KegelStationen(k, n);
    const MusterAbbildung m = KegelMusterEinpassen(k, breite, hoehe, 12);
    if (stationen.empty() || !(m.k > 0))
        return;
    const KegelStation& links = stationen.front();
    const KegelStation& rechts = stationen.back();
    const auto X = [&m](double x) { return Rund(m.X(x)); };
    const auto Y = [&m](double y) { return Rund(m.Y(y)); };

    // The chord and the rise from its middle to the arc.
    StiftSetzen(c, clGray, 1, StiftStil::Dash);
    Linie(c, X(links.XA), Y(links.YA), X(rechts.XA), Y(rechts.YA));
    StiftSetzen(c, clGray, 1, StiftStil::Dot);
    Linie(c, X(0), Y(links.YA), X(0), Y(k.R));
    SchriftSetzen(c, "Times New Roman", 12);
    c.brush.stil = PinselStil::Clear;
    Beschriftung(c, X(0) + 4, Y(links.YA) - 2 - c.TextHeight("k"), "k");

    // The outline: both arcs and the straight edges (for the full cone they meet at the apex).
    StiftSetzen(c, clRed, 1);
    const double halb = k.phi / 2;
    Bogen(c, m, k.R, -halb, halb);
    if (!k.vollkegel())
        Bogen(c, m, k.rho, -halb, halb);
    Linie(c, X(links.XI), Y(links.YI), X(links.XA), Y(links.YA));
    Linie(c, X(rechts.XI), Y(rechts.YI), X(rechts.XA), Y(rechts.YA));

    // The stations.
    StiftSetzen(c, clBlue, 1);
    const auto kreuz = [&](double px, double py) {
        const int x = X(px), y = Y(py);
        Linie(c, x - Kreuz, y - Kreuz, x + Kreuz + 1, y + Kreuz + 1);
        Linie(c, x - Kreuz, y + Kreuz, x + Kreuz + 1, y - Kreuz - 1);
    };
    for (const KegelStation& st : stationen) {
        kreuz(st.XA, st.YA);
        if (!k.vollkegel())
            kreuz(st.XI, st.YI);
    }
    PinselSetzen(c, clSilver);
}

void ZeichneHilfeKegelstumpf(Canvas& c, int x, int y, int breite, int hoehe, KegelEingegeben eingegeben,
                             Masse masse, const Papier* papier)
{
    // Fractions of the box, so screen and paper show the same sketch.
    const auto X = [x, breite](double f) { return x + Rund(f * breite); };
    const auto Y = [y, hoehe](double f) { return y + Rund(f * hoehe); };
    if (papier) {
        PinselSetzen(c, clWhite);
        c.font.name = "Arial";
        c.font.punkte = 10;
        c.font.fett = false;
        c.font.kursiv = false;
        c.font.unterstrichen = false;
    } else {
        PinselSetzen(c, clSilver);
        c.FillRect(x, y, x + breite, y + hoehe);
        SchriftSetzen(c, "Times New Roman", 12);
    }
    // Offsets and pens in screen pixels; on paper the same size (a screen pixel is 0.265 mm).
    const double einheit = papier ? 0.265 * papier->pixelProMmX : 1;
    const auto P = [einheit](int px) { return std::max(1, Rund(px * einheit)); };
    const int cx = X(0.5);
    const int unten = Y(0.78), oben = Y(0.3);
    const int gross = Rund(0.34 * breite), klein = Rund(0.17 * breite);
    const int links = cx - gross, rechts = cx + gross;
    const int obenLinks = cx - klein, obenRechts = cx + klein;
    const int zeile = c.TextHeight("Ag");

    // The axis.
    StiftSetzen(c, clBlue, P(1), StiftStil::DashDot);
    Linie(c, cx, unten + P(12), cx, oben - P(22));

    // The large and the small diameter.
    StiftSetzen(c, clGray, P(1));
    Linie(c, links, unten + P(2), links, unten + P(30));
    Linie(c, rechts, unten + P(2), rechts, unten + P(30));
    Linie(c, links, unten + P(26), rechts, unten + P(26));
    Beschriftung(c, cx + P(6), unten + P(26) - zeile, "Ø D");
    Linie(c, obenLinks, oben - P(2), obenLinks, oben - P(26));
    Linie(c, obenRechts, oben - P(2), obenRechts, oben - P(26));
    Linie(c, obenLinks, oben - P(22), obenRechts, oben - P(22));
    Beschriftung(c, cx + P(6), oben - P(22) - zeile, "Ø d");

    // The height on the left, the slant height along the right edge; the
    // entered one in red.
    const Farbe hoeheFarbe = eingegeben == KegelEingegeben::Hoehe ? clRed : clPurple;
    const Farbe mantelFarbe = eingegeben == KegelEingegeben::Mantellinie ? clRed : clTeal;
    StiftSetzen(c, hoeheFarbe, P(1));
    const int hx = links - P(22);
    Linie(c, hx - P(4), oben, obenLinks - P(4), oben);
    Linie(c, hx - P(4), unten, links - P(4), unten);
    Linie(c, hx, oben, hx, unten);
    Beschriftung(c, hx - P(4) - c.TextWidth("H"), (oben + unten) / 2 - zeile / 2, "H");
    // Parallel to the right edge, 14 pixels outside it.
    const double ex = rechts - obenRechts, ey = unten - oben;
    const double l = std::hypot(ex, ey);
    const int nx = Rund(P(14) * ey / l), ny = Rund(-P(14) * ex / l);
    StiftSetzen(c, mantelFarbe, P(1));
    Linie(c, obenRechts + P(2), oben, obenRechts + nx + P(3), oben + ny);
    Linie(c, rechts + P(2), unten, rechts + nx + P(3), unten + ny);
    Linie(c, obenRechts + nx, oben + ny, rechts + nx, unten + ny);
    Beschriftung(c, (obenRechts + rechts) / 2 + nx + P(4), (oben + unten) / 2 + ny - zeile / 2, "s");

    // The frustum, its sheet drawn twice: t the distance of the two lines.
    StiftSetzen(c, clBlack, P(2));
    c.MoveTo(obenLinks, oben);
    c.LineTo(obenRechts, oben);
    c.LineTo(rechts, unten);
    c.LineTo(links, unten);
    c.LineTo(obenLinks, oben);
    StiftSetzen(c, clBlack, P(1));
    const int t = std::max(P(3), Rund(0.012 * breite));
    Linie(c, obenLinks + t, oben, links + t, unten);
    Linie(c, obenRechts - t, oben, rechts - t, unten);
    StiftSetzen(c, clGray, P(1));
    Beschriftung(c, (links + obenLinks) / 2 + t + P(4), (oben + unten) / 2 - zeile / 2, "t");

    if (papier) {
        static const char* const namen[] = {"Außenmaße", "Mittelmaße", "Innenmaße"};
        StiftSetzen(c, clBlack, 1);
        Beschriftung(c, X(0.05), Y(0.92), std::string("D und d: ") + namen[static_cast<int>(masse)]);
    }
}
