/*
 * Paints a framed rectangle with a red curve sagging across it, and appends that painter to the
 * caller's list.
 */
#include "modules/development/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolAbwicklung(QPainter& p)
{
    p.drawRect(3, 5, 16, 14);
    p.setPen(QPen(Symbol::Rot, 1.5));
    // Qt counts arc angles in sixteenths of a degree, clockwise when negative, so this is the
    // lower half of the ellipse.
    p.drawArc(QRectF(3, 2, 16, 8), 0, -180 * 16);
}

void ModulSymbole_development(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolAbwicklung);
}
