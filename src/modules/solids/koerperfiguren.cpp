/*
 * Draws the six solids, on the screen or on printer paper, and paints the part chosen by m red.
 * Each drawing function creates a Figur, which prepares ground and font, and then takes its
 * measures from one of two branches: fixed pixels around the middle of the paint box, or
 * millimetres turned into printer pixels. After that both targets run through the same numbered
 * steps. The pen keeps its colour, width and style from one step to the next, and later strokes
 * cover earlier ones, so the steps cannot be reordered freely. A flood fill in particular needs
 * its border closed first.
 */
#include "modules/solids/koerperfiguren.h"

#include <initializer_list>
#include <string>

#include "drawing/canvas.h"
#include "drawing/zeichenhilfen.h"

namespace {

int T(long double x)
{
    return Zeichnen::Trunc(x);
}

// m = 0 is in none of the sets used below, so the figure then has no marked part.
bool In(int m, std::initializer_list<int> menge)
{
    for (int k : menge)
        if (k == m)
            return true;
    return false;
}

// Red when the marked part is one of the set, else black.
Farbe Rot(bool rot)
{
    return rot ? clRed : clBlack;
}

struct Punkt {
    int x, y;
};

// One figure on its canvas: the ground, the labels' font, the pens (one
// pixel wider on paper above width 1) and the scale fx, fy of the paper
// (1 on the screen). The font style returns to normal at the end.
class Figur {
public:
    // Canvas and paper are held by reference and pointer, not copied, so both must outlive the
    // object. Here it lives for a single drawing call.
    Figur(Canvas& c, const Papier* papier, int W, int H) : c_(c), papier_(papier)
    {
        Zeichnen::Grund(c, papier, W, H);
        Zeichnen::SchriftSetzen(c, "Arial", 12);
        c.font.fett = true;
    }
    ~Figur() { c_.font.fett = false; }
    // A copy would switch the bold font off when it is destroyed, while the first object may still
    // be writing labels.
    Figur(const Figur&) = delete;
    Figur& operator=(const Figur&) = delete;

    bool papier() const { return papier_ != nullptr; }
    // Px and Py read through papier_, so they may be called only where papier() is true.
    double Px() const { return papier_->pixelProMmX; }
    double Py() const { return papier_->pixelProMmY; }
    // On paper these are pixels per drawing unit. They must be set before MassA, MassB and MassH
    // run, which place their lines with them.
    double fx = 1, fy = 1;

    // Replaces colour, width and style together, so a dotted style ends with the next call that
    // names none. On paper width 2 becomes 3 and 3 becomes 4, while 1 stays 1; gleichImDruck keeps
    // the given width.
    void Stift(Farbe farbe, int breite, StiftStil stil = StiftStil::Solid, bool gleichImDruck = false)
    {
        Zeichnen::StiftSetzen(c_, farbe, papier() && breite > 1 && !gleichImDruck ? breite + 1 : breite,
                              stil);
    }
    // Touches the colour alone: width and style stay as the last calls left them. Breite and Stil
    // work the same way for their own part.
    void Faerben(Farbe farbe) { c_.pen.farbe = farbe; }
    void Breite(int breite, bool gleichImDruck = false)
    {
        c_.pen.breite = papier() && breite > 1 && !gleichImDruck ? breite + 1 : breite;
    }
    void Stil(StiftStil stil) { c_.pen.stil = stil; }

