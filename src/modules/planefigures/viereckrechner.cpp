/*
 * Solves the rectangle and the parallelogram from two known quantities. Both solvers copy the
 * stored values, take over the positive entries and try the pairs in a fixed order, where the
 * first complete pair settles the result. The rectangle gets its three other quantities from a
 * pair, the parallelogram just one, named in a hint. The copy is written back when a result stands
 * or more input is needed; on failure the caller's values and flag stay untouched.
 */
#include "modules/planefigures/viereckrechner.h"

#include "numedit/rechenfehler.h"

// The hints below belong to Raute_Berechnen, which picks the one naming the quantity it is about
// to calculate.
const char* const TextNurUmfang =
    "ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur der Umfang berechnen. "
    "Für eine neue\n\rBerechnung bitte NEU-Button drücken !";
const char* const TextNurFlaeche =
    "ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur die Fläche berechnen. "
    "Für eine neue\n\rBerechnung bitte NEU-Button drücken !";
const char* const TextNurBreite =
    "ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur die Breite berechnen. "
    "Für eine neue\n\rBerechnung bitte NEU-Button drücken !";
const char* const TextNurSeitenlaengeL1 =
    "ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur die Seitenlänge L1 "
    "berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !";
const char* const TextNurLaengeL =
    "ACHTUNG!\n\rMit den eingegebenen Werten läst sich\n\rnur die Länge L berechnen. "
    "Für eine neue\n\rBerechnung bitte NEU-Button drücken !";

namespace {
// Formulas run in long double and are narrowed to double here. A Rechenfehler raised on the way
// ends in the catch block of the solver.
double Speichern(long double x)
{
    return AlsDouble(Pruefe(x));
}

// Every row whose field holds a value goes into its stored value.
void Uebernehmen(ViereckZustand& n, const ViereckEingabe& e)
{
    // An empty or zero field does not overwrite its stored value, so a quantity entered earlier
    // still counts after its field was emptied, until the page is reset.
    if (e.L > 0)
        n.Viereck_L = Speichern(e.L);
    if (e.Wert2 > 0)
        n.Viereck_Wert2 = Speichern(e.Wert2);
    if (e.Wert3 > 0)
        n.Viereck_Wert3 = Speichern(e.Wert3);
    if (e.Flaeche > 0)
        n.Viereck_Flaeche = Speichern(e.Flaeche);
    if (e.Umfang > 0)
        n.Viereck_Umfang = Speichern(e.Umfang);
}

// Since 0 means not given, a pair is complete when both values are above 0.
bool Beide(double a, double b)
{
    return a > 0 && b > 0;
}
} // namespace

ViereckAusgang Rechteck_Berechnen(ViereckZustand& z, short& berechnet, const ViereckEingabe& e)
{
    ViereckZustand n = z;
    // If the flag is already 1, every pair below is skipped, and the stored result is checked and
    // reported again.
    short fertig = berechnet;
    // The rectangle's rows: L, b, e, A, U.
    double& L = n.Viereck_L;
    double& b = n.Viereck_Wert2;
    double& d = n.Viereck_Wert3;
    double& A = n.Viereck_Flaeche;
    double& U = n.Viereck_Umfang;
    using LD = long double;
    try {
        Uebernehmen(n, e);
        // L = 3 and b = 4 give e = 5, A = 12 and U = 14. As the first pair, it also overrides any
        // third value that was entered.
        if (fertig != 1 && Beide(L, b)) {
            d = Speichern(Wurzel(LD(L) * L + LD(b) * b));
            A = Speichern(LD(L) * b);
            U = Speichern((LD(L) + b) * 2);
            fertig = 1;
        }
        if (fertig != 1 && Beide(L, d)) {
            // Pythagoras turned round: e = 5 and L = 3 give b = 4.
            b = Speichern(Wurzel(LD(d) * d - LD(L) * L));
            A = Speichern(LD(L) * b);
            U = Speichern((LD(L) + b) * 2);
            fertig = 1;
        }
        if (fertig != 1 && Beide(L, A)) {
            b = Speichern(Teile(A, L));
            d = Speichern(Wurzel(LD(L) * L + LD(b) * b));
            U = Speichern((LD(L) + b) * 2);
            fertig = 1;
        }
        if (fertig != 1 && Beide(L, U)) {
            // Half the perimeter less the known side: U = 14 and L = 3 give b = 4. U = 6 would
            // give b = 0, which the check at the end rejects.
            b = Speichern((LD(U) - 2 * LD(L)) / 2);
            d = Speichern(Wurzel(LD(L) * L + LD(b) * b));
            A = Speichern(LD(L) * b);
            fertig = 1;
        }
        // From here on L is the missing side, so these three steps mirror the ones above with b as
        // the known side.
        if (fertig != 1 && Beide(b, d)) {
            L = Speichern(Wurzel(LD(d) * d - LD(b) * b));
            A = Speichern(LD(L) * b);
            U = Speichern((LD(L) + b) * 2);
            fertig = 1;
        }
        if (fertig != 1 && Beide(b, A)) {
            L = Speichern(Teile(A, b));
            d = Speichern(Wurzel(LD(L) * L + LD(b) * b));
            U = Speichern((LD(L) + b) * 2);
            fertig = 1;
        }
        if (fertig != 1 && Beide(b, U)) {
            L = Speichern((LD(U) - 2 * LD(b)) / 2);
            d = Speichern(Wurzel(LD(L) * L + LD(b) * b));
            A = Speichern(LD(L) * b);
            fertig = 1;
        }
        // Area with perimeter, area with diagonal, perimeter with diagonal: no side, no rectangle.
        if (fertig != 1 && (Beide(A, U) || Beide(A, d) || Beide(U, d)))
            return {ViereckErgebnis::Fehler};
    } catch (const Rechenfehler&) {
        return {ViereckErgebnis::Fehler};
    }
    if (fertig != 1) {
        // With fewer than two quantities the entries are still stored, ready to be paired with the
        // next one.
        z = n;
        return {ViereckErgebnis::Weiter};
    }
    // e = L, e = b or a perimeter too small for the side give a side of 0 or less.
    if (!(L > 0 && b > 0 && d > 0 && A > 0 && U > 0))
        return {ViereckErgebnis::FehlerGesperrt};
    z = n;
    // From now on the page's exit handlers see a finished result.
    berechnet = fertig;
    return {ViereckErgebnis::Berechnet};
}

