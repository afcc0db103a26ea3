/*
 * Draws the bolt circle's symbol, a dash-dotted blue circle with small red ones around it, and
 * appends its painter to the caller's list.
 */
#include "modules/boltcircle/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolLochkreis(QPainter& p)
{
    p.setPen(QPen(Symbol::Blau, 1, Qt::DashDotLine));
    p.drawEllipse(Symbol::Mitte, 8, 8);
    p.setPen(QPen(Symbol::Rot, 1.5));
    for (const QPointF& q : Symbol::Vieleck(Symbol::Mitte, 8, 6, 90))
        p.drawEllipse(q, 1.8, 1.8);
}

void ModulSymbole_boltcircle(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolLochkreis);
}
