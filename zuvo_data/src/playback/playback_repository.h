#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/playback/playback.h"

#include <chrono>

namespace zuvo::data {

// The service side of streaming one lesson: a session for this device, then heartbeats.
class PlaybackRepository {
public:
    virtual ~PlaybackRepository() = default;

    virtual Outcome<domain::PlaybackSession> open(qint64 lessonId) = 0;
    // Reports the position and the time watched since the last report, in whole seconds.
    virtual Outcome<domain::PlaybackHeartbeat> beat(domain::PlaybackSession session,
                                                    std::chrono::milliseconds position,
                                                    std::chrono::milliseconds watched) = 0;
};

} // namespace zuvo::data
