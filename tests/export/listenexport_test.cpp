// The coordinate lists saved as a CSV table and as a DXF drawing: the texts
// of the table against the documented lists, every point of both files
// against the list shown, read back with dxflib and with ezdxf, and files
// that cannot be written.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "dxfleser.h"
#include "export/listenexport.h"
#include "modules/boltcircle/lochkreis.h"
#include "modules/polygon/vieleck.h"
#include "numedit/zahltext.h"

namespace fs = std::filesystem;

namespace {

// The constructor makes a fresh folder and the destructor removes it with all its content, also
// when an ASSERT leaves the test body early. A path from datei() is therefore good only while this
// object lives.
struct Ordner {
    fs::path pfad;
    Ordner()
    {
        // mkdtemp writes the chosen name over the six X in place, so it needs a string that can be
        // changed, not a literal.
        std::string vorlage = (fs::temp_directory_path() / "mensura-export-XXXXXX").string();
        pfad = ::mkdtemp(vorlage.data());
    }
    ~Ordner()
    {
        // With an error code remove_all reports a failure instead of throwing; an exception out of
        // a destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(pfad, ec);
    }
    // Only joins the path and creates nothing. The name may hold a folder of its own, as
    // "fehlt/liste.csv" does for the failing case.
    std::string datei(const std::string& name) const { return (pfad / name).string(); }
};

std::string lesen(const std::string& pfad)
{
    // Binary mode rules out any change of line ends, so the byte order mark and CR LF can be
    // compared byte by byte. A file that cannot be opened gives the empty text.
    std::ifstream ein(pfad, std::ios::binary);
    std::stringstream s;
    s << ein.rdbuf();
    return s.str();
}

Koordinatenliste vieleck(double n, double chi, double D, double Xm, double Ym, const std::string& maske,
                         char trenner)
{
    // The 0 stands where lochkreis() passes the hole diameter: a closed polyline has no holes to
    // draw.
    return {Vieleck_Punkte(n, chi, D, Xm, Ym), maske, trenner, Kontur::GeschlossenerZug, 0, "Vieleck"};
}

Koordinatenliste lochkreis(double n, double chi, double D, double Xm, double Ym, const std::string& maske,
                           char trenner)
{
    // The hole diameter comes from the program's own function; the tests check it against their
    // own figure, radius D / 40, which is 2.5 for D = 100.
    return {Lochkreis_Punkte(n, chi, D, Xm, Ym), maske,      trenner, Kontur::Bohrungen,
            LochDurchmesserDerZeichnung(D),      "Lochkreis"};
}

// The cut line of the development D = 100, alpha = 45, nine points, as its list computes them.
Koordinatenliste abwicklungNeunPunkte()
{
    // The mask and the decimal sign keep their defaults. The expected table of this list shows
    // what they give: three places and a comma, as in "39,270".
    Koordinatenliste l;
    l.kontur = Kontur::OffenerZug;
    const double pi = 3.14159265358979323846;
    // x runs along the circumference in steps of 100 * pi / 8 = 39.270, y follows the sine in
    // steps of 45 degrees. For i = 1 that is 39.270 and 50 + 35.355 = 85.355; i = 8 is back at
    // height 50, at x = 314.159.
    for (int i = 0; i <= 8; ++i)
        l.punkte.push_back({i * (100 * pi / 8), 50 + 50 * std::sin(i * 45 * pi / 180)});
    return l;
}

// "N3 X-5,000 Y0,000" -> the texts after X and Y.
std::pair<std::string, std::string> xyTexte(const std::string& zeile)
{
    // In "N3 X-5,000 Y0,000" the marks are found at 2 and 10, so X takes 10 - 2 - 2 = 6 characters
    // from 4 and Y the rest from 12. Both marks must be in the line.
    const auto x = zeile.find(" X");
    const auto y = zeile.find(" Y");
    return {zeile.substr(x + 2, y - x - 2), zeile.substr(y + 2)};
}

double zahl(std::string text)
{
    // stod expects the decimal sign of the C locale, a point unless the program sets another. A
    // text that already has a point passes unchanged.
    for (char& c : text)
        if (c == ',')
            c = '.';
    return std::stod(text);
}

std::vector<std::string> zeilen(const std::string& text)
{
    std::vector<std::string> z;
    std::size_t von = 0;
    // "a\r\nb\r\n" gives "a" (von 0, bis 1) and "b" (von 3, bis 4) and ends with von = 6, the size
    // of the text.
    for (std::size_t bis; (bis = text.find("\r\n", von)) != std::string::npos; von = bis + 2)
        z.push_back(text.substr(von, bis - von));
    // A rest after the last CR LF is not put into z, so this check is what reports it.
    EXPECT_EQ(von, text.size()) << "the last row ends without CR LF";
    return z;
}

// The decimal sign is set again before each test, so that no test depends on what an earlier one
// left behind.
class ExportTest : public ::testing::Test {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

// --- CSV: the documented lists ---

struct CsvFall {
    // Becomes part of the test's name, so it must be unique among the cases and hold only letters,
    // digits and underscores.
    const char* name;
    Koordinatenliste liste;
    // The whole file text with byte order mark, heading and line ends, since the comparison is for
    // equality and not for parts.
    std::string erwartet;
};

// The lists in the parameters are built before SetUp runs; the decimal sign is in place by the
// time CsvText turns their numbers into texts.
class CsvTabelle : public ::testing::TestWithParam<CsvFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
};

TEST_P(CsvTabelle, TextWieDieListe)
{
    EXPECT_EQ(CsvText(GetParam().liste), GetParam().erwartet);
}

// The three bytes are the UTF-8 byte order mark. Semicolons between the fields leave the comma
// free to be the decimal sign.
const std::string Kopf = "\xEF\xBB\xBFN;X;Y\r\n";

// The expected texts can be worked out by hand: the hexagon's second corner is 50 * cos 60 = 25
// and 50 * sin 60 = 43.30127019, the single hole 50 * cos 260 = -8.682 and 50 * sin 260 = -49.240.
// A zero carries no minus sign, and an empty list still gives the heading row.
INSTANTIATE_TEST_SUITE_P(
    Listen, CsvTabelle,
    ::testing::Values(
        // Four corners on a circle of 10: the angles 0, 90, 180 and 270 are exact.
        CsvFall{"Viereck_Komma", vieleck(4, 0, 10, 0, 0, "0.000", ','),
                Kopf + "1;5,000;0,000\r\n2;0,000;5,000\r\n3;-5,000;0,000\r\n4;0,000;-5,000\r\n"},
        CsvFall{"Viereck_Punkt", vieleck(4, 0, 10, 0, 0, "0.000", '.'),
                Kopf + "1;5.000;0.000\r\n2;0.000;5.000\r\n3;-5.000;0.000\r\n4;0.000;-5.000\r\n"},
        // One hole at -100 degrees is listed at 260 degrees.
        CsvFall{"EinLoch", lochkreis(1, -100, 100, 0, 0, "0.000", ','), Kopf + "1;-8,682;-49,240\r\n"},
        CsvFall{"Sechseck_AchtStellen", vieleck(6, 0, 100, 0, 0, "0.00000000", ','),
                Kopf + "1;50,00000000;0,00000000\r\n2;25,00000000;43,30127019\r\n"
                       "3;-25,00000000;43,30127019\r\n4;-50,00000000;0,00000000\r\n"
                       "5;-25,00000000;-43,30127019\r\n6;25,00000000;-43,30127019\r\n"},
        CsvFall{"Abwicklung_NeunPunkte", abwicklungNeunPunkte(),
                Kopf + "1;0,000;50,000\r\n2;39,270;85,355\r\n3;78,540;100,000\r\n4;117,810;85,355\r\n"
                       "5;157,080;50,000\r\n6;196,350;14,645\r\n7;235,619;0,000\r\n8;274,889;14,645\r\n"
                       "9;314,159;50,000\r\n"},
        CsvFall{"LeereListe", Koordinatenliste{}, Kopf}),
    [](const auto& info) { return std::string(info.param.name); });

// --- CSV and DXF against the list the page shows ---

struct ListenFall {
    const char* name;
    // Chooses the module in liste() and in memo() alike; both must take the same branch, or the
    // file would be held against another figure's list.
    bool lochkreis;
    double n, chi, D, Xm, Ym;
    const char* maske;
    // The decimal sign of the list itself. Cases with a point run while SetUp has set the comma,
    // so the file has to follow this value.
    char trenner;
};

// liste() gives what is exported and memo() what the page shows, both from the same parameters, so
// the expected values need not be written down for each case.
class GegenDieListe : public ::testing::TestWithParam<ListenFall> {
protected:
    void SetUp() override { SetzeDezimalzeichen(','); }
    Koordinatenliste liste() const
    {
        const ListenFall& f = GetParam();
        return f.lochkreis ? lochkreis(f.n, f.chi, f.D, f.Xm, f.Ym, f.maske, f.trenner)
                           : vieleck(f.n, f.chi, f.D, f.Xm, f.Ym, f.maske, f.trenner);
    }
    // The point lines of the memo (without the heading).
    std::vector<std::string> memo() const
    {
        const ListenFall& f = GetParam();
        auto z = f.lochkreis ? Lochkreis_Liste(f.n, f.chi, f.D, f.Xm, f.Ym, f.maske, f.trenner, true)
                             : Vieleck_Liste(f.n, f.chi, f.D, f.Xm, f.Ym, f.maske, f.trenner, true);
        // Without the heading, entry i belongs to point i of the drawing and to row i + 1 of the
        // table.
        z.erase(z.begin());
        return z;
    }
};

TEST_P(GegenDieListe, CsvZeileJePunktMitDenTextenDerListe)
{
    const auto memoZeilen = memo();
    const auto csv = zeilen(CsvText(liste()));
    // An ASSERT, because the loop below reads csv[i + 1]; the extra row is the heading.
    ASSERT_EQ(csv.size(), memoZeilen.size() + 1);
    EXPECT_EQ(csv[0], "\xEF\xBB\xBFN;X;Y");
    for (std::size_t i = 0; i < memoZeilen.size(); ++i) {
        const auto [x, y] = xyTexte(memoZeilen[i]);
        // Compared as texts and not as numbers, so places, decimal sign and minus sign must agree
        // with the page too.
        EXPECT_EQ(csv[i + 1], std::to_string(i + 1) + ";" + x + ";" + y) << memoZeilen[i];
    }
}

TEST_P(GegenDieListe, DxfMitDxflibGelesen)
{
    const Ordner o;
    const std::string pfad = o.datei("liste.dxf");
    const Koordinatenliste l = liste();
    DxfSchreiben(l, pfad);
    // The last "EOF\n" must take up the last four bytes, with nothing after it. An empty file
    // fails as well: rfind gives npos, the right side npos - 3.
    EXPECT_EQ(lesen(pfad).rfind("EOF\n"), lesen(pfad).size() - 4);

    DxfGelesen d;
    ASSERT_TRUE(d.lesen(pfad));
    // AC1009 is the DXF version of AutoCAD R11 and R12; unit 4 in the next check means
    // millimetres.
    EXPECT_EQ(d.texte["$ACADVER"], "AC1009");
    EXPECT_EQ(d.zahlen["$INSUNITS"], 4);
    EXPECT_NE(std::find(d.layer.begin(), d.layer.end(), "PUNKTE"), d.layer.end());
    EXPECT_NE(std::find(d.layer.begin(), d.layer.end(), "KONTUR"), d.layer.end());

    const auto memoZeilen = memo();
    ASSERT_EQ(d.punkte.size(), memoZeilen.size());
    for (std::size_t i = 0; i < memoZeilen.size(); ++i) {
        const auto [x, y] = xyTexte(memoZeilen[i]);
        // The drawing holds the listed, rounded value: with three places an unrounded coordinate
        // could be off by up to 0.0005, far more than the 1e-6 allowed here.
        EXPECT_NEAR(d.punkte[i].x, zahl(x), 1e-6) << memoZeilen[i];
        EXPECT_NEAR(d.punkte[i].y, zahl(y), 1e-6) << memoZeilen[i];
        EXPECT_EQ(d.punkte[i].layer, "PUNKTE");
    }
    if (GetParam().lochkreis) {
        EXPECT_TRUE(d.zuege.empty());
        ASSERT_EQ(d.kreise.size(), memoZeilen.size());
        for (std::size_t i = 0; i < d.kreise.size(); ++i) {
            // Compared exactly: centre and point must be the same number, not two results that lie
            // close together.
            EXPECT_EQ(d.kreise[i].x, d.punkte[i].x);
            EXPECT_EQ(d.kreise[i].y, d.punkte[i].y);
            // 2 of 40 is a twentieth of the radius and so a fortieth of D: D = 250 gives holes of
            // radius 6.25.
            EXPECT_DOUBLE_EQ(d.kreise[i].r, GetParam().D / 40); // 2 mm on a circle of 40 mm radius
            EXPECT_EQ(d.kreise[i].layer, "KONTUR");
        }
    } else {
        EXPECT_TRUE(d.kreise.empty());
        ASSERT_EQ(d.zuege.size(), 1u);
        // Bit 1 of the flags closes the polyline. The first corner is then not repeated at the
        // end, which is why there are as many corners as points.
        EXPECT_EQ(d.zuege[0].flags & 1, 1) << "the polygon is a closed polyline";
        EXPECT_EQ(d.zuege[0].layer, "KONTUR");
        ASSERT_EQ(d.zuege[0].ecken.size(), d.punkte.size());
        for (std::size_t i = 0; i < d.punkte.size(); ++i) {
            EXPECT_EQ(d.zuege[0].ecken[i].x, d.punkte[i].x);
            EXPECT_EQ(d.zuege[0].ecken[i].y, d.punkte[i].y);
        }
    }
}

// The cases cover two, three, four and eight places, both decimal signs, negative centres, a
// single hole and 600 points, where a slip in order or numbering would show.
INSTANTIATE_TEST_SUITE_P(
    Listen, GegenDieListe,
    ::testing::Values(ListenFall{"Sechseck", false, 6, 0, 100, 0, 0, "0.000", ','},
                      ListenFall{"Vieleck600_Mitte_Chi", false, 600, 17.5, 123.456, 12.5, -3.25, "0.000",
                                 ','},
                      ListenFall{"Vieleck7_Punkt_ZweiStellen", false, 7, -90, 55.5, -1000, 2000, "0.00", '.'},
                      ListenFall{"Vieleck5_AchtStellen", false, 5, 33.33, 0.01, 0, 0, "0.00000000", ','},
                      ListenFall{"Lochkreis8", true, 8, 30, 100, 0, 0, "0.000", ','},
                      ListenFall{"Lochkreis600_VierStellen", true, 600, -45, 250, 7, 8, "0.0000", ','},
                      ListenFall{"EinLoch_Minus270", true, 1, -270, 80, 0, 0, "0.000", '.'}),
    [](const auto& info) { return std::string(info.param.name); });

// --- the development's open line ---

TEST_F(ExportTest, AbwicklungAlsOffenerZugDurchDieGelistetenWerte)
{
    const Ordner o;
    const std::string pfad = o.datei("abwicklung.dxf");
    DxfSchreiben(abwicklungNeunPunkte(), pfad);
    DxfGelesen d;
    ASSERT_TRUE(d.lesen(pfad));
    ASSERT_EQ(d.zuege.size(), 1u);
    EXPECT_EQ(d.zuege[0].flags & 1, 0) << "the cut line is open";
    // These are the listed values with three places. The tolerance of 1e-9 makes the rounding part
    // of the test: the computed 39.2699 instead of 39.270 would fail.
    const double x[] = {0, 39.270, 78.540, 117.810, 157.080, 196.350, 235.619, 274.889, 314.159};
    const double y[] = {50, 85.355, 100, 85.355, 50, 14.645, 0, 14.645, 50};
    ASSERT_EQ(d.zuege[0].ecken.size(), 9u);
    ASSERT_EQ(d.punkte.size(), 9u);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NEAR(d.zuege[0].ecken[i].x, x[i], 1e-9);
        EXPECT_NEAR(d.zuege[0].ecken[i].y, y[i], 1e-9);
        EXPECT_NEAR(d.punkte[i].x, x[i], 1e-9);
        EXPECT_NEAR(d.punkte[i].y, y[i], 1e-9);
    }
}

