#include "modules/threads/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolGewinde(QPainter& p)
{
    // The head and the shank of a bolt from the side, in the window's navy pen.
    p.drawRect(QRectF(2.5, 6.5, 5, 9));
    p.drawLine(QPointF(7.5, 8.5), QPointF(19.5, 8.5));
    p.drawLine(QPointF(7.5, 13.5), QPointF(19.5, 13.5));
    p.drawLine(QPointF(19.5, 8.5), QPointF(19.5, 13.5));
    // The thread, emphasised: the teeth above and below the shank.
    QPen rot = p.pen();
    rot.setColor(Symbol::Rot);
    rot.setWidthF(1.2);
    p.setPen(rot);
    QPolygonF oben, unten;
    for (int i = 0; i <= 8; ++i) {
        const double x = 9.5 + i * 1.25;
        oben << QPointF(x, i % 2 ? 5.5 : 8.5);
        unten << QPointF(x, i % 2 ? 16.5 : 13.5);
    }
    p.drawPolyline(oben);
    p.drawPolyline(unten);
}

void ModulSymbole_threads(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolGewinde);
}