ViereckAusgang Raute_Berechnen(ViereckZustand& z, short& berechnet, const ViereckEingabe& e)
{
    ViereckZustand n = z;
    short fertig = berechnet;
    ViereckAusgang aus;
    // The parallelogram's rows: L, L1, b, A, U.
    double& L = n.Viereck_L;
    double& L1 = n.Viereck_Wert2;
    double& b = n.Viereck_Wert3;
    double& A = n.Viereck_Flaeche;
    double& U = n.Viereck_Umfang;
    using LD = long double;
    // One step: its hint first, then the one quantity; the two it cannot know become 0.
    auto schritt = [&](const char* hinweis, int zeile) {
        // Set before the calculation, so the hint is returned even if the step throws.
        aus.hinweis = hinweis;
        aus.zeile = zeile;
        fertig = 1;
    };
    try {
        Uebernehmen(n, e);
        if (fertig != 1 && Beide(L, L1)) {
            schritt(TextNurUmfang, 5);
            // L = 6 and L1 = 4 give U = 20. Two sides leave the angle open, so width and area stay
            // unknown.
            U = Speichern((LD(L) + L1) * 2);
            b = A = 0;
        }
        if (fertig != 1 && Beide(L, b)) {
            schritt(TextNurFlaeche, 4);
            // The width is measured across L, so L = 6 and b = 3 give A = 18 whatever the slant.
            A = Speichern(LD(L) * b);
            L1 = U = 0;
        }
        if (fertig != 1 && Beide(L, A)) {
            schritt(TextNurBreite, 3);
            b = Speichern(Teile(A, L));
            L1 = U = 0;
        }
        if (fertig != 1 && Beide(L, U)) {
            schritt(TextNurSeitenlaengeL1, 2);
            // U = 20 and L = 6 give L1 = 4.
            L1 = Speichern(LD(U) / 2 - L);
            b = A = 0;
        }
        // Width and area both relate to L, so neither yields anything together with L1. This
        // stands after the pairs with L, which would have settled the case already.
        if (fertig != 1 && (Beide(L1, b) || Beide(L1, A)))
            return {ViereckErgebnis::Fehler};
        if (fertig != 1 && Beide(L1, U)) {
            schritt(TextNurLaengeL, 1);
            L = Speichern(LD(U) / 2 - L1);
            b = A = 0;
        }
        if (fertig != 1 && Beide(A, U))
            return {ViereckErgebnis::Fehler};
        if (fertig != 1 && Beide(A, b)) {
            schritt(TextNurLaengeL, 1);
            // The area step turned round: A = 18 and b = 3 give L = 6.
            L = Speichern(Teile(A, b));
            L1 = U = 0;
        }
        if (fertig != 1 && Beide(U, b))
            return {ViereckErgebnis::Fehler};
    } catch (const Rechenfehler&) {
        // aus is returned instead of a fresh result so that a hint already set is kept.
        aus.art = ViereckErgebnis::Fehler;
        return aus;
    }
    if (fertig != 1) {
        z = n;
        return {ViereckErgebnis::Weiter};
    }
    // Zeros are expected here; a negative side (perimeter too small) is no parallelogram.
    if (L < 0 || L1 < 0 || b < 0 || A < 0 || U < 0) {
        // U = 10 and L = 6 give L1 = -1 and end here, whereas L = 5 gives 0 and passes.
        aus.art = ViereckErgebnis::FehlerGesperrt;
        return aus;
    }
    z = n;
    berechnet = fertig;
    aus.art = ViereckErgebnis::Berechnet;
    return aus;
}
