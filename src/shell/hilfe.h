#pragma once
// The help pages built into the program, shown in a help window of our own:
// the page, and a search over all pages. Escape closes the window.
class QWidget;
class QTextBrowser;
class QLineEdit;
class QListWidget;

class QByteArray;
class QString;

// The shell's own contexts. Each module's is HilfeKontextVon(its number), 2 to 1000
// (shell/modulbeschreibung.h), and its page is registered with it.
inline constexpr int HilfeKontextBenutzen = 0;   // how to use help
inline constexpr int HilfeKontextInhalt = 1;     // the contents
inline constexpr int HilfeKontextDrucken = 1001; // the print dialog

void SetzeHilfeKontext(QWidget* w, int kontext);
int HilfeKontext(const QWidget* w); // the nearest context up the parent chain; 1 when none
// The page of a context (a file under help/) and its title in the contents' list of
// modules, in the order registered; false (and nothing changed) when the context is taken.
bool HilfeSeiteAnmelden(int kontext, const QString& datei, const QString& titel);
// A page's text as the help shows and searches it (the contents with its list of modules).
QString HilfeSeitenText(const QString& datei, const QByteArray& html);
void HilfeZeigen(int kontext); // a registered context's page, the shell's own, else the contents
void HilfeBenutzen();
QTextBrowser* HilfeFenster(); // the page of the help window (its window() is the help window)
QLineEdit* HilfeSuche();      // the search field
QListWidget* HilfeTrefferliste();
