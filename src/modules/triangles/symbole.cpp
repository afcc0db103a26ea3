/*
 * Paints the small symbols of a right and a general triangle and appends both painters to the
 * caller's table, the right one first, behind entries already there.
 */
#include "modules/triangles/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolRechtwinkligesDreieck(QPainter& p)
{
    p.drawPolygon(QPolygonF{QPointF(3, 19), QPointF(19, 19), QPointF(3, 3)});
    p.drawRect(3, 15, 4, 4);
}

void ZeichneSymbolBeliebigesDreieck(QPainter& p)
{
    p.drawPolygon(QPolygonF{QPointF(2, 19), QPointF(20, 19), QPointF(13, 3)});
}

void ModulSymbole_triangles(std::vector<SymbolMaler>& t)
{
    t.insert(t.end(), {&ZeichneSymbolRechtwinkligesDreieck, &ZeichneSymbolBeliebigesDreieck});
}
