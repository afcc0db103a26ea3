#pragma once
// LinuxCNC's stand-alone G-code interpreter rs274, unpacked (not installed)
// by scripts/abhaengigkeiten.sh into build/linuxcnc: a program is read as a
// controller reads it, and the canonical moves it prints (canned cycles
// expanded, cutter compensation applied) are parsed back into moves. No Qt.
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace rs274 {

struct Bewegung {
    enum Art { Eilgang, Vorschub, Bogen, Verweilen } art = Eilgang;
    double x = 0, y = 0, z = 0; // end point
    double mx = 0, my = 0;      // arcs: centre
    int drehung = 0;            // arcs: -1 clockwise, 1 counter-clockwise
};

struct Lauf {
    int rueckgabe = -1;
    std::string ausgabe; // the canonical moves
    std::string fehler;  // its complaints
    std::vector<Bewegung> bewegungen;
    bool gelesen() const { return rueckgabe == 0; }
};

// The folder the interpreter was unpacked into; empty when it is not there.
inline std::string Ordner(const char* vorgabe)
{
    const char* e = std::getenv("MENSURA_LINUXCNC");
    std::string o = e && *e ? e : (vorgabe ? vorgabe : "");
    if (o.empty())
        return {};
    std::ifstream probe(o + "/usr/bin/rs274");
    return probe ? o : std::string();
}

inline std::vector<double> zahlen(const std::string& zeile, std::size_t ab)
{
    std::vector<double> z;
    std::string rest = zeile.substr(ab);
    for (char& c : rest)
        if (c == ',' || c == '(' || c == ')')
            c = ' ';
    std::istringstream s(rest);
    double v;
    while (s >> v)
        z.push_back(v);
    return z;
}

inline std::vector<Bewegung> Zerlegen(const std::string& ausgabe)
{
    std::vector<Bewegung> b;
    std::istringstream s(ausgabe);
    std::string zeile;
    while (std::getline(s, zeile)) {
        auto teil = [&](const char* name) {
            const auto p = zeile.find(name);
            return p == std::string::npos ? std::string::npos : p + std::string(name).size();
        };
        std::size_t p;
        if ((p = teil("STRAIGHT_TRAVERSE(")) != std::string::npos ||
            (p = teil("STRAIGHT_FEED(")) != std::string::npos) {
            const auto z = zahlen(zeile, p);
            if (z.size() >= 3)
                b.push_back(
                    {zeile.find("TRAVERSE") != std::string::npos ? Bewegung::Eilgang : Bewegung::Vorschub,
                     z[0], z[1], z[2]});
        } else if ((p = teil("ARC_FEED(")) != std::string::npos) {
            const auto z = zahlen(zeile, p);
            if (z.size() >= 6)
                b.push_back({Bewegung::Bogen, z[0], z[1], z[5], z[2], z[3], static_cast<int>(z[4])});
        } else if ((p = teil("DWELL(")) != std::string::npos) {
            Bewegung d;
            d.art = Bewegung::Verweilen;
            if (!b.empty()) {
                d.x = b.back().x;
                d.y = b.back().y;
                d.z = b.back().z;
            }
            d.mx = zahlen(zeile, p).empty() ? 0 : zahlen(zeile, p)[0]; // the seconds
            b.push_back(d);
        }
    }
    return b;
}

// Reads the program as `rs274 -t tool.tbl -v empty.var -g program.ngc`. The
// tool table gives tool t the diameter d in millimetres; the stand-alone
// interpreter takes its table in inches (its machine unit without an ini
// file), so the table holds d / 25.4.
inline Lauf Lesen(const std::string& ordner, const std::string& programm, int werkzeug = 1, double d = 6)
{
    Lauf l;
    char vorlage[] = "/tmp/mensura-rs274-XXXXXX";
    const char* tmp = mkdtemp(vorlage);
    if (!tmp) {
        l.fehler = "kein Ordner";
        return l;
    }
    const std::string dir = tmp;
    {
        std::ofstream(dir + "/program.ngc") << programm;
        char zeile[128];
        std::snprintf(zeile, sizeof zeile, "T%d P%d D%.9f\n", werkzeug, werkzeug, d / 25.4);
        std::ofstream(dir + "/tool.tbl") << zeile;
        std::ofstream(dir + "/empty.var");
    }
    // HOME: the interpreter keeps its tool table in $HOME/.tool.mmap, which
    // runs side by side must not share.
    const std::string befehl = "cd '" + dir + "' && HOME='" + dir + "' LD_LIBRARY_PATH='" + ordner +
                               "/usr/lib:" + ordner + "/usr/lib/x86_64-linux-gnu' '" + ordner +
                               "/usr/bin/rs274' -t tool.tbl -v empty.var -g program.ngc 2>fehler.txt";
    if (FILE* p = popen(befehl.c_str(), "r")) {
        char puffer[65536];
        std::size_t k;
        while ((k = std::fread(puffer, 1, sizeof puffer, p)) > 0)
            l.ausgabe.append(puffer, k);
        const int status = pclose(p);
        l.rueckgabe = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    {
        std::ifstream f(dir + "/fehler.txt");
        std::stringstream s;
        s << f.rdbuf();
        l.fehler = s.str();
    }
    std::error_code weg;
    std::filesystem::remove_all(dir, weg);
    l.bewegungen = Zerlegen(l.ausgabe);
    return l;
}

} // namespace rs274
