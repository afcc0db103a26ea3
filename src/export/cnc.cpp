#include "export/cnc.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

using P = Koordinatenpunkt;

P plus(P a, P b)
{
    return {a.x + b.x, a.y + b.y};
}
P minus(P a, P b)
{
    return {a.x - b.x, a.y - b.y};
}
P mal(P a, double f)
{
    return {a.x * f, a.y * f};
}
double laenge(P a)
{
    return std::hypot(a.x, a.y);
}

bool ganz(double x)
{
    return std::isfinite(x) && x == std::trunc(x);
}

// A value for a message, with the decimal comma of the dialog's texts.
std::string mitKomma(double x)
{
    std::string s = CncZahl(x);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

std::string ganzzahl(double x)
{
    return std::to_string(std::llround(x));
}

// Count of steps of q from oben down to unten (the last one shorter).
long schritte(double oben, double unten, double q)
{
    const double k = (oben - unten) / q;
    if (!std::isfinite(k) || k > 1e9)
        return 1000000000L;
    const double c = std::ceil(k - 1e-9);
    return std::max(1L, static_cast<long>(c));
}

// The polygon's geometry: its sides' outward normals (the corners run
// counter-clockwise, as the list gives them) and the inscribed radius.
struct Vieleck {
    std::vector<P> ecken;
    std::vector<P> normalen; // of side k from corner k to corner k + 1
    P mitte;
    double innenradius = 0; // least distance of a side's line from the centre
    double kuerzesteSeite = 0;
};

Vieleck vieleck(const std::vector<P>& ecken)
{
    Vieleck v;
    v.ecken = ecken;
    const std::size_t n = ecken.size();
    for (const P& e : ecken)
        v.mitte = plus(v.mitte, mal(e, 1.0 / static_cast<double>(n)));
    // The orientation from the signed area: a clockwise list is walked the other way round.
    double flaeche = 0;
    for (std::size_t k = 0; k < n; ++k) {
        const P& a = ecken[k];
        const P& b = ecken[(k + 1) % n];
        flaeche += a.x * b.y - b.x * a.y;
    }
    const double seite = flaeche >= 0 ? 1.0 : -1.0;
    v.innenradius = INFINITY;
    v.kuerzesteSeite = INFINITY;
    for (std::size_t k = 0; k < n; ++k) {
        const P d = minus(ecken[(k + 1) % n], ecken[k]);
        const double l = laenge(d);
        v.kuerzesteSeite = std::min(v.kuerzesteSeite, l);
        const P nrm = l > 0 ? P{seite * d.y / l, -seite * d.x / l} : P{0, 0};
        v.normalen.push_back(nrm);
        const double abstand = (ecken[k].x - v.mitte.x) * nrm.x + (ecken[k].y - v.mitte.y) * nrm.y;
        v.innenradius = std::min(v.innenradius, abstand);
    }
    return v;
}

// Where the offset lines of two sides meet: the corner of the tool-centre
// polygon of an inside contour (both lines moved inwards by r).
P schnitt(P a, P na, P b, P nb, double r)
{
    const P pa = minus(a, mal(na, r));
    const P pb = minus(b, mal(nb, r));
    const P da{-na.y, na.x};
    const P db{-nb.y, nb.x};
    const double det = da.x * db.y - da.y * db.x;
    if (std::fabs(det) < 1e-300)
        return pa;
    const double t = ((pb.x - pa.x) * db.y - (pb.y - pa.y) * db.x) / det;
    return plus(pa, mal(da, t));
}

// The largest tool of an inside contour: its centre polygon keeps sides of CncKleinsteSeite.
double groessterInnenDurchmesser(const Vieleck& v)
{
    const double n = static_cast<double>(v.ecken.size());
    const double t = std::tan(std::numbers::pi / n);
    return 2 * (v.innenradius - CncKleinsteSeite / 2 / t);
}

double rund3(double x)
{
    return std::round(x * 1000) / 1000;
}

// Writes the program's lines in the dialect and records the top view.
class Schreiber {
public:
    explicit Schreiber(CncBahn& bahn) : bahn_(bahn) {}

    std::string text;

    void zeile(const std::string& s)
    {
        text += s;
        text += '\n';
    }
    void kommentar(std::string_view s) { zeile("(" + CncKommentarText(s) + ")"); }

    static std::string w(char adresse, double wert) { return std::string(1, adresse) + CncZahl(wert); }
    static std::string xy(P q) { return w('X', q.x) + " " + w('Y', q.y); }

    // The feed word when it changes.
    std::string f(double vorschub)
    {
        if (vorschub == f_)
            return {};
        f_ = vorschub;
        return " " + w('F', vorschub);
    }

    void eilZ(double z) { zeile("G0 " + w('Z', z)); }
    void eilXY(P ziel)
    {
        zeile("G0 " + xy(ziel));
        ziehen(ziel, true);
    }
    void vorZ(double z, double vorschub) { zeile("G1 " + w('Z', z) + f(vorschub)); }
    void vorXY(P ziel, double vorschub, const std::string& vorsatz = {})
    {
        zeile(vorsatz + "G1 " + xy(ziel) + f(vorschub));
        ziehen(ziel, false);
    }
    // A tool-centre arc around mitte; one too short for three places is a straight move.
    void bogen(P ziel, P mitte, bool uhrzeigersinn, double vorschub)
    {
        if (laenge(minus(ziel, pos_)) < 0.002) {
            vorXY(ziel, vorschub);
            return;
        }
        const P start{rund3(pos_.x), rund3(pos_.y)};
        zeile(std::string(uhrzeigersinn ? "G2 " : "G3 ") + xy(ziel) + " " + w('I', mitte.x - start.x) + " " +
              w('J', mitte.y - start.y) + f(vorschub));
        if (aufzeichnen_)
            bahn_.stuecke.push_back({pos_, ziel, false, true, mitte, uhrzeigersinn});
        pos_ = ziel;
        bekannt_ = true;
    }

    // Only the first pass of a contour goes into the top view; the others lie on it.
    void aufzeichnen(bool ja) { aufzeichnen_ = ja; }
    // A move the controller makes of itself (a canned cycle's move to the next hole).
    void ziehen(P ziel, bool eilgang)
    {
        if (bekannt_ && aufzeichnen_ && (ziel.x != pos_.x || ziel.y != pos_.y))
            bahn_.stuecke.push_back({pos_, ziel, eilgang, false, {}, false});
        pos_ = ziel;
        bekannt_ = true;
    }

private:
    CncBahn& bahn_;
    P pos_;
    bool bekannt_ = false;
    bool aufzeichnen_ = true;
    double f_ = -1;
};

std::string_view bearbeitungsName(Bearbeitung b)
{
    return BearbeitungsNamen[static_cast<int>(b)];
}

double gewindeVorschub(const CncParameter& p)
{
    return static_cast<double>(std::llround(p.drehzahl)) * p.steigung;
}

void kopf(Schreiber& s, const CncVorlage& v, const CncParameter& p)
{
    const bool fanuc = p.steuerung == Steuerung::Fanuc;
    const bool grbl = p.steuerung == Steuerung::Grbl;
    if (fanuc) {
        s.zeile("%");
        s.zeile("O" + std::to_string(p.programmnummer));
    }
    const std::string g5x = "G" + std::to_string(p.nullpunkt);
    s.zeile(grbl ? "G17 G21 G90 G94 " + g5x : "G17 G21 G40 G49 G80 G90 " + g5x);
    s.kommentar("Mensura Pro 4.0 - CNC-Programm");
    s.kommentar(std::string("Steuerung: ") + std::string(SteuerungsNamen[static_cast<int>(p.steuerung)]));
    s.kommentar(v.modul + ": D " + CncZahl(v.D) + ", n " + std::to_string(v.n) + ", Chi " + CncZahl(v.chi));
    s.kommentar("Mittelpunkt X " + CncZahl(v.Xm) + ", Y " + CncZahl(v.Ym));
    s.kommentar(std::string("Bearbeitung: ") + std::string(bearbeitungsName(p.bearbeitung)));
    s.kommentar("Werkzeug T" + ganzzahl(p.werkzeug) + ", Durchmesser " + CncZahl(p.durchmesser) + " mm");
    s.kommentar("Sicherheitshöhe " + CncZahl(p.sicherheit) + ", R " + CncZahl(p.rueckzug) + ", Tiefe " +
                CncZahl(p.tiefe));
    const std::string t = ganzzahl(p.werkzeug);
    if (grbl) {
        s.kommentar("Werkzeug T" + t + " einsetzen, dann Zyklusstart");
        s.zeile("M0");
    } else {
        s.zeile("T" + t + " M6");
        s.zeile("G43 H" + t);
    }
    s.zeile("S" + ganzzahl(p.drehzahl) + " M3");
    s.eilZ(p.sicherheit);
}

void ende(Schreiber& s, const CncParameter& p)
{
    s.eilZ(p.sicherheit);
    s.zeile("M5");
    s.zeile("M30");
    if (p.steuerung == Steuerung::Fanuc)
        s.zeile("%");
}

// The depths of a peck cycle's feeds from R down to the depth.
std::vector<double> pecktiefen(const CncParameter& p)
{
    std::vector<double> t;
    const long k = schritte(p.rueckzug, p.tiefe, p.zustellung);
    for (long i = 1; i < k; ++i)
        t.push_back(p.rueckzug - static_cast<double>(i) * p.zustellung);
    t.push_back(p.tiefe);
    return t;
}

// One hole written out as G0/G1 moves, with the motions of the canned cycle
// (G98: back to the safe height at the end).
void lochAusgeschrieben(Schreiber& s, const CncParameter& p, P loch)
{
    s.eilXY(loch);
    s.eilZ(p.rueckzug);
    switch (p.bearbeitung) {
    case Bearbeitung::G81:
        s.vorZ(p.tiefe, p.vorschub);
        break;
    case Bearbeitung::G82:
        s.vorZ(p.tiefe, p.vorschub);
        s.zeile("G4 " + s.w('P', p.verweilzeit));
        break;
    case Bearbeitung::G83: {
        const auto t = pecktiefen(p);
        for (std::size_t i = 0; i < t.size(); ++i) {
            if (i > 0)
                s.eilZ(t[i - 1] + CncSpanbruchRueckzug);
            s.vorZ(t[i], p.vorschub);
            if (i + 1 < t.size())
                s.eilZ(p.rueckzug);
        }
        break;
    }
    case Bearbeitung::G73: {
        const auto t = pecktiefen(p);
        for (std::size_t i = 0; i < t.size(); ++i) {
            s.vorZ(t[i], p.vorschub);
            if (i + 1 < t.size())
                s.eilZ(t[i] + CncSpanbruchRueckzug);
        }
        break;
    }
    case Bearbeitung::G84:
        s.vorZ(p.tiefe, gewindeVorschub(p));
        s.zeile("M4");
        s.vorZ(p.rueckzug, gewindeVorschub(p));
        s.zeile("M3");
        break;
    default:
        break;
    }
    s.eilZ(p.sicherheit);
}

void bohren(Schreiber& s, const CncVorlage& v, const CncParameter& p)
{
    if (p.steuerung == Steuerung::Grbl) {
        for (const P& loch : v.punkte)
            lochAusgeschrieben(s, p, loch);
        return;
    }
    const bool fanuc = p.steuerung == Steuerung::Fanuc;
    std::string zyklus;
    double vorschub = p.vorschub;
    switch (p.bearbeitung) {
    case Bearbeitung::G81:
        zyklus = "G81";
        break;
    case Bearbeitung::G82:
        zyklus = "G82";
        break;
    case Bearbeitung::G83:
        zyklus = "G83";
        break;
    case Bearbeitung::G73:
        zyklus = "G73";
        break;
    default:
        zyklus = "G84";
        vorschub = gewindeVorschub(p);
        break;
    }
    std::string worte = " " + s.w('Z', p.tiefe) + " " + s.w('R', p.rueckzug);
    if (p.bearbeitung == Bearbeitung::G82)
        worte += fanuc ? " P" + ganzzahl(p.verweilzeit * 1000) : " " + s.w('P', p.verweilzeit);
    if (p.bearbeitung == Bearbeitung::G83 || p.bearbeitung == Bearbeitung::G73)
        worte += " " + s.w('Q', p.zustellung);
    s.eilXY(v.punkte.front());
    s.zeile("G98 " + zyklus + " " + Schreiber::xy(v.punkte.front()) + worte + s.f(vorschub));
    for (std::size_t i = 1; i < v.punkte.size(); ++i) {
        s.zeile(Schreiber::xy(v.punkte[i]));
        // The top view: the rapid move from hole to hole at the safe height.
        s.ziehen(v.punkte[i], true);
    }
    s.zeile("G80");
}

// The lead-in of a contour, perpendicular to the first side from outside the
// material. Without compensation the tool centre runs in along the normal
// through the side's middle m. With the controller's compensation the
// programmed lead-in ends at t, the tool radius back from m: the controller
// ends the lead-in with the tool touching the side at m (its entry meets
// the first side as an inside corner), so its tool centre runs along the
// same normal.
struct Anfahrt {
    P m, richtung;      // the first side's middle and the direction the contour leaves it in
    P start;            // the tool centre's start without compensation
    P t, startProgramm; // with compensation: the programmed touch point and start
};

Anfahrt anfahrtFuer(const Vieleck& g, const CncParameter& p)
{
    const std::size_t n = g.ecken.size();
    const bool aussen = p.bearbeitung == Bearbeitung::KonturAussen;
    const double r = p.durchmesser / 2;
    Anfahrt a;
    a.m = mal(plus(g.ecken[0], g.ecken[1 % n]), 0.5);
    const P n1 = g.normalen[0];
    const P seite{-n1.y, n1.x}; // from corner 1 to corner 2
    a.richtung = aussen ? mal(seite, -1) : seite;
    const double weg = aussen ? 2 * r + 2 : r + std::min(r + 2, (g.innenradius - r) / 2);
    const P normale = aussen ? n1 : mal(n1, -1);
    a.start = plus(a.m, mal(normale, weg));
    a.t = minus(a.m, mal(a.richtung, r));
    a.startProgramm = plus(a.t, mal(normale, weg));
    return a;
}

// Distance of a point from the polygon's sides (their lines), negative outside.
double abstandInnen(const Vieleck& g, P q)
{
    double d = INFINITY;
    for (std::size_t k = 0; k < g.ecken.size(); ++k) {
        const P& nk = g.normalen[k];
        d = std::min(d, (g.ecken[k].x - q.x) * nk.x + (g.ecken[k].y - q.y) * nk.y);
    }
    return d;
}

// The contour: its passes with lead-in and lead-out perpendicular to the
// first side, climb milling (the tool left of the path: an outside contour
// clockwise, an inside one counter-clockwise).
void fraesen(Schreiber& s, CncBahn& bahn, const CncVorlage& v, const CncParameter& p)
{
    const Vieleck g = vieleck(v.punkte);
    const std::size_t n = g.ecken.size();
    const bool aussen = p.bearbeitung == Bearbeitung::KonturAussen;
    const bool korrektur = p.radiuskorrektur && p.steuerung != Steuerung::Grbl;
    const double r = p.durchmesser / 2;
    const Anfahrt a = anfahrtFuer(g, p);
    const P m = a.m;
    const P n1 = g.normalen[0];
    const P start = korrektur ? a.startProgramm : a.start;

    // The tool-centre path from the touch point back to it, and the contour's own points.
    struct Schritt {
        P ziel;
        bool bogen = false;
        P mitte;
    };
    std::vector<Schritt> mittelpunktsbahn;
    std::vector<P> konturzug;
    P beruehrt;
    if (aussen) {
        beruehrt = plus(m, mal(n1, r));
        // Corners 1, n, n-1, ..., 2: arriving along side j, leaving along side j - 1.
        for (std::size_t schritt = 0; schritt < n; ++schritt) {
            const std::size_t j = (n - schritt) % n; // 0, n-1, ..., 1
            const P& ecke = g.ecken[j];
            const P& rein = g.normalen[j];
            const P& raus = g.normalen[(j + n - 1) % n];
            mittelpunktsbahn.push_back({plus(ecke, mal(rein, r)), false, {}});
            mittelpunktsbahn.push_back({plus(ecke, mal(raus, r)), true, ecke});
            konturzug.push_back(ecke);
        }
    } else {
        beruehrt = minus(m, mal(n1, r));
        for (std::size_t schritt = 1; schritt <= n; ++schritt) {
            const std::size_t j = schritt % n; // 1, 2, ..., n-1, 0
            const std::size_t vorher = (j + n - 1) % n;
            mittelpunktsbahn.push_back(
                {schnitt(g.ecken[vorher], g.normalen[vorher], g.ecken[j], g.normalen[j], r), false, {}});
            konturzug.push_back(g.ecken[j]);
        }
    }
    mittelpunktsbahn.push_back({beruehrt, false, {}});
    konturzug.push_back(a.t);

    bahn.start = start;
    s.eilXY(start);
    s.eilZ(p.rueckzug);
    const double oben = std::min(0.0, p.rueckzug);
    const long durchgaenge = schritte(oben, p.tiefe, p.zustellung);
    const std::string d = ganzzahl(p.werkzeug);
    for (long k = 1; k <= durchgaenge; ++k) {
        const double z = k == durchgaenge ? p.tiefe : oben - static_cast<double>(k) * p.zustellung;
        s.aufzeichnen(k == 1);
        s.kommentar("Durchgang " + std::to_string(k) + " von " + std::to_string(durchgaenge));
        s.vorZ(z, p.eintauchvorschub);
        if (korrektur) {
            s.aufzeichnen(false);
            s.vorXY(a.t, p.vorschub, "G41 D" + d + " ");
            for (const P& q : konturzug)
                s.vorXY(q, p.vorschub);
            s.vorXY(start, p.vorschub, "G40 ");
        } else {
            s.vorXY(beruehrt, p.vorschub);
            for (const Schritt& q : mittelpunktsbahn) {
                if (q.bogen)
                    s.bogen(q.ziel, q.mitte, aussen, p.vorschub);
                else
                    s.vorXY(q.ziel, p.vorschub);
            }
            s.vorXY(start, p.vorschub);
        }
        if (korrektur && k == 1) {
            // The tool centre as the controller moves it, for the preview: in
            // to the touch point, round, back along the first side to t and out.
            P von = start;
            auto zu = [&](P ziel, bool bogen, P mitte) {
                bahn.stuecke.push_back({von, ziel, false, bogen, mitte, aussen});
                von = ziel;
            };
            zu(beruehrt, false, {});
            for (std::size_t i = 0; i + 1 < mittelpunktsbahn.size(); ++i)
                zu(mittelpunktsbahn[i].ziel, mittelpunktsbahn[i].bogen, mittelpunktsbahn[i].mitte);
            zu(aussen ? plus(a.t, mal(n1, r)) : minus(a.t, mal(n1, r)), false, {});
            zu(start, false, {});
        }
    }
    s.aufzeichnen(true);
}

// The values as the program writes them (three places): the checks and the
// program see what the controller will read.
CncParameter gerundet(CncParameter p)
{
    for (double* x : {&p.durchmesser, &p.vorschub, &p.eintauchvorschub, &p.sicherheit, &p.rueckzug, &p.tiefe,
                      &p.zustellung, &p.verweilzeit, &p.steigung})
        if (std::isfinite(*x) && std::fabs(*x) < 1e15)
            *x = rund3(*x);
    return p;
}

} // namespace

