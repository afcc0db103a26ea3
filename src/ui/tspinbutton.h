#pragma once
#include <QTimer>
#include <QWidget>
#include <functional>

// A spin button: an up and a down half, each painted as a small push button
// with its arrow. A press fires its half's handler at once; held down it
// repeats after a pause (400 ms) every 100 ms while the pointer stays on it.
// It takes no focus, so the field beside it keeps the caret.
class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

    enum class Haelfte { Keine, Oben, Unten };
    Haelfte gedrueckt() const { return gedrueckt_; }
    // The half under a point of the widget.
    Haelfte haelfteBei(const QPoint& p) const;
    QRect rechteck(Haelfte h) const;

    // As a click on a half (also the accessible actions).
    void klicken(Haelfte h);

    // The Up and Down keys in feld step this button as a click on its upper or
    // lower half does, once per key press (a held key repeats); the key goes no
    // further. While the button is disabled or hidden the keys reach the field
    // as before.
    void TastenVon(QWidget* feld);

    static constexpr int ErstePause = 400;
    static constexpr int Wiederholung = 100;

    QSize sizeHint() const override { return {20, 25}; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void drueckenBei(const QPoint& p);
    void wiederholen();
    void loslassen();

    QTimer takt_;
    Haelfte gedrueckt_ = Haelfte::Keine;
    bool darueber_ = false; // the pointer is on the pressed half
    Haelfte schwebend_ = Haelfte::Keine;
};
