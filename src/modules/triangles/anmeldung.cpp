// Right triangle and general triangle: two modules on one page, sharing the extra
// view of the circumscribed circle.
#include <memory>

#include "modules/triangles/beliebigmodul.h"
#include "modules/triangles/modus.h"
#include "modules/triangles/rechtwinkligmodul.h"
#include "modules/triangles/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

void ModulAnmelden_triangles(TForm1& form)
{
    // Both modules and the view's lambda hold a share of this one page object, so it outlives this
    // function and the stored values in its z stay common to the two triangles. A second object
    // would give each module its own values.
    auto seite = std::make_shared<DreieckSeite>(form);
    // The lambda captures the pointer by value, since a reference to the local seite would dangle
    // once this function has returned. Both registrations below copy this description, so either
    // builder reaches the same page object.
    const ExtraAnsicht umkreis{
        .titel = u"&Umkreis"_s,
        .seite = DreieckSeite::UmkreisSeite,
        .bauen = [seite](QWidget& s) { seite->umkreisAnlegen(s); },
    };
    form.ModulAnmelden(
        {
            .modus = ModusRechtwinkligesDreieck,
            .titel = u"Rechtwinkliges Dreieck"_s,
            .seite = u"Dreieck"_s,
            .knopf = u"SpeedRD"_s,
            .hinweis = u"Rechtwinkliges Dreieck"_s,
            .menueName = u"RechtDreieck1"_s,
            .menue = u"&Rechtwinklieges Dreieck"_s,
            .bild = &ZeichneSymbolRechtwinkligesDreieck,
            .hilfe = u"modul10.html"_s,
            .extra = umkreis,
        },
        std::make_unique<RechtwinkligModul>(seite));
    // Differs from the first registration in its mode number, texts, picture and help page; the
    // page name "Dreieck" has to stay equal in both.
    form.ModulAnmelden(
        {
            .modus = ModusBeliebigesDreieck,
            .titel = u"Beliebiges Dreieck"_s,
            .seite = u"Dreieck"_s,
            .knopf = u"SpeedSD"_s,
            .hinweis = u"Beliebiges Dreieck"_s,
            .menueName = u"BeliebDreieck1"_s,
            .menue = u"&Beliebiges Dreieck"_s,
            .bild = &ZeichneSymbolBeliebigesDreieck,
            .hilfe = u"modul11.html"_s,
            .extra = umkreis,
        },
        std::make_unique<BeliebigModul>(seite));
}
