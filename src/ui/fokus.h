#pragma once
// Enter and exit events of the controls of a form, in the order the program's
// handlers rely on: the old control's exit before the new control's enter; a
// focus move made inside an exit wins; boxes, menus and other windows cause
// no events; closing the window fires nothing.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

class FokusVerfolger : public QObject {
    Q_OBJECT
public:
    static FokusVerfolger& instanz();

    // A form whose controls get enter and exit events.
    void FormRegistrieren(QWidget* form);
    // Enter and exit actions of one control (either may be empty).
    void Registrieren(QWidget* control, std::function<void()> enter, std::function<void()> exit);
    void Entfernen(QWidget* control);

    // The control of the form that was entered last (nullptr: none).
    QWidget* aktiv(QWidget* form) const;
    // Forget the active control without running its exit (the window is closing).
    void Vergessen(QWidget* form);

    // True while a change is being reconciled and a box or a redirect happened in it.
    bool klickVerwerfen() const { return klickVerwerfen_; }

    // Reconcile now (also run on every focus change of the application).
    void Abgleichen();

private:
    FokusVerfolger();
    bool eventFilter(QObject* o, QEvent* e) override;
    struct Form;
    Form* formVon(QWidget* w);
    void abgleichen(Form& f);

    std::vector<Form*> formen_;
    bool klickVerwerfen_ = false;
    bool verwerfeLoslassen_ = false;
};
