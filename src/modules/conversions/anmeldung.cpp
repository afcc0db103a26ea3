// Unit conversion and degree conversion: two modules, each on its own page.
#include <memory>

#include "modules/conversions/einheitenseite.h"
#include "modules/conversions/gradminuteseite.h"
#include "shell/tform1.h"

void ModulAnmelden_conversions(TForm1& form)
{
    form.ModulAnmelden(ModusEinheiten, std::make_unique<EinheitenSeite>(form));
    form.ModulAnmelden(ModusGradMinute, std::make_unique<GradMinuteSeite>(form));
}
