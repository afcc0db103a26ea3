#include "modules/conefrustum/kegelschablone.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/canvas.h"
#include "modules/development/schablone.h"

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double Schritt = 1;        // mm: the longest step along an arc
constexpr double HilfsLinie = 0.15;  // mm: the chord and the rise
constexpr double MarkenLinie = 0.2;  // mm: the overlap marks and the stations
constexpr double Marke = 2;          // mm: half a station's cross
constexpr double BalkenHoehe = 1.5;  // mm
constexpr double Genauigkeit = 1e-9; // mm: a width that fits to this fits

// Sheets of width f needed for a length b, neighbours sharing the overlap.
double Anzahl(double b, double f)
{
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

// One sheet: template coordinates to device pixels, lines clipped to the
// window. The template is laid out once in whole pixels and each sheet shows
// it shifted by whole steps of pixels, so a point stands at the same place of
// the taped template on every sheet that shows it.
class Blatt {
public:
    Blatt(Canvas& c, const KegelSchablonenPlan& p, int reihe, int spalte, double pxX, double pxY)
        : c_(c), p_(p), pxX_(pxX), pxY_(pxY), links_(p.links(spalte)), oben_(p.oben(reihe)),
          rechts_(links_ + p.fensterBreite), unten_(oben_ - p.fensterHoehe),
          schrittX_(Pixel(p.fensterBreite - SchabloneUeberlappung, pxX)),
          schrittY_(Pixel(p.fensterHoehe - SchabloneUeberlappung, pxY)),
          nullX_(Pixel(p.fensterLinks, pxX) - spalte * schrittX_),
          nullY_(Pixel(p.fensterOben, pxY) - reihe * schrittY_)
    {
    }

    int TX(double x) const { return nullX_ + Pixel(x - p_.links(0), pxX_); }
    int TY(double y) const { return nullY_ + Pixel(p_.oben(0) - y, pxY_); }
    int X(double blattMm) const { return Pixel(blattMm, pxX_); }
    int Y(double blattMm) const { return Pixel(blattMm, pxY_); }
    int AnlegenX() const { return X(p_.fensterLinks) + schrittX_; }
    int AnlegenY() const { return Y(p_.fensterOben) + schrittY_; }

    // The part of a template line inside the window (Liang and Barsky).
    void Linie(double x1, double y1, double x2, double y2)
    {
        double t0 = 0, t1 = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - links_, rechts_ - x1, y1 - unten_, oben_ - y1};
        for (int i = 0; i < 4; ++i) {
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
        if (ax == bx && ay == by)
            return;
        c_.MoveTo(ax, ay);
        c_.LineTo(bx, by);
    }

    // An arc round the apex from psi a to b (degrees from the Y axis), in steps of at most 1 mm.
    void Bogen(double r, double a, double b)
    {
        const double laenge = r * std::abs(b - a) * Pi / 180;
        const long long n = std::max(1LL, static_cast<long long>(std::ceil(laenge / Schritt)));
        // Only the steps that can reach the window: those within its distance from the apex.
        const double naechst = std::hypot(std::clamp(0.0, links_, rechts_), std::clamp(0.0, unten_, oben_));
        const double weitest = std::max({std::hypot(links_, oben_), std::hypot(rechts_, oben_),
                                         std::hypot(links_, unten_), std::hypot(rechts_, unten_)});
        if (r < naechst - 1 || r > weitest + 1)
            return;
        double xa = r * std::sin(a * Pi / 180), ya = r * std::cos(a * Pi / 180);
        for (long long i = 1; i <= n; ++i) {
            const double psi =
                (i == n ? b : a + (b - a) * static_cast<double>(i) / static_cast<double>(n)) * Pi / 180;
            const double xe = r * std::sin(psi), ye = r * std::cos(psi);
            if (std::max(xa, xe) >= links_ && std::min(xa, xe) <= rechts_ && std::max(ya, ye) >= unten_ &&
                std::min(ya, ye) <= oben_)
                Linie(xa, ya, xe, ye);
            xa = xe;
            ya = ye;
        }
    }

    // A text at a template point (its top left corner), only when it fits into the window.
    void Text(double x, double y, const std::string& text)
    {
        const double b = c_.TextWidth(text) / pxX_;
        const double h = c_.TextHeight(text) / pxY_;
        if (x < links_ || x + b > rechts_ || y > oben_ || y - h < unten_)
            return;
        c_.TextOut(TX(x), TY(y), text);
    }

private:
    Canvas& c_;
    const KegelSchablonenPlan& p_;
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

bool KegelSchablonenPlan::druckbar() const
{
    return k.gueltig() && blaetter() >= 1 && blaetter() <= SchabloneHoechstensBlaetter &&
           fensterBreite >= SchablonePruefmass && fensterHoehe > 2 * SchabloneUeberlappung;
}

double KegelSchablonenPlan::links(int spalte) const
{
    return xmin - SchabloneRand + spalte * (fensterBreite - SchabloneUeberlappung);
}

double KegelSchablonenPlan::oben(int reihe) const
{
    return ymax + SchabloneRand - reihe * (fensterHoehe - SchabloneUeberlappung);
}

KegelSchablonenPlan KegelSchablonePlanen(const Kegelstumpf& k, int n, double breiteMm, double hoeheMm)
{
    KegelSchablonenPlan p;
    p.blattBreite = breiteMm;
    p.blattHoehe = hoeheMm;
    p.fensterLinks = SchabloneSeitenrand;
    p.fensterOben = SchabloneKopf;
    p.fensterBreite = breiteMm - 2 * SchabloneSeitenrand;
    p.fensterHoehe = hoeheMm - SchabloneKopf - SchabloneFuss;
    if (!k.gueltig() || !std::isfinite(k.blechBreite) || !std::isfinite(k.blechHoehe) ||
        p.fensterBreite <= 2 * SchabloneUeberlappung || p.fensterHoehe <= 2 * SchabloneUeberlappung)
        return p;
    p.k = k;
    p.n = n;
    p.breite = k.blechBreite;
    p.hoehe = k.blechHoehe;
    p.xmin = -k.blechBreite / 2;
    p.ymax = k.R;
    p.spalten = Anzahl(p.breite + 2 * SchabloneRand, p.fensterBreite);
    p.reihen = Anzahl(p.hoehe + 2 * SchabloneRand, p.fensterHoehe);
    return p;
}

bool KegelSchabloneQuer(const Kegelstumpf& k, double breiteMm, double hoeheMm)
{
    const KegelSchablonenPlan hoch = KegelSchablonePlanen(k, 0, breiteMm, hoeheMm);
    const KegelSchablonenPlan quer = KegelSchablonePlanen(k, 0, hoeheMm, breiteMm);
    if (!quer.druckbar())
        return false;
    return !hoch.druckbar() || quer.blaetter() < hoch.blaetter();
}

void KegelSchablonenBlatt(Canvas& c, const Papier& papier, const KegelSchablonenPlan& p, int reihe,
                          int spalte, const std::string& werte)
{
    const double pxX = papier.pixelProMmX, pxY = papier.pixelProMmY;
    Blatt b(c, p, reihe, spalte, pxX, pxY);
    const Kegelstumpf& k = p.k;
    const double halb = k.phi / 2;
    const auto stationen = KegelStationen(k, p.n);
    c.brush.farbe = clWhite;
    c.brush.stil = PinselStil::Clear;

    // The chord of the outer arc and the rise from its middle, for marking
    // without the apex; the apex itself when it lies on the sheet.
    if (!stationen.empty()) {
        const KegelStation& l = stationen.front();
        const KegelStation& r = stationen.back();
        StiftMm(c, clGray, HilfsLinie, pxX, StiftStil::Dash);
        b.Linie(l.XA, l.YA, r.XA, r.YA);
        b.Linie(0, l.YA, 0, k.R);
        Arial(c, 8, false, clGray);
        b.Text(1, l.YA + 4, "Sehnenmitte");
        b.Text(1, k.R - 1, "Sehne k");
    }
    StiftMm(c, clGray, HilfsLinie, pxX);
    b.Linie(-3, 0, 3, 0);
    b.Linie(0, -3, 0, 3);
    Arial(c, 8, false, clGray);
    b.Text(1, -1, "Spitze");

    // The outline: both arcs and the straight edges.
    StiftMm(c, clBlack, SchabloneLinie, pxX);
    b.Bogen(k.R, -halb, halb);
    if (!k.vollkegel())
        b.Bogen(k.rho, -halb, halb);
    const double s = std::sin(halb * Pi / 180), co = std::cos(halb * Pi / 180);
    b.Linie(-k.rho * s, k.rho * co, -k.R * s, k.R * co);
    b.Linie(k.rho * s, k.rho * co, k.R * s, k.R * co);

    // The stations: a cross on each arc, the number beside the outer one.
    StiftMm(c, clBlack, MarkenLinie, pxX);
    Arial(c, 7, false);
    for (std::size_t i = 0; i < stationen.size(); ++i) {
        const KegelStation& st = stationen[i];
        for (int bogen = 0; bogen < (k.vollkegel() ? 1 : 2); ++bogen) {
            const double x = bogen == 0 ? st.XA : st.XI, y = bogen == 0 ? st.YA : st.YI;
            b.Linie(x - Marke, y, x + Marke, y);
            b.Linie(x, y - Marke, x, y + Marke);
        }
        b.Text(st.XA + 1, st.YA - 1, "N" + std::to_string(i + 1));
    }

    // The overlap with the neighbours: dashed where the next sheet is laid on,
    // solid where this sheet is cut to lie on the previous one.
    const int letzteSpalte = static_cast<int>(p.spalten) - 1;
    const int letzteReihe = static_cast<int>(p.reihen) - 1;
    const double fl = p.fensterLinks, fo = p.fensterOben;
    const double fr = fl + p.fensterBreite, fu = fo + p.fensterHoehe;
    Arial(c, 8, false);
    if (spalte < letzteSpalte) {
        StiftMm(c, clBlack, MarkenLinie, pxX, StiftStil::Dash);
        c.MoveTo(b.AnlegenX(), b.Y(fo));
        c.LineTo(b.AnlegenX(), b.Y(fu));
        const std::string t = "hier " + SchablonenBlattName(reihe + 1, spalte + 2) + " anlegen";
        c.TextOut(b.AnlegenX() - b.X(1) - c.TextWidth(t), b.Y(fo + 1), t);
    }
    if (reihe < letzteReihe) {
        StiftMm(c, clBlack, MarkenLinie, pxX, StiftStil::Dash);
        c.MoveTo(b.X(fl), b.AnlegenY());
        c.LineTo(b.X(fr), b.AnlegenY());
        const std::string t = "hier " + SchablonenBlattName(reihe + 2, spalte + 1) + " anlegen";
        c.TextOut(b.X(fl + 1), b.AnlegenY() - b.Y(1) - c.TextHeight(t), t);
    }
    StiftMm(c, clBlack, MarkenLinie, pxX);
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
    c.TextOut(b.X(fl), b.Y(6.5), "Kegelstumpf-Abwicklung 1:1   " + werte);
    if (p.blaetter() > 1)
        c.TextOut(b.X(fl), b.Y(10),
                  "Nachbarblatt an seiner durchgezogenen Linie abschneiden und auf die gestrichelte Linie "
                  "legen (5 mm Überlappung).");

    // The footer: the check bar of exactly 100 mm, with a tick every 10 mm.
    const double balkenOben = fu + 8;
    const int bl = b.X(fl);
    const int br = bl + Pixel(SchablonePruefmass, pxX);
    const int bo = b.Y(balkenOben);
    const int bu = bo + Breite(BalkenHoehe, pxY);
    c.brush.farbe = clBlack;
    c.brush.stil = PinselStil::Solid;
    c.FillRect(bl, bo, br, bu);
    const int strich = Breite(0.25, pxX);
    for (int i = 0; i <= 10; ++i) {
        const int mitte = bl + Pixel(10.0 * i, pxX);
        const int x = i == 0 ? bl : i == 10 ? br - strich : mitte - strich / 2;
        const int lang = Pixel(i == 0 || i == 10 || i == 5 ? 3 : 2, pxY);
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

bool KegelSchabloneDrucken(DruckSeiten& seiten, const Papier& papier, const Kegelstumpf& k, int n,
                           const std::string& werte)
{
    const KegelSchablonenPlan p = KegelSchablonePlanen(k, n, seiten.breiteMm(), seiten.hoeheMm());
    if (!p.druckbar())
        return false;
    const int reihen = static_cast<int>(p.reihen), spalten = static_cast<int>(p.spalten);
    for (int r = 0; r < reihen; ++r)
        for (int s = 0; s < spalten; ++s) {
            if ((r > 0 || s > 0) && !seiten.neueSeite())
                return false;
            KegelSchablonenBlatt(seiten.canvas(), papier, p, r, s, werte);
        }
    return true;
}
