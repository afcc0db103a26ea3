/*
 * Holds the table that describes the six solids and the module methods that apply one row of it to
 * the page they share. Selecting a solid hands its row to the page, which supplies the input
 * fields and the state; drawing and printing then combine the row's function pointer, captions and
 * positions with what the page holds. The modules keep no values of their own, so whatever one
 * leaves on the page is there for the next until it is reset. A solid is therefore changed mainly
 * by editing its row, whose field numbers must agree with those its checker reads.
 */
#include "modules/solids/koerpermodul.h"

#include "modules/solids/modus.h"
#include "shell/tform1.h"

namespace {
// A row with no label, which counts as hidden. It still takes up its place, because the position
// in zeilen is the field number: the cylinder starts with Aus so that its diameter is field 2, the
// one Zylinder_Pruefen reads as D. Dropping it would shift each caption one field away from its
// value.
constexpr KoerperZeile Aus{};

// The layout table: "&NEU" top, the six rows and the two extra rows with their
// captions and lefts, then the checker, the figure and the printed page.
const KoerperArt Arten[6] = {
    {.modus = ModusPrisma,
     .titel = "Prisma",
     .neuOben = 300,
     .zeilen = {{.label = "Länge a", .links = 464},
                {.label = "Länge b", .links = 464},
                {.label = "Höhe h", .links = 466},
                {.label = "Diagonale D", .links = 452},
                {.label = "Volumen", .links = 462},
                Aus},
     .extras = {{.label = "Die Oberfläche beträgt :", .links = 126}, Aus},
     .pruefen = Prisma_Pruefen,
     .figur = ZeichnePrisma,
     .labelDruck = "Prisma",
     .routine = "PrismaDrucken",
     .option = "Mit Oberfläche ausdrucken",
     .erklaerung = "Wenn Sie das Prisma mit Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option "
                   "einschalten.",
     .druck = {{.label = "Länge a", .labelX = 144, .oben = 25, .feld = 1},
               {.label = "Länge b", .labelX = 144, .oben = 40, .feld = 2},
               {.label = "Höhe h", .labelX = 145, .oben = 55, .feld = 3},
               {.label = "Diagonale D", .labelX = 141, .oben = 70, .feld = 4},
               {.label = "Volumen", .labelX = 144, .oben = 85, .feld = 5}},
     .extra2LabelX = 43},
    {.modus = ModusZylinder,
     .titel = "Zylinder",
     .neuOben = 300,
     .zeilen = {Aus,
                {.label = "Durchmesser D", .links = 445},
                {.label = "Höhe h", .links = 466},
                {.label = "Grundfläche A", .links = 446},
                {.label = "Volumen", .links = 462},
                Aus},
     .extras = {{.label = "Der Mantel beträgt :", .links = 136},
                {.label = "Die Oberfläche beträgt :", .links = 126}},
     .pruefen = Zylinder_Pruefen,
     .figur = ZeichneZylinder,
     .labelDruck = "Zylinder",
     .routine = "ZylinderDrucken",
     .option = "Oberfläche + Mantel",
     .erklaerung = "Wenn Sie den Zylinder mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie "
                   "diese Option einschalten.",
     .druck = {{.label = "Durchmesser D", .labelX = 140, .oben = 40, .feld = 2},
               {.label = "Höhe h", .labelX = 145, .oben = 55, .feld = 3},
               {.label = "Grundfläche A", .labelX = 140, .oben = 70, .feld = 4},
               {.label = "Volumen", .labelX = 144, .oben = 85, .feld = 5}},
     .extra2LabelX = 43},
    {.modus = ModusHohlzylinder,
     .titel = "Hohlzylinder",
     .neuOben = 280,
     .zeilen = {Aus,
                {.label = "Durchmesser D", .links = 445},
                {.label = "Durchmesser d", .links = 445},
                {.label = "Höhe h", .links = 466},
                {.label = "Volumen", .links = 462},
                Aus},
     .extras = {Aus, Aus},
     .pruefen = Hohlzylinder_Pruefen,
     .figur = ZeichneHohlzylinder,
     .neuVonFeld2NachFeld3 = true,
     .labelDruck = "Hohlzylinder",
     .routine = "HohlzylinderDrucken",
     .druck = {{.label = "Durchmesser D", .labelX = 139, .oben = 40, .feld = 2},
               {.label = "Durchmesser d", .labelX = 139, .oben = 55, .feld = 3},
               {.label = "Höhe h", .labelX = 145, .oben = 70, .feld = 4},
               {.label = "Volumen", .labelX = 144, .oben = 85, .feld = 5}},
     .extra2LabelX = 43},
    {.modus = ModusPyramide,
     .titel = "Pyramide",
     .neuOben = 328,
     .zeilen = {{.label = "Länge a", .links = 464},
                {.label = "Länge b", .links = 464},
                {.label = "Höhe h", .links = 466},
                {.label = "Seitenkante s", .links = 450},
                {.label = "Fläche A", .links = 461},
                {.label = "Volumen", .links = 462}},
     .extras = {{.label = "Der Mantel beträgt :", .links = 136}, Aus},
     .pruefen = Pyramide_Pruefen,
     .figur = ZeichnePyramide,
     .labelDruck = "Pyramide",
     .routine = "PyramideDrucken",
     .option = "Mit Mantel ausdrucken",
     .erklaerung = "Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
                   "einschalten.",
     .druck = {{.label = "Länge a", .labelX = 144, .oben = 25, .feld = 1},
               {.label = "Länge b", .labelX = 144, .oben = 40, .feld = 2},
               {.label = "Höhe h", .labelX = 145, .oben = 55, .feld = 3},
               {.label = "Seitenkante s", .labelX = 141, .oben = 70, .feld = 4},
               {.label = "Fläche A", .labelX = 143, .oben = 85, .feld = 5},
               {.label = "Volumen", .labelX = 144, .oben = 100, .feld = 6}},
     .extra2LabelX = 43},
    {.modus = ModusKegel,
     .titel = "Kegel",
     .neuOben = 300,
     .zeilen = {{.label = "Durchmesser D", .links = 445},
                {.label = "Höhe h", .links = 466},
                {.label = "Seitenkante s", .links = 450},
                {.label = "Grundfläche A", .links = 446},
                {.label = "Volumen", .links = 462},
                Aus},
     .extras = {{.label = "Der Mantel beträgt :", .links = 136},
                {.label = "Die Oberfläche beträgt :", .links = 126}},
     .pruefen = Kegel_Pruefen,
     .figur = ZeichneKegel,
     .labelDruck = "Kegel",
     .routine = "KegelDrucken",
     .option = "Oberfläche + Mantel",
     .erklaerung =
         "Wenn Sie den Kegel mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie diese "
         "Option einschalten.",
     .druck = {{.label = "Durchmesser D", .labelX = 140, .oben = 25, .feld = 1},
               {.label = "Höhe h", .labelX = 145, .oben = 40, .feld = 2},
               {.label = "Seitenkante s", .labelX = 141, .oben = 55, .feld = 3},
               {.label = "Grundfläche A", .labelX = 140, .oben = 70, .feld = 4},
               {.label = "Volumen", .labelX = 144, .oben = 85, .feld = 5}},
     .extra2LabelX = 40},
    {.modus = ModusKugel,
     .titel = "Kugel",
     .neuOben = 250,
     .zeilen = {Aus,
                {.label = "Durchmesser D", .links = 445},
                {.label = "Oberfläche O", .links = 450},
                {.label = "Volumen", .links = 462},
                Aus,
                Aus},
     .extras = {Aus, Aus},
     .pruefen = Kugel_Loesen,
     .figur = ZeichneKugel,
     .labelDruck = "Kugel",
     .routine = "KugelDrucken",
     .druck = {{.label = "Durchmesser D", .labelX = 140, .oben = 40, .feld = 2},
               {.label = "Oberfläche O", .labelX = 141, .oben = 55, .feld = 3},
               {.label = "Volumen", .labelX = 144, .oben = 70, .feld = 4}},
     .extra2LabelX = 43},
};
} // namespace

