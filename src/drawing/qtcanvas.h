#pragma once
// The canvas on a Qt paint device: the paint box's picture or the printer's page.
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <optional>

#include "drawing/canvas.h"

class QImage;

class QtCanvas : public Canvas {
public:
    // bild: when given, flood fill works on it (the painter must paint on it).
    QtCanvas(QPainter& p, int breite, int hoehe, QImage* bild = nullptr);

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

private:
    void stiftSetzen();
    void pinselSetzen();
    void schriftSetzen();

    QPainter& p_;
    int breite_, hoehe_;
    QImage* bild_;
    int x_ = 0, y_ = 0;
    Schrift schrift_;
    QFont qfont_;
    std::optional<QFontMetrics> metrik_;
};
