#include "modules/boltcircle/lochkreisseite.h"

#include "shell/tform1.h"

LochkreisSeite::LochkreisSeite(TForm1& form) : QObject(&form), form_(form) {}
