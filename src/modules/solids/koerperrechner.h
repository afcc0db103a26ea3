#pragma once
// The six solids: prism, cylinder, hollow cylinder, pyramid, cone and sphere.
// Each checker walks its decision table in order; the first row whose
// quantities are all given decides: it is rejected (a message and what the
// page does then) or its solver computes the other quantities, overwriting
// any further given one. The page shows the messages and moves the focus.
#include "modules/gemeinsam.h"
#include <functional>

#include "modules/solids/koerperzustand.h"

inline constexpr long double Koerper_Pi = 3.14159265358979323846264338327950288L;

// What the page does after a try.
enum class KoerperFolge {
    Nichts,       // already tried, a result is shown, or no row applies
    Geloest,      // Berechnet is 1: show the results, lock the fields, focus "&NEU"
    Neu,          // the message, then Koerper_Neu
    SLeeren,      // the message, then the field of s emptied and the focus moved; values kept
    InnenZuGross, // the message, then the focus to D or d; values kept
    Abgebrochen,  // the base question answered with Cancel: the focus to field 1 or 2
};

struct KoerperAusgang {
    KoerperFolge folge = KoerperFolge::Nichts;
    const char* meldung = nullptr; // the text of the error box between "ACHTUNG!" and the request (UTF-8)
    int feld = 0;                  // SLeeren: the field of s; InnenZuGross: the field of d
    int zeile = 0;                 // the decision row that decided (1-based), 0 when none applied
};

// The pyramid's question for a square base; true for OK.
using KoerperFrage = std::function<bool()>;

// The checkers with their solvers. Nothing happens while berechnet is 1 or the
// values were tried; otherwise Koerper_Versucht becomes 1. On Geloest the
// results and extras are stored and berechnet is 1; otherwise only
// Koerper_Versucht changed. frage is asked only by the pyramid.
KoerperAusgang Prisma_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage = {});
KoerperAusgang Zylinder_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage = {});
KoerperAusgang Hohlzylinder_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage = {});
KoerperAusgang Pyramide_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage);
KoerperAusgang Kegel_Pruefen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage = {});
KoerperAusgang Kugel_Loesen(KoerperZustand& z, short& berechnet, const KoerperFrage& frage = {});

using KoerperPruefen = KoerperAusgang (*)(KoerperZustand&, short&, const KoerperFrage&);

// x to the power 1/n as exp(ln(x) / n), argument and result on the 6-byte Real.
long double NteWurzel(long double x, int n);

// The pyramid's question, as the box shows it.
extern const char* const TextGrundflaecheFrage;
