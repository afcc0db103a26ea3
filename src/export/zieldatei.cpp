/*
 * Replaces a file by way of a temporary neighbour, so that the target changes in a single rename.
 * The constructor follows links, checks target and folder and creates the temporary file;
 * Schreiben fills it, Abschliessen syncs and renames it, and the destructor removes it if the
 * rename was not reached. A reason found by the constructor stays in fehler_ and is returned by
 * both later steps. ZielSchreiben runs the whole sequence for content held in memory.
 */
#include "export/zieldatei.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {

// "/a/b.csv" gives "/a", "/b.csv" gives "/" and a bare "b.csv" gives ".", so the result can always
// be passed to stat or open.
std::string ordnerVon(const std::string& pfad)
{
    const std::size_t s = pfad.find_last_of('/');
    if (s == std::string::npos)
        return ".";
    if (s == 0)
        return "/";
    return pfad.substr(0, s);
}

std::string nameVon(const std::string& pfad)
{
    // A path ending in "/" gives an empty name, which the constructor refuses as a folder.
    const std::size_t s = pfad.find_last_of('/');
    return s == std::string::npos ? pfad : pfad.substr(s + 1);
}

// Follows the links of pfad to the name they end at (which need not exist).
// Empty with the reason in grund when that cannot be found.
std::string endziel(const std::string& pfad, std::string& grund)
{
    std::string p = pfad;
    // The bound ends a chain of links that leads back to itself; it is then reported as ELOOP.
    for (int stufe = 0; stufe < 40; ++stufe) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0) {
            if (errno == ENOENT)
                return p; // a new file; its folder is checked next
            grund = SchreibGrund(errno);
            return {};
        }
        if (!S_ISLNK(st.st_mode))
            return p;
        // st_size is the length of the link's text, but some file systems report 0 for it;
        // PATH_MAX then serves as the size.
        std::string verweis(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : PATH_MAX) + 1, '\0');
        const ssize_t n = ::readlink(p.c_str(), verweis.data(), verweis.size());
        if (n < 0) {
            grund = SchreibGrund(errno);
            return {};
        }
        // readlink adds no terminating zero and returns the length, so the buffer is cut to it.
        verweis.resize(static_cast<std::size_t>(n));
        // A relative link counts from the folder of the link, not from the working directory:
        // "/a/l" pointing to "../b/x" becomes "/a/../b/x".
        if (verweis.empty() || verweis.front() == '/')
            p = verweis;
        else
            p = ordnerVon(p) + "/" + verweis;
    }
    grund = SchreibGrund(ELOOP);
    return {};
}

} // namespace

std::string SchreibGrund(int fehler)
{
    switch (fehler) {
    case EACCES:
    case EPERM:
        return "Sie haben keine Berechtigung, in diesem Ordner zu schreiben.";
    case ENOENT:
    case ENOTDIR:
        return "Der Ordner ist nicht vorhanden.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return "Auf dem Datenträger ist kein Platz mehr.";
    case EISDIR:
        return "Unter diesem Namen steht ein Ordner.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case ELOOP:
        return "Der Name verweist im Kreis auf sich selbst.";
    case EIO:
        return "Der Datenträger meldet einen Lese- oder Schreibfehler.";
    default:
        return "Die Datei konnte nicht geschrieben werden (Systemfehler " + std::to_string(fehler) + ").";
    }
}

std::string UnvollstaendigGrund(const std::string& pfad, const std::string& sonst)
{
    struct statvfs v {};
    // f_bavail counts the blocks open to ordinary users, so a reserve kept for root still counts
    // as full.
    if (::statvfs(ordnerVon(pfad).c_str(), &v) == 0 && v.f_bavail == 0)
        return SchreibGrund(ENOSPC);
    return sonst;
}

