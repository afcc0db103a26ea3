/*
 * Builds the disclaimer as a fixed 496 by 136 pixel dialog: two sunken frames, the text, the start
 * picture and one OK button that closes it. The constructor records the dialog in a file-wide
 * pointer, and instanz() hands that pointer to callers that want to reuse the dialog.
 */
#include "shell/tbtnbottomdlg.h"

#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "drawing/schriften.h"
#include "shell/formfarben.h"
#include "shell/symbole.h"

namespace {
// Null until the first dialog is constructed; callers must check for that.
TBtnBottomDlg* dieInstanz = nullptr;
}

TBtnBottomDlg::TBtnBottomDlg(QWidget* parent) : QDialog(parent)
{
    dieInstanz = this;
    setObjectName(QStringLiteral("TBtnBottomDlg"));
    setWindowTitle(QStringLiteral("Hinweis"));
    setFixedSize(496, 136);
    SilberPalette(this);
    setFont(ProgrammSchrift(QStringLiteral("MS Sans Serif"), 11, true));
    auto* bevel2 = new QFrame(this);
    bevel2->setObjectName(QStringLiteral("Bevel2"));
    bevel2->setFrameShape(QFrame::Box);
    bevel2->setFrameShadow(QFrame::Sunken);
    bevel2->setGeometry(8, 8, 481, 121);
    auto* bevel1 = new QFrame(this);
    bevel1->setObjectName(QStringLiteral("Bevel1"));
    bevel1->setFrameShape(QFrame::Box);
    bevel1->setFrameShadow(QFrame::Sunken);
    bevel1->setGeometry(136, 8, 353, 81);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(152, 16, 329, 65);
    label->setWordWrap(true);
    // A font of 16 pixels in height, as the dialog was laid out for.
    QFont schrift = ProgrammSchrift(QStringLiteral("MS Sans Serif"), 9, true);
    // The pixel size replaces the 9 points asked for above, so the text keeps fitting its 329 by
    // 65 label whatever the dots per inch.
    schrift.setPixelSize(13);
    label->setFont(schrift);
    label->setText(
        QStringLiteral("F\u00fcr Fehler in der Software wird keine Gew\u00e4hr \u00fcbernommen. Jegliche "
                       "Haftung des Autoren wird ausdr\u00fccklich ausgeschlossen."));
    auto* bild = new QLabel(this);
    bild->setObjectName(QStringLiteral("Image1"));
    bild->setGeometry(8, 24, 129, 81);
    // The picture is stretched to fill the whole label, without regard to its own proportions.
    bild->setScaledContents(true);
    bild->setPixmap(StartBild());
    bild->setAccessibleName(QStringLiteral("Bild"));
    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(184, 94, 89, 29);
    // As the default button it answers Enter from elsewhere in the dialog.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    OKBtn->setFocus();
}

TBtnBottomDlg* TBtnBottomDlg::instanz()
{
    return dieInstanz;
}
