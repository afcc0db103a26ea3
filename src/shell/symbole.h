#pragma once
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures of the tool-bar buttons: 1..19 the modules, 98 print, 99 stop. Each is
// painted at the scale a button asks for (the device pixel ratio of its screen), so at
// 200 % it has 44 pixels of its own; at scale 1 it is the build's strip (below).
QIcon WerkzeugSymbol(int nummer);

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
inline constexpr int WerkzeugSymbolNummern[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                12, 13, 14, 15, 16, 17, 18, 19, 98, 99};
QImage WerkzeugSymbolLeiste(); // the strip painted now, with the resolution it is painted for

// A picture of 32 bits a pixel as the build leaves it in the resources: width, height,
// QImage::Format and dots per metre (x, y) as five 32-bit numbers, then the rows, all in
// this machine's byte order (the data never leave the build).
QByteArray RohBild(const QImage& bild);     // empty: not 32 bits a pixel
QImage AusRohBild(const QByteArray& daten); // null: no such picture
