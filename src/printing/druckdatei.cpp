/*
 * Writes a finished block of bytes to a path with POSIX calls and reports the outcome as text for
 * the user, where an empty string means success. The target is checked first, then opened,
 * written, flushed and closed. The first error number met is kept and turned into its sentence at
 * the end.
 */
#include "printing/druckdatei.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string Grund(int fehler)
{
    switch (fehler) {
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Der Datenträger ist voll.";
    case EISDIR:
        return "Unter diesem Namen steht ein Ordner.";
    case ENOENT:
    case ENOTDIR:
        return "Den Ordner für diese Datei gibt es nicht.";
    case EACCES:
    case EPERM:
        return "Der Zugriff auf die Datei ist nicht erlaubt.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENAMETOOLONG:
        return "Der Name der Datei ist zu lang.";
    default:
        return "Die Datei konnte nicht geschrieben werden (Fehler " + std::to_string(fehler) + ").";
    }
}

} // namespace

std::string DruckDateiSchreiben(const std::string& pfad, std::string_view inhalt)
{
    if (pfad.empty())
        return "Es ist keine Datei angegeben.";
    struct stat st {};
    if (::stat(pfad.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode))
            return Grund(EISDIR);
        if (S_ISREG(st.st_mode) && (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0)
            return "Die Datei ist schreibgeschützt.";
    }
    int fd;
    do
        fd = ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return Grund(errno);

    // Pipes and devices are written too, but only a regular file is flushed with fsync and removed
    // after a failure.
    const bool regulaer = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    int fehler = 0;
    std::size_t geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write that returns 0 sets no errno, so it is reported as a full disk.
            fehler = n < 0 ? errno : ENOSPC;
            break;
        }
        // write may take less than offered: if 4096 of 10000 bytes go out, the next round offers
        // 5904 from offset 4096.
        geschrieben += static_cast<std::size_t>(n);
    }
    // A full disk may only show when the data reach it.
    if (fehler == 0 && regulaer && ::fsync(fd) != 0 && errno != EINVAL)
        fehler = errno;
    if (::close(fd) != 0 && fehler == 0 && errno != EINTR)
        fehler = errno;
    if (fehler == 0)
        return {};
    if (regulaer)
        ::unlink(pfad.c_str());
    return Grund(fehler);
}
