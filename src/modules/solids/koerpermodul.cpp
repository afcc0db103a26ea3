#include "modules/solids/koerpermodul.h"

#include "modules/solids/modus.h"
#include "shell/tform1.h"

namespace {
constexpr KoerperZeile Aus{};

// The layout table: "&NEU" top, the six rows and the two extra rows with their
// captions and lefts, then the checker, the figure and the printed page.
const KoerperArt Arten[6] = {
    {ModusPrisma,
     "Prisma",
     300,
     {{"Länge a", 464}, {"Länge b", 464}, {"Höhe h", 466}, {"Diagonale D", 452}, {"Volumen", 462}, Aus},
     {{"Die Oberfläche beträgt :", 126}, Aus},
     Prisma_Pruefen,
     ZeichnePrisma,
     false,
     "Prisma",
     "PrismaDrucken",
     "Mit Oberfläche ausdrucken",
     "Wenn Sie das Prisma mit Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     {{"Länge a", 144, 25, 1},
      {"Länge b", 144, 40, 2},
      {"Höhe h", 145, 55, 3},
      {"Diagonale D", 141, 70, 4},
      {"Volumen", 144, 85, 5}},
     5,
     43},
    {ModusZylinder,
     "Zylinder",
     300,
     {Aus, {"Durchmesser D", 445}, {"Höhe h", 466}, {"Grundfläche A", 446}, {"Volumen", 462}, Aus},
     {{"Der Mantel beträgt :", 136}, {"Die Oberfläche beträgt :", 126}},
     Zylinder_Pruefen,
     ZeichneZylinder,
     false,
     "Zylinder",
     "ZylinderDrucken",
     "Oberfläche + Mantel",
     "Wenn Sie den Zylinder mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     {{"Durchmesser D", 140, 40, 2},
      {"Höhe h", 145, 55, 3},
      {"Grundfläche A", 140, 70, 4},
      {"Volumen", 144, 85, 5}},
     4,
     43},
    {ModusHohlzylinder,
     "Hohlzylinder",
     280,
     {Aus, {"Durchmesser D", 445}, {"Durchmesser d", 445}, {"Höhe h", 466}, {"Volumen", 462}, Aus},
     {Aus, Aus},
     Hohlzylinder_Pruefen,
     ZeichneHohlzylinder,
     true,
     "Hohlzylinder",
     "HohlzylinderDrucken",
     nullptr,
     nullptr,
     {{"Durchmesser D", 139, 40, 2},
      {"Durchmesser d", 139, 55, 3},
      {"Höhe h", 145, 70, 4},
      {"Volumen", 144, 85, 5}},
     4,
     43},
    {ModusPyramide,
     "Pyramide",
     328,
     {{"Länge a", 464},
      {"Länge b", 464},
      {"Höhe h", 466},
      {"Seitenkante s", 450},
      {"Fläche A", 461},
      {"Volumen", 462}},
     {{"Der Mantel beträgt :", 136}, Aus},
     Pyramide_Pruefen,
     ZeichnePyramide,
     false,
     "Pyramide",
     "PyramideDrucken",
     "Mit Mantel ausdrucken",
     "Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     {{"Länge a", 144, 25, 1},
      {"Länge b", 144, 40, 2},
      {"Höhe h", 145, 55, 3},
      {"Seitenkante s", 141, 70, 4},
      {"Fläche A", 143, 85, 5},
      {"Volumen", 144, 100, 6}},
     6,
     43},
    {ModusKegel,
     "Kegel",
     300,
     {{"Durchmesser D", 445},
      {"Höhe h", 466},
      {"Seitenkante s", 450},
      {"Grundfläche A", 446},
      {"Volumen", 462},
      Aus},
     {{"Der Mantel beträgt :", 136}, {"Die Oberfläche beträgt :", 126}},
     Kegel_Pruefen,
     ZeichneKegel,
     false,
     "Kegel",
     "KegelDrucken",
     "Oberfläche + Mantel",
     "Wenn Sie den Kegel mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     {{"Durchmesser D", 140, 25, 1},
      {"Höhe h", 145, 40, 2},
      {"Seitenkante s", 141, 55, 3},
      {"Grundfläche A", 140, 70, 4},
      {"Volumen", 144, 85, 5}},
     5,
     40},
    {ModusKugel,
     "Kugel",
     250,
     {Aus, {"Durchmesser D", 445}, {"Oberfläche O", 450}, {"Volumen", 462}, Aus, Aus},
     {Aus, Aus},
     Kugel_Loesen,
     ZeichneKugel,
     false,
     "Kugel",
     "KugelDrucken",
     nullptr,
     nullptr,
     {{"Durchmesser D", 140, 40, 2}, {"Oberfläche O", 141, 55, 3}, {"Volumen", 144, 70, 4}},
     3,
     43},
};
} // namespace

const KoerperArt (&KoerperArten())[6]
{
    return Arten;
}

void KoerperModul::Auswahl()
{
    KoerperSeite& s = *seite_;
    s.Aktivieren(this);
    s.LayoutSetzen(art_);
    s.form().TitelSetzen(QString::fromUtf8(art_.titel));
    s.form().AuswahlAbschliessen(art_.modus);
    s.Koerper_Neu(nullptr);
}

void KoerperModul::RundungAnwenden(const QString& maske, int n, bool aktiv)
{
    seite_->Stellen(n);
    if (aktiv)
        seite_->NeuSchreiben(maske);
}

void KoerperModul::Zeichnen(Canvas& c, const Papier* papier)
{
    // On paper nothing is red.
    art_.figur(c, seite_->figurBreite(), seite_->figurHoehe(), papier ? 0 : seite_->z.Koerper_Markiert,
               papier);
}

std::optional<DruckPlan> KoerperModul::Druck() const
{
    const KoerperSeite& s = *seite_;
    DruckPlan p;
    p.labelDruck = art_.labelDruck;
    p.routine = art_.routine;
    if (art_.option) {
        p.option = art_.option;
        p.optionSichtbar = true;
        p.erklaerung = art_.erklaerung;
    }
    for (int i = 0; i < art_.druckZeilen; ++i) {
        const KoerperDruckZeile& d = art_.druck[i];
        p.zeilen.push_back({DruckRechts(d.label, d.x, d.oben), s.Feld(d.feld)});
    }
    // The extra rows shown on the page print with their captions there.
    if (art_.extras[0].label)
        p.optionsZeilen.push_back(
            {DruckZeile{nullptr, 43, 95, 15, 95, 95, 107, 20, 102}, s.Extra(1), s.ExtraLabel(1)});
    if (art_.extras[1].label)
        p.optionsZeilen.push_back({DruckZeile{nullptr, art_.extra2LabelX, 110, 15, 110, 95, 122, 20, 117},
                                   s.Extra(2), s.ExtraLabel(2)});
    return p;
}
