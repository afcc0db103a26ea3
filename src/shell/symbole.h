#pragma once
#include <QIcon>

// The pictures of the tool-bar buttons: 1..19 the modules, 98 print, 99 stop.
QIcon WerkzeugSymbol(int nummer);
