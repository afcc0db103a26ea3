#include "printing/tform2.h"

#include <QCheckBox>
#include <QDir>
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
#include <QTemporaryDir>
#include <QTextEdit>
#include <exception>

#include "drawing/papier.h"
#include "drawing/schriften.h"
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
    Notebookform2->setGeometry(0, 0, 489, 336);
    Notebookform2->hide();

    LabelZusatz = new QLabel(this);
    LabelZusatz->setObjectName(QStringLiteral("LabelZusatz"));
    LabelZusatz->setGeometry(24, 143, 240, 39);
    LabelZusatz->setWordWrap(true);
    LabelZusatz->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    LabelZusatz->setTextFormat(Qt::PlainText);
    LabelZusatz->hide();
    ButtonZusatzDrucken = knopf("ButtonZusatzDrucken", "", 272, 146, 185, 33);
    LabelZusatz->setBuddy(ButtonZusatzDrucken);
    connect(ButtonZusatzDrucken, &QPushButton::clicked, this, &TForm2::ButtonZusatzDruckenClick);
    ButtonZusatzDrucken->hide();
    // In the tab order right after "Drucken", which it stands above.
    setTabOrder(ButtonbeginDrucken, ButtonZusatzDrucken);
    setTabOrder(ButtonZusatzDrucken, ButtonDruckerwahl);

    // The printer object is made when it is first needed: it loads the print system.
    pdfDatei_ = QDir::homePath() + QStringLiteral("/mensura.pdf");

    // FormCreate: no caption; FormResize: the design size.
    setWindowTitle(QString());
    FormResize();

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

void TForm2::FormResize()
{
    const int w = static_cast<int>(500 * form1_.Skalierung);
    const int h = static_cast<int>(400 * form1_.Skalierung);
    if (width() != w || height() != h || minimumSize() != QSize(w, h))
        setFixedSize(w, h);
}

void TForm2::resizeEvent(QResizeEvent* e)
{
    QDialog::resizeEvent(e);
    if (e->size() !=
        QSize(static_cast<int>(500 * form1_.Skalierung), static_cast<int>(400 * form1_.Skalierung)))
        FormResize();
}

void TForm2::showEvent(QShowEvent* e)
{
    // Centred on the screen.
    if (QScreen* s = screen())
        move(s->availableGeometry().center() - rect().center());
    FormShow();
    QDialog::showEvent(e);
}

void TForm2::SpeedDruckerClick()
{
    Notebookform2->hide();
    Meldungen::Zeigen(*this);
}