    void Linie(Punkt a, Punkt b) { Zeichnen::Linie(c_, a.x, a.y, b.x, b.y); }
    void Linie(int x1, int y1, int x2, int y2) { Zeichnen::Linie(c_, x1, y1, x2, y2); }
    void MoveTo(Punkt p) { c_.MoveTo(p.x, p.y); }
    void LineTo(Punkt p) { c_.LineTo(p.x, p.y); }
    // A label in the pen's colour, or in its own.
    void Text(int x, int y, const char* text) { Zeichnen::Beschriftung(c_, x, y, text); }
    // Sets the font colour independently of the pen, so a label can stay black beside a red edge.
    void Text(int x, int y, const char* text, Farbe farbe)
    {
        c_.font.farbe = farbe;
        c_.TextOut(x, y, text);
    }
    // The arc of the ellipse in the box, counter-clockwise from (x3, y3) to (x4, y4).
    void Bogen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    {
        c_.Arc(x1, y1, x2, y2, x3, y3, x4, y4);
    }
    // The ellipse in the box as two halves: the upper one from right to left, then the lower one.
    void Haelften(int x1, int y1, int x2, int y2)
    {
        // The arcs meet at the middle height of the box, where the ellipse is widest: each one
        // starts where the other ends.
        const int y = (y1 + y2) / 2;
        Bogen(x1, y1, x2, y2, x2, y, x1, y);
        Bogen(x1, y1, x2, y2, x1, y, x2, y);
    }
    // A face in red cross hatch up to the border colour; the brush back to solid silver.
    void Schraffur(int x, int y, Farbe rand)
    {
        // The fill runs over other colours and stops only at rand. A closed line in that colour
        // must therefore surround (x, y) beforehand, or the hatching spills into the rest of the
        // picture.
        Zeichnen::PinselSetzen(c_, clRed, PinselStil::DiagCross);
        c_.FloodFill(x, y, rand);
        Zeichnen::PinselSetzen(c_, clSilver);
    }
    Canvas& c() { return c_; }

private:
    Canvas& c_;
    const Papier* papier_;
};

// The oblique view of box and pyramid: depth q, width w, height hgt, offset o and the front-left corner.
struct Schraeg {
    int q, w, hgt, o, x0, y0;
    // Depth is shortened to 0.4 of q, and the front edge moves left so that width and offset
    // together are centred on cx. For the prism on the screen, q = 100 and w = 200 give o = 40 and
    // x0 = cx - 120, so the figure spans cx - 120 to cx + 120.
    Schraeg(int cx, int q_, int w_, int hgt_, int y0_)
        : q(q_), w(w_), hgt(hgt_), o(T(0.4L * q_)), x0(cx - T((w_ + 0.4L * q_) / 2)), y0(y0_)
    {
    }
    Punkt P1() const { return {x0, y0}; }
    Punkt P2() const { return {x0 + w, y0}; }
    Punkt P3() const { return {x0 + w, y0 - hgt}; }
    Punkt P4() const { return {x0, y0 - hgt}; }
    // Takes a front corner to the rear one behind it, right and up by the same o, so depth edges
    // rise at 45 degrees in pixels.
    Punkt Hinten(Punkt p) const { return {p.x + o, p.y - o}; }
};

// Dimension a along the front base edge: the edge, then the extension and dimension lines.
void MassA(Figur& f, const Schraeg& s, int m, int hervor, int alle)
{
    const double fy = f.fy;
    // hervor is the number of this dimension, alle that of the volume. The edge turns red for
    // both, the label only for hervor.
    f.Stift(Rot(m == hervor || m == alle), 3);
    f.Text(s.x0 + s.w / 2, s.y0 + T(4 * fy), "a", Rot(m == hervor));
    f.Linie(s.P1(), s.P2());
    // With the whole solid marked, only the edge counts as part of it; the dimension lines that
    // follow return to black.
    if (m == alle)
        f.Faerben(clBlack);
    f.Breite(1);
    f.Linie(s.x0, s.y0, s.x0, s.y0 + T(25 * fy));
    f.Linie(s.x0 + s.w, s.y0, s.x0 + s.w, s.y0 + T(25 * fy));
    // Lies at 22 units, so the extension lines reach 3 units past it.
    f.Linie(s.x0, s.y0 + T(22 * fy), s.x0 + s.w, s.y0 + T(22 * fy));
}

// Dimension b along the right base edge into the depth.
void MassB(Figur& f, const Schraeg& s, int m, int hervor, int alle)
{
    const double fx = f.fx, fy = f.fy;
    const Punkt P2 = s.P2(), P2h = s.Hinten(P2);
    f.Stift(Rot(m == hervor || m == alle), 2);
    f.Text(s.x0 + s.w + s.q / 3 - T(4 * fx), s.y0 + T(4 * fy) - s.q / 5, "b", Rot(m == hervor));
    f.Linie(P2h, P2);
    f.Breite(1);
    if (m == alle)
        f.Faerben(clBlack);
    // The extension lines leave both ends of the edge diagonally by 23 units. The dimension line
    // is the edge itself shifted by 20 right and 20 down, which keeps it parallel.
    f.Linie(P2.x, P2.y, P2.x + T(23 * fx), P2.y + T(23 * fy));
    f.Linie(P2h.x, P2h.y, P2h.x + T(23 * fx), P2h.y + T(23 * fy));
    f.Linie(s.x0 + s.w + T(20 * fx), s.y0 + T(20 * fy), s.x0 + s.w + s.o + T(20 * fx),
            s.y0 - s.o + T(20 * fy));
}

// The bottom ellipse of a solid of revolution: its hidden half dotted, its front half solid.
void Grundellipse(Figur& f, int x0, int B, int e, int breite, bool vorneGleichImDruck)
{
    // Reuses the colour already in the pen, so callers must set it first. The arc from the right
    // end to the left is the upper, rear half; exchanging the ends gives the front one.
    f.Stift(f.c().pen.farbe, 1, StiftStil::Dot);
    f.Bogen(x0, B - e, x0 + breite, B + e, x0 + breite, B, x0, B);
    f.Stift(f.c().pen.farbe, 2, StiftStil::Solid, vorneGleichImDruck);
    f.Bogen(x0, B - e, x0 + breite, B + e, x0, B, x0 + breite, B);
}

// The height dimension on the left: the two extension lines, the label and the dimension line.
void MassH(Figur& f, int x0, int B, int oben, Punkt obenBis, int cy1)
{
    // Lines and label take the caller's pen colour. obenBis is where the upper extension line
    // meets the solid: the left side of a cylinder, but the apex of a cone, which lies further in.
    const double fx = f.fx, fy = f.fy;
    f.Linie(x0 - T(20 * fx), B, x0, B);
    f.Linie(x0 - T(20 * fx), oben, obenBis.x, obenBis.y);
    f.Text(x0 - T(28 * fx), cy1 + T(20 * fy), "h");
    f.Linie(x0 - T(17 * fx), oben, x0 - T(17 * fx), B);
}

// A diameter dimension below: two extension lines down to y + lang, the dimension line at y + mass.
void MassUnten(Figur& f, int xl, int xr, int B, int y, int lang, int mass)
{
    // The extension lines start at B, the level where the ellipse is widest, not at its lower rim
    // y. In the hollow cylinder on the screen the line for D lies at B + 17 + 38 = B + 55, clear
    // of the one for d at B + 10 + 25 = B + 35.
    f.Linie(xl, y + lang, xl, B);
    f.Linie(xr, y + lang, xr, B);
    f.Linie(xl, y + mass, xr, y + mass);
}

} // namespace

