/*
 * Draws this folder's two module symbols as centred text in a square of 22 by 22 and appends both
 * painters to the caller's table, mm and m² first, then the degree, minute and second signs.
 */
#include "modules/conversions/symbole.h"

#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolEinheiten(QPainter& p)
{
    p.setFont(Symbol::Buchstaben(7, p));
    p.drawText(QRectF(0, 0, 22, 11), Qt::AlignCenter, QStringLiteral("mm"));
    p.setPen(QPen(Symbol::Rot, 1.5));
    p.drawText(QRectF(0, 11, 22, 11), Qt::AlignCenter, QStringLiteral("m\u00b2"));
}

void ZeichneSymbolGradMinute(QPainter& p)
{
    p.setFont(Symbol::Buchstaben(8, p));
    p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QStringLiteral("\u00b0'\""));
}

void ModulSymbole_conversions(std::vector<SymbolMaler>& t)
{
    t.insert(t.end(), {&ZeichneSymbolEinheiten, &ZeichneSymbolGradMinute});
}
