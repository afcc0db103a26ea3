/*
 * Turns a coordinate list into CSV text or a DXF drawing and saves it. The list's points are
 * rounded by its mask for both formats, so the two files agree. DxfSchreiben works out the extent
 * and the layers before it opens the file, because the header and tables precede the entities that
 * they describe. Both writers end in ersetzen, which takes the file through Zieldatei and turns a
 * returned reason into an Exportfehler.
 */
#include "export/listenexport.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>

#include <dl_dxf.h>

#include "export/zieldatei.h"
#include "numedit/zahltext.h"

Exportfehler::Exportfehler(const std::string& grund) : std::runtime_error(grund) {}

namespace {

// Writes the file through the program's one writer: schreiben fills the
// temporary file beside the target (it gets its name), pruefen checks it.
void ersetzen(const std::string& pfad, const std::function<std::string(Zieldatei&)>& schreiben,
              const std::function<std::string(const std::string&)>& pruefen = {})
{
    Zieldatei datei(pfad);
    if (!datei.Fehler().empty())
        throw Exportfehler(datei.Fehler());
    // Abschliessen, which replaces the target, runs only when schreiben gave no reason. A throw
    // below destroys datei on the way out, and an unfinished temporary file goes with it.
    std::string grund = schreiben(datei);
    if (grund.empty())
        grund = datei.Abschliessen(pruefen);
    if (!grund.empty())
        throw Exportfehler(grund);
}

// dxflib reports no write errors: a file that does not end with the EOF
// group was not written completely.
std::string dxfPruefen(const std::string& pfad)
{
    // Opened at its end, so that tellg gives the length.
    std::ifstream ein(pfad, std::ios::binary | std::ios::ate);
    // The standard does not promise that a stream sets errno, so EIO stands in when it is 0.
    if (!ein)
        return SchreibGrund(errno ? errno : EIO);
    const std::streamoff laenge = ein.tellg();
    // Sixteen bytes hold the EOF line with its line ends; a shorter file is read whole, so the
    // seek does not go before its start. An empty file finds no EOF and counts as incomplete.
    const std::streamoff ende = std::min<std::streamoff>(laenge, 16);
    std::string schluss(static_cast<std::size_t>(ende), '\0');
    ein.seekg(laenge - ende);
    ein.read(schluss.data(), ende);
    if (!ein || schluss.find("EOF") == std::string::npos)
        return UnvollstaendigGrund(pfad, "Die Datei wurde nicht vollständig geschrieben.");
    return {};
}

// Starts inside out, so the first dazu sets all four limits. rand widens the point to a circle: a
// hole at (10, 5) with radius 2 covers x 8 to 12 and y 3 to 7.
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

// Rounds by way of the text, so the drawing gets the very digits that the list shows: under the
// mask "0.000", 12.34567 becomes 12.346. The separator is set to a point because from_chars
// accepts no other. Text that does not parse to its end returns the unrounded value.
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
    // The three bytes are the UTF-8 byte order mark, by which spreadsheets recognise the encoding.
    // Fields are split by semicolons because the decimal separator may be a comma.
    std::string t = "\xEF\xBB\xBF"
                    "N;X;Y\r\n";
    // 32 bytes a row is only an estimate that saves reallocations; longer rows still fit.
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
    ersetzen(pfad, [&text](Zieldatei& datei) { return datei.Schreiben(text); });
}

