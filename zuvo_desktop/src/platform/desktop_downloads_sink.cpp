/*
 * Picks the path a saved file will get and later shows that file to the user. A path is built in
 * order: the folder is settled and created, the name is cleaned, then numbered until nothing has
 * it. The file itself is not created here, so the path is free only as of the check, and the
 * caller should write it soon.
 */
#include "zuvo_desktop/src/platform/desktop_downloads_sink.h"

#include "zuvo_core/src/checked_file.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/ulid.h"

#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QStandardPaths>
#include <QUrl>
#include <qcoro/qcorodbuspendingcall.h>
#include <stdexcept>

namespace zuvo::desktop {

namespace {

// May still be empty when the platform names neither folder; pathFor turns that into an exception.
QString platformFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
    return folder;
}

bool isReserved(QChar c) {
    return c.unicode() < 0x20 || QStringView(u"\\/:*?\"<>|").contains(c);
}

// Marks that turn the direction of what follows: a name holding them can show "gnp.exe" as
// "exe.png".
bool isBidiControl(QChar c) {
    // The ranges hold the embedding, override and isolate marks with their terminators; the single
    // values are the left-to-right, right-to-left and Arabic letter marks.
    const char16_t u = c.unicode();
    return (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0x200E ||
           u == 0x200F || u == 0x061C;
}

// An extension longer than this is part of the name.
constexpr qsizetype maxExtensionBytes = 64;

// base + tail, the base cut so that the name fits a folder.
QString fitted(const QString& base, const QString& tail) {
    // The tail is never cut, so number and extension survive: with a limit of 100 bytes and a tail
    // of 9, the base gets 91.
    const qsizetype room = core::maxFileNameBytes - core::fileNameBytes(tail);
    QString kept = core::cutToBytes(base, room);
    // Spaces are dropped only where the cut left them at the end; a base that fits stays as it is.
    if (kept.size() < base.size()) {
        while (!kept.isEmpty() && kept.back().isSpace()) {
            kept.chop(1);
        }
    }
    return kept + tail;
}

} // namespace

DesktopDownloadsSink::DesktopDownloadsSink(QString folder, std::optional<QDBusConnection> bus)
    : folder_(std::move(folder)), bus_(std::move(bus)) {}

QString DesktopDownloadsSink::sanitise(const QString& name) {
    // Both separators count on every platform. In "a/b\c.txt" they stand at 1 and 3, so the name
    // starts at 4; with neither, -1 + 1 keeps the whole name.
    const qsizetype cut = std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    QString clean = name.mid(cut + 1);
    clean.removeIf(isBidiControl);
    for (QChar& c : clean) {
        if (isReserved(c)) {
            c = u'_';
        }
    }
    // Trimmed after the marks are gone, as a mark at the edge would shield the spaces behind it.
    clean = clean.trimmed();
    // "." and ".." name folders, not files.
    if (clean.isEmpty() || clean == QLatin1String(".") || clean == QLatin1String("..")) {
        return QStringLiteral("download");
    }
    return clean;
}

QString DesktopDownloadsSink::freePath(const QDir& folder, const QString& cleanName) {
    // A dot at the very start opens no extension: ".profile" is all base. "a.tar.gz" splits into
    // "a.tar" and ".gz".
    qsizetype dot = cleanName.lastIndexOf(u'.');
    if (dot > 0 && core::fileNameBytes(cleanName.mid(dot)) > maxExtensionBytes) {
        dot = -1;
    }
    const QString base = dot > 0 ? cleanName.left(dot) : cleanName;
    const QString extension = dot > 0 ? cleanName.mid(dot) : QString();
    QString candidate = folder.filePath(fitted(base, extension));
    for (int n = 2; QFileInfo::exists(candidate) && n <= 99; ++n) {
        candidate = folder.filePath(fitted(base, " (" + core::Fa::digits(n) + ")" + extension));
    }
    // After 99 a fresh identifier is made in each round, so this ends without a counter.
    while (QFileInfo::exists(candidate)) {
        candidate = folder.filePath(fitted(base, " (" + core::Ulid::mint() + ")" + extension));
    }
    return candidate;
}

QCoro::Task<QString> DesktopDownloadsSink::pathFor(QString fileName) {
    const QString folder = folder_.isEmpty() ? platformFolder() : folder_;
    if (folder.isEmpty()) {
        throw std::runtime_error("the platform names no downloads folder");
    }
    core::makeUserFolder(folder); // a full disk, a folder that cannot be used: said why
    co_return freePath(QDir(folder), sanitise(fileName));
}

QCoro::Task<bool> DesktopDownloadsSink::reveal(QString path) {
    const QFileInfo file(path);
    // A file moved or deleted since it was saved gives false, and nothing is opened.
    if (!file.isFile()) {
        co_return false;
    }
    QDBusConnection bus = bus_ ? *bus_ : QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        auto message = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.FileManager1"),
            QStringLiteral("/org/freedesktop/FileManager1"),
            QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
        message << QStringList{QUrl::fromLocalFile(file.absoluteFilePath()).toString()}
                << QString();
        // Waits at most five seconds. No answer in that time gives an error reply, which leads to
        // the fallback below, as does a bus without a file manager.
        auto pending = bus.asyncCall(message, 5000);
        auto replying = qCoro(pending).waitForFinished();
        const QDBusMessage reply = co_await std::move(replying);
        if (reply.type() == QDBusMessage::ReplyMessage) {
            co_return true;
        }
    }
    // Opens the parent folder, not the file, which would start the program for its type.
    co_return QDesktopServices::openUrl(QUrl::fromLocalFile(file.absolutePath()));
}

} // namespace zuvo::desktop