// Further drawings: each an open polyline on its own layer, at full size (not
// rounded to the list's places), inside the extents; the CSV has only the points.
TEST_F(ExportTest, WeitereZuegeAufEigenenLayern)
{
    const Ordner o;
    const std::string pfad = o.datei("zuege.dxf");
    Koordinatenliste l = abwicklungNeunPunkte();
    // The second line returns to its first point and must still come back as open. The third
    // shares its layer name with the second and lies far to the left of the other points.
    l.zuege = {{"ABZWEIG", {{0, 6.69873}, {39.2699, 0}, {78.5398, 6.69873}}},
               {"LOCH", {{-25, 0}, {0, 26.1799}, {25, 0}, {0, -26.1799}, {-25, 0}}},
               {"LOCH", {{-400, -3}, {-399, -3}}}};
    DxfSchreiben(l, pfad);
    DxfGelesen d;
    ASSERT_TRUE(d.lesen(pfad));
    // Compared with its order, and "LOCH" stands here once although two lines use it.
    const std::vector<std::string> layer{"0", DxfLayerPunkte, DxfLayerKontur, "ABZWEIG", "LOCH"};
    EXPECT_EQ(d.layer, layer);
    ASSERT_EQ(d.zuege.size(), 4u);
    EXPECT_EQ(d.zuege[0].layer, DxfLayerKontur);
    // Polyline 0 is the contour of the points, so polyline i belongs to l.zuege[i - 1].
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(d.zuege[i].flags & 1, 0) << i;
        EXPECT_EQ(d.zuege[i].layer, l.zuege[i - 1].layer) << i;
        ASSERT_EQ(d.zuege[i].ecken.size(), l.zuege[i - 1].punkte.size()) << i;
        for (std::size_t k = 0; k < d.zuege[i].ecken.size(); ++k) {
            // Exact equality shows that these coordinates are not rounded: with three places
            // 39.2699 would come back as 39.27.
            EXPECT_EQ(d.zuege[i].ecken[k].x, l.zuege[i - 1].punkte[k].x);
            EXPECT_EQ(d.zuege[i].ecken[k].y, l.zuege[i - 1].punkte[k].y);
        }
    }
    EXPECT_EQ(d.punkte.size(), 9u);
    EXPECT_EQ(CsvText(l), CsvText(abwicklungNeunPunkte()));
}

