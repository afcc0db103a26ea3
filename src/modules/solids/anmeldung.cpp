// Prism, cylinder, hollow cylinder, pyramid, cone and sphere: six modules on one page.
#include <algorithm>
#include <iterator>
#include <memory>

#include "modules/solids/koerpermodul.h"
#include "modules/solids/modus.h"
#include "modules/solids/symbole.h"
#include "shell/tform1.h"

using namespace Qt::StringLiterals;

namespace {
// What one solid needs to be registered beyond its KoerperArt row; modus is the key joining the
// two. The texts point to string literals and become QStrings only when the module is registered.
struct Eintrag {
    int modus;
    const char16_t* knopf;
    const char16_t* menueName;
    const char16_t* menue;
    SymbolMaler bild;
    const char16_t* hilfe;
};
// Their order is the tool bar's; each names its row of the layout table (KoerperArten).
const Eintrag Eintraege[] = {
    {ModusPrisma, u"SpeedPrisma", u"Prisma1", u"Prisma", &ZeichneSymbolPrisma, u"modul13.html"},
    {ModusZylinder, u"SpeedZylinder", u"Zylinder1", u"Z&ylinder", &ZeichneSymbolZylinder, u"modul14.html"},
    {ModusHohlzylinder, u"SpeedHohlzylinder", u"Hohlzylinder1", u"&Hohlzylinder", &ZeichneSymbolHohlzylinder,
     u"modul15.html"},
    {ModusPyramide, u"SpeedPyramide", u"Pyramide1", u"&Pyramide", &ZeichneSymbolPyramide, u"modul16.html"},
    {ModusKegel, u"SpeedKegel", u"Kegel1", u"Ke&gel", &ZeichneSymbolKegel, u"modul17.html"},
    {ModusKugel, u"SpeedKugel", u"Kugel1", u"K&ugel", &ZeichneSymbolKugel, u"modul18.html"},
};
} // namespace

// Builds one page and six modules around it: each KoerperModul holds a copy of the shared_ptr, so
// the page lives at least as long as the last of them.
void ModulAnmelden_solids(TForm1& form)
{
    auto seite = std::make_shared<KoerperSeite>(form);
    for (const Eintrag& e : Eintraege) {
        const auto& arten = KoerperArten();
        // Rows are matched by modus, not by position, so the two tables may differ in order. Every
        // modus in Eintraege must have its row in KoerperArten, since the iterator is dereferenced
        // at once. art has to stay a reference into that static table, because the module keeps
        // the reference.
        const KoerperArt& art = *std::find_if(std::begin(arten), std::end(arten),
                                              [&e](const KoerperArt& a) { return a.modus == e.modus; });
        const QString titel = QString::fromUtf8(art.titel);
        form.ModulAnmelden(
            {
                .modus = e.modus,
                .titel = titel,
                .seite = u"Koerper"_s,
                .knopf = QString::fromUtf16(e.knopf),
                .hinweis = titel,
                .menueName = QString::fromUtf16(e.menueName),
                .menue = QString::fromUtf16(e.menue),
                .bild = e.bild,
                .hilfe = QString::fromUtf16(e.hilfe),
            },
            std::make_unique<KoerperModul>(seite, art));
    }
}
