#include "shell/symbole.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QtMath>

namespace {
QPolygonF vieleck(QPointF m, double r, int n, double start)
{
    QPolygonF p;
    for (int i = 0; i < n; ++i) {
        const double a = qDegreesToRadians(start + 360.0 * i / n);
        p << QPointF(m.x() + r * std::cos(a), m.y() - r * std::sin(a));
    }
    return p;
}
} // namespace

QIcon WerkzeugSymbol(int nummer)
{
    QPixmap bild(22, 22);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blau(0, 0, 128), rot(192, 0, 0), gruen(0, 128, 0), grau(96, 96, 96);
    p.setPen(QPen(blau, 1.5));
    p.setBrush(Qt::NoBrush);
    const QPointF m(11, 11);
    switch (nummer) {
    case 1:
        p.drawPolygon(vieleck(m, 9, 6, 0));
        break;
    case 2:
        p.setPen(QPen(blau, 1, Qt::DashDotLine));
        p.drawEllipse(m, 8, 8);
        p.setPen(QPen(rot, 1.5));
        for (const QPointF& q : vieleck(m, 8, 6, 90))
            p.drawEllipse(q, 1.8, 1.8);
        break;
    case 3:
        p.drawRect(3, 5, 16, 14);
        p.setPen(QPen(rot, 1.5));
        p.drawArc(QRectF(3, 2, 16, 8), 0, -180 * 16);
        break;
    case 4:
        p.setBrush(grau);
        p.setPen(Qt::NoPen);
        p.drawRect(3, 3, 16, 3);
        p.drawRect(3, 16, 16, 3);
        p.drawRect(9.5, 3, 3, 16);
        break;
    case 5:
        p.drawEllipse(m, 9, 9);
        break;
    case 6:
        p.setBrush(QColor(0, 128, 128));
        p.drawEllipse(m, 9, 9);
        p.setBrush(QColor(192, 192, 192));
        p.drawEllipse(m, 4.5, 4.5);
        break;
    case 7:
        p.drawRect(2, 6, 18, 11);
        break;
    case 8:
        p.drawPolygon(QPolygonF{QPointF(6, 6), QPointF(20, 6), QPointF(16, 17), QPointF(2, 17)});
        break;
    case 9:
        p.drawPolygon(QPolygonF{QPointF(3, 19), QPointF(19, 19), QPointF(3, 3)});
        p.drawRect(3, 15, 4, 4);
        break;
    case 10:
        p.drawPolygon(QPolygonF{QPointF(2, 19), QPointF(20, 19), QPointF(13, 3)});
        break;
    case 11: {
        p.drawArc(QRectF(2, 2, 18, 18), 20 * 16, 140 * 16);
        p.setPen(QPen(rot, 1.5));
        p.drawLine(QPointF(19.5, 8), QPointF(2.5, 8));
        break;
    }
    case 12:
        p.drawPolygon(QPolygonF{QPointF(3, 8), QPointF(13, 8), QPointF(13, 19), QPointF(3, 19)});
        p.drawPolyline(QPolygonF{QPointF(3, 8), QPointF(8, 3), QPointF(18, 3), QPointF(13, 8)});
        p.drawLine(QPointF(18, 3), QPointF(18, 14));
        p.drawLine(QPointF(18, 14), QPointF(13, 19));
        break;
    case 13:
    case 14:
        p.drawEllipse(QRectF(4, 2, 14, 5));
        p.drawLine(QPointF(4, 4.5), QPointF(4, 17.5));
        p.drawLine(QPointF(18, 4.5), QPointF(18, 17.5));
        p.drawArc(QRectF(4, 15, 14, 5), 0, -180 * 16);
        if (nummer == 14)
            p.drawEllipse(QRectF(8, 3.3, 6, 2.4));
        break;
    case 15:
        p.drawPolygon(QPolygonF{QPointF(2, 18), QPointF(15, 18), QPointF(20, 14), QPointF(11, 2)});
        p.drawLine(QPointF(11, 2), QPointF(15, 18));
        break;
    case 16:
        p.drawLine(QPointF(11, 2), QPointF(3, 17));
        p.drawLine(QPointF(11, 2), QPointF(19, 17));
        p.drawEllipse(QRectF(3, 15, 16, 5));
        break;
    case 17:
        p.drawEllipse(m, 9, 9);
        p.drawEllipse(QRectF(2, 8.5, 18, 5));
        break;
    case 18:
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold));
        p.drawText(QRectF(0, 0, 22, 11), Qt::AlignCenter, QStringLiteral("mm"));
        p.setPen(QPen(rot, 1.5));
        p.drawText(QRectF(0, 11, 22, 11), Qt::AlignCenter, QStringLiteral("m\u00b2"));
        break;
    case 19:
        p.setFont(QFont(QStringLiteral("DejaVu Sans"), 8, QFont::Bold));
        p.drawText(QRectF(0, 0, 22, 22), Qt::AlignCenter, QStringLiteral("\u00b0'\""));
        break;
    case 98:
        p.setPen(QPen(Qt::black, 1.2));
        p.setBrush(QColor(220, 220, 220));
        p.drawRect(QRectF(2, 9, 18, 8));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 3, 10, 6));
        p.drawRect(QRectF(6, 14, 10, 6));
        break;
    case 99:
        p.setPen(QPen(rot, 2.5));
        p.drawEllipse(m, 8, 8);
        p.drawLine(QPointF(6, 6), QPointF(16, 16));
        break;
    default:
        break;
    }
    (void)gruen;
    return QIcon(bild);
}
