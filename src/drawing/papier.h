#pragma once
// The paper a figure is drawn on while a print job is open: the printer's
// resolution and the print option the user checked. A drawing routine gets a
// pointer to it; nullptr means the screen.
struct Papier {
    double pixelProMmX = 0;
    double pixelProMmY = 0;
    bool option = false; // the print dialog's check box ("Mit Höhe und Fläche" and the like)
};