std::string CncZahl(double x)
{
    // Room for every double (the checks keep the program's values far below).
    char puffer[400];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, x, std::chars_format::fixed, 3);
    if (fehler != std::errc())
        return "0.000";
    std::string s(puffer, ende);
    if (s == "-0.000")
        s = "0.000";
    return s;
}

std::string CncKommentarText(std::string_view utf8)
{
    std::string s;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (c < 0x80) {
            if (c == '(' || c == ')' || c < 0x20 || c == 0x7F)
                continue;
            s += static_cast<char>(c);
            continue;
        }
        if (c == 0xC3 && i + 1 < utf8.size()) {
            const auto z = static_cast<unsigned char>(utf8[i + 1]);
            const char* ersatz = nullptr;
            switch (z) {
            case 0xA4:
                ersatz = "ae";
                break;
            case 0xB6:
                ersatz = "oe";
                break;
            case 0xBC:
                ersatz = "ue";
                break;
            case 0x84:
                ersatz = "Ae";
                break;
            case 0x96:
                ersatz = "Oe";
                break;
            case 0x9C:
                ersatz = "Ue";
                break;
            case 0x9F:
                ersatz = "ss";
                break;
            default:
                break;
            }
            if (ersatz) {
                s += ersatz;
                ++i;
                continue;
            }
        }
        // Any other character: its bytes are left out.
        while (i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) == 0x80)
            ++i;
    }
    return s;
}

