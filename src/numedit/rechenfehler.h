#pragma once
// Arithmetic faults of the calculators: they reach the caller as exceptions,
// never end the program.
#include <stdexcept>
#include <string>

enum class RechenfehlerArt { WurzelNegativ, DivisionDurchNull, Ueberlauf };

class Rechenfehler : public std::runtime_error {
public:
    explicit Rechenfehler(RechenfehlerArt art);
    RechenfehlerArt art() const { return art_; }

private:
    RechenfehlerArt art_;
};

// Checked extended arithmetic: the places where the original hardware trapped.
long double Wurzel(long double x);               // x < 0: WurzelNegativ
long double Teile(long double a, long double b); // b == 0: DivisionDurchNull
long double Pruefe(long double x);               // not finite: Ueberlauf
double AlsDouble(long double x);                 // outside double range: Ueberlauf
