#include "shell/tform1.h"

void ModulAnmelden_conefrustum(TForm1&) {}
