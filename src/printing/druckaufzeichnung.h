#pragma once
// Print job on the recording canvas: pages one after the other in one recording,
// for tests. The default area is that of an A4 page at 300 dpi with the margins
// of the PDF printer (10 points a side): 2395 x 3424 pixels.
#include <cstddef>
#include <string>
#include <vector>

#include "drawing/aufzeichnung.h"
#include "printing/druckrahmen.h"

class DruckAufzeichnung : public DruckSeiten {
public:
    DruckAufzeichnung(int breitePixel = 2395, int hoehePixel = 3424, double breiteMm = 2395 * 25.4 / 300,
                      double hoeheMm = 3424 * 25.4 / 300);

    int breitePixel() const override { return breitePixel_; }
    int hoehePixel() const override { return hoehePixel_; }
    double breiteMm() const override { return breiteMm_; }
    double hoeheMm() const override { return hoeheMm_; }
    bool beginnen() override;
    Canvas& canvas() override { return aufzeichnung; }
    bool neueSeite() override;
    bool beenden() override;

    // What the device answers (a failing printer).
    bool beginnenGelingt = true;
    bool neueSeiteGelingt = true;
    bool beendenGelingt = true;

    int begonnen = 0;
    int beendet = 0;

    Aufzeichnung aufzeichnung;
    std::vector<std::size_t> seitenAnfang{0}; // index of the first step of each page

    int seitenAnzahl() const { return static_cast<int>(seitenAnfang.size()); }
    // The steps of page n (1 = the first).
    std::vector<Zeichenschritt> seite(int n) const;
    // The texts of page n, in order.
    std::vector<const Zeichenschritt*> texte(int n) const;
    // The first text of that content on page n, nullptr when none.
    const Zeichenschritt* text(int n, const std::string& t) const;

private:
    int breitePixel_, hoehePixel_;
    double breiteMm_, hoeheMm_;
};
