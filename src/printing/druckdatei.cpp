/*
 * Reads a finished PDF back from its end: the tail must hold startxref, an offset and the closing
 * mark, and the offset must lead to the word xref. An empty string means the file passed;
 * otherwise the reason comes back as text.
 */
#include "printing/druckdatei.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <fstream>

#include "export/zieldatei.h"

namespace {

std::string unvollstaendig(const std::string& pfad)
{
    return UnvollstaendigGrund(pfad, "Die Druckdatei wurde nicht vollständig geschrieben.");
}

} // namespace

std::string PdfPruefen(const std::string& pfad)
{
    std::ifstream ein(pfad, std::ios::binary | std::ios::ate);
    if (!ein)
        return SchreibGrund(errno ? errno : EIO);
    const std::streamoff laenge = ein.tellg();
    if (laenge <= 0) {
        return UnvollstaendigGrund(pfad, "Die Druckdatei ist leer geblieben.");
    }
    // A file shorter than 1024 bytes is read whole.
    const std::streamoff n = std::min<std::streamoff>(laenge, 1024);
    std::string schluss(static_cast<std::size_t>(n), '\0');
    ein.seekg(laenge - n);
    ein.read(schluss.data(), n);
    if (!ein)
        return unvollstaendig(pfad);
    // ... "startxref" LF offset LF "%%EOF" [LF]
    const std::size_t eof = schluss.rfind("%%EOF");
    const std::size_t start = schluss.rfind("startxref");
    if (eof == std::string::npos || start == std::string::npos || start > eof ||
        schluss.find_first_not_of("\r\n", eof + 5) != std::string::npos)
        return unvollstaendig(pfad);
    // The 9 skips the word startxref itself. Without digits behind it versatz stays -1 and is
    // rejected below.
    std::size_t z = schluss.find_first_not_of(" \r\n", start + 9);
    long long versatz = -1;
    if (z != std::string::npos)
        std::from_chars(schluss.data() + z, schluss.data() + schluss.size(), versatz);
    // The four letters must fit into the file: at a length of 1000 the largest offset accepted is
    // 996.
    if (versatz <= 0 || versatz + 4 > laenge)
        return unvollstaendig(pfad);
    char xref[4] = {};
    ein.clear();
    ein.seekg(versatz);
    ein.read(xref, 4);
    if (!ein || std::string_view(xref, 4) != "xref")
        return unvollstaendig(pfad);
    return {};
}