// --- files that cannot be written ---

TEST_F(ExportTest, OrdnerFehltOderNameIstOrdner)
{
    const Ordner o;
    const Koordinatenliste l = vieleck(6, 0, 100, 0, 0, "0.000", ',');
    // A folder takes the name the file should get, for the second case.
    fs::create_directory(o.pfad / "ordner.csv");
    struct Fall {
        std::string pfad, grund;
    };
    const Fall faelle[] = {
        {o.datei("fehlt/liste.csv"), "Der Ordner ist nicht vorhanden."},
        {o.datei("ordner.csv"), "Unter diesem Namen steht ein Ordner."},
        {"", "Es ist kein Dateiname angegeben."},
    };
    // Both writers go through the same cases and must name the same reason for each.
    for (const Fall& f : faelle)
        for (auto schreiben : {&CsvSchreiben, &DxfSchreiben}) {
            try {
                schreiben(l, f.pfad);
                // Reached only when the writer returns without an exception, which is a failure
                // here.
                ADD_FAILURE() << f.pfad << " was written";
            } catch (const Exportfehler& e) {
                EXPECT_EQ(e.what(), f.grund) << f.pfad;
            }
        }
    // Nothing is left behind: only the folder of the second case.
    std::vector<std::string> inhalt;
    // An unfinished or temporary file of either writer would show up in this listing. With one
    // entry expected, the iterator's unspecified order does not matter.
    for (const auto& e : fs::directory_iterator(o.pfad))
        inhalt.push_back(e.path().filename().string());
    EXPECT_EQ(inhalt, std::vector<std::string>{"ordner.csv"});
    EXPECT_TRUE(fs::is_empty(o.pfad / "ordner.csv"));
}

