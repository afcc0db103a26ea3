/*
 * Turns drawing calls into entries of schritte instead of painting them. Each operation asks the
 * helper schritt for a copy of the tools in force, fills in its own arguments and appends the
 * result, so changing pen, brush or font later leaves earlier entries as they were. Text is
 * measured by fixed arithmetic, so results do not depend on installed fonts. von and text then
 * search the recorded list in call order.
 */
#include "drawing/aufzeichnung.h"

namespace {
Zeichenschritt schritt(const Canvas& c, Zeichenschritt::Art art)
{
    Zeichenschritt s;
    s.art = art;
    s.pen = c.pen;
    s.brush = c.brush;
    s.font = c.font;
    return s;
}
} // namespace

void Aufzeichnung::MoveTo(int x, int y)
{
    auto s = schritt(*this, Zeichenschritt::Art::MoveTo);
    s.p[0] = x;
    s.p[1] = y;
    schritte.push_back(s);
}

void Aufzeichnung::LineTo(int x, int y)
{
    auto s = schritt(*this, Zeichenschritt::Art::LineTo);
    s.p[0] = x;
    s.p[1] = y;
    schritte.push_back(s);
}

void Aufzeichnung::Ellipse(int x1, int y1, int x2, int y2)
{
    auto s = schritt(*this, Zeichenschritt::Art::Ellipse);
    s.p[0] = x1;
    s.p[1] = y1;
    s.p[2] = x2;
    s.p[3] = y2;
    schritte.push_back(s);
}

void Aufzeichnung::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    auto s = schritt(*this, Zeichenschritt::Art::Arc);
    // Box corners land in p[0] to p[3], the start ray in p[4] and p[5], the end ray in p[6] and
    // p[7].
    int v[8] = {x1, y1, x2, y2, x3, y3, x4, y4};
    for (int i = 0; i < 8; ++i)
        s.p[i] = v[i];
    schritte.push_back(s);
}

void Aufzeichnung::FillRect(int x1, int y1, int x2, int y2)
{
    auto s = schritt(*this, Zeichenschritt::Art::FillRect);
    s.p[0] = x1;
    s.p[1] = y1;
    s.p[2] = x2;
    s.p[3] = y2;
    schritte.push_back(s);
}

void Aufzeichnung::FloodFill(int x, int y, Farbe rand)
{
    auto s = schritt(*this, Zeichenschritt::Art::FloodFill);
    s.p[0] = x;
    s.p[1] = y;
    s.rand = rand;
    schritte.push_back(s);
}

void Aufzeichnung::TextOut(int x, int y, const std::string& text)
{
    auto s = schritt(*this, Zeichenschritt::Art::TextOut);
    s.p[0] = x;
    s.p[1] = y;
    s.text = text;
    schritte.push_back(s);
}

// A fixed, simple metric: 7 pixels a character, the height of the font in points * 4/3.
int Aufzeichnung::TextWidth(const std::string& text)
{
    // Counts bytes: a letter that takes two bytes in UTF-8 adds 14 pixels.
    return static_cast<int>(text.size()) * 7;
}

int Aufzeichnung::TextHeight(const std::string&)
{
    // Multiplied before the integer division, so 10 points give 40 / 3 = 13.
    return font.punkte * 4 / 3;
}

std::vector<Zeichenschritt> Aufzeichnung::von(Zeichenschritt::Art art) const
{
    std::vector<Zeichenschritt> r;
    for (const auto& s : schritte)
        if (s.art == art)
            r.push_back(s);
    return r;
}

const Zeichenschritt* Aufzeichnung::text(const std::string& t) const
{
    // The pointer returned refers into schritte, so recording another step may invalidate it.
    for (const auto& s : schritte)
        if (s.art == Zeichenschritt::Art::TextOut && s.text == t)
            return &s;
    return nullptr;
}
