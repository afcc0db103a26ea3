// Prism, cylinder, hollow cylinder, pyramid, cone and sphere: six modules on one page.
#include <memory>

#include "modules/solids/koerpermodul.h"
#include "shell/tform1.h"

void ModulAnmelden_solids(TForm1& form)
{
    auto seite = std::make_shared<KoerperSeite>(form);
    for (const KoerperArt& art : KoerperArten())
        form.ModulAnmelden(art.modus, std::make_unique<KoerperModul>(seite, art));
}
