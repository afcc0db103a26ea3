#include "drawing/paintbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>
#include <QtMath>

#include "drawing/farben.h"
#include "drawing/qtcanvas.h"

namespace {
// A paint box is a picture to assistive technology.
QAccessibleInterface* zugang(const QString& klasse, QObject* o)
{
    if (klasse == QLatin1String("TPaintBox") && o && o->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(o), QAccessible::Graphic);
    return nullptr;
}
} // namespace

TPaintBox::TPaintBox(QWidget* parent) : QWidget(parent)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(zugang);
        return true;
    }();
    (void)eingerichtet;
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(QStringLiteral("Zeichnung"));
}

void TPaintBox::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    bildAnpassen();
}

QSize TPaintBox::flaeche() const
{
    return size().expandedTo(QSize(1, 1));
}

void TPaintBox::bildAnpassen()
{
    // The picture has the pixels of the screen the box is on: the figure paints in the
    // box's own pixels (its integer arithmetic is the same at every scale) and the painter
    // lays them onto the finer grid, so at 200 % a line or a letter is drawn with twice the
    // pixels instead of a 100 % picture being enlarged.
    const qreal skala = devicePixelRatioF();
    const QSize geraet(qCeil(flaeche().width() * skala), qCeil(flaeche().height() * skala));
    if (bild_.size() == geraet && bild_.devicePixelRatio() == skala)
        return;
    QImage neu(geraet, QImage::Format_RGB32);
    neu.setDevicePixelRatio(skala);
    // Fonts in points are measured at the screen's 96 pixels per inch, in the box's pixels.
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
    if (!OnPaint || imZeichnen_)
        return false;
    bildAnpassen();
    imZeichnen_ = true;
    {
        QPainter p(&bild_);
        QtCanvas c(p, flaeche().width(), flaeche().height(), &bild_);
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
    if (!malen())
        bildAnpassen(); // moved to a screen of another scale
    QPainter p(this);
    p.drawImage(0, 0, bild_);
}
