#pragma once
// The help pages built into the program, shown in a help window of our own.
class QWidget;

void SetzeHilfeKontext(QWidget* w, int kontext);
int HilfeKontext(const QWidget* w); // the nearest context up the parent chain; 1 when none
void HilfeZeigen(int kontext);      // 1 contents, 2..20 modules, 21 printing; 0 = how to use help
void HilfeBenutzen();
class QTextBrowser;
QTextBrowser* HilfeFenster(); // the help window (tests read its source)
