#pragma once
// The tool-bar pictures of the modules of this folder (shell/modulbeschreibung.h).
class QPainter;
void ZeichneSymbolPrisma(QPainter& p);
void ZeichneSymbolZylinder(QPainter& p);
void ZeichneSymbolHohlzylinder(QPainter& p);
void ZeichneSymbolPyramide(QPainter& p);
void ZeichneSymbolKegel(QPainter& p);
void ZeichneSymbolKugel(QPainter& p);
