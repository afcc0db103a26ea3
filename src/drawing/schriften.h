#pragma once
// The font names of the drawings and forms mapped to installed, metric-compatible fonts.
#include <QFont>
#include <QString>

#include "drawing/canvas.h"

QString SchriftFamilie(const QString& name);
// A font by the program's name and size in points. "System" stands for the old bold
// screen font: Liberation Sans Bold, condensed to that font's width and cell.
QFont ProgrammSchrift(const QString& name, int punkte, bool fett = false);
QFont AlsQFont(const Schrift& s);
