#include "drawing/paintbox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPaintEvent>
#include <QPainter>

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

void TPaintBox::bildAnpassen()
{
    if (bild_.size() == size().expandedTo(QSize(1, 1)))
        return;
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
    if (!OnPaint || imZeichnen_)
        return false;
    bildAnpassen();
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
