/*
 * Runs the page that converts an angle between decimal degrees and degrees, minutes and seconds.
 * Typing on one side disables the other, and that enabled state later tells which side was the
 * input. The button picks the direction, the result is shown, and Berechnet then stays 1 until the
 * reset. While it is 1 the change handlers and the button return at once. The degree side's whole
 * numbers are kept in z_ as they are typed, so the conversion reads them from there.
 */
#include "modules/conversions/gradminuteseite.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "modules/conversions/modus.h"
#include "modules/gemeinsam.h"
#include "shell/feldzeilen.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

using namespace Seitenbau;

namespace {
const QString SeiteName = QStringLiteral("GradMinute");
} // namespace

GradMinuteSeite::GradMinuteSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("GradMinuteSeite"));
}

void GradMinuteSeite::Anlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;

    // The frame around both sides, the frame of the fields and the line between the sides.
    Rahmen(s, {.name = "Bevel43", .x = 80, .y = 88, .w = 473, .h = 209, .erhaben = true});
    Rahmen(s, {.name = "Bevel44", .x = 88, .y = 96, .w = 457, .h = 145});
    auto* trenner = new QFrame(s);
    trenner->setObjectName(QStringLiteral("Bevel45"));
    trenner->setFrameShape(QFrame::VLine);
    trenner->setFrameShadow(QFrame::Sunken);
    // Left is 88 + 225 - 2 = 311: between the decimal field, which ends at 281, and the degree
    // field, which starts at 336.
    trenner->setGeometry(88 + 225 - 2, 96, 2, 145);

    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont labelSchrift = SeitenSchrift("MS Sans Serif", 13);
    // Only this field takes its decimals from the form's rounding; the three others have 0.
    NumEditGtoM_Dezi = Feld(s,
                            {.feld = "NumEditGtoM_Dezi",
                             .x = 128,
                             .y = 152,
                             .w = 153,
                             .h = 24,
                             .maxLaenge = 12,
                             .stellen = form_.Rundung()},
                            feldSchrift);
    NumEditGtoM_Grad = Feld(
        s, {.feld = "NumEditGtoM_Grad", .x = 336, .y = 152, .w = 41, .h = 24, .maxLaenge = 3, .stellen = 0},
        feldSchrift);
    NumEditGtoM_Minute = Feld(
        s, {.feld = "NumEditGtoM_Minute", .x = 416, .y = 152, .w = 25, .h = 24, .maxLaenge = 2, .stellen = 0},
        feldSchrift);
    NumEditGtoM_Sekunde = Feld(
        s,
        {.feld = "NumEditGtoM_Sekunde", .x = 480, .y = 152, .w = 25, .h = 24, .maxLaenge = 2, .stellen = 0},
        feldSchrift);
    for (TNumEdit* f : {NumEditGtoM_Dezi, NumEditGtoM_Grad, NumEditGtoM_Minute, NumEditGtoM_Sekunde})
        FeldSperreRegistrieren(f);
    for (QLabel* l : {Beschriftung(s, "Label21", "Winkel in Dezimal", 151, 128, NumEditGtoM_Dezi),
                      Beschriftung(s, "Label22", "Grad", 341, 128, NumEditGtoM_Grad),
                      Beschriftung(s, "Label23", "Minute", 409, 128, NumEditGtoM_Minute),
                      Beschriftung(s, "Label24", "Sekunde", 465, 128, NumEditGtoM_Sekunde)}) {
        l->setFont(labelSchrift);
        l->adjustSize();
    }
    NumEditGtoM_Dezi->OnChange = [this] { NumEditGtoM_DeziChange(); };
    // One handler serves all three, since each change means checking and storing the whole group
    // again.
    for (TNumEdit* f : {NumEditGtoM_Grad, NumEditGtoM_Minute, NumEditGtoM_Sekunde})
        f->OnChange = [this] { NumEditGtoM_GradChange(); };

    ButtonUmwandeln = Knopf(s, "ButtonUmwandeln", "&Umwandeln", 268, 196, 97, 33);
    ButtonGtoM_Neu = Knopf(s, "ButtonGtoM_Neu", "&NEU", 268, 252, 97, 29);
    connect(ButtonUmwandeln, &QPushButton::clicked, this, &GradMinuteSeite::ButtonUmwandelnClick);
    connect(ButtonGtoM_Neu, &QPushButton::clicked, this, &GradMinuteSeite::ButtonGtoM_NeuClick);
}

// --- module frame and reset ---

void GradMinuteSeite::SpeedGradtoMClick()
{
    form_.AuswahlAbschliessen(ModusGradMinute);
    form_.TitelSetzen(QStringLiteral("Grad-Minuten-Grad"));
    GradMinute_Neu();
}

void GradMinuteSeite::AlleVierFreigeben()
{
    for (TNumEdit* f : {NumEditGtoM_Grad, NumEditGtoM_Minute, NumEditGtoM_Sekunde, NumEditGtoM_Dezi})
        f->setEnabled(true);
}

// Berechnet goes back to 0 first, so change handlers set off by clear() do their full work. The
// decimal field is cleared last and focused only after everything is enabled, as a disabled widget
// cannot take the focus.
void GradMinuteSeite::GradMinute_Neu()
{
    Berechnet = 0;
    z_ = GradMinuteZustand{};
    AlleFelderFreigeben();
    AlleVierFreigeben();
    for (TNumEdit* f : {NumEditGtoM_Grad, NumEditGtoM_Minute, NumEditGtoM_Sekunde, NumEditGtoM_Dezi})
        f->clear();
    NumEditGtoM_Dezi->setFocus();
}

// --- the two sides ---

