// Circle, annulus, rectangle and parallelogram: four modules on one page.
#include <memory>

#include "modules/planefigures/kreismodul.h"
#include "modules/planefigures/kreisringmodul.h"
#include "modules/planefigures/modus.h"
#include "modules/planefigures/symbole.h"
#include "modules/planefigures/viereckmodul.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Registers circle, annulus, rectangle and parallelogram with the form, each as a description
// paired with its module object. One KreisSeite is created first and handed to all four modules as
// the same shared pointer, so they work on one set of fields, and all four descriptions name the
// page "Kreis". The modules themselves pass into the form's hands.
void ModulAnmelden_planefigures(TForm1& form)
{
    auto seite = std::make_shared<KreisSeite>(form);
    form.ModulAnmelden(
        {
            .modus = ModusKreis,
            .titel = u"Kreis"_s,
            .seite = u"Kreis"_s,
            .knopf = u"SpeedKreis"_s,
            .hinweis = u"Kreis"_s,
            .menueName = u"Kreis1"_s,
            .menue = u"&Kreis"_s,
            .bild = &ZeichneSymbolKreis,
            .hilfe = u"modul6.html"_s,
        },
        std::make_unique<KreisModul>(seite));
    // The menu letters marked with & must differ within a menu: K for the circle, i here and c for
    // the rectangle.
    form.ModulAnmelden(
        {
            .modus = ModusKreisring,
            .titel = u"Kreisring"_s,
            .seite = u"Kreis"_s,
            .knopf = u"SpeedKreisring"_s,
            .hinweis = u"Kreisring"_s,
            .menueName = u"Kreisring1"_s,
            .menue = u"Kreisr&ing"_s,
            .bild = &ZeichneSymbolKreisring,
            .hilfe = u"modul7.html"_s,
        },
        std::make_unique<KreisringModul>(seite));
    form.ModulAnmelden(
        {
            .modus = ModusRechteck,
            .titel = u"Rechteck"_s,
            .seite = u"Kreis"_s,
            .knopf = u"SpeedRechteck"_s,
            .hinweis = u"Rechteck"_s,
            .menueName = u"Rechteck1"_s,
            .menue = u"Rechte&ck"_s,
            .bild = &ZeichneSymbolRechteck,
            .hilfe = u"modul8.html"_s,
        },
        std::make_unique<ViereckModul>(seite, ViereckModul::Art::Rechteck));
    // Rectangle and parallelogram share the class ViereckModul, and the Art given here tells them
    // apart. The button is called SpeedRaute, unlike the title, so a search by title misses it.
    form.ModulAnmelden(
        {
            .modus = ModusParallelogramm,
            .titel = u"Parallelogramm"_s,
            .seite = u"Kreis"_s,
            .knopf = u"SpeedRaute"_s,
            .hinweis = u"Parallelogramm"_s,
            .menueName = u"Parallelogramm1"_s,
            .menue = u"Parallelogramm"_s,
            .bild = &ZeichneSymbolParallelogramm,
            .hilfe = u"modul9.html"_s,
        },
        std::make_unique<ViereckModul>(seite, ViereckModul::Art::Parallelogramm));
}
