// The start screen: the title, the picture, the product and licence lines and the
// hints, on the window's own surface under the page book; "Info" and "Hinweis".
#include <QFrame>
#include <QLabel>
#include <QPainter>

#include "drawing/schriften.h"
#include "shell/formfarben.h"
#include "shell/produkt.h"
#include "shell/symbole.h"
#include "shell/tbtnbottomdlg.h"
#include "shell/tform1.h"
#include "ui/meldungen.h"

namespace {
QString u(const char* s)
{
    return QString::fromUtf8(s);
}

// The start screen: the window's own surface under the page book.
class StartbildFlaeche : public QWidget {
public:
    StartbildFlaeche(TForm1* form, QWidget* parent) : QWidget(parent), form_(form) {}

protected:
    // Modus is read at each painting, so the surface stays blank while a module is active. A
    // change of Modus does not repaint by itself; startbildVorbereiten asks for that.
    void paintEvent(QPaintEvent*) override
    {
        if (form_->Modus != ModusStartbild)
            return;
        QPainter p(this);
        // Bevelbox4 in teal, Bevelbox1 grown by one pixel in silver.
        p.fillRect(QRect(QPoint(61, 96), QPoint(61 + 503 - 3 - 1, 96 + 285 - 1)), QColor(0, 128, 128));
        // A QRect from two points includes both: x 111 to 513 and y 159 to 353, which is 403 x 195
        // around the 401 x 193 of Bevelbox1. It lies inside the teal area and so has to be painted
        // after it.
        p.fillRect(QRect(QPoint(111, 159), QPoint(112 + 401, 160 + 193)), QColor(192, 192, 192));
    }

private:
    TForm1* form_;
};

QFrame* rahmen(QWidget* parent, const char* name, int x, int y, int w, int h, QFrame::Shape form,
               QFrame::Shadow schatten)
{
    auto* f = new QFrame(parent);
    f->setObjectName(u(name));
    f->setGeometry(x, y, w, h);
    f->setFrameShape(form);
    f->setFrameShadow(schatten);
    return f;
}

void schriftFarbe(QLabel* l, const QColor& farbe)
{
    QPalette pal = l->palette();
    // Without a colour group the colour applies to all of them, so the text looks the same in an
    // inactive window.
    pal.setColor(QPalette::WindowText, farbe);
    l->setPalette(pal);
}

QLabel* startLabel(QWidget* parent, const char* name, int x, int y, int w, int h, const QFont& font)
{
    auto* l = new QLabel(parent);
    l->setObjectName(u(name));
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    l->setWordWrap(true);
    // Lets the teal and silver painted by the parent show through behind the text.
    l->setAttribute(Qt::WA_TranslucentBackground);
    return l;
}
} // namespace

void TForm1::startbildAnlegen()
{
    // Has to run before startbildVorbereiten, which uses startbild_ unchecked. The frames and
    // labels are its children, so they are drawn over its fills, later ones above earlier ones.
    startbild_ = new StartbildFlaeche(this, centralWidget());
    startbild_->setObjectName(QStringLiteral("Startbild"));
    startbild_->setGeometry(0, 0, 632, 434);
    rahmen(startbild_, "Bevel30", 56, 91, 513, 295, QFrame::Box, QFrame::Sunken);
    rahmen(startbild_, "Bevelbox4", 61, 96, 503, 285, QFrame::Box, QFrame::Sunken);
    QFont titel = ProgrammSchrift(QStringLiteral("Times New Roman"), 10);
    // A size in pixels replaces the 10 points, so the title fits its fixed box at any screen
    // resolution.
    titel.setPixelSize(30);
    auto* leer1 = startLabel(startbild_, "LabelLeer1", 68, 108, 489, 34, titel);
    leer1->setAlignment(Qt::AlignCenter);
    schriftFarbe(leer1, QColor(192, 192, 192));
    // Gets the same text as LabelLeer1 but sits two pixels further left and on top, so the silver
    // copy shows as an edge to the right of the blue letters.
    auto* leer2 = startLabel(startbild_, "LabelLeer2", 66, 107, 489, 37, titel);
    leer2->setAlignment(Qt::AlignCenter);
    schriftFarbe(leer2, QColor(0, 0, 255));
    rahmen(startbild_, "Bevelbox1", 112, 160, 401, 193, QFrame::Panel, QFrame::Raised);
    rahmen(startbild_, "Bevelbox2", 112, 224, 401, 9, QFrame::HLine, QFrame::Sunken);
    auto* bild = new QLabel(startbild_);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setGeometry(110, 164, 126, 65);
    // Stretches the picture to 126 x 65 whatever its own size or proportions.
    bild->setScaledContents(true);
    bild->setPixmap(StartBild());
    bild->setAccessibleName(QStringLiteral("Mensura Pro 4.0"));
    QFont klein = ProgrammSchrift(QStringLiteral("MS Sans Serif"), 8);
    auto* copyright = startLabel(startbild_, "Copyright", 235, 163, 281, 65, klein);
    copyright->setText(u("Mensura Pro 4.0\nRechner f\u00fcr Werkstatt- und Baugeometrie\n"
                         "\u00a9 Mensura-Entwicklerteam"));
    auto* rechte = startLabel(startbild_, "Rechte", 120, 240, 385, 25, klein);
    rechte->setText(u("Freie Software nach der GNU GPL 3 oder neuer, ohne jede Gew\u00e4hrleistung."));
    auto* kommentare = startLabel(startbild_, "Kommentare", 120, 272, 385, 81, klein);
    kommentare->setText(u("W\u00e4hlen Sie ein Modul in der Werkzeugleiste oder im Men\u00fc \"Optionen\".\n"
                          "Enter springt zum n\u00e4chsten Feld, F1 zeigt die Hilfe zum Modul.\n"
                          "Anregungen und Fehlerberichte sind willkommen."));
}

void TForm1::startbildVorbereiten()
{
    if (Modus != ModusStartbild)
        return;
    Kopieren1->setEnabled(false);
    Einfgen1->setEnabled(false);
    // A menu's entry in the menu bar is shown or hidden through its action, not through the menu
    // itself.
    MenuExtras->menuAction()->setVisible(false);
    for (const char* name : {"LabelLeer1", "LabelLeer2"})
        if (auto* l = startbild_->findChild<QLabel*>(u(name)))
            l->setText(ProduktName());
    startbild_->show();
    // show() does nothing when the surface is already visible, so the repaint after a change of
    // Modus is requested here.
    startbild_->update();
}

void TForm1::Info1Click()
{
    // Runs while Modus still names the module being left. Modus must then change before
    // startbildVorbereiten, which otherwise returns at once; hiding the page book uncovers the
    // surface beneath it.
    ModulVerlassen();
    Modus = ModusStartbild;
    NotebookHaupt->hide();
    setWindowTitle(ProduktName());
    startbildVorbereiten();
}

void TForm1::Hinweis1Click()
{
    TBtnBottomDlg* dlg = TBtnBottomDlg::instanz();
    if (!dlg)
        dlg = new TBtnBottomDlg(this);
    // Set on every click, because a dialog used again would keep the focus where it was last.
    dlg->OKBtn->setFocus();
    Meldungen::Zeigen(*dlg);
}
