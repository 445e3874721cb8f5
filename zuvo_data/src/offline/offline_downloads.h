#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/offline/offline.h"

#include <QList>
#include <QString>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// Lessons kept on the machine for viewing without a connection, one copy per lesson.
class OfflineDownloads {
public:
    using Progress = std::function<void(const domain::OfflineDownload&)>;

    virtual ~OfflineDownloads() = default;

    // Every copy of the account.
    virtual QCoro::Task<QList<domain::OfflineDownload>> list() = 0;
    virtual QCoro::Task<std::optional<domain::OfflineDownload>> forLesson(qint64 lessonId) = 0;
    // Fetches the lesson (resuming a copy that stopped part-way); Ok with the ready copy.
    virtual Outcome<domain::OfflineDownload> download(domain::OfflineLessonRef lesson,
                                                      Progress onProgress) = 0;
    // Removes the copy and its files, then releases it at the service.
    virtual QCoro::Task<> deleteCopy(qint64 lessonId) = 0;
    // Removes every copy and its files, without releases.
    virtual QCoro::Task<> deleteAll() = 0;
    // The full path of a ready copy's local playlist, or none.
    virtual QCoro::Task<std::optional<QString>> playablePath(qint64 lessonId) = 0;
    // Free bytes on the disk of the downloads; -1 when they cannot be measured.
    virtual QCoro::Task<qint64> freeBytes() = 0;
    // Removes the least recently played copies while the total is above the cache cap.
    virtual QCoro::Task<> enforceCacheCap() = 0;
};

} // namespace zuvo::data
