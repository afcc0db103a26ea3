// The circular segment: one module on its own page, with the extra view of the
// segment's and the sector's areas.
#include <memory>

#include "modules/segment/kreisabschnittseite.h"
#include "modules/segment/modus.h"
#include "modules/segment/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

// The plain pointer has to be taken before the registration: std::move empties modul, and the
// order in which call arguments are evaluated is not fixed. The bauen function keeps this pointer
// to build the areas page on the same object that shows the main page, so it may run only while
// the form still holds the module.
void ModulAnmelden_segment(TForm1& form)
{
    auto modul = std::make_unique<KreisabschnittSeite>(form);
    KreisabschnittSeite* seite = modul.get();
    form.ModulAnmelden(
        {
            .modus = ModusKreisabschnitt,
            .titel = u"Kreisabschnitt"_s,
            .seite = u"Kreisabschnitt"_s,
            .knopf = u"SpeedK_abschnitt"_s,
            .hinweis = u"Kreisabschnitt"_s,
            .menueName = u"Kreisabschnitt1"_s,
            .menue = u"Kreis&abschnitt"_s,
            .bild = &ZeichneSymbolKreisabschnitt,
            .hilfe = u"modul12.html"_s,
            .hilfeVonSeite = true,
            .extra =
                {
                    .titel = u"&Flächen im Kreis"_s,
                    .seite = KreisabschnittSeite::FlaechenSeiteName,
                    .bauen = [seite](QWidget& s) { seite->flaechenseiteAnlegen(s); },
                },
        },
        std::move(modul));
}
