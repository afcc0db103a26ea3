#pragma once
// The tool-bar pictures of the modules of this folder (shell/modulbeschreibung.h).
class QPainter;
// A bolt from the side: its head and shank, and, emphasised, the turns of its thread.
void ZeichneSymbolGewinde(QPainter& p);
