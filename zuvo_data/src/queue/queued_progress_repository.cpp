/*
 * Turns a progress report into a path and a JSON body and hands both to the queue, with merge as
 * the rule for joining it to a waiting row. When merge gives none, the queue stores the prepared
 * body as a new row.
 */
#include "zuvo_data/src/queue/queued_progress_repository.h"

#include <cstdio>

namespace zuvo::data {

namespace {
// Truncates toward zero before any summing, so two reports of 1500 ms fold to 2 s.
qint64 wholeSeconds(std::chrono::milliseconds d) {
    return std::chrono::duration_cast<std::chrono::seconds>(d).count();
}
} // namespace

QString QueuedProgressRepository::pathFor(qint64 lessonId) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "/v1/lessons/%lld/progress", lessonId);
    return QString::fromLatin1(text, n);
}

QString QueuedProgressRepository::bodyText(std::chrono::milliseconds position,
                                           std::chrono::milliseconds watchedDelta) {
    char text[96];
    // The fixed text is 46 characters and each number at most 20, so the result fits the buffer
    // and n is its true length.
    const int n = std::snprintf(text, sizeof text,
                                "{\"position_seconds\":%lld,\"watched_delta_seconds\":%lld}",
                                qint64(wholeSeconds(position)), qint64(wholeSeconds(watchedDelta)));
    return QString::fromLatin1(text, n);
}

std::optional<nlohmann::ordered_json>
QueuedProgressRepository::merge(const std::optional<QString>& oldBody,
                                std::chrono::milliseconds position,
                                std::chrono::milliseconds watchedDelta) {
    std::optional<nlohmann::ordered_json> old;
    try {
        old = MutationQueue::decodeBody(oldBody);
    } catch (const nlohmann::json::exception&) {
        // Text that does not parse must not stop the new report: giving none leaves that row alone
        // and queues another.
        return std::nullopt;
    }
    if (!old) {
        return std::nullopt;
    }
    const auto found = old->find("watched_delta_seconds");
    if (found == old->end() || !found->is_number_integer()) {
        return std::nullopt;
    }
    const qint64 sum = found->get<qint64>() + wholeSeconds(watchedDelta);
    // The cap itself still folds: 3590 + 10 = 3600 is kept in the row, 3590 + 11 = 3601 starts a
    // new one.
    if (sum > maxDeltaSeconds) {
        return std::nullopt;
    }
    // Built afresh with the members in bodyText's order; anything else the old body held is
    // dropped.
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    out["position_seconds"] = wholeSeconds(position);
    out["watched_delta_seconds"] = sum;
    return out;
}

QCoro::Task<> QueuedProgressRepository::record(qint64 lessonId, std::chrono::milliseconds position,
                                               std::chrono::milliseconds watchedDelta) {
    // The lambda runs later on the database worker, so it captures the two durations by value and
    // calls only the static merge.
    return queue_.foldOrEnqueue(pathFor(lessonId), bodyText(position, watchedDelta),
                                [position, watchedDelta](const std::optional<QString>& old) {
                                    return merge(old, position, watchedDelta);
                                });
}

} // namespace zuvo::data
