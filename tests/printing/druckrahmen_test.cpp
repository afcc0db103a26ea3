// The page frame: scale, boxes, order of the steps, the paper of the job,
// and the flow of a point list over columns and pages.
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "printing/druckaufzeichnung.h"
#include "printing/druckrahmen.h"

namespace {

using Art = Zeichenschritt::Art;

// Millimetres at 300 dpi, as a printer of that resolution has them.
bool etwa300dpi(int pixel, double mm)
{
    return std::abs(pixel - mm * 300.0 / 25.4) <= 2.0;
}

DruckZeile zeile(const char* label, int labelX, int oben, int links, const char* wert)
{
    return {.label = label, .labelX = labelX, .oben = oben, .links = links, .wert = wert};
}

std::vector<std::string> zeilenListe(int n)
{
    std::vector<std::string> l;
    for (int i = 0; i < n; ++i)
        l.push_back("Z" + std::to_string(i));
    return l;
}

TEST(DruckRahmen, A4Mit300dpiHatEtwa11Komma8PixelProMillimeter)
{
    DruckAufzeichnung seiten;
    DruckInhalt inhalt;
    inhalt.zeilen.push_back(zeile("d oder Schlüsselweite", 135, 25, 110, "86,603"));
    ASSERT_EQ(DruckAuftrag(seiten, inhalt), DruckErgebnis::Gedruckt);

    const Papier papier = PapierVon(seiten);
    EXPECT_NEAR(papier.pixelProMmX, 11.8, 0.05);
    EXPECT_NEAR(papier.pixelProMmY, 11.8, 0.05);
    // The box from (110, 25) to (190, 37): about 1299 to 2244 pixels across.
    auto striche = seiten.aufzeichnung.von(Art::LineTo);
    auto start = seiten.aufzeichnung.von(Art::MoveTo);
    ASSERT_EQ(start.size(), 1u);
    ASSERT_EQ(striche.size(), 4u);
    EXPECT_TRUE(etwa300dpi(start[0].p[0], 110));
    EXPECT_TRUE(etwa300dpi(start[0].p[1], 25));
    EXPECT_TRUE(etwa300dpi(striche[0].p[0], 190));
    EXPECT_EQ(striche[0].p[1], start[0].p[1]);
    EXPECT_TRUE(etwa300dpi(striche[1].p[1], 37));
    EXPECT_EQ(striche[2].p[0], start[0].p[0]);
    EXPECT_EQ(striche[3].p[0], start[0].p[0]);
    EXPECT_EQ(striche[3].p[1], start[0].p[1]);
    for (const auto& s : striche) {
        EXPECT_EQ(s.pen.breite, 5);
        EXPECT_EQ(s.pen.stil, StiftStil::Solid);
        EXPECT_EQ(s.pen.farbe, clBlack);
    }
}

TEST(DruckRahmen, LabelWertUndKastenInDieserReihenfolgeUndSchrift)
{
    DruckAufzeichnung seiten;
    DruckInhalt inhalt;
    Papier figurPapier;
    inhalt.option = true;
    inhalt.figur = [&](Canvas& c, const Papier& p) {
        figurPapier = p;
        c.MoveTo(0, 0);
        c.LineTo(10, 10);
    };
    inhalt.zeilen.push_back(zeile("Duchmesser D", 139, 30, 110, "100,000"));
    inhalt.zeilen.push_back(zeile("Umfang", 145, 45, 110, "314,159"));
    inhalt.zusatzZeilen.push_back(zeile("Fläche A", 44, 110, 10, "7853,982"));
    ASSERT_EQ(DruckAuftrag(seiten, inhalt), DruckErgebnis::Gedruckt);
    // The figure is drawn on the device's paper, with the option.
    EXPECT_NEAR(figurPapier.pixelProMmX, 11.8, 0.05);
    EXPECT_NEAR(figurPapier.pixelProMmY, 11.8, 0.05);
    EXPECT_TRUE(figurPapier.option);

    // Figure, labels, values, boxes, then the option's labels, values, boxes.
    std::vector<std::string> folge;
    for (const auto& s : seiten.aufzeichnung.schritte) {
        if (s.art == Art::TextOut)
            folge.push_back(s.text);
        else if (s.art == Art::MoveTo)
            folge.push_back(s.pen.breite == 5 ? "Kasten" : "Figur");
    }
    const std::vector<std::string> erwartet = {"Figur",  "Duchmesser D", "Umfang",   "100,000",  "314,159",
                                               "Kasten", "Kasten",       "Fläche A", "7853,982", "Kasten"};
    EXPECT_EQ(folge, erwartet);

    const auto* label = seiten.aufzeichnung.text("Duchmesser D");
    const auto* wert = seiten.aufzeichnung.text("100,000");
    ASSERT_TRUE(label && wert);
    EXPECT_EQ(label->font.name, "MS Serif");
    EXPECT_EQ(label->font.punkte, 10);
    EXPECT_FALSE(label->font.fett);
    EXPECT_EQ(wert->font.name, "Arial");
    EXPECT_EQ(wert->font.punkte, 12);
    EXPECT_TRUE(wert->font.fett);
    EXPECT_EQ(wert->font.farbe, clBlack);
    // The value slot 5 mm right of the box's left edge and 7 mm below its top.
    EXPECT_TRUE(etwa300dpi(wert->p[0], 115));
    EXPECT_TRUE(etwa300dpi(wert->p[1], 37));
    EXPECT_TRUE(etwa300dpi(label->p[0], 139));
    EXPECT_TRUE(etwa300dpi(label->p[1], 30));
}

TEST(DruckRahmen, LeeresFeldDrucktNichts)
{
    DruckAufzeichnung seiten;
    DruckInhalt inhalt;
    inhalt.zeilen.push_back(zeile("Fläche A", 143, 60, 110, ""));
    ASSERT_EQ(DruckAuftrag(seiten, inhalt), DruckErgebnis::Gedruckt);
    auto texte = seiten.aufzeichnung.von(Art::TextOut);
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0].text, "Fläche A");
    EXPECT_EQ(seiten.aufzeichnung.von(Art::LineTo).size(), 4u); // the box is still drawn
}

