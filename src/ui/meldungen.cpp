/*
 * Shows the program's message boxes and dialogs modally, and records and counts each one before it
 * opens. All functions share one state; once an answer function is set in it, nothing is displayed
 * and callers get their result at once. The helpers at the end only choose caption, flags and
 * wording and go through InfoBox.
 */
#include "ui/meldungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace {
struct Zustand {
    // Turns null when the owner is destroyed; boxes then open without a parent.
    QPointer<QWidget> besitzer;
    std::function<int(const Meldung&)> antwort;
    std::vector<Meldung> protokoll;
    int piepe = 0;
    int gezeigt = 0;
    std::vector<QString> dialoge;
};
Zustand& z()
{
    static Zustand s;
    return s;
}
} // namespace

int Meldungen::InfoBox(const QString& text, const QString& caption, int flags)
{
    Meldung m{text, caption, flags};
    z().protokoll.push_back(m);
    ++z().gezeigt;
    if (z().antwort)
        return z().antwort(m);

    // The box runs its own event loop, in which this window may be deleted; the QPointer is then
    // null and reactivation is skipped.
    QPointer<QWidget> vorher = QApplication::activeWindow();
    QMessageBox box(z().besitzer);
    box.setWindowTitle(caption);
    // Lines are broken by line feed and carriage return.
    QString zeilen = text;
    // Only the displayed text changes; the record made above keeps "\n\r".
    zeilen.replace(QLatin1String("\n\r"), QLatin1String("\n"));
    box.setText(zeilen);
    if (flags & MB_ICONSTOP)
        box.setIcon(QMessageBox::Critical);
    else if (flags & MB_ICONINFORMATION)
        box.setIcon(QMessageBox::Information);
    else
        box.setIcon(QMessageBox::NoIcon);
    // The low four bits choose the buttons, the higher ones the icon: MB_ICONSTOP | MB_OK is 0x10,
    // which masks to 0, so OK alone.
    if ((flags & 0x0F) == MB_OKCANCEL) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        // The question's text names the button "Abbrechen".
        box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    } else
        box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    const int r = box.exec();
    // The owner gets its activation back (some platforms never give it back by themselves).
    if (vorher) {
        vorher->activateWindow();
        QApplication::setActiveWindow(vorher);
    }
    return r == QMessageBox::Cancel ? IDCANCEL : IDOK;
}

int Meldungen::Zeigen(QDialog& dialog)
{
    ++z().gezeigt;
    z().dialoge.push_back(dialog.objectName());
    // The answer function is not called for dialogs; its presence alone means Accepted.
    if (z().antwort)
        return QDialog::Accepted;
    QPointer<QWidget> vorher = QApplication::activeWindow();
    const int r = dialog.exec();
    if (vorher) {
        vorher->activateWindow();
        QApplication::setActiveWindow(vorher);
    }
    return r;
}

const std::vector<QString>& Meldungen::gezeigteDialoge()
{
    return z().dialoge;
}

void Meldungen::Piep()
{
    ++z().piepe;
    QApplication::beep();
}

void Meldungen::setBesitzer(QWidget* w)
{
    z().besitzer = w;
}

void Meldungen::setAntwort(std::function<int(const Meldung&)> antwort)
{
    z().antwort = std::move(antwort);
}

const std::vector<Meldung>& Meldungen::protokoll()
{
    // A reference to the live list: later boxes extend it and leeren empties it, so copy what must
    // last.
    return z().protokoll;
}

int Meldungen::piepAnzahl()
{
    return z().piepe;
}

int Meldungen::anzahlGezeigt()
{
    return z().gezeigt;
}

void Meldungen::leeren()
{
    // The count of boxes shown keeps running, as it counts since start; owner and answer function
    // stay set too.
    z().protokoll.clear();
    z().piepe = 0;
    z().dialoge.clear();
}

void Fehlermeldung(const QString& text)
{
    Meldungen::InfoBox(text, QStringLiteral("Fehlermeldung"), MB_ICONSTOP | MB_OK);
}

void Hinweis(const QString& text)
{
    Meldungen::InfoBox(text, QStringLiteral("Hinweis"), MB_ICONINFORMATION | MB_OK);
}

bool Frage(const QString& text)
{
    // Without an icon flag the box shows no icon, despite the error caption.
    return Meldungen::InfoBox(text, QStringLiteral("Fehlermeldung"), MB_OKCANCEL) == IDOK;
}

void Achtung(const QString& text)
{
    Fehlermeldung(QStringLiteral("ACHTUNG!\n\r") + text +
                  QStringLiteral("\n\rBitte neue(n) Wert(e) eingeben !"));
}
