#pragma once

#include "zuvo_data/src/offline/offline_downloads.h"
#include "zuvo_desktop/src/wake/desktop_wake_lock.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <memory>
#include <utility>

namespace zuvo::desktop {

// The one-line summary of the running downloads: how many, and their average percent.
struct TrayDownloads {
    int active = 0;
    int percent = 0;

    // "در حال دانلود ۳۵٪" while any runs, else the program's name.
    QString label() const;
    friend bool operator==(const TrayDownloads&, const TrayDownloads&) = default;
};
size_t qHash(const TrayDownloads& summary, size_t seed = 0);

// Publishes the summary; `changed` only when it differs from the last.
class TrayProgress : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const TrayDownloads& value() const { return value_; }
    void set(TrayDownloads next);

signals:
    void changed(const zuvo::desktop::TrayDownloads& value);

private:
    TrayDownloads value_;
};

// The offline-downloads port as the desktop binds it: every operation goes to `inner`
// unchanged; around each running download it holds the wake lock and counts the download
// in `progress`.
class DesktopDownloadActivity final : public data::OfflineDownloads {
public:
    DesktopDownloadActivity(std::shared_ptr<data::OfflineDownloads> inner,
                            std::shared_ptr<DesktopWakeLock> wakeLock);

    QCoro::Task<QList<domain::OfflineDownload>> list() override;
    QCoro::Task<std::optional<domain::OfflineDownload>> forLesson(qint64 lessonId) override;
    data::Outcome<domain::OfflineDownload> download(domain::OfflineLessonRef lesson,
                                                    Progress onProgress) override;
    QCoro::Task<> deleteCopy(qint64 lessonId) override;
    QCoro::Task<> deleteAll() override;
    QCoro::Task<std::optional<QString>> playablePath(qint64 lessonId) override;
    QCoro::Task<qint64> freeBytes() override;
    QCoro::Task<> enforceCacheCap() override;

    TrayProgress* progress() const;
    // Later reports change nothing.
    void dispose();

private:
    struct Shared; // what a running download still reaches after the activity has gone
    std::shared_ptr<data::OfflineDownloads> inner_;
    std::shared_ptr<DesktopWakeLock> wakeLock_;
    std::shared_ptr<Shared> shared_;
};

// None: no downloads here until the composition root binds one over the download service.
extern const state::Provider<std::shared_ptr<DesktopDownloadActivity>>
    desktopDownloadActivityProvider;

} // namespace zuvo::desktop
