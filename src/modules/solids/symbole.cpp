/*
 * Paints the tool-bar pictures of the six solids as line drawings at fixed coordinates and adds
 * their painters to the list handed in. The painters set neither pen nor brush, so colour and line
 * are the caller's, and they keep no state of their own.
 */
#include "modules/solids/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolPrisma(QPainter& p)
{
    p.drawPolygon(QPolygonF{QPointF(3, 8), QPointF(13, 8), QPointF(13, 19), QPointF(3, 19)});
    p.drawPolyline(QPolygonF{QPointF(3, 8), QPointF(8, 3), QPointF(18, 3), QPointF(13, 8)});
    p.drawLine(QPointF(18, 3), QPointF(18, 14));
    p.drawLine(QPointF(18, 14), QPointF(13, 19));
}

void ZeichneSymbolZylinder(QPainter& p)
{
    p.drawEllipse(QRectF(4, 2, 14, 5));
    p.drawLine(QPointF(4, 4.5), QPointF(4, 17.5));
    p.drawLine(QPointF(18, 4.5), QPointF(18, 17.5));
    // Angles count in sixteenths of a degree, negative ones clockwise: from the right end through
    // the bottom to the left, so only the front half of the base shows.
    p.drawArc(QRectF(4, 15, 14, 5), 0, -180 * 16);
}

void ZeichneSymbolHohlzylinder(QPainter& p)
{
    ZeichneSymbolZylinder(p);
    p.drawEllipse(QRectF(8, 3.3, 6, 2.4));
}

void ZeichneSymbolPyramide(QPainter& p)
{
    p.drawPolygon(QPolygonF{QPointF(2, 18), QPointF(15, 18), QPointF(20, 14), QPointF(11, 2)});
    p.drawLine(QPointF(11, 2), QPointF(15, 18));
}

void ZeichneSymbolKegel(QPainter& p)
{
    p.drawLine(QPointF(11, 2), QPointF(3, 17));
    p.drawLine(QPointF(11, 2), QPointF(19, 17));
    p.drawEllipse(QRectF(3, 15, 16, 5));
}

void ZeichneSymbolKugel(QPainter& p)
{
    p.drawEllipse(Symbol::Mitte, 9, 9);
    p.drawEllipse(QRectF(2, 8.5, 18, 5));
}

void ModulSymbole_solids(std::vector<SymbolMaler>& t)
{
    // Appended at the end, so entries already in the list keep their places.
    t.insert(t.end(), {&ZeichneSymbolPrisma, &ZeichneSymbolZylinder, &ZeichneSymbolHohlzylinder,
                       &ZeichneSymbolPyramide, &ZeichneSymbolKegel, &ZeichneSymbolKugel});
}
