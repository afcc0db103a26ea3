#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

#include <vector>

#include "shell/modulbeschreibung.h"

// The picture of a tool-bar button, painted by its routine at the scale a button asks
// for (the device pixel ratio of its screen), so at 200 % it has 44 pixels of its own; at
// scale 1 it is copied from the build's strip (below) when the strip holds it.
QIcon WerkzeugSymbol(SymbolMaler maler);

// The shell's own buttons: print and stop.
void ZeichneSymbolDrucken(QPainter& p);
void ZeichneSymbolStop(QPainter& p);

// The start picture (resources/bild.png), on the start screen and the disclaimer.
QPixmap StartBild();

// The program's own icon, the one of its menu entry, at every size the package
// installs into the icon theme (the build draws them from the SVG): the icon of
// its windows. A size is decoded only when the window system asks for it.
QIcon ProgrammSymbol();

// The build prepares the pictures of the first frame once (resources/bilder.cpp): the
// tool-bar pictures painted side by side, 22 pixels each in this order, and the start
// picture decoded. At start-up the program copies them from its resources: it paints
// no tool-bar picture, loads neither font of the lettered ones and decodes no PNG.
// The strip's order: the pictures of every module folder (each folder's symbole.cpp,
// gathered by the build in the order of the folders), then print and stop.
const std::vector<SymbolMaler>& WerkzeugSymbolReihe();
std::vector<SymbolMaler> ModulSymbolTabelle(); // made by the build from the module folders
QImage WerkzeugSymbolLeiste();                 // the strip painted now, with the resolution it is painted for

// A picture of 32 bits a pixel as the build leaves it in the resources: width, height,
// QImage::Format and dots per metre (x, y) as five 32-bit numbers, then the rows, all in
// this machine's byte order (the data never leave the build).
QByteArray RohBild(const QImage& bild);     // empty: not 32 bits a pixel
QImage AusRohBild(const QByteArray& daten); // null: no such picture
