#pragma once
// The numeric field: a single-line edit that accepts only the characters of a
// decimal number, keeps the value of its text in Wert and shows a value with a
// fixed number of places.
#include <QLineEdit>
#include <QString>
#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    // "0." followed by Kommastellen zeros.
    QString Maske() const { return maske_; }
    int Kommastellen() const { return kommastellen_; }
    void setKommastellen(int n);
    bool Entertaste() const { return entertaste_; }
    void setEntertaste(bool b) { entertaste_ = b; }
    bool Minus() const { return minus_; }
    void setMinus(bool b) { minus_ = b; }
    long double Wert() const { return wert_; }
    // Unchanged value: nothing happens. Otherwise the text becomes the value in the mask.
    void setWert(long double x);

    // Handlers of the field, run after the field's own steps.
    std::function<void()> OnChange;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    std::function<void(char16_t& key)> OnKeyPress;

    // The longest text the user may type or paste. A text the program sets
    // (setText, setWert) is never cut: a result shows all its places. These hide
    // QLineEdit's members of the same name, whose limit stays at its maximum.
    int maxLength() const { return maxLaenge_; }
    void setMaxLength(int n);
    // Inserts t in place of the selection, as typed or pasted: only as much of t
    // as the maximum length leaves room for; nothing changes when none of it fits.
    // Hides QLineEdit::insert, which knows nothing of this field's maximum.
    void insert(const QString& t);

    // Run by the focus tracker when the field is left: the leave step, then OnExit.
    void Verlassen();
    void Betreten();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool event(QEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void textGeaendert(const QString& t);
    // Returns true when the key was consumed by the filter (nothing for the edit to do).
    bool zeichenTaste(char16_t k, QKeyEvent* e);
    // The clipboard's text inserted as by insert().
    void einfuegenAusZwischenablage();
    // How many characters fit in place of the selection.
    qsizetype frei() const;

    QString maske_ = QStringLiteral("0.00");
    int kommastellen_ = 2;
    bool entertaste_ = true;
    bool minus_ = false;
    long double wert_ = 0;
    int schrittTiefe_ = 0;
    int maxLaenge_ = 32767; // QLineEdit's own default
};
