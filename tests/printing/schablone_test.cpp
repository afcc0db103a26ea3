// The shared full-size template on the recording print job: each layer in its
// pen and font, a text only where it fits (a right-aligned one ending at its
// point), a polyline across sheets laid out in whole pixels, the lines of a
// template too large to print never made, and the print command's lines.
#include "printing/schablone.h"

#include <gtest/gtest.h>

#include <cmath>

#include "printing/druckaufzeichnung.h"

namespace {

using Art = Zeichenschritt::Art;

Papier PapierVon(const DruckAufzeichnung& s)
{
    return {s.breitePixel() / s.breiteMm(), s.hoehePixel() / s.hoeheMm(), false};
}

// 300 mm wide and 50 mm high: two sheets upright, one across. A grey dashed
// diagonal and a blue line, a text at each end of the top edge.
Vollschablone Streifen()
{
    Vollschablone s;
    s.titel = "Streifen 1:1";
    s.rechts = 300;
    s.oben = 50;
    SchablonenEbene hilfe{
        .farbe = clGray, .linieMm = SchabloneHilfslinie, .stil = StiftStil::Dash, .punkte = 9};
    hilfe.zuege.push_back({{0, 0}, {150, 25}, {300, 50}});
    hilfe.texte.push_back({1, 49, "links"});
    hilfe.texte.push_back({299, 49, "rechts", true});
    hilfe.texte.push_back({185, 30, "über den Rand eines Blattes hinaus"}); // sheet 2 begins at 186.8
    SchablonenEbene marke{.farbe = clBlue, .linieMm = SchabloneMarkenlinie};
    marke.zuege.push_back({{10, 10}, {20, 10}});
    s.ebenen = {hilfe, marke};
    return s;
}

TEST(Schablone, EbenenTexteUndBlaetter)
{
    DruckAufzeichnung seiten;
    ASSERT_TRUE(SchabloneDrucken(seiten, PapierVon(seiten), Streifen(), "L 300"));
    const SchablonenPlan p = SchablonePlanen(Streifen(), seiten.breiteMm(), seiten.hoeheMm());
    ASSERT_EQ(seiten.seitenAnzahl(), 2);
    ASSERT_EQ(p.spalten, 2);
    const double proMm = PapierVon(seiten).pixelProMmX;
    for (int n = 1; n <= 2; ++n) {
        EXPECT_NE(seiten.text(n, SchablonenBlattName(1, n)), nullptr);
        EXPECT_NE(seiten.text(n, "Streifen 1:1   L 300"), nullptr);
        for (const Zeichenschritt& z : seiten.seite(n))
            if (z.art == Art::LineTo && z.pen.farbe == clGray) {
                EXPECT_EQ(z.pen.stil, StiftStil::Dash);
                EXPECT_EQ(z.pen.breite, static_cast<int>(std::lround(SchabloneHilfslinie * proMm)));
            } else if (z.art == Art::LineTo && z.pen.farbe == clBlue) {
                EXPECT_EQ(n, 1);
                EXPECT_EQ(z.pen.breite, static_cast<int>(std::lround(SchabloneMarkenlinie * proMm)));
            }
    }
    // Each text on the sheet it fits on, in its layer's colour and size; the
    // right-aligned one ends 1 mm inside the template's right edge.
    const Zeichenschritt* links = seiten.text(1, "links");
    const Zeichenschritt* rechts = seiten.text(2, "rechts");
    ASSERT_NE(links, nullptr);
    ASSERT_NE(rechts, nullptr);
    EXPECT_EQ(seiten.text(2, "links"), nullptr);
    EXPECT_EQ(seiten.text(1, "rechts"), nullptr);
    EXPECT_EQ(links->font.farbe, clGray);
    EXPECT_EQ(links->font.punkte, 9);
    Aufzeichnung mass;
    mass.font = rechts->font;
    const double ende = p.links(1) + (rechts->p[0] + mass.TextWidth("rechts")) / proMm - SchabloneSeitenrand;
    EXPECT_NEAR(ende, 299, 2 / proMm);
    // Across a sheet's edge: on neither sheet.
    for (int n = 1; n <= 2; ++n)
        EXPECT_EQ(seiten.text(n, "über den Rand eines Blattes hinaus"), nullptr) << n;
}

// The diagonal goes on where the next sheet takes it up: at the second sheet's
// left window edge the two sheets draw it at the same height, to the pixel.
TEST(Schablone, ZugUeberDieBlaetter)
{
    DruckAufzeichnung seiten;
    ASSERT_TRUE(SchabloneDrucken(seiten, PapierVon(seiten), Streifen(), ""));
    const SchablonenPlan p = SchablonePlanen(Streifen(), seiten.breiteMm(), seiten.hoeheMm());
    const double proMm = PapierVon(seiten).pixelProMmX;
    const int fensterLinks = static_cast<int>(std::lround(SchabloneSeitenrand * proMm));
    const int schritt = static_cast<int>(std::lround((p.fensterBreite - SchabloneUeberlappung) * proMm));
    // The y of the grey line at pixel column x of page n.
    auto hoehe = [&](int n, int x) {
        const auto schritte = seiten.seite(n);
        for (std::size_t i = 1; i < schritte.size(); ++i) {
            const Zeichenschritt& a = schritte[i - 1];
            const Zeichenschritt& b = schritte[i];
            if (a.art == Art::MoveTo && b.art == Art::LineTo && b.pen.farbe == clGray &&
                std::min(a.p[0], b.p[0]) <= x && std::max(a.p[0], b.p[0]) >= x && a.p[0] != b.p[0])
                return a.p[1] + (b.p[1] - a.p[1]) * (x - a.p[0]) / static_cast<double>(b.p[0] - a.p[0]);
        }
        return -1.0;
    };
    const double aufEins = hoehe(1, fensterLinks + schritt), aufZwei = hoehe(2, fensterLinks);
    ASSERT_GT(aufEins, 0);
    EXPECT_NEAR(aufEins, aufZwei, 1.0);
}

// A template too large for the sheets never makes its lines; a printable one
// makes them once for all its sheets.
TEST(Schablone, LinienNurFuerDruckbare)
{
    int gemacht = 0;
    Vollschablone s;
    s.rechts = 1e6;
    s.oben = 1e6;
    s.ebenenMachen = [&gemacht] {
        ++gemacht;
        return std::vector<SchablonenEbene>(1);
    };
    DruckAufzeichnung seiten;
    EXPECT_FALSE(SchablonePlanen(s, seiten.breiteMm(), seiten.hoeheMm()).druckbar());
    EXPECT_FALSE(SchabloneDrucken(seiten, PapierVon(seiten), s, ""));
    EXPECT_EQ(gemacht, 0);
    s.rechts = 300;
    s.oben = 10;
    EXPECT_TRUE(SchabloneDrucken(seiten, PapierVon(seiten), s, ""));
    EXPECT_EQ(gemacht, 1);
    EXPECT_EQ(seiten.seitenAnzahl(), 2);
    for (double leer : {0.0, -5.0, std::nan("")}) {
        s.rechts = leer;
        EXPECT_FALSE(SchablonePlanen(s, seiten.breiteMm(), seiten.hoeheMm()).druckbar()) << leer;
    }
}

// The print command: its line while the values are missing, when too large,
// and how many sheets upright or across; it prints the sheets it names.
TEST(Schablone, Befehl)
{
    const SchablonenBefehlTexte texte{
        .knopf = "&Streifen", .fehlt = "Erst Werte.", .zuGross = "Zu groß.", .was = "Streifen"};
    const double b = 2395 * 25.4 / 300, h = 3424 * 25.4 / 300;
    struct Fall {
        double breite, hoehe;
        bool bereit;
        const char* zeile;
        bool kann;
    } faelle[] = {
        {300, 50, false, "Erst Werte.", false},
        {270, 50, true, "Streifen auf 1 Blatt quer, 5 mm überlappend", true},
        {150, 50, true, "Streifen auf 1 Blatt hochkant, 5 mm überlappend", true},
        {150, 500, true, "Streifen auf 2 Blättern hochkant, 5 mm überlappend", true},
        {1e5, 1e5, true, "Zu groß.", false},
    };
    for (const Fall& f : faelle) {
        Vollschablone s = Streifen();
        s.rechts = f.breite;
        s.oben = f.hoehe;
        const ZusatzDruck z = SchablonenBefehl(texte, s, f.bereit, "");
        EXPECT_EQ(z.knopf, "&Streifen");
        const ZusatzStand stand = z.stand(b, h);
        EXPECT_EQ(stand.hinweis, f.zeile);
        EXPECT_EQ(stand.bereit, f.kann);
        EXPECT_EQ(z.quer(b, h), SchabloneQuer(s, b, h));
        if (!f.kann)
            continue;
        DruckAufzeichnung seiten;
        ASSERT_EQ(DruckAuftragSeiten(seiten, z.seiten), DruckErgebnis::Gedruckt);
        EXPECT_EQ(seiten.seitenAnzahl(), static_cast<int>(SchablonePlanen(s, b, h).blaetter()));
    }
}

} // namespace
