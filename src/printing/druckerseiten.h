#pragma once
// A print job on a QPrinter: its painter, the canvas over it, its pages.
#include <QPainter>
#include <optional>

#include "drawing/qtcanvas.h"
#include "printing/druckrahmen.h"

class QPrinter;

class DruckerSeiten : public DruckSeiten {
public:
    explicit DruckerSeiten(QPrinter& drucker);
    ~DruckerSeiten() override;

    int breitePixel() const override;
    int hoehePixel() const override;
    double breiteMm() const override;
    double hoeheMm() const override;
    bool beginnen() override;
    Canvas& canvas() override;
    bool neueSeite() override;
    bool beenden() override;

private:
    QPrinter& drucker_;
    QPainter painter_;
    std::optional<QtCanvas> canvas_;
};