// The pages of a job get the paper measured once from the device, with the
// job's option; a device of no millimetres gives no resolution, not a division by 0.
TEST(DruckRahmen, SeitenBekommenDasPapierDesGeraets)
{
    struct Fall {
        int breitePixel, hoehePixel;
        double breiteMm, hoeheMm;
        bool option;
        double pxX, pxY;
    };
    for (const Fall& f : {Fall{2000, 3000, 200, 150, true, 10, 20}, Fall{2395, 3424, 0, 0, false, 0, 0}}) {
        DruckAufzeichnung seiten(f.breitePixel, f.hoehePixel, f.breiteMm, f.hoeheMm);
        int gerufen = 0;
        Papier erhalten;
        const auto routine = [&](DruckSeiten& s, const Papier& p) {
            EXPECT_EQ(&s, &seiten);
            EXPECT_EQ(seiten.begonnen, 1); // inside the job
            EXPECT_EQ(seiten.beendet, 0);
            erhalten = p;
            ++gerufen;
            return true;
        };
        ASSERT_EQ(DruckAuftragSeiten(seiten, routine, f.option), DruckErgebnis::Gedruckt);
        EXPECT_EQ(gerufen, 1);
        EXPECT_EQ(seiten.beendet, 1);
        EXPECT_DOUBLE_EQ(erhalten.pixelProMmX, f.pxX);
        EXPECT_DOUBLE_EQ(erhalten.pixelProMmY, f.pxY);
        EXPECT_EQ(erhalten.option, f.option);
    }
}

TEST(DruckRahmen, DruckerLaesstSichNichtOeffnen)
{
    DruckAufzeichnung seiten;
    seiten.beginnenGelingt = false;
    bool figurGerufen = false;
    DruckInhalt inhalt;
    inhalt.figur = [&](Canvas&, const Papier&) { figurGerufen = true; };
    inhalt.zeilen.push_back(zeile("Umfang", 145, 45, 110, "1"));
    EXPECT_EQ(DruckAuftrag(seiten, inhalt), DruckErgebnis::NichtBegonnen);
    EXPECT_FALSE(figurGerufen);
    EXPECT_TRUE(seiten.aufzeichnung.schritte.empty());
    EXPECT_EQ(seiten.beendet, 0);
}

TEST(DruckRahmen, DruckerFaelltImAuftragAus)
{
    {
        DruckAufzeichnung seiten;
        seiten.neueSeiteGelingt = false;
        DruckInhalt inhalt;
        inhalt.liste = [] { return zeilenListe(601); };
        EXPECT_EQ(DruckAuftrag(seiten, inhalt), DruckErgebnis::Fehlgeschlagen);
        EXPECT_EQ(seiten.beendet, 1); // the job is still closed
    }
    {
        DruckAufzeichnung seiten;
        seiten.beendenGelingt = false;
        EXPECT_EQ(DruckAuftrag(seiten, DruckInhalt{}), DruckErgebnis::Fehlgeschlagen);
    }
    {
        DruckAufzeichnung seiten;
        DruckInhalt inhalt;
        inhalt.figur = [](Canvas&, const Papier&) { throw std::runtime_error("Druckerfehler"); };
        EXPECT_THROW(DruckAuftrag(seiten, inhalt), std::runtime_error);
    }
}

