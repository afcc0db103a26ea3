#pragma once
// The dialog "CNC-Programm": the controller, the machining and the tool's
// values in number fields, the preview and the program text, which follow
// every change; a wrong value shows its message instead of a program, and
// the buttons stay disabled. The values are kept for the next opening and
// in $XDG_CONFIG_HOME/mensura/cnc.ini.
#include <QDialog>
#include <QString>
#include <functional>

#include "export/cnc.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class Modul;
class TNumEdit;
class TPaintBox;

// The help context of the dialog (its page cnc-programm.html).
inline constexpr int CncHilfeKontext = 1002; // beyond every module's (shell/hilfe.h)

class CncDialog : public QDialog {
    Q_OBJECT
public:
    explicit CncDialog(const CncVorlage& vorlage, QWidget* parent = nullptr);
    ~CncDialog() override;

    // The values as the fields hold them now.
    CncParameter Parameter() const;
    const CncProgramm& Programm() const { return programm_; }

    // "&Speichern…", "In die &Zwischenablage".
    void SpeichernClick();
    void ZwischenablageClick();

    QComboBox* Steuerung = nullptr;
    QComboBox* Bearbeitung = nullptr;
    TNumEdit* Werkzeug = nullptr;
    TNumEdit* Durchmesser = nullptr;
    TNumEdit* Drehzahl = nullptr;
    TNumEdit* Vorschub = nullptr;
    TNumEdit* Eintauchvorschub = nullptr;
    TNumEdit* Sicherheit = nullptr;
    TNumEdit* Rueckzug = nullptr;
    TNumEdit* Tiefe = nullptr;
    TNumEdit* Zustellung = nullptr;
    TNumEdit* Verweilzeit = nullptr;
    TNumEdit* Steigung = nullptr;
    QComboBox* Nullpunkt = nullptr;
    QCheckBox* Radiuskorrektur = nullptr;
    TPaintBox* Vorschau = nullptr;
    QPlainTextEdit* Text = nullptr;
    QLabel* Meldung = nullptr;
    QPushButton* Speichern = nullptr;
    QPushButton* Zwischenablage = nullptr;
    QPushButton* Schliessen = nullptr;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

private:
    void aufbauen();
    void werteZeigen(const CncParameter& p);
    void neuBerechnen();

    CncVorlage vorlage_;
    CncProgramm programm_;
    bool fuellen_ = false;
};

// "CNC-Programm…": the dialog for the module's list (nothing while none is shown).
void CncProgrammZeigen(QWidget* eltern, const Modul* modul);
// The module offers a CNC program, and has a list for it now.
bool CncAngeboten(const Modul* modul);
bool CncMoeglich(const Modul* modul);

// Tests: chooses the file instead of the dialog (an empty name: cancelled);
// an empty function brings the dialog back.
void SetzeCncDateiwahl(std::function<QString(const QString& vorschlag)> wahl);
// The values kept from the last dialog (the file is read at the first opening).
CncParameter& CncGemerkteWerte();
