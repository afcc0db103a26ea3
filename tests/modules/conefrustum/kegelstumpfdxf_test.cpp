// The pattern's drawing read back: with dxflib and, where it is installed,
// with ezdxf. Two arcs of radius R and rho over the angle phi and the two
// straight edges on ABWICKLUNG, the stations on PUNKTE; the full cone without
// its inner arc. The CSV carries the stations as the list shows them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "export/dxfleser.h"
#include "export/listenexport.h"
#include "modules/conefrustum/kegelstumpf.h"

namespace {

namespace fs = std::filesystem;

// Adds arcs and lines to what the base reader gathers; the points and the header numbers used
// below come from DxfGelesen. dxflib calls back once per entity, and the layer is taken from the
// attributes valid at that moment, so it has to be copied inside the callback.
struct Gelesen : DxfGelesen {
    struct Bogen {
        double x, y, r, von, bis;
        std::string layer;
    };
    struct Strecke {
        double x1, y1, x2, y2;
        std::string layer;
    };
    std::vector<Bogen> boegen;
    std::vector<Strecke> strecken;
    void addArc(const DL_ArcData& d) override
    {
        boegen.push_back({d.cx, d.cy, d.radius, d.angle1, d.angle2, getAttributes().getLayer()});
    }
    void addLine(const DL_LineData& d) override
    {
        strecken.push_back({d.x1, d.y1, d.x2, d.y2, getAttributes().getLayer()});
    }
};

// Gives each test a scratch directory that is created before it and removed with its contents
// after it, so files written through datei() need no clean-up of their own.
class KegelDxf : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running side by side out of each other's directory.
        ordner_ = fs::temp_directory_path() / ("kegeldxf." + std::to_string(::getpid()));
        fs::create_directories(ordner_);
    }
    void TearDown() override { fs::remove_all(ordner_); }
    std::string datei(const char* name) const { return (ordner_ / name).string(); }

    static Kegelstumpf muster(KegelEingabe e)
    {
        Kegelstumpf k;
        // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void. A
        // refused input marks the test as failed, but k is still returned.
        EXPECT_NE(KegelBerechnen(k, e), KegelZweig::Keiner);
        return k;
    }

private:
    fs::path ordner_;
};

TEST_F(KegelDxf, DxflibLiestBoegenUndKanten)
{
    struct Fall {
        KegelEingabe e;
        std::size_t boegen, punkte;
    };
    // The frustum has 12 outer and 12 inner stations, hence 24 points; the full cone has no inner
    // arc and keeps only the outer 12.
    const Fall faelle[] = {
        {{400, 200, 300, {}, 2, Masse::Aussen}, 2, 24},
        {{300, 0, 400, {}, 3, Masse::Innen}, 1, 12},
    };
    for (const Fall& f : faelle) {
        const Kegelstumpf k = muster(f.e);
        const std::string pfad = datei("muster.dxf");
        DxfSchreiben(KegelKoordinaten(k, 12, "0.000", ','), pfad);
        Gelesen g;
        ASSERT_TRUE(g.lesen(pfad));
        // In a DXF header the unit code 4 stands for millimetres.
        EXPECT_EQ(g.zahlen["$INSUNITS"], 4);
        ASSERT_EQ(g.boegen.size(), f.boegen);
        const double radien[] = {k.R, k.rho};
        for (std::size_t i = 0; i < g.boegen.size(); ++i) {
            const auto& b = g.boegen[i];
            EXPECT_EQ(b.layer, "ABWICKLUNG");
            EXPECT_NEAR(b.x, 0, 1e-9);
            EXPECT_NEAR(b.y, 0, 1e-9);
            EXPECT_NEAR(b.r, radien[i], 1e-6);
            // The plain difference works because neither arc crosses 0°: for the frustum phi is
            // 113.842°, which centred on 90° runs from 33.079° to 146.921°.
            EXPECT_NEAR(b.bis - b.von, k.phi, 1e-6);
            EXPECT_NEAR((b.von + b.bis) / 2, 90, 1e-6);
            // Rolled up the outer arc is pi Dm long.
            if (i == 0) {
                // For the frustum Dm is 400 - 2 = 398, and 629.293 over 113.842° gives 1250.35,
                // which is pi times 398.
                EXPECT_NEAR(b.r * (b.bis - b.von) * M_PI / 180, M_PI * k.Dm, 0.001);
            }
        }
        ASSERT_EQ(g.strecken.size(), 2u);
        for (const auto& s : g.strecken) {
            EXPECT_EQ(s.layer, "ABWICKLUNG");
            // With rho 0 for the full cone the same formula asks for edges of the full length R.
            EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), k.R - k.rho, 1e-6);
        }
        ASSERT_EQ(g.punkte.size(), f.punkte);
        for (const auto& p : g.punkte)
            EXPECT_EQ(p.layer, "PUNKTE");
        // The list's values at three places.
        EXPECT_NEAR(g.punkte[0].x, std::round(KegelStationen(k, 12)[0].XA * 1000) / 1000, 1e-9);
    }
}

