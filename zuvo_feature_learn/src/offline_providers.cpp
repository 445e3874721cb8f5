/*
 * Keeps the known offline copies in step with the download port and derives the texts and states
 * shown for them. One controller holds the list of copies and the free space, the other the copy
 * of a single lesson. Both accept a null port, read once shortly after construction and publish
 * whole states. In the lesson's controller a busy flag admits one download or removal at a time,
 * and a refresh that ends meanwhile does not overwrite it.
 */
#include "zuvo_feature_learn/src/offline_providers.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_player/src/learn_copy.h"

#include <QPointer>
#include <QTimer>
#include <cmath>

namespace zuvo::feature::learn {

using domain::DownloadStatus;
using domain::OfflineDownload;

qint64 DownloadsState::totalBytes() const {
    qint64 total = 0;
    for (const auto& copy : copies) {
        total += copy.bytes;
    }
    return total;
}

DownloadsController::DownloadsController(state::Ref ref,
                                         std::shared_ptr<data::OfflineDownloads> port)
    : ref_(ref), port_(std::move(port)) {
    // The first read waits for the event loop, so it starts after construction; with this as the
    // context, the timer is dropped if the object goes first.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "downloads refresh"); });
}

QCoro::Task<> DownloadsController::refresh() {
    QPointer self = this;
    auto port = port_;
    if (!port) {
        // Without a port the state is settled at once: no copies, free space unknown (-1) and
        // nothing loading.
        publish({{}, -1, false});
        co_return;
    }
    DownloadsState next = state_;
    next.loading = false;
    // The outer try catches a call that throws before it returns its task. The state is still
    // published with loading off, so the list does not stay in its loading state.
    try {
        // Both calls are made before the first wait so that they overlap, and each result has its
        // own try: when the listing fails the known copies stay, and the free space is still read.
        auto listCall = port->list();
        auto freeCall = port->freeBytes();
        try {
            auto copies = co_await std::move(listCall);
            next.copies = std::move(copies);
        } catch (...) {
        }
        try {
            next.freeBytes = co_await std::move(freeCall);
        } catch (...) {
            next.freeBytes = -1;
        }
    } catch (...) {
    }
    if (self && !released_) {
        publish(std::move(next));
    }
}

// A failed deletion is not reported; the refresh that follows shows what is really stored.
QCoro::Task<> DownloadsController::remove(qint64 lessonId) {
    QPointer self = this;
    if (auto port = port_) {
        try {
            auto call = port->deleteCopy(lessonId);
            co_await std::move(call);
        } catch (...) {
        }
    }
    if (self && !released_) {
        auto call = refresh();
        co_await std::move(call);
    }
}

// Works like remove(): errors are dropped and the refresh shows which copies are left.
QCoro::Task<> DownloadsController::removeAll() {
    QPointer self = this;
    if (auto port = port_) {
        try {
            auto call = port->deleteAll();
            co_await std::move(call);
        } catch (...) {
        }
    }
    if (self && !released_) {
        auto call = refresh();
        co_await std::move(call);
    }
}

// Rounded to the nearest whole: 1 of 3 gives 33 and 2 of 3 gives 67. A total of 0 or less gives 0,
// which also avoids dividing by zero.
int LessonDownloadState::percent() const {
    if (!download || download->total <= 0) {
        return 0;
    }
    return int(std::lround(double(download->done) * 100.0 / download->total));
}

QString LessonDownloadState::face() const {
    if (!download) {
        return QStringLiteral("idle");
    }
    switch (download->status) {
    case DownloadStatus::downloading:
        return QStringLiteral("progress");
    case DownloadStatus::failed:
        return QStringLiteral("retry");
    case DownloadStatus::ready:
        return QStringLiteral("stored");
    // A queued copy looks the same as no copy at all.
    case DownloadStatus::queued:
        break;
    }
    return QStringLiteral("idle");
}

// Chosen by face() and not by the status, so the text and the face cannot disagree; a queued copy
// gets the idle text too.
QString LessonDownloadState::label() const {
    const QString f = face();
    if (f == QLatin1String("progress")) {
        return downloadingLabel(*this);
    }
    if (f == QLatin1String("retry")) {
        return QStringLiteral("دانلود ناتمام — دوباره تلاش کنید");
    }
    if (f == QLatin1String("stored")) {
        return QStringLiteral("دانلود شد");
    }
    return QStringLiteral("دانلود آفلاین");
}

LessonDownloadController::LessonDownloadController(state::Ref ref,
                                                   std::shared_ptr<data::OfflineDownloads> port,
                                                   qint64 lessonId)
    : ref_(ref), port_(std::move(port)), lessonId_(lessonId) {
    QTimer::singleShot(0, this,
                       [this] { core::runDetached(refresh(), "lesson download refresh"); });
}

// Unlike the list's refresh, this one does not catch errors of the port: they pass to whoever
// awaits the task, and the state stays as it was.
QCoro::Task<> LessonDownloadController::refresh() {
    QPointer self = this;
    auto port = port_;
    if (!port) {
        co_return;
    }
    auto call = port->forLesson(lessonId_);
    auto copy = co_await std::move(call);
    // A start or removal that began meanwhile keeps its state and its guard.
    if (self && !released_ && !state_.busy) {
        publish({std::move(copy), false, nullptr});
    }
}

// Sets busy in the first publish and clears it in the last, so a second start or a removal in
// between returns at the guard. With the controller gone or released, the outcome is dropped.
QCoro::Task<> LessonDownloadController::start(domain::OfflineLessonRef lesson) {
    QPointer self = this;
    auto port = port_;
    if (!port || state_.busy) {
        co_return;
    }
    publish({state_.download, true, nullptr});
    // The port may report progress after the controller is gone, so the callback tests a QPointer
    // first. Its reports keep busy set, because the download is still running.
    auto onProgress = [self](const OfflineDownload& copy) {
        if (self && !self->released_) {
            self->publish({copy, true, nullptr});
        }
    };
    core::FailurePtr failure;
    std::optional<OfflineDownload> ready;
    try {
        auto call = port->download(std::move(lesson), onProgress);
        auto result = co_await std::move(call);
        if (result.isOk()) {
            ready = result.value();
        } else {
            failure = result.failure();
        }
    } catch (...) {
        // An exception becomes an ordinary failure, so both ways of failing share the path below.
        failure = core::sharedUnknownFailure();
    }
    if (!self || released_) {
        co_return;
    }
    if (ready) {
        publish({std::move(ready), false, nullptr});
        co_return;
    }
    // The stored row, so the button offers to try again rather than showing a download
    // that no longer runs.
    std::optional<OfflineDownload> stored;
    bool read = false;
    try {
        auto call = port->forLesson(lessonId_);
        stored = co_await std::move(call);
        read = true;
    } catch (...) {
    }
    if (!self || released_) {
        co_return;
    }
    // With no row to read, the last published copy stands in, marked failed so that face() gives
    // "retry": a copy stopped at 40 of 100 keeps its numbers. A ready copy keeps its status, and
    // with no copy at all the button is idle again.
    if (!read || !stored) {
        stored = state_.download;
        if (stored && stored->status != DownloadStatus::ready) {
            stored = stored->withStatus(DownloadStatus::failed);
        }
    }
    // The row, the failure and the cleared guard go out in one state, so nobody sees one without
    // the others.
    publish({std::move(stored), false, failure});
}

// Shares the busy guard with start(), so a copy is not removed while its download runs.
QCoro::Task<> LessonDownloadController::remove() {
    QPointer self = this;
    auto port = port_;
    if (!port || state_.busy) {
        co_return;
    }
    // The copy stays in the state until the deletion succeeds, so its face does not change early.
    publish({state_.download, true, nullptr});
    try {
        auto call = port->deleteCopy(lessonId_);
        co_await std::move(call);
    } catch (...) {
        if (self && !released_) {
            // The copy is kept and the failure shown; clearing busy lets the learner try again.
            publish({state_.download, false, core::sharedUnknownFailure()});
        }
        co_return;
    }
    if (self && !released_) {
        publish({std::nullopt, false, nullptr});
    }
}

// Returns without waiting for the download; progress and outcome arrive through the published
// states.
void LessonDownloadController::startCopy(const QString& lessonTitle, const QString& courseSlug,
                                         const QString& courseTitle) {
    core::runDetached(start({lessonId_, lessonTitle, courseSlug, courseTitle}), "lesson download");
}

void LessonDownloadController::removeCopy() {
    core::runDetached(remove(), "lesson download removal");
}

// The order of the tests decides. The open lesson is "playing" even if it is done or locked, and a
// completed one is "done" before its lock is looked at.
LessonRowState LessonRowState::of(const domain::CourseLesson& lesson, qint64 currentLessonId,
                                  const QSet<qint64>& completedIds) {
    if (lesson.id == currentLessonId) {
        return playing;
    }
    if (completedIds.contains(lesson.id) || lesson.state == domain::LessonState::done) {
        return done;
    }
    // Both conditions are needed: a lesson marked locked that is accessible all the same counts as
    // available.
    if (lesson.state == domain::LessonState::locked && !lesson.isAccessible) {
        return locked;
    }
    return available;
}

QString LessonRowState::label(const domain::CourseLesson& lesson, LessonRowState state,
                              bool completed) {
    QString status;
    switch (state) {
    case done:
        status = QStringLiteral("انجام‌شده");
        break;
    case playing:
        // The state alone hides that the open lesson is completed, so the label says both.
        status = completed ? QStringLiteral("در حال پخش، انجام‌شده")
                           : QStringLiteral("در حال پخش");
        break;
    case available:
        status = lesson.isFreePreview ? QStringLiteral("پیش‌نمایش رایگان")
                                      : QStringLiteral("پخش");
        break;
    case locked:
        status = QStringLiteral("قفل");
        break;
    }
    return lesson.title + QStringLiteral("، ") + status;
}

// Makes the same choices as lessonLineRows(), but as a map for QML. The access flags are not among
// its keys.
QVariantMap LessonRowState::row(const domain::CourseLesson& lesson, qint64 currentLessonId,
                                const QSet<qint64>& completedIds) {
    static const char* const names[] = {"done", "playing", "available", "locked"};
    const LessonRowState state = of(lesson, currentLessonId, completedIds);
    const bool completed =
        completedIds.contains(lesson.id) || lesson.state == domain::LessonState::done;
    return {{QStringLiteral("id"), lesson.id},
            {QStringLiteral("title"), lesson.title},
            {QStringLiteral("duration"), lesson.duration},
            {QStringLiteral("state"), QLatin1String(names[state])},
            {QStringLiteral("completed"), completed},
            {QStringLiteral("label"), label(lesson, state, completed)}};
}

QString downloadingLabel(const LessonDownloadState& state) {
    return player::DownloadCopy::downloading(state.percent());
}

} // namespace zuvo::feature::learn
