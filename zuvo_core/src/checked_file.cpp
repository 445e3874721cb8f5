/*
 * Replaces files by writing a locked temporary file in the target's folder and renaming it into
 * place. A CheckedFile goes through open, any number of writes and then commit; once a step fails,
 * the temporary file is gone and later writes and commits return false with the first error kept.
 * The flock is what tells a live writer's file from a leftover that removeStaleParts may delete.
 * System errors are reduced to WriteError values, which also choose the message and trace shown to
 * callers.
 */
#include "zuvo_core/src/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextBoundaryFinder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zuvo::core {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

// The bytes of a temporary file's name kept from its target's: room for ".", ".<id>.part".
constexpr qsizetype tempNameBytes = 200;

// An inode number is unique only within its device, so both must agree.
bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// A rename changes the folder rather than the file, so the new name needs a sync of its own to
// survive a power loss. Best effort: by then the rename is done, and no error is reported.
void syncFolder(const QString& folder) {
    const int fd = ::open(native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

QString writeErrorMessage(WriteError error) {
    switch (error) {
    case WriteError::none:
        return {};
    case WriteError::diskFull:
        return QStringLiteral("فضای دیسک پر است؛ کمی فضا آزاد کنید و دوباره تلاش کنید.");
    case WriteError::folderUnusable:
        return QStringLiteral("پوشهٔ ذخیره در دسترس نیست؛ فایل ذخیره نشد.");
    // Leaves the switch for the general text below.
    case WriteError::failed:
        break;
    }
    return QStringLiteral("فایل ذخیره نشد.");
}

FailurePtr storageFailure(WriteError error) {
    return ValidationFailure::make(writeErrorMessage(error), {},
                                   error == WriteError::diskFull
                                       ? QStringLiteral("disk_full")
                                       : QStringLiteral("storage_unusable"));
}

// Recognises the failure by its trace, so these two strings must stay equal to those in
// storageFailure.
bool isStorageFailure(const FailurePtr& failure) {
    return failure && failure->is<ValidationFailure>() &&
           (failure->trace() == QStringLiteral("disk_full") ||
            failure->trace() == QStringLiteral("storage_unusable"));
}

WriteError writeErrorOf(int errnoValue) {
    switch (errnoValue) {
    case 0:
        return WriteError::none;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return WriteError::diskFull;
    case ENOTDIR:
    case EEXIST:
    case EISDIR:
    case EACCES:
    case EPERM:
    case EROFS:
    case ENOENT:
        return WriteError::folderUnusable;
    default:
        return WriteError::failed;
    }
}

qsizetype fileNameBytes(const QString& name) {
    return QFile::encodeName(name).size();
}

QString cutToBytes(const QString& name, qsizetype maxBytes) {
    if (fileNameBytes(name) <= maxBytes) {
        return name;
    }
    // Sizes are summed grapheme by grapheme in encoded form. Three Persian letters of two bytes
    // each with maxBytes 5 give 2, 4, then 6, so two letters are kept.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, name);
    qsizetype kept = 0;
    qsizetype bytes = 0;
    // toNextBoundary answers -1 past the end, which stops the loop. kept moves only after a
    // grapheme fits, so a first one that is too large gives an empty name.
    for (qsizetype at = letters.toNextBoundary(); at > 0; at = letters.toNextBoundary()) {
        bytes += fileNameBytes(name.mid(kept, at - kept));
        if (bytes > maxBytes) {
            break;
        }
        kept = at;
    }
    return name.left(kept);
}

int removeStaleParts(const QString& folder) {
    const QDir dir(folder);
    int removed = 0;
    // The names start with a dot, so QDir lists them only with Hidden.
    const auto names =
        dir.entryList({QStringLiteral(".*.part")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QByteArray path = native(dir.filePath(name));
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a pipe with a matching name
        // from stalling the sweep.
        const int fd = ::open(path.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        // A writer holds its file locked until it is renamed or removed.
        struct stat held {};
        struct stat named {};
        // Order matters here. The lock fails at once while a writer holds the file. With the lock
        // held, the name is looked up again, because the writer may have renamed its file after it
        // was opened here; only a name that still leads to the locked inode is unlinked.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            ::lstat(path.constData(), &named) == 0 && S_ISREG(named.st_mode) &&
            sameFile(held, named) && ::unlink(path.constData()) == 0) {
            ++removed;
        }
        ::close(fd);
    }
    return removed;
}

WriteError makePrivateFolder(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFileInfo info(absolute);
    if (info.isDir()) {
        return WriteError::none;
    }
    // exists() follows links and is false for a dangling one, so isSymLink is asked as well.
    if (info.exists() || info.isSymLink()) {
        return WriteError::folderUnusable;
    }
    // mkdir makes one level, so parents come first: for /a/b/c with only /a present, b is made,
    // then c. The root is its own parent, which ends the recursion.
    if (const QString parent = info.absolutePath(); parent != absolute) {
        if (const WriteError e = makePrivateFolder(parent); e != WriteError::none) {
            return e;
        }
    }
    // EEXIST passes because another process may have made the path since the check above; the last
    // line decides whether it is a folder.
    if (::mkdir(native(absolute).constData(), privateFolderMode) != 0 && errno != EEXIST) {
        return writeErrorOf(errno);
    }
    return QFileInfo(absolute).isDir() ? WriteError::none : WriteError::folderUnusable;
}

void makeUserFolder(const QString& path) {
    std::error_code made;
    // The error_code form reports a failed system call in `made`, which is turned into a
    // StorageError below.
    std::filesystem::create_directories(path.toStdU16String(), made);
    if (made || !QFileInfo(path).isDir()) {
        throw StorageError(made ? writeErrorOf(made.value()) : WriteError::folderUnusable,
                           QStringLiteral("cannot make the folder %1").arg(path));
    }
}

CheckedFile::CheckedFile(QString target, int mode, bool makeFolder)
    : target_(std::move(target)), mode_(mode), makeFolder_(makeFolder) {}

CheckedFile::~CheckedFile() {
    if (!committed_) {
        discard();
    }
}

// Records the error and removes the temporary file; the constant false lets a step return this
// call directly. errno arrives by value, so the cleanup cannot overwrite it.
bool CheckedFile::failWith(int errnoValue, const char* step) {
    error_ = writeErrorOf(errnoValue);
    // An errno of 0 would map to none and make throwIfFailed treat the failure as success.
    if (error_ == WriteError::none) {
        error_ = WriteError::failed;
    }
    detail_ = QStringLiteral("cannot write %1 (%2): %3")
                  .arg(target_, QString::fromLatin1(step),
                       QString::fromLocal8Bit(std::strerror(errnoValue)));
    discard();
    return false;
}

bool CheckedFile::open() {
    // An object can be opened again: an unfinished attempt is dropped and its error and byte count
    // are reset.
    discard();
    error_ = WriteError::none;
    detail_.clear();
    written_ = 0;
    committed_ = false;
    const QFileInfo info(target_);
    if (const WriteError e =
            makeFolder_
                ? makePrivateFolder(info.absolutePath())
                : (info.absoluteDir().exists() ? WriteError::none : WriteError::folderUnusable);
        e != WriteError::none) {
        error_ = e;
        detail_ = QStringLiteral("cannot make the folder of %1").arg(target_);
        return false;
    }
    // Refused before anything is written, since a file cannot be renamed over a folder.
    if (info.isDir()) {
        return failWith(EISDIR, "open");
    }
    for (int attempt = 0;; ++attempt) {
        // A temporary file in the same folder lets the rename stay within one file system. 64
        // random bits in base 36 take at most 13 characters, so the name needs at most 1 + 200 + 1
        // + 13 + 5 = 220 bytes, below maxFileNameBytes.
        temp_ =
            info.absoluteDir().filePath(QStringLiteral(".%1.%2.part")
                                            .arg(cutToBytes(info.fileName(), tempNameBytes))
                                            .arg(QRandomGenerator::global()->generate64(), 0, 36));
        const QByteArray temp = native(temp_);
        // O_EXCL fails on a name already taken, so the file opened is always a new one.
        fd_ = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_);
        if (fd_ < 0) {
            const int e = errno;
            // Cleared first, because discard inside failWith would otherwise unlink a file this
            // object did not create.
            temp_.clear();
            return failWith(e, "open");
        }
        // Held until the file is renamed or removed, so that a sweep of stale temporary files
        // passes it by. A sweep that took the file before the lock leaves another name to use.
        ::flock(fd_, LOCK_EX);
        struct stat held {};
        struct stat named {};
        // The name must still lead to the locked file, or the later rename would have nothing to
        // move. If fstat itself fails, the file is accepted without the comparison.
        if (::fstat(fd_, &held) != 0 ||
            (::lstat(temp.constData(), &named) == 0 && sameFile(held, named))) {
            break;
        }
        ::close(std::exchange(fd_, -1));
        temp_.clear();
        // attempt starts at 0, so the fourth lost race gives up.
        if (attempt == 3) {
            return failWith(EAGAIN, "open");
        }
    }
    // The mode is exact whatever the umask says.
    ::fchmod(fd_, mode_t(mode_));
    return true;
}

bool CheckedFile::write(const char* data, qint64 size) {
    if (fd_ < 0) {
        // With an error recorded, an earlier step failed and its reason stands. Without one, the
        // file was not opened, or was already committed or discarded, and that is reported as
        // EBADF.
        if (error_ == WriteError::none) {
            return failWith(EBADF, "write");
        }
        return false;
    }
    while (size > 0) {
        // One call may take only part: if 60 of 100 bytes go, the next round offers the other 40.
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0) {
            // A signal came before any byte was taken, so the same range is tried again.
            if (errno == EINTR) {
                continue;
            }
            return failWith(errno, "write");
        }
        // Without this exit, a call that takes nothing would repeat for ever.
        if (n == 0) {
            return failWith(ENOSPC, "write");
        }
        data += n;
        size -= n;
        written_ += n;
    }
    return true;
}

bool CheckedFile::commit() {
    if (fd_ < 0) {
        if (error_ == WriteError::none) {
            return failWith(EBADF, "commit");
        }
        return false;
    }
    // Synced before the rename; otherwise a crash could leave the target's name on a file whose
    // data never reached the disk.
    if (::fsync(fd_) != 0) {
        return failWith(errno, "sync");
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        return failWith(errno, "stat");
    }
    if (qint64(st.st_size) != written_) {
        return failWith(ENOSPC, "size");
    }
    // Renamed while still held: an unlocked temporary file is a stale one.
    if (::rename(native(temp_).constData(), native(target_).constData()) != 0) {
        return failWith(errno, "rename");
    }
    // The temporary name no longer belongs to this object, so a later discard must not unlink it.
    temp_.clear();
    ::close(std::exchange(fd_, -1)); // synced above: nothing of the file is left to fail
    committed_ = true;
    syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

// Unlinks before closing, so the lock lasts until the name is gone. Both members are reset, so a
// second call does nothing; the recorded error stays readable.
void CheckedFile::discard() {
    if (!temp_.isEmpty()) {
        ::unlink(native(temp_).constData());
        temp_.clear();
    }
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
}

void CheckedFile::throwIfFailed() const {
    if (error_ != WriteError::none) {
        throw StorageError(error_, detail_);
    }
}

WriteError tryWriteFile(const QString& path, const QByteArray& bytes, int mode) {
    CheckedFile file(path, mode);
    // A failed step leaves its error in the object, so the result of commit need not be checked
    // here.
    if (file.open() && file.write(bytes)) {
        file.commit();
    }
    return file.error();
}

void writeFileChecked(const QString& path, const QByteArray& bytes, int mode, bool makeFolder) {
    CheckedFile file(path, mode, makeFolder);
    if (file.open() && file.write(bytes)) {
        file.commit();
    }
    file.throwIfFailed();
}

} // namespace zuvo::core
