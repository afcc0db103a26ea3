#pragma once
// The circular segment, at most a half circle, from any two of radius r,
// central angle Alpha, chord s, arc b and height h: reading the fields,
// solving, the two areas of the extra view. Free of any window: the page
// gathers the field values, shows the results, the messages and the focus.
inline constexpr long double KAbschnitt_Pi = 3.14159265358979323846264338327950288L;

// The module's stored values: each the value of its field when that is above
// 0, else 0; after a solve the five results.
struct KAbschnittZustand {
    double KAbschnitt_r = 0, KAbschnitt_Alpha = 0, KAbschnitt_s = 0, KAbschnitt_b = 0, KAbschnitt_h = 0;
    short KAbschnitt_Bereit = 0; // 2: exactly two values given
};

// The values of the five fields as they hold them.
struct KAbschnittFelder {
    long double r = 0, Alpha = 0, s = 0, b = 0, h = 0;
};

// Which of the fields s, b and h can be entered.
struct KAbschnittFreigabe {
    bool s = true, b = true, h = true;
    bool bEntertasteAus = false; // the b field's Enter key off
};

struct KAbschnittGelesen {
    // Alpha above 180: the message, the Alpha field emptied and focused; s, b
    // and h were not read.
    bool alphaZuGross = false;
    // Fewer than two values: the fields s, b and h take this state; otherwise they keep theirs.
    bool freigabeNeu = false;
    KAbschnittFreigabe freigabe;
};

// Reads the fields into the stored values (the page runs it on every change
// while the module is active and nothing is solved).
KAbschnittGelesen KAbschnitt_Lesen(KAbschnittZustand& z, const KAbschnittFelder& felder);

enum class KAbschnittAusgang {
    Nichts,       // not two values, or already solved: nothing changes
    Berechnet,    // the five results are stored, berechnet is 1
    BogenZuGross, // the failures: the message, then the reset
    SehneZuGross,
    HoeheZuGross,
    Rechenfehler, // an arithmetic fault in the solver
};

// The solve from the two given values (the page runs it when a field is entered).
// On a failure the stored values are left as they were; the page resets the module.
KAbschnittAusgang KAbschnitt_Berechnen(KAbschnittZustand& z, short& berechnet);

// The text of a failure inside the frame "ACHTUNG!" ... "Bitte neue(n) Wert(e) eingeben !".
const char* KAbschnitt_Meldung(KAbschnittAusgang a);
extern const char* const TextAlphaZuGross;

// The areas of the view "Flächen im Kreis" from the stored results.
struct KAbschnittFlaechen {
    long double abschnitt = 0;  // the segment: the sector less the triangle under the chord
    long double ausschnitt = 0; // the sector
};
KAbschnittFlaechen KAbschnitt_Flaechen(const KAbschnittZustand& z);
