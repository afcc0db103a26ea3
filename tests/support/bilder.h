#pragma once
// Pictures of the pages for looking at, saved as PNG files.
#include <QDir>
#include <QString>
#include <functional>
#include <span>

class QWidget;
class TestUmgebung;

// The folder MENSURA_BILDER names, made when it is not there yet; empty when the variable is not set.
QString BilderOrdner();

// w as it shows once the waiting events are done, saved as <ordner>/<name>.png; false when not saved.
bool BildSpeichern(QWidget& w, const QDir& ordner, const QString& name);

// One picture of a page: the module selected in a window of its own, the input played,
// the window saved as <name>.png.
struct Seitenbild {
    int modus;
    const char* ablauf;
    const char* name;
};

// Every picture into ordner, the input played by spiele; false at the first that is not
// saved (those after it are not made).
bool Seitenbilder(const QString& ordner, std::span<const Seitenbild> bilder,
                  const std::function<void(TestUmgebung&, const QString&)>& spiele);
