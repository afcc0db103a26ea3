#pragma once
// The help pages built into the program, shown in a help window of our own:
// the page, and a search over all pages. Escape closes the window.
class QWidget;
class QTextBrowser;
class QLineEdit;
class QListWidget;

void SetzeHilfeKontext(QWidget* w, int kontext);
int HilfeKontext(const QWidget* w); // the nearest context up the parent chain; 1 when none
void HilfeZeigen(int kontext);      // 1 contents, 2..20 modules, 21 printing; 0 = how to use help
void HilfeBenutzen();
QTextBrowser* HilfeFenster(); // the page of the help window (its window() is the help window)
QLineEdit* HilfeSuche();      // the search field
QListWidget* HilfeTrefferliste();
