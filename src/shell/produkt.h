#pragma once
#include <QString>

// The product's name: the window's caption, the start screen's title.
inline QString ProduktName()
{
    return QStringLiteral("Mensura Pro 4.0");
}
