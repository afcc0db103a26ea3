/*
 * Paints the tool-bar picture of the circular segment and appends its painter to the caller's
 * list.
 */
#include "modules/segment/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolKreisabschnitt(QPainter& p)
{
    // Qt counts angles in sixteenths of a degree: the arc runs from 20° to 160°, meeting the
    // chord.
    p.drawArc(QRectF(2, 2, 18, 18), 20 * 16, 140 * 16);
    p.setPen(QPen(Symbol::Rot, 1.5));
    p.drawLine(QPointF(19.5, 8), QPointF(2.5, 8));
}

void ModulSymbole_segment(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolKreisabschnitt);
}
