#pragma once
// Helpers of the tool-bar pictures (shell/modulbeschreibung.h: SymbolMaler). Each
// picture is drawn in the 22 pixels of a plain 96-dpi screen; the painter lays it onto
// the device's finer grid where the screen is scaled.
#include <QColor>
#include <QFont>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QtMath>
#include <cmath>

namespace Symbol {
inline constexpr int Kante = 22;
inline const QColor Blau{0, 0, 128};
inline const QColor Rot{192, 0, 0};
inline const QColor Grau{96, 96, 96};
inline const QPointF Mitte{11, 11};

// A regular n-gon of radius r about m, its first corner at the angle start (degrees).
inline QPolygonF Vieleck(QPointF m, double r, int n, double start)
{
    QPolygonF p;
    for (int i = 0; i < n; ++i) {
        const double a = qDegreesToRadians(start + 360.0 * i / n);
        p << QPointF(m.x() + r * std::cos(a), m.y() - r * std::sin(a));
    }
    return p;
}

// The letters of the lettered pictures, in points at 96 pixels per inch: on a device of
// another resolution the same letters, so that they fit their 22 pixels.
inline QFont Buchstaben(int punkte, const QPainter& p)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSizeF(punkte * 96.0 / p.device()->logicalDpiY());
    f.setBold(true);
    return f;
}
} // namespace Symbol
