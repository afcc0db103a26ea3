/*
 * Draws the regular polygon's symbol and appends that drawing function to a list of symbol
 * painters the caller supplies.
 */
#include "modules/polygon/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolVieleck(QPainter& p)
{
    p.drawPolygon(Symbol::Vieleck(Symbol::Mitte, 9, 6, 0));
}

void ModulSymbole_polygon(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolVieleck);
}
