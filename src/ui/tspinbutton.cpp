/*
 * Turns mouse presses, arrow keys from registered fields and screen-reader actions into calls of
 * OnUpClick and OnDownClick, all by way of klicken. A press stores its half in gedrueckt_ and
 * starts takt_, whose ticks repeat the step while darueber_ says that the pointer is on that half.
 * loslassen ends the hold; release, hiding, disabling and a modal box still open after a step lead
 * to it. Painting reads the same state, so a change of it asks for an update.
 */
#include "ui/tspinbutton.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOption>

namespace {

// For screen readers the control is a spin box with the actions increase and
// decrease (and their usual names).
class SpinKnopfZugang : public QAccessibleWidget {
public:
    explicit SpinKnopfZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

    QStringList actionNames() const override
    {
        return {QAccessibleActionInterface::increaseAction(), QAccessibleActionInterface::decreaseAction()};
    }

    void doAction(const QString& name) override
    {
        auto* k = static_cast<TSpinButton*>(widget());
        // klicken runs the handler even on a disabled button, so the check has to be made here.
        if (!k->isEnabled())
            return;
        if (name == QAccessibleActionInterface::increaseAction())
            k->klicken(TSpinButton::Haelfte::Oben);
        else if (name == QAccessibleActionInterface::decreaseAction())
            k->klicken(TSpinButton::Haelfte::Unten);
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* SpinKnopfFabrik(const QString& klasse, QObject* o)
{
    if (klasse == QLatin1String("TSpinButton") && o && o->isWidgetType())
        return new SpinKnopfZugang(static_cast<QWidget*>(o));
    // Null leaves other classes to Qt's usual lookup, so their interfaces stay as they are.
    return nullptr;
}

} // namespace

TSpinButton::TSpinButton(QWidget* parent) : QWidget(parent), takt_(this)
{
    // The initialiser of a function static runs once: the first button installs the factory, later
    // ones do not add it again.
    static const bool fabrik = [] {
        QAccessible::installFactory(SpinKnopfFabrik);
        return true;
    }();
    (void)fabrik;

    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setMouseTracking(true); // the half under the pointer lights up
    setAccessibleName(QStringLiteral("Wert ändern"));
    setAccessibleDescription(QStringLiteral("Oben: um eins erhöhen, unten: um eins verringern"));
    resize(sizeHint());

    takt_.setObjectName(QStringLiteral("SpinTakt"));
    takt_.setSingleShot(false);
    connect(&takt_, &QTimer::timeout, this, &TSpinButton::wiederholen);
}

QRect TSpinButton::rechteck(Haelfte h) const
{
    // An odd height gives the spare row to the lower half: at 25, the upper one has rows 0 to 11,
    // the lower one 12 to 24. haelfteBei divides at the same row, so painting and hit test agree.
    const int oben = height() / 2;
    if (h == Haelfte::Oben)
        return QRect(0, 0, width(), oben);
    if (h == Haelfte::Unten)
        return QRect(0, oben, width(), height() - oben);
    return {};
}

TSpinButton::Haelfte TSpinButton::haelfteBei(const QPoint& p) const
{
    if (!rect().contains(p))
        return Haelfte::Keine;
    return p.y() < height() / 2 ? Haelfte::Oben : Haelfte::Unten;
}

void TSpinButton::klicken(Haelfte h)
{
    // The handler may hide or disable the button, or destroy its page.
    QPointer<TSpinButton> selbst(this);
    if (h == Haelfte::Oben && OnUpClick)
        OnUpClick();
    else if (h == Haelfte::Unten && OnDownClick)
        OnDownClick();
    // After the handler has destroyed the button, no member may be touched.
    if (!selbst)
        return;
    // If the button's own window is the modal one, its release still arrives and the hold may go
    // on.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != window())
        loslassen(); // a box took the mouse: no release will reach us
}

void TSpinButton::TastenVon(QWidget* feld)
{
    if (feld)
        feld->installEventFilter(this);
}

bool TSpinButton::eventFilter(QObject* o, QEvent* e)
{
    // Installed only on the fields given to TastenVon.
    if (e->type() != QEvent::KeyPress)
        return QWidget::eventFilter(o, e);
    auto* k = static_cast<QKeyEvent*>(e);
    // The arrows of the numeric keypad carry KeypadModifier and count as plain ones; Shift+Up or
    // Ctrl+Up stay with the field.
    const bool ohneZusatz = (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const Haelfte h = k->key() == Qt::Key_Up     ? Haelfte::Oben
                      : k->key() == Qt::Key_Down ? Haelfte::Unten
                                                 : Haelfte::Keine;
    if (h == Haelfte::Keine || !ohneZusatz || !isEnabled() || !isVisible())
        return QWidget::eventFilter(o, e);
    k->accept();
    klicken(h);
    return true;
}

void TSpinButton::drueckenBei(const QPoint& p)
{
    const Haelfte h = haelfteBei(p);
    if (h == Haelfte::Keine)
        return;
    gedrueckt_ = h;
    darueber_ = true;
    update();
    // The timer starts before the first step, because klicken may end the hold or destroy the
    // button. Started afterwards, it would revive an ended hold.
    takt_.start(ErstePause);
    klicken(h);
}

void TSpinButton::mousePressEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(e);
        return;
    }
    drueckenBei(e->position().toPoint());
    e->accept();
}

void TSpinButton::mouseDoubleClickEvent(QMouseEvent* e)
{
    // A quick second click is one more step, not a double click.
    mousePressEvent(e);
}

void TSpinButton::mouseMoveEvent(QMouseEvent* e)
{
    if (gedrueckt_ == Haelfte::Keine) {
        const Haelfte h = haelfteBei(e->position().toPoint());
        if (h != schwebend_) {
            schwebend_ = h;
            update();
        }
        return;
    }
    // Leaving the pressed half only pauses the steps: the timer runs on, and coming back resumes
    // them without a new press.
    const bool jetzt = rechteck(gedrueckt_).contains(e->position().toPoint());
    if (jetzt != darueber_) {
        darueber_ = jetzt;
        update();
    }
}

void TSpinButton::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        loslassen();
    e->accept();
}

