#pragma once
// Stored values of the solids page "Koerper": one per input field and the two
// extra results. A quantity is given when its stored value is above 0. After a
// solve they hold the results; the rounding and the print job read them.

struct KoerperZustand {
    double Koerper_Wert1 = 0, Koerper_Wert2 = 0, Koerper_Wert3 = 0;
    double Koerper_Wert4 = 0, Koerper_Wert5 = 0, Koerper_Wert6 = 0;
    double Koerper_Plus1 = 0, Koerper_Plus2 = 0;
    // 1 once the solver has looked at the current set of values; a change of a field clears it.
    short Koerper_Versucht = 0;
    // The part of the figure drawn red: the position of the entered field among the shown rows, 0 none.
    short Koerper_Markiert = 0;

    // Koerper_Wert1 to Koerper_Wert6 by the number of their field (1 to 6).
    double& Wert(int feld);
    double Wert(int feld) const;
};

// The value part of Koerper_Neu: the eight stored values, Berechnet and Koerper_Versucht to 0.
void Koerper_Werte_Neu(KoerperZustand& z, short& berechnet);

// Koerper_Lesen (the Modus and Berechnet tests are the page's): each field's
// value when it is above 0, else 0; the values are tried again. A value no
// double holds is kept as infinity, so that the solve reports it as a wrong number.
void Koerper_Lesen(KoerperZustand& z, const long double (&felder)[6]);
