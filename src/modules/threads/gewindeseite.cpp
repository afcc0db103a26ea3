/*
 * Builds the thread page and keeps its widgets in step with zustand_. Anlegen has to come first,
 * since Vorbereiten fills a list it creates. A click in either list changes zustand_ through the
 * functions of gewinde.h, and zeigen then rewrites the fields, the lines and the sketch from it.
 * Lines and sketch format with maske_, while the fields use the mask they carry themselves.
 */
#include "modules/threads/gewindeseite.h"

#include <QAction>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStringList>
#include <string>

#include "drawing/paintbox.h"
#include "modules/steel/profilliste.h"
#include "numedit/zahltext.h"
#include "shell/seitenbau.h"
#include "shell/tform1.h"
#include "ui/tnumedit.h"

using namespace Seitenbau;
using namespace Qt::StringLiterals;

namespace {
const QString SeiteName = u"Gewinde"_s;

// A purple heading in "Times New Roman" 19 pixels, bold, as on the steel page.
QLabel* Ueberschrift(QWidget* s, const char* name, const char* text, int x, int y)
{
    auto* l = new QLabel(QString::fromUtf8(text), s);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setFont(SeitenSchrift("Times New Roman", 19, true));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor(128, 0, 128));
    l->setPalette(p);
    l->move(x, y);
    // Comes after text and font, since the label's size follows from both and no layout sets it.
    l->adjustSize();
    return l;
}

ProfilListe* Auswahlliste(QWidget* s, const char* name, const char* zugang, int x, int y, int w, int h,
                          const QFont& schrift, int itemHoehe)
{
    auto* l = new ProfilListe(s);
    l->setObjectName(QString::fromLatin1(name));
    l->setGeometry(x, y, w, h);
    l->setFont(schrift);
    l->setItemHoehe(itemHoehe);
    l->setAccessibleName(QString::fromUtf8(zugang));
    return l;
}

// The object names of the value rows, in the order of Gewindefelder.
struct Zeilenname {
    const char* feld;
    const char* label;
};
constexpr std::array<Zeilenname, 10> Zeilennamen = {{
    {"NumEditSteigung", "LabelSteigung"},
    {"NumEditFlankendurchmesser", "LabelFlankendurchmesser"},
    {"NumEditKernBolzen", "LabelKernBolzen"},
    {"NumEditKernMutter", "LabelKernMutter"},
    {"NumEditGewindetiefe", "LabelGewindetiefe"},
    {"NumEditSpannungsquerschnitt", "LabelSpannungsquerschnitt"},
    {"NumEditKernloch", "LabelKernloch"},
    {"NumEditLochFein", "LabelLochFein"},
    {"NumEditLochMittel", "LabelLochMittel"},
    {"NumEditLochGrob", "LabelLochGrob"},
}};

// The rows on the right: the label right-aligned beside its field, two lines where it needs them.
constexpr int ZeileOben = 30, ZeileAbstand = 35;
constexpr int LabelLinks = 378, LabelBreite = 140, FeldLinks = 522, FeldBreite = 100;

// The visible label: the value's name and its unit.
std::string Beschriftung(const Gewindefeld& f)
{
    return std::string(f.Name) + " in " + f.Einheit;
}
} // namespace

// No Qt parent: the unique_ptr made in ModulAnmelden_threads owns the page, and a parent would be
// a second owner.
GewindeSeite::GewindeSeite(TForm1& form) : QObject(nullptr), form_(form)
{
    setObjectName(u"GewindeSeite"_s);
}

GewindeSeite::~GewindeSeite() = default;

void GewindeSeite::Anlegen()
{
    seiteAnlegen();
}

void GewindeSeite::Vorbereiten()
{
    // Emptied first so that a repeated call doesn't list the families twice.
    ListBoxGewindeart->clear();
    for (const Gewindefamilie& f : Gewindefamilien)
        ListBoxGewindeart->Hinzufuegen(QString::fromUtf8(f.Name));
    zeigen();
}

