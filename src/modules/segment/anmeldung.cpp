// The circular segment: one module on its own page.
#include <memory>

#include "modules/segment/kreisabschnittseite.h"
#include "shell/tform1.h"

void ModulAnmelden_segment(TForm1& form)
{
    form.ModulAnmelden(ModusKreisabschnitt, std::make_unique<KreisabschnittSeite>(form));
}
