#include "drawing/paintbox.h"

#include <QAccessible>
#include <QPainter>
#include <QPaintEvent>

#include "drawing/farben.h"
#include "drawing/qtcanvas.h"

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Zeichnung"));
}

void TPaintBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    QImage neu(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    // Fonts in points are measured at the screen's 96 pixels per inch.
    neu.setDotsPerMeterX(3780);
    neu.setDotsPerMeterY(3780);
    neu.fill(QColor(clSilver.r, clSilver.g, clSilver.b));
    if (!bild_.isNull()) {
        QPainter p(&neu);
        p.drawImage(0, 0, bild_);
    }
    bild_ = neu;
}

bool TPaintBox::malen()
{
    if (!OnPaint || bild_.isNull() || imZeichnen_)
        return false;
    imZeichnen_ = true;
    {
        QPainter p(&bild_);
        QtCanvas c(p, bild_.width(), bild_.height(), &bild_);
        OnPaint(c);
    }
    imZeichnen_ = false;
    gezeichnet_ = true;
    return true;
}

void TPaintBox::Zeichnen()
{
    if (malen())
        update();
}

void TPaintBox::paintEvent(QPaintEvent*)
{
    malen();
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}