// Returning a reference to the whole array keeps its length in the type, so std::begin and
// std::end work on the result. The table has static storage, which lets each module hold a
// reference to its row for as long as it exists.
const KoerperArt (&KoerperArten())[6]
{
    return Arten;
}

// Turns the shared page over to this solid. Layout and title are set on each selection, since
// another solid may have used the page in between. Koerper_Neu comes last, after the new row is in
// place, and is the same reset that Neu performs.
void KoerperModul::Auswahl()
{
    KoerperSeite& s = *seite_;
    s.Aktivieren(this);
    s.LayoutSetzen(art_);
    s.form().TitelSetzen(QString::fromUtf8(art_.titel));
    s.form().AuswahlAbschliessen(art_.modus);
    s.Koerper_Neu(nullptr);
}

// The page receives n whether or not this module is active, whereas the values are rewritten with
// maske only for the active one. As six modules share the page, an inactive one would otherwise
// rewrite fields that belong to another solid.
void KoerperModul::RundungAnwenden(const QString& maske, int n, bool aktiv)
{
    seite_->Stellen(n);
    if (aktiv)
        seite_->NeuSchreiben(maske);
}

// Calls the row's figure with the page's mark passed on unchanged. The figures expect a position
// among the shown rows, not a field number: for the cylinder's height that is 2, although it is
// field 3, which is the conversion KoerperArt::Markierung makes.
void KoerperModul::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper nothing is red.
    art_.figur(c, seite_->figurBreite(), seite_->figurHoehe(), papier ? 0 : seite_->z.Koerper_Markiert,
               papier);
}

