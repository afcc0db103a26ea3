#pragma once
// Creates the module pages on the main window (each module plugs itself in).
class TForm1;
void ModuleAnlegen(TForm1& form);
