/*
 * Maps a module number to the fixed German texts of the print dialog. The numbers 1 to 3 belong to
 * modules with a point list, and their texts depend on how many lines that list holds; the other
 * known numbers have constant texts. A caller asks for the memo name first, counts that memo's
 * lines and passes the count on.
 */
#include "printing/druckdialogtexte.h"

namespace {

// Sets druckbar, so each entry built here counts as printable; only a default-constructed result
// says that there is nothing to print.
DruckDialogTexte texte(const char* label, const char* option, bool sichtbar, const char* erklaerung)
{
    DruckDialogTexte t;
    t.druckbar = true;
    t.labelDruck = label;
    t.option = option;
    t.optionSichtbar = sichtbar;
    t.erklaerung = erklaerung;
    return t;
}

} // namespace

// The names are string literals, so the pointer stays valid and is not freed by the caller.
const char* DruckDialogMemo(int modus)
{
    switch (modus) {
    case 1:
        return "Memo1";
    case 2:
        return "Memo_GL";
    case 3:
        return "Memo_Abwik";
    default:
        return nullptr;
    }
}

DruckDialogTexte DruckDialogTexteFuer(int modus, int listenZeilen)
{
    // One line is only a heading and counts as no list: 1 gives false, 2 gives true.
    const bool mitListe = listenZeilen > 1;
    switch (modus) {
    case 1:
        // Without a list the check box is hidden, and the explanation tells the user how to fill
        // the text field instead.
        return texte("Regelmäßiges N-Eck", "Mit Text Ausdrucken", mitListe,
                     mitListe
                         ? "Wenn Sie zur Grafik auch den Text zum N-Eck ausdrucken wollen, müßen Sie diese "
                           "Option einschalten."
                         : "Wenn Sie auch den Text zum N-Eck ausdrucken wollen, müßen Sie nach einer "
                           "berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).");
    case 2:
        return texte("Lochkreis", "Mit Text Ausdrucken", mitListe,
                     mitListe
                         ? "Wenn Sie zur Grafik auch den Text Lochkreis ausdrucken wollen, müßen Sie diese "
                           "Option einschalten."
                         : "Wenn Sie auch den Text zum Lochkreis ausdrucken wollen, müßen Sie nach einer "
                           "berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).");
    // The check box stays hidden here with or without a list. Without one the explanation is empty
    // as well, which hides its label.
    case 3:
        return texte("Abwicklung", "Mit Text Ausdrucken", false,
                     mitListe ? "Sie können nur den Text der Abwicklung ausdrucken." : "");
    case 5:
        return texte("Kreis", "", false, "");
    case 6:
        return texte("Kreisring", "", false, "");
    case 7:
        return texte("Rechteck", "", false, "");
    case 8:
        return texte("Parallelogramm", "", false, "");
    // From here on the check box does not depend on the list: it is visible for the shapes that
    // have additional values to print.
    case 9:
        return texte(
            "Rechtwinkliges Dreieck", "Mit Höhe und Fläche", true,
            "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese "
            "Option einschalten.");
    case 10:
        return texte(
            "Beliebiges Dreieck", "Mit Höhe und Fläche", true,
            "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese "
            "Option einschalten.");
    case 11:
        return texte("Kreisabschnitt", "", false, "");
    case 12:
        return texte(
            "Prisma", "Mit Oberfläche ausdrucken", true,
            "Wenn Sie das Prisma mit Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option "
            "einschalten.");
    case 13:
        return texte(
            "Zylinder", "Oberfläche + Mantel", true,
            "Wenn Sie den Zylinder mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie "
            "diese Option einschalten.");
    case 14:
        return texte("Hohlzylinder", "", false, "");
    case 15:
        return texte("Pyramide", "Mit Mantel ausdrucken", true,
                     "Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
                     "einschalten.");
    case 16:
        return texte("Kegel", "Oberfläche + Mantel", true,
                     "Wenn Sie den Kegel mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie "
                     "diese Option einschalten.");
    case 17:
        return texte("Kugel", "", false, "");
    case 18:
        return texte("Einheitenumrechnung", "", false, "");
    // The number 4 and values outside 1 to 18 end here and keep the defaults of the struct.
    default:
        return DruckDialogTexte{};
    }
}
