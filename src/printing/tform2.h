#pragma once
// The second form: the print dialog of the active module, and the frame of the
// modules' extra views on its page book Notebookform2.
#include <QDialog>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "printing/druckplan.h"
#include "printing/druckrahmen.h"
#include "ui/tnumedit.h"

class TForm1;
class TNumEdit;
class QCheckBox;
class QFrame;
class QLabel;
class QPrinter;
class QPushButton;
class QStackedWidget;

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(TForm1& form);
    ~TForm2() override;

    static TForm2* instanz();

    // --- controls ---
    QFrame* Bevel2 = nullptr;
    QLabel* LabelDruck = nullptr;
    QCheckBox* CheckBoxDrucker1 = nullptr;
    QLabel* LabelDruck2 = nullptr;
    QPushButton* ButtonbeginDrucken = nullptr;
    QPushButton* ButtonDruckerwahl = nullptr;
    QPushButton* ButtonDruck_Help = nullptr;
    QPushButton* ButtonABBRUCH = nullptr;
    QStackedWidget* Notebookform2 = nullptr;
    // The module's second print command and its line (shown only for a module that has one).
    QLabel* LabelZusatz = nullptr;
    QPushButton* ButtonZusatzDrucken = nullptr;

    // --- print role ---
    // The tool-bar button and "&Drucken": page book hidden, the dialog shown modally.
    void SpeedDruckerClick();
    // Prepares the dialog for the active module (or the extra view when the page book is visible).
    void FormShow();
    // Prints and closes the dialog; with nothing to print or a failed job it stays open.
    void ButtonbeginDruckenClick();
    void ButtonDruckerwahlClick();
    void ButtonDruck_HelpClick();
    void ButtonABBRUCHClick();

    // The print job of the current Modus on the printer (or the PDF file). False when
    // nothing was printed; a failing printer has then been reported.
    bool Drucken();
    // The same job on another device (the tests' recording).
    bool DruckenAuf(DruckSeiten& seiten);
    // The second print command of the active module: prints and closes the dialog.
    void ButtonZusatzDruckenClick();
    // Its job on the printer (or the PDF file), upright or across as the module
    // asks; and on another device, as that device is.
    bool ZusatzDrucken();
    bool ZusatzDruckenAuf(DruckSeiten& seiten);
    // What the page of module m holds now: figure, boxes with the fields' texts
    // (text: another source of the values, for tests), list.
    DruckInhalt DruckInhaltFuer(int modus, bool option,
                                std::function<std::string(const TNumEdit*)> text = {}) const;

    // Where the next job goes: a printer's name, or the PDF file.
    QString DruckZiel() const;
    // The PDF file of jobs on a machine without printer (default ~/mensura.pdf).
    QString PdfDatei() const { return pdfDatei_; }
    void setPdfDatei(const QString& datei) { pdfDatei_ = datei; }

    // --- extra views ---
    // The page of an extra view a module registered, made and built by its module when
    // first asked for; nullptr: no such view.
    QWidget* ExtraSeite(const QString& name);
    void AlleExtraSeitenAnlegen(); // every registered view's page, as if each had been opened
    void ExtraSeiteSetzen(const QString& name);
    QString ExtraSeiteAktiv() const;
    // Fills the page when the form opens as that extra view (after the frame's steps).
    void ExtraFuellen(const QString& seite, std::function<void()> fuellen);
    // A numeric field of an extra page: it takes the rounding and is emptied when the view opens.
    void ExtraFeldAnmelden(TNumEdit* feld);
    // The menu item of the extra view: page book visible, the form shown modally.
    void ExtraAnsichtZeigen();

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void FormResize();
    bool druckAuftrag(DruckSeiten& seiten, const QString& geraet);
    // Runs a job and tells the user when it could not begin or failed.
    bool auftragMelden(const std::function<DruckErgebnis()>& auftrag, const QString& geraet);
    void druckerVorbereiten(QPrinter& p) const;
    // The printer of the next job: the chosen or default one, or a PDF printer
    // made into pdf (always under MENSURA_PRINT_PDF).
    QPrinter& auftragsDrucker(std::unique_ptr<QPrinter>& pdf);
    // What the second print command says for the sheets of the next job.
    ZusatzStand zusatzStand(const ZusatzDruck& z);

    TForm1& form1_;
    QPrinter& drucker();
    std::unique_ptr<QPrinter> drucker_;
    bool eingerichtet_ = false; // a printer was chosen in the setup dialog
    QString pdfDatei_;
    QMap<QString, std::function<void()>> extraFuellen_;
    std::vector<QPointer<TNumEdit>> extraFelder_;
};