void GradMinuteSeite::NumEditGtoM_DeziChange()
{
    if (Berechnet == 1)
        return;
    // Only an enabled field is checked. 999 degrees 59 minutes 59 seconds give about 999.9997,
    // above the limit, and that result must not be refused while the degree side is the input.
    if (NumEditGtoM_Dezi->Wert() > GradMaximal && NumEditGtoM_Dezi->isEnabled()) {
        Achtung(QString::fromUtf8(TextMaximal999));
        NumEditGtoM_Dezi->clear();
    }
    // An empty or zero decimal field gives the degree side back.
    const bool dezimal = NumEditGtoM_Dezi->Wert() > 0;
    for (TNumEdit* f : {NumEditGtoM_Grad, NumEditGtoM_Minute, NumEditGtoM_Sekunde})
        f->setEnabled(!dezimal);
}

void GradMinuteSeite::NumEditGtoM_GradChange()
{
    if (Berechnet == 1)
        return;
    if (NumEditGtoM_Grad->Wert() > GradMaximal) {
        Achtung(QString::fromUtf8(TextMaximal999));
        NumEditGtoM_Grad->clear();
    }
    if (NumEditGtoM_Minute->Wert() > MinuteMaximal) {
        Achtung(QString::fromUtf8(TextMaximal59));
        NumEditGtoM_Minute->clear();
    }
    if (NumEditGtoM_Sekunde->Wert() > MinuteMaximal) {
        Achtung(QString::fromUtf8(TextMaximal59));
        NumEditGtoM_Sekunde->clear();
    }
    // Cuts to a whole number, and anything not above 0 becomes 0. The limits checked before keep
    // the value well inside a short.
    auto ganz = [](const TNumEdit* f) {
        const long double w = f->Wert();
        return w > 0 ? static_cast<short>(w) : short(0);
    };
    z_.GradMinute_Grad = ganz(NumEditGtoM_Grad);
    z_.GradMinute_Minute = ganz(NumEditGtoM_Minute);
    z_.GradMinute_Sekunde = ganz(NumEditGtoM_Sekunde);
    // One part above 0 is enough to lock the decimal side; it opens again when all three are 0.
    NumEditGtoM_Dezi->setEnabled(z_.GradMinute_Grad <= 0 && z_.GradMinute_Minute <= 0 &&
                                 z_.GradMinute_Sekunde <= 0);
}

// --- conversion ---

void GradMinuteSeite::ButtonUmwandelnClick()
{
    // A result stays as it is until NEU: converted again, the decimal side would be
    // taken for the degree side and its angle replaced by the degree side's, 0.
    if (Berechnet == 1)
        return;
    // An angle of 0 on both sides counts as no input.
    if (!(NumEditGtoM_Dezi->Wert() > 0 || NumEditGtoM_Grad->Wert() > 0 || NumEditGtoM_Minute->Wert() > 0 ||
          NumEditGtoM_Sekunde->Wert() > 0))
        return;
    // The decimal side goes first. Otherwise z_ holds the typed parts: 12, 30 and 36 give 12 + 0.5
    // + 0.01 = 12.51.
    if (NumEditGtoM_Dezi->Wert() > 0)
        Dezimal_in_GMS(static_cast<double>(NumEditGtoM_Dezi->Wert()));
    else
        z_.GradMinute_Dezimal = GMS_in_Dezimal(z_);
    GradMinute_Anzeigen();
}

void GradMinuteSeite::Dezimal_in_GMS(double x)
{
    // The :: reaches the free function, which this method's name hides. 12.51 comes back as 12, 30
    // and 36.
    const GradMinuteSekunde w = ::Dezimal_in_GMS(x);
    GMSZeigen(w.grad, w.minute, w.sekunde);
}

// The parts come by value, so a change handler that rewrites z_ while the fields are being filled
// cannot alter those still to be written.
void GradMinuteSeite::GMSZeigen(short g, short m, short s)
{
    NumEditGtoM_Grad->setWert(g);
    NumEditGtoM_Minute->setWert(m);
    NumEditGtoM_Sekunde->setWert(s);
    // Zeros are written out as text, so that a part of 0 shows as a digit in the result.
    if (NumEditGtoM_Grad->Wert() == 0)
        NumEditGtoM_Grad->setText(QStringLiteral("0"));
    if (NumEditGtoM_Minute->Wert() == 0)
        NumEditGtoM_Minute->setText(QStringLiteral("00"));
    if (NumEditGtoM_Sekunde->Wert() == 0)
        NumEditGtoM_Sekunde->setText(QStringLiteral("00"));
}

void GradMinuteSeite::GradMinute_Anzeigen()
{
    // A decimal input has disabled this field, and its parts were already shown by Dezimal_in_GMS.
    if (NumEditGtoM_Grad->isEnabled()) {
        // The degree side was the input: the decimal angle, and the three fields as whole numbers.
        NumEditGtoM_Dezi->setWert(z_.GradMinute_Dezimal);
        GMSZeigen(z_.GradMinute_Grad, z_.GradMinute_Minute, z_.GradMinute_Sekunde);
    }
    // The four fields are enabled after the general lock, so they end up enabled; Berechnet,
    // already 1 by then, keeps later edits from starting a conversion or switching sides.
    AlleFelderSperren();
    Berechnet = 1;
    AlleVierFreigeben();
}

// --- rounding, figure ---

void GradMinuteSeite::RundungAnwenden(const QString& maske, int n, bool aktiv)
{
    // Only the decimal field follows the rounding; degrees, minutes and seconds stay whole.
    NumEditGtoM_Dezi->setKommastellen(n);
    if (aktiv)
        FeldRunden(NumEditGtoM_Dezi, &z_.GradMinute_Dezimal, maske);
}

void GradMinuteSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // Nothing is drawn, and the module prints nothing.
    (void)c;
    (void)papier;
}
