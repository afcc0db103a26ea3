#pragma once
// The sub-page book of a module with a point list: the drawing, the list
// with its numbering switch, and the sketch; the three buttons that turn the
// pages (each disabled while its page is shown) and "Alles Makieren", shown
// only with the list.
#include <functional>

class QPlainTextEdit;
class QRadioButton;
class QStackedWidget;
class QWidget;
class TForm1;
class TPaintBox;

class ListenBuch {
public:
    struct Namen {
        const char* buch;
        const char* skizzenSeite; // the third page (the grafic and text pages are "Grafik" and "Text")
        const char* grafik;       // the paint box of the drawing
        const char* grafikZugang; // its name for screen readers (UTF-8)
        const char* memo;
        const char* memoZugang;
        const char* radioEin; // "Nummerieren &EIN  -  N..."
        const char* radioAus; // "Nummerieren &AUS"
        const char* skizze;   // the paint box of the sketch; nullptr: the third page lies in
                              // another book of the module, this book only sets its buttons
        const char* skizzenZugang;
        // The run-time buttons that show each page.
        const char* knopfGrafik;
        const char* knopfText;
        const char* knopfSkizze;
    };

    // textKnopf: what a click on a numbering switch runs (the text button's handler).
    ListenBuch(TForm1& form, QWidget* seite, const Namen& namen, std::function<void()> textKnopf);

    // Shows a sub-page and sets the buttons: the focus goes to fokusKnopf (when
    // given and the page book is visible) before the page's own button is disabled.
    // The third page of another book: only the buttons and "Alles Makieren".
    void Zeigen(const char* unterseite, const char* fokusKnopf);
    bool ZeigtText() const;

    QStackedWidget* Buch = nullptr;
    TPaintBox* Grafik = nullptr;
    QPlainTextEdit* Memo = nullptr;
    QRadioButton* Ein = nullptr;
    QRadioButton* Aus = nullptr;
    QWidget* SkizzenSeite = nullptr;
    TPaintBox* Skizze = nullptr;

private:
    TForm1& form_;
    Namen namen_;
};