Zieldatei::Zieldatei(const std::string& pfad)
{
    if (pfad.empty()) {
        fehler_ = "Es ist kein Dateiname angegeben.";
        return;
    }
    ziel_ = endziel(pfad, fehler_);
    if (!fehler_.empty())
        return;
    const std::string ordner = ordnerVon(ziel_);
    const std::string name = nameVon(ziel_);
    if (name.empty() || name == "." || name == "..") {
        fehler_ = SchreibGrund(EISDIR);
        return;
    }

    struct stat st {};
    const bool vorhanden = ::stat(ziel_.c_str(), &st) == 0;
    if (vorhanden) {
        if (S_ISDIR(st.st_mode)) {
            fehler_ = SchreibGrund(EISDIR);
            return;
        }
        // The rename would put a plain file in the place of a device or socket.
        if (!S_ISREG(st.st_mode)) {
            fehler_ = "Unter diesem Namen steht keine gewöhnliche Datei (ein Gerät oder eine Verbindung).";
            return;
        }
        // Refused also for a user who could write it anyway.
        if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
            fehler_ = "Die Datei ist schreibgeschützt.";
            return;
        }
        if (::access(ziel_.c_str(), W_OK) != 0) {
            fehler_ =
                errno == EACCES || errno == EPERM ? "Die Datei ist schreibgeschützt." : SchreibGrund(errno);
            return;
        }
    }

    struct stat ost {};
    if (::stat(ordner.c_str(), &ost) != 0) {
        fehler_ = errno == ENAMETOOLONG ? SchreibGrund(ENAMETOOLONG) : SchreibGrund(ENOENT);
        return;
    }
    if (!S_ISDIR(ost.st_mode)) {
        fehler_ = SchreibGrund(ENOTDIR);
        return;
    }
    // The short temporary name would hide an overlong target name until the rename, so it is
    // checked here. pathconf returns -1 for no fixed limit or an error; NAME_MAX then applies.
    const long laengster = ::pathconf(ordner.c_str(), _PC_NAME_MAX);
    if (name.size() > static_cast<std::size_t>(laengster > 0 ? laengster : NAME_MAX) ||
        ziel_.size() >= PATH_MAX) {
        fehler_ = SchreibGrund(ENAMETOOLONG);
        return;
    }
    // Creating and renaming entries needs write and search permission on the folder, whatever the
    // file's own mode is.
    if (::access(ordner.c_str(), W_OK | X_OK) != 0) {
        fehler_ = SchreibGrund(errno);
        return;
    }

    // It must lie in the target's folder because rename does not work across file systems.
    // mkostemp replaces the six X in place.
    std::string vorlage = ordner + "/.mensura-XXXXXX";
    const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0) {
        fehler_ = SchreibGrund(errno);
        return;
    }
    // From here on the destructor has a file to remove.
    zwischen_ = vorlage;
    // The new file keeps what the old one had: its permissions and, where we may, its owner.
    if (vorhanden) {
        ::fchmod(fd, st.st_mode & 07777);
        // Where that fails the file is the writer's own, as any new file would be.
        if (::geteuid() == 0 && ::fchown(fd, st.st_uid, st.st_gid) != 0)
            errno = 0;
    } else {
        // The mask can only be read by setting it, so it is put back at once. mkostemp creates
        // with 0600; a mask of 022 turns that into 0644, as for an ordinary new file.
        const mode_t maske = ::umask(0);
        ::umask(maske);
        ::fchmod(fd, 0666 & ~maske);
    }
    ::close(fd);
}

Zieldatei::~Zieldatei()
{
    if (!fertig_ && !zwischen_.empty())
        ::unlink(zwischen_.c_str());
}

std::string Zieldatei::Schreiben(std::string_view inhalt)
{
    if (!fehler_.empty())
        return fehler_;
    int fd;
    // Opened by name again, since the constructor has closed its descriptor. O_TRUNC makes a
    // repeated call start over instead of appending.
    do
        fd = ::open(zwischen_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC | O_NOFOLLOW);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return SchreibGrund(errno);
    int fehler = 0;
    std::size_t geschrieben = 0;
    // write may take less than it was offered: of 10000 bytes perhaps 4096, and the next round
    // offers the remaining 5904.
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.data() + geschrieben, inhalt.size() - geschrieben);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A return of 0 sets no errno and would loop forever, so it is treated as a full disk.
            fehler = n < 0 ? errno : ENOSPC;
            break;
        }
        geschrieben += static_cast<std::size_t>(n);
    }
    // The first error wins; a failing close counts only when the writes went through.
    if (::close(fd) != 0 && fehler == 0 && errno != EINTR)
        fehler = errno;
    return fehler == 0 ? std::string() : SchreibGrund(fehler);
}

std::string Zieldatei::Abschliessen(const std::function<std::string(const std::string&)>& pruefen)
{
    if (!fehler_.empty())
        return fehler_;
    // A second call after success does nothing, as the temporary name is gone by then.
    if (fertig_)
        return {};
    if (pruefen) {
        std::string grund = pruefen(zwischen_);
        if (!grund.empty())
            return grund;
    }
    // A full disk may only show when the data reach it.
    const int fd = ::open(zwischen_.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return SchreibGrund(errno);
    int fehler = 0;
    // EINVAL means that this file cannot be synced at all, which is not a write error.
    if (::fsync(fd) != 0 && errno != EINVAL)
        fehler = errno;
    if (::close(fd) != 0 && fehler == 0 && errno != EINTR)
        fehler = errno;
    if (fehler != 0)
        return SchreibGrund(fehler);
    // rename swaps the name in one step: readers find either the old file or the complete new one.
    if (::rename(zwischen_.c_str(), ziel_.c_str()) != 0)
        return SchreibGrund(errno);
    // Set before the folder is synced: the file is already in place, so a failure there is not
    // reported.
    fertig_ = true;
    // The new name itself on the disk, where the folder lets us.
    const int ofd = ::open(ordnerVon(ziel_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (ofd >= 0) {
        (void)::fsync(ofd);
        ::close(ofd);
    }
    return {};
}

std::string ZielSchreiben(const std::string& pfad, std::string_view inhalt)
{
    // Each early return below destroys datei and with it the temporary file.
    Zieldatei datei(pfad);
    if (!datei.Fehler().empty())
        return datei.Fehler();
    std::string grund = datei.Schreiben(inhalt);
    if (!grund.empty())
        return grund;
    return datei.Abschliessen();
}
