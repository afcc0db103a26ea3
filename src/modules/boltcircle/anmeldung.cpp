/*
 * Hands the form a new bolt circle page under ModusLochkreis.
 */
#include <memory>

#include "modules/boltcircle/lochkreisseite.h"
#include "shell/tform1.h"

void ModulAnmelden_boltcircle(TForm1& form)
{
    form.ModulAnmelden(ModusLochkreis, std::make_unique<LochkreisSeite>(form));
}
