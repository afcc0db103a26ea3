/*
 * Formats both coordinates through the same mask and separator step, then joins them, with the
 * number in front only on request.
 */
#include "modules/punktliste.h"

#include "numedit/zahltext.h"

std::string ListenZeile(int i, double X, double Y, std::string_view maske, char trenner, bool nummerieren)
{
    const std::string x = TrennerTauschen(ZahlAlsText(X, maske), trenner);
    const std::string y = TrennerTauschen(ZahlAlsText(Y, maske), trenner);
    if (nummerieren)
        return "N" + std::to_string(i) + " X" + x + " Y" + y;
    return "X" + x + " Y" + y;
}
