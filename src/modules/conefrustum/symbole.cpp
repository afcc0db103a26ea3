/*
 * Paints the tool-bar picture of a cone's unrolled pattern and adds its painter to the list of
 * symbol painters. The straight edges are placed by sine and cosine from the apex, the arcs by
 * Qt's angles in squares around the same apex, so both must use the same half angle to meet.
 */
#include "modules/conefrustum/symbole.h"

#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <vector>

#include "shell/modulbeschreibung.h"
#include "shell/symbolhilfen.h"

void ZeichneSymbolKegelstumpf(QPainter& p)
{
    // The apex near the top, the sector opening downwards over 76 degrees.
    const QPointF spitze(11, 1.5);
    const double R = 17.5, rho = 7, halb = 38;
    const auto punkt = [&spitze](double r, double grad) {
        const double a = grad * std::numbers::pi / 180;
        return QPointF(spitze.x() + r * std::sin(a), spitze.y() + r * std::cos(a));
    };
    const QRectF aussen(spitze.x() - R, spitze.y() - R, 2 * R, 2 * R);
    const QRectF innen(spitze.x() - rho, spitze.y() - rho, 2 * rho, 2 * rho);
    // Qt's angles: counter-clockwise from 3 o'clock; straight down is 270.
    QPainterPath umriss;
    umriss.moveTo(punkt(rho, -halb));
    umriss.lineTo(punkt(R, -halb));
    umriss.moveTo(punkt(rho, halb));
    umriss.lineTo(punkt(R, halb));
    umriss.arcMoveTo(innen, 270 - halb);
    // From 270 - 38 = 232 degrees the arc sweeps 76 to 308.
    umriss.arcTo(innen, 270 - halb, 2 * halb);
    p.drawPath(umriss);
    // The red pen stays set on return.
    p.setPen(QPen(Symbol::Rot, 1.5));
    QPainterPath bogen;
    bogen.arcMoveTo(aussen, 270 - halb);
    bogen.arcTo(aussen, 270 - halb, 2 * halb);
    p.drawPath(bogen);
}

void ModulSymbole_conefrustum(std::vector<SymbolMaler>& t)
{
    t.push_back(&ZeichneSymbolKegelstumpf);
}
