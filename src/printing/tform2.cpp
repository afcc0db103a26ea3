/*
 * Runs the print dialog and, in the same window, the modules' extra views; whether Notebookform2
 * is hidden decides which of the two FormShow sets up. For printing, FormShow fills the controls
 * from the active module's DruckPlan. Drucken and ZusatzDrucken fetch the plan again, take the
 * printer from auftragsDrucker, let inDateiOderDrucker redirect a PDF to a temporary file and run
 * the job in auftragMelden, which tells the user of failures. Jobs can share one kept printer
 * object, so a changed orientation, file name or document name is reset afterwards.
 */
#include "printing/tform2.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QLabel>
#include <QPageLayout>
#include <QPageSize>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTextEdit>
#include <algorithm>
#include <exception>

#include "drawing/papier.h"
#include "drawing/schriften.h"
#include "export/dateischreiber.h"
#include "printing/druckdatei.h"
#include "printing/druckerseiten.h"
#include "printing/druckplan.h"
#include "shell/formfarben.h"
#include "shell/hilfe.h"
#include "shell/modul.h"
#include "shell/tform1.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

namespace {

// The form built last, for instanz(); the destructor clears it only when it still points to that
// form.
TForm2* dieForm = nullptr;

const char* const JobTitel = "Mensura Pro4.0";
const char* const KeinObjekt = "Es liegt kein Objekt zum Drucken vor.";

// The dialog's fonts are given in pixels.
QFont schrift(const char* name, bool fett = false)
{
    QFont f = ProgrammSchrift(QString::fromLatin1(name), 10, fett);
    f.setPixelSize(13);
    return f;
}

QString alsQString(const std::string& s)
{
    return QString::fromStdString(s);
}

// Scripts print without a dialog: every job goes to this PDF file.
QString pdfAusUmgebung()
{
    return qEnvironmentVariable("MENSURA_PRINT_PDF");
}

} // namespace

namespace {
// A label's "&" marks its access key, which is shown underlined ("&&" is an ampersand).
QString MitZugriffstaste(const QString& text)
{
    // The result is rich text for LabelDruck2, hence each character is escaped by itself. A single
    // & at the very end marks nothing and is shown as it is.
    QString r;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('&') && i + 1 < text.size()) {
            ++i;
            if (text.at(i) == QLatin1Char('&'))
                r += QStringLiteral("&amp;");
            else
                r += QStringLiteral("<u>") + QString(text.at(i)).toHtmlEscaped() + QStringLiteral("</u>");
            continue;
        }
        r += QString(c).toHtmlEscaped();
    }
    return r;
}

// A caption without its access key's "&" ("&&" is an ampersand): the name a screen reader says.
QString OhneZugriffstaste(const QString& text)
{
    // Follows the same rules as MitZugriffstaste: "&Abbruch" gives "Abbruch", "A && B" gives "A &
    // B", and a last & stays.
    QString r;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        r += text.at(i);
    }
    return r;
}

// The rows of the further print commands: the first's line and button, each next row this far below.
const QRect ZusatzLabelOrt(24, 143, 240, 39);
const QRect ZusatzKnopfOrt(272, 146, 185, 33);
// A label is 39 pixels high, so rows do not touch. The first ends at 143 + 39 = 182, above
// "Drucken" at 186; with three rows both values grow by 80 and the gap stays.
constexpr int ZusatzZeilenAbstand = 40;
} // namespace