void ZeichnePrisma(Canvas& c, int W, int H, int m, const Papier* papier)
{
    Figur f(c, papier, W, H);
    int cx, cy, q, w, hgt, y0;
    if (f.papier()) {
        // A width of 145 units makes 50 mm, and a height of 110 units about 30 mm. The proportions
        // differ from the screen, where the width is 200.
        f.fx = f.Px() * 50 / 145;
        f.fy = f.Py() * 40 / 145;
        cx = T(60 * f.Px());
        cy = T(55 * f.Py());
        w = T(145 * f.fx);
        q = T(100 * f.fx);
        hgt = T(110 * f.fy);
        y0 = cy + hgt / 2 + T(30 * f.fy);
    } else {
        cx = W / 2;
        cy = H / 2;
        q = 100;
        w = 200;
        hgt = 110;
        // The rear edges rise o = 40 above the front ones, and the extra 30 offsets that: the box
        // reaches from cy + 85 up to cy - 65.
        y0 = cy + hgt / 2 + 30;
    }
    const double fx = f.fx, fy = f.fy;
    const Schraeg s(cx, q, w, hgt, y0);
    const Punkt P1 = s.P1(), P2 = s.P2(), P3 = s.P3(), P4 = s.P4();
    const Punkt P1h = s.Hinten(P1), P2h = s.Hinten(P2), P3h = s.Hinten(P3), P4h = s.Hinten(P4);

    // 1. hidden edges
    f.Stift(Rot(In(m, {5})), 1, StiftStil::Dot);
    f.MoveTo(P2h);
    // The three dotted edges meet in P1h, the rear lower left corner, which the front of the box
    // hides.
    f.LineTo(P1h);
    f.LineTo(P1);
    f.Linie(P1h, P4h);
    // 2. outline
    f.Stil(StiftStil::Solid);
    f.Breite(3);
    // This path leaves out the front left, front lower and right base edges. They follow in steps
    // 4, 6 and 7, because each also turns red for its own dimension.
    f.MoveTo(P2h);
    f.LineTo(P3h);
    f.LineTo(P4h);
    f.Breite(2);
    f.LineTo(P4);
    f.Breite(3);
    f.LineTo(P3);
    f.Breite(2);
    f.LineTo(P3h);
    f.Breite(3);
    f.Linie(P2, P3);
    // 3. h
    f.Stift(Rot(In(m, {3})), 1);
    f.Text(s.x0 - T(35 * fx), cy + T(17 * fy), "h");
    f.Linie(P4.x, P4.y, s.x0 - T(25 * fx), y0 - hgt);
    f.Linie(P1.x, P1.y, s.x0 - T(25 * fx), y0);
    f.Linie(s.x0 - T(22 * fx), y0, s.x0 - T(22 * fx), y0 - hgt);
    // 4. the edge h
    f.Stift(Rot(In(m, {3, 5})), 3);
    f.Linie(P1, P4);
    // 5. D
    f.Stift(Rot(In(m, {4})), 1, StiftStil::Dot);
    f.Text(cx, cy - T(5 * fy), "D");
    // Runs from the front lower right corner to the rear upper left one, so it crosses the inside
    // of the box and not a face.
    f.Linie(P2, P4h);
    // 6. a, 7. b
    MassA(f, s, m, 1, 5);
    MassB(f, s, m, 2, 5);
}

