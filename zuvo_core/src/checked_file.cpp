#include "zuvo_core/src/checked_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zuvo::core {

namespace {

QByteArray native(const QString& path) {
    return QFile::encodeName(path);
}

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

WriteError makePrivateFolder(const QString& path) {
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QFileInfo info(absolute);
    if (info.isDir()) {
        return WriteError::none;
    }
    if (info.exists() || info.isSymLink()) {
        return WriteError::folderUnusable;
    }
    if (const QString parent = info.absolutePath(); parent != absolute) {
        if (const WriteError e = makePrivateFolder(parent); e != WriteError::none) {
            return e;
        }
    }
    if (::mkdir(native(absolute).constData(), privateFolderMode) != 0 && errno != EEXIST) {
        return writeErrorOf(errno);
    }
    return QFileInfo(absolute).isDir() ? WriteError::none : WriteError::folderUnusable;
}

CheckedFile::CheckedFile(QString target, int mode, bool makeFolder)
    : target_(std::move(target)), mode_(mode), makeFolder_(makeFolder) {}

CheckedFile::~CheckedFile() {
    if (!committed_) {
        discard();
    }
}

bool CheckedFile::failWith(int errnoValue, const char* step) {
    error_ = writeErrorOf(errnoValue);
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
    if (info.isDir()) {
        return failWith(EISDIR, "open");
    }
    temp_ = info.absoluteDir().filePath(QStringLiteral(".%1.%2.part")
                                            .arg(info.fileName())
                                            .arg(QRandomGenerator::global()->generate64(), 0, 36));
    fd_ = ::open(native(temp_).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode_);
    if (fd_ < 0) {
        const int e = errno;
        temp_.clear();
        return failWith(e, "open");
    }
    // The mode is exact whatever the umask says.
    ::fchmod(fd_, mode_t(mode_));
    return true;
}

bool CheckedFile::write(const char* data, qint64 size) {
    if (fd_ < 0) {
        if (error_ == WriteError::none) {
            return failWith(EBADF, "write");
        }
        return false;
    }
    while (size > 0) {
        const ssize_t n = ::write(fd_, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return failWith(errno, "write");
        }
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
    const int fd = std::exchange(fd_, -1);
    if (::close(fd) != 0) {
        return failWith(errno, "close");
    }
    if (::rename(native(temp_).constData(), native(target_).constData()) != 0) {
        return failWith(errno, "rename");
    }
    temp_.clear();
    committed_ = true;
    syncFolder(QFileInfo(target_).absolutePath());
    return true;
}

void CheckedFile::discard() {
    if (fd_ >= 0) {
        ::close(std::exchange(fd_, -1));
    }
    if (!temp_.isEmpty()) {
        ::unlink(native(temp_).constData());
        temp_.clear();
    }
}

void CheckedFile::throwIfFailed() const {
    if (error_ != WriteError::none) {
        throw StorageError(error_, detail_);
    }
}

WriteError tryWriteFile(const QString& path, const QByteArray& bytes, int mode) {
    CheckedFile file(path, mode);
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
