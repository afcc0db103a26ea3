// The CNC programs read back as a controller reads them: LinuxCNC's
// stand-alone interpreter runs every program of a table of holes and
// contours (every cycle, every dialect) and the canonical moves it prints are
// checked against the list's points and the dialog's values. The dialect
// rules are checked on the text, the wrong values on their messages.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "export/cnc.h"
#include "modules/boltcircle/lochkreis.h"
#include "modules/polygon/vieleck.h"
#include "support/rs274.h"

namespace {

using rs274::Bewegung;

// Looks the interpreter up once per process: the function-local static is filled on the first call
// and every later test gets a reference to the same string. An empty result means none was found,
// which INTERPRETER_NOETIG turns into a failed test.
const std::string& interpreter()
{
    static const std::string o = rs274::Ordner(MENSURA_LINUXCNC);
    return o;
}

// The interpreter must be there: a suite that silently skipped it would prove nothing.
#define INTERPRETER_NOETIG()                                                                                 \
    ASSERT_FALSE(interpreter().empty())                                                                      \
        << "rs274 fehlt unter " MENSURA_LINUXCNC ": scripts/abhaengigkeiten.sh packt es dort aus"

// A figure of the tables, filled by position, so the order of the fields counts: {false, 6, 10,
// 100, 5, 5} is a bolt circle with n 6, chi 10, D 100 and its centre at (5, 5).
struct Figur {
    bool vieleck;
    int n;
    double chi, D, Xm, Ym;
};

// Builds the input of CncProgrammErzeugen. The points come from the modules' own functions, and
// the tests compare the moves with this same list v.punkte, so they check the program against its
// list, not the geometry of the list itself.
CncVorlage vorlage(const Figur& f)
{
    CncVorlage v;
    v.modul = f.vieleck ? "Regelmäßiges Vieleck" : "Lochkreis";
    v.D = f.D;
    v.n = f.n;
    v.chi = f.chi;
    v.Xm = f.Xm;
    v.Ym = f.Ym;
    v.punkte = f.vieleck ? Vieleck_Punkte(f.n, f.chi, f.D, f.Xm, f.Ym)
                         : Lochkreis_Punkte(f.n, f.chi, f.D, f.Xm, f.Ym);
    v.kontur = f.vieleck;
    return v;
}

// A set of values that is valid for each cycle and contour used here; tests change single fields
// afterwards. The heights must keep the order tiefe < rueckzug < sicherheit (-10 < 2 < 20).
// Several expected texts follow from these numbers: T3 and D3 from werkzeug, G55 from nullpunkt,
// F1500.000 from drehzahl times steigung, so a change here has to be carried through to them.
CncParameter parameter(Steuerung s, Bearbeitung b)
{
    CncParameter p;
    p.steuerung = s;
    p.bearbeitung = b;
    p.werkzeug = 3;
    p.durchmesser = 6;
    p.drehzahl = 1200;
    p.vorschub = 150;
    p.eintauchvorschub = 60;
    p.sicherheit = 20;
    p.rueckzug = 2;
    p.tiefe = -10;
    p.zustellung = 3;
    p.verweilzeit = 0.5;
    p.steigung = 1.25;
    p.nullpunkt = 55;
    return p;
}

// Goes into the names of the test cases, where googletest accepts only letters, digits and
// underscores.
std::string name(Steuerung s)
{
    return s == Steuerung::LinuxCnc ? "LinuxCNC" : s == Steuerung::Fanuc ? "Fanuc" : "GRBL";
}
std::string name(Bearbeitung b)
{
    // Indexed by the value of the enumerator, so the entries must stand in the order of
    // Bearbeitung, and a new enumerator needs its entry here or the index runs past the end.
    static const char* n[] = {"G81", "G82", "G83", "G73", "G84", "aussen", "innen"};
    return n[static_cast<int>(b)];
}

// The default tolerance is one unit of the third decimal place, the last one the programs print.
// Callers that ask whether a move changes its position at all pass 1e-6 instead.
bool gleich(double a, double b, double tol = 1e-3)
{
    return std::fabs(a - b) <= tol;
}

// ---------------------------------------------------------------- holes

struct LochFall {
    // Becomes part of the googletest case name, so it must be unique in the table and free of
    // spaces, signs and points: hence "minus" and "45_5".
    const char* name;
    Figur figur;
};

const LochFall LochFaelle[] = {
    {"ein_Loch_Chi_minus360", {false, 1, -360, 100, 0, 0}},
    {"ein_Loch_Chi_minus100", {false, 1, -100, 100, 0, 0}},
    {"ein_Loch_Chi_200_Mitte_versetzt", {false, 1, 200, 80, 12.5, -7.25}},
    {"ein_Loch_Chi_360", {false, 1, 360, 100, 0, 0}},
    {"drei_Loecher_Chi_minus90", {false, 3, -90, 100, 0, 0}},
    {"drei_Loecher_Chi_90_Mitte_versetzt", {false, 3, 90, 60, -30, 45}},
    {"sechs_Loecher_Chi_0_Mitte_versetzt", {false, 6, 0, 100, 12.5, -7.25}},
    {"sechs_Loecher_Chi_45_5", {false, 6, 45.5, 123.4, 0, 0}},
    {"600_Loecher_Chi_17", {false, 600, 17, 500, 100, 200}},
    {"Vieleck_drei_Ecken", {true, 3, 0, 50, 0, 0}},
    {"Vieleck_sechs_Ecken_Mitte_versetzt", {true, 6, 30, 100, -40, 25}},
    {"Vieleck_600_Ecken", {true, 600, -90, 400, 0, 0}},
};

struct LochParam {
    LochFall fall;
    Steuerung steuerung;
    Bearbeitung bearbeitung;
};

// Crosses each figure with each dialect and each hole cycle: 12 figures times 3 times 5 give 180
// cases.
std::vector<LochParam> lochTabelle()
{
    std::vector<LochParam> t;
    for (const LochFall& f : LochFaelle)
        for (Steuerung s : {Steuerung::LinuxCnc, Steuerung::Fanuc, Steuerung::Grbl})
            for (Bearbeitung b :
                 {Bearbeitung::G81, Bearbeitung::G82, Bearbeitung::G83, Bearbeitung::G73, Bearbeitung::G84})
                t.push_back({f, s, b});
    return t;
}

// The depths a peck cycle feeds to at one hole: from R by Q down to the depth.
std::vector<double> pecks(const CncParameter& p)
{
    // A cycle without pecks feeds to the depth in one go and gets a list of one entry.
    std::vector<double> t;
    if (p.bearbeitung != Bearbeitung::G83 && p.bearbeitung != Bearbeitung::G73)
        return {p.tiefe};
    // With R 2, Q 3 and depth -10 the loop gives -1, -4 and -7; -10 is left to the line after it,
    // so a last step shorter than Q also ends exactly on the depth. The margin of 1e-9 keeps
    // rounding in the repeated subtraction from listing the depth twice. Q must be above 0, or the
    // loop would not end.
    for (double z = p.rueckzug - p.zustellung; z > p.tiefe + 1e-9; z -= p.zustellung)
        t.push_back(z);
    t.push_back(p.tiefe);
    return t;
}

class Bohrungen : public testing::TestWithParam<LochParam> {};

// Read by the interpreter: each hole at its list position, the depth as the
// lowest point, the R plane before each hole, the safe height between holes.
TEST_P(Bohrungen, VomInterpreterGelesen)
{
    INTERPRETER_NOETIG();
    const LochParam& c = GetParam();
    const CncVorlage v = vorlage(c.fall.figur);
    const CncParameter p = parameter(c.steuerung, c.bearbeitung);
    const CncProgramm prog = CncProgrammErzeugen(v, p);
    ASSERT_EQ(prog.fehler, "");
    // CncFuerInterpreter takes out the O1000 line of the Fanuc program, as the test
    // KommentareInAscii shows. The 3 is the tool number set in parameter() and has to change with
    // it.
    const rs274::Lauf lauf = rs274::Lesen(interpreter(), CncFuerInterpreter(prog.text), 3, p.durchmesser);
    ASSERT_TRUE(lauf.gelesen()) << lauf.fehler << "\n" << prog.text.substr(0, 2000);
    const auto& b = lauf.bewegungen;
    ASSERT_FALSE(b.empty());

    // Starting from the opposite infinities, the first move sets both extremes.
    double tiefste = INFINITY, hoechste = -INFINITY;
    for (const Bewegung& m : b) {
        tiefste = std::min(tiefste, m.z);
        hoechste = std::max(hoechste, m.z);
    }
    EXPECT_NEAR(tiefste, p.tiefe, 1e-3);
    EXPECT_NEAR(hoechste, p.sicherheit, 1e-3);
    // The work offset G55 is the interpreter's second coordinate system.
    EXPECT_NE(lauf.ausgabe.find("SET_G5X_OFFSET(2,"), std::string::npos);

    // The holes: where a feed reaches the depth.
    std::vector<Bewegung> boden;
    // Looks at where a feed ends: intermediate pecks end above the depth, a dwell has its own
    // kind, and a way back up ends higher, so each hole should enter once and in the order of the
    // list.
    for (const Bewegung& m : b)
        if (m.art == Bewegung::Vorschub && gleich(m.z, p.tiefe))
            boden.push_back(m);
    // Must stop the test on a mismatch, because the loop below uses the index of boden in
    // v.punkte.
    ASSERT_EQ(boden.size(), v.punkte.size());
    for (std::size_t i = 0; i < boden.size(); ++i) {
        EXPECT_NEAR(boden[i].x, v.punkte[i].x, 1e-3) << "Loch " << i + 1;
        EXPECT_NEAR(boden[i].y, v.punkte[i].y, 1e-3) << "Loch " << i + 1;
    }

    // Every move in XY at the safe height; at each hole the R plane is the
    // last point above it before the first feed, and the feeds go to the pecks.
    const std::vector<double> erwartet = pecks(p);
    // The first move is its own predecessor, so it counts neither as sideways nor as downward.
    // From here on vorher is the last real move, imLoch tells whether a hole has been begun,
    // tiefen collects its feeds and loch counts the finished holes.
    Bewegung vorher = b.front();
    std::size_t loch = 0;
    std::vector<double> tiefen;
    bool imLoch = false;
    for (const Bewegung& m : b) {
        // A dwell goes nowhere; skipping it before vorher is set leaves the last real move as the
        // reference.
        if (m.art == Bewegung::Verweilen)
            continue;
        const bool seitwaerts = !gleich(m.x, vorher.x, 1e-6) || !gleich(m.y, vorher.y, 1e-6);
        // Both ends have to be at the safe height and the move a rapid one, which also rules out a
        // slanting way down into the next hole.
        if (seitwaerts) {
            EXPECT_EQ(m.art, Bewegung::Eilgang);
            EXPECT_NEAR(vorher.z, p.sicherheit, 1e-3) << "seitwärts unter der Sicherheitshöhe";
            EXPECT_NEAR(m.z, p.sicherheit, 1e-3);
        }
        // Only feeds that go down count as pecks. The start at R is asked of the first one alone,
        // since later pecks may begin wherever the cycle has drawn back to.
        if (m.art == Bewegung::Vorschub && m.z < vorher.z - 1e-9) {
            if (!imLoch) {
                EXPECT_NEAR(vorher.z, p.rueckzug, 1e-3) << "Loch " << loch + 1 << " nicht von R aus";
                imLoch = true;
                tiefen.clear();
            }
            tiefen.push_back(m.z);
        }
        // A hole is finished only by the return to the safe height of 20; a retreat to R at 2
        // between two pecks leaves it open. The count is raised before the check, so the message
        // needs no "+ 1" here, unlike the one above.
        if (imLoch && gleich(m.z, p.sicherheit)) {
            imLoch = false;
            ++loch;
            // Guards the index into erwartet and reports a missing or an extra peck.
            ASSERT_EQ(tiefen.size(), erwartet.size()) << "Loch " << loch;
            for (std::size_t k = 0; k < tiefen.size(); ++k)
                EXPECT_NEAR(tiefen[k], erwartet[k], 1e-3);
        }
        vorher = m;
    }
    // Also fails when the last hole is never left for the safe height, as it would then not have
    // been counted.
    EXPECT_EQ(loch, v.punkte.size());

    // G82: the dwell at every hole; the Fanuc program gives it in milliseconds,
    // which this interpreter takes for seconds.
    if (p.bearbeitung == Bearbeitung::G82) {
        const double s = c.steuerung == Steuerung::Fanuc ? 500 : 0.5;
        // For a dwell mx holds its length, while for an arc it is the x of the centre. The test on
        // z counts only dwells at the bottom of the hole.
        const auto k = std::count_if(b.begin(), b.end(), [&](const Bewegung& m) {
            return m.art == Bewegung::Verweilen && gleich(m.mx, s) && gleich(m.z, p.tiefe);
        });
        EXPECT_EQ(static_cast<std::size_t>(k), v.punkte.size());
    }
    // G84: the spindle turns back at the bottom, and the feed is S times the pitch.
    if (p.bearbeitung == Bearbeitung::G84) {
        // Both texts are searched for anywhere in the output, so this proves they occur, not that
        // they occur at each hole. The feed is 1200 rpm times 1.25 mm = 1500 mm/min.
        EXPECT_NE(lauf.ausgabe.find("START_SPINDLE_COUNTERCLOCKWISE"), std::string::npos);
        EXPECT_NE(lauf.ausgabe.find("SET_FEED_RATE(1500.0000)"), std::string::npos);
    }
}

// Joins figure, dialect and cycle, which together make the name unique, as in
// "ein_Loch_Chi_360_Fanuc_G83".
std::string lochName(const testing::TestParamInfo<LochParam>& i)
{
    return std::string(i.param.fall.name) + "_" + name(i.param.steuerung) + "_" + name(i.param.bearbeitung);
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Bohrungen, testing::ValuesIn(lochTabelle()), lochName);

// Without canned cycles the moves are the ones the interpreter makes of the
// cycle itself: the GRBL program and the LinuxCNC program move alike.
TEST(BohrungenGrbl, WieDerZyklusDerSteuerung)
{
    INTERPRETER_NOETIG();
    const CncVorlage v = vorlage({false, 6, 10, 100, 5, 5});
    for (Bearbeitung b : {Bearbeitung::G81, Bearbeitung::G82, Bearbeitung::G83, Bearbeitung::G73}) {
        // Generates and reads the program of one dialect. The text goes to the interpreter as it
        // is, since only the Fanuc dialect, which is not compared here, has the O line that would
        // have to come out.
        auto bewegungen = [&](Steuerung s) {
            const CncProgramm prog = CncProgrammErzeugen(v, parameter(s, b));
            const auto lauf = rs274::Lesen(interpreter(), prog.text, 3, 6);
            // EXPECT and not ASSERT: the lambda returns a value, and googletest's ASSERT macros
            // can only leave functions that return void.
            EXPECT_TRUE(lauf.gelesen()) << lauf.fehler;
            // Moves that go somewhere, without the dwell's length.
            std::vector<Bewegung> z;
            // Drops a move that ends where the last kept one ended, so that a step of no length in
            // one program does not shift the index against the other. Dwells are always kept and
            // must therefore appear at the same place in both lists.
            for (const Bewegung& m : lauf.bewegungen)
                if (z.empty() || m.art == Bewegung::Verweilen || !gleich(m.x, z.back().x, 1e-6) ||
                    !gleich(m.y, z.back().y, 1e-6) || !gleich(m.z, z.back().z, 1e-6))
                    z.push_back(m);
            return z;
        };
        const auto zyklus = bewegungen(Steuerung::LinuxCnc);
        const auto einzeln = bewegungen(Steuerung::Grbl);
        // The lists are walked with one index, so unequal lengths have to end the test here.
        ASSERT_EQ(zyklus.size(), einzeln.size()) << name(b);
        for (std::size_t i = 0; i < zyklus.size(); ++i) {
            EXPECT_EQ(zyklus[i].art, einzeln[i].art) << name(b) << " Bewegung " << i;
            EXPECT_NEAR(zyklus[i].x, einzeln[i].x, 1e-4);
            EXPECT_NEAR(zyklus[i].y, einzeln[i].y, 1e-4);
            EXPECT_NEAR(zyklus[i].z, einzeln[i].z, 1e-4) << name(b) << " Bewegung " << i;
        }
    }
}

// ---------------------------------------------------------------- contours

struct Kontur {
    // A contour case. D stands before chi here, while Figur has chi before D; the test hands them
    // over one by one in the order of Figur.
    const char* name;
    int n;
    double D, chi, Xm, Ym;
    double werkzeug; // diameter
    Bearbeitung art;
    Steuerung steuerung;
    bool korrektur;
};

const Kontur KonturFaelle[] = {
    {"Dreieck_aussen_LinuxCNC", 3, 60, 0, 0, 0, 6, Bearbeitung::KonturAussen, Steuerung::LinuxCnc, false},
    {"Dreieck_innen_LinuxCNC", 3, 60, 0, 0, 0, 6, Bearbeitung::KonturInnen, Steuerung::LinuxCnc, false},
    {"Sechseck_aussen_Fanuc", 6, 100, 30, 12.5, -7.25, 10, Bearbeitung::KonturAussen, Steuerung::Fanuc,
     false},
    {"Sechseck_innen_GRBL", 6, 100, 30, 12.5, -7.25, 10, Bearbeitung::KonturInnen, Steuerung::Grbl, false},
    {"Viereck_aussen_GRBL", 4, 80, 45, -20, 30, 8, Bearbeitung::KonturAussen, Steuerung::Grbl, false},
    {"600_Ecken_aussen_LinuxCNC", 600, 300, 17, 0, 0, 6, Bearbeitung::KonturAussen, Steuerung::LinuxCnc,
     false},
    {"600_Ecken_innen_Fanuc", 600, 300, -90, 0, 0, 6, Bearbeitung::KonturInnen, Steuerung::Fanuc, false},
    {"Dreieck_aussen_G41", 3, 60, 0, 0, 0, 6, Bearbeitung::KonturAussen, Steuerung::LinuxCnc, true},
    {"Dreieck_innen_G41", 3, 60, 0, 0, 0, 6, Bearbeitung::KonturInnen, Steuerung::LinuxCnc, true},
    {"Sechseck_aussen_G41_versetzt", 6, 100, 30, 12.5, -7.25, 10, Bearbeitung::KonturAussen,
     Steuerung::LinuxCnc, true},
    {"Sechseck_innen_G41_Fanuc", 6, 100, 30, 12.5, -7.25, 10, Bearbeitung::KonturInnen, Steuerung::Fanuc,
     true},
    {"600_Ecken_aussen_G41", 600, 300, 17, 0, 0, 1, Bearbeitung::KonturAussen, Steuerung::LinuxCnc, true},
    {"600_Ecken_innen_G41", 600, 300, 17, 0, 0, 1, Bearbeitung::KonturInnen, Steuerung::LinuxCnc, true},
    {"Werkzeug_fast_so_breit_wie_innen", 6, 100, 0, 0, 0, 80, Bearbeitung::KonturInnen, Steuerung::LinuxCnc,
     false},
};

// Projects the point on the line through a and b and clamps the foot to the segment, so beyond an
// end the distance to that end counts. For a (0, 0), b (10, 0) and the point (13, 4), t is 1.3,
// clamped to 1, and the result is hypot(3, 4) = 5. If a and b coincide, t is 0 and the distance to
// a is returned.
double abstandZurStrecke(double px, double py, const Koordinatenpunkt& a, const Koordinatenpunkt& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((px - a.x) * dx + (py - a.y) * dy) / l2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(px - a.x - t * dx, py - a.y - t * dy);
}

// The modulo joins the last corner to the first, so the closing side is measured too.
double abstandZurKontur(double x, double y, const std::vector<Koordinatenpunkt>& e)
{
    double d = INFINITY;
    for (std::size_t k = 0; k < e.size(); ++k)
        d = std::min(d, abstandZurStrecke(x, y, e[k], e[(k + 1) % e.size()]));
    return d;
}

// Takes the sign of the cross product for each side. A point on a side gives 0 and counts as
// inside; one negative value is enough for outside. With corners listed clockwise the answer would
// be wrong.
bool innen(double x, double y, const std::vector<Koordinatenpunkt>& e)
{
    // Convex and counter-clockwise: left of every side.
    for (std::size_t k = 0; k < e.size(); ++k) {
        const auto& a = e[k];
        const auto& b = e[(k + 1) % e.size()];
        if ((b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x) < 0)
            return false;
    }
    return true;
}

// Points along a move from (x0, y0): a straight one or an arc.
std::vector<std::pair<double, double>> punkteEntlang(double x0, double y0, const Bewegung& m, int teile = 8)
{
    std::vector<std::pair<double, double>> p;
    // A straight move gives teile + 1 points with both ends included, nine by default. The ends
    // matter: the check for the corners relies on the points where two moves meet.
    if (m.art != Bewegung::Bogen) {
        for (int i = 0; i <= teile; ++i)
            p.push_back({x0 + (m.x - x0) * i / teile, y0 + (m.y - y0) * i / teile});
        return p;
    }
    // The radius comes from the start point and the centre (mx, my); the end point of the move
    // supplies only the angle.
    const double r = std::hypot(x0 - m.mx, y0 - m.my);
    const double a0 = std::atan2(y0 - m.my, x0 - m.mx);
    // atan2 returns angles from -pi to pi, so the end angle may lie on the wrong side of the start
    // and is moved by one turn to fit the direction. Counter-clockwise from 170° to -170° the end
    // becomes 190° and the sweep 20°; without that the points would run 340° the other way round.
    double a1 = std::atan2(m.y - m.my, m.x - m.mx);
    if (m.drehung < 0 && a1 > a0)
        a1 -= 2 * std::numbers::pi;
    if (m.drehung > 0 && a1 < a0)
        a1 += 2 * std::numbers::pi;
    for (int i = 0; i <= teile; ++i) {
        const double a = a0 + (a1 - a0) * i / teile;
        p.push_back({m.mx + r * std::cos(a), m.my + r * std::sin(a)});
    }
    return p;
}

class Konturen : public testing::TestWithParam<Kontur> {};

// Read by the interpreter: each pass goes down to its depth at the start
// point, runs in from outside the material, keeps the tool centre at the
// tool radius outside (or inside) the contour around every corner, and runs
// out again; with G41 the interpreter's own offset path is checked.
TEST_P(Konturen, WerkzeugmitteImRadiusZurKontur)
{
    INTERPRETER_NOETIG();
    const Kontur& c = GetParam();
    const CncVorlage v = vorlage({true, c.n, c.chi, c.D, c.Xm, c.Ym});
    CncParameter p = parameter(c.steuerung, c.art);
    // From here the case replaces values of parameter(); the radius used in the checks below is
    // taken from this same field.
    p.durchmesser = c.werkzeug;
    p.tiefe = -5;
    p.zustellung = 2;
    p.radiuskorrektur = c.korrektur;
    const CncProgramm prog = CncProgrammErzeugen(v, p);
    ASSERT_EQ(prog.fehler, "");
    // The correction has to be switched on in the line of a G1 move, and without it the program
    // must contain no G41, since its path is then already that of the tool centre.
    if (c.korrektur) {
        EXPECT_NE(prog.text.find("G41 D3 G1"), std::string::npos);
    } else {
        EXPECT_EQ(prog.text.find("G41"), std::string::npos);
    }
    const rs274::Lauf lauf = rs274::Lesen(interpreter(), CncFuerInterpreter(prog.text), 3, p.durchmesser);
    ASSERT_TRUE(lauf.gelesen()) << lauf.fehler << "\n" << prog.text.substr(0, 3000);

    const double r = p.durchmesser / 2;
    const bool aussen = c.art == Bearbeitung::KonturAussen;
    // Follows from depth -5 and Q 2 set above. The passes count from Z 0, not from R as the pecks
    // do, and the last one is only 1 deep.
    const std::vector<double> durchgaenge = {-2, -4, -5};
    // The moves at each pass depth.
    std::vector<std::vector<Bewegung>> je(durchgaenge.size());
    std::vector<Koordinatenpunkt> anfang(durchgaenge.size());
    Bewegung vorher = lauf.bewegungen.front();
    double tiefste = INFINITY;
    for (const Bewegung& m : lauf.bewegungen) {
        tiefste = std::min(tiefste, m.z);
        // A move belongs to a pass only if it begins and ends at that depth, which leaves out the
        // plunge and the retreat. The end of the move before the first one is the start point of
        // the pass.
        for (std::size_t k = 0; k < durchgaenge.size(); ++k)
            if (gleich(m.z, durchgaenge[k]) && gleich(vorher.z, m.z) && m.art != Bewegung::Verweilen) {
                if (je[k].empty())
                    anfang[k] = {vorher.x, vorher.y};
                je[k].push_back(m);
            }
        vorher = m;
    }
    EXPECT_NEAR(tiefste, p.tiefe, 1e-3);
    // Lines offset by r from two neighbouring sides meet at r / cos(pi / n) from the corner,
    // outside as well as inside: for a triangle and r 3 that is 3 / 0.5 = 6. An arc round the
    // corner stays at r and so lies within this limit too. The 2e-3 is the same tolerance as for
    // the distances below.
    const double eckAbstand = r / std::cos(std::numbers::pi / c.n) + 2e-3;
    for (std::size_t k = 0; k < durchgaenge.size(); ++k) {
        SCOPED_TRACE("Durchgang " + std::to_string(k + 1));
        const auto& z = je[k];
        // At least the run-in, one move along the contour and the run-out; an empty list must not
        // reach back().
        ASSERT_GE(z.size(), 3u) << "kein Durchgang auf Tiefe " << durchgaenge[k];
        // In from the start point and back out to it.
        EXPECT_NEAR(z.back().x, anfang[k].x, 1e-3);
        EXPECT_NEAR(z.back().y, anfang[k].y, 1e-3);
        // The plunge happens at this point, so the tool must be clear of the contour there, not
        // merely touch it.
        EXPECT_GT(abstandZurKontur(anfang[k].x, anfang[k].y, v.punkte), r + 1e-3);
        EXPECT_EQ(innen(anfang[k].x, anfang[k].y, v.punkte), !aussen);
        // One flag for each corner of the contour, set once a sampled point comes close enough to
        // it.
        std::vector<bool> ecke(v.punkte.size(), false);
        double x0 = anfang[k].x, y0 = anfang[k].y;
        for (std::size_t i = 0; i < z.size(); ++i) {
            // The first and last move lead from the start point to the path and back, so they may
            // be farther away than r but never nearer. The moves between them must keep the
            // distance r and stay on the right side.
            const bool anUndAbfahrt = i == 0 || i + 1 == z.size();
            for (const auto& [x, y] : punkteEntlang(x0, y0, z[i])) {
                const double d = abstandZurKontur(x, y, v.punkte);
                EXPECT_GE(d, r - 2e-3) << "in die Kontur geschnitten bei " << x << ", " << y;
                if (!anUndAbfahrt) {
                    // Ends the test at the first wrong point, so a bad path with 600 corners does
                    // not report thousands of them.
                    ASSERT_NEAR(d, r, 2e-3) << "Bewegung " << i << " bei " << x << ", " << y;
                    EXPECT_EQ(innen(x, y, v.punkte), !aussen) << x << ", " << y;
                }
                for (std::size_t e = 0; e < v.punkte.size(); ++e)
                    if (std::hypot(x - v.punkte[e].x, y - v.punkte[e].y) <= eckAbstand)
                        ecke[e] = true;
            }
            // A move carries only its end point, which is the start of the next one.
            x0 = z[i].x;
            y0 = z[i].y;
        }
        // Closed: the path went round every corner.
        EXPECT_EQ(std::count(ecke.begin(), ecke.end(), true), static_cast<long>(v.punkte.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Konturen, testing::ValuesIn(KonturFaelle),
                         [](const testing::TestParamInfo<Kontur>& i) { return std::string(i.param.name); });

// ---------------------------------------------------------------- the text

std::vector<std::string> zeilen(const std::string& text)
{
    // getline drops the line end and yields no empty entry after a final one, so the last element
    // is the last written line, which the checks on M30 and "%" count on.
    std::vector<std::string> z;
    std::istringstream s(text);
    std::string l;
    while (std::getline(s, l))
        z.push_back(l);
    return z;
}

// The words of a line outside its comments.
std::vector<std::string> worte(const std::string& zeile)
{
    // Copies only what stands outside parentheses, then splits at blanks: "G0 X1.000 (Loch 1)"
    // gives "G0" and "X1.000". A line that is only a comment gives an empty list and so passes the
    // checks on words.
    std::string ohne;
    int tiefe = 0;
    for (char c : zeile) {
        if (c == '(')
            ++tiefe;
        else if (c == ')')
            --tiefe;
        else if (tiefe == 0)
            ohne += c;
    }
    std::vector<std::string> w;
    std::istringstream s(ohne);
    std::string x;
    while (s >> x)
        w.push_back(x);
    return w;
}

struct TextFall {
    const char* name;
    Steuerung steuerung;
    Bearbeitung art;
    bool korrektur;
};

// One GRBL case chooses the radius correction on purpose: the program must still be made, but
// without G41 or D words.
const TextFall TextFaelle[] = {
    {"LinuxCNC_G82", Steuerung::LinuxCnc, Bearbeitung::G82, false},
    {"LinuxCNC_G83", Steuerung::LinuxCnc, Bearbeitung::G83, false},
    {"LinuxCNC_aussen", Steuerung::LinuxCnc, Bearbeitung::KonturAussen, false},
    {"LinuxCNC_innen_G41", Steuerung::LinuxCnc, Bearbeitung::KonturInnen, true},
    {"Fanuc_G82", Steuerung::Fanuc, Bearbeitung::G82, false},
    {"Fanuc_G84", Steuerung::Fanuc, Bearbeitung::G84, false},
    {"Fanuc_aussen_G41", Steuerung::Fanuc, Bearbeitung::KonturAussen, true},
    {"GRBL_G82", Steuerung::Grbl, Bearbeitung::G82, false},
    {"GRBL_G73", Steuerung::Grbl, Bearbeitung::G73, false},
    {"GRBL_G84", Steuerung::Grbl, Bearbeitung::G84, false},
    {"GRBL_aussen_Korrektur_gewaehlt", Steuerung::Grbl, Bearbeitung::KonturAussen, true},
    {"GRBL_innen", Steuerung::Grbl, Bearbeitung::KonturInnen, false},
};

class Dialekte : public testing::TestWithParam<TextFall> {};

TEST_P(Dialekte, RegelnDerSteuerung)
{
    const TextFall& c = GetParam();
    // A polygon serves the hole cycles as well, which then drill at its corners.
    const CncVorlage v = vorlage({true, 6, 30, 100, 12.5, -7.25});
    CncParameter p = parameter(c.steuerung, c.art);
    p.radiuskorrektur = c.korrektur;
    const CncProgramm prog = CncProgrammErzeugen(v, p);
    ASSERT_EQ(prog.fehler, "");
    const auto z = zeilen(prog.text);
    // Guards the fixed indices below, from the front as well as from the end.
    ASSERT_GT(z.size(), 10u);
    const bool fanuc = c.steuerung == Steuerung::Fanuc, grbl = c.steuerung == Steuerung::Grbl;

    // The safe first line with the work offset; the Fanuc frame.
    std::size_t erste = 0;
    if (fanuc) {
        EXPECT_EQ(z[0], "%");
        EXPECT_EQ(z[1], "O1000");
        EXPECT_EQ(z.back(), "%");
        erste = 2;
    }
    // The checks at the end count backwards: M30 is the last line, or the last but one for Fanuc,
    // where "%" closes the text. Before it come the retreat to the safe height and then the
    // spindle stop, in that order.
    EXPECT_EQ(z[erste], grbl ? "G17 G21 G90 G94 G55" : "G17 G21 G40 G49 G80 G90 G55");
    EXPECT_EQ(z[z.size() - (fanuc ? 2 : 1)], "M30");
    EXPECT_EQ(z[z.size() - (fanuc ? 3 : 2)], "M5");
    EXPECT_EQ(z[z.size() - (fanuc ? 4 : 3)], "G0 Z20.000");

    // The comment block names the module and its values.
    EXPECT_NE(prog.text.find("(Regelmaessiges Vieleck: D 100.000, n 6, Chi 30.000)"), std::string::npos);
    EXPECT_NE(prog.text.find("(Mittelpunkt X 12.500, Y -7.250)"), std::string::npos);

    // The patterns must match a whole word. Lengths and feeds need exactly three places, the other
    // addresses whole numbers. P is the exception: for Fanuc it must be whole ("P500"), while the
    // other dialects may write it with places ("P0.500").
    const std::regex koordinate(R"([XYZRIJKQF]-?\d+\.\d{3})");
    const std::regex ganzzahlig(R"([GMNOPSTDH]\d+)");
    const std::regex dezimal(R"([XYZRIJKQFP]-?\d+\.\d{3})");
    bool spindelAn = false, schnittVorSpindel = false;
    // In the ASCII check the cast to unsigned char matters: where char is signed, a UTF-8 byte
    // above 0x7F would be negative and would pass as less than 0x80.
    for (const std::string& l : z) {
        // Comments: ASCII, no parenthesis inside.
        for (char ch : l)
            EXPECT_TRUE(static_cast<unsigned char>(ch) < 0x80) << l;
        const auto auf = std::count(l.begin(), l.end(), '(');
        EXPECT_EQ(auf, std::count(l.begin(), l.end(), ')')) << l;
        EXPECT_LE(auf, 1) << l;
        // A comment has to fill its whole line; none may follow words of the program.
        if (auf == 1) {
            EXPECT_TRUE(l.front() == '(' && l.back() == ')') << l;
        }
        for (const std::string& w : worte(l)) {
            if (w == "%")
                continue;
            const char a = w.front();
            if (fanuc) {
                if (std::string("XYZRIJKQF").find(a) != std::string::npos)
                    EXPECT_TRUE(std::regex_match(w, koordinate)) << w << " in " << l;
                else
                    EXPECT_TRUE(std::regex_match(w, ganzzahlig)) << w << " in " << l;
            } else {
                EXPECT_TRUE(std::regex_match(w, a == 'P' ? dezimal : koordinate) ||
                            std::regex_match(w, ganzzahlig))
                    << w << " in " << l;
            }
            if (w == "M3")
                spindelAn = true;
            // Matches feeds, arcs and cycles, but neither G0 nor G80. As the words are taken in
            // program order, the flag shows that a cutting word came before the first M3.
            if (std::regex_match(w, std::regex("G[123]|G73|G8[1-9]")) && !spindelAn)
                schnittVorSpindel = true;
            if (grbl) {
                EXPECT_TRUE(w != "G73" && !std::regex_match(w, std::regex("G8[0-9]"))) << l;
                EXPECT_TRUE(w != "G41" && w != "G42") << l;
                EXPECT_NE(w, "M6") << l;
                EXPECT_NE(a, 'T') << l;
                EXPECT_NE(a, 'D') << l;
            }
        }
    }
    EXPECT_FALSE(schnittVorSpindel);
    EXPECT_TRUE(spindelAn);
    // For GRBL the change is done by hand: a message for the operator, then M0 to halt the
    // program. The other dialects call the tool with M6.
    if (grbl) {
        EXPECT_NE(prog.text.find("(Werkzeug T3 einsetzen, dann Zyklusstart)\nM0\n"), std::string::npos);
        EXPECT_EQ(prog.text.find("G80"), std::string::npos);
    } else {
        EXPECT_NE(prog.text.find("T3 M6\n"), std::string::npos);
    }
    if (c.art == Bearbeitung::G82) {
        // In the cycle line the P word stands between other words, so the blanks around it make
        // sure the whole word is found; GRBL gets a separate G4 line.
        const std::string dwell = grbl ? "G4 P0.500" : fanuc ? " P500 " : " P0.500 ";
        EXPECT_NE(prog.text.find(dwell), std::string::npos) << dwell;
    }
    if (c.art == Bearbeitung::G84) {
        EXPECT_NE(prog.text.find("F1500.000"), std::string::npos); // 1200 rpm times 1.25 mm
    }
    if (c.korrektur && !grbl) {
        EXPECT_NE(prog.text.find("G41 D3"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Dialekte, testing::ValuesIn(TextFaelle),
                         [](const testing::TestParamInfo<TextFall>& i) { return std::string(i.param.name); });

TEST(CncText, KommentareInAscii)
{
    // Umlauts become two letters and ß becomes ss; parentheses are dropped because they would end
    // the comment early. The dash is dropped as well, which leaves the two blanks before "Mass".
    EXPECT_EQ(CncKommentarText("Regelmäßiges Vieleck (Ö, Ü, ä) – Maß"),
              "Regelmaessiges Vieleck Oe, Ue, ae  Mass");
    // A value that rounds to zero must lose its minus sign.
    EXPECT_EQ(CncZahl(-0.0004), "0.000");
    EXPECT_EQ(CncZahl(2.0005), "2.001");
    EXPECT_EQ(CncZahl(-10), "-10.000");
    // Only the O line goes; both "%" lines stay.
    EXPECT_EQ(CncFuerInterpreter("%\nO1000\nG0 X1.000\n%\n"), "%\nG0 X1.000\n%\n");
}

// ---------------------------------------------------------------- wrong values

struct FalschFall {
    const char* name;
    Bearbeitung art;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*setzen)(CncParameter&);
    const char* meldung;
};

// Each entry spoils the otherwise valid values of parameter(). Several sit right on the limit: the
// depth equals R at 2, and R equals the safe height at 20, so equality must be refused too. With Q
// 0.1 the 12 mm from R to the depth would take 120 pecks, more than the 100 allowed.
const FalschFall FalschFaelle[] = {
    {"Tiefe_nicht_unter_R", Bearbeitung::G81, [](CncParameter& p) { p.tiefe = 2; },
     "Die Tiefe Z muss unter der Rückzugsebene R liegen."},
    {"R_nicht_unter_der_Sicherheitshoehe", Bearbeitung::G81, [](CncParameter& p) { p.rueckzug = 20; },
     "Die Rückzugsebene R muss unter der Sicherheitshöhe liegen."},
    {"Q_null_G83", Bearbeitung::G83, [](CncParameter& p) { p.zustellung = 0; },
     "Die Zustellung Q muss größer als 0 sein."},
    {"Q_negativ_G73", Bearbeitung::G73, [](CncParameter& p) { p.zustellung = -1; },
     "Die Zustellung Q muss größer als 0 sein."},
    {"Q_null_Kontur", Bearbeitung::KonturAussen, [](CncParameter& p) { p.zustellung = 0; },
     "Die Zustellung Q muss größer als 0 sein."},
    {"Vorschub_null", Bearbeitung::G81, [](CncParameter& p) { p.vorschub = 0; },
     "Der Vorschub F muss größer als 0 sein."},
    {"Drehzahl_null", Bearbeitung::G81, [](CncParameter& p) { p.drehzahl = 0; },
     "Die Drehzahl S muss größer als 0 sein."},
    {"Eintauchvorschub_null", Bearbeitung::KonturInnen, [](CncParameter& p) { p.eintauchvorschub = 0; },
     "Der Eintauchvorschub muss größer als 0 sein."},
    {"Steigung_null_G84", Bearbeitung::G84, [](CncParameter& p) { p.steigung = 0; },
     "Die Gewindesteigung muss größer als 0 sein."},
    {"Werkzeug_zu_breit_innen", Bearbeitung::KonturInnen, [](CncParameter& p) { p.durchmesser = 87; },
     "Das Werkzeug ist zu breit für die Innenkontur: der Werkzeugdurchmesser muss kleiner als 86,585 mm "
     "sein."},
    {"Radiuskorrektur_Seite_kuerzer_als_das_Werkzeug", Bearbeitung::KonturAussen,
     [](CncParameter& p) {
         // A side of the hexagon with D 100 is 50 long, the same as this tool, and equal is not
         // enough.
         p.radiuskorrektur = true;
         p.durchmesser = 50;
     },
     "Mit der Radiuskorrektur der Steuerung muss jede Seite der Kontur länger als der Werkzeugdurchmesser "
     "sein; "
     "ohne sie rechnet das Programm die Werkzeugbahn selbst."},
    {"Zu_viele_Pecks", Bearbeitung::G83, [](CncParameter& p) { p.zustellung = 0.1; },
     "Mit dieser Zustellung Q wären es mehr als 100 Zustellungen je Loch: bitte Q größer wählen."},
};

class FalscheWerte : public testing::TestWithParam<FalschFall> {};

TEST_P(FalscheWerte, MeldungUndKeinProgramm)
{
    const FalschFall& c = GetParam();
    const CncVorlage v = vorlage({true, 6, 0, 100, 0, 0}); // inscribed circle 86.603
    CncParameter p = parameter(Steuerung::LinuxCnc, c.art);
    // Proves that the values are accepted before setzen changes them, so the message below can
    // only come from that change.
    EXPECT_EQ(CncProgrammErzeugen(v, p).fehler, "") << "die Werte ohne den Fehler sind richtig";
    c.setzen(p);
    const CncProgramm prog = CncProgrammErzeugen(v, p);
    EXPECT_EQ(prog.fehler, c.meldung);
    EXPECT_EQ(prog.text, "");
    // After an error neither text nor path may be left over for a caller to use.
    EXPECT_TRUE(prog.bahn.stuecke.empty());
}

// These cases run under the name Tabelle/FalscheWerte, so the plain TEST below with the suite name
// FalscheWerte is a separate suite.
INSTANTIATE_TEST_SUITE_P(Tabelle, FalscheWerte, testing::ValuesIn(FalschFaelle),
                         [](const testing::TestParamInfo<FalschFall>& i) {
                             return std::string(i.param.name);
                         });

// Holes are no contour: the bolt circle offers only the cycles.
TEST(FalscheWerte, KonturNurVomVieleck)
{
    // The same parameters are accepted for a polygon in the table above; only the figure, and with
    // it v.kontur, differs here.
    const CncVorlage v = vorlage({false, 6, 0, 100, 0, 0});
    EXPECT_EQ(CncProgrammErzeugen(v, parameter(Steuerung::LinuxCnc, Bearbeitung::KonturAussen)).fehler,
              "Eine Kontur kann nur aus den Ecken eines Vielecks gefräst werden.");
}

} // namespace