void ZeichnePyramide(Canvas& c, int W, int H, int m, const Papier* papier)
{
    Figur f(c, papier, W, H);
    int cx, cy, q, w, hgt;
    if (f.papier()) {
        // 140 units make 40 mm in both directions, so w and hgt are equally long on paper, as on
        // the screen.
        f.fx = f.Px() * 40 / 140;
        f.fy = f.Py() * 40 / 140;
        cx = T(55 * f.Px());
        cy = T(60 * f.Py());
        w = T(140 * f.fx);
        q = T(120 * f.fx);
        hgt = T(140 * f.fy);
    } else {
        cx = W / 2;
        cy = H / 2;
        q = 120;
        w = 140;
        hgt = 140;
    }
    const double fx = f.fx;
    const Schraeg s(cx, q, w, hgt, cy + hgt / 2);
    const int x0 = s.x0, y0 = s.y0, o = s.o;
    const Punkt P1 = s.P1(), P2 = s.P2(), P1h = s.Hinten(P1), P2h = s.Hinten(P2);
    const int o2 = T(0.4L * q / 2);
    // The apex stands above the base centre, which lies o / 2 right of and above the middle of the
    // front edge. On the screen o = 48, so the centre is at y0 - 24, the apex at y0 - 188 and the
    // drawn height is 164, not hgt = 140.
    const Punkt Sp{x0 + w / 2 + o2, y0 - hgt - o};

    // 1. axis
    f.Stift(clBlue, 1, StiftStil::DashDot);
    // On the screen the axis runs from y0 - 12 to y0 - 200, 12 pixels beyond the base centre and
    // the apex.
    f.Linie(x0 + w / 2 + o2, y0 - T(0.2L * (q / 2)), x0 + w / 2 + o2, y0 - hgt - T(0.5L * q));
    // 2. the base face
    if (m == 5) {
        // The fill needs a closed red border, so the base is outlined in solid red first. For m =
        // 5 steps 3 to 5 draw its edges again in black.
        f.Stift(clRed, 1);
        f.MoveTo(P2h);
        f.LineTo(P1h);
        f.LineTo(P1);
        f.LineTo(P2);
        f.LineTo(P2h);
        f.Schraffur(x0 + 20, y0 - 10, clRed);
    }
    // 3. hidden lines
    f.Stift(Rot(In(m, {6})), 1, StiftStil::Dot);
    f.MoveTo(P2h);
    f.LineTo(P1h);
    f.LineTo(P1);
    // The two base diagonals cross at the centre of the base, the foot of the height.
    f.Linie(P1, P2h);
    f.Linie(P2, P1h);
    f.Linie(P1h, Sp);
    // 4. a, 5. b
    MassA(f, s, m, 1, 6);
    MassB(f, s, m, 2, 6);
    // 6. s
    f.Stift(Rot(In(m, {4, 6})), 2);
    f.Text(cx + w / 3, cy - hgt / 2, "s", Rot(m == 4));
    f.Linie(P2h, Sp);
    // 7. h
    f.Stift(Rot(In(m, {3})), 1);
    f.Text(x0 - T(33 * fx), cy - hgt / 3, "h");
    f.Linie(Sp.x, Sp.y, x0 - T(25 * fx), y0 - hgt - o);
    // Starts at the middle of the right base edge, level with the base centre, because the height
    // is measured from there and not from the front edge at y0.
    f.Linie(x0 + w + o2, y0 - o2, x0 - T(25 * fx), y0 - o2);
    f.Linie(x0 - T(22 * fx), y0 - o2, x0 - T(22 * fx), y0 - hgt - o);
    // 8. front edges
    f.Stift(Rot(In(m, {6})), 2);
    f.MoveTo(P1);
    f.LineTo(Sp);
    f.LineTo(P2);
}