void GewindeSeite::seiteAnlegen()
{
    seite_ = form_.Seite(SeiteName);
    QWidget* s = seite_;

    LabelUeberschrift = Ueberschrift(s, "LabelUeberschrift", "Bitte wählen Sie Ihr Gewinde aus !", 16, 2);

    LabelGewindeart = Ueberschrift(s, "LabelGewindeart", "Gewindeart", 16, 28);
    // The height of 38 takes the two families at 16 pixels each. A third would need 48, and the
    // size list's heading starts at 98, close below.
    ListBoxGewindeart = Auswahlliste(s, "ListBoxGewindeart", "Gewindeart", 16, 52, 150, 38,
                                     SeitenSchrift("MS Serif", 13, true), 16);
    LabelGewindeart->setBuddy(ListBoxGewindeart);
    ListBoxGewindeart->OnClick = [this] { ListBoxGewindeartClick(); };

    LabelGroesse = Ueberschrift(s, "LabelGroesse", "Größe", 16, 98);
    ListBoxGroesse = Auswahlliste(s, "ListBoxGroesse", "Größe", 16, 122, 150, 255,
                                  SeitenSchrift("Times New Roman", 13, true), 15);
    LabelGroesse->setBuddy(ListBoxGroesse);
    ListBoxGroesse->OnClick = [this] { ListBoxGroesseClick(); };

    PaintBoxGewinde = new TPaintBox(s);
    PaintBoxGewinde->setObjectName(u"PaintBoxGewinde"_s);
    PaintBoxGewinde->setGeometry(180, 30, GewindeSkizzeBreite, GewindeSkizzeHoehe);
    PaintBoxGewinde->setAccessibleName(u"Skizze des Gewindeprofils"_s);
    PaintBoxGewinde->OnPaint = [this](Canvas& c) { PaintBoxGewindePaint(c); };

    // The ten values: read-only, reached with Tab, rounded as every result.
    const QFont feldSchrift = SeitenSchrift("MS Sans Serif", 13, true);
    const QFont labelSchrift = SeitenSchrift("MS Sans Serif", 12);
    for (std::size_t i = 0; i < Gewindefelder.size(); ++i) {
        const Gewindefeld& f = Gewindefelder[i];
        const std::string label = Beschriftung(f);
        // Rows run from 30 to 345. The field sits 4 pixels lower than its label because it is 23
        // high beside 31, which centres it: (31 - 23) / 2 = 4.
        const int y = ZeileOben + ZeileAbstand * static_cast<int>(i);
        // gespeichert points into zustand_.Werte. A new choice assigns to that member in place, so
        // the address stays good for as long as the page exists.
        zeilen_.Anlegen(s,
                        {{
                            .feld = Zeilennamen[i].feld,
                            .ziel = &Felder[i],
                            .labelName = Zeilennamen[i].label,
                            .label = label.c_str(),
                            .labelZiel = &Labels[i],
                            .labelX = LabelLinks,
                            .labelY = y,
                            .x = FeldLinks,
                            .y = y + 4,
                            .w = FeldBreite,
                            .h = 23,
                            .maxLaenge = 23,
                            .stellen = 3,
                            .entertaste = true,
                            .gespeichert = &(zustand_.Werte.*f.Wert),
                            .sperre = false,
                        }},
                        feldSchrift);
        // Felder[i] and Labels[i] are null until the call above has filled them through ziel and
        // labelZiel.
        Felder[i]->setReadOnly(true);
        Felder[i]->setAccessibleName(QString::fromUtf8(f.Name));
        QLabel* l = Labels[i];
        l->setFont(labelSchrift);
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setGeometry(LabelLinks, y, LabelBreite, 31);
    }
    // The lines after the fields in the tab order. They carry the clipboard's
    // separator: made afresh when another one is chosen.
    MemoGewinde = Seitenbau::Liste(s, "MemoGewinde", u"Werte des Gewindes"_s);
    // Ends at 377 like the size list beside it (122 + 255) and has the sketch's left edge and
    // width.
    MemoGewinde->setGeometry(180, 218, GewindeSkizzeBreite, 159);
    MemoGewinde->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    MemoGewinde->setFont(SeitenSchrift("Arial", 11));
    for (QAction* trenner : {form_.KommaAlsDezi, form_.PunktAlsDezi})
        connect(trenner, &QAction::triggered, this, [this] { zeilenFuellen(); });
}

// --- module frame ---

void GewindeSeite::SpeedGewindeClick()
{
    form_.TitelSetzen(u"Gewinde"_s);
    form_.AuswahlAbschliessen(ModusGewinde);
    // The values' lines are the module's list: "Alles Makieren" selects them.
    form_.AllesMakieren1->setVisible(true);
    // The clipboard's separator may have changed meanwhile.
    zeilenFuellen();
    // Without a family the size list is still empty, so the focus goes to the list that has to be
    // used first.
    if (ListBoxGewindeart->ItemIndex() < 0)
        ListBoxGewindeart->setFocus();
    else
        ListBoxGroesse->setFocus();
}

// --- lists ---

void GewindeSeite::ListBoxGewindeartClick()
{
    const int familie = ListBoxGewindeart->ItemIndex();
    // An index of -1 leaves lists and fields as they are. Clicking the family already chosen is no
    // special case: it drops the size too, and zeigen empties the fields.
    if (!Gewinde_FamilieWaehlen(zustand_, familie))
        return;
    // Filled in table order, without sorting or skipping, because ListBoxGroesseClick passes the
    // row's index straight on as the index into f.Groessen.
    ListBoxGroesse->clear();
    const Gewindefamilie& f = Gewindefamilien[static_cast<std::size_t>(familie)];
    for (const Gewindegroesse& g : f.Groessen)
        ListBoxGroesse->Hinzufuegen(QString::fromStdString(Gewinde_Name(g, f.mitSteigung)));
    zeigen();
}

