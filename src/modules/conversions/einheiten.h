#pragma once
// Units of length, area and volume: seven units per kind, one value given,
// the six others computed from it by the factor tables. No widgets.
#include "modules/gemeinsam.h"
#include <array>

enum class EinheitArt { Laenge, Flaeche, Volumen };

// The stored values of the seven fields, unrounded; 0: not given.
struct EinheitZustand {
    double Einheit_Wert1 = 0, Einheit_Wert2 = 0, Einheit_Wert3 = 0, Einheit_Wert4 = 0, Einheit_Wert5 = 0,
           Einheit_Wert6 = 0, Einheit_Wert7 = 0;
};

// Field 1 to 7.
double& EinheitWert(EinheitZustand& z, int feld);
double EinheitWert(const EinheitZustand& z, int feld);

// The label of a field for one kind: its text (UTF-8) and its left before scaling.
struct EinheitBeschriftung {
    const char* text;
    int links;
};
const std::array<EinheitBeschriftung, 7>& EinheitBeschriftungen(EinheitArt art);

// One cell of a factor table: how the unit of the column follows from the given one.
struct EinheitFaktor {
    enum Art { Gleich, Mal, Durch } art;
    long double c;
};
using EinheitTabelle = std::array<std::array<EinheitFaktor, 7>, 7>; // [given][to]
const EinheitTabelle& EinheitFaktoren(EinheitArt art);

// Laenge_Umrechnen, Flaeche_Umrechnen, Volumen_Umrechnen: every field's value from
// the value x of field gegeben (1 to 7). A value that no double holds throws
// Rechenfehler; the stored values are then left as they were.
void Laenge_Umrechnen(EinheitZustand& z, int gegeben, long double x);
void Flaeche_Umrechnen(EinheitZustand& z, int gegeben, long double x);
void Volumen_Umrechnen(EinheitZustand& z, int gegeben, long double x);

// The conversion without the page, as the page runs it when a field is entered:
// each field's stored value becomes its value when that is above 0, else 0; when
// exactly one field holds a value, the converter of the kind computes the others.
// True when converted. Throws Rechenfehler (an input that no double holds, or a
// result too large); the page then resets.
bool Einheit_Umrechnen(EinheitZustand& z, EinheitArt art, const std::array<long double, 7>& werte);
