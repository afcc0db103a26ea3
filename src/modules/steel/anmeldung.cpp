// The steel sections: one module on the page "Traeger".
#include <memory>

#include "modules/steel/traegerseite.h"
#include "shell/tform1.h"

void ModulAnmelden_steel(TForm1& form)
{
    form.ModulAnmelden(ModusTraeger, std::make_unique<TraegerSeite>(form));
}
