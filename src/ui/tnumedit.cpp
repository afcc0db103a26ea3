#include "ui/tnumedit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <algorithm>

#include "numedit/tastenfilter.h"
#include "numedit/zahltext.h"
#include "ui/fokus.h"
#include "ui/meldungen.h"

namespace {
// Posted to the field after Enter: move the focus on once the key is handled.
const QEvent::Type FokusWeiterEvent = static_cast<QEvent::Type>(QEvent::User + 101);

std::string alsText(const QString& s)
{
    return s.toStdString();
}
} // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    setKommastellen(2);
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::textGeaendert);
    FokusVerfolger::instanz().Registrieren(
        this, [this] { Betreten(); }, [this] { Verlassen(); });
}

void TNumEdit::setKommastellen(int n)
{
    maske_ = QString::fromStdString(MaskeFuer(n));
    kommastellen_ = n;
}

void TNumEdit::setMaxLength(int n)
{
    maxLaenge_ = std::max(n, 0);
}

qsizetype TNumEdit::frei() const
{
    return maxLaenge_ - (text().size() - selectionLength());
}

void TNumEdit::insert(const QString& t)
{
    if (t.isEmpty()) {
        QLineEdit::insert(t); // removes the selection, as a paste of nothing does
        return;
    }
    const qsizetype platz = frei();
    if (platz <= 0)
        return; // refused: the text stays as it is
    QLineEdit::insert(t.left(platz));
}

void TNumEdit::einfuegenAusZwischenablage()
{
    if (isReadOnly())
        return;
    const QString t = QApplication::clipboard()->text();
    if (!t.isEmpty() || hasSelectedText())
        insert(t);
}

void TNumEdit::setWert(long double x)
{
    if (x == wert_)
        return;
    wert_ = x;
    setText(QString::fromStdString(ZahlAlsText(x, alsText(maske_))));
}

void TNumEdit::textGeaendert(const QString& t)
{
    if (t == QLatin1String("-")) {
        if (OnChange)
            OnChange();
        return;
    }
    const auto v = TextAlsZahlOpt(alsText(t));
    if (v) {
        wert_ = TextAlsZahl(ZahlAlsText(*v, alsText(maske_)));
    } else {
        wert_ = 0;
        if (!t.isEmpty()) {
            // Emptying the text runs this step again, which reports the change.
            setText(QString());
            return;
        }
    }
    if (OnChange)
        OnChange();
}

void TNumEdit::Verlassen()
{
    const auto v = TextAlsZahlOpt(alsText(text()));
    if (v) {
        setText(QString::fromStdString(ZahlAlsText(*v, alsText(maske_))));
        wert_ = TextAlsZahlOpt(alsText(text())).value_or(0);
    } else {
        setText(QString());
        wert_ = 0;
    }
    if (OnExit)
        OnExit();
}

void TNumEdit::Betreten()
{
    if (OnEnter)
        OnEnter();
}

bool TNumEdit::zeichenTaste(char16_t k, QKeyEvent* e)
{
    TastenEingabe ein;
    ein.taste = k;
    ein.text = text().toStdU16String();
    ein.selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    ein.selLaenge = hasSelectedText() ? static_cast<int>(selectedText().size()) : 0;
    ein.kommastellen = kommastellen_;
    ein.minus = minus_;
    ein.entertaste = entertaste_;
    if (k == 22) {
        const QMimeData* md = QApplication::clipboard()->mimeData();
        if (md && md->hasText())
            ein.zwischenablage = md->text().toStdU16String();
    }
    const TastenErgebnis r = TastenFilter(ein);
    if (r.piep)
        Meldungen::Piep();
    if (r.fokusWeiter)
        QApplication::postEvent(this, new QEvent(FokusWeiterEvent));
    char16_t taste = r.taste;
    if (OnKeyPress)
        OnKeyPress(taste);
    if (taste == 0)
        return true;
    // The keypad's decimal key types the regional separator, whatever the layout.
    if ((e->modifiers() & Qt::KeypadModifier) && (e->key() == Qt::Key_Comma || e->key() == Qt::Key_Period)) {
        if (!isReadOnly())
            insert(QString(QChar(taste)));
        return true;
    }
    if (taste != k && taste >= 32) {
        if (!isReadOnly())
            insert(QString(QChar(taste)));
        return true;
    }
    if (taste == 22) {
        // The edit's own paste would not keep to this field's maximum length.
        einfuegenAusZwischenablage();
        return true;
    }
    if (taste >= 32 && !isReadOnly() && frei() < 1)
        return true; // the field is full: the character is refused
    return false;
}