TForm2::TForm2(TForm1& form) : QDialog(&form), form1_(form)
{
    dieForm = this;
    setObjectName(QStringLiteral("Form2"));
    // Only the system menu: no minimise, maximise or context help buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SilberPalette(this);
    setFont(schrift("MS Sans Serif"));
    SetzeHilfeKontext(this, HilfeKontextDrucken);

    Bevel2 = new QFrame(this);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    Bevel2->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel2->setGeometry(16, 64, 441, 73);

    LabelDruck = new QLabel(QString::fromUtf8(KeinObjekt), this);
    LabelDruck->setObjectName(QStringLiteral("LabelDruck"));
    LabelDruck->setGeometry(24, 80, 425, 41);
    LabelDruck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDruck->setFont(schrift("MS Sans Serif", true));

    CheckBoxDrucker1 = new QCheckBox(this);
    CheckBoxDrucker1->setObjectName(QStringLiteral("CheckBoxDrucker1"));
    CheckBoxDrucker1->setGeometry(158, 106, 171, 17);
    CheckBoxDrucker1->hide();

    LabelDruck2 = new QLabel(this);
    LabelDruck2->setObjectName(QStringLiteral("LabelDruck2"));
    LabelDruck2->setGeometry(32, 192, 241, 121);
    LabelDruck2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDruck2->setWordWrap(true);
    LabelDruck2->setTextFormat(Qt::RichText);
    LabelDruck2->setFont(schrift("MS Serif"));
    QPalette blau = LabelDruck2->palette();
    blau.setColor(QPalette::WindowText, QColor(0, 0, 255));
    LabelDruck2->setPalette(blau);
    LabelDruck2->hide();

    auto knopf = [this](const char* name, const char* text, int x, int y, int w, int h) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, y, w, h);
        return b;
    };
    ButtonbeginDrucken = knopf("ButtonbeginDrucken", "Drucken", 312, 186, 145, 33);
    ButtonDruckerwahl = knopf("ButtonDruckerwahl", "Drucker &einrichten", 312, 234, 145, 33);
    ButtonDruck_Help = knopf("ButtonDruck_Help", "Hilfe", 344, 280, 81, 25);
    SetzeHilfeKontext(ButtonDruck_Help, HilfeKontextDrucken);
    ButtonABBRUCH = knopf("ButtonABBRUCH", "&Abbruch", 200, 337, 89, 33);
    connect(ButtonbeginDrucken, &QPushButton::clicked, this, &TForm2::ButtonbeginDruckenClick);
    connect(ButtonDruckerwahl, &QPushButton::clicked, this, &TForm2::ButtonDruckerwahlClick);
    connect(ButtonDruck_Help, &QPushButton::clicked, this, &TForm2::ButtonDruck_HelpClick);
    connect(ButtonABBRUCH, &QPushButton::clicked, this, &TForm2::ButtonABBRUCHClick);

    // The page book of the extra views: a page is made, and its module builds it, when
    // it is first needed (ExtraSeite).
    Notebookform2 = new QStackedWidget(this);
    Notebookform2->setObjectName(QStringLiteral("Notebookform2"));
    // The height ends just above ButtonABBRUCH at 337, so that an extra view can still be closed
    // with it.
    Notebookform2->setGeometry(0, 0, 489, 336);
    Notebookform2->hide();

    // The first further command; more rows are made when a module asks for them.
    ZusatzZeilen(1);
    // ZusatzZeilen(1) has to follow the making of the buttons and LabelDruck2: it puts its own
    // button into their tab order and moves them all when the number of rows changes.
    LabelZusatz = ZusatzLabels.front();
    ButtonZusatzDrucken = ZusatzKnoepfe.front();

    // The printer object is made when it is first needed: it loads the print system.
    pdfDatei_ = QDir::homePath() + QStringLiteral("/mensura.pdf");

    // FormCreate: no caption; FormResize: the design size.
    setWindowTitle(QString());
    FormResize();

    // Both handlers end in showing the dialog. The first hides the page book before that, the
    // second chooses a page and shows the book, and FormShow reads that state.
    form.DruckenHandler = [this] { SpeedDruckerClick(); };
    form.ExtraHandler = [this](const QString& seite) {
        ExtraSeiteSetzen(seite);
        ExtraAnsichtZeigen();
    };
}

TForm2::~TForm2()
{
    if (dieForm == this)
        dieForm = nullptr;
}

TForm2* TForm2::instanz()
{
    return dieForm;
}

