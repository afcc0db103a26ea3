#pragma once
// The tool-bar picture of the module of this folder (shell/modulbeschreibung.h).
class QPainter;

// A truncated cone's pattern: the annular sector in blue, its outer arc in red.
// Painted into 22 x 22 pixels with the painter's pen (navy, 1.5 wide) and no brush.
void ZeichneSymbolKegelstumpf(QPainter& p);
