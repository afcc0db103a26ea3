#pragma once
// One file writer for everything the program saves: the print into a PDF
// file, the full-size template, the lists and the CNC programs. The work is
// done by Zieldatei (export/zieldatei.h): links followed to their file, a
// folder, a device or a write-protected file refused, the content written to
// a temporary file beside the target under a short name, every write and the
// close checked, and the target replaced only by a complete file. On any
// failure the target stays exactly as it was and no temporary file is left.
#include <QByteArray>
#include <QString>
#include <functional>
#include <memory>

class Zieldatei;

// Writes inhalt to pfad. Empty on success; otherwise the message's lines
// naming the file and the reason: pfad, "\n\r", the reason in German.
QString DateiSicherSchreiben(const QString& pfad, const QByteArray& inhalt);

// The two steps, for a writer that opens the file by name itself (the PDF of
// a print job): it writes Zwischendatei(), then Abschliessen() checks that
// file and puts it in the target's place. A file never finished is removed
// with the object.
class SichereDatei {
public:
    explicit SichereDatei(const QString& pfad);
    ~SichereDatei();

    // Empty when the target can be written; else the message as above.
    QString Fehler() const;
    QString Zwischendatei() const;
    // Writes the whole content into the temporary file. Empty, or the message.
    QString Schreiben(const QByteArray& inhalt);
    // pruefen gets the temporary file and returns the reason (German) when
    // its content is not complete. Empty on success; else the message.
    QString Abschliessen(const std::function<QString(const QString&)>& pruefen = {});

private:
    QString meldung(const std::string& grund) const;

    QString pfad_;
    std::unique_ptr<Zieldatei> datei_;
};