// Assembles the plan from the art row and the page's widgets without changing either. The ordinary
// rows go into zeilen and the extra results into optionsZeilen, so the two groups stay separate in
// the plan.
std::optional<DruckPlan> KoerperModul::Druck() const
{
    const KoerperSeite& s = *seite_;
    DruckPlan p;
    p.labelDruck = art_.labelDruck;
    p.routine = art_.routine;
    // Hollow cylinder and sphere have no option, so these members keep their defaults. Both rows
    // also leave their extras hidden, so their optionsZeilen stay empty too.
    if (art_.option) {
        p.option = art_.option;
        p.optionSichtbar = true;
        p.erklaerung = art_.erklaerung;
    }
    for (const KoerperDruckZeile& d : art_.druck) {
        // The first entry without a label ends the list, so druck must be filled from the front
        // without gaps. The sphere fills three of the six entries and the loop stops at the
        // fourth.
        if (!d.label)
            break;
        // d.feld counts from 1 and includes hidden rows, so it is not the index in druck: the
        // sphere's first printed row, its diameter, takes field 2.
        p.zeilen.push_back(
            {.zeile = {.label = d.label, .labelX = d.labelX, .oben = d.oben}, .feld = s.Feld(d.feld)});
    }
    // The extra rows shown on the page print with their captions there.
    if (art_.extras[0].label)
        p.optionsZeilen.push_back({.zeile = {.labelX = 43, .oben = 95, .links = 15},
                                   .feld = s.Extra(1),
                                   .labelQuelle = s.ExtraLabel(1)});
    // Tested separately from the first extra row, since prism and pyramid have only that one. Its
    // box top is 15 mm below the first one's 95, and the label's left comes from the art row: 40
    // mm for the cone, 43 for the cylinder.
    if (art_.extras[1].label)
        p.optionsZeilen.push_back({.zeile = {.labelX = art_.extra2LabelX, .oben = 110, .links = 15},
                                   .feld = s.Extra(2),
                                   .labelQuelle = s.ExtraLabel(2)});
    return p;
}
