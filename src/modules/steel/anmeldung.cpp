// The steel sections: one module on the page "Traeger".
#include <memory>

#include "modules/steel/modus.h"
#include "modules/steel/symbole.h"
#include "modules/steel/traegerseite.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Hands the module's description and its page object to the form; the unique_ptr passes ownership
// on with the call. Constructing TraegerSeite creates no widgets yet, that is left to Anlegen, so
// registering needs no finished page.
void ModulAnmelden_steel(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusTraeger,
            .titel = u"Profile aus Stahl (Kg/m)"_s,
            .seite = u"Traeger"_s,
            .knopf = u"SpeedButton_KG"_s,
            .hinweis = u"Profile aus Stahl (Kg/m)"_s,
            .menueName = u"ProfileausStahl"_s,
            .menue = u"Profile aus Stahl (Kg/m)"_s,
            .bild = &ZeichneSymbolTraeger,
            .hilfe = u"modul5.html"_s,
            .hilfeVonSeite = true,
        },
        std::make_unique<TraegerSeite>(form));
}