void ZeichneZylinder(Canvas& c, int W, int H, int m, const Papier* papier)
{
    Figur f(c, papier, W, H);
    int cx, cy1, r, e, hgt, B;
    if (f.papier()) {
        // A radius of 60 units makes 25 mm. The height is 100 units here but 120 pixels on the
        // screen.
        f.fx = f.Px() * 25 / 60;
        f.fy = f.Py() * 25 / 60;
        cx = T(60 * f.Px());
        cy1 = T(35 * f.Py());
        r = T(60 * f.fx);
        e = T(15 * f.fy);
        hgt = T(100 * f.fy);
        B = cy1 + hgt / 2 + T(30 * f.fy);
    } else {
        cx = W / 2;
        cy1 = H / 2 - 40;
        r = 60;
        e = 15;
        hgt = 120;
        B = cy1 + hgt / 2 + 30;
    }
    const double fx = f.fx, fy = f.fy;
    const int x0 = cx - r, Tp = B - hgt;
    const int vier = f.papier() ? T(4 * fy) : 4;

    // 1. base
    f.Faerben(Rot(In(m, {3, 4})));
    Grundellipse(f, x0, B, e, 2 * r, false);
    // 2. the base face
    if (m == 3) {
        // The rear half of the base is only dotted so far. A solid red arc closes the border for
        // the fill; the front half is already red for m = 3.
        f.Stift(clRed, 1);
        f.Bogen(x0, B - e, x0 + 2 * r, B + e, x0 + 2 * r, B, x0, B);
        f.Schraffur(cx - 5, B, clRed);
    }
    // 3. axes
    f.Stift(clBlue, 1, StiftStil::DashDot);
    f.Linie(cx, B + e + vier, cx, Tp - e - vier);
    // Marking h also reddens the middle lines of both end faces, the two levels it is measured
    // between.
    f.Faerben(m == 2 ? clRed : clBlue);
    f.Linie(cx - r, B, cx + r, B);
    f.Linie(cx - r, Tp, cx + r, Tp);
    // 4. top
    f.Stift(Rot(In(m, {4})), 2);
    f.Bogen(x0, Tp - e, x0 + 2 * r, Tp + e, x0 + 2 * r, Tp, x0, Tp);
    // On paper the front half keeps width 2, while the rear half before it is drawn with 3.
    f.Breite(2, true);
    f.Bogen(x0, Tp - e, x0 + 2 * r, Tp + e, x0, Tp, x0 + 2 * r, Tp);
    // 5. sides
    f.Stift(Rot(In(m, {1, 4})), 2);
    f.Linie(x0, B, x0, Tp);
    f.Linie(x0 + 2 * r, B, x0 + 2 * r, Tp);
    // 6. D
    f.Stift(Rot(In(m, {1})), 1);
    f.Text(cx - T(5 * fx), f.papier() ? B + e + T(11 * fy) : B + e + 9, "D");
    MassUnten(f, x0, x0 + 2 * r, B, B + e, T(28 * fy), T(25 * fy));
    // 7. h
    f.Stift(Rot(In(m, {2})), 1);
    MassH(f, x0, B, Tp, {x0, Tp}, cy1);
}

