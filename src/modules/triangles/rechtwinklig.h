#pragma once
// Module 9, the right triangle (the right angle at C, c the hypotenuse): from
// two of a, b, c, alpha, beta the other three, the height on c and the area.
#include "modules/triangles/dreieck.h"

// The five input fields' values as they hold them (Wert).
struct RDEingabe {
    long double a = 0, b = 0, c = 0, alpha = 0, beta = 0;
};

enum class RDErgebnis {
    Weiter,        // fewer than two usable values, or a result is shown: nothing to do
    SeiteCZuKlein, // c not longer than a or b: c emptied and focused
    ZweiWinkel,    // both acute angles: both emptied, focus on alpha
    AlphaZuGross,  // alpha >= 90: alpha emptied and focused
    BetaZuGross,   // beta >= 90: beta emptied and focused
    Wertebereich,  // the numbers cannot be worked with (overflow, no area): the page is reset
    Berechnet,     // all values, the height and the area are stored; Berechnet is 1
};

// The message of each failure (UTF-8; "\n\r" breaks the lines).
const char* RDMeldung(RDErgebnis e);

// The solver as it runs on entering an input field: takes the values over into
// the stored values, checks them in order and tries the six cases in order.
RDErgebnis RechtwinkligesD_Berechnen(DreieckZustand& z, short& berechnet, const RDEingabe& e);
