#pragma once
// The second form: the print dialog of the active module, and the frame of the
// modules' extra views on its page book Notebookform2.
#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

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
    // The module's further print commands, each a button with its line (shown only for
    // a module that has them): the first above "Drucken", each next one below the one
    // before, the controls under them moved down as far. LabelZusatz and
    // ButtonZusatzDrucken are the first's.
    QLabel* LabelZusatz = nullptr;
    QPushButton* ButtonZusatzDrucken = nullptr;
    QList<QLabel*> ZusatzLabels;
    QList<QPushButton*> ZusatzKnoepfe;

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
    // Further print command nr (from 0) of the active module: prints and closes the dialog.
    void ButtonZusatzDruckenClick(int nr = 0);
    // Its job on the printer (or the PDF file), upright or across as the module
    // asks; and on another device, as that device is. False without such a command.
    bool ZusatzDrucken(int nr = 0);
    bool ZusatzDruckenAuf(DruckSeiten& seiten, int nr = 0);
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
    QSize sollGroesse() const; // the design size, grown by the rows of further commands
    // The rows of n further commands (buttons made when first needed), the controls
    // below them moved down and the dialog grown to hold them.
    void ZusatzZeilen(int n);
    // Further command nr of the active module's plan; nullptr: none.
    static const ZusatzDruck* zusatzVon(const std::optional<DruckPlan>& plan, int nr);
    bool druckAuftrag(DruckSeiten& seiten, const QString& geraet);
    // Runs a job and tells the user when it could not begin or failed.
    bool auftragMelden(const std::function<DruckErgebnis()>& auftrag, const QString& geraet);
    void druckerVorbereiten(QPrinter& p) const;
    // The printer of the next job: the chosen or default one, or a PDF printer
    // made into pdf (always under MENSURA_PRINT_PDF).
    QPrinter& auftragsDrucker(std::unique_ptr<QPrinter>& pdf);
    // Runs the job on p; into a PDF file through the program's file writer.
    bool inDateiOderDrucker(QPrinter& p, const std::function<bool()>& auftrag);
    // What the second print command says for the sheets of the next job.
    ZusatzStand zusatzStand(const ZusatzDruck& z);

    TForm1& form1_;
    int zusatzVersatz_ = 0; // px the controls below the further commands are moved down
    QPrinter& drucker();
    std::unique_ptr<QPrinter> drucker_;
    bool eingerichtet_ = false; // a printer was chosen in the setup dialog
    QString pdfDatei_;
    QMap<QString, std::function<void()>> extraFuellen_;
    std::vector<QPointer<TNumEdit>> extraFelder_;
};