void ZeichneHohlzylinder(Canvas& c, int W, int H, int m, const Papier* papier)
{
    Figur f(c, papier, W, H);
    int cx, cy1, R, r, e, ei, hgt, B;
    if (f.papier()) {
        f.fx = f.Px() * 25 / 70;
        f.fy = f.Py() * 25 / 70;
        cx = T(60 * f.Px());
        cy1 = T(52 * f.Py());
        R = T(70 * f.fx);
        r = T(40 * f.fx);
        e = T(17 * f.fy);
        // The bore is flattened about as much as the rim: on the screen 40 gives 10, and R = 70
        // goes with 17.
        ei = r / 4;
        hgt = T(100 * f.fy);
        B = cy1 + hgt / 2 + T(30 * f.fy);
    } else {
        cx = W / 2;
        cy1 = H / 2 - 40;
        R = 70;
        r = 40;
        e = 17;
        ei = 10;
        hgt = 120;
        B = cy1 + hgt / 2 + 30;
    }
    const double fx = f.fx, fy = f.fy;
    const int x0 = cx - R, xi = cx - r, Tp = B - hgt;

    // 1. axes
    f.Stift(clBlue, 1, StiftStil::DashDot);
    f.Linie(cx, B + e + 4, cx, Tp - e - (f.papier() ? T(4 * fy) : 4));
    f.Faerben(m == 3 ? clRed : clBlue);
    f.Linie(cx - R, B, cx + R, B);
    f.Linie(cx - R, Tp, cx + R, Tp);
    // 2. outer base
    f.Faerben(Rot(In(m, {4})));
    Grundellipse(f, x0, B, e, 2 * R, false);
    // 3. outer top
    f.Stift(Rot(In(m, {4})), 2);
    f.Haelften(x0, Tp - e, x0 + 2 * R, Tp + e);
    // 4. outer sides
    f.Stift(Rot(In(m, {1, 4})), 2);
    f.Linie(x0, B, x0, Tp);
    f.Linie(x0 + 2 * R, B, x0 + 2 * R, Tp);
    // 5. D
    f.Stift(Rot(In(m, {1})), 1);
    f.Text(cx - T(5 * fx), f.papier() ? B + e + T(23 * fy) : B + e + 21, "D");
    MassUnten(f, x0, x0 + 2 * R, B, B + e, T(40 * fy), T(38 * fy));
    // 6. h
    f.Stift(Rot(In(m, {3})), 1);
    MassH(f, x0, B, Tp, {x0, Tp}, cy1);
    // 7. the bore
    f.Stift(Rot(In(m, {2, 4})), 1, StiftStil::Dot);
    // The lower opening is hidden by the wall, so both halves are dotted; the upper one is in view
    // and drawn solid.
    f.Haelften(xi, B - ei, xi + 2 * r, B + ei);
    f.Stift(Rot(In(m, {2, 4})), 2);
    f.Haelften(xi, Tp - ei, xi + 2 * r, Tp + ei);
    f.Stift(Rot(In(m, {2, 4})), 1, StiftStil::Dot);
    f.Linie(xi, B, xi, Tp);
    f.Linie(xi + 2 * r, B, xi + 2 * r, Tp);
    // 8. d
    f.Stift(Rot(In(m, {2})), 1);
    f.Text(cx - T(5 * fx), f.papier() ? B + ei + T(11 * fy) : B + ei + 8, "d");
    MassUnten(f, xi, xi + 2 * r, B, B + ei, T(28 * fy), T(25 * fy));
}

