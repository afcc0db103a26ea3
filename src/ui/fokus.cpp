/*
 * Turns Qt's focus changes into exit and enter actions for the controls of registered windows. A
 * focus change leads to Abgleichen, which finds the window's record and runs the actions until the
 * control last entered is the one that has the focus. If a box or a diverted focus comes up
 * meanwhile with a mouse button down, the application-wide event filter drops the next press and
 * its release, unless a key press comes first.
 */
#include "ui/fokus.h"

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <map>

#include "ui/meldungen.h"

namespace {
struct Handler {
    std::function<void()> enter;
    std::function<void()> exit;
};
std::map<QObject*, Handler>& handler()
{
    static std::map<QObject*, Handler> h;
    return h;
}
} // namespace

struct FokusVerfolger::Form {
    QPointer<QWidget> form;
    QPointer<QWidget> aktiv;
    bool beschaeftigt = false;
    bool geschlossen = false;
};

FokusVerfolger& FokusVerfolger::instanz()
{
    // Created on first use and not deleted; the constructor uses qApp, so the QApplication must
    // exist by then.
    static FokusVerfolger* v = new FokusVerfolger;
    return *v;
}

FokusVerfolger::FokusVerfolger()
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget*) { Abgleichen(); });
    qApp->installEventFilter(this);
}

void FokusVerfolger::FormRegistrieren(QWidget* form)
{
    // Lookups go through window(), so the form must be a top-level widget.
    if (formVon(form))
        return;
    auto* f = new Form;
    f->form = form;
    formen_.push_back(f);
    connect(form, &QObject::destroyed, this, [this, f] {
        formen_.erase(std::remove(formen_.begin(), formen_.end(), f), formen_.end());
        delete f;
    });
}

void FokusVerfolger::Registrieren(QWidget* control, std::function<void()> enter, std::function<void()> exit)
{
    handler()[control] = Handler{std::move(enter), std::move(exit)};
    // The map is keyed by address; without this removal a new widget at a reused address would
    // inherit the old actions.
    connect(control, &QObject::destroyed, this,
            [this, control] { Entfernen(static_cast<QWidget*>(control)); });
}

void FokusVerfolger::Entfernen(QWidget* control)
{
    handler().erase(control);
    for (Form* f : formen_)
        if (f->aktiv == control)
            f->aktiv = nullptr;
}

QWidget* FokusVerfolger::aktiv(QWidget* form) const
{
    for (Form* f : formen_)
        if (f->form == form)
            return f->aktiv;
    return nullptr;
}

void FokusVerfolger::Vergessen(QWidget* form)
{
    for (Form* f : formen_)
        if (f->form == form) {
            f->aktiv = nullptr;
            // Stays set for the life of the record, so abgleichen ignores this window from now on.
            f->geschlossen = true;
        }
}

FokusVerfolger::Form* FokusVerfolger::formVon(QWidget* w)
{
    if (!w)
        return nullptr;
    QWidget* fenster = w->window();
    for (Form* f : formen_)
        if (f->form == fenster)
            return f;
    return nullptr;
}

void FokusVerfolger::Abgleichen()
{
    Form* f = formVon(QApplication::focusWidget());
    if (f)
        abgleichen(*f);
}

void FokusVerfolger::abgleichen(Form& f)
{
    // Actions that move the focus come back here through focusChanged; the busy flag turns them
    // away and the running loop picks up the move.
    if (f.beschaeftigt || f.geschlossen || !f.form)
        return;
    f.beschaeftigt = true;
    QPointer<QWidget> ziel = QApplication::focusWidget();
    const int boxenVorher = Meldungen::anzahlGezeigt();
    bool umgelenkt = false;
    // Reconcile until the focus is where the last enter left it; bounded against ping-pong.
    for (int runde = 0; runde < 16; ++runde) {
        // With A active and the focus on B, the first round clears A and runs its exit, the second
        // enters B, the third finds nothing to do. If A's exit moves the focus to C, the second
        // round enters C and B gets no events.
        QWidget* fw = QApplication::focusWidget();
        if (!fw || fw->window() != f.form)
            break;
        if (fw == f.aktiv)
            break;
        if (f.aktiv) {
            QPointer<QWidget> alt = f.aktiv;
            f.aktiv = nullptr;
            auto it = handler().find(alt.data());
            if (it != handler().end() && it->second.exit) {
                // Run from a copy, since the action may itself register or remove controls and so
                // destroy the stored function.
                auto exit = it->second.exit;
                exit();
            }
            if (QApplication::focusWidget() != ziel)
                umgelenkt = true;
            continue;
        }
        f.aktiv = fw;
        auto it = handler().find(fw);
        if (it != handler().end() && it->second.enter) {
            auto enter = it->second.enter;
            enter();
        }
        if (QApplication::focusWidget() != ziel)
            umgelenkt = true;
    }
    f.beschaeftigt = false;
    // A click that started a change in which a box was shown or the focus was
    // redirected is swallowed, as the box would have swallowed it.
    if ((umgelenkt || Meldungen::anzahlGezeigt() != boxenVorher) &&
        QGuiApplication::mouseButtons() != Qt::NoButton)
        klickVerwerfen_ = true;
}

bool FokusVerfolger::eventFilter(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // Objects that are no widgets, such as the QWindow, also pass this filter; they must not
        // use up the flag.
        if (klickVerwerfen_ && o->isWidgetType()) {
            verwerfeLoslassen_ = true;
            klickVerwerfen_ = false;
            return true;
        }
        break;
    case QEvent::MouseButtonRelease:
        if (verwerfeLoslassen_ && o->isWidgetType()) {
            verwerfeLoslassen_ = false;
            return true;
        }
        break;
    case QEvent::KeyPress:
        klickVerwerfen_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(o, e);
}
