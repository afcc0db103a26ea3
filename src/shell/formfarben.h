#pragma once
// The colours of the program's forms.

class QWidget;

// Silver (192, 192, 192) behind the form and on its buttons: the main window and every dialog.
void SilberPalette(QWidget* form);