QSize TForm2::sollGroesse() const
{
    // Only the rows beyond the first add height: with Skalierung 1 and three rows the size is 500
    // x (400 + 80).
    return {static_cast<int>(500 * form1_.Skalierung),
            static_cast<int>(400 * form1_.Skalierung) + zusatzVersatz_};
}

void TForm2::FormResize()
{
    // setFixedSize can bring on a resizeEvent, which calls back here; the test ends that circle.
    // The minimum size is compared as well, since a window can have the right size without being
    // fixed to it.
    const QSize soll = sollGroesse();
    if (size() != soll || minimumSize() != soll)
        setFixedSize(soll);
}

void TForm2::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (e->size() != sollGroesse())
        FormResize();
}

void TForm2::showEvent(QShowEvent* e)
{
    // Centred on the screen, at the size the module's commands give it.
    FormShow();
    // FormShow has to come first because it can change the number of rows and with it the size
    // that is centred here.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    QDialog::showEvent(e);
}

void TForm2::ZusatzZeilen(int n)
{
    // Rows are made once and kept, also when a later module needs fewer. The row number is the
    // index into the plan's zusaetze, and the click handler captures it by value.
    while (ZusatzKnoepfe.size() < n) {
        const int nr = static_cast<int>(ZusatzKnoepfe.size());
        const QString nummer = nr == 0 ? QString() : QString::number(nr + 1);
        const int unten = nr * ZusatzZeilenAbstand;
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LabelZusatz") + nummer);
        label->setGeometry(ZusatzLabelOrt.translated(0, unten));
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setTextFormat(Qt::PlainText);
        label->hide();
        auto* knopf = new QPushButton(this);
        knopf->setObjectName(QStringLiteral("ButtonZusatzDrucken") + nummer);
        knopf->setGeometry(ZusatzKnopfOrt.translated(0, unten));
        knopf->hide();
        label->setBuddy(knopf);
        connect(knopf, &QPushButton::clicked, this, [this, nr] { ButtonZusatzDruckenClick(nr); });
        // In the tab order after "Drucken", which the first stands above, each after the one before.
        setTabOrder(nr == 0 ? ButtonbeginDrucken : ZusatzKnoepfe.back(), knopf);
        setTabOrder(knopf, ButtonDruckerwahl);
        ZusatzLabels.push_back(label);
        ZusatzKnoepfe.push_back(knopf);
    }
    for (int i = 0; i < ZusatzKnoepfe.size(); ++i) {
        ZusatzLabels[i]->hide();
        ZusatzKnoepfe[i]->hide();
    }
    // The controls below the rows, moved down by the rows beyond the first.
    const int versatz = std::max(0, n - 1) * ZusatzZeilenAbstand;
    if (versatz != zusatzVersatz_) {
        // Moved by the difference, not to fixed places: going from three rows to one gives 0 - 80
        // = -80 and brings the controls back up. zusatzVersatz_ must therefore match where they
        // stand now.
        const int um = versatz - zusatzVersatz_;
        for (QWidget* w : std::initializer_list<QWidget*>{ButtonbeginDrucken, ButtonDruckerwahl,
                                                          ButtonDruck_Help, ButtonABBRUCH, LabelDruck2})
            w->move(w->x(), w->y() + um);
        zusatzVersatz_ = versatz;
    }
    FormResize();
}

const ZusatzDruck* TForm2::zusatzVon(const std::optional<DruckPlan>& plan, int nr)
{
    // The pointer leads into plan, so the caller has to keep its optional alive while using it; a
    // number outside the list gives nullptr.
    if (!plan || nr < 0 || static_cast<std::size_t>(nr) >= plan->zusaetze.size())
        return nullptr;
    return &plan->zusaetze[static_cast<std::size_t>(nr)];
}

void TForm2::SpeedDruckerClick()
{
    Notebookform2->hide();
    Meldungen::Zeigen(*this);
}

