// Rectangle and parallelogram with the values their five rows can hold, one
// exit after another as on the page. A rectangle's result has five finite
// values above 0 with e² = L² + b², A = L·b, U = 2·(L + b). A parallelogram's
// step computes one quantity by its formula, sets the two it cannot know to 0
// and names itself with the hint of its row. A failure leaves the stored
// values as they were (the page shows "Einer der eingegebenen Werte ist
// falsch" or "kann kein Parallelogramm berechnet werden" and resets).
#include <cmath>
#include <string>

#include "feldwerte.h"
#include "modules/planefigures/viereckrechner.h"
#include "numedit/rechenfehler.h"

using namespace fuzz;

namespace {

bool Gleich(const ViereckZustand& a, const ViereckZustand& b)
{
    return a.Viereck_L == b.Viereck_L && a.Viereck_Wert2 == b.Viereck_Wert2 &&
           a.Viereck_Wert3 == b.Viereck_Wert3 && a.Viereck_Flaeche == b.Viereck_Flaeche &&
           a.Viereck_Umfang == b.Viereck_Umfang;
}

std::string Text(const ViereckZustand& z)
{
    return "1=" + Zahl(z.Viereck_L) + " 2=" + Zahl(z.Viereck_Wert2) + " 3=" + Zahl(z.Viereck_Wert3) +
           " A=" + Zahl(z.Viereck_Flaeche) + " U=" + Zahl(z.Viereck_Umfang);
}

// The hints of the parallelogram's steps, by the row they compute.
std::string Hinweis(const char* was)
{
    return std::string("ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur ") + was +
           " berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !";
}

void PruefeRechteck(const ViereckZustand& z)
{
    const long double L = z.Viereck_L, b = z.Viereck_Wert2, e = z.Viereck_Wert3, A = z.Viereck_Flaeche,
                      U = z.Viereck_Umfang;
    const std::string t = Text(z);
    for (long double v : {L, b, e, A, U})
        Pruefen(std::isfinite(v) && v > 0, "Rechteck nicht endlich und positiv", t);
    Pruefen(Nahe(e * e, L * L + b * b, 1e-12L), "e² ist nicht L² + b²", t);
    Pruefen(Nahe(A, L * b, 1e-12L), "A ist nicht L·b", t);
    Pruefen(Nahe(U, 2 * (L + b), 1e-12L, 1e-12L * (L + b)), "U ist nicht 2·(L + b)", t);
}

void PruefeRaute(const ViereckZustand& z, const ViereckAusgang& aus)
{
    const long double L = z.Viereck_L, L1 = z.Viereck_Wert2, b = z.Viereck_Wert3, A = z.Viereck_Flaeche,
                      U = z.Viereck_Umfang;
    const std::string t = Text(z) + " Zeile " + std::to_string(aus.zeile);
    for (long double v : {L, L1, b, A, U})
        Pruefen(std::isfinite(v) && v >= 0, "Parallelogramm nicht endlich oder negativ", t);
    Pruefen(aus.hinweis != nullptr, "Schritt ohne Hinweis", t);
    const std::string h = aus.hinweis;
    const long double toleranz = 1e-12L;
    switch (aus.zeile) {
    case 5:
        Pruefen(h == Hinweis("der Umfang"), "Hinweis", h);
        Pruefen(Nahe(U, 2 * (L + L1), toleranz) && b == 0 && A == 0, "U = 2·(L + L1), b = A = 0", t);
        break;
    case 4:
        Pruefen(h == Hinweis("die Fläche"), "Hinweis", h);
        Pruefen(Nahe(A, L * b, toleranz) && L1 == 0 && U == 0, "A = L·b, L1 = U = 0", t);
        break;
    case 3:
        Pruefen(h == Hinweis("die Breite"), "Hinweis", h);
        Pruefen(Nahe(b, A / L, toleranz) && L1 == 0 && U == 0, "b = A/L, L1 = U = 0", t);
        break;
    case 2:
        Pruefen(h == Hinweis("die Seitenlänge L1"), "Hinweis", h);
        Pruefen(std::fabs(L1 - (U / 2 - L)) <= toleranz * U && b == 0 && A == 0, "L1 = U/2 − L, b = A = 0",
                t);
        break;
    case 1:
        Pruefen(h == Hinweis("die Länge L"), "Hinweis", h);
        Pruefen((std::fabs(L - (U / 2 - L1)) <= toleranz * U && b == 0 && A == 0) ||
                    (Nahe(L, A / b, toleranz) && L1 == 0 && U == 0),
                "L = U/2 − L1 oder L = A/b", t);
        break;
    default:
        Fehlschlag("keine Zeile berechnet", t);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    SetzeDezimalzeichen(e.Schalter() ? '.' : ',');
    const int stellen = e.Rundung();
    const bool rechteck = e.Schalter();
    ViereckZustand z;
    short berechnet = 0;
    ViereckEingabe felder;
    long double* zeilen[5] = {&felder.L, &felder.Wert2, &felder.Wert3, &felder.Flaeche, &felder.Umfang};
    for (int schritt = 0; schritt < 6 && !e.leer(); ++schritt) {
        // The row left gets a new value: 0 (emptied) or at least its limit.
        const int zeile = e.Byte() % 5;
        const long double grenze = zeile == 2 ? 0.003L : 0.001L;
        const long double wert = e.Feld(stellen);
        *zeilen[zeile] = wert >= grenze ? wert : 0;
        const ViereckZustand vorher = z;
        const short berechnetVorher = berechnet;
        const ViereckAusgang aus =
            rechteck ? Rechteck_Berechnen(z, berechnet, felder) : Raute_Berechnen(z, berechnet, felder);
        switch (aus.art) {
        case ViereckErgebnis::Weiter:
            for (double v :
                 {z.Viereck_L, z.Viereck_Wert2, z.Viereck_Wert3, z.Viereck_Flaeche, z.Viereck_Umfang})
                Pruefen(std::isfinite(v) && v >= 0, "gespeicherter Wert nicht endlich", Text(z));
            break;
        case ViereckErgebnis::Fehler:
        case ViereckErgebnis::FehlerGesperrt:
            Pruefen(Gleich(z, vorher) && berechnet == berechnetVorher, "Fehler hat die Werte verändert",
                    Text(z));
            return 0; // the failure's message and the reset
        case ViereckErgebnis::Berechnet:
            Pruefen(berechnet == 1, "Berechnet ohne Berechnet 1");
            if (rechteck)
                PruefeRechteck(z);
            else
                PruefeRaute(z, aus);
            return 0; // nothing more until NEU
        }
    }
    return 0;
}
