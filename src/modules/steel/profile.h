#pragma once
// The catalogue of rolled steel sections: 209 sizes in 13 families, each size
// with its short name and its weight per metre. No toolkit here.
#include <array>
#include <string>

// One size: its short name as listed (up to 10 characters) and kg per metre.
struct Profil {
    const char* Kurzzeichen;
    float KgProMeter;
};

inline constexpr int ProfilAnzahl = 209;
inline constexpr int FamilienAnzahl = 13;

// One family: its text in the family list and its run of records.
struct Profilfamilie {
    const char* Name; // UTF-8
    short Start;
    short Ende; // inclusive
};

// The sizes, family by family, in the order of the lists.
extern const std::array<Profil, ProfilAnzahl> Profiltabelle;
// The families in the order of the family list.
extern const std::array<Profilfamilie, FamilienAnzahl> Profilfamilien;

// The weight per metre of a record as the page shows and uses it: the stored
// float through the mask "0.000", which gives back the listed decimal value.
std::string KgProMeterText(int record);
long double KgProMeterWert(int record);
