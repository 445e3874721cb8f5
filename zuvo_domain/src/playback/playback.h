#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>
#include <chrono>
#include <optional>

namespace zuvo::domain {

// The text laid over the video.
struct PlaybackWatermark {
    QString text{};
    double opacity = 0;            // 0 to 1
    std::chrono::seconds period{}; // how often it moves

    // Stored form: text, opacity and period in whole seconds joined by "|".
    QString stored() const;
    // Read from the right, so a text holding "|" comes back whole; none when malformed.
    static std::optional<PlaybackWatermark> fromStored(QStringView stored);
};

struct PlaybackPolicy {
    bool allowExternalDisplay = false;
    std::optional<int> maxHeight{}; // the highest height allowed for the session
};

// A playback session granted by the service.
struct PlaybackSession {
    QString sessionId{};
    qint64 lessonId = 0;
    QString token{};
    QUrl masterUrl{};
    std::chrono::seconds heartbeatInterval{};
    QList<int> renditions{}; // video heights, in the service's order
    std::optional<PlaybackWatermark> watermark{};
    PlaybackPolicy policy{};

    static constexpr int preferredCeiling = 720;

    // The largest rendition up to 720, else the first; none without renditions.
    std::optional<int> preferredHeight() const;

    PlaybackSession withHeartbeatInterval(std::chrono::seconds interval) const {
        PlaybackSession copy = *this;
        copy.heartbeatInterval = interval;
        return copy;
    }
};

// The answer to one heartbeat.
struct PlaybackHeartbeat {
    QDateTime expiresAt{};
    std::chrono::seconds interval{}; // to use from now on
    bool lessonCompleted = false;
    std::optional<int> courseProgressPct{};
};

} // namespace zuvo::domain