void TForm2::FormShow()
{
    CheckBoxDrucker1->hide();
    // Takes back the rows and the shift of the last showing. The extra view needs this too:
    // ButtonABBRUCH has to stand below the page book again.
    ZusatzZeilen(1);
    // isHidden is the book's own state; isVisible would also be false while the dialog itself is
    // not shown.
    if (!Notebookform2->isHidden()) {
        // Extra view.
        setWindowTitle(QString());
        ButtonbeginDrucken->hide();
        ButtonDruckerwahl->hide();
        ButtonDruck_Help->hide();
        Notebookform2->move(0, 0);
        Notebookform2->raise();
        const int n = form1_.Rundung();
        // Clears the registered fields, whatever page they are on, and gives them the current
        // number of decimals. The page's fill function has to run after this, or its values would
        // be wiped.
        for (TNumEdit* f : extraFelder_)
            if (f) {
                f->setKommastellen(n);
                f->setText(QString());
            }
        const auto fuellen = extraFuellen_.value(ExtraSeiteAktiv());
        if (fuellen)
            fuellen();
        return;
    }

    // From here the dialog is first set to its state without an object; the early return below
    // leaves it so when no module is active or the module has no plan.
    ButtonbeginDrucken->show();
    ButtonDruckerwahl->show();
    ButtonDruck_Help->show();
    LabelDruck->setText(QString::fromUtf8(KeinObjekt));
    LabelDruck2->hide();
    setWindowTitle(QStringLiteral("Drucken"));

    const Modul* modul = form1_.AktivesModul();
    const std::optional<DruckPlan> plan = modul ? modul->Druck() : std::nullopt;
    if (!plan)
        return;
    const DruckPlan& t = *plan;
    ButtonbeginDrucken->setFocus();
    LabelDruck->setText(alsQString(t.labelDruck));
    CheckBoxDrucker1->setText(alsQString(t.option));
    CheckBoxDrucker1->setVisible(t.optionSichtbar);
    if (!t.erklaerung.empty()) {
        LabelDruck2->setText(MitZugriffstaste(alsQString(t.erklaerung)));
        LabelDruck2->show();
    }
    const int n = static_cast<int>(t.zusaetze.size());
    ZusatzZeilen(std::max(1, n));
    for (int i = 0; i < n; ++i) {
        const ZusatzDruck& z = t.zusaetze[static_cast<std::size_t>(i)];
        // A command that cannot print keeps its button visible but disabled, with its hint, if
        // there is one, beside it.
        const ZusatzStand stand = zusatzStand(z);
        QPushButton* knopf = ZusatzKnoepfe[i];
        knopf->setText(alsQString(z.knopf));
        knopf->setAccessibleName(OhneZugriffstaste(knopf->text()));
        knopf->setEnabled(stand.bereit);
        ZusatzLabels[i]->setText(alsQString(stand.hinweis));
        ZusatzLabels[i]->setVisible(!stand.hinweis.empty());
        knopf->show();
    }
}

ZusatzStand TForm2::zusatzStand(const ZusatzDruck& z)
{
    // Without a stand function the command counts as ready and has no line.
    if (!z.stand)
        return {std::string(), true};
    // The sheets as the printer of the next job holds them upright.
    std::unique_ptr<QPrinter> pdf;
    // The same choice of printer as for the job, so that the sheet count shown fits what will be
    // printed.
    QPrinter& p = auftragsDrucker(pdf);
    const QPageLayout::Orientation vorher = p.pageLayout().orientation();
    p.setPageOrientation(QPageLayout::Portrait);
    const DruckerSeiten hoch(p);
    const ZusatzStand stand = z.stand(hoch.breiteMm(), hoch.hoeheMm());
    // p can be the kept printer, whose orientation may have been chosen in the setup dialog.
    p.setPageOrientation(vorher);
    return stand;
}

void TForm2::ButtonbeginDruckenClick()
{
    if (Drucken())
        accept();
}