// A device of exactly 10 pixels a millimetre, 285 mm high: the bottom limit is
// 2650 pixels, the line pitch 40 pixels; on page 1 the line k = 40 of a column
// lies exactly on the limit (1050 + 1600).
class ListeAufZehnPixelProMm : public ::testing::Test {
protected:
    DruckAufzeichnung seiten{2000, 2850, 200.0, 285.0};

    void drucke(int zeilen)
    {
        DruckInhalt inhalt;
        inhalt.liste = [zeilen] { return zeilenListe(zeilen); };
        ASSERT_EQ(DruckAuftrag(seiten, inhalt), DruckErgebnis::Gedruckt);
    }
    // Lines of page n at the left (x 100) or right (x 1050) column.
    std::vector<const Zeichenschritt*> spalte(int n, bool links) const
    {
        std::vector<const Zeichenschritt*> r;
        for (const auto* t : seiten.texte(n))
            if (t->text[0] == 'Z' && t->p[0] == (links ? 100 : 1050))
                r.push_back(t);
        return r;
    }
};

TEST_F(ListeAufZehnPixelProMm, LinkeSpalteBisZurGrenzeRechteVorIhr)
{
    drucke(601);
    auto links = spalte(1, true);
    auto rechts = spalte(1, false);
    ASSERT_EQ(links.size(), 41u);  // the line at y = 2650 stays in the left column
    ASSERT_EQ(rechts.size(), 40u); // ... and moves on in the right one
    EXPECT_EQ(links.front()->p[1], 1050);
    EXPECT_EQ(links.back()->p[1], 2650);
    EXPECT_EQ(rechts.front()->text, "Z41");
    EXPECT_EQ(rechts.front()->p[1], 1050);
    EXPECT_EQ(rechts.back()->p[1], 2610);
    EXPECT_EQ(links.front()->font.name, "Arial");
    EXPECT_EQ(links.front()->font.punkte, 10);
    EXPECT_FALSE(links.front()->font.fett);

    // Pages 2 on: columns from y = 100, 64 lines each; 601 lines need six pages.
    ASSERT_EQ(seiten.seitenAnzahl(), 6);
    auto links2 = spalte(2, true);
    ASSERT_EQ(links2.size(), 64u);
    EXPECT_EQ(links2.front()->text, "Z81");
    EXPECT_EQ(links2.front()->p[1], 100);
    EXPECT_EQ(links2.back()->p[1], 2620);
    EXPECT_EQ(spalte(2, false).size(), 64u);
    EXPECT_EQ(spalte(6, true).size(), 8u);
    EXPECT_EQ(spalte(6, true).back()->text, "Z600");
    EXPECT_TRUE(spalte(6, false).empty());
}

TEST_F(ListeAufZehnPixelProMm, FolgeseitenTragenIhreNummer)
{
    drucke(601);
    EXPECT_EQ(seiten.text(1, "Seite 1"), nullptr);
    for (int n = 2; n <= 6; ++n) {
        const auto* kopf = seiten.text(n, "Seite " + std::to_string(n));
        ASSERT_NE(kopf, nullptr) << n;
        EXPECT_EQ(kopf->p[0], 666); // a third of the printable width
        EXPECT_EQ(kopf->p[1], 0);
        EXPECT_EQ(kopf->font.name, "Arial");
        EXPECT_EQ(kopf->font.punkte, 10);
        EXPECT_EQ(seiten.texte(n).front(), kopf); // before the page's lines
    }
}

TEST_F(ListeAufZehnPixelProMm, LinkeSpalteDerSiebtenSeiteHatKeineGrenze)
{
    // 41 + 40 on page 1, 128 on each of the pages 2 to 6: line 721 on is on page 7.
    drucke(800);
    ASSERT_EQ(seiten.seitenAnzahl(), 7);
    auto links7 = spalte(7, true);
    ASSERT_EQ(links7.size(), 79u);
    EXPECT_EQ(links7.front()->text, "Z721");
    EXPECT_EQ(links7.back()->p[1], 100 + 78 * 40); // far below the limit of 2650
    EXPECT_TRUE(spalte(7, false).empty());
    EXPECT_NE(seiten.text(7, "Seite 7"), nullptr);
}

TEST_F(ListeAufZehnPixelProMm, KurzeListeBleibtAufSeiteEins)
{
    drucke(7); // a hexagon and its heading
    EXPECT_EQ(seiten.seitenAnzahl(), 1);
    auto links = spalte(1, true);
    ASSERT_EQ(links.size(), 7u);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(links[k]->p[1], 1050 + 40 * k);
}

} // namespace
