/*
 * Carries out the Canvas operations with a QPainter. Pen, brush and font are public fields that
 * callers change at will, so each operation transfers the tools it needs to the painter just
 * before drawing. The current position is kept here, and so are the last font and its metrics,
 * which TextOut and the two measuring methods share. FloodFill is the exception: it works on the
 * pixels of the picture itself and has to end the painter and begin it again around that.
 */
#include "drawing/qtcanvas.h"

#include <QFontMetrics>
#include <QImage>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <vector>

#include "drawing/schriften.h"

namespace {
QColor farbe(Farbe f)
{
    return QColor(f.r, f.g, f.b);
}

// Letters of the "Symbol" font are Greek letters.
QString symbolText(const std::string& text)
{
    // Indexed by the Latin letter, not in Greek alphabetical order: 'p' is entry 15 and gives π.
    static const char16_t klein[26] = {u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι',
                                       u'ϕ', u'κ', u'λ', u'μ', u'ν', u'ο', u'π', u'θ', u'ρ',
                                       u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};
    static const char16_t gross[26] = {u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι',
                                       u'ϑ', u'Κ', u'Λ', u'Μ', u'Ν', u'Ο', u'Π', u'Θ', u'Ρ',
                                       u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
    QString r;
    for (char c : text) {
        if (c >= 'a' && c <= 'z')
            r += QChar(klein[c - 'a']);
        else if (c >= 'A' && c <= 'Z')
            r += QChar(gross[c - 'A']);
        else
            r += QChar::fromLatin1(c);
    }
    return r;
}

// Symbol text is converted byte by byte, other text is read as UTF-8.
QString anzeigeText(const Schrift& s, const std::string& text)
{
    if (s.name == "Symbol")
        return symbolText(text);
    return QString::fromStdString(text);
}

// Degrees counter-clockwise from the positive x axis; y is negated because it grows downwards. A
// point straight above the centre gives 90.
double winkel(double cx, double cy, int x, int y)
{
    return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI;
}
} // namespace

QtCanvas::QtCanvas(QPainter& p, int breite, int hoehe, QImage* bild)
    : p_(p), breite_(breite), hoehe_(hoehe), bild_(bild)
{
}

void QtCanvas::stiftSetzen()
{
    QPen stift(farbe(pen.farbe));
    // Qt treats width 0 as a cosmetic pen that ignores scaling, so the minimum is 1.
    stift.setWidth(pen.breite < 1 ? 1 : pen.breite);
    switch (pen.stil) {
    case StiftStil::Solid:
        stift.setStyle(Qt::SolidLine);
        break;
    case StiftStil::Dash:
        stift.setStyle(Qt::DashLine);
        break;
    case StiftStil::Dot:
        stift.setStyle(Qt::DotLine);
        break;
    case StiftStil::DashDot:
        stift.setStyle(Qt::DashDotLine);
        break;
    }
    stift.setCapStyle(Qt::FlatCap);
    p_.setPen(stift);
}

void QtCanvas::pinselSetzen()
{
    switch (brush.stil) {
    case PinselStil::Solid:
        p_.setBrush(QBrush(farbe(brush.farbe), Qt::SolidPattern));
        break;
    case PinselStil::DiagCross:
        p_.setBrush(QBrush(farbe(brush.farbe), Qt::DiagCrossPattern));
        break;
    case PinselStil::Clear:
        p_.setBrush(Qt::NoBrush);
        break;
    }
}

void QtCanvas::schriftSetzen()
{
    // Building a font and its metrics is costly: only when the font changed.
    const bool gleich = metrik_ && font.name == schrift_.name && font.punkte == schrift_.punkte &&
                        font.fett == schrift_.fett && font.kursiv == schrift_.kursiv &&
                        font.unterstrichen == schrift_.unterstrichen;
    // The colour is left out of the comparison because TextOut sets it through the pen. The
    // metrics are built for the painter's device, so that measured and drawn sizes agree.
    if (!gleich) {
        schrift_ = font;
        qfont_ = AlsQFont(font);
        p_.setFont(qfont_);
        metrik_.emplace(p_.font(), p_.device());
    } else if (p_.font() != qfont_) {
        p_.setFont(qfont_);
    }
}

void QtCanvas::MoveTo(int x, int y)
{
    // Nothing is painted; the position only serves as the start of the next LineTo, which moves it
    // on to its own end.
    x_ = x;
    y_ = y;
}

void QtCanvas::LineTo(int x, int y)
{
    stiftSetzen();
    p_.drawLine(x_, y_, x, y);
    x_ = x;
    y_ = y;
}

void QtCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    stiftSetzen();
    pinselSetzen();
    // A one-pixel outline covers one pixel more than the rectangle's width, hence the - 1: a box
    // from 0 to 10 touches pixels 0 to 9.
    p_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void QtCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    stiftSetzen();
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double a = winkel(cx, cy, x3, y3);
    const double b = winkel(cx, cy, x4, y4);
    double spanne = b - a;
    // Brings the sweep into the range above 0 up to 360. From 90 to -90 the difference -180
    // becomes 180; two equal rays give the full ellipse.
    while (spanne <= 0)
        spanne += 360;
    while (spanne > 360)
        spanne -= 360;
    // Qt expects sixteenths of a degree, positive counter-clockwise.
    p_.drawArc(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1), qRound(a * 16), qRound(spanne * 16));
}

void QtCanvas::FillRect(int x1, int y1, int x2, int y2)
{
    pinselSetzen();
    p_.save();
    p_.setPen(Qt::NoPen);
    p_.fillRect(QRect(x1, y1, x2 - x1, y2 - y1), p_.brush());
    p_.restore();
}

