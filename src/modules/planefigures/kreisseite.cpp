#include "modules/planefigures/kreisseite.h"

#include "shell/tform1.h"

KreisSeite::KreisSeite(TForm1& form) : QObject(&form), form_(form) {}
