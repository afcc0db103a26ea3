#pragma once
// Writing a coordinate list to a CSV table or a DXF drawing. No toolkit here.
//
// CSV, for a German spreadsheet: UTF-8 with byte order mark, ";" between the
// columns, a header row N;X;Y, one row per point, CR LF at the end of every
// row, the numbers as the list shows them (its rounding and separator).
//
// DXF, written with dxflib: R12 (AC1009) ASCII, units millimetres
// ($INSUNITS 4); one POINT per point on the layer PUNKTE, and on the layer
// KONTUR the figure the points belong to (a closed or open polyline, or a
// circle around each hole). The coordinates are the values the list shows.
#include <stdexcept>
#include <string>

#include "export/koordinatenliste.h"

// A file that could not be written; what() is the reason, in German, for the message box.
class Exportfehler : public std::runtime_error {
public:
    explicit Exportfehler(const std::string& grund);
};

// A coordinate as the list shows it: its text, and the number of that text.
std::string ListenWertText(double wert, const Koordinatenliste& liste);
double ListenWert(double wert, const Koordinatenliste& liste);

std::string CsvText(const Koordinatenliste& liste);

// Both write through the program's one writer (export/zieldatei.h): a failure
// leaves an existing file as it was. Throw Exportfehler with the reason.
void CsvSchreiben(const Koordinatenliste& liste, const std::string& pfad);
void DxfSchreiben(const Koordinatenliste& liste, const std::string& pfad);

// Layer names of the drawing.
inline constexpr const char* DxfLayerPunkte = "PUNKTE";
inline constexpr const char* DxfLayerKontur = "KONTUR";
