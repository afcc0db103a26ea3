#pragma once
// Writing a file so that nothing is lost, whatever stands under its name.
// No toolkit here; the toolkit's side is export/dateischreiber.h.
//
// The name is followed through its links to the file they end at. What stands
// there must be an ordinary file that may be written (or nothing yet, in a
// folder that exists and takes new files); a folder, a device or a
// write-protected file is refused. The new content goes into a temporary file
// beside the target under a short name (so a target name of the longest legal
// length works too), every write and the close are checked, and only a
// complete file is renamed onto the target. On any failure the target is
// exactly as it was and the temporary file is gone. The reasons are German
// sentences for the message box.
#include <functional>
#include <string>
#include <string_view>

class Zieldatei {
public:
    // Resolves and checks the target and makes the temporary file.
    explicit Zieldatei(const std::string& pfad);
    ~Zieldatei();
    Zieldatei(const Zieldatei&) = delete;
    Zieldatei& operator=(const Zieldatei&) = delete;

    // Non-empty: the target cannot be written, and why; nothing was made.
    const std::string& Fehler() const { return fehler_; }
    // The temporary file, for a writer that opens the file by name itself.
    const std::string& Zwischendatei() const { return zwischen_; }
    // The file the name ends at after its links.
    const std::string& Ziel() const { return ziel_; }

    // Writes the whole content into the temporary file (every write checked).
    // Empty on success, else the reason.
    std::string Schreiben(std::string_view inhalt);
    // Checks the temporary file (pruefen gets its path and returns a reason
    // when its content is not complete), syncs it and renames it onto the
    // target. Empty on success, else the reason; the target is then as it was.
    std::string Abschliessen(const std::function<std::string(const std::string&)>& pruefen = {});

private:
    std::string fehler_;
    std::string ziel_;
    std::string zwischen_;
    bool fertig_ = false;
};

// Both steps at once. Empty on success, else the reason.
std::string ZielSchreiben(const std::string& pfad, std::string_view inhalt);

// The reason for a file that a writer without error reports (the PDF engine,
// dxflib) left incomplete: no room on its disk, else sonst.
std::string UnvollstaendigGrund(const std::string& pfad, const std::string& sonst);

// The German reason for a system error number.
std::string SchreibGrund(int fehler);
