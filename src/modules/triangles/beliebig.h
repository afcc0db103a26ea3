#pragma once
// Module 10, the general triangle: from exactly three of a, b, c, alpha, beta,
// gamma (three sides, two sides and the angle between them, one side and two
// angles) the other three and the area; the checks before, in their order.
#include <array>
#include <string>
#include <vector>

#include "modules/triangles/dreieck.h"

enum class BDArt {
    Weiter,        // not three values yet, or a result is shown: nothing to do
    WinkelFalsch,  // an angle below 0.0001 or from 180 on
    KeinDreieck,   // two sides and an angle that is not between them
    SeiteZuLang,   // three sides, one at least the sum of the others
    WinkelZuKlein, // two sides and so small an angle between them that the triangle is flat
    DreiWinkel,    // three angles
    Winkelsumme,   // two angles of 180 or more
    Wertebereich,  // the solved triangle is out of range, or the numbers fail: the page is reset
    Berechnet,     // all six values and the area are stored; Berechnet is 1
};

struct BDErgebnis {
    BDArt art = BDArt::Weiter;
    // The message's own words, which go into the standard frame ("ACHTUNG!" ...
    // "Bitte neue(n) Wert(e) eingeben !"); for KeinDreieck the angle to give instead.
    std::string text;
    std::vector<int> leeren; // the fields emptied (DreieckFeld)
    int fokus = -1;          // the field focused; -1: none
};

// The check-and-solve run on entering a field. werte: the six fields' values in
// the order of DreieckFeld; eingetreten: the field that was entered.
BDErgebnis BeliebigesD_Berechnen(DreieckZustand& z, short& berechnet, const std::array<long double, 6>& werte,
                                 int eingetreten);
