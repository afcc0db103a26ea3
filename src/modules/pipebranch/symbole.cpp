#include "modules/pipebranch/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

// The main pipe across in the picture's navy, the branch rising at 60 degrees
// from its top line in red.
void ZeichneSymbolRohrabzweig(QPainter& p)
{
    const QPointF hauptrohr[] = {{6, 14}, {1, 14}, {1, 20}, {21, 20}, {21, 14}, {13, 14}};
    p.drawPolyline(hauptrohr, 6);
    p.setPen(QPen(Symbol::Rot, 1.5));
    const QPointF abzweig[] = {{6, 14}, {12.5, 2.74}, {17.75, 5.77}, {13, 14}};
    p.drawPolyline(abzweig, 4);
}

void ModulSymbole_pipebranch(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolRohrabzweig);
}
