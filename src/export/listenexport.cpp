#include "export/listenexport.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include <dl_dxf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "numedit/zahltext.h"

namespace fs = std::filesystem;

Exportfehler::Exportfehler(const std::string& grund) : std::runtime_error(grund) {}

namespace {

std::string grundFuer(int fehler)
{
    switch (fehler) {
    case EACCES:
    case EPERM:
        return "Sie haben keine Berechtigung, in diesem Ordner zu schreiben.";
    case ENOENT:
    case ENOTDIR:
        return "Der Ordner ist nicht vorhanden.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT:
        return "Auf dem Datenträger ist kein Platz mehr.";
    case EISDIR:
        return "Unter diesem Namen steht ein Ordner.";
    default:
        return "Systemfehler " + std::to_string(fehler) + " (" + std::strerror(fehler) + ").";
    }
}

// The permissions a new file gets: those of the file it replaces, else the usual ones.
mode_t rechteFuer(const fs::path& ziel)
{
    struct stat st {};
    if (::stat(ziel.c_str(), &st) == 0)
        return st.st_mode & 07777;
    const mode_t maske = ::umask(0);
    ::umask(maske);
    return 0666 & ~maske;
}

// Writes the file beside the target under a temporary name (schreiben gets
// that name and fills it) and then puts it in the target's place: a failure
// on the way leaves the target as it was.
void ersetzen(const std::string& pfad, const std::function<void(const std::string&)>& schreiben)
{
    if (pfad.empty())
        throw Exportfehler("Es ist kein Dateiname angegeben.");
    fs::path ziel(pfad);
    std::error_code ec;
    if (fs::is_symlink(ziel, ec)) {
        const fs::path echt = fs::weakly_canonical(ziel, ec);
        if (!ec)
            ziel = echt;
    }
    if (fs::is_directory(ziel, ec))
        throw Exportfehler(grundFuer(EISDIR));
    const fs::path ordner = ziel.has_parent_path() ? ziel.parent_path() : fs::path(".");
    std::string name = ".";
    name += ziel.filename().string();
    name += ".XXXXXX";
    std::string vorlage = (ordner / name).string();
    const int fd = ::mkstemp(vorlage.data());
    if (fd < 0)
        throw Exportfehler(grundFuer(errno));
    ::fchmod(fd, rechteFuer(ziel));
    ::close(fd);
    try {
        schreiben(vorlage);
    } catch (...) {
        ::unlink(vorlage.c_str());
        throw;
    }
    if (::rename(vorlage.c_str(), ziel.c_str()) != 0) {
        const int fehler = errno;
        ::unlink(vorlage.c_str());
        throw Exportfehler(grundFuer(fehler));
    }
}

void textSchreiben(const std::string& pfad, const std::string& text)
{
    const int fd = ::open(pfad.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (fd < 0)
        throw Exportfehler(grundFuer(errno));
    const char* p = text.data();
    std::size_t rest = text.size();
    while (rest > 0) {
        const ssize_t n = ::write(fd, p, rest);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int fehler = errno;
            ::close(fd);
            throw Exportfehler(grundFuer(fehler));
        }
        p += n;
        rest -= static_cast<std::size_t>(n);
    }
    if (::close(fd) != 0)
        throw Exportfehler(grundFuer(errno));
}

// dxflib reports no write errors: a file that does not end with the EOF
// group was not written completely.
void dxfPruefen(const std::string& pfad)
{
    std::ifstream ein(pfad, std::ios::binary | std::ios::ate);
    if (!ein)
        throw Exportfehler(grundFuer(errno ? errno : EIO));
    const std::streamoff laenge = ein.tellg();
    const std::streamoff ende = std::min<std::streamoff>(laenge, 16);
    std::string schluss(static_cast<std::size_t>(ende), '\0');
    ein.seekg(laenge - ende);
    ein.read(schluss.data(), ende);
    if (!ein || schluss.find("EOF") == std::string::npos)
        throw Exportfehler("Die Datei wurde nicht vollständig geschrieben (ist der Datenträger voll?).");
}

struct Ausdehnung {
    double xmin = std::numeric_limits<double>::max(), ymin = std::numeric_limits<double>::max();
    double xmax = std::numeric_limits<double>::lowest(), ymax = std::numeric_limits<double>::lowest();
    void dazu(double x, double y, double rand)
    {
        xmin = std::min(xmin, x - rand);
        ymin = std::min(ymin, y - rand);
        xmax = std::max(xmax, x + rand);
        ymax = std::max(ymax, y + rand);
    }
};

} // namespace

std::string ListenWertText(double wert, const Koordinatenliste& liste)
{
    return TrennerTauschen(ZahlAlsText(wert, liste.maske), liste.trenner);
}

double ListenWert(double wert, const Koordinatenliste& liste)
{
    const std::string text = TrennerTauschen(ZahlAlsText(wert, liste.maske), '.');
    double v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size())
        return wert;
    return v;
}

std::string CsvText(const Koordinatenliste& liste)
{
    std::string t = "\xEF\xBB\xBF"
                    "N;X;Y\r\n";
    t.reserve(t.size() + liste.punkte.size() * 32);
    int n = 0;
    for (const Koordinatenpunkt& p : liste.punkte) {
        t += std::to_string(++n);
        t += ';';
        t += ListenWertText(p.x, liste);
        t += ';';
        t += ListenWertText(p.y, liste);
        t += "\r\n";
    }
    return t;
}

