// The cone frustum's development: one module on its own page.
#include <memory>

#include "modules/conefrustum/kegelstumpfseite.h"
#include "modules/conefrustum/modus.h"
#include "modules/conefrustum/symbole.h"
#include "shell/modulbeschreibung.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Hands the form the module's description together with the page object, whose ownership moves
// along in the unique_ptr.
void ModulAnmelden_conefrustum(TForm1& form)
{
    // The page's constructor runs before ModulAnmelden is entered, so it cannot count on being
    // registered. The designated initializers must keep the declaration order of their struct.
    form.ModulAnmelden(
        {
            .modus = ModusKegelstumpf,
            .titel = u"Kegelstumpf-Abwicklung"_s,
            .seite = u"Kegelstumpf"_s,
            .knopf = u"SpeedKegelstumpf"_s,
            .hinweis = u"Kegelstumpf-Abwicklung"_s,
            .menueName = u"KegelstumpfAbwicklung1"_s,
            .menue = u"Kegelstump&f-Abwicklung"_s,
            .bild = &ZeichneSymbolKegelstumpf,
            .hilfe = u"kegelstumpf.html"_s,
        },
        std::make_unique<KegelstumpfSeite>(form));
}