void TForm2::FormShow()
{
    CheckBoxDrucker1->hide();
    LabelZusatz->hide();
    ButtonZusatzDrucken->hide();
    if (!Notebookform2->isHidden()) {
        // Extra view.
        setWindowTitle(QString());
        ButtonbeginDrucken->hide();
        ButtonDruckerwahl->hide();
        ButtonDruck_Help->hide();
        Notebookform2->move(0, 0);
        Notebookform2->raise();
        const int n = form1_.Rundung();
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
    if (t.zusatz) {
        const ZusatzStand stand = zusatzStand(*t.zusatz);
        ButtonZusatzDrucken->setText(alsQString(t.zusatz->knopf));
        ButtonZusatzDrucken->setEnabled(stand.bereit);
        LabelZusatz->setText(alsQString(stand.hinweis));
        LabelZusatz->setVisible(!stand.hinweis.empty());
        ButtonZusatzDrucken->show();
    }
}

ZusatzStand TForm2::zusatzStand(const ZusatzDruck& z)
{
    if (!z.stand)
        return {std::string(), true};
    // The sheets as the printer of the next job holds them upright.
    std::unique_ptr<QPrinter> pdf;
    QPrinter& p = auftragsDrucker(pdf);
    const QPageLayout::Orientation vorher = p.pageLayout().orientation();
    p.setPageOrientation(QPageLayout::Portrait);
    const DruckerSeiten hoch(p);
    const ZusatzStand stand = z.stand(hoch.breiteMm(), hoch.hoeheMm());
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
    QPrinter* p = &auftragsDrucker(pdfDrucker);
    // A print into a file goes into a temporary file first, and the finished file
    // is then written to its place: a place that cannot take it (a folder, a
    // missing folder, a write-protected file, a full disk) is named to the user
    // instead of the print counting as done.
    const QString ziel = p->outputFormat() == QPrinter::PdfFormat ? p->outputFileName() : QString();
    QTemporaryDir zwischen;
    const bool ueberZwischendatei = !ziel.isEmpty() && zwischen.isValid();
    const QString zwischendatei = zwischen.filePath(QStringLiteral("druck.pdf"));
    if (ueberZwischendatei)
        p->setOutputFileName(zwischendatei);
    p->setDocName(QString::fromLatin1(JobTitel));
    bool ok;
    {
        DruckerSeiten seiten(*p);
        ok = druckAuftrag(seiten, DruckZiel());
    }
    p->setDocName(QString());
    if (!ueberZwischendatei)
        return ok;
    p->setOutputFileName(ziel);
    if (!ok)
        return false;
    QFile datei(zwischendatei);
    const QByteArray inhalt = datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
    const std::string grund = inhalt.isEmpty()
                                  ? std::string("Die Druckdatei ist leer geblieben.")
                                  : DruckDateiSchreiben(QFile::encodeName(ziel).toStdString(),
                                                        std::string_view(inhalt.constData(), inhalt.size()));
    if (grund.empty())
        return true;
    Fehlermeldung(QStringLiteral("ACHTUNG!\n\rDer Druck konnte nicht gespeichert werden.\n\rDatei: ") + ziel +
                  QStringLiteral("\n\r") + QString::fromStdString(grund));
    return false;
}

void TForm2::ButtonZusatzDruckenClick()
{
    if (ZusatzDrucken())
        accept();
}

bool TForm2::ZusatzDrucken()
{
    const Modul* modul = form1_.AktivesModul();
    const std::optional<DruckPlan> plan = modul ? modul->Druck() : std::nullopt;
    if (!plan || !plan->zusatz || !plan->zusatz->seiten || !zusatzStand(*plan->zusatz).bereit)
        return false;
    const ZusatzDruck& z = *plan->zusatz;
    std::unique_ptr<QPrinter> pdfDrucker;
    QPrinter& p = auftragsDrucker(pdfDrucker);
    const QPageLayout::Orientation vorher = p.pageLayout().orientation();
    p.setPageOrientation(QPageLayout::Portrait);
    bool quer = false;
    if (z.quer) {
        const DruckerSeiten hoch(p);
        quer = z.quer(hoch.breiteMm(), hoch.hoeheMm());
    }
    p.setPageOrientation(quer ? QPageLayout::Landscape : QPageLayout::Portrait);
    p.setDocName(QString::fromLatin1(JobTitel));
    bool ok = false;
    {
        DruckerSeiten seiten(p);
        ok = auftragMelden([&] { return DruckAuftragSeiten(seiten, z.seiten); }, DruckZiel());
    }
    p.setDocName(QString());
    // The next job of the dialog prints as the printer was set up.
    p.setPageOrientation(vorher);
    return ok;
}

bool TForm2::ZusatzDruckenAuf(DruckSeiten& seiten)
{
    const Modul* modul = form1_.AktivesModul();
    const std::optional<DruckPlan> plan = modul ? modul->Druck() : std::nullopt;
    if (!plan || !plan->zusatz || !plan->zusatz->seiten)
        return false;
    return auftragMelden([&] { return DruckAuftragSeiten(seiten, plan->zusatz->seiten); },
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
    return auftragMelden(
        [&] { return DruckAuftrag(seiten, DruckInhaltFuer(form1_.Modus, CheckBoxDrucker1->isChecked())); },
        geraet);
}

bool TForm2::auftragMelden(const std::function<DruckErgebnis()>& auftrag, const QString& geraet)
{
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
    extraFuellen_[seite] = std::move(fuellen);
}

void TForm2::ExtraFeldAnmelden(TNumEdit* feld)
{
    extraFelder_.push_back(feld);
}

void TForm2::ExtraAnsichtZeigen()
{
    Notebookform2->show();
    Meldungen::Zeigen(*this);
}
