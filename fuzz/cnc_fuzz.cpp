// The CNC program over the values the dialog's fields can hold, for the
// holes of a bolt circle or the corners of a polygon as their lists give
// them. A wrong value gives a message and no program; every program that is
// accepted is read by LinuxCNC's stand-alone interpreter without an error
// (where it was unpacked: MENSURA_LINUXCNC, or build/linuxcnc), goes down
// exactly to the depth and never above the safe height, and drills every hole.
#include <cmath>
#include <string>

#include "../tests/support/rs274.h"
#include "export/cnc.h"
#include "feldwerte.h"
#include "modules/boltcircle/lochkreis.h"
#include "modules/polygon/vieleck.h"

#ifndef MENSURA_LINUXCNC
#define MENSURA_LINUXCNC ""
#endif

using namespace fuzz;

namespace {

// A field: mostly a usual value, else anything the field can hold.
double wert(FeldDaten& e, double ueblich, int stellen = 3)
{
    if (e.Byte() % 4 != 0)
        return ueblich;
    const long double v = e.Feld(stellen);
    return std::isfinite(static_cast<double>(v)) ? static_cast<double>(v) : 0;
}

const std::string& interpreter()
{
    static const std::string o = rs274::Ordner(MENSURA_LINUXCNC);
    return o;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse)
{
    FeldDaten e(daten, groesse);
    const bool vieleck = e.Schalter();
    CncVorlage v;
    v.kontur = vieleck;
    v.modul = vieleck ? "Regelmäßiges Vieleck" : "Lochkreis";
    const int n = static_cast<int>(vieleck ? e.Anzahl(EckAnzahlMin, 40) : e.Anzahl(LochAnzahlMin, 40));
    const double chi = vieleck || n > 1 ? std::fmod(wert(e, 0), 90) : std::fmod(wert(e, 0), 360);
    const double D = wert(e, 100);
    const double Xm = wert(e, 0), Ym = wert(e, 0);
    v.n = n;
    v.chi = chi;
    v.D = D;
    v.Xm = Xm;
    v.Ym = Ym;
    try {
        v.punkte = vieleck ? Vieleck_Punkte(n, chi, D, Xm, Ym) : Lochkreis_Punkte(n, chi, D, Xm, Ym);
    } catch (const Rechenfehler&) {
        return 0; // the page beeps and shows no list
    }

    CncParameter p;
    p.steuerung = static_cast<Steuerung>(e.Byte() % 3);
    p.bearbeitung = static_cast<Bearbeitung>(e.Byte() % (vieleck ? 7 : 5));
    p.werkzeug = wert(e, 1, 0);
    p.durchmesser = wert(e, 6);
    p.drehzahl = wert(e, 1000, 0);
    p.vorschub = wert(e, 100);
    p.eintauchvorschub = wert(e, 50);
    p.sicherheit = wert(e, 20);
    p.rueckzug = wert(e, 2);
    p.tiefe = wert(e, -10);
    p.zustellung = wert(e, 3);
    p.verweilzeit = wert(e, 0.5);
    p.steigung = wert(e, 1.25);
    p.nullpunkt = 54 + e.Byte() % 6;
    p.radiuskorrektur = e.Schalter();

    const CncProgramm prog = CncProgrammErzeugen(v, p);
    Pruefen(prog.fehler.empty() != prog.text.empty(), "Meldung und Programm zugleich oder keins",
            prog.fehler);
    if (!prog.fehler.empty())
        return 0;
    for (char c : prog.text)
        Pruefen(static_cast<unsigned char>(c) < 0x80 && c != '\r', "Zeichen außerhalb von ASCII", prog.text);
    Pruefen(prog.text.find(p.steuerung == Steuerung::Grbl
                               ? "G17 G21 G90 G94 G5"
                               : "G17 G21 G40 G49 G80 G90 G5") != std::string::npos,
            "sichere erste Zeile fehlt", prog.text.substr(0, 200));
    Pruefen(prog.text.find("\nM30\n") != std::string::npos, "M30 fehlt");
    if (p.steuerung == Steuerung::Grbl) {
        // The words outside the comments.
        std::string worte;
        int tiefe = 0;
        for (char c : prog.text) {
            tiefe += c == '(' ? 1 : c == ')' ? -1 : 0;
            if (tiefe == 0 && c != ')')
                worte += c;
        }
        for (const char* verboten : {"G41", "G42", "G73", "G81", "G82", "G83", "G84", "M6"})
            Pruefen(worte.find(verboten) == std::string::npos, "GRBL mit", verboten);
    }

    if (interpreter().empty())
        return 0;
    const rs274::Lauf lauf = rs274::Lesen(interpreter(), CncFuerInterpreter(prog.text),
                                          static_cast<int>(p.werkzeug), p.durchmesser);
    Pruefen(lauf.gelesen(), "vom Interpreter abgelehnt",
            lauf.fehler + " Q=" + Zahl(p.zustellung) + "\n" + prog.text.substr(0, 4000));
    double tiefste = INFINITY, hoechste = -INFINITY;
    int boden = 0;
    for (const rs274::Bewegung& b : lauf.bewegungen) {
        tiefste = std::min(tiefste, b.z);
        hoechste = std::max(hoechste, b.z);
        if (b.art == rs274::Bewegung::Vorschub && std::fabs(b.z - p.tiefe) < 1e-3 &&
            !IstKontur(p.bearbeitung))
            ++boden;
    }
    Pruefen(std::fabs(tiefste - p.tiefe) < 1e-3, "tiefster Punkt ist nicht die Tiefe", Zahl(tiefste));
    Pruefen(std::fabs(hoechste - p.sicherheit) < 1e-3, "höchster Punkt ist nicht die Sicherheitshöhe",
            Zahl(hoechste));
    if (!IstKontur(p.bearbeitung))
        Pruefen(boden == n, "nicht jedes Loch gebohrt", std::to_string(boden));
    return 0;
}
