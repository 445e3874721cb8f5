/*
 * Converts download states to names and back. Reading compares against name() itself, so both
 * directions share one spelling.
 */
#include "zuvo_domain/src/offline/offline.h"

namespace zuvo::domain {

QString DownloadStatus::name() const {
    switch (value_) {
    case queued:
        return QStringLiteral("queued");
    case downloading:
        return QStringLiteral("downloading");
    case ready:
        return QStringLiteral("ready");
    case failed:
        return QStringLiteral("failed");
    }
    return QStringLiteral("failed");
}

DownloadStatus DownloadStatus::fromName(QStringView name) {
    // A state missing from this list would be written by name() but read back as failed.
    for (Value v : {queued, downloading, ready, failed}) {
        if (name == DownloadStatus(v).name()) {
            return v;
        }
    }
    return failed;
}

} // namespace zuvo::domain
