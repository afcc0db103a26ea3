#include "modules/conversions/einheitenseite.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <utility>

#include "modules/conversions/modus.h"
#include "modules/gemeinsam.h"
#include "numedit/rechenfehler.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/feldsperre.h"
#include "ui/meldungen.h"
#include "ui/tnumedit.h"

using namespace Seitenbau;

namespace {
const QString SeiteName = QStringLiteral("Einheiten");

// The seven rows, top to bottom: the label and its frame at the row's top, the field below.
constexpr int ZeileOben[7] = {16, 68, 120, 172, 224, 276, 328};
// The rows are 52 apart and a frame is 44 high, which leaves a gap of 8.
constexpr int RahmenLinks = 72, RahmenBreite = 249, RahmenHoehe = 44;
// The field is inset by 8 on both sides of its frame: 72 + 8 = 80 and 249 - 16 = 233.
constexpr int FeldLinks = 80, FeldBreite = 233, FeldHoehe = 24;

const char* const FeldNamen[7] = {"NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit3", "NumEditEinheit4",
                                  "NumEditEinheit5", "NumEditEinheit6", "NumEditEinheit7"};
const char* const LabelNamen[7] = {"LabelEinheit1", "LabelEinheit2", "LabelEinheit3", "LabelEinheit4",
                                   "LabelEinheit5", "LabelEinheit6", "LabelEinheit7"};
const char* const RahmenNamen[7] = {"Bevel36", "Bevel37", "Bevel38", "Bevel39",
                                    "Bevel40", "Bevel41", "Bevel42"};
} // namespace

// No Qt parent is given, because the module is handed to the form in a unique_ptr and a parent
// would be a second owner.
EinheitenSeite::EinheitenSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(QStringLiteral("EinheitenSeite"));
}

void EinheitenSeite::Anlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;

    double* gespeichert[7] = {&z_.Einheit_Wert1, &z_.Einheit_Wert2, &z_.Einheit_Wert3, &z_.Einheit_Wert4,
                              &z_.Einheit_Wert5, &z_.Einheit_Wert6, &z_.Einheit_Wert7};
    // Row i of the seven alike: its label in the frame's top left, the field below it;
    // Enter moves on from every row but the last.
    auto zeile = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return FeldZeile{.feld = FeldNamen[i],
                         .ziel = &NumEditEinheit[k],
                         .labelName = LabelNamen[i],
                         .labelZiel = &LabelEinheit[k],
                         .labelX = RahmenLinks + 8,
                         .labelY = ZeileOben[i],
                         .x = FeldLinks,
                         .y = ZeileOben[i] + 17,
                         .w = FeldBreite,
                         .h = FeldHoehe,
                         .entertaste = i < 6,
                         .gespeichert = gespeichert[i],
                         .rahmen = {.name = RahmenNamen[i],
                                    .x = RahmenLinks,
                                    .y = ZeileOben[i],
                                    .w = RahmenBreite,
                                    .h = RahmenHoehe}};
    };
    zeilen_.Anlegen(s, {zeile(0), zeile(1), zeile(2), zeile(3), zeile(4), zeile(5), zeile(6)},
                    SeitenSchrift("MS Sans Serif", 13, true));
    const QFont labelSchrift = SeitenSchrift("MS Sans Serif", 13);
    for (std::size_t i = 0; i < 7; ++i) {
        LabelEinheit[i]->setFont(labelSchrift);
        NumEditEinheit[i]->OnEnter = [this] { NumEditEinheit1Enter(); };
    }
    NumEditEinheit[6]->OnKeyPress = [this](char16_t& k) { NumEditEinheit7KeyPress(k); };

    ButtonLaenge = Knopf(s, "ButtonLaenge", "&Längenumrechnung", 392, 64, 193, 49);
    ButtonFlaeche = Knopf(s, "ButtonFlaeche", "&Flächenumrechnung", 392, 136, 193, 49);
    ButtonVolumen = Knopf(s, "ButtonVolumen", "&Volumenumrechnung", 392, 208, 193, 49);
    ButtonEinheitNeu = Knopf(s, "ButtonEinheitNeu", "&NEU", 440, 296, 89, 33);
    connect(ButtonLaenge, &QPushButton::clicked, this, &EinheitenSeite::ButtonLaengeClick);
    connect(ButtonFlaeche, &QPushButton::clicked, this, &EinheitenSeite::ButtonFlaecheClick);
    connect(ButtonVolumen, &QPushButton::clicked, this, &EinheitenSeite::ButtonVolumenClick);
    connect(ButtonEinheitNeu, &QPushButton::clicked, this, &EinheitenSeite::ButtonEinheitNeuClick);

    // Before the first kind switch the labels are those of the lengths.
    labelsSetzen(EinheitArt::Laenge);
}

// --- module frame ---

void EinheitenSeite::SpeedEinheitClick()
{
    // The shell has left the old module, set Modus, chosen the page and shown the
    // ten-place rounding item.
    form_.AuswahlAbschliessen(ModusEinheiten);
    form_.TitelSetzen(QStringLiteral("Einheitenumrechnung"));
    // The last kind again; the first visit starts with the lengths.
    if (!ButtonFlaeche->isEnabled())
        ButtonFlaecheClick();
    else if (!ButtonVolumen->isEnabled())
        ButtonVolumenClick();
    else
        ButtonLaengeClick();
}

void EinheitenSeite::ButtonLaengeClick()
{
    ArtWechseln(EinheitArt::Laenge);
}

void EinheitenSeite::ButtonFlaecheClick()
{
    ArtWechseln(EinheitArt::Flaeche);
}

