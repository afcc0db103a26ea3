#include "modules/polygon/vieleckseite.h"

#include "shell/tform1.h"

VieleckSeite::VieleckSeite(TForm1& form) : QObject(&form), form_(form) {}
