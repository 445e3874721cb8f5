#pragma once

#include "zuvo_api/src/api/lesson_download_api.h"
#include "zuvo_api/src/client/http_client.h"
#include "zuvo_data/src/db/zuvo_database.h"
#include "zuvo_data/src/identity/device_identity.h"
#include "zuvo_data/src/offline/offline_downloads.h"
#include "zuvo_data/src/offline/offline_platform.h"

#include <QByteArray>
#include <functional>
#include <memory>

namespace zuvo::data {

// One account's offline copies: a folder per lesson under `root` ("seg-N.ts", "index.m3u8",
// ".last-played") and a row in `offline_copies`. Files are written to a hidden ".part" file,
// flushed and renamed, so a cut-off write never counts as stored. Removing a copy while it
// downloads (or dropping the service) cancels that download; it ends with Err and saves nothing
// after.
class OfflineDownloadService final : public OfflineDownloads {
public:
    // The cache cap in bytes, read at each eviction; 0 or less keeps everything.
    using CapFunction = std::function<qint64()>;

    OfflineDownloadService(std::shared_ptr<ZuvoDatabase> db, api::LessonDownloadApi downloadApi,
                           std::shared_ptr<DeviceIdentity> deviceIdentity, QString root,
                           CapFunction cap, std::shared_ptr<OfflinePlatform> platform,
                           std::shared_ptr<api::HttpClient> segmentClient = makeSegmentClient());
    ~OfflineDownloadService() override;
    OfflineDownloadService(const OfflineDownloadService&) = delete;
    OfflineDownloadService& operator=(const OfflineDownloadService&) = delete;

    // The client segments are fetched with: no base address, no interceptors, the default
    // time-outs, media trust (the system's authorities plus `extraAuthoritiesPem`).
    static std::shared_ptr<api::HttpClient> makeSegmentClient();
    static std::shared_ptr<api::HttpClient> makeSegmentClient(const QByteArray& extraAuthoritiesPem,
                                                              api::Timeouts timeouts = {});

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
