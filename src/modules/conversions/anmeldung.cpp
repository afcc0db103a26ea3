// Unit conversion and degree conversion: two modules, each on its own page.
#include <memory>

#include "modules/conversions/einheitenseite.h"
#include "modules/conversions/gradminuteseite.h"
#include "modules/conversions/modus.h"
#include "modules/conversions/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Hands the form two descriptions, each with its page; unique_ptr passes the page's ownership
// along. The pages keep a reference to the form, so it must outlive them.
void ModulAnmelden_conversions(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusEinheiten,
            .titel = u"Einheitenumrechnung"_s,
            .seite = u"Einheiten"_s,
            .knopf = u"SpeedEinheit"_s,
            .hinweis = u"Einheitenumrechnung"_s,
            .menueName = u"Einheitenumrechnung1"_s,
            .menue = u"Einheitenumrechnung"_s,
            .bild = &ZeichneSymbolEinheiten,
            .hilfe = u"modul19.html"_s,
            .hilfeVonSeite = true,
        },
        std::make_unique<EinheitenSeite>(form));
    // The text in .seite must equal SeiteName in the page's source, because its Anlegen asks the
    // form for the page by that name. ModusGradMinute is likewise the number the page passes on
    // when it is selected.
    form.ModulAnmelden(
        {
            .modus = ModusGradMinute,
            .titel = u"Grad-Minuten-Grad"_s,
            .seite = u"GradMinute"_s,
            .knopf = u"SpeedGradtoM"_s,
            .hinweis = u"Grad-Minute-Grad"_s,
            .menueName = u"GradMinuteGrad1"_s,
            .menue = u"Grad-Minute-Grad"_s,
            .bild = &ZeichneSymbolGradMinute,
            .hilfe = u"modul20.html"_s,
            .hilfeVonSeite = true,
        },
        std::make_unique<GradMinuteSeite>(form));
}
