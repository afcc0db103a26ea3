/*
 * Defines the shared flags, both starting at 0, and the failure text.
 */
#include "modules/gemeinsam.h"

short Berechnet = 0;
short Markiert = 0;

const char* const TextZahlFalsch = "Eine der eingegebenen Zahlen ist falsch !";