void DxfSchreiben(const Koordinatenliste& liste, const std::string& pfad)
{
    // The values as the list shows them.
    std::vector<Koordinatenpunkt> punkte;
    // Only the points are rounded; the further drawings, arcs and lines below go out as they are
    // stored.
    punkte.reserve(liste.punkte.size());
    for (const Koordinatenpunkt& p : liste.punkte)
        punkte.push_back({ListenWert(p.x, liste), ListenWert(p.y, liste)});
    const double lochRadius = liste.kontur == Kontur::Bohrungen ? liste.lochdurchmesser / 2 : 0;
    Ausdehnung a;
    for (const Koordinatenpunkt& p : punkte)
        a.dazu(p.x, p.y, lochRadius);
    for (const Koordinatenzug& z : liste.zuege)
        for (const Koordinatenpunkt& p : z.punkte)
            a.dazu(p.x, p.y, 0);
    // Counts the full circle whatever the arc's angles are, so the extent may be larger than the
    // figure but does not cut it off.
    for (const KonturBogen& b : liste.boegen)
        a.dazu(b.mx, b.my, b.r);
    for (const KonturStrecke& s : liste.strecken) {
        a.dazu(s.x1, s.y1, 0);
        a.dazu(s.x2, s.y2, 0);
    }
    // An entirely empty list gets the origin as its extent instead of the huge start values.
    if (punkte.empty() && liste.zuege.empty() && liste.boegen.empty() && liste.strecken.empty())
        a.dazu(0, 0, 0);
    const std::string konturLayer = liste.konturLayer.empty() ? DxfLayerKontur : liste.konturLayer;
    // The layers of the further drawings, each once, in their order.
    std::vector<std::string> weitereLayer;
    // Several drawings may share a layer. The table must name it once, and its announced size is
    // taken from this vector.
    for (const Koordinatenzug& z : liste.zuege)
        if (std::find(weitereLayer.begin(), weitereLayer.end(), z.layer) == weitereLayer.end())
            weitereLayer.push_back(z.layer);

    ersetzen(
        pfad,
        [&](Zieldatei& datei) {
            DL_Dxf dxf;
            // dxflib opens the file by name itself, so it gets the temporary file's name rather
            // than content for Schreiben. AC1009 is the R12 format.
            std::unique_ptr<DL_WriterA> dw(dxf.out(datei.Zwischendatei().c_str(), DL_Codes::AC1009));
            if (!dw)
                return SchreibGrund(errno ? errno : EIO);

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
            // The three fixed layers written below plus the further ones; this number has to
            // follow when a layer is added.
            dw->tableLayers(3 + static_cast<int>(weitereLayer.size()));
            dxf.writeLayer(*dw, DL_LayerData("0", 0), DL_Attributes("", 7, 0, "CONTINUOUS", 1.0));
            dxf.writeLayer(*dw, DL_LayerData(DxfLayerPunkte, 0), DL_Attributes("", 5, 0, "CONTINUOUS", 1.0));
            dxf.writeLayer(*dw, DL_LayerData(konturLayer, 0), DL_Attributes("", 1, 0, "CONTINUOUS", 1.0));
            for (const std::string& l : weitereLayer)
                dxf.writeLayer(*dw, DL_LayerData(l, 0), DL_Attributes("", 3, 0, "CONTINUOUS", 1.0));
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
            // Colour 256 and width -1 mean "by layer", so the colours set in the layer table above
            // decide how the entities look.
            const DL_Attributes aufPunkte(DxfLayerPunkte, 256, -1, "BYLAYER", 1.0);
            const DL_Attributes aufKontur(konturLayer, 256, -1, "BYLAYER", 1.0);
            for (const Koordinatenpunkt& p : punkte)
                dxf.writePoint(*dw, DL_PointData(p.x, p.y, 0.0), aufPunkte);
            switch (liste.kontur) {
            case Kontur::GeschlossenerZug:
            case Kontur::OffenerZug:
                // A single point makes no line and stays a point entity only. For a closed contour
                // the flag 1 joins the last corner to the first, so the first is not repeated as a
                // vertex. The head, its vertices and the end mark must follow each other without
                // other entities between them.
                if (punkte.size() >= 2) {
                    const int geschlossen = liste.kontur == Kontur::GeschlossenerZug ? 1 : 0;
                    dxf.writePolyline(
                        *dw, DL_PolylineData(static_cast<int>(punkte.size()), 0, 0, geschlossen), aufKontur);
                    for (const Koordinatenpunkt& p : punkte)
                        dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
                    dxf.writePolylineEnd(*dw);
                }
                break;
            case Kontur::Bohrungen:
                // Without a hole diameter only the centre points are drawn.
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
            for (const Koordinatenzug& z : liste.zuege) {
                if (z.punkte.size() < 2)
                    continue;
                const DL_Attributes aufLayer(z.layer, 256, -1, "BYLAYER", 1.0);
                dxf.writePolyline(*dw, DL_PolylineData(static_cast<int>(z.punkte.size()), 0, 0, 0), aufLayer);
                for (const Koordinatenpunkt& p : z.punkte)
                    dxf.writeVertex(*dw, DL_VertexData(p.x, p.y, 0.0, 0.0));
                dxf.writePolylineEnd(*dw);
            }
            dw->sectionEnd();
            dw->dxfEOF();
            // The writer has to be closed before the lambda returns: ersetzen then calls
            // Abschliessen with dxfPruefen, which reads the end of the file and would miss an EOF
            // still held in a buffer.
            dw->close();
            dw.reset();
            return std::string();
        },
        dxfPruefen);
}
