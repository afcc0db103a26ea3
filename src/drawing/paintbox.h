#pragma once
// A paint box: a widget holding a picture that a drawing routine paints on
// through the Canvas interface (so it can be flood-filled); the widget shows the picture.
// The picture has the device pixel ratio of the box's screen; the drawing routine sees
// the box's own (logical) pixels.
#include <QImage>
#include <QWidget>
#include <functional>

class Canvas;

class TPaintBox : public QWidget {
    Q_OBJECT
public:
    explicit TPaintBox(QWidget* parent = nullptr);

    // The paint event of the box: the module's drawing routine.
    std::function<void(Canvas&)> OnPaint;

    // Run the drawing now on the box's picture and show it (what a handler's
    // direct call of the drawing does).
    void Zeichnen();
    // The picture in device pixels, its devicePixelRatio that of the screen.
    const QImage& bild() const { return bild_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    bool malen();
    void bildAnpassen();
    QSize flaeche() const; // the box in its own pixels, at least 1 x 1
    QImage bild_;
    bool gezeichnet_ = false;
    bool imZeichnen_ = false;
};
