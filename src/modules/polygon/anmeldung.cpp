/*
 * Registers the regular polygon's page with the form under ModusVieleck.
 */
#include <memory>

#include "modules/polygon/vieleckseite.h"
#include "shell/tform1.h"

void ModulAnmelden_polygon(TForm1& form)
{
    form.ModulAnmelden(ModusVieleck, std::make_unique<VieleckSeite>(form));
}
