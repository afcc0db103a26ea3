/*
 * Splits a full-size template into sheets and draws each with its overlap marks, header and check
 * bar. SchablonePlanen turns the template's area and the printable area into a SchablonenPlan,
 * which decides whether printing is possible and what part each sheet shows. SchabloneDrucken
 * walks the plan row by row; SchablonenBlatt draws one sheet, with the local class Blatt doing the
 * clipping and the mapping to pixels. SchablonenBefehl wraps this as callbacks: state and
 * orientation are worked out from the upright sheet, while the pages must already be turned when
 * they are drawn.
 */
#include "printing/schablone.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double BalkenHoehe = 1.5;  // mm
constexpr double Genauigkeit = 1e-9; // mm: a width that fits to this fits

// Sheets of width f needed for a length b, neighbours sharing the overlap.
double Anzahl(double b, double f)
{
    // n sheets cover n * (f - 5) + 5 mm, and the formula solves that for n. With f = 200, 395 mm
    // gives 390 / 195 = 2 sheets and 396 mm gives 2.005, so 3. Genauigkeit keeps a rounding error
    // just above a whole number from costing a sheet. f has to be greater than the overlap, which
    // SchablonePlanen checks first.
    if (b <= f + Genauigkeit)
        return 1;
    return std::ceil((b - SchabloneUeberlappung) / (f - SchabloneUeberlappung) - Genauigkeit);
}

int Pixel(double mm, double proMm)
{
    return static_cast<int>(std::lround(mm * proMm));
}

int Breite(double mm, double proMm)
{
    return std::max(1, Pixel(mm, proMm));
}

// Sheet of the plan on a canvas: template coordinates to device pixels, lines
// clipped to the window, the template shifted by whole steps of pixels.
class Blatt {
public:
    // Members are initialised in the order of their declaration: rechts_ needs links_, nullX_
    // needs schrittX_. nullX_ is the pixel of links0 on this sheet: with a 200 mm window at 11.811
    // pixels per mm the step is 195 mm = 2303 pixels, so column 1 has 35 - 2303 = -2268.
    Blatt(Canvas& c, const SchablonenPlan& p, int reihe, int spalte, double pxX, double pxY)
        : c_(c), p_(p), pxX_(pxX), pxY_(pxY), links_(p.links(spalte)), oben_(p.oben(reihe)),
          rechts_(links_ + p.fensterBreite), unten_(oben_ - p.fensterHoehe),
          schrittX_(Pixel(p.fensterBreite - SchabloneUeberlappung, pxX)),
          schrittY_(Pixel(p.fensterHoehe - SchabloneUeberlappung, pxY)),
          nullX_(Pixel(p.fensterLinks, pxX) - spalte * schrittX_),
          nullY_(Pixel(p.fensterOben, pxY) - reihe * schrittY_)
    {
    }

    // The distance from links0 is rounded before the sheet's shift is added, so the rounding is
    // the same on every sheet; rounding x - links_ instead could differ by a pixel between
    // neighbours.
    int TX(double x) const { return nullX_ + Pixel(x - p_.links0, pxX_); }
    int TY(double y) const { return nullY_ + Pixel(p_.oben0 - y, pxY_); }
    int X(double blattMm) const { return Pixel(blattMm, pxX_); }
    int Y(double blattMm) const { return Pixel(blattMm, pxY_); }
    int AnlegenX() const { return X(p_.fensterLinks) + schrittX_; }
    int AnlegenY() const { return Y(p_.fensterOben) + schrittY_; }