void GewindeSeite::ListBoxGroesseClick()
{
    // A click that selects no size reads none and changes nothing.
    if (!Gewinde_GroesseWaehlen(zustand_, ListBoxGroesse->ItemIndex()))
        return;
    zeigen();
}

void GewindeSeite::zeigen()
{
    // Decided by the index and not by the values: with no size these are all 0 and would appear as
    // zeros instead of empty fields.
    const bool gewaehlt = zustand_.Groesse >= 0;
    for (std::size_t i = 0; i < Felder.size(); ++i) {
        TNumEdit* feld = Felder[i];
        if (gewaehlt)
            feld->setText(QString::fromStdString(
                ZahlAlsText(zustand_.Werte.*Gewindefelder[i].Wert, feld->Maske().toStdString())));
        else
            feld->clear();
    }
    // Also needed when no size is chosen: Gewinde_Zeilen then returns nothing, which clears the
    // lines of the previous size.
    zeilenFuellen();
    PaintBoxGewinde->Zeichnen();
}

void GewindeSeite::zeilenFuellen()
{
    // Lines that stay as they are keep their selection.
    QStringList zeilen;
    // The separator is read afresh on each call, so after a change of it calling this method again
    // is enough.
    for (const std::string& z : Gewinde_Zeilen(zustand_, maske_.toStdString(), Dezimaltrenner))
        zeilen << QString::fromStdString(z);
    // Joined with a plain line feed, as toPlainText returns its lines; another line end would make
    // the comparison below differ every time.
    const QString text = zeilen.join(QLatin1Char('\n'));
    if (MemoGewinde->toPlainText() != text)
        MemoGewinde->setPlainText(text);
}

// --- sketch and paper ---

GewindeFigur GewindeSeite::Figur() const
{
    // With no size chosen the name is empty. The drawing takes that as its sign to show the prompt
    // on screen and to leave out profile and values on paper.
    return {Gewinde_GewaehlterName(zustand_), zustand_.Werte, maske_.toStdString()};
}

// This member hides the free function of the same name, so the call needs its leading "::";
// without it the call would look for the member and not compile.
void GewindeSeite::PaintBoxGewindePaint(Canvas& c)
{
    if (!form_.ZeigtSeite(SeiteName))
        return;
    ::PaintBoxGewindePaint(c, PaintBoxGewinde->width(), PaintBoxGewinde->height(), Figur(), nullptr);
}

void GewindeSeite::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper the scale comes from papier, 0,45 mm to a design pixel, so no box size is given. On
    // screen the box is measured, and it is null until Anlegen has run.
    if (papier)
        ::PaintBoxGewindePaint(c, 0, 0, Figur(), papier);
    else if (PaintBoxGewinde)
        ::PaintBoxGewindePaint(c, PaintBoxGewinde->width(), PaintBoxGewinde->height(), Figur(), nullptr);
}

std::optional<DruckPlan> GewindeSeite::Druck() const
{
    // The page's labels, each centred in its box over the value; the plan only
    // points at them, so they live as long as the program.
    static const std::array<std::string, 10> labels = [] {
        std::array<std::string, 10> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = Beschriftung(Gewindefelder[i]);
        return t;
    }();
    DruckPlan p;
    p.labelDruck = "Gewinde";
    p.routine = "GewindeDrucken";
    for (std::size_t i = 0; i < Felder.size(); ++i) {
        // About 1,6 mm a character in the labels' print font.
        const int breite = static_cast<int>(QString::fromStdString(labels[i]).size() * 8 / 5);
        p.zeilen.push_back(
            {.zeile = {.label = labels[i], .labelX = 150 - breite / 2, .oben = 25 + 15 * static_cast<int>(i)},
             .feld = Felder[i]});
    }
    return p;
}

QWidget* GewindeSeite::Memo() const
{
    return MemoGewinde;
}

// --- rounding ---

void GewindeSeite::RundungAnwenden(const QString& maske, int n, bool)
{
    // Kept even before the page is built, so that lines and sketch start out with the right mask.
    maske_ = maske;
    zeilen_.Stellen(n);
    zeilen_.NeuSchreiben(maske);
    // Of the page's widgets the memo is created last, so once it exists PaintBoxGewinde does too.
    if (MemoGewinde) {
        zeilenFuellen();
        PaintBoxGewinde->Zeichnen();
    }
}
