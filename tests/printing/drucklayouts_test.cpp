// The printed layouts of the polygon, the bolt circle and the plane figures on an
// A4 page at 300 dpi, and the texts the print dialog shows per module.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <cmath>

#include "printing/druckaufzeichnung.h"
#include "printing/druckplan.h"
#include "shell/modul.h"
#include "support/testumgebung.h"

namespace {

using Art = Zeichenschritt::Art;

// True when a pixel coordinate lies within two pixels of the given millimetres at 300 dpi. For 110
// mm the exact place is 1299.2, so 1298 to 1301 pass; the slack absorbs rounding and a device
// scale that is not exactly 300 dpi.
bool etwa300dpi(int pixel, double mm)
{
    return std::abs(pixel - mm * 300.0 / 25.4) <= 2.0;
}

// One printed row: its label, its box and its value, with all positions in millimetres on the
// page.
struct Reihe {
    const char* name;
    int modus;
    const char* label;
    // Top left of the label text; in the table ly equals the top of the box, y1.
    int lx, ly;
    // Opposite corners of the box, top left and bottom right.
    int x1, y1, x2, y2;
    // Where the value starts. It sits 7 mm below the top of the box and 5 mm right of its left
    // edge, so a box at (110, 10) has its value at (115, 17). The two count rows differ: their box
    // starts at 153 and the value at 169.
    int wx, wy;
    // Object name of the field whose value belongs in the box. Modules 5 to 8 reuse names, so the
    // name need not match the label: NumEdit_Kreis_Umfang carries the inner diameter in mode 6 and
    // the diagonal "Eckenmaß e" in mode 7.
    const char* feld;
};

// GoogleTest finds this overload by argument lookup and shows the row's name in failure messages
// instead of the bytes of the struct.
void PrintTo(const Reihe& r, std::ostream* os)
{
    *os << r.name;
}

// Every field prints its own name, so each value shows where its field went.
std::string nameAlsWert(const TNumEdit* f)
{
    // The leading "=" keeps a printed value distinct from the labels.
    return "=" + f->objectName().toStdString();
}

// The plan of module m, with the module selected.
std::optional<DruckPlan> planVon(TestUmgebung& env, int modus)
{
    env.auswaehlen(modus);
    Modul* m = env.form().ModulFuerModus(modus);
    // An empty result has two possible causes: no module exists for the mode, or the module offers
    // nothing to print.
    return m ? m->Druck() : std::nullopt;
}

// The mode must have a module, since its pointer is used unchecked. The result is null if the
// module's memo is not a QPlainTextEdit.
QPlainTextEdit* memoVon(TestUmgebung& env, int modus)
{
    return qobject_cast<QPlainTextEdit*>(env.form().ModulFuerModus(modus)->Memo());
}

// Replaces the whole memo text; an empty list clears it. Each line gets a newline, so the text
// ends in an empty last paragraph, which must not count as a line of the list when it is read
// back.
void memoFuellen(QPlainTextEdit* memo, const std::vector<std::string>& zeilen)
{
    QString t;
    for (const auto& z : zeilen)
        t += QString::fromStdString(z) + QLatin1Char('\n');
    memo->setPlainText(t);
}

// Looks for a MoveTo at the top left corner followed directly by four LineTo steps around the box.
// A candidate that fails does not end the search, because other steps may start at the same point.
bool kastenGezeichnet(const Aufzeichnung& a, int x1, int y1, int x2, int y2)
{
    const auto& s = a.schritte;
    // Written as i + 4 < size because the size is unsigned: size - 4 would wrap around for a
    // recording of fewer than four steps.
    for (std::size_t i = 0; i + 4 < s.size(); ++i) {
        if (s[i].art != Art::MoveTo || !etwa300dpi(s[i].p[0], x1) || !etwa300dpi(s[i].p[1], y1))
            continue;
        // Clockwise from the start and back to it. For the box (110, 10) to (190, 22) the targets
        // are (190, 10), (190, 22), (110, 22) and (110, 10).
        const int ecken[4][2] = {{x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
        bool ok = true;
        for (int e = 0; e < 4; ++e) {
            const auto& l = s[i + 1 + e];
            // The pen width is part of the match, so lines of another width at the same place do
            // not pass as a box.
            ok = ok && l.art == Art::LineTo && l.pen.breite == 5 && etwa300dpi(l.p[0], ecken[e][0]) &&
                 etwa300dpi(l.p[1], ecken[e][1]);
        }
        if (ok)
            return true;
    }
    return false;
}

class LayoutZeile : public ::testing::TestWithParam<Reihe> {};

// Prints the module's page without figure and without option, then looks up the row's label, value
// and box in the recording. Each row builds its own environment, so no state carries over between
// rows.
TEST_P(LayoutZeile, LabelKastenUndWertStehenAnIhrerStelle)
{
    const Reihe& r = GetParam();
    TestUmgebung env;
    const auto plan = planVon(env, r.modus);
    // Has to stop the test here, since the plan is dereferenced below.
    ASSERT_TRUE(plan);
    DruckAufzeichnung seiten;
    ASSERT_EQ(DruckAuftrag(seiten, DruckInhaltAus(*plan, {}, false, nameAlsWert)), DruckErgebnis::Gedruckt);

    const auto* label = seiten.aufzeichnung.text(r.label);
    ASSERT_NE(label, nullptr) << r.label;
    EXPECT_TRUE(etwa300dpi(label->p[0], r.lx)) << label->p[0];
    EXPECT_TRUE(etwa300dpi(label->p[1], r.ly)) << label->p[1];
    EXPECT_EQ(label->font.name, "MS Serif");

    const auto* wert = seiten.aufzeichnung.text(std::string("=") + r.feld);
    ASSERT_NE(wert, nullptr) << r.feld;
    EXPECT_TRUE(etwa300dpi(wert->p[0], r.wx)) << wert->p[0];
    EXPECT_TRUE(etwa300dpi(wert->p[1], r.wy)) << wert->p[1];
    EXPECT_EQ(wert->font.name, "Arial");
    EXPECT_TRUE(wert->font.fett);

    EXPECT_TRUE(kastenGezeichnet(seiten.aufzeichnung, r.x1, r.y1, r.x2, r.y2));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Layouts, LayoutZeile, ::testing::Values(
    Reihe{"Eck_D",        1, "Duchmesser D",          139, 10, 110, 10, 190, 22, 115, 17, "Num_nDurchmesser"},
    Reihe{"Eck_d",        1, "d oder Schlüsselweite", 135, 25, 110, 25, 190, 37, 115, 32, "Num_nInnkreis"},
    Reihe{"Eck_Alpha",    1, "Winkel Alpha",          140, 40, 110, 40, 190, 52, 115, 47, "Num_nAlpha"},
    Reihe{"Eck_Sehne",    1, "Sehnenlänge S",         140, 55, 110, 55, 190, 67, 115, 62, "Num_nSehne"},
    Reihe{"Eck_Flaeche",  1, "Fläche A",              143, 70, 110, 70, 190, 82, 115, 77, "Num_nFlaeche"},
    Reihe{"Eck_Chi",      1, "Winkel Chi",            115, 85, 110, 85, 147, 97, 115, 92, "Num_nChi"},
    Reihe{"Eck_Anzahl",   1, "Anzahl der Ecken",      156, 85, 153, 85, 190, 97, 169, 92, "Num_nAnzahl"},
    Reihe{"LK_D",         2, "Duchmesser D",          139, 35, 110, 35, 190, 47, 115, 42, "Num_GL_D"},
    Reihe{"LK_Alpha",     2, "Winkel Alpha",          140, 50, 110, 50, 190, 62, 115, 57, "Num_GL_Alpha"},
    Reihe{"LK_Chi",       2, "Winkel Chi",            115, 65, 110, 65, 147, 77, 115, 72, "Num_GL_Chi"},
    Reihe{"LK_Anzahl",    2, "Anzahl der Löcher",     156, 65, 153, 65, 190, 77, 169, 72, "Num_GL_Anzahl"},
    Reihe{"Kreis_D",      5, "Duchmesser D",          139, 30, 110, 30, 190, 42, 115, 37, "NumEdit_Kreis_D"},
    Reihe{"Kreis_Umfang", 5, "Umfang",                145, 45, 110, 45, 190, 57, 115, 52, "NumEdit_Kreis_Umfang"},
    Reihe{"Kreis_Flaeche",5, "Fläche A",              143, 60, 110, 60, 190, 72, 115, 67, "NumEdit_Kreis_Flaeche"},
    Reihe{"Ring_D",       6, "Außenduchmesser D",     135, 30, 110, 30, 190, 42, 115, 37, "NumEdit_Kreis_D"},
    Reihe{"Ring_d",       6, "Innenduchmesser d",     135, 45, 110, 45, 190, 57, 115, 52, "NumEdit_Kreis_Umfang"},
    Reihe{"Ring_Flaeche", 6, "Fläche",                145, 60, 110, 60, 190, 72, 115, 67, "NumEdit_Kreis_Flaeche"},
    Reihe{"Reck_L",       7, "Länge L",               144, 25, 110, 25, 190, 37, 115, 32, "NumEditReck_a"},
    Reihe{"Reck_b",       7, "Breite b",              144, 40, 110, 40, 190, 52, 115, 47, "NumEdit_Kreis_D"},
    Reihe{"Reck_e",       7, "Eckenmaß e",            139, 55, 110, 55, 190, 67, 115, 62, "NumEdit_Kreis_Umfang"},
    Reihe{"Reck_Flaeche", 7, "Fläche",                145, 70, 110, 70, 190, 82, 115, 77, "NumEdit_Kreis_Flaeche"},
    Reihe{"Reck_Umfang",  7, "Umfang",                145, 85, 110, 85, 190, 97, 115, 92, "NumEditUmfang"},
    Reihe{"Raute_L",      8, "Länge L",               144, 25, 110, 25, 190, 37, 115, 32, "NumEditReck_a"},
    Reihe{"Raute_L1",     8, "Seitenlänge L1",        139, 40, 110, 40, 190, 52, 115, 47, "NumEdit_Kreis_D"},
    Reihe{"Raute_b",      8, "Breite b",              144, 55, 110, 55, 190, 67, 115, 62, "NumEdit_Kreis_Umfang"},
    Reihe{"Raute_Flaeche",8, "Fläche",                145, 70, 110, 70, 190, 82, 115, 77, "NumEdit_Kreis_Flaeche"},
    Reihe{"Raute_Umfang", 8, "Umfang",                145, 85, 110, 85, 190, 97, 115, 92, "NumEditUmfang"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct Umfang {
    // Mode of the module and the number of rows its plan must have.
    int modus;
    std::size_t kaesten;
};

// Complements the row test, which finds the rows it expects but would not notice an additional
// one. The counts match the table above: seven rows for mode 1, four for mode 2, and so on. A row
// added to a layout needs a change in both places.
TEST(Layouts, JedesLayoutHatGenauSeineKaesten)
{
    TestUmgebung env;
    for (const Umfang u :
         {Umfang{1, 7}, Umfang{2, 4}, Umfang{5, 3}, Umfang{6, 3}, Umfang{7, 5}, Umfang{8, 5}}) {
        const auto plan = planVon(env, u.modus);
        ASSERT_TRUE(plan) << u.modus;
        EXPECT_EQ(plan->zeilen.size(), u.kaesten) << u.modus;
        EXPECT_TRUE(plan->figur);
        for (const DruckFeld& z : plan->zeilen)
            EXPECT_NE(z.feld, nullptr) << u.modus;
    }
    // These modules have no print plan at all, in contrast to a plan with no rows.
    for (int modus : {4, 19})
        EXPECT_FALSE(planVon(env, modus)) << modus;
}

// The polygon's list is printed only with "Mit Text Ausdrucken" checked; the figure
// is drawn first, in the print variant, whatever the option.
TEST(Layouts, VieleckListeNurMitOption)
{
    TestUmgebung env;
    const auto plan = planVon(env, 1);
    ASSERT_TRUE(plan);
    // The plan refers to the memo widget itself and not to a copy of its text, which is why the
    // memo can be filled after the plan was made.
    EXPECT_EQ(plan->memo, memoVon(env, 1));
    memoFuellen(memoVon(env, 1), {"Ein Regelmäßiges Vieleck mit 4 Ecken", "N1 X5,000 Y0,000",
                                  "N2 X0,000 Y5,000", "N3 X-5,000 Y0,000", "N4 X0,000 Y-5,000"});
    // Counts the calls of the figure over both jobs, so a job that skips the figure shows up at
    // the end.
    int figurImDruck = 0;
    for (bool option : {false, true}) {
        // The figure gets the printer's paper with the option of the dialog.
        auto figur = [&](Canvas&, const Papier& p) {
            EXPECT_NEAR(p.pixelProMmX, 11.8, 0.05);
            EXPECT_EQ(p.option, option);
            ++figurImDruck;
        };
        DruckAufzeichnung seiten;
        ASSERT_EQ(DruckAuftrag(seiten, DruckInhaltAus(*plan, figur, option, nameAlsWert)),
                  DruckErgebnis::Gedruckt);
        // The first and the last line of the list stand for the whole of it.
        const auto* kopf = seiten.aufzeichnung.text("Ein Regelmäßiges Vieleck mit 4 Ecken");
        const auto* letzte = seiten.aufzeichnung.text("N4 X0,000 Y-5,000");
        if (!option) {
            EXPECT_EQ(kopf, nullptr);
        } else {
            ASSERT_TRUE(kopf && letzte);
            EXPECT_TRUE(etwa300dpi(kopf->p[0], 10));
            EXPECT_TRUE(etwa300dpi(kopf->p[1], 105));
            // The last line has index 4 and the line pitch is 4 mm, so it lies at 105 + 16 = 121
            // mm, about pixel 1429.
            EXPECT_TRUE(etwa300dpi(letzte->p[1], 105 + 4 * 4));
            EXPECT_EQ(seiten.seitenAnzahl(), 1);
        }
    }
    EXPECT_EQ(figurImDruck, 2);
}

// Reads the list through the print content without running a job. One line in must give exactly
// one line out, so the empty paragraph after the final newline is dropped.
TEST(Layouts, LochkreisListeAusMemoGL)
{
    TestUmgebung env;
    const auto plan = planVon(env, 2);
    ASSERT_TRUE(plan);
    memoFuellen(memoVon(env, 2), {"Ein Regelmäßiger Lochkreis mit 1 Loch"});
    DruckInhalt i = DruckInhaltAus(*plan, {}, true, nameAlsWert);
    // Checked with ASSERT because the list is a callable that the next step invokes.
    ASSERT_TRUE(i.liste);
    const auto zeilen = i.liste();
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0], "Ein Regelmäßiger Lochkreis mit 1 Loch");
}

// The bolt circle's drawing rebuilds its list while the text view is shown: the
// page carries the list as the drawing left it, not as it was before.
TEST(Layouts, ListeWirdNachDerFigurGelesen)
{
    TestUmgebung env;
    const auto plan = planVon(env, 2);
    ASSERT_TRUE(plan);
    QPlainTextEdit* memo = memoVon(env, 2);
    memoFuellen(memo, {"Ein Regelmäßiger Lochkreis mit 8 Löchern", "N1 X50,000 Y0,000"});
    // Stands in for the module's drawing: it draws nothing and only swaps the memo text while the
    // job runs.
    auto figur = [&](Canvas&, const Papier&) {
        memoFuellen(memo, {"Ein Regelmäßiger Lochkreis mit 1 Loch", "N1 X-8,682 Y-49,240"});
    };
    DruckAufzeichnung seiten;
    // The content is put together before the job calls the figure. The new point can reach the
    // page only if the memo is read after that call; a copy taken while building the content would
    // print the old one.
    ASSERT_EQ(DruckAuftrag(seiten, DruckInhaltAus(*plan, figur, true, nameAlsWert)), DruckErgebnis::Gedruckt);
    EXPECT_NE(seiten.aufzeichnung.text("N1 X-8,682 Y-49,240"), nullptr);
    EXPECT_EQ(seiten.aufzeichnung.text("N1 X50,000 Y0,000"), nullptr);
}

// The plane figures have no option: a checked box left from another module adds nothing.
TEST(Layouts, EbeneFigurenOhneOption)
{
    TestUmgebung env;
    for (int modus : {5, 6, 7, 8}) {
        const auto plan = planVon(env, modus);
        ASSERT_TRUE(plan);
        // The option is passed as checked on purpose; neither extra rows nor a list may result
        // from it.
        DruckInhalt i = DruckInhaltAus(*plan, {}, true, nameAlsWert);
        EXPECT_TRUE(i.zusatzZeilen.empty());
        EXPECT_FALSE(i.liste);
    }
}

// One state of the print dialog: the module, the length of its list, and the texts expected for
// them.
struct DialogReihe {
    const char* name;
    int modus;
    // Number of lines put into the memo beforehand; ignored for modules without one. The option
    // appears for two lines or more, while a single line counts like an empty list, as a heading
    // without points would.
    int listenZeilen;
    bool druckbar;
    const char* label;
    const char* option;
    bool optionSichtbar;
    const char* erklaerung;
};

void PrintTo(const DialogReihe& r, std::ostream* os)
{
    *os << r.name;
}

class DialogTexte : public ::testing::TestWithParam<DialogReihe> {};

// Brings up the module, fills its memo, and only then asks for the plan, because the texts and the
// visibility of the option depend on the list at that moment.
TEST_P(DialogTexte, ProModul)
{
    const auto& r = GetParam();
    TestUmgebung env;
    // The start screen is reached through its menu handler and not through the mode selection used
    // for the other modules.
    if (r.modus == 50)
        env.form().Info1Click();
    else
        env.auswaehlen(r.modus);
    if (Modul* m = env.form().ModulFuerModus(r.modus); m && m->Memo()) {
        std::vector<std::string> zeilen;
        for (int i = 0; i < r.listenZeilen; ++i)
            zeilen.push_back("Zeile " + std::to_string(i));
        memoFuellen(qobject_cast<QPlainTextEdit*>(m->Memo()), zeilen);
    }
    // Asks the active module, as opposed to the one looked up by mode, so the row also depends on
    // the selection having taken effect. With no active module there is no plan.
    Modul* m = env.form().AktivesModul();
    const auto t = m ? m->Druck() : std::nullopt;
    EXPECT_EQ(t.has_value(), r.druckbar);
    // Rows that are not printable end here: for them the missing plan is the whole expectation,
    // and their text columns are not compared.
    if (!t)
        return;
    EXPECT_EQ(t->labelDruck, r.label);
    EXPECT_EQ(t->optionSichtbar, r.optionSichtbar);
    // The caption matters only while the option is shown, so hidden rows leave it empty in the
    // table.
    if (r.optionSichtbar) {
        EXPECT_EQ(t->option, r.option);
    }
    EXPECT_EQ(t->erklaerung, r.erklaerung);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Module, DialogTexte, ::testing::Values(
    DialogReihe{"VieleckMitListe", 1, 7, true, "Regelmäßiges N-Eck", "Mit Text Ausdrucken", true,
        "Wenn Sie zur Grafik auch den Text zum N-Eck ausdrucken wollen, müßen Sie diese Option einschalten."},
    DialogReihe{"VieleckOhneListe", 1, 0, true, "Regelmäßiges N-Eck", "", false,
        "Wenn Sie auch den Text zum N-Eck ausdrucken wollen, müßen Sie nach einer berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen )."},
    DialogReihe{"VieleckEineZeile", 1, 1, true, "Regelmäßiges N-Eck", "", false,
        "Wenn Sie auch den Text zum N-Eck ausdrucken wollen, müßen Sie nach einer berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen )."},
    DialogReihe{"LochkreisMitListe", 2, 2, true, "Lochkreis", "Mit Text Ausdrucken", true,
        "Wenn Sie zur Grafik auch den Text Lochkreis ausdrucken wollen, müßen Sie diese Option einschalten."},
    DialogReihe{"LochkreisOhneListe", 2, 0, true, "Lochkreis", "", false,
        "Wenn Sie auch den Text zum Lochkreis ausdrucken wollen, müßen Sie nach einer berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen )."},
    DialogReihe{"Kreis", 5, 0, true, "Kreis", "", false, ""},
    DialogReihe{"Parallelogramm", 8, 0, true, "Parallelogramm", "", false, ""},
    DialogReihe{"BeliebigesDreieck", 10, 0, true, "Beliebiges Dreieck", "Mit Höhe und Fläche", true,
        "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese Option einschalten."},
    DialogReihe{"Kreisabschnitt", 11, 0, true, "Kreisabschnitt", "", false, ""},
    DialogReihe{"Einheiten", 18, 0, true, "Einheitenumrechnung", "", false, ""},
    DialogReihe{"Stahl", 4, 0, false, "Es liegt kein Objekt zum Drucken vor.", "", false, ""},
    DialogReihe{"Grad", 19, 0, false, "Es liegt kein Objekt zum Drucken vor.", "", false, ""},
    DialogReihe{"Startbild", 50, 0, false, "Es liegt kein Objekt zum Drucken vor.", "", false, ""}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

} // namespace