void TSpinButton::wiederholen()
{
    if (gedrueckt_ == Haelfte::Keine || !isEnabled() || !isVisible()) {
        loslassen();
        return;
    }
    // The first tick comes after the long pause and switches to the short one, giving steps at
    // about 0, 400, 500 and 600 ms. The comparison avoids restarting the timer on later ticks, and
    // the switch precedes klicken, which may destroy the button.
    if (takt_.interval() != Wiederholung)
        takt_.setInterval(Wiederholung);
    if (darueber_)
        klicken(gedrueckt_);
}

void TSpinButton::loslassen()
{
    // May be called with nothing held; then there is no repaint.
    takt_.stop();
    if (gedrueckt_ != Haelfte::Keine) {
        gedrueckt_ = Haelfte::Keine;
        darueber_ = false;
        update();
    }
}

void TSpinButton::leaveEvent(QEvent* e)
{
    schwebend_ = Haelfte::Keine;
    update();
    QWidget::leaveEvent(e);
}

void TSpinButton::hideEvent(QHideEvent* e)
{
    loslassen();
    QWidget::hideEvent(e);
}

void TSpinButton::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::EnabledChange && !isEnabled())
        loslassen();
    QWidget::changeEvent(e);
}

void TSpinButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    for (const Haelfte h : {Haelfte::Oben, Haelfte::Unten}) {
        const QRect r = rechteck(h);
        const bool unten = gedrueckt_ == h && darueber_;

        QStyleOptionButton knopf;
        knopf.initFrom(this);
        knopf.rect = r;
        // initFrom describes the widget as a whole, so a pointer anywhere on it would light both
        // halves. The flag is cleared here and set again for the hovered half alone.
        knopf.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        knopf.state |= unten ? QStyle::State_Sunken : QStyle::State_Raised;
        if (isEnabled() && schwebend_ == h && gedrueckt_ == Haelfte::Keine)
            knopf.state |= QStyle::State_MouseOver;
        style()->drawControl(QStyle::CE_PushButtonBevel, &knopf, &p, this);

        QStyleOption pfeil;
        pfeil.initFrom(this);
        pfeil.state &= ~QStyle::State_HasFocus;
        const int rand = 3;
        // In the default size of 20 by 25 the upper half is 20 by 12, which leaves 14 by 8 for its
        // arrow.
        pfeil.rect = r.adjusted(rand, rand - 1, -rand, -rand + 1);
        if (unten)
            pfeil.rect.translate(1, 1);
        style()->drawPrimitive(h == Haelfte::Oben ? QStyle::PE_IndicatorArrowUp
                                                  : QStyle::PE_IndicatorArrowDown,
                               &pfeil, &p, this);
    }
}
