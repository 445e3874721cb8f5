#pragma once

// A real small disk for tests: a tmpfs of a few kilobytes mounted on a temporary folder (needs
// root and a kernel that allows it), filled on demand until no byte is left.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace zuvo::testing {

class SmallDisk {
public:
    explicit SmallDisk(qint64 bytes = 256 * 1024) {
        if (!dir_.isValid()) {
            why_ = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0700";
        if (::mount("zuvo-test", QFile::encodeName(dir_.path()).constData(), "tmpfs", 0,
                    options.constData()) != 0) {
            why_ = QStringLiteral("cannot mount a tmpfs: %1").arg(std::strerror(errno));
            return;
        }
        mounted_ = true;
    }
    ~SmallDisk() {
        if (mounted_) {
            ::umount2(QFile::encodeName(dir_.path()).constData(), MNT_DETACH);
        }
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }
    // Why there is no disk (for GTEST_SKIP).
    const QString& why() const { return why_; }
    QString path(const QString& name = {}) const {
        return name.isEmpty() ? dir_.path() : QDir(dir_.path()).filePath(name);
    }

    // Takes every byte left, `keep` bytes excepted, with a filler file.
    void fill(qint64 keep = 0) {
        const int fd = ::open(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                              O_WRONLY | O_CREAT | O_APPEND, 0600);
        const QByteArray block(4096, 'f');
        while (::write(fd, block.constData(), size_t(block.size())) > 0) {
        }
        while (::write(fd, block.constData(), 1) > 0) {
        }
        ::close(fd);
        if (keep > 0) {
            ::truncate(QFile::encodeName(path(QStringLiteral(".filler"))).constData(),
                       std::max<qint64>(0, filled() - keep));
        }
    }
    void release() { QFile::remove(path(QStringLiteral(".filler"))); }

private:
    qint64 filled() const { return QFileInfo(path(QStringLiteral(".filler"))).size(); }

    QTemporaryDir dir_;
    bool mounted_ = false;
    QString why_;
};

} // namespace zuvo::testing