    // A template line, the part inside the window (Liang and Barsky).
    void Linie(double x1, double y1, double x2, double y2)
    {
        // t0 and t1 bound the visible part, from 0 at the line's start to 1 at its end. Edges it
        // enters through raise t0, edges it leaves through lower t1. For x from -100 to 300 and a
        // window from 0 to 200, the left edge gives 100 / 400 = 0.25 and the right edge 300 / 400
        // = 0.75.
        double t0 = 0, t1 = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - links_, rechts_ - x1, y1 - unten_, oben_ - y1};
        for (int i = 0; i < 4; ++i) {
            // Parallel to this edge, where the division below would be by zero: the line is wholly
            // outside or not limited by this edge.
            if (p[i] == 0) {
                if (q[i] < 0)
                    return;
                continue;
            }
            const double t = q[i] / p[i];
            if (p[i] < 0)
                t0 = std::max(t0, t);
            else
                t1 = std::min(t1, t);
            if (t0 > t1)
                return;
        }
        const int ax = TX(x1 + t0 * dx), ay = TY(y1 + t0 * dy);
        const int bx = TX(x1 + t1 * dx), by = TY(y1 + t1 * dy);
        // A piece that falls on one pixel is left out; the next segment starts from that same
        // pixel, so short segments leave no gap.
        if (ax == bx && ay == by)
            return;
        c_.MoveTo(ax, ay);
        c_.LineTo(bx, by);
    }

    // A polyline, the segments near the window.
    void Zug(const SchablonenZug& z)
    {
        for (std::size_t i = 1; i < z.size(); ++i) {
            const SchablonenPunkt a = z[i - 1], b = z[i];
            if (std::max(a.x, b.x) < links_ || std::min(a.x, b.x) > rechts_ || std::max(a.y, b.y) < unten_ ||
                std::min(a.y, b.y) > oben_)
                continue;
            Linie(a.x, a.y, b.x, b.y);
        }
    }

    // A text at a template point (its top left corner, or top right), only when it fits into the window.
    void Text(const SchablonenText& t)
    {
        const std::string& text = t.text;
        const double y = t.y;
        // Measured in the font set at that moment, so Arial has to be called before the texts are
        // drawn.
        const double b = c_.TextWidth(text) / pxX_;
        const double x = t.rechtsbuendig ? t.x - b : t.x;
        const double h = c_.TextHeight(text) / pxY_;
        if (x < links_ || x + b > rechts_ || y > oben_ || y - h < unten_)
            return;
        c_.TextOut(TX(x), TY(y), text);
    }

private:
    Canvas& c_;
    const SchablonenPlan& p_;
    double pxX_, pxY_;
    double links_, oben_, rechts_, unten_;
    int schrittX_, schrittY_;
    int nullX_, nullY_;
};

void StiftMm(Canvas& c, Farbe farbe, double mm, double pxX, StiftStil stil = StiftStil::Solid)
{
    c.pen.farbe = farbe;
    c.pen.breite = Breite(mm, pxX);
    c.pen.stil = stil;
}

void Arial(Canvas& c, int punkte, bool fett, Farbe farbe = clBlack)
{
    c.font.name = "Arial";
    c.font.punkte = punkte;
    c.font.fett = fett;
    c.font.kursiv = false;
    c.font.unterstrichen = false;
    c.font.farbe = farbe;
}

std::string Zahl(double n)
{
    return std::to_string(static_cast<long long>(n));
}

} // namespace

bool SchablonenPlan::druckbar() const
{
    // A plan that SchablonePlanen gave up on has 0 sheets and fails here. The window must also
    // hold the check bar. The limit on sheets is what lets later code cast rows and columns to
    // int.
    return blaetter() >= 1 && blaetter() <= SchabloneHoechstensBlaetter &&
           fensterBreite >= SchablonePruefmass && fensterHoehe > 2 * SchabloneUeberlappung;
}

double SchablonenPlan::links(int spalte) const
{
    return links0 + spalte * (fensterBreite - SchabloneUeberlappung);
}

double SchablonenPlan::oben(int reihe) const
{
    return oben0 - reihe * (fensterHoehe - SchabloneUeberlappung);
}

SchablonenPlan SchablonePlanen(const Vollschablone& s, double breiteMm, double hoeheMm)
{
    SchablonenPlan p;
    p.blattBreite = breiteMm;
    p.blattHoehe = hoeheMm;
    p.fensterLinks = SchabloneSeitenrand;
    p.fensterOben = SchabloneKopf;
    p.fensterBreite = breiteMm - 2 * SchabloneSeitenrand;
    p.fensterHoehe = hoeheMm - SchabloneKopf - SchabloneFuss;
    const double b = s.rechts - s.links, h = s.oben - s.unten;
    // Written as a negation so that NaN is caught too. The returned plan still has 0 rows and
    // columns; the window test keeps the divisor in Anzahl positive.
    if (!(std::isfinite(b) && std::isfinite(h) && b > 0 && h > 0) ||
        p.fensterBreite <= 2 * SchabloneUeberlappung || p.fensterHoehe <= 2 * SchabloneUeberlappung)
        return p;
    p.links0 = s.links - SchabloneRand;
    p.oben0 = s.oben + SchabloneRand;
    // On a printable area of 206 x 290 mm the window is 200 x 260. A template of 400 x 300 mm is
    // 410 x 310 with its border: 405 / 195 = 2.08 gives 3 columns and 305 / 255 = 1.2 gives 2
    // rows, 6 sheets.
    p.spalten = Anzahl(b + 2 * SchabloneRand, p.fensterBreite);
    p.reihen = Anzahl(h + 2 * SchabloneRand, p.fensterHoehe);
    return p;
}

