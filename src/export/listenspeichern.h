#pragma once
// Saving the active module's coordinate list, from the menu "&Bearbeiten" or
// from the list's context menu: the file dialog, the writing, and a message
// when the file cannot be written (the list on screen stays as it is).
#include <QString>
#include <functional>

class QWidget;
class TForm1;

enum class Listenformat { Csv, Dxf };

// "Liste als CSV speichern…", "Liste als DXF speichern…": asks for the file and writes the list.
void ListeSpeichern(TForm1& form, Listenformat format);
// The active module shows a list that can be saved.
bool ListeVorhanden(const TForm1& form);
// Gives a coordinate list its context menu: the usual items and the two save items.
void ListenMenueAnbringen(TForm1& form, QWidget* memo);

// Tests: chooses the file instead of the dialog (an empty name: cancelled);
// an empty function brings the dialog back.
void SetzeDateiwahl(std::function<QString(Listenformat, const QString& vorschlag)> wahl);
