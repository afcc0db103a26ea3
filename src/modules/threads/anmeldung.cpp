// The threads: one module on the page "Gewinde".
#include <memory>

#include "modules/threads/gewindeseite.h"
#include "modules/threads/modus.h"
#include "modules/threads/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Moves a newly made page into the form's registration, which takes ownership through the
// unique_ptr. The constructor only stores the form reference; the widgets come later, in
// GewindeSeite::Anlegen, so registering builds none of the page.
void ModulAnmelden_threads(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusGewinde,
            .titel = u"Gewinde"_s,
            .seite = u"Gewinde"_s,
            .knopf = u"SpeedGewinde"_s,
            .hinweis = u"Gewinde"_s,
            .menueName = u"Gewinde1"_s,
            .menue = u"Ge&winde"_s,
            .bild = &ZeichneSymbolGewinde,
            .hilfe = u"gewinde.html"_s,
        },
        std::make_unique<GewindeSeite>(form));
}