TEST_F(ExportTest, VorhandeneDateiWirdGanzErsetztUndBehaeltIhreRechte)
{
    const Ordner o;
    const std::string pfad = o.datei("liste.csv");
    {
        std::ofstream alt(pfad, std::ios::binary);
        // Much longer than the new table, so writing over it without cutting it off would leave
        // some x at the end. The inner block closes the stream before the export starts.
        alt << std::string(5000, 'x');
    }
    ::chmod(pfad.c_str(), 0640);
    const Koordinatenliste l = vieleck(4, 0, 10, 0, 0, "0.000", ',');
    CsvSchreiben(l, pfad);
    EXPECT_EQ(lesen(pfad), CsvText(l));
    struct stat st {};
    ASSERT_EQ(::stat(pfad.c_str(), &st), 0);
    // The mask removes the file type bits. 0640 was set with chmod, so the umask of the test run
    // has no part in it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // One entry: neither a temporary file nor a copy of the old one stays in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(o.pfad), fs::directory_iterator()), 1);
}

// --- a second reader: ezdxf ---

struct EzdxfAusgabe {
    // Stays -1 when the command could not be started, and is -1 too when it did not end by itself.
    int rc = -1;
    // One entry for each line of output, split into words at the blanks.
    std::vector<std::vector<std::string>> zeilen;
};

