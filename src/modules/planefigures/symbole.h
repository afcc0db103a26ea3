#pragma once
// The tool-bar pictures of the modules of this folder (shell/modulbeschreibung.h).
class QPainter;
void ZeichneSymbolKreis(QPainter& p);
void ZeichneSymbolKreisring(QPainter& p);
void ZeichneSymbolRechteck(QPainter& p);
void ZeichneSymbolParallelogramm(QPainter& p);
