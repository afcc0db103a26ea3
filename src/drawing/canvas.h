#pragma once
// The drawing surface every figure paints on: screen, printer and the
// recording canvas of the tests implement it. Coordinates are integer pixels,
// y grows downwards.
#include <string>

#include "drawing/farben.h"

enum class StiftStil { Solid, Dash, Dot, DashDot };
enum class PinselStil { Solid, DiagCross, Clear };

struct Stift {
    Farbe farbe = clBlack;
    int breite = 1;
    StiftStil stil = StiftStil::Solid;
};

struct Pinsel {
    Farbe farbe = clWhite;
    PinselStil stil = PinselStil::Solid;
};

struct Schrift {
    std::string name = "System";
    int punkte = 10;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    Farbe farbe = clBlack;
};

class Canvas {
public:
    virtual ~Canvas() = default;

    // Current drawing tools; the operations read them when they run.
    Stift pen;
    Pinsel brush;
    Schrift font;

    virtual void MoveTo(int x, int y) = 0;
    // Line from the current position to (x, y); the end point itself is not painted.
    virtual void LineTo(int x, int y) = 0;
    // Ellipse in the box: outlined with the pen, filled with the brush.
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    // Arc of the ellipse in the box, counter-clockwise from the ray towards
    // (x3, y3) to the ray towards (x4, y4).
    virtual void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
    // Fill the rectangle (right and bottom edges exclusive) with the brush.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Fill outwards from (x, y) with the brush up to pixels of the border colour.
    virtual void FloodFill(int x, int y, Farbe rand) = 0;
    // Text with its top-left corner at (x, y), its background painted with the brush.
    virtual void TextOut(int x, int y, const std::string& text) = 0;

    // Size of a text in the current font, in pixels of this canvas.
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
};
