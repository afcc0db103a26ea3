// The bolt circle: one module on its own page.
#include <memory>

#include "modules/boltcircle/lochkreisseite.h"
#include "modules/boltcircle/modus.h"
#include "modules/boltcircle/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Hands the form the module's texts, symbol painter and help page together with a newly made
// LochkreisSeite. The form receives the page through a unique_ptr, while the page keeps using
// form, so form must outlive it.
void ModulAnmelden_boltcircle(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusLochkreis,
            .titel = u"Lochkreis"_s,
            .seite = u"Lochkreis"_s,
            .knopf = u"SpeedLochkreis"_s,
            .hinweis = u"Lochkreisberechnung"_s,
            .menueName = u"Lochkreisberechnung1"_s,
            .menue = u"&Lochkreisberechnung"_s,
            .bild = &ZeichneSymbolLochkreis,
            .hilfe = u"modul3.html"_s,
        },
        std::make_unique<LochkreisSeite>(form));
}