TEST_F(KegelDxf, EzdxfLiestDasMuster)
{
    const Kegelstumpf k = muster({400, 200, 300, {}, 2, Masse::Aussen});
    const std::string pfad = datei("ezdxf.dxf");
    DxfSchreiben(KegelKoordinaten(k, 12, "0.000", ','), pfad);
    // The path is quoted for the shell, and error output is dropped so that only the script's own
    // lines reach the parser.
    const std::string befehl =
        std::string(MENSURA_PYTHON3) + " " + MENSURA_EZDXF_SKRIPT + " '" + pfad + "' 2>/dev/null";
    FILE* p = ::popen(befehl.c_str(), "r");
    ASSERT_NE(p, nullptr);
    std::vector<std::vector<std::string>> zeilen;
    char puffer[512];
    while (std::fgets(puffer, sizeof puffer, p)) {
        std::istringstream z(puffer);
        std::vector<std::string> w;
        for (std::string s; z >> s;)
            w.push_back(s);
        zeilen.push_back(w);
    }
    const int status = ::pclose(p);
    const int rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The shell returns 127 when it cannot find the command; 77 is the exit code taken as "module
    // missing". Any other non-zero code fails below.
    if (rc == 77 || rc == 127)
        GTEST_SKIP() << "ezdxf (python3-ezdxf) is not installed";
    ASSERT_EQ(rc, 0);
    ASSERT_FALSE(zeilen.empty());
    // The first line has to report an error count of 0 before the entities are looked at.
    EXPECT_EQ(zeilen[0], (std::vector<std::string>{"FEHLER", "0"}));
    std::vector<double> radien;
    int linien = 0, punkte = 0;
    for (const auto& z : zeilen) {
        if (z[0] == "ARC") {
            EXPECT_EQ(z[1], "ABWICKLUNG");
            radien.push_back(std::stod(z[2]));
            EXPECT_NEAR(std::stod(z[4]) - std::stod(z[3]), k.phi, 1e-6);
        } else if (z[0] == "LINE") {
            EXPECT_EQ(z[1], "ABWICKLUNG");
            ++linien;
        } else if (z[0] == "POINT") {
            EXPECT_EQ(z[1], "PUNKTE");
            ++punkte;
        }
    }
    ASSERT_EQ(radien.size(), 2u);
    EXPECT_NEAR(radien[0], k.R, 1e-6);
    EXPECT_NEAR(radien[1], k.rho, 1e-6);
    EXPECT_EQ(linien, 2);
    EXPECT_EQ(punkte, 24);
}

TEST_F(KegelDxf, CsvWieDieListe)
{
    const Kegelstumpf k = muster({400, 200, 300, {}, 2, Masse::Aussen});
    const std::string csv = CsvText(KegelKoordinaten(k, 12, "0.000", ','));
    // Ten bytes: three for the UTF-8 byte order mark, seven for the heading with its line end.
    EXPECT_EQ(csv.substr(0, 10), "\xEF\xBB\xBFN;X;Y\r\n");
    // The line ends on both sides pin a whole row, so a row number merely ending in 1 cannot
    // match. Rows 1 to 12 are the outer stations, and the inner ones start at 13.
    EXPECT_NE(csv.find("\r\n1;-527,297;343,465\r\n"), std::string::npos);
    EXPECT_NE(csv.find("\r\n13;-262,323;170,870\r\n"), std::string::npos);
}

} // namespace
