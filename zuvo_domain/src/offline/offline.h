#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include <QString>
#include <QtGlobal>

namespace zuvo::domain {

// State of an offline download; its name is what the record of offline copies stores.
ZUVO_ENUM_MEMBERS(DownloadStatus, queued, downloading, ready, failed)
class DownloadStatus : public DomainEnum<enums::DownloadStatus, DownloadStatus> {
public:
    using DomainEnum::DomainEnum;
    static constexpr Value fallback = failed;
    static constexpr Value initial = queued;
    QString name() const { return wireText(); }
    // A stored text that names no member reads as failed.
    static DownloadStatus fromName(QStringView name) { return fromWire(name); }
};

// The identity of a downloaded lesson.
struct OfflineLessonRef {
    qint64 lessonId = 0;
    QString lessonTitle{};
    QString courseSlug{};
    QString courseTitle{}; // the course slug when the course's details are not at hand
};

// One download as the downloads screen sees it.
struct OfflineDownload {
    OfflineLessonRef lesson{};
    DownloadStatus status{};
    qint64 bytes = 0; // written so far
    int done = 0;     // segments stored so far
    int total = 0;    // segments in the playlist

    // A new download: downloading, nothing written yet.
    static OfflineDownload started(OfflineLessonRef lesson, int segmentCount) {
        return {std::move(lesson), DownloadStatus::downloading, 0, 0, segmentCount};
    }
    OfflineDownload withStatus(DownloadStatus newStatus) const {
        OfflineDownload copy = *this;
        copy.status = newStatus;
        return copy;
    }
    OfflineDownload withProgress(qint64 newBytes, int newDone) const {
        OfflineDownload copy = *this;
        copy.bytes = newBytes;
        copy.done = newDone;
        return copy;
    }
};

} // namespace zuvo::domain
