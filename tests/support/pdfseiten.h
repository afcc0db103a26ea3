#pragma once
// Printed pages measured on their pictures: a PDF page rendered at 600 dpi in grey
// (pdftoppm), and the lengths and lines the full-size templates are checked by.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <utility>

// The resolution the pages are rendered at, and the conversions to and from it.
inline constexpr int SeitenDpi = 600;
double AlsMm(double pixel);
int AlsPixel(double mm);

// The bytes of a file; empty when it cannot be read.
QByteArray Inhalt(const QString& datei);

// Page n of the PDF as a grey picture (empty when it cannot be made).
QImage Seitenbild(const QString& pdf, int n);

// A pixel darker than the paper's grey.
bool Dunkel(const QImage& b, int x, int y);

// The longest dark run of a row between x1 and x2 (-1: the last column): its first
// and last pixel.
std::pair<int, int> LaengsterLauf(const QImage& b, int y, int x1 = 0, int x2 = -1);

// The check bar: the longest dark run of any row in the lowest 30 mm, in mm.
double Pruefbalken(const QImage& b);

// The centre (in mm from the page's left edge) of a vertical line near xMm, seen
// between the heights y1Mm and y2Mm: the mean of the columns that are dark on at
// least half as many rows as the darkest one; -1: none.
double Senkrechte(const QImage& b, double xMm, double y1Mm, double y2Mm);
