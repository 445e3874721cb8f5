/*
 * Turns the stored copies, the cap and the free space into the values the downloads screen shows,
 * and carries out its actions. The model keeps the latest copies controller, cap and setter; each
 * follow method replaces one and emits pageChanged, and page() computes the whole page from them
 * on demand. A new cap is stored first, and the copies are listed again after that.
 */
#include "zuvo_feature_learn/src/downloads_providers.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_player/src/learn_copy.h"

#include <QPointer>
#include <algorithm>

namespace zuvo::feature::learn {

namespace {
constexpr qint64 kGibibyte = 1'073'741'824;
constexpr qint64 kLowSpaceBytes = 524'288'000; // 500 MiB
} // namespace

QString DownloadsDesktopCopy::capLabel(qint64 bytes) {
    // Integer division drops any part of a gibibyte: 21474836480 gives 20, and 1.5 GiB would read
    // as 1.
    return core::Fa::number(bytes / kGibibyte) + QStringLiteral(" گیگابایت");
}

QString DownloadsDesktopCopy::usedOfCap(qint64 used, qint64 cap) {
    return player::DownloadCopy::size(used) + QStringLiteral(" از ") + capLabel(cap);
}

QString DownloadsDesktopCopy::held(qint64 count) {
    return core::Fa::counted(count, QStringLiteral("درس روی این دستگاه"));
}

// The order matters: capLabels, selectedCap and the index given to chooseCap() all count places in
// this list.
const QList<qint64>& cacheCapChoices() {
    static const QList<qint64> choices{5 * kGibibyte, 10 * kGibibyte, 20 * kGibibyte,
                                       50 * kGibibyte, 100 * kGibibyte};
    return choices;
}

DownloadsPage DownloadsPage::of(const DownloadsState& state, qint64 cap, bool capSettable) {
    DownloadsPage page;
    page.loading = state.loading;
    for (const auto& copy : state.copies) {
        // The keys are the names by which readers look up a row's values. A copy neither failed
        // nor ready has both flags false.
        page.rows.append(QVariantMap{
            {QStringLiteral("lessonId"), copy.lesson.lessonId},
            {QStringLiteral("courseSlug"), copy.lesson.courseSlug},
            {QStringLiteral("lessonTitle"), copy.lesson.lessonTitle},
            {QStringLiteral("courseTitle"), copy.lesson.courseTitle},
            {QStringLiteral("size"), player::DownloadCopy::size(copy.bytes)},
            {QStringLiteral("failed"), copy.status == domain::DownloadStatus::failed},
            {QStringLiteral("openable"), copy.status == domain::DownloadStatus::ready},
        });
    }
    const qint64 total = state.totalBytes();
    page.used = DownloadsDesktopCopy::usedOfCap(total, cap);
    page.overCap = total > cap;
    // 5 GiB under a 20 GiB cap gives 0.25, and 30 GiB is held at 1.0 while overCap tells of the
    // excess. A cap of zero or less skips the division and counts as full.
    page.fill = cap <= 0 ? 1.0 : std::clamp(double(total) / double(cap), 0.0, 1.0);
    page.held = DownloadsDesktopCopy::held(state.copies.size());
    // A negative freeBytes does not count as low space, and neither does exactly 500 MiB.
    page.lowSpace = state.freeBytes >= 0 && state.freeBytes < kLowSpaceBytes;
    for (qint64 choice : cacheCapChoices()) {
        page.capLabels.append(DownloadsDesktopCopy::capLabel(choice));
    }
    // 20 GiB gives 2; a cap that is not among the choices gives -1.
    page.selectedCap = int(cacheCapChoices().indexOf(cap));
    page.capSettable = capSettable;
    return page;
}

DownloadsPage DownloadsScreenModel::page() const {
    return DownloadsPage::of(controller_ ? controller_->state() : DownloadsState{}, cap_,
                             setter_.has_value());
}

void DownloadsScreenModel::follow(std::shared_ptr<DownloadsController> c) {
    controller_ = std::move(c);
    emit pageChanged();
}

void DownloadsScreenModel::followCap(qint64 cap) {
    cap_ = cap;
    emit pageChanged();
}

void DownloadsScreenModel::followSetter(std::optional<SetCacheCap> setter) {
    setter_ = std::move(setter);
    emit pageChanged();
}

// Does nothing until a controller is followed; the task runs detached, so the caller does not wait
// for it.
void DownloadsScreenModel::refresh() {
    if (controller_) {
        core::runDetached(controller_->refresh(), "downloads refresh");
    }
}

void DownloadsScreenModel::remove(qint64 lessonId) {
    if (controller_) {
        core::runDetached(controller_->remove(lessonId), "download removal");
    }
}

void DownloadsScreenModel::removeAll() {
    if (controller_) {
        core::runDetached(controller_->removeAll(), "downloads removal");
    }
}

// Needs both a valid place in the list and a setter; otherwise the choice is dropped silently.
void DownloadsScreenModel::chooseCap(int index) {
    if (index >= 0 && index < cacheCapChoices().size() && setter_) {
        core::runDetached(setCap(cacheCapChoices()[index]), "cache cap");
    }
}

QCoro::Task<> DownloadsScreenModel::setCap(qint64 bytes) {
    // The model may be destroyed while the store is awaited, so `self` is checked before members
    // are used again.
    QPointer self = this;
    const auto setter = setter_;
    if (!setter) {
        co_return;
    }
    // An exception from the setter ends here, and the refresh below then shows what is really
    // stored.
    try {
        auto store = (*setter)(bytes);
        co_await std::move(store);
    } catch (...) {
    }
    if (!self) {
        co_return;
    }
    // Copies the new cap removed go from the list.
    if (auto controller = controller_) {
        // Holding the controller locally lets the refresh finish on it even if follow() replaces
        // the member meanwhile.
        auto refresh = controller->refresh();
        co_await std::move(refresh);
    }
}

} // namespace zuvo::feature::learn
