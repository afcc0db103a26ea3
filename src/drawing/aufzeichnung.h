/*
 * Lets drawing routines run against the Canvas interface without a device, so that their output
 * can be inspected afterwards. Drawing calls append to the public list schritte, while measuring
 * calls leave no entry. Callers read the list directly or through the two search methods.
 */
#pragma once
// Recording canvas: keeps every operation with the tools in force, for tests.
#include <string>
#include <vector>

#include "drawing/canvas.h"

struct Zeichenschritt {
    enum class Art { MoveTo, LineTo, Ellipse, Arc, FillRect, FloodFill, TextOut } art = Art::MoveTo;
    // Coordinates in parameter order; places an operation does not use stay 0.
    int p[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    std::string text;
    Farbe rand; // FloodFill border colour
    Stift pen;
    Pinsel brush;
    Schrift font;
};

class Aufzeichnung : public Canvas {
public:
    // The size is only reported back: recorded coordinates are not clipped to it.
    Aufzeichnung(int breite = 377, int hoehe = 329) : breite_(breite), hoehe_(hoehe) {}

    void MoveTo(int x, int y) override;
    void LineTo(int x, int y) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
    void FillRect(int x1, int y1, int x2, int y2) override;
    void FloodFill(int x, int y, Farbe rand) override;
    void TextOut(int x, int y, const std::string& text) override;
    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;

    int breite() const { return breite_; }
    int hoehe() const { return hoehe_; }

    std::vector<Zeichenschritt> schritte;

    // Convenience for tests.
    std::vector<Zeichenschritt> von(Zeichenschritt::Art art) const;
    const Zeichenschritt* text(const std::string& t) const; // first TextOut with that text

private:
    int breite_, hoehe_;
};