void TForm2::ButtonDruckerwahlClick()
{
    if (!QPrinterInfo::availablePrinters().isEmpty()) {
        // Works on the kept printer object itself, so that the choice lasts for the next jobs.
        // Cancelling leaves eingerichtet_ as it was.
        QPrintDialog dialog(&drucker(), this);
        dialog.setWindowTitle(QStringLiteral("Drucker einrichten"));
        if (dialog.exec() == QDialog::Accepted) {
            eingerichtet_ = true;
            drucker().setResolution(300);
        }
        return;
    }
    // No printer on this machine: the page goes into a PDF file.
    const QString datei = QFileDialog::getSaveFileName(this, QStringLiteral("Drucker einrichten"), pdfDatei_,
                                                       QStringLiteral("PDF-Dateien (*.pdf)"));
    if (!datei.isEmpty())
        pdfDatei_ = datei;
}

void TForm2::ButtonDruck_HelpClick()
{
    HilfeZeigen(HilfeKontextDrucken);
}

void TForm2::ButtonABBRUCHClick()
{
    reject();
}

QPrinter& TForm2::drucker()
{
    // The page setup is done only when the object is made, so a later call does not undo what the
    // user chose.
    if (!drucker_) {
        drucker_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        druckerVorbereiten(*drucker_);
    }
    return *drucker_;
}

void TForm2::druckerVorbereiten(QPrinter& p) const
{
    p.setPageSize(QPageSize(QPageSize::A4));
    p.setPageOrientation(QPageLayout::Portrait);
    p.setResolution(300);
}

QString TForm2::DruckZiel() const
{
    // Names the target for error messages and has to test in the same order as auftragsDrucker:
    // the environment variable, the printer set up, the default printer, the PDF file.
    const QString pdf = pdfAusUmgebung();
    if (!pdf.isEmpty())
        return pdf;
    if (eingerichtet_)
        return drucker_->outputFormat() == QPrinter::PdfFormat ? drucker_->outputFileName()
                                                               : drucker_->printerName();
    // (eingerichtet_ is only set after the printer object exists.)
    if (!QPrinterInfo::defaultPrinter().isNull())
        return QPrinterInfo::defaultPrinter().printerName();
    return pdfDatei_;
}

QPrinter& TForm2::auftragsDrucker(std::unique_ptr<QPrinter>& pdfDrucker)
{
    // The printer chosen in the setup dialog or the default printer; otherwise, and
    // always under MENSURA_PRINT_PDF, a PDF file.
    const QString pdf = pdfAusUmgebung();
    // The result refers either to pdfDrucker, which the caller owns, or to the kept printer, so
    // the caller's pointer has to outlive the job. The PDF gets an object of its own, which leaves
    // the kept printer's settings alone.
    if (!pdf.isEmpty() || (!eingerichtet_ && QPrinterInfo::defaultPrinter().isNull())) {
        pdfDrucker = std::make_unique<QPrinter>(QPrinter::HighResolution);
        pdfDrucker->setOutputFormat(QPrinter::PdfFormat);
        pdfDrucker->setOutputFileName(pdf.isEmpty() ? pdfDatei_ : pdf);
        druckerVorbereiten(*pdfDrucker);
        return *pdfDrucker;
    }
    return drucker();
}

bool TForm2::Drucken()
{
    const Modul* modul = form1_.AktivesModul();
    if (!modul || !modul->Druck()) {
        // Nothing to print: no job is begun.
        return false;
    }
    std::unique_ptr<QPrinter> pdfDrucker;
    QPrinter& p = auftragsDrucker(pdfDrucker);
    p.setDocName(QString::fromLatin1(JobTitel));
    // DruckerSeiten is made inside the job, after inDateiOderDrucker has set the temporary file
    // name.
    const bool ok = inDateiOderDrucker(p, [&] {
        DruckerSeiten seiten(p);
        return druckAuftrag(seiten, DruckZiel());
    });
    p.setDocName(QString());
    return ok;
}

