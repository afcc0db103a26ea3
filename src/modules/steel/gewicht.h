#pragma once
// The steel sections' weight: the family and size chosen, the weight of a
// length and the memory. No toolkit here; the page reads the lists and the
// length field, calls these and shows the results.
#include <optional>
#include <string>

// The module's stored values.
struct GewichtZustand {
    // The record run of the family last chosen.
    short Profil_Start = 0;
    short Profil_Ende = 0;
    double Gewicht_Laenge = 0;     // the length last used, metres
    double Gewicht_Ergebnis = 0;   // the last weight, kg
    double Gewicht_Summe = 0;      // the memory, kg
    bool GewichtBerechnet = false; // a weight is shown for the current length
};

// ListBox1Click: the run of the family at that index of the family list.
// false (nothing changed) for an index outside the list.
bool Profil_FamilieWaehlen(GewichtZustand& z, int familie);

// The record of the size at that index of the size list, when the index is
// one of the family's sizes; nullopt when no size is selected (-1) or the
// index lies beyond the family, so that no other family's record is read.
std::optional<int> Profil_Record(const GewichtZustand& z, int groesse);

// The text of LabelKg_proM for a record (UTF-8):
// "Das Gewicht des Trägers beträgt 5,940 Kg/m".
std::string Profil_LabelText(int record);

// Button_GewichtNeuClick's stored values: length and weight 0, no weight
// shown; the memory and the chosen family and size stay.
void Gewicht_Neu(GewichtZustand& z);

// What leaving the length field did.
struct GewichtSchritt {
    bool leeren = false;  // the weight field is emptied
    bool gezeigt = false; // Gewicht_Ergebnis is shown and the focus goes to NEU
};

// NumEditGewichtMeterExit without the page: laenge as the length field holds
// it; record: the chosen size, nullopt while none is chosen (empty label).
// A weight already shown for an earlier length is replaced: the stored values
// are reset as by NEU (the weight field emptied) and the new length computed,
// so that the field, M+ and the rounding always show the same weight. A
// length (pasted, with an exponent) whose weight no double holds gives no
// weight, as no length does.
GewichtSchritt Gewicht_Berechnen(GewichtZustand& z, long double laenge, std::optional<int> record);

// M+: the last weight added to the memory (every press adds it again; after
// NEU it adds 0); a total that no double holds leaves the memory as it was.
void Gewicht_Speichern(GewichtZustand& z);
// Clear: the memory emptied.
void Gewicht_SpeicherLoeschen(GewichtZustand& z);
