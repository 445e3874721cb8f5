/*
 * Builds the downloads screen's values from a DownloadsState: one row for each copy, and a summary
 * that measures their total against the cap. Both are pure snapshots, to be built again whenever
 * the state, the cap or the setter changes.
 */
#include "zuvo_feature_learn/src/downloads_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_player/src/learn_copy.h"

#include <algorithm>

namespace zuvo::feature::learn {

namespace {
constexpr qint64 kGibibyte = 1'073'741'824;
constexpr qint64 kLowSpaceBytes = 524'288'000; // 500 MiB
} // namespace

QString DownloadsDesktopCopy::capLabel(qint64 bytes) {
    // Whole gibibytes only, rounded down: 10737418240 gives 10.
    return core::Fa::number(bytes / kGibibyte) + QStringLiteral(" گیگابایت");
}

QString DownloadsDesktopCopy::usedOfCap(qint64 used, qint64 cap) {
    return player::DownloadCopy::size(used) + QStringLiteral(" از ") + capLabel(cap);
}

QString DownloadsDesktopCopy::held(qint64 count) {
    return core::Fa::counted(count, QStringLiteral("درس روی این دستگاه"));
}

const QList<qint64>& cacheCapChoices() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<qint64> choices{5 * kGibibyte, 10 * kGibibyte, 20 * kGibibyte,
                                       50 * kGibibyte, 100 * kGibibyte};
    return choices;
}

// Rows keep the order of state.copies, and no copy is left out: a failed one is listed with
// `failed` set and `openable` false.
QList<DownloadRow> downloadRows(const DownloadsState& state) {
    QList<DownloadRow> rows;
    for (const auto& copy : state.copies) {
        DownloadRow row;
        row.lessonId = copy.lesson.lessonId;
        row.courseSlug = copy.lesson.courseSlug;
        row.lessonTitle = copy.lesson.lessonTitle;
        row.courseTitle = copy.lesson.courseTitle;
        row.size = player::DownloadCopy::size(copy.bytes);
        row.failed = copy.status == domain::DownloadStatus::failed;
        row.openable = copy.status == domain::DownloadStatus::ready;
        rows.append(row);
    }
    return rows;
}

DownloadsSummary DownloadsSummary::of(const DownloadsState& state, qint64 cap, bool capSettable) {
    DownloadsSummary summary;
    summary.loading = state.loading;
    summary.hasCopies = !state.copies.isEmpty();
    const qint64 total = state.totalBytes();
    summary.used = DownloadsDesktopCopy::usedOfCap(total, cap);
    // Strictly more: a total equal to the cap fills the meter without being over it.
    summary.overCap = total > cap;
    // The cap is tested first to avoid dividing by zero. With a 10 GiB cap, 4 GiB gives 0.4 and 12
    // GiB is cut to 1.0.
    summary.fill = cap <= 0 ? 1.0 : std::clamp(double(total) / double(cap), 0.0, 1.0);
    summary.held = DownloadsDesktopCopy::held(state.copies.size());
    // Negative free space is kept out, so it raises no warning.
    summary.lowSpace = state.freeBytes >= 0 && state.freeBytes < kLowSpaceBytes;
    for (qint64 choice : cacheCapChoices()) {
        summary.capLabels.append(DownloadsDesktopCopy::capLabel(choice));
    }
    // The place matches capLabels, which is filled from the same list: 50 GiB gives 3.
    summary.selectedCap = int(cacheCapChoices().indexOf(cap));
    summary.capSettable = capSettable;
    return summary;
}

} // namespace zuvo::feature::learn
