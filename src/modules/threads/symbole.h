#pragma once
// The tool-bar picture of the threads.
class QPainter;

// A bolt from the side: its shank and, emphasised, the teeth of its thread.
void ZeichneSymbolGewinde(QPainter& p);
