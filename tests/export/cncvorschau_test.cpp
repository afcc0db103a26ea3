// The preview on the recording canvas: the holes with their numbers, the
// rapid moves between them dashed, the contour black and the tool centre's
// path blue, the start point red, everything inside the box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "drawing/aufzeichnung.h"
#include "export/cncvorschau.h"
#include "modules/boltcircle/lochkreis.h"
#include "modules/polygon/vieleck.h"

namespace {

using Art = Zeichenschritt::Art;

CncVorlage lochkreis(int n, double D)
{
    CncVorlage v;
    v.modul = "Lochkreis";
    v.n = n;
    v.D = D;
    v.punkte = Lochkreis_Punkte(n, 0, D, 30, -20);
    return v;
}

CncVorlage vieleck(int n, double D)
{
    CncVorlage v;
    v.modul = "Regelmäßiges Vieleck";
    v.n = n;
    v.D = D;
    v.punkte = Vieleck_Punkte(n, 0, D, 0, 0);
    v.kontur = true;
    return v;
}

std::vector<Zeichenschritt> linien(const Aufzeichnung& a, Farbe farbe, StiftStil stil)
{
    std::vector<Zeichenschritt> l;
    for (const auto& s : a.schritte)
        if ((s.art == Art::LineTo || s.art == Art::Arc) && s.pen.farbe == farbe && s.pen.stil == stil)
            l.push_back(s);
    return l;
}

void imKasten(const Aufzeichnung& a)
{
    for (const auto& s : a.schritte) {
        if (s.art != Art::LineTo && s.art != Art::MoveTo)
            continue;
        EXPECT_GE(s.p[0], CncVorschauRand - 1);
        EXPECT_LE(s.p[0], a.breite() - CncVorschauRand + 1);
        EXPECT_GE(s.p[1], CncVorschauRand - 1);
        EXPECT_LE(s.p[1], a.hoehe() - CncVorschauRand + 1);
    }
}

TEST(CncVorschau, LoecherMitNummernUndEilgaengen)
{
    CncParameter p;
    p.bearbeitung = Bearbeitung::G83;
    const CncProgramm prog = CncProgrammErzeugen(lochkreis(6, 100), p);
    ASSERT_EQ(prog.fehler, "");
    Aufzeichnung a(400, 300);
    CncVorschauZeichnen(a, prog.bahn, a.breite(), a.hoehe());
    // The rapid moves from hole to hole, dashed; no feed in the top view of a drilling.
    EXPECT_EQ(linien(a, clBlue, StiftStil::Dash).size(), 5u);
    EXPECT_TRUE(linien(a, clBlue, StiftStil::Solid).empty());
    EXPECT_TRUE(linien(a, clBlack, StiftStil::Solid).empty());
    const CncMassstab m = CncVorschauMassstab(prog.bahn, a.breite(), a.hoehe());
    for (int i = 1; i <= 6; ++i) {
        const Zeichenschritt* t = a.text(std::to_string(i));
        ASSERT_NE(t, nullptr) << i;
        // Beside its hole.
        EXPECT_NEAR(t->p[0], m.px(prog.bahn.punkte[i - 1].x), 10);
        EXPECT_NEAR(t->p[1], m.py(prog.bahn.punkte[i - 1].y), 20);
    }
    // Hole 1 is where the tool starts: the red mark on it.
    const Zeichenschritt* start = a.text("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->font.farbe, clRed);
    const auto kreise = a.von(Art::Ellipse);
    const bool markiert = std::any_of(kreise.begin(), kreise.end(), [&](const Zeichenschritt& e) {
        return e.brush.farbe == clRed && (e.p[0] + e.p[2]) / 2 == m.px(prog.bahn.punkte[0].x) &&
               (e.p[1] + e.p[3]) / 2 == m.py(prog.bahn.punkte[0].y);
    });
    EXPECT_TRUE(markiert);
    imKasten(a);
}

TEST(CncVorschau, KonturUndWerkzeugbahn)
{
    CncParameter p;
    p.bearbeitung = Bearbeitung::KonturAussen;
    p.durchmesser = 10;
    const CncProgramm prog = CncProgrammErzeugen(vieleck(6, 100), p);
    ASSERT_EQ(prog.fehler, "");
    Aufzeichnung a(400, 300);
    CncVorschauZeichnen(a, prog.bahn, a.breite(), a.hoehe());
    EXPECT_EQ(linien(a, clBlack, StiftStil::Solid).size(), 6u); // the closed hexagon
    const auto bahn = linien(a, clBlue, StiftStil::Solid);
    EXPECT_EQ(std::count_if(bahn.begin(), bahn.end(), [](const auto& s) { return s.art == Art::Arc; }), 6);
    EXPECT_EQ(std::count_if(bahn.begin(), bahn.end(), [](const auto& s) { return s.art == Art::LineTo; }),
              1 + 6 + 1 + 1); // in, the sides (the first in two halves), out
    EXPECT_TRUE(linien(a, clBlue, StiftStil::Dash).empty());
    imKasten(a);

    // The scale fits the path, not only the corners: the tool path is wider.
    const CncMassstab m = CncVorschauMassstab(prog.bahn, a.breite(), a.hoehe());
    EXPECT_LT(m.faktor, (300 - 2.0 * CncVorschauRand) / (100 * std::sqrt(3.0) / 2));
}

// 600 holes: only numbers that stand apart; the first is always there.
TEST(CncVorschau, VieleLoecherWenigerNummern)
{
    CncParameter p;
    const CncProgramm prog = CncProgrammErzeugen(lochkreis(600, 300), p);
    ASSERT_EQ(prog.fehler, "");
    Aufzeichnung a(400, 300);
    CncVorschauZeichnen(a, prog.bahn, a.breite(), a.hoehe());
    std::vector<const Zeichenschritt*> nummern;
    for (const auto& s : a.schritte)
        if (s.art == Art::TextOut && s.text != "Start")
            nummern.push_back(&s);
    ASSERT_NE(a.text("1"), nullptr);
    EXPECT_LT(nummern.size(), 600u);
    EXPECT_GT(nummern.size(), 10u);
    for (std::size_t i = 1; i < nummern.size(); ++i)
        EXPECT_GE(
            std::hypot(nummern[i]->p[0] - nummern[i - 1]->p[0], nummern[i]->p[1] - nummern[i - 1]->p[1]),
            CncVorschauNummernAbstand - 2);
    imKasten(a);
}

} // namespace