EzdxfAusgabe ezdxfLesen(const std::string& dxf)
{
    EzdxfAusgabe a;
    // The quotes keep a path with blanks one argument; messages on the error output are dropped,
    // since only the printed lines and the exit code count.
    const std::string befehl =
        std::string(MENSURA_PYTHON3) + " " + MENSURA_EZDXF_SKRIPT + " '" + dxf + "' 2>/dev/null";
    FILE* p = ::popen(befehl.c_str(), "r");
    if (!p)
        return a;
    char puffer[512];
    // Reads at most 511 characters at a time; a longer line would arrive as two entries.
    while (std::fgets(puffer, sizeof puffer, p)) {
        std::istringstream z(puffer);
        std::vector<std::string> w;
        for (std::string s; z >> s;)
            w.push_back(s);
        a.zeilen.push_back(w);
    }
    // pclose waits for the end of the command and returns a wait status, from which the exit code
    // has to be taken with the macros.
    const int status = ::pclose(p);
    a.rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return a;
}

TEST_F(ExportTest, EzdxfLiestDieselbenPunkte)
{
    struct Fall {
        Koordinatenliste liste;
        std::vector<std::string> memo;
    };
    const Fall faelle[] = {
        {vieleck(6, 30, 100, 10, 20, "0.000", ','), Vieleck_Liste(6, 30, 100, 10, 20, "0.000", ',', true)},
        {lochkreis(8, 10, 100, -5, 5, "0.0000", '.'),
         Lochkreis_Liste(8, 10, 100, -5, 5, "0.0000", '.', true)},
    };
    const Ordner o;
    for (const Fall& f : faelle) {
        const std::string pfad = o.datei("ezdxf.dxf");
        DxfSchreiben(f.liste, pfad);
        const EzdxfAusgabe a = ezdxfLesen(pfad);
        // 127 is the shell's code for a command it cannot find; 77 is treated the same way.
        // GTEST_SKIP leaves the test, so the second list is not tried either.
        if (a.rc == 77 || a.rc == 127)
            GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
        ASSERT_EQ(a.rc, 0);
        ASSERT_GE(a.zeilen.size(), 4u);
        EXPECT_EQ(a.zeilen[0], (std::vector<std::string>{"VERSION", "AC1009"}));
        EXPECT_EQ(a.zeilen[1], (std::vector<std::string>{"INSUNITS", "4"}));
        EXPECT_EQ(a.zeilen[2], (std::vector<std::string>{"FEHLER", "0"}));
        const auto& layer = a.zeilen[3];
        EXPECT_EQ(layer[0], "LAYER");
        for (const char* name : {"KONTUR", "PUNKTE"})
            EXPECT_NE(std::find(layer.begin(), layer.end(), name), layer.end()) << name;
        std::vector<std::vector<std::string>> punkte, rest;
        // Both groups keep the order of the output, so punkte[i] and rest[i] can be compared
        // below.
        for (std::size_t i = 4; i < a.zeilen.size(); ++i)
            (a.zeilen[i][0] == "POINT" ? punkte : rest).push_back(a.zeilen[i]);
        // Here the memo still has its heading, hence the - 1 and the i + 1 in the loop.
        ASSERT_EQ(punkte.size(), f.memo.size() - 1);
        for (std::size_t i = 0; i < punkte.size(); ++i) {
            const auto [x, y] = xyTexte(f.memo[i + 1]);
            EXPECT_EQ(punkte[i][1], "PUNKTE");
            EXPECT_NEAR(std::stod(punkte[i][2]), zahl(x), 1e-6) << f.memo[i + 1];
            EXPECT_NEAR(std::stod(punkte[i][3]), zahl(y), 1e-6) << f.memo[i + 1];
        }
        if (f.liste.kontur == Kontur::Bohrungen) {
            ASSERT_EQ(rest.size(), punkte.size());
            for (std::size_t i = 0; i < rest.size(); ++i) {
                EXPECT_EQ(rest[i][0], "CIRCLE");
                EXPECT_EQ(rest[i][2], punkte[i][2]);
                EXPECT_EQ(rest[i][3], punkte[i][3]);
                // D is 100 in this case: 100 / 40 = 2.5.
                EXPECT_DOUBLE_EQ(std::stod(rest[i][4]), 2.5);
            }
        } else {
            ASSERT_EQ(rest.size(), punkte.size() + 1);
            // One line for the polyline and one for each corner, hence the + 1. The corner lines
            // name no layer, so x and y stand one place further left than in a POINT line.
            EXPECT_EQ(rest[0], (std::vector<std::string>{"POLYLINE", "KONTUR", "1", "6"}));
            for (std::size_t i = 0; i < punkte.size(); ++i) {
                EXPECT_EQ(rest[i + 1][1], punkte[i][2]);
                EXPECT_EQ(rest[i + 1][2], punkte[i][3]);
            }
        }
    }
}

} // namespace
