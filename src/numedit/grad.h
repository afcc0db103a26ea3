#pragma once
// Degree arithmetic. Each helper rounds its argument to a 6-byte Real,
// computes in extended precision and rounds the result to a 6-byte Real.
// Faults (root of a negative number, division by zero, overflow) throw Rechenfehler.

extern const long double GradProRad; // 180/pi from its ten bytes

long double SinGrad(long double x);
long double CosGrad(long double x);
long double TanGrad(long double x);
long double ArcTanGrad(long double x);
long double ArcSinGrad(long double x);
long double ArcCosGrad(long double x);
double TanGradMal(double a, double b);

struct Richtung {
    long double c = 0; // cosine part
    long double s = 0; // sine part
};
Richtung PunktAufKreis(long double A);
