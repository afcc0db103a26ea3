/*
 * Creates the cylinder development page and hands it to the form under ModusAbwicklung.
 */
#include <memory>

#include "modules/development/abwicklungseite.h"
#include "shell/tform1.h"

void ModulAnmelden_development(TForm1& form)
{
    form.ModulAnmelden(ModusAbwicklung, std::make_unique<AbwicklungSeite>(form));
}