void EinheitenSeite::ButtonVolumenClick()
{
    ArtWechseln(EinheitArt::Volumen);
}

void EinheitenSeite::ArtWechseln(EinheitArt art)
{
    // The other two first: the clicked button, disabled, hands the focus on to an
    // enabled button (the buttons follow the fields in the tab order), never to a field.
    const std::pair<QPushButton*, EinheitArt> knoepfe[3] = {{ButtonLaenge, EinheitArt::Laenge},
                                                            {ButtonFlaeche, EinheitArt::Flaeche},
                                                            {ButtonVolumen, EinheitArt::Volumen}};
    for (const auto& [knopf, a] : knoepfe)
        if (a != art)
            knopf->setEnabled(true);
    // This disabled button is also the record of the chosen kind: Art and SpeedEinheitClick read
    // it back.
    for (const auto& [knopf, a] : knoepfe)
        if (a == art)
            knopf->setEnabled(false);
    labelsSetzen(art);
    // A change of kind drops the values, so a number typed as metres is not taken for hectares.
    Einheit_Neu();
}

void EinheitenSeite::labelsSetzen(EinheitArt art)
{
    const auto& labels = EinheitBeschriftungen(art);
    const double skalierung = form_.Skalierung;
    for (std::size_t i = 0; i < 7; ++i) {
        QLabel* l = LabelEinheit[i];
        l->setText(QString::fromUtf8(labels[i].text));
        // The texts differ in length between the kinds, so the label is fitted to the new one
        // before it is moved.
        l->adjustSize();
        // The table holds unscaled positions: 188 at a scale of 1.25 becomes 235. The vertical
        // position stays as it was built.
        l->move(static_cast<int>(labels[i].links * skalierung), l->y());
    }
}

EinheitArt EinheitenSeite::Art() const
{
    // With neither the area nor the volume button disabled the answer is length, which also covers
    // the time before the first choice.
    if (!ButtonFlaeche->isEnabled())
        return EinheitArt::Flaeche;
    if (!ButtonVolumen->isEnabled())
        return EinheitArt::Volumen;
    return EinheitArt::Laenge;
}

// --- reset and conversion ---

void EinheitenSeite::Einheit_Neu()
{
    // State and fields are emptied before the focus moves. Focusing the first field can start a
    // conversion, and a single value left over from before would then be converted under the newly
    // chosen kind.
    z_ = EinheitZustand{};
    Berechnet = 0;
    AlleFelderFreigeben();
    for (TNumEdit* f : NumEditEinheit)
        f->clear();
    NumEditEinheit[0]->setFocus();
}

void EinheitenSeite::NumEditEinheit1Enter()
{
    Einheit_Umrechnen();
}

void EinheitenSeite::Einheit_Umrechnen()
{
    // Focus changes also happen when another module is active or a result is already shown.
    // Without the second test, a finished result would be read back as seven inputs.
    if (form_.Modus != ModusEinheiten || Berechnet == 1)
        return;
    std::array<long double, 7> werte{};
    for (std::size_t i = 0; i < 7; ++i)
        werte[i] = NumEditEinheit[i]->Wert();
    try {
        // The :: picks the free function, as the member of the same name would hide it. False
        // means that no field or more than one is filled; the page then stays open for input.
        if (!::Einheit_Umrechnen(z_, Art(), werte))
            return;
    } catch (const Rechenfehler&) {
        Achtung(QString::fromUtf8(TextZahlFalsch));
        // The reset is required here: z_ may be partly written when an input could not be stored.
        Einheit_Neu();
        return;
    }
    // Must be set before the next call, because Einheit_Anzeigen returns at once unless it is 1.
    Berechnet = 1;
    Einheit_Anzeigen();
}

void EinheitenSeite::Einheit_Anzeigen()
{
    if (Berechnet != 1)
        return;
    AlleFelderSperren();
    // The fields are filled from the stored values, including the one the user typed in.
    for (int i = 0; i < 7; ++i)
        NumEditEinheit[static_cast<std::size_t>(i)]->setWert(EinheitWert(z_, i + 1));
    // With the fields locked, the next sensible step is a new input, so the focus goes to that
    // button.
    ButtonEinheitNeu->setFocus();
}

// A key of 0 means the field has refused it. Moving to the first field fires its OnEnter, and that
// is how a value typed in the last row gets converted.
void EinheitenSeite::NumEditEinheit7KeyPress(char16_t& key)
{
    // Enter (refused, the field has no Enter of its own) or any refused key: back to the first field.
    if (key == 0 && form_.Modus == ModusEinheiten)
        NumEditEinheit[0]->setFocus();
}

// --- rounding, figure, print ---

void EinheitenSeite::RundungAnwenden(const QString& maske, int n, bool aktiv)
{
    // The number of places is set in any case, while the shown values are rewritten with the mask
    // only when aktiv is true.
    zeilen_.Stellen(n);
    if (aktiv)
        zeilen_.NeuSchreiben(maske);
}

void EinheitenSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // The unit conversion has no figure, neither on screen nor on paper.
    (void)c;
    (void)papier;
}

std::optional<DruckPlan> EinheitenSeite::Druck() const
{
    DruckPlan p;
    p.labelDruck = "Einheitenumrechnung";
    p.routine = "EinheitDrucken";
    p.figur = false;
    // Seven boxes on the left, each labelled with the unit its field shows now.
    for (std::size_t k = 0; k < 7; ++k)
        p.zeilen.push_back({.zeile = {.labelX = 30, .oben = 10 + 15 * static_cast<int>(k), .links = 20},
                            .feld = NumEditEinheit[k],
                            .labelQuelle = LabelEinheit[k]});
    return p;
}
