#include "modules/threads/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolGewinde(QPainter& p)
{
    // The head and the shank of a bolt from the side, in the window's navy pen.
    p.drawRect(QRectF(2.5, 5.5, 5, 11));
    p.drawRect(QRectF(7.5, 7.5, 12, 7));
    // The thread, emphasised: its turns slanting across the shank.
    QPen rot = p.pen();
    rot.setColor(Symbol::Rot);
    p.setPen(rot);
    for (int k = 0; k < 4; ++k) {
        const double x = 9 + 3 * k;
        p.drawLine(QPointF(x, 16.5), QPointF(x + 2.5, 5.5));
    }
}

void ModulSymbole_threads(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolGewinde);
}
