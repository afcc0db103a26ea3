// The settings file read at start-up, and the window placed from it.
#include <QApplication>
#include <QFile>
#include <QScreen>
#include <cstdlib>

#include "shell/inidatei.h"
#include "shell/tform1.h"

void TForm1::einstellungenLesen()
{
    // Read without ever waiting, the name found without regard to case. A pipe, a
    // folder or an unreadable file under the name is a file without keys.
    IniDatei datei = IniDateiLesen(QFile::encodeName(iniPfad_).toStdString());
    // None beside the executable (an installed program): the user's own, read only too.
    if (!datei.vorhanden) {
        const std::string xdg = XdgEinstellungsPfad(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
        if (!xdg.empty())
            datei = IniDateiLesen(xdg);
    }
    gespeicherteLage_.reset();
    if (!datei.vorhanden) {
        // Centred; three places; "," on the clipboard.
        Runden2->setChecked(false);
        Runden3->setChecked(true);
        Runden4->setChecked(false);
        Runden8->setChecked(false);
        Runden10->setChecked(false);
        KommaAlsDeziClick();
        return;
    }
    const std::string& inhalt = datei.inhalt;
    const std::string abschnitt = "Mensura Pro";
    gespeicherteLage_ =
        QPoint(IniGanzzahl(inhalt, abschnitt, "LINKS", 64), IniGanzzahl(inhalt, abschnitt, "OBEN", 87));
    RundenClick(StartRundung(IniGanzzahl(inhalt, abschnitt, "RUNDEN", 3)));
    if (IniGanzzahl(inhalt, abschnitt, "WUNSCH", 1) == 0)
        PunktAlsDeziClick();
    else
        KommaAlsDeziClick();
}

void TForm1::FensterPlatzieren()
{
    if (!gespeicherteLage_) {
        if (QScreen* s = screen())
            move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
        return;
    }
    // A position wholly off every screen (one that is gone since) is brought onto the
    // nearest, measured with the window as it is now.
    std::vector<Rechteck> bildschirme;
    for (QScreen* s : QApplication::screens()) {
        const QRect r = s->availableGeometry();
        bildschirme.push_back({r.x(), r.y(), r.width(), r.height()});
    }
    // The window with its frame: the platform window is made now, so that the frame is known
    // where the platform tells it before the window is shown.
    (void)winId();
    const QSize mass = frameGeometry().size();
    const Rechteck gespeichert{gespeicherteLage_->x(), gespeicherteLage_->y(), mass.width(), mass.height()};
    const Punkt p = FensterAufBildschirm(gespeichert, bildschirme);
    move(p.x, p.y);
}
