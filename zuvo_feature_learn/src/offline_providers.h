#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/offline/offline_downloads.h"
#include "zuvo_data/src/prefs/preference_ports.h"
#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_learn/src/published_state.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QVariantMap>
#include <memory>
#include <optional>

namespace zuvo::feature::learn {

// Offline copies of lessons; none: offline downloads are not available on this device.
inline const state::Provider<std::shared_ptr<data::OfflineDownloads>> offlineDownloadsProvider{
    "offlineDownloadsProvider",
    [](state::Ref&) { return std::shared_ptr<data::OfflineDownloads>{}; }};

// The watermark of the last streamed lesson, shown over local copies; none: not remembered.
inline const state::Provider<std::shared_ptr<data::WatermarkMemory>> watermarkMemoryProvider{
    "watermarkMemoryProvider",
    [](state::Ref&) { return std::shared_ptr<data::WatermarkMemory>{}; }};

// What the downloads screen shows.
struct DownloadsState {
    QList<domain::OfflineDownload> copies{};
    qint64 freeBytes = -1; // -1: not measured, or no offline downloads here
    bool loading = true;   // until the first refresh has finished

    qint64 totalBytes() const;
};

// The account's offline copies, for the downloads screen.
class DownloadsController : public PublishedState<DownloadsState> {
public:
    DownloadsController(state::Ref ref, std::shared_ptr<data::OfflineDownloads> port);

    // Reads the copies and the free space again. A failed read keeps the copies shown.
    QCoro::Task<> refresh();
    QCoro::Task<> remove(qint64 lessonId);
    QCoro::Task<> removeAll();

private:
    state::Ref ref_;
    std::shared_ptr<data::OfflineDownloads> port_;
};

// Built afresh for every offline port (one per signed-in account).
inline const state::Provider<std::shared_ptr<DownloadsController>> downloadsProvider{
    "downloadsProvider", [](state::Ref& ref) {
        auto c = std::make_shared<DownloadsController>(ref, ref.watch(offlineDownloadsProvider));
        ref.notifyOn(c.get(), &DownloadsController::stateChanged);
        ref.onDispose([c] { c->release(); });
        return c;
    }};

// One lesson's offline copy, for its download button.
struct LessonDownloadState {
    Q_GADGET
    // "progress" (downloading), "idle" (none or queued), "retry" (failed), "stored" (ready).
    Q_PROPERTY(QString face READ face CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    // percent() / 100, for the progress bar.
    Q_PROPERTY(double progress READ progress CONSTANT)
    Q_PROPERTY(bool busy MEMBER busy CONSTANT)
    // The face has a tap action and nothing runs.
    Q_PROPERTY(bool actionable READ actionable CONSTANT)

public:
    std::optional<domain::OfflineDownload> download{}; // the running progress copy while it runs
    bool busy = false;                                 // a start or a removal runs
    core::FailurePtr failure{};                        // of the last start

    // The stored share of the segments, 0–100; 0 without a copy or segments.
    int percent() const;
    QString face() const;
    QString label() const;
    double progress() const { return percent() / 100.0; }
    bool actionable() const { return !busy && face() != QLatin1String("progress"); }
};

// The offline copy of one lesson: starts, resumes and removes it.
class LessonDownloadController : public PublishedState<LessonDownloadState> {
    Q_OBJECT

public:
    LessonDownloadController(state::Ref ref, std::shared_ptr<data::OfflineDownloads> port,
                             qint64 lessonId);

    qint64 lessonId() const { return lessonId_; }

    QCoro::Task<> refresh();
    // Nothing without a port or while busy. A failed download leaves the stored row (the
    // retry face) with the failure.
    QCoro::Task<> start(domain::OfflineLessonRef lesson);
    // Nothing without a port or while busy.
    QCoro::Task<> remove();

    Q_INVOKABLE void startCopy(const QString& lessonTitle, const QString& courseSlug,
                               const QString& courseTitle);
    Q_INVOKABLE void removeCopy();

private:
    state::Ref ref_;
    std::shared_ptr<data::OfflineDownloads> port_;
    qint64 lessonId_;
};

// One controller per lesson id, kept while its offline port lives, so a download goes on when
// the lesson's screen closes.
inline const state::Family<std::shared_ptr<LessonDownloadController>, qint64>
    lessonDownloadProvider{"lessonDownloadProvider",
                           [](state::Ref& ref, const qint64& lessonId) {
                               auto c = std::make_shared<LessonDownloadController>(
                                   ref, ref.watch(offlineDownloadsProvider), lessonId);
                               ref.notifyOn(c.get(), &LessonDownloadController::stateChanged);
                               ref.onDispose([c] { c->release(); });
                               return c;
                           },
                           state::Disposal::keepAlive};

// A lesson's place in the course content list beside the player.
class LessonRowState {
public:
    enum Value { done, playing, available, locked };

    constexpr LessonRowState(Value v = available) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    static LessonRowState of(const domain::CourseLesson& lesson, qint64 currentLessonId,
                             const QSet<qint64>& completedIds);

    // The row's spoken label: the title, "، " and the status words.
    static QString label(const domain::CourseLesson& lesson, LessonRowState state, bool completed);

    // What a lesson row shows: id, title, duration, state ("done", "playing", "available",
    // "locked"), completed (done on the service or in this viewing) and label.
    static QVariantMap row(const domain::CourseLesson& lesson, qint64 currentLessonId,
                           const QSet<qint64>& completedIds);

private:
    Value value_;
};

// The download button's label for a running copy: "در حال دانلود ۲۳٪".
QString downloadingLabel(const LessonDownloadState& state);

} // namespace zuvo::feature::learn
