#pragma once
// A list box of the steel page as the user works it: a click on an item
// selects it (the Ctrl key deselects nothing), a key that moves the selection
// selects the new item, and either reports a click. Enter moves the focus on.
// Filling and emptying the list from the program reports nothing.
#include <QListWidget>
#include <functional>

class ProfilListe : public QListWidget {
    Q_OBJECT
public:
    explicit ProfilListe(QWidget* parent = nullptr);

    // The click handler of the list.
    std::function<void()> OnClick;

    // The row of the selected item, -1 when none is selected.
    int ItemIndex() const;
    // True while the click being reported came from a key.
    bool perTaste() const { return perTaste_; }
    // Items of this height in pixels.
    void setItemHoehe(int hoehe) { itemHoehe_ = hoehe; }
    void Hinzufuegen(const QString& text);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void geklickt(QMouseEvent* e);
    int itemHoehe_ = 16;
    bool perTaste_ = false;
};