bool SchabloneQuer(const Vollschablone& s, double breiteMm, double hoeheMm)
{
    const SchablonenPlan hoch = SchablonePlanen(s, breiteMm, hoeheMm);
    const SchablonenPlan quer = SchablonePlanen(s, hoeheMm, breiteMm);
    if (!quer.druckbar())
        return false;
    // A tie stays upright. The template of 400 x 300 mm needs 6 sheets on 206 x 290 mm, but 2 x 2
    // = 4 on 290 x 206, so it goes across.
    return !hoch.druckbar() || quer.blaetter() < hoch.blaetter();
}

std::string SchablonenBlattName(int reihe, int spalte)
{
    return "Blatt " + std::to_string(reihe) + "/" + std::to_string(spalte);
}

void SchablonenBlatt(Canvas& c, const Papier& papier, const Vollschablone& s, const SchablonenPlan& p,
                     int reihe, int spalte, const std::string& werte)
{
    const double pxX = papier.pixelProMmX, pxY = papier.pixelProMmY;
    Blatt b(c, p, reihe, spalte, pxX, pxY);
    c.brush.farbe = clWhite;
    c.brush.stil = PinselStil::Clear;

    for (const SchablonenEbene& e : s.ebenen) {
        StiftMm(c, e.farbe, e.linieMm, pxX, e.stil);
        for (const SchablonenZug& z : e.zuege)
            b.Zug(z);
        if (e.texte.empty())
            continue;
        Arial(c, e.punkte, false, e.farbe);
        for (const SchablonenText& t : e.texte)
            b.Text(t);
    }

    // The overlap with the neighbours: dashed where the next sheet is laid on,
    // solid where this sheet is cut to lie on the previous one.
    const int letzteSpalte = static_cast<int>(p.spalten) - 1;
    const int letzteReihe = static_cast<int>(p.reihen) - 1;
    const double fl = p.fensterLinks, fo = p.fensterOben;
    const double fr = fl + p.fensterBreite, fu = fo + p.fensterHoehe;
    Arial(c, 8, false);
    // The next sheet covers everything beyond the dashed line, so the label ends 1 mm before it
    // and stays readable after taping. spalte + 2 is the neighbour's column counted from 1.
    if (spalte < letzteSpalte) {
        StiftMm(c, clBlack, SchabloneMarkenlinie, pxX, StiftStil::Dash);
        c.MoveTo(b.AnlegenX(), b.Y(fo));
        c.LineTo(b.AnlegenX(), b.Y(fu));
        const std::string t = "hier " + SchablonenBlattName(reihe + 1, spalte + 2) + " anlegen";
        c.TextOut(b.AnlegenX() - b.X(1) - c.TextWidth(t), b.Y(fo + 1), t);
    }
    if (reihe < letzteReihe) {
        StiftMm(c, clBlack, SchabloneMarkenlinie, pxX, StiftStil::Dash);
        c.MoveTo(b.X(fl), b.AnlegenY());
        c.LineTo(b.X(fr), b.AnlegenY());
        const std::string t = "hier " + SchablonenBlattName(reihe + 2, spalte + 1) + " anlegen";
        c.TextOut(b.X(fl + 1), b.AnlegenY() - b.Y(1) - c.TextHeight(t), t);
    }
    StiftMm(c, clBlack, SchabloneMarkenlinie, pxX);
    if (spalte > 0) {
        c.MoveTo(b.X(fl), b.Y(fo));
        c.LineTo(b.X(fl), b.Y(fu));
    }
    if (reihe > 0) {
        c.MoveTo(b.X(fl), b.Y(fo));
        c.LineTo(b.X(fr), b.Y(fo));
    }

    // The header: which sheet, the values, what to do.
    const int spalten = letzteSpalte + 1, reihen = letzteReihe + 1;
    const int seite = reihe * spalten + spalte + 1;
    Arial(c, 12, true);
    const std::string name = SchablonenBlattName(reihe + 1, spalte + 1);
    c.TextOut(b.X(fl), b.Y(1), name);
    const int nachName = b.X(fl) + c.TextWidth(name) + b.X(4);
    Arial(c, 9, false);
    c.TextOut(nachName, b.Y(2),
              "Reihe " + std::to_string(reihe + 1) + " von " + Zahl(reihen) + ", Spalte " +
                  std::to_string(spalte + 1) + " von " + Zahl(spalten) + ", Seite " + std::to_string(seite) +
                  " von " + Zahl(p.blaetter()));
    Arial(c, 8, false);
    c.TextOut(b.X(fl), b.Y(6.5), s.titel + "   " + werte);
    // The 5 mm here and in SchablonenBefehl are plain text, not taken from SchabloneUeberlappung;
    // whoever changes that constant has to change both.
    if (p.blaetter() > 1)
        c.TextOut(b.X(fl), b.Y(10),
                  "Nachbarblatt an seiner durchgezogenen Linie abschneiden und auf die gestrichelte Linie "
                  "legen (5 mm Überlappung).");

    // The footer: the check bar of exactly 100 mm, with a tick every 10 mm.
    const double balkenOben = fu + 8;
    const int bl = b.X(fl);
    // One rounding for the whole length keeps the bar within half a pixel of 100 mm; adding up ten
    // rounded pieces could drift further.
    const int br = bl + Pixel(SchablonePruefmass, pxX);
    const int bo = b.Y(balkenOben);
    const int bu = bo + Breite(BalkenHoehe, pxY);
    c.brush.farbe = clBlack;
    c.brush.stil = PinselStil::Solid;
    c.FillRect(bl, bo, br, bu);
    const int strich = Breite(0.25, pxX);
    for (int k = 0; k <= 10; ++k) {
        const int mitte = bl + Pixel(10.0 * k, pxX);
        // The end ticks lie inside the bar, so their outer edges also stand 100 mm apart; the
        // others are centred on their mark.
        const int x = k == 0 ? bl : k == 10 ? br - strich : mitte - strich / 2;
        const int lang = Pixel(k == 0 || k == 10 || k == 5 ? 3 : 2, pxY);
        c.FillRect(x, bo - lang, x + strich, bo);
    }
    c.brush.stil = PinselStil::Clear;
    Arial(c, 9, true);
    const std::string mass = "100 mm";
    c.TextOut((bl + br - c.TextWidth(mass)) / 2, bu + Pixel(0.5, pxY), mass);
    Arial(c, 8, false);
    c.TextOut(br + b.X(5), b.Y(balkenOben - 3), "Prüfmaß: Der Balken muss genau 100 mm lang sein.");
    c.TextOut(br + b.X(5), b.Y(balkenOben + 0.5),
              "Sonst ohne Skalierung drucken (\u201ETatsächliche Größe\u201C).");
}

