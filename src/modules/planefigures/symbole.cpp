/*
 * Draws the four tool-bar pictures and appends their painters to the given table as circle,
 * annulus, rectangle and parallelogram, the same order as the module numbers 5 to 8.
 */
#include "modules/planefigures/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolKreis(QPainter& p)
{
    p.drawEllipse(Symbol::Mitte, 9, 9);
}

void ZeichneSymbolKreisring(QPainter& p)
{
    p.setBrush(QColor(0, 128, 128));
    p.drawEllipse(Symbol::Mitte, 9, 9);
    // Painted over the teal disc at half its radius, so only the ring between them stays coloured.
    p.setBrush(QColor(192, 192, 192));
    p.drawEllipse(Symbol::Mitte, 4.5, 4.5);
}

void ZeichneSymbolRechteck(QPainter& p)
{
    p.drawRect(2, 6, 18, 11);
}

void ZeichneSymbolParallelogramm(QPainter& p)
{
    p.drawPolygon(QPolygonF{QPointF(6, 6), QPointF(20, 6), QPointF(16, 17), QPointF(2, 17)});
}

void ModulSymbole_planefigures(std::vector<SymbolMaler>& t)
{
    t.insert(t.end(), {&ZeichneSymbolKreis, &ZeichneSymbolKreisring, &ZeichneSymbolRechteck,
                       &ZeichneSymbolParallelogramm});
}
