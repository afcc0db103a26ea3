#pragma once
// Circle and annulus: the entry check shared by the plane-figure fields, the
// circle from one of D, U, A and the annulus solver over its stored values.
// Arithmetic faults (root of a negative number, overflow of a double) throw
// Rechenfehler; a calculation that throws leaves the state untouched.
#include "modules/planefigures/kreisseitezustand.h"

inline constexpr long double Kreis_Pi = 3.14159265358979323846264338327950288L;

// Smallest values a field accepts: 0.001, and 0.003 in the middle field.
inline constexpr long double Grenze_Wert = 0.001L;
inline constexpr long double Grenze_Mitte = 0.003L;

enum class Eingabe {
    Nichts,  // empty field: nothing to do
    Leeren,  // exactly 0: the text vanishes silently
    ZuKlein, // below the limit: the field's too-small message, field emptied and focused
    Rechnen, // above 0: on to the module's calculation
};
// Steps 2 to 4 of the entry check; the Berechnet test is the caller's.
Eingabe Eingabe_Pruefen(long double wert, bool textLeer, long double grenze);

enum class KreisGegeben { D, Umfang, Flaeche };
// The circle from the quantity given in the field just left.
void Kreis_Berechnen(KreisZustand& z, KreisGegeben gegeben, long double wert);

enum class RingErgebnis {
    Weiter,       // not enough values yet
    Berechnet,    // a third value computed: lock the fields, focus NEU
    InnenZuGross, // d >= D: d and A cleared, D kept
    WertFalsch,   // arithmetic fault, or a d that comes out at D: the wrong-value failure and a full reset
};
struct RingAusgang {
    RingErgebnis art = RingErgebnis::Weiter;
    // The one field the calculation wrote (only with Berechnet).
    bool zeigeD = false, zeiged = false, zeigeA = false;
};
// The annulus solver, run on leaving any of its three fields with the fields' values.
// On WertFalsch the state is left as it was (the caller resets the page).
RingAusgang Ring_Berechnen(RingZustand& z, short& berechnet, long double feldD, long double feldd,
                           long double feldA);

// Text of the annulus' too-large message.
extern const char* const TextInnenZuGross;