void TNumEdit::keyPressEvent(QKeyEvent* e)
{
    char16_t k = 0;
    const auto mods = e->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        k = 13;
    } else if (e->key() == Qt::Key_Backspace && !ctrl && !alt) {
        k = 8;
    } else if (ctrl && !alt && e->key() == Qt::Key_C) {
        k = 3;
    } else if (ctrl && !alt && e->key() == Qt::Key_V) {
        k = 22;
    } else if (ctrl && !alt && e->key() == Qt::Key_X) {
        k = 24;
    } else if ((e->modifiers() & Qt::KeypadModifier) &&
               (e->key() == Qt::Key_Comma || e->key() == Qt::Key_Period)) {
        k = static_cast<char16_t>(Dezimalzeichen());
    } else if (ctrl || alt) {
        // Other control keys: a character the filter refuses (Ctrl+A and so on),
        // shortcuts of the menu are handled before the field sees them.
        if (e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z && !alt) {
            char16_t c = static_cast<char16_t>(e->key() - Qt::Key_A + 1);
            zeichenTaste(c, e);
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
        return;
    } else if (!e->text().isEmpty() && e->text().at(0).unicode() >= 32 && e->text().at(0).unicode() != 127) {
        k = e->text().at(0).unicode();
    }
    if (k == 0) {
        if (e->matches(QKeySequence::Paste)) {
            // Shift+Insert: past the filter as before, but within the maximum length.
            einfuegenAusZwischenablage();
            e->accept();
            return;
        }
        // Not a character key: cursor keys, Delete, Home, End ...
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (zeichenTaste(k, e)) {
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

bool TNumEdit::event(QEvent* e)
{
    if (e->type() == FokusWeiterEvent) {
        // As if Tab had been pressed in the control that has the focus now.
        if (QWidget* fw = QApplication::focusWidget()) {
            QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
            QApplication::sendEvent(fw, &tab);
        }
        return true;
    }
    if (e->type() == QEvent::ShortcutOverride) {
        // Copy and paste belong to the main menu while its items are enabled:
        // it swaps the decimal separators.
        auto* ke = static_cast<QKeyEvent*>(e);
        if (ke->matches(QKeySequence::Copy) || ke->matches(QKeySequence::Paste)) {
            for (QAction* a : window()->findChildren<QAction*>())
                if (a->isEnabled() && !a->shortcut().isEmpty() &&
                    a->shortcut() == QKeySequence(ke->keyCombination())) {
                    e->ignore();
                    return true;
                }
        }
    }
    return QLineEdit::event(e);
}

void TNumEdit::mouseDoubleClickEvent(QMouseEvent* e)
{
    QLineEdit::mouseDoubleClickEvent(e);
    // The word would end at the decimal separator: a double click takes the whole number.
    if (e->button() == Qt::LeftButton)
        selectAll();
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The edit's menu, with its paste kept to this field's maximum length.
    QMenu* menue = createStandardContextMenu();
    const QString einfuegenText = QLineEdit::tr("&Paste");
    for (QAction* a : menue->actions())
        if (a->text().section(QLatin1Char('\t'), 0, 0) == einfuegenText) {
            disconnect(a, &QAction::triggered, nullptr, nullptr);
            connect(a, &QAction::triggered, this, &TNumEdit::einfuegenAusZwischenablage);
        }
    menue->setAttribute(Qt::WA_DeleteOnClose);
    menue->popup(e->globalPos());
}

void TNumEdit::dropEvent(QDropEvent* e)
{
    // A dropped text is cut to the room left, as a paste is.
    const QMimeData* md = e->mimeData();
    if (!md || !md->hasText() || isReadOnly()) {
        QLineEdit::dropEvent(e);
        return;
    }
    const qsizetype platz = std::max<qsizetype>(0, maxLaenge_ - text().size());
    const QString t = md->text();
    if (t.size() <= platz) {
        QLineEdit::dropEvent(e);
        return;
    }
    QMimeData gekuerzt;
    gekuerzt.setText(t.left(platz));
    QDropEvent ersatz(e->position(), e->possibleActions(), &gekuerzt, e->buttons(), e->modifiers(),
                      e->type());
    ersatz.setDropAction(e->dropAction());
    QLineEdit::dropEvent(&ersatz);
    e->setDropAction(ersatz.dropAction());
    e->setAccepted(ersatz.isAccepted());
}