bool SchabloneDrucken(DruckSeiten& seiten, const Papier& papier, const Vollschablone& s,
                      const std::string& werte)
{
    const SchablonenPlan p = SchablonePlanen(s, seiten.breiteMm(), seiten.hoeheMm());
    if (!p.druckbar())
        return false;
    Vollschablone gemacht;
    const Vollschablone* mit = &s;
    // The layers are made once for all sheets, and only after the plan has passed. gemacht carries
    // just title and layers, all that SchablonenBlatt reads; its area stays 0, so it must not be
    // used for planning.
    if (s.ebenen.empty() && s.ebenenMachen) {
        gemacht.titel = s.titel;
        gemacht.ebenen = s.ebenenMachen();
        mit = &gemacht;
    }
    const int reihen = static_cast<int>(p.reihen), spalten = static_cast<int>(p.spalten);
    for (int r = 0; r < reihen; ++r)
        for (int sp = 0; sp < spalten; ++sp) {
            if ((r > 0 || sp > 0) && !seiten.neueSeite())
                return false;
            SchablonenBlatt(seiten.canvas(), papier, *mit, p, r, sp, werte);
        }
    return true;
}

std::string SchablonenBlaetter(double n)
{
    const long long z = static_cast<long long>(n);
    return std::to_string(z) + (z == 1 ? " Blatt" : " Blättern");
}

ZusatzDruck SchablonenBefehl(SchablonenBefehlTexte texte, Vollschablone s, bool bereit, std::string werte)
{
    ZusatzDruck z;
    z.knopf = texte.knopf;
    // The callbacks outlive this call and therefore hold copies. For landscape, width and height
    // are swapped before planning, so the sheet count shown belongs to the orientation that z.quer
    // will choose.
    z.stand = [texte, s, bereit](double breite, double hoehe) -> ZusatzStand {
        if (!bereit)
            return {texte.fehlt, false};
        const bool quer = SchabloneQuer(s, breite, hoehe);
        const SchablonenPlan p = quer ? SchablonePlanen(s, hoehe, breite) : SchablonePlanen(s, breite, hoehe);
        if (!p.druckbar())
            return {texte.zuGross, false};
        return {texte.was + " auf " + SchablonenBlaetter(p.blaetter()) + (quer ? " quer" : " hochkant") +
                    ", 5 mm überlappend",
                true};
    };
    z.quer = [s](double breite, double hoehe) { return SchabloneQuer(s, breite, hoehe); };
    z.seiten = [s, werte = std::move(werte)](DruckSeiten& seiten, const Papier& papier) {
        return SchabloneDrucken(seiten, papier, s, werte);
    };
    return z;
}