void QtCanvas::FloodFill(int x, int y, Farbe rand)
{
    // Only a picture can be flood-filled; the printer's page cannot.
    if (!bild_)
        return;
    QImage& img = *bild_;
    const qreal skala = img.devicePixelRatio();
    const int w = img.width();
    const int h = img.height();
    if (x < 0 || y < 0 || x * skala >= w || y * skala >= h)
        return;
    // The point is one of the canvas's pixels; on a finer screen that is a block of the
    // picture's pixels (2 x 2 at 200 %), and Qt draws the lines up to half a canvas pixel
    // off the blocks. The fill starts in the middle of the block, else in the first of its
    // pixels that is not the border.
    const int links = static_cast<int>(x * skala), oben = static_cast<int>(y * skala);
    // At 150 % canvas pixel 0 covers picture pixels 0 and 1. The lower clamp bound keeps the block
    // at least one pixel wide, and the range check above guarantees links + 1 <= w.
    const int rechts = std::clamp(qCeil((x + 1) * skala), links + 1, w);
    const int unten = std::clamp(qCeil((y + 1) * skala), oben + 1, h);
    std::vector<std::pair<int, int>> anfaenge{{std::min(static_cast<int>(x * skala + skala / 2), rechts - 1),
                                               std::min(static_cast<int>(y * skala + skala / 2), unten - 1)}};
    for (int py = oben; py < unten; ++py)
        for (int px = links; px < rechts; ++px)
            anfaenge.emplace_back(px, py);
    QPaintDevice* geraet = p_.device();
    const QPen altStift = p_.pen();
    const QBrush altPinsel = p_.brush();
    const QFont altSchrift = p_.font();
    // The painter must release the picture before its pixels are written directly. Beginning again
    // resets the painter, so pen, brush and font are saved first.
    p_.end();

    const QRgb grenze = qRgb(rand.r, rand.g, rand.b);
    const QRgb fuell = qRgb(brush.farbe.r, brush.farbe.g, brush.farbe.b);
    const QRgb weiss = qRgb(255, 255, 255);
    // Alpha is masked out; the colour must match exactly.
    auto istGrenze = [&](int px, int py) {
        return (img.pixel(px, py) | 0xff000000) == (grenze | 0xff000000);
    };
    // The hatching: a line every 8 of the canvas's pixels each way, one of its pixels
    // wide, drawn with the picture's own pixels.
    const int abstand = std::max(1, qRound(8 * skala));
    const int linie = std::max(1, qRound(skala));
    auto farbeFuer = [&](int px, int py) -> QRgb {
        if (brush.stil != PinselStil::DiagCross)
            return fuell;
        // The second term adds abstand because % keeps the sign in C++: with abstand 8, px 3 and
        // py 5 give -2, which becomes 6.
        return ((px + py) % abstand < linie || ((px - py) % abstand + abstand) % abstand < linie) ? fuell
                                                                                                  : weiss;
    };
    const auto anfang = std::find_if(anfaenge.begin(), anfaenge.end(), [&](const std::pair<int, int>& a) {
        return !istGrenze(a.first, a.second);
    });
    // If the whole block is border, nothing is filled, but the painter is still restarted below.
    if (anfang != anfaenge.end()) {
        // Filled pixels are not border, so without this record the fill would revisit them
        // endlessly.
        std::vector<bool> besucht(static_cast<size_t>(w) * h, false);
        std::vector<std::pair<int, int>> stapel{*anfang};
        while (!stapel.empty()) {
            auto [px, py] = stapel.back();
            stapel.pop_back();
            if (px < 0 || py < 0 || px >= w || py >= h)
                continue;
            const size_t i = static_cast<size_t>(py) * w + px;
            if (besucht[i] || istGrenze(px, py))
                continue;
            // Fill the run of this row.
            int l = px;
            // The index is the left neighbour of l: with px 10 and l 8 it is i - 3, column 7.
            while (l > 0 && !besucht[i - (px - l) - 1] && !istGrenze(l - 1, py))
                --l;
            int r = px;
            while (r < w - 1 && !besucht[i + (r - px) + 1] && !istGrenze(r + 1, py))
                ++r;
            // Only the pixels directly above and below are queued, so the fill does not slip
            // diagonally through a border. Duplicates on the stack are dropped by the besucht
            // check.
            for (int xx = l; xx <= r; ++xx) {
                besucht[static_cast<size_t>(py) * w + xx] = true;
                img.setPixel(xx, py, farbeFuer(xx, py));
                if (py > 0)
                    stapel.emplace_back(xx, py - 1);
                if (py < h - 1)
                    stapel.emplace_back(xx, py + 1);
            }
        }
    }
    p_.begin(geraet);
    p_.setPen(altStift);
    p_.setBrush(altPinsel);
    p_.setFont(altSchrift);
}

void QtCanvas::TextOut(int x, int y, const std::string& text)
{
    schriftSetzen();
    const QString t = anzeigeText(font, text);
    const QFontMetrics& fm = *metrik_;
    // Only a solid brush paints a background; with the other styles the picture shows through
    // between the letters.
    if (brush.stil == PinselStil::Solid)
        p_.fillRect(QRect(x, y, fm.horizontalAdvance(t), fm.height()), farbe(brush.farbe));
    // Every drawing operation sets its own pen, so the font colour needs no restoring.
    p_.setPen(farbe(font.farbe));
    // drawText takes the baseline, so the ascent turns the top edge into it.
    p_.drawText(x, y + fm.ascent(), t);
}

int QtCanvas::TextWidth(const std::string& text)
{
    schriftSetzen();
    // Measures the converted text, as TextOut draws it, since Greek letters differ in width from
    // the Latin ones.
    return metrik_->horizontalAdvance(anzeigeText(font, text));
}

int QtCanvas::TextHeight(const std::string&)
{
    schriftSetzen();
    return metrik_->height();
}
