// The cylinder development: one module on its own page.
#include <memory>

#include "modules/development/abwicklungseite.h"
#include "modules/development/modus.h"
#include "modules/development/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// Builds the page first, with the form as its constructor argument, then passes it on together
// with the description. The unique_ptr gives up the page in that call, so nothing here may keep
// using it. The symbol goes along as a function pointer and is not drawn here.
void ModulAnmelden_development(TForm1& form)
{
    form.ModulAnmelden(
        {
            .modus = ModusAbwicklung,
            .titel = u"Zylinderabwicklung"_s,
            .seite = u"Zylinderabwicklung"_s,
            .knopf = u"SpeedAbwicklung"_s,
            .hinweis = u"Zylinderabwicklung"_s,
            .menueName = u"Zylinderabwicklung1"_s,
            .menue = u"Zylinderabwicklung"_s,
            .bild = &ZeichneSymbolAbwicklung,
            .hilfe = u"modul4.html"_s,
        },
        std::make_unique<AbwicklungSeite>(form));
}