std::string CncFuerInterpreter(const std::string& text)
{
    std::string aus;
    std::size_t a = 0;
    while (a < text.size()) {
        std::size_t e = text.find('\n', a);
        if (e == std::string::npos)
            e = text.size();
        const std::string_view zeile(text.data() + a, e - a);
        if (zeile.empty() || zeile.front() != 'O') {
            aus.append(zeile);
            aus += '\n';
        }
        a = e + 1;
    }
    return aus;
}

std::string CncPruefen(const CncVorlage& v, const CncParameter& ungerundet)
{
    const CncParameter p = gerundet(ungerundet);
    const bool kontur = IstKontur(p.bearbeitung);
    const bool peck = p.bearbeitung == Bearbeitung::G83 || p.bearbeitung == Bearbeitung::G73;
    const bool gewinde = p.bearbeitung == Bearbeitung::G84;
    const double grenze = CncGroessterWert;
    auto imBereich = [grenze](double x) { return std::isfinite(x) && std::fabs(x) <= grenze; };

    if (v.punkte.empty())
        return "Es wird keine Liste gezeigt: bitte erst die Liste anzeigen.";
    if (kontur && (!v.kontur || v.punkte.size() < 3))
        return "Eine Kontur kann nur aus den Ecken eines Vielecks gefräst werden.";
    if (!ganz(p.werkzeug) || p.werkzeug < 1 || p.werkzeug > 9999)
        return "Die Werkzeugnummer T muss eine ganze Zahl von 1 bis 9999 sein.";
    if (!(p.durchmesser > 0))
        return "Der Werkzeugdurchmesser muss größer als 0 sein.";
    if (!imBereich(p.durchmesser))
        return "Der Werkzeugdurchmesser ist zu groß.";
    if (!(std::llround(p.drehzahl) >= 1) || !std::isfinite(p.drehzahl))
        return "Die Drehzahl S muss größer als 0 sein.";
    if (p.drehzahl > grenze)
        return "Die Drehzahl S darf höchstens 99999 sein.";
    if (!gewinde && !(p.vorschub > 0))
        return "Der Vorschub F muss größer als 0 sein.";
    if (!gewinde && p.vorschub > grenze)
        return "Der Vorschub F darf höchstens 99999 mm/min sein.";
    if (kontur && !(p.eintauchvorschub > 0))
        return "Der Eintauchvorschub muss größer als 0 sein.";
    if (kontur && p.eintauchvorschub > grenze)
        return "Der Eintauchvorschub darf höchstens 99999 mm/min sein.";
    if (!imBereich(p.sicherheit) || !imBereich(p.rueckzug) || !imBereich(p.tiefe))
        return "Sicherheitshöhe, Rückzugsebene R und Tiefe Z müssen zwischen -99999 und 99999 liegen.";
    if (!(p.rueckzug < p.sicherheit))
        return "Die Rückzugsebene R muss unter der Sicherheitshöhe liegen.";
    if (!(p.tiefe < p.rueckzug))
        return "Die Tiefe Z muss unter der Rückzugsebene R liegen.";
    if (kontur && !(p.tiefe < 0))
        return "Die Tiefe Z einer Kontur muss unter der Werkstückoberfläche (Z 0) liegen.";
    if ((peck || kontur) && !(p.zustellung > 0))
        return "Die Zustellung Q muss größer als 0 sein.";
    if ((peck || kontur) && !(p.zustellung <= grenze))
        return "Die Zustellung Q darf höchstens 99999 mm sein.";
    if (peck && schritte(p.rueckzug, p.tiefe, p.zustellung) > CncHoechstZustellungen)
        return "Mit dieser Zustellung Q wären es mehr als 100 Zustellungen je Loch: bitte Q größer wählen.";
    if (kontur && schritte(std::min(0.0, p.rueckzug), p.tiefe, p.zustellung) > CncHoechstZustellungen)
        return "Mit dieser Zustellung Q wären es mehr als 100 Durchgänge: bitte Q größer wählen.";
    if (p.bearbeitung == Bearbeitung::G82 && !(p.verweilzeit >= 0))
        return "Die Verweilzeit darf nicht negativ sein.";
    if (p.bearbeitung == Bearbeitung::G82 && p.verweilzeit > 3600)
        return "Die Verweilzeit darf höchstens 3600 s sein.";
    if (gewinde && !(p.steigung > 0))
        return "Die Gewindesteigung muss größer als 0 sein.";
    if (gewinde && !(gewindeVorschub(p) <= grenze))
        return "Drehzahl S mal Gewindesteigung ergibt einen Vorschub über 99999 mm/min.";
    if (p.nullpunkt < 54 || p.nullpunkt > 59)
        return "Der Nullpunkt muss G54 bis G59 sein.";
    // Every point the tool can reach, with the lead-in beyond the contour.
    const double reserve = kontur ? 3 * p.durchmesser + 4 : 0;
    for (const P& q : v.punkte)
        if (!std::isfinite(q.x) || !std::isfinite(q.y) || std::fabs(q.x) + reserve > grenze ||
            std::fabs(q.y) + reserve > grenze)
            return "Die Punkte der Liste liegen außerhalb des Bereichs einer Steuerung (-99999 bis 99999 "
                   "mm).";
    if (kontur) {
        const Vieleck g = vieleck(v.punkte);
        if (!(g.kuerzesteSeite >= CncKleinsteSeite))
            return "Die Seiten der Kontur sind kürzer als 0,01 mm.";
        if (p.bearbeitung == Bearbeitung::KonturInnen) {
            const double hoechstens = groessterInnenDurchmesser(g);
            if (!(hoechstens > 0))
                return "Die Innenkontur ist für jedes Werkzeug zu klein.";
            if (!(p.durchmesser < hoechstens))
                return "Das Werkzeug ist zu breit für die Innenkontur: der Werkzeugdurchmesser muss kleiner "
                       "als " +
                       mitKomma(hoechstens) + " mm sein.";
        }
        if (p.radiuskorrektur && p.steuerung != Steuerung::Grbl) {
            if (!(g.kuerzesteSeite >= p.durchmesser + 2 * CncKleinsteSeite))
                return "Mit der Radiuskorrektur der Steuerung muss jede Seite der Kontur länger als der "
                       "Werkzeugdurchmesser sein; ohne sie rechnet das Programm die Werkzeugbahn selbst.";
            const Anfahrt a = anfahrtFuer(g, p);
            if (p.bearbeitung == Bearbeitung::KonturInnen &&
                !(abstandInnen(g, a.startProgramm) >= p.durchmesser / 2 + CncKleinsteSeite))
                return "Mit der Radiuskorrektur der Steuerung hat das Werkzeug in dieser Innenkontur keinen "
                       "Platz "
                       "zum Anfahren; ohne sie rechnet das Programm die Werkzeugbahn selbst.";
        }
    }
    return {};
}

CncProgramm CncProgrammErzeugen(const CncVorlage& v, const CncParameter& ungerundet)
{
    const CncParameter p = gerundet(ungerundet);
    CncProgramm ergebnis;
    ergebnis.fehler = CncPruefen(v, p);
    if (!ergebnis.fehler.empty())
        return ergebnis;
    ergebnis.bahn.punkte = v.punkte;
    ergebnis.bahn.kontur = IstKontur(p.bearbeitung);
    ergebnis.bahn.start = v.punkte.front();
    Schreiber s(ergebnis.bahn);
    kopf(s, v, p);
    if (IstKontur(p.bearbeitung))
        fraesen(s, ergebnis.bahn, v, p);
    else
        bohren(s, v, p);
    ende(s, p);
    ergebnis.text = std::move(s.text);
    return ergebnis;
}
