#pragma once
// The tool-bar pictures of the modules of this folder (shell/modulbeschreibung.h).
class QPainter;
void ZeichneSymbolKreisabschnitt(QPainter& p);
