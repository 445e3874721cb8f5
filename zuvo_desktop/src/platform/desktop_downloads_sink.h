#pragma once

#include "zuvo_data/src/files/attachment_sink.h"

#include <QDBusConnection>
#include <QDir>
#include <QString>
#include <optional>

namespace zuvo::desktop {

// Saved files go to the user's Downloads folder (else Documents) under a name no file has;
// `reveal` asks the file manager over D-Bus to show one, else opens its folder.
class DesktopDownloadsSink final : public data::AttachmentSink {
public:
    // `folder` and `bus` replace the platform's (tests).
    explicit DesktopDownloadsSink(QString folder = {}, std::optional<QDBusConnection> bus = {});

    // Creates the folder when needed; throws core::StorageError when it cannot (saying why),
    // std::runtime_error when the platform names none.
    QCoro::Task<QString> pathFor(QString fileName) override;
    QCoro::Task<bool> reveal(QString path) override;

    // The last path component, without control or reserved characters and without marks that
    // turn the text's direction, trimmed; "download" when nothing usable is left.
    static QString sanitise(const QString& name);
    // The first of name, "base (۲).ext" ... "base (۹۹).ext" that is no file, then a
    // unique-named one; the base is cut (between letters) so that each name fits a folder.
    static QString freePath(const QDir& folder, const QString& cleanName);

private:
    QString folder_;
    std::optional<QDBusConnection> bus_;
};

} // namespace zuvo::desktop