bool TForm2::inDateiOderDrucker(QPrinter& p, const std::function<bool()>& auftrag)
{
    // A print into a file goes through the program's file writer: the job writes
    // a temporary file beside the target, which takes the target's place only
    // when it is complete. A place that cannot take the file (a folder, a
    // device, a missing or read-only folder, a write-protected file, a full
    // disk) is named to the user instead of the print counting as done, and
    // the file that stood there stays as it was.
    const QString ziel = p.outputFormat() == QPrinter::PdfFormat ? p.outputFileName() : QString();
    if (ziel.isEmpty())
        return auftrag();
    SichereDatei datei(ziel);
    // A message at this point means that the target cannot take the file, and the job is not
    // started.
    QString meldung = datei.Fehler();
    if (meldung.isEmpty()) {
        p.setOutputFileName(datei.Zwischendatei());
        const bool ok = auftrag();
        // Put back before the result is looked at, as p can be the kept printer and would
        // otherwise still aim at the temporary file next time.
        p.setOutputFileName(ziel);
        // The user already has the message from auftragMelden.
        if (!ok)
            return false;
        meldung = datei.Abschliessen([](const QString& zwischen) {
            return QString::fromStdString(PdfPruefen(QFile::encodeName(zwischen).toStdString()));
        });
        if (meldung.isEmpty())
            return true;
    }
    Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDer Druck konnte nicht gespeichert werden.\n\rDatei: ") +
                  meldung);
    return false;
}

void TForm2::ButtonZusatzDruckenClick(int nr)
{
    if (ZusatzDrucken(nr))
        accept();
}

bool TForm2::ZusatzDrucken(int nr)
{
    const Modul* modul = form1_.AktivesModul();
    const std::optional<DruckPlan> plan = modul ? modul->Druck() : std::nullopt;
    const ZusatzDruck* befehl = zusatzVon(plan, nr);
    // The button's state dates from FormShow and the printer can have been changed since, so the
    // stand is asked again.
    if (!befehl || !befehl->seiten || !zusatzStand(*befehl).bereit)
        return false;
    const ZusatzDruck& z = *befehl;
    std::unique_ptr<QPrinter> pdfDrucker;
    QPrinter& p = auftragsDrucker(pdfDrucker);
    const QPageLayout::Orientation vorher = p.pageLayout().orientation();
    // z.quer expects the area of the upright sheet, so the page is set upright to measure and then
    // turned as the answer says; only after that does the job build its own DruckerSeiten. A
    // template that needs 6 sheets upright and 4 across is printed in landscape.
    p.setPageOrientation(QPageLayout::Portrait);
    bool quer = false;
    if (z.quer) {
        const DruckerSeiten hoch(p);
        quer = z.quer(hoch.breiteMm(), hoch.hoeheMm());
    }
    p.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setDocName(QString::fromLatin1(JobTitel));
    const bool ok = inDateiOderDrucker(p, [&] {
        DruckerSeiten seiten(p);
        return auftragMelden([&] { return DruckAuftragSeiten(seiten, z.seiten); }, DruckZiel());
    });
    p.setDocName(QString());
    // The next job of the dialog prints as the printer was set up.
    p.setPageOrientation(vorher);
    return ok;
}

bool TForm2::ZusatzDruckenAuf(DruckSeiten& seiten, int nr)
{
    const Modul* modul = form1_.AktivesModul();
    const std::optional<DruckPlan> plan = modul ? modul->Druck() : std::nullopt;
    const ZusatzDruck* befehl = zusatzVon(plan, nr);
    if (!befehl || !befehl->seiten)
        return false;
    // Neither stand nor quer is asked here, so seiten must already have the orientation wanted.
    // "Aufzeichnung" takes the place of the printer's name in messages.
    return auftragMelden([&] { return DruckAuftragSeiten(seiten, befehl->seiten); },
                         QStringLiteral("Aufzeichnung"));
}

bool TForm2::DruckenAuf(DruckSeiten& seiten)
{
    const Modul* modul = form1_.AktivesModul();
    if (!modul || !modul->Druck())
        return false;
    return druckAuftrag(seiten, QStringLiteral("Aufzeichnung"));
}

bool TForm2::druckAuftrag(DruckSeiten& seiten, const QString& geraet)
{
    // The content is built inside the job, so an exception thrown while building it is reported as
    // a failed print too.
    return auftragMelden(
        [&] { return DruckAuftrag(seiten, DruckInhaltFuer(form1_.Modus, CheckBoxDrucker1->isChecked())); },
        geraet);
}

