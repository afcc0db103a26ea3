// Right triangle and general triangle: two modules on one page.
#include <memory>

#include "modules/triangles/beliebigmodul.h"
#include "modules/triangles/rechtwinkligmodul.h"
#include "shell/tform1.h"

void ModulAnmelden_triangles(TForm1& form)
{
    auto seite = std::make_shared<DreieckSeite>(form);
    form.ModulAnmelden(ModusRechtwinkligesDreieck, std::make_unique<RechtwinkligModul>(seite));
    form.ModulAnmelden(ModusBeliebigesDreieck, std::make_unique<BeliebigModul>(seite));
}
