#pragma once
// Rectangle and parallelogram: the solvers over the five stored values of the
// page's rows. Arithmetic faults become the module's failure; a failed
// calculation leaves the state untouched (the caller resets the page).
#include "modules/planefigures/kreisseitezustand.h"

// The values of rows 1 to 5 as the fields hold them.
struct ViereckEingabe {
    long double L = 0, Wert2 = 0, Wert3 = 0, Flaeche = 0, Umfang = 0;
};

enum class ViereckErgebnis {
    Weiter,    // not enough values yet
    Berechnet, // show all five rows, lock the fields, focus NEU
    // The module's failure (wrong value / no parallelogram) and the reset; the rows stay writable.
    Fehler,
    // A result that is not valid: the failure and the reset, then the rows are
    // locked (empty) and the focus goes to NEU.
    FehlerGesperrt,
};

struct ViereckAusgang {
    ViereckErgebnis art = ViereckErgebnis::Weiter;
    const char* hinweis = nullptr; // parallelogram: the hint shown before the result (UTF-8)
    int zeile = 0;                 // parallelogram: the row (1 to 5) whose value was computed
};

ViereckAusgang Rechteck_Berechnen(ViereckZustand& z, short& berechnet, const ViereckEingabe& e);
ViereckAusgang Raute_Berechnen(ViereckZustand& z, short& berechnet, const ViereckEingabe& e);

// The parallelogram's hints.
extern const char* const TextNurUmfang;
extern const char* const TextNurFlaeche;
extern const char* const TextNurBreite;
extern const char* const TextNurSeitenlaengeL1;
extern const char* const TextNurLaengeL;
