// The clipboard: copy and paste of a field or a list, the separator on the clipboard,
// "Alles Makieren".
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "numedit/zahltext.h"
#include "shell/modul.h"
#include "shell/tform1.h"
#include "ui/tnumedit.h"

// Copies and pastes for whichever control has the focus and selects the active module's whole
// list. The two separator handlers keep their menu items exclusive and set Dezimaltrenner, which
// copying from a TNumEdit reads. Text pasted into a TNumEdit goes through TrennerTauschen with
// Dezimalzeichen() instead, while plain and rich text edits use their own copy and paste,
// separators untouched.
void TForm1::KommaAlsDeziClick()
{
    KommaAlsDezi->setChecked(true);
    PunktAlsDezi->setChecked(false);
    Dezimaltrenner = ',';
}

void TForm1::PunktAlsDeziClick()
{
    PunktAlsDezi->setChecked(true);
    KommaAlsDezi->setChecked(false);
    Dezimaltrenner = '.';
}

void TForm1::Kopieren1Click()
{
    QWidget* fw = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TNumEdit*>(fw)) {
        std::string text = feld->selectedText().toStdString();
        if (Dezimaltrenner != Dezimalzeichen())
            text = TrennerTauschen(text, Dezimaltrenner);
        QApplication::clipboard()->setText(QString::fromStdString(text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fw)) {
        memo->copy();
    } else if (auto* memo2 = qobject_cast<QTextEdit*>(fw)) {
        memo2->copy();
    }
}

void TForm1::Einfgen1Click()
{
    const QMimeData* md = QApplication::clipboard()->mimeData();
    if (!md || !md->hasText())
        return;
    QWidget* fw = QApplication::focusWidget();
    if (auto* feld = qobject_cast<TNumEdit*>(fw)) {
        std::string text = md->text().left(255).toStdString();
        text = TrennerTauschen(text, Dezimalzeichen());
        // Needed here because QLineEdit's insert also changes a read-only field when called from
        // code.
        if (feld->isReadOnly())
            return;
        // Replaces the selection and cuts to the room left: with maximum 10, 8 characters and 3
        // selected, 5 fit.
        feld->insert(QString::fromStdString(text));
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(fw)) {
        memo->paste();
    } else if (auto* memo2 = qobject_cast<QTextEdit*>(fw)) {
        memo2->paste();
    }
}

void TForm1::AllesMakieren1Click()
{
    Modul* m = AktivesModul();
    QWidget* memo = m ? m->Memo() : nullptr;
    if (!memo)
        return;
    // Kopieren1Click goes by the focus widget, so the list needs the focus for a following copy.
    memo->setFocus();
    if (auto* p = qobject_cast<QPlainTextEdit*>(memo))
        p->selectAll();
    else if (auto* t = qobject_cast<QTextEdit*>(memo))
        t->selectAll();
}
