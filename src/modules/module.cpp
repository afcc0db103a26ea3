#include "modules/module.h"

#include "modules/boltcircle/lochkreisseite.h"
#include "modules/planefigures/kreisseite.h"
#include "modules/polygon/vieleckseite.h"
#include "shell/tform1.h"

void ModuleAnlegen(TForm1& form)
{
    // The views are owned by the window (QObject parent).
    new VieleckSeite(form);
    new LochkreisSeite(form);
    new KreisSeite(form);
}
