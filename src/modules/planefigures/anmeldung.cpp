// Circle, annulus, rectangle and parallelogram: four modules on one page.
#include <memory>

#include "modules/planefigures/kreismodul.h"
#include "modules/planefigures/kreisringmodul.h"
#include "modules/planefigures/viereckmodul.h"
#include "shell/tform1.h"

void ModulAnmelden_planefigures(TForm1& form)
{
    // One page object goes to all four modules, so they work on the same fields and stored values;
    // a page made per module would split that state.
    auto seite = std::make_shared<KreisSeite>(form);
    form.ModulAnmelden(ModusKreis, std::make_unique<KreisModul>(seite));
    form.ModulAnmelden(ModusKreisring, std::make_unique<KreisringModul>(seite));
    // Rectangle and parallelogram share one class; only the Art argument tells them apart.
    form.ModulAnmelden(ModusRechteck, std::make_unique<ViereckModul>(seite, ViereckModul::Art::Rechteck));
    form.ModulAnmelden(ModusParallelogramm,
                       std::make_unique<ViereckModul>(seite, ViereckModul::Art::Parallelogramm));
}