bool TForm2::auftragMelden(const std::function<DruckErgebnis()>& auftrag, const QString& geraet)
{
    // Each false result has shown exactly one message, on which inDateiOderDrucker relies.
    // Exceptions derived from std::exception count as Fehlgeschlagen; a job that could not be
    // begun gets a text of its own.
    DruckErgebnis e = DruckErgebnis::Fehlgeschlagen;
    try {
        e = auftrag();
    } catch (const std::exception&) {
        e = DruckErgebnis::Fehlgeschlagen;
    }
    switch (e) {
    case DruckErgebnis::Gedruckt:
        return true;
    case DruckErgebnis::NichtBegonnen:
        Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDer Druckauftrag konnte nicht begonnen werden.\n\r"
                                     "Drucker oder Datei: ") +
                      geraet);
        return false;
    case DruckErgebnis::Fehlgeschlagen:
        break;
    }
    Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDer Druckauftrag ist fehlgeschlagen.\n\rDrucker oder Datei: ") +
                  geraet);
    return false;
}

DruckInhalt TForm2::DruckInhaltFuer(int modus, bool option,
                                    std::function<std::string(const TNumEdit*)> text) const
{
    // Uses the module of the given mode, which need not be the active one. Without a module or a
    // plan the caller gets a default DruckInhalt.
    Modul* modul = form1_.ModulFuerModus(modus);
    const std::optional<DruckPlan> plan = modul ? modul->Druck() : std::nullopt;
    if (!plan)
        return {};
    // The figure on the paper the job has measured, with the option.
    auto figur = [modul](Canvas& c, const Papier& papier) { modul->Zeichnen(c, &papier); };
    return DruckInhaltAus(*plan, figur, option, std::move(text));
}

QWidget* TForm2::ExtraSeite(const QString& name)
{
    // The object name is the key: a page already made is returned, so its module builds it once.
    // An unknown name gives nullptr and adds nothing.
    for (int i = 0; i < Notebookform2->count(); ++i)
        if (Notebookform2->widget(i)->objectName() == name)
            return Notebookform2->widget(i);
    const ExtraAnsicht* ansicht = form1_.ExtraAnsichtFuer(name);
    if (!ansicht)
        return nullptr;
    auto* seite = new QWidget(Notebookform2);
    seite->setObjectName(name);
    // An extra view covers the print dialog's controls under it.
    seite->setAutoFillBackground(true);
    Notebookform2->addWidget(seite);
    // The page is already in the book, so a call of ExtraSeite for it from inside bauen finds it
    // instead of making a second one.
    if (ansicht->bauen)
        ansicht->bauen(*seite);
    return seite;
}

void TForm2::AlleExtraSeitenAnlegen()
{
    for (int modus : form1_.ModulReihe())
        if (const ModulBeschreibung* b = form1_.Beschreibung(modus); b && !b->extra.seite.isEmpty())
            ExtraSeite(b->extra.seite);
}

void TForm2::ExtraSeiteSetzen(const QString& name)
{
    if (QWidget* s = ExtraSeite(name))
        Notebookform2->setCurrentWidget(s);
}

QString TForm2::ExtraSeiteAktiv() const
{
    QWidget* s = Notebookform2->currentWidget();
    return s ? s->objectName() : QString();
}

void TForm2::ExtraFuellen(const QString& seite, std::function<void()> fuellen)
{
    // One function per page: a later one replaces the earlier. FormShow runs it each time the page
    // is shown, after clearing the fields.
    extraFuellen_[seite] = std::move(fuellen);
}

void TForm2::ExtraFeldAnmelden(TNumEdit* feld)
{
    extraFelder_.push_back(feld);
}

void TForm2::ExtraAnsichtZeigen()
{
    // Has to come before Zeigen, because FormShow looks at whether the book is hidden.
    Notebookform2->show();
    Meldungen::Zeigen(*this);
}
