#include "modules/steel/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolTraeger(QPainter& p)
{
    p.setBrush(Symbol::Grau);
    p.setPen(Qt::NoPen);
    p.drawRect(3, 3, 16, 3);
    p.drawRect(3, 16, 16, 3);
    p.drawRect(9.5, 3, 3, 16);
}

void ModulSymbole_steel(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolTraeger);
}
