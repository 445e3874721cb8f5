#pragma once

#include "zuvo_api/src/api/lesson_download_api.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_core/src/media_trust.h"
#include "zuvo_data/src/db/zuvo_database.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/offline/offline_downloads.h"
#include "zuvo_data/src/offline/offline_platform.h"

#include <QByteArray>
#include <chrono>
#include <functional>
#include <memory>

namespace zuvo::data {

// What one segment may take: its size, and the least it must bring in each window.
struct OfflineSegmentLimits {
    qint64 maxSegmentBytes = qint64(256) * 1024 * 1024;
    qint64 stallBytes = 1024;
    std::chrono::milliseconds stallWindow{30000};
};

// One account's offline copies: a private folder per lesson under `root` ("seg-N.ts", the key
// and initialisation files its tags name, "index.m3u8", ".last-played", and ".source.m3u8",
// the playlist the segments came from) and a row in `offline_copies`. A segment is streamed to
// a hidden file as it arrives and counts as stored only once synced whole at the length the
// server declared; a resume against another playlist starts the copy again. Removing a copy
// while it downloads (or dropping the service) cancels that download; it ends with Err and
// saves nothing after.
class OfflineDownloadService final : public OfflineDownloads {
public:
    using SegmentLimits = OfflineSegmentLimits;

    // The cache cap in bytes, read at each eviction; 0 or less keeps everything.
    using CapFunction = std::function<qint64()>;

    OfflineDownloadService(std::shared_ptr<ZuvoDatabase> db, api::LessonDownloadApi downloadApi,
                           std::shared_ptr<DeviceIdentity> deviceIdentity, QString root,
                           CapFunction cap, std::shared_ptr<OfflinePlatform> platform,
                           std::shared_ptr<api::HttpClient> segmentClient = makeSegmentClient(),
                           SegmentLimits limits = {});
    ~OfflineDownloadService() override;
    OfflineDownloadService(const OfflineDownloadService&) = delete;
    OfflineDownloadService& operator=(const OfflineDownloadService&) = delete;

    // The client segments are fetched with: no base address, no interceptors, the default
    // time-outs, media trust (the system's authorities plus `extraAuthoritiesPem`).
    static std::shared_ptr<api::HttpClient> makeSegmentClient();
    static std::shared_ptr<api::HttpClient> makeSegmentClient(const QByteArray& extraAuthoritiesPem,
                                                              api::Timeouts timeouts = {});
    static std::shared_ptr<api::HttpClient>
    makeSegmentClient(std::shared_ptr<core::MediaTrust> trust, api::Timeouts timeouts = {});

    const QString& root() const;

    QCoro::Task<QList<domain::OfflineDownload>> list() override;
    QCoro::Task<std::optional<domain::OfflineDownload>> forLesson(qint64 lessonId) override;
    Outcome<domain::OfflineDownload> download(domain::OfflineLessonRef lesson,
                                              Progress onProgress) override;
    QCoro::Task<> deleteCopy(qint64 lessonId) override;
    QCoro::Task<> deleteAll() override;
    QCoro::Task<std::optional<QString>> playablePath(qint64 lessonId) override;
    QCoro::Task<qint64> freeBytes() override;
    QCoro::Task<> enforceCacheCap() override;

    struct State;

private:
    std::shared_ptr<State> state_;
};

} // namespace zuvo::data