void ZeichneKegel(Canvas& c, int W, int H, int m, const Papier* papier)
{
    Figur f(c, papier, W, H);
    int cx, cy1, R, e, hgt, B;
    if (f.papier()) {
        f.fx = f.Px() * 25 / 60;
        f.fy = f.Py() * 20 / 60;
        cx = T(60 * f.Px());
        cy1 = T(35 * f.Py());
        R = T(60 * f.fx);
        e = T(15 * f.fy);
        hgt = T(140 * f.fy);
        B = cy1 + hgt / 2 + T(30 * f.fy);
    } else {
        cx = W / 2;
        cy1 = H / 2 - 40;
        R = 70;
        e = 17;
        hgt = 150;
        B = cy1 + hgt / 2 + 30;
    }
    const double fx = f.fx, fy = f.fy;
    const int x0 = cx - R;
    const Punkt spitze{x0 + R, B - hgt};
    // Slope of a line square to the side: the side goes R across and hgt up, so its normal rises R
    // for each hgt across. On the screen k = 70 / 150, and 22 pixels to the right go with 10
    // upwards.
    const long double k = static_cast<long double>(R) / hgt;

    // 1. base
    f.Faerben(Rot(In(m, {5})));
    Grundellipse(f, x0, B, e, 2 * R, true);
    // 2. the base face
    if (m == 4) {
        // For m = 4 the pen is still black from step 1, so this arc closes a black border, the
        // colour the hatching is told to stop at.
        f.Stift(f.c().pen.farbe, 1);
        f.Bogen(x0, B - e, x0 + 2 * R, B + e, x0 + 2 * R, B, x0, B);
        f.Schraffur(cx - 5, B, clBlack);
    }
    // 3. axes
    f.Stift(clBlue, 1, StiftStil::DashDot);
    f.Linie(cx, B + e + (f.papier() ? T(4 * fy) : 4), cx, B - hgt - e);
    f.Faerben(m == 2 ? clRed : clBlue);
    f.Linie(cx - R, B, cx + R, B);
    // 4. sides
    f.Stift(Rot(In(m, {5})), 2);
    f.MoveTo({x0, B});
    f.LineTo(spitze);
    f.LineTo({x0 + 2 * R, B});
    // 5. D
    f.Stift(Rot(In(m, {1})), 1);
    f.Text(cx - T(5 * fx), B + e + T(9 * fy), "D");
    MassUnten(f, x0, x0 + 2 * R, B, B + e, T(28 * fy), T(25 * fy));
    // 6. h
    f.Stift(Rot(In(m, {2})), 1);
    MassH(f, x0, B, B - hgt, spitze, cy1);
    // 7. s: extension lines square to the right side
    f.Stift(Rot(In(m, {3})), 1);
    f.Linie(x0 + 2 * R, B, x0 + 2 * R + T(22 * fx), B - T(k * 22 * fy));
    f.Linie(spitze.x, spitze.y, x0 + R + T(22 * fx), B - hgt - T(k * 22 * fy));
    f.Text(x0 + 2 * R - T(8 * fx), cy1, "s");
    // Both ends are shifted from the side by the same amounts, so the dimension line runs parallel
    // to it.
    f.Linie(x0 + 2 * R + T(20 * fx), B - T(k * 20 * fy), x0 + R + T(20 * fx), B - hgt - T(k * 20 * fy));
}

