// The pipe branch: one module on its own page.
#include <memory>

#include "modules/pipebranch/modus.h"
#include "modules/pipebranch/rohrabzweigseite.h"
#include "modules/pipebranch/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Hands the form the description and a newly built page, whose ownership leaves this function with
// the unique_ptr. In Qt menu texts the & makes the next letter the keyboard mnemonic, here the o
// of the menue entry.
void ModulAnmelden_pipebranch(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusRohrabzweig,
            .titel = u"Rohrabzweig"_s,
            .seite = u"Rohrabzweig"_s,
            .knopf = u"SpeedRohrabzweig"_s,
            .hinweis = u"Rohrabzweig"_s,
            .menueName = u"Rohrabzweig1"_s,
            .menue = u"R&ohrabzweig"_s,
            .bild = &ZeichneSymbolRohrabzweig,
            .hilfe = u"rohrabzweig.html"_s,
        },
        std::make_unique<RohrabzweigSeite>(form));
}
