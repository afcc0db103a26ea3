// The regular polygon: one module on its own page.
#include <memory>

#include "modules/polygon/modus.h"
#include "modules/polygon/symbole.h"
#include "modules/polygon/vieleckseite.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// The page object passes to the form as a unique_ptr. Building it here creates no widgets; those
// come with Anlegen. The modus registered here is the number the page later compares with
// form.Modus before it fills the list.
void ModulAnmelden_polygon(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusVieleck,
            .titel = u"Regelmäßiges Vieleck"_s,
            .seite = u"N_Eck"_s,
            .knopf = u"SpdVieleck"_s,
            .hinweis = u"Regelmäßiges Vieleck"_s,
            .menueName = u"BeliebigesNEck1"_s,
            .menue = u"Regelmäßiges &Vieleck"_s,
            .bild = &ZeichneSymbolVieleck,
            .hilfe = u"modul2.html"_s,
        },
        std::make_unique<VieleckSeite>(form));
}
