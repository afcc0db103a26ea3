#pragma once
// Saving the active module's coordinate list, from the menu "&Bearbeiten" or
// from the list's context menu: the file dialog, the writing, and a message
// when the file cannot be written (the list on screen stays as it is).
#include <QList>
#include <QString>
#include <functional>
#include <optional>

#include "export/koordinatenliste.h"

class QAction;
class QWidget;

enum class Listenformat { Csv, Dxf };

// A list that can be saved: there is one and it has points.
bool ListeVorhanden(const std::optional<Koordinatenliste>& liste);
// "Liste als CSV speichern…", "Liste als DXF speichern…": asks for the file (a dialog
// over eltern) and writes the list; nothing when there is no list to save.
void ListeSpeichern(QWidget* eltern, const std::optional<Koordinatenliste>& liste, Listenformat format);
// Gives a coordinate list its context menu: the usual items, then the save items,
// enabled when vorhanden() says there is a list to save.
void ListenMenueAnbringen(QWidget* memo, const QList<QAction*>& speichern, std::function<bool()> vorhanden);

// Tests: chooses the file instead of the dialog (an empty name: cancelled);
// an empty function brings the dialog back.
void SetzeDateiwahl(std::function<QString(Listenformat, const QString& vorschlag)> wahl);
