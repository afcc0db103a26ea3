/*
 * Builds box rows in millimetres and joins a row's geometry with its printed texts.
 */
#include "printing/drucklayouts.h"

DruckZeile DruckRechts(const char* label, int labelX, int oben)
{
    return {label, labelX, oben, 110, oben, 190, oben + 12, 115, oben + 7};
}

DruckKastenZeile DruckKastenAus(const DruckZeile& z, const std::string& label, const std::string& wert)
{
    DruckKastenZeile k;
    // Only nullptr falls back to the passed label; an empty literal stays empty.
    k.label = z.label ? std::string(z.label) : label;
    k.labelX = z.labelX;
    k.labelY = z.labelY;
    k.x1 = z.x1;
    k.y1 = z.y1;
    k.x2 = z.x2;
    k.y2 = z.y2;
    k.wertX = z.wertX;
    k.wertY = z.wertY;
    k.wert = wert;
    return k;
}
