#include "printing/drucklayouts.h"

#include <algorithm>

namespace {

// A box 80 mm wide at x 110 with the usual slot: (110, top)-(190, top + 12), value at (115, top + 7).
DruckZeile rechts(const char* label, int labelX, int oben, const char* feld)
{
    return {label, labelX, oben, 110, oben, 190, oben + 12, 115, oben + 7, feld};
}

std::vector<DruckLayout> layoutsAnlegen()
{
    std::vector<DruckLayout> l;

    l.push_back({1,
                 "N_ECKDrucken",
                 true,
                 {
                     rechts("Duchmesser D", 139, 10, "Num_nDurchmesser"),
                     rechts("d oder Schlüsselweite", 135, 25, "Num_nInnkreis"),
                     rechts("Winkel Alpha", 140, 40, "Num_nAlpha"),
                     rechts("Sehnenlänge S", 140, 55, "Num_nSehne"),
                     rechts("Fläche A", 143, 70, "Num_nFlaeche"),
                     {"Winkel Chi", 115, 85, 110, 85, 147, 97, 115, 92, "Num_nChi"},
                     {"Anzahl der Ecken", 156, 85, 153, 85, 190, 97, 169, 92, "Num_nAnzahl"},
                 },
                 {},
                 DruckListe::MitOption,
                 "Memo1"});

    l.push_back({2,
                 "LochkreisDrucken",
                 true,
                 {
                     rechts("Duchmesser D", 139, 35, "Num_GL_D"),
                     rechts("Winkel Alpha", 140, 50, "Num_GL_Alpha"),
                     {"Winkel Chi", 115, 65, 110, 65, 147, 77, 115, 72, "Num_GL_Chi"},
                     {"Anzahl der Löcher", 156, 65, 153, 65, 190, 77, 169, 72, "Num_GL_Anzahl"},
                 },
                 {},
                 DruckListe::MitOption,
                 "Memo_GL"});

    l.push_back({5,
                 "KreisDrucken",
                 true,
                 {
                     rechts("Duchmesser D", 139, 30, "NumEdit_Kreis_D"),
                     rechts("Umfang", 145, 45, "NumEdit_Kreis_Umfang"),
                     rechts("Fläche A", 143, 60, "NumEdit_Kreis_Flaeche"),
                 },
                 {}});

    l.push_back({6,
                 "KreisringDrucken",
                 true,
                 {
                     rechts("Außenduchmesser D", 135, 30, "NumEdit_Kreis_D"),
                     rechts("Innenduchmesser d", 135, 45, "NumEdit_Kreis_Umfang"),
                     rechts("Fläche", 145, 60, "NumEdit_Kreis_Flaeche"),
                 },
                 {}});

    l.push_back({7,
                 "RechteckDrucken",
                 true,
                 {
                     rechts("Länge L", 144, 25, "NumEditReck_a"),
                     rechts("Breite b", 144, 40, "NumEdit_Kreis_D"),
                     rechts("Eckenmaß e", 139, 55, "NumEdit_Kreis_Umfang"),
                     rechts("Fläche", 145, 70, "NumEdit_Kreis_Flaeche"),
                     rechts("Umfang", 145, 85, "NumEditUmfang"),
                 },
                 {}});

    l.push_back({8,
                 "RauteDrucken",
                 true,
                 {
                     rechts("Länge L", 144, 25, "NumEditReck_a"),
                     rechts("Seitenlänge L1", 139, 40, "NumEdit_Kreis_D"),
                     rechts("Breite b", 144, 55, "NumEdit_Kreis_Umfang"),
                     rechts("Fläche", 145, 70, "NumEdit_Kreis_Flaeche"),
                     rechts("Umfang", 145, 85, "NumEditUmfang"),
                 },
                 {}});

    return l;
}

DruckKastenZeile kastenZeile(const DruckZeile& z, const DruckQuelle& q)
{
    DruckKastenZeile k;
    if (z.label)
        k.label = z.label;
    else if (z.labelQuelle && q.labelText)
        k.label = q.labelText(z.labelQuelle);
    k.labelX = z.labelX;
    k.labelY = z.labelY;
    k.x1 = z.x1;
    k.y1 = z.y1;
    k.x2 = z.x2;
    k.y2 = z.y2;
    k.wertX = z.wertX;
    k.wertY = z.wertY;
    if (q.feldText)
        k.wert = q.feldText(z.feld);
    return k;
}

} // namespace

const DruckLayout* DruckLayoutFuer(int modus)
{
    static const std::vector<DruckLayout> layouts = layoutsAnlegen();
    auto it = std::find_if(layouts.begin(), layouts.end(),
                           [modus](const DruckLayout& l) { return l.modus == modus; });
    return it == layouts.end() ? nullptr : &*it;
}

DruckInhalt DruckInhaltAus(const DruckLayout& layout, const DruckQuelle& quelle)
{
    DruckInhalt i;
    if (layout.figur)
        i.figur = quelle.figur;
    for (const auto& z : layout.zeilen)
        i.zeilen.push_back(kastenZeile(z, quelle));
    if (quelle.option)
        for (const auto& z : layout.optionsZeilen)
            i.zusatzZeilen.push_back(kastenZeile(z, quelle));
    const bool mitListe =
        layout.liste == DruckListe::Immer || (layout.liste == DruckListe::MitOption && quelle.option);
    if (mitListe && layout.memo && quelle.memoZeilen)
        i.liste = [lesen = quelle.memoZeilen, memo = std::string(layout.memo)] { return lesen(memo); };
    return i;
}
