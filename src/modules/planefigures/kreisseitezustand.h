#pragma once
// Stored values of the plane-figure page: circle, annulus, rectangle and
// parallelogram. Each value is the unrounded result or the value taken over
// from its field; 0 means "not given". Emptying a field does not clear them,
// only the page's reset does.
#include <cstdint>

struct KreisZustand {
    double Kreis_D = 0, Kreis_Umfang = 0, Kreis_Flaeche = 0;
};

struct RingZustand {
    double Ring_D = 0, Ring_d = 0, Ring_Flaeche = 0;
};

// Rows 1 to 5 of the page: rectangle L, b, e, A, U; parallelogram L, L1, b, A, U.
struct ViereckZustand {
    double Viereck_L = 0, Viereck_Wert2 = 0, Viereck_Wert3 = 0, Viereck_Flaeche = 0, Viereck_Umfang = 0;
};

struct KreisseiteZustand {
    KreisZustand kreis;
    RingZustand ring;
    ViereckZustand viereck;

    // Highlight of the figures: kept across repaints and module switches.
    std::uint8_t Ring_MarkeAussen = 0; // 1: outer diameter red
    std::uint8_t Ring_MarkeInnen = 0;  // 1: inner diameter red; both 1: the ring area
    short Viereck_Marke = 0;           // 0 none, 1 to 5 the row whose quantity is red
};

// The value part of the page's reset: all eleven stored values and the flag to 0.
void Kreisseite_Werte_Neu(KreisseiteZustand& z, short& berechnet);
