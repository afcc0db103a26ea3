#include "printing/druckrahmen.h"

#include "drawing/druckziel.h"

namespace {

constexpr int KastenStift = 5;
constexpr int ListeGroesse = 10; // points; the line pitch is size / 2.5 mm
constexpr int ListeRandUnten = 20;
constexpr int ListeErsteSeiteOben = 105;
constexpr int ListeFolgeSeiteOben = 10;
constexpr int ListeLinks = 10;
constexpr int ListeRechts = 105;
constexpr int ListeSpalten = 13; // 6 pages of two columns, then the left column of page 7

Schrift schrift(const char* name, int punkte, bool fett)
{
    Schrift s;
    s.name = name;
    s.punkte = punkte;
    s.fett = fett;
    s.farbe = clBlack;
    return s;
}

// The labels and values are written on white, as on a fresh printer canvas.
void weisserGrund(Canvas& c)
{
    c.brush.farbe = clWhite;
    c.brush.stil = PinselStil::Solid;
}

// The list stands on blank paper below the figure and the boxes: its lines are
// written without a background, which would only paint white on white (and cost
// a filled rectangle per line in the printer's output).
void listenSchrift(Canvas& c)
{
    c.brush.farbe = clWhite;
    c.brush.stil = PinselStil::Clear;
    c.font = DruckSchriftListe();
}

// Sets Druckmodus while a job is open and clears it on every way out.
class DruckmodusAn {
public:
    DruckmodusAn() { Druckmodus = 1; }
    ~DruckmodusAn() { Druckmodus = 0; }
    DruckmodusAn(const DruckmodusAn&) = delete;
    DruckmodusAn& operator=(const DruckmodusAn&) = delete;
};

} // namespace

Schrift DruckSchriftLabel()
{
    return schrift("MS Serif", 10, false);
}

Schrift DruckSchriftWert()
{
    return schrift("Arial", 12, true);
}

Schrift DruckSchriftListe()
{
    return schrift("Arial", ListeGroesse, false);
}

void DruckKasten(Canvas& c, int x1, int y1, int x2, int y2, int w)
{
    c.pen.farbe = clBlack;
    c.pen.breite = w;
    c.pen.stil = StiftStil::Solid;
    c.MoveTo(MmX(x1), MmY(y1));
    c.LineTo(MmX(x2), MmY(y1));
    c.LineTo(MmX(x2), MmY(y2));
    c.LineTo(MmX(x1), MmY(y2));
    c.LineTo(MmX(x1), MmY(y1));
}

void DruckKaesten(Canvas& c, const std::vector<DruckKastenZeile>& zeilen)
{
    weisserGrund(c);
    c.font = DruckSchriftLabel();
    for (const auto& z : zeilen)
        if (!z.label.empty())
            c.TextOut(MmX(z.labelX), MmY(z.labelY), z.label);
    c.font = DruckSchriftWert();
    for (const auto& z : zeilen)
        if (!z.wert.empty())
            c.TextOut(MmX(z.wertX), MmY(z.wertY), z.wert);
    for (const auto& z : zeilen)
        DruckKasten(c, z.x1, z.y1, z.x2, z.y2, KastenStift);
}

bool DruckListeFliessen(DruckSeiten& seiten, const std::vector<std::string>& zeilen)
{
    const int grenze = seiten.hoehePixel() - MmY(ListeRandUnten);
    int spalte = 0; // 0 .. ListeSpalten - 1; even: left, odd: right
    int seite = 1;
    int k = 0; // line in the column
    listenSchrift(seiten.canvas());
    for (const auto& text : zeilen) {
        int y = 0;
        for (;;) {
            const int oben = seite == 1 ? ListeErsteSeiteOben : ListeFolgeSeiteOben;
            y = static_cast<int>(k * ListeGroesse * PixelProMm_Y / 2.5) + MmY(oben);
            const bool links = spalte % 2 == 0;
            if (spalte == ListeSpalten - 1)
                break; // the last column has no limit
            const bool voll = links ? y > grenze : y >= grenze;
            if (!voll)
                break;
            ++spalte;
            k = 0;
            if (!links) {
                if (!seiten.neueSeite())
                    return false;
                ++seite;
                Canvas& c = seiten.canvas();
                listenSchrift(c);
                c.TextOut(seiten.breitePixel() / 3, 0, "Seite " + std::to_string(seite));
            }
        }
        const int x = MmX(spalte % 2 == 0 ? ListeLinks : ListeRechts);
        seiten.canvas().TextOut(x, y, text);
        ++k;
    }
    return true;
}

DruckErgebnis DruckAuftragSeiten(DruckSeiten& seiten, const std::function<bool(DruckSeiten&)>& seitenDrucken)
{
    DruckMassstab(seiten.breitePixel(), seiten.hoehePixel(), seiten.breiteMm(), seiten.hoeheMm());
    if (!seiten.beginnen())
        return DruckErgebnis::NichtBegonnen;
    bool ok = true;
    {
        DruckmodusAn an;
        if (seitenDrucken)
            ok = seitenDrucken(seiten);
        ok = seiten.beenden() && ok;
    }
    return ok ? DruckErgebnis::Gedruckt : DruckErgebnis::Fehlgeschlagen;
}

DruckErgebnis DruckAuftrag(DruckSeiten& seiten, const DruckInhalt& inhalt)
{
    return DruckAuftragSeiten(seiten, [&inhalt](DruckSeiten& s) {
        if (inhalt.figur)
            inhalt.figur(s.canvas());
        DruckKaesten(s.canvas(), inhalt.zeilen);
        if (!inhalt.zusatzZeilen.empty())
            DruckKaesten(s.canvas(), inhalt.zusatzZeilen);
        if (inhalt.liste)
            return DruckListeFliessen(s, inhalt.liste());
        return true;
    });
}
