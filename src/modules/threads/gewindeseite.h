#pragma once
// Module 22, the threads: the page "Gewinde". The family list and the size
// list on the left, the sketch of the profile and the values as lines in the
// middle, the ten values of the chosen size on the right.
#include <QObject>
#include <QString>
#include <array>

#include "modules/threads/gewinde.h"
#include "modules/threads/gewindezeichnung.h"
#include "modules/threads/modus.h"
#include "shell/feldzeilen.h"
#include "shell/modul.h"

class TForm1;
class TNumEdit;
class TPaintBox;
class ProfilListe;
class QLabel;
class QPlainTextEdit;
class QWidget;
class Canvas;

class GewindeSeite : public QObject, public Modul {
    Q_OBJECT
public:
    static constexpr int Modus = ModusGewinde;
    explicit GewindeSeite(TForm1& form);
    ~GewindeSeite() override;

    // --- the module's entry ---
    void Anlegen() override;
    void Vorbereiten() override;
    void Auswahl() override { SpeedGewindeClick(); }
    // Nothing to reset: the chosen size stays, as the steel sections keep theirs.
    void Neu() override {}
    void RundungAnwenden(const QString& maske, int n, bool aktiv) override;
    void Zeichnen(Canvas& c, const Papier* papier) override;
    std::optional<DruckPlan> Druck() const override;
    // The values as lines "Name: value", for "Alles Makieren" and the clipboard.
    QWidget* Memo() const override;

    // --- module frame, lists, sketch ---
    void SpeedGewindeClick();
    void ListBoxGewindeartClick();
    void ListBoxGroesseClick();
    void PaintBoxGewindePaint(Canvas& c);

    const GewindeZustand& zustand() const { return zustand_; }
    // What the sketch shows now.
    GewindeFigur Figur() const;

    QLabel* LabelUeberschrift = nullptr;
    QLabel* LabelGewindeart = nullptr;
    ProfilListe* ListBoxGewindeart = nullptr;
    QLabel* LabelGroesse = nullptr;
    ProfilListe* ListBoxGroesse = nullptr;
    TPaintBox* PaintBoxGewinde = nullptr;
    QPlainTextEdit* MemoGewinde = nullptr;
    // In the order of Gewindefelder: P, d2, d3, D1, h3, As, tap drill, the three holes.
    std::array<TNumEdit*, 10> Felder{};
    std::array<QLabel*, 10> Labels{};

private:
    void seiteAnlegen();
    // The fields, the lines and the sketch from the chosen size (empty when none).
    void zeigen();
    void zeilenFuellen();

    TForm1& form_;
    QWidget* seite_ = nullptr;
    GewindeZustand zustand_;
    FeldZeilen zeilen_;
    QString maske_ = QStringLiteral("0.000");
};