void CsvSchreiben(const Koordinatenliste& liste, const std::string& pfad)
{
    const std::string text = CsvText(liste);
    ersetzen(pfad, [&text](const std::string& temp) { textSchreiben(temp, text); });
}

void DxfSchreiben(const Koordinatenliste& liste, const std::string& pfad)
{
    // The values as the list shows them.
    std::vector<Koordinatenpunkt> punkte;
    punkte.reserve(liste.punkte.size());
    for (const Koordinatenpunkt& p : liste.punkte)
        punkte.push_back({ListenWert(p.x, liste), ListenWert(p.y, liste)});
    const double lochRadius = liste.kontur == Kontur::Bohrungen ? liste.lochdurchmesser / 2 : 0;
    Ausdehnung a;
    for (const Koordinatenpunkt& p : punkte)
        a.dazu(p.x, p.y, lochRadius);
    for (const KonturBogen& b : liste.boegen)
        a.dazu(b.mx, b.my, b.r);
    for (const KonturStrecke& s : liste.strecken) {
        a.dazu(s.x1, s.y1, 0);
        a.dazu(s.x2, s.y2, 0);
    }
    if (punkte.empty() && liste.boegen.empty() && liste.strecken.empty())
        a.dazu(0, 0, 0);
    const std::string konturLayer = liste.konturLayer.empty() ? DxfLayerKontur : liste.konturLayer;

    ersetzen(pfad, [&](const std::string& temp) {
        DL_Dxf dxf;
        std::unique_ptr<DL_WriterA> dw(dxf.out(temp.c_str(), DL_Codes::AC1009));
        if (!dw)
            throw Exportfehler(grundFuer(errno ? errno : EIO));

        dxf.writeHeader(*dw);
        dw->dxfString(9, "$INSUNITS");
        dw->dxfInt(70, 4); // millimetres
        dw->dxfString(9, "$EXTMIN");
        dw->dxfReal(10, a.xmin);
        dw->dxfReal(20, a.ymin);
        dw->dxfReal(30, 0.0);
        dw->dxfString(9, "$EXTMAX");
        dw->dxfReal(10, a.xmax);
        dw->dxfReal(20, a.ymax);
        dw->dxfReal(30, 0.0);
        dw->dxfString(9, "$PDMODE"); // points shown as a cross
        dw->dxfInt(70, 3);
        dw->dxfString(9, "$PDSIZE");
        dw->dxfReal(40, 0.0);
        dw->sectionEnd();

        dw->sectionTables();
        dxf.writeVPort(*dw);
        dw->tableLinetypes(1);
        dxf.writeLinetype(*dw, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
        dw->tableEnd();
        dw->tableLayers(3);
        dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
        dxf.writeLayer(*dw, DL_LayerData(DxfLayerPunkte, 0), DL_Attributes("", 5, 0, "CONTINUOUS", 1.0));
        dxf.writeLayer(*dw, DL_LayerData(konturLayer, 0), DL_Attributes("", 1, 0, "CONTINUOUS", 1.0));
        dw->tableEnd();
        dw->tableStyle(1);
        dxf.writeStyle(*dw, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
        dw->tableEnd();
        dxf.writeView(*dw);
        dxf.writeUcs(*dw);
        dw->tableAppid(1);
        dxf.writeAppid(*dw, "ACAD");
        dw->tableEnd();
        dxf.writeDimStyle(*dw, 1, 1, 1, 1, 1);
        dw->sectionEnd();

        dw->sectionBlocks();
        dw->sectionEnd();

        dw->sectionEntities();
        const DL_Attributes aufPunkte(DxfLayerPunkte, 256, -1, "BYLAYER", 1.0);
        const DL_Attributes aufKontur(konturLayer, 256, -1, "BYLAYER", 1.0);
        for (const Koordinatenpunkt& p : punkte)
            dxf.writePoint(*dw, DL_PointData(p.x, p.y, 0.0), aufPunkte);
        switch (liste.kontur) {
        case Kontur::GeschlossenerZug:
        case Kontur::OffenerZug:
            if (punkte.size() >= 2) {
                const int geschlossen = liste.kontur == Kontur::GeschlossenerZug ? 1 : 0;
                dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(punkte.size()), 0, 0, geschlossen),
                                  aufKontur);
                for (const Koordinatenpunkt& p : punkte)
                    dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
                dxf.writePolylineEnd(*dw);
            }
            break;
        case Kontur::Bohrungen:
            if (lochRadius > 0)
                for (const Koordinatenpunkt& p : punkte)
                    dxf.writeCircle(*dw, DL_CircleData(p.x, p.y, 0.0, lochRadius), aufKontur);
            break;
        case Kontur::Figur:
            for (const KonturBogen& b : liste.boegen)
                dxf.writeArc(*dw, DL_ArcData(b.mx, b.my, 0.0, b.r, b.von, b.bis), aufKontur);
            for (const KonturStrecke& s : liste.strecken)
                dxf.writeLine(*dw, DL_LineData(s.x1, s.y1, 0.0, s.x2, s.y2, 0.0), aufKontur);
            break;
        }
        dw->sectionEnd();
        dw->dxfEOF();
        dw->close();
        dw.reset();
        dxfPruefen(temp);
    });
}
