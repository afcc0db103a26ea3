#include "printing/druckerseiten.h"

#include <QPageLayout>
#include <QPrinter>

DruckerSeiten::DruckerSeiten(QPrinter& drucker) : drucker_(drucker) {}

DruckerSeiten::~DruckerSeiten()
{
    if (painter_.isActive())
        painter_.end();
}

// The printable area: the painter's origin is its top left corner.
int DruckerSeiten::breitePixel() const
{
    return drucker_.pageLayout().paintRectPixels(drucker_.resolution()).width();
}

int DruckerSeiten::hoehePixel() const
{
    return drucker_.pageLayout().paintRectPixels(drucker_.resolution()).height();
}

// The size of exactly those pixels, so that a millimetre on paper is one: the
// layout's own millimetres differ from the pixel area by its rounding to pixels.
double DruckerSeiten::breiteMm() const
{
    return breitePixel() * 25.4 / drucker_.resolution();
}

double DruckerSeiten::hoeheMm() const
{
    return hoehePixel() * 25.4 / drucker_.resolution();
}

bool DruckerSeiten::beginnen()
{
    if (!painter_.begin(&drucker_))
        return false;
    canvas_.emplace(painter_, breitePixel(), hoehePixel());
    return true;
}

Canvas& DruckerSeiten::canvas()
{
    return *canvas_;
}

bool DruckerSeiten::neueSeite()
{
    return drucker_.newPage();
}

bool DruckerSeiten::beenden()
{
    canvas_.reset();
    return painter_.end();
}
