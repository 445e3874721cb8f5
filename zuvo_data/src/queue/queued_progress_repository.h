#pragma once

#include "zuvo_data/src/queue/mutation_queue.h"
#include "zuvo_data/src/queue/progress_repository.h"

#include <QString>
#include <nlohmann/json.hpp>
#include <optional>

namespace zuvo::data {

// Queues lesson progress in the outbox, folding consecutive reports of a lesson into one row
// while that row has never been deferred, is not being sent and stays within an hour.
class QueuedProgressRepository : public ProgressRepository {
public:
    // The most watched time one row reports.
    static constexpr qint64 maxDeltaSeconds = 3600;

    explicit QueuedProgressRepository(MutationQueue& queue) : queue_(queue) {}

    QCoro::Task<> record(qint64 lessonId, std::chrono::milliseconds position,
                         std::chrono::milliseconds watchedDelta) override;

    // "/v1/lessons/<id>/progress"
    static QString pathFor(qint64 lessonId);
    // The stored text of {"position_seconds", "watched_delta_seconds"}, both truncated to
    // whole seconds, written out without building a JSON value.
    static QString bodyText(std::chrono::milliseconds position,
                            std::chrono::milliseconds watchedDelta);
    // The old row's body with the new position and the summed delta; none when the old body
    // has no integer delta or the sum passes the cap.
    static std::optional<nlohmann::ordered_json> merge(const std::optional<QString>& oldBody,
                                                       std::chrono::milliseconds position,
                                                       std::chrono::milliseconds watchedDelta);

private:
    MutationQueue& queue_;
};

} // namespace zuvo::data