void ZeichneKugel(Canvas& c, int W, int H, int m, const Papier* papier)
{
    Figur f(c, papier, W, H);
    int cx, cy, R, e;
    long double k = 1;
    if (f.papier()) {
        f.fx = f.Px() * 30 / 80;
        f.fy = f.Py() * 30 / 80;
        // The factor 30 / 80 cancels, leaving the ratio of vertical to horizontal resolution. With
        // 24 pixels per mm across and 12 down, k = 0.5, R = 720 and Rk = 360: 30 mm each way, so
        // the outline is round on paper.
        k = f.fy / f.fx;
        cx = T(55 * f.Px());
        cy = T(62 * f.Py());
        R = T(80 * f.fx);
        e = T(15 * f.fy);
    } else {
        cx = W / 2;
        cy = H / 2;
        R = 80;
        e = 15;
    }
    const double fx = f.fx, fy = f.fy;
    const int Rk = T(R * k);

    // 1. outline
    f.Stift(Rot(In(m, {2, 3})), 2);
    f.c().Ellipse(cx - R, cy - Rk, cx + R, cy + Rk);
    // 2. the volume
    if (m == 3) {
        f.Faerben(clGray);
        Zeichnen::PinselSetzen(f.c(), clRed);
        // Works only because step 1 drew the outline red for m = 3; that line is the border. Axes
        // and equator come afterwards, or the fill would cover them.
        f.c().FloodFill(cx - 5, cy, clRed);
        Zeichnen::PinselSetzen(f.c(), clSilver);
        f.Stift(clBlack, 1);
        f.Bogen(cx - R, cy - R, cx + R, cy + R, cx - R, cy, cx + R, cy);
        f.Bogen(cx - R, cy - R, cx + R, cy + R, cx + R, cy, cx - R, cy);
    }
    // 3. axes
    f.Stift(clBlue, 1, StiftStil::DashDot);
    f.Linie(cx - R, cy, cx + R, cy);
    f.Linie(cx, cy - Rk, cx, cy + Rk);
    // 4. equator
    f.Stift(Rot(In(m, {2})), 1, StiftStil::Dot);
    f.Bogen(cx - R, cy - e, cx + R, cy + e, cx + R, cy, cx - R, cy);
    // Only the style changes, so the front half of the equator keeps the colour and width of the
    // dotted rear half.
    f.Stil(StiftStil::Solid);
    f.Bogen(cx - R, cy - e, cx + R, cy + e, cx - R, cy, cx + R, cy);
    // 5. D
    f.Stift(Rot(In(m, {1})), 1);
    f.Text(cx + R + T(25 * fx), cy - T(12 * fy), "D");
    f.Linie(cx, cy + Rk, cx + R + T(20 * fx), cy + Rk);
    f.Linie(cx, cy - Rk, cx + R + T(20 * fx), cy - Rk);
    f.Linie(cx + R + T(17 * fx), cy - Rk, cx + R + T(17 * fx), cy + Rk);
}
