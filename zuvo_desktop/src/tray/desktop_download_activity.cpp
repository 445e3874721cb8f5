/*
 * Wraps the offline downloads so that a running download keeps the display awake and counts in one
 * tray summary. download() takes a wake-lock hold and enters the lesson in Shared; progress
 * reports then update its fraction, and both the entry and the hold go when the call returns or
 * throws. Shared::publish() averages the fractions into TrayProgress, which signals only a changed
 * value. The other operations pass straight to the wrapped port.
 */
#include "zuvo_desktop/src/tray/desktop_download_activity.h"

#include "zuvo_desktop/src/app/zuvo_app_info.h"
#include "zuvo_player/src/learn_copy.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <vector>

namespace zuvo::desktop {

using domain::OfflineDownload;

QString TrayDownloads::label() const {
    return active != 0 ? player::DownloadCopy::downloading(percent) : ZuvoAppInfo::displayName();
}

// Mixes the same two fields that operator== compares, so equal summaries hash alike.
size_t qHash(const TrayDownloads& summary, size_t seed) {
    return qHashMulti(seed, summary.active, summary.percent);
}

void TrayProgress::set(TrayDownloads next) {
    // Whole percents keep the signal rare: 35.1 and 35.4 both arrive as 35. The value is stored
    // before the signal, so a slot that calls value() reads the new one.
    if (next != value_) {
        value_ = next;
        emit changed(value_);
    }
}

struct DesktopDownloadActivity::Shared {
    std::vector<std::pair<qint64, double>> fractions; // in the order the downloads began
    TrayProgress progress;
    bool disposed = false;

    void set(qint64 lessonId, double fraction) {
        // A lesson has at most one entry, so a further report overwrites its fraction and keeps
        // its place.
        auto at = std::find_if(fractions.begin(), fractions.end(),
                               [&](const auto& f) { return f.first == lessonId; });
        if (at == fractions.end()) {
            fractions.emplace_back(lessonId, fraction);
        } else {
            at->second = fraction;
        }
        publish();
    }
    void remove(qint64 lessonId) {
        std::erase_if(fractions, [&](const auto& f) { return f.first == lessonId; });
        publish();
    }
    void publish() {
        if (disposed) {
            return;
        }
        // Back to the idle summary; this also keeps the average below from dividing by zero.
        if (fractions.empty()) {
            progress.set({});
            return;
        }
        double sum = 0;
        for (const auto& f : fractions) {
            sum += f.second;
        }
        const int active = int(fractions.size());
        // Each download weighs the same whatever its size: fractions 0.5 and 0.25 give 37.5,
        // rounded to 38. The clamp covers a report whose done exceeds its total.
        const long percent = std::lround(sum / active * 100);
        progress.set({active, int(std::clamp(percent, 0L, 100L))});
    }
};

DesktopDownloadActivity::DesktopDownloadActivity(std::shared_ptr<data::OfflineDownloads> inner,
                                                 std::shared_ptr<DesktopWakeLock> wakeLock)
    : inner_(std::move(inner)), wakeLock_(std::move(wakeLock)),
      shared_(std::make_shared<Shared>()) {}

// The pointer leads into shared_ and is not the caller's to delete.
TrayProgress* DesktopDownloadActivity::progress() const {
    return &shared_->progress;
}

void DesktopDownloadActivity::dispose() {
    shared_->disposed = true;
}

data::Outcome<OfflineDownload> DesktopDownloadActivity::download(domain::OfflineLessonRef lesson,
                                                                 Progress onProgress) {
    // What the download needs after the activity may have gone.
    auto inner = inner_;
    auto shared = shared_;
    auto hold = wakeLock_->hold();
    // Read here because `lesson` is moved into the call below.
    const qint64 id = lesson.lessonId;
    shared->set(id, 0.0);
    Progress report = [shared, id, onProgress](const OfflineDownload& d) {
        // A total of zero counts as no progress instead of being divided by; 30 of 120 gives 0.25.
        shared->set(id, d.total > 0 ? double(d.done) / d.total : 0.0);
        if (onProgress) {
            onProgress(d);
        }
    };
    // Kept outside the try so that the entry and the hold are gone before the caller receives the
    // result. A failure carried in the Result takes this path too; only exceptions reach the
    // catch.
    std::optional<core::Result<OfflineDownload>> result;
    try {
        auto call = inner->download(std::move(lesson), std::move(report));
        result.emplace(co_await std::move(call));
    } catch (...) {
        shared->remove(id);
        hold->release();
        throw;
    }
    shared->remove(id);
    hold->release();
    co_return std::move(*result);
}

QCoro::Task<QList<OfflineDownload>> DesktopDownloadActivity::list() {
    return inner_->list();
}
QCoro::Task<std::optional<OfflineDownload>> DesktopDownloadActivity::forLesson(qint64 lessonId) {
    return inner_->forLesson(lessonId);
}
QCoro::Task<> DesktopDownloadActivity::deleteCopy(qint64 lessonId) {
    return inner_->deleteCopy(lessonId);
}
QCoro::Task<> DesktopDownloadActivity::deleteAll() {
    return inner_->deleteAll();
}
QCoro::Task<std::optional<QString>> DesktopDownloadActivity::playablePath(qint64 lessonId) {
    return inner_->playablePath(lessonId);
}
QCoro::Task<qint64> DesktopDownloadActivity::freeBytes() {
    return inner_->freeBytes();
}
QCoro::Task<> DesktopDownloadActivity::enforceCacheCap() {
    return inner_->enforceCacheCap();
}

const state::Provider<std::shared_ptr<DesktopDownloadActivity>> desktopDownloadActivityProvider{
    "desktopDownloadActivityProvider",
    [](state::Ref&) -> std::shared_ptr<DesktopDownloadActivity> { return nullptr; }};

} // namespace zuvo::desktop
