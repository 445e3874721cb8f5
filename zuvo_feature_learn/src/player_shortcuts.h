#pragma once

#include "zuvo_player/src/player_state.h"

#include <QList>
#include <Qt>
#include <functional>
#include <optional>
#include <variant>

namespace zuvo::feature::learn {

// An intent that carries nothing, one of a kind per tag.
template <class Tag> struct BareIntent { bool operator==(const BareIntent&) const = default; };

using TogglePlayIntent = BareIntent<struct TogglePlay>;
struct SeekByIntent {
    player::Duration offset{};
    bool operator==(const SeekByIntent&) const = default;
};
struct SeekToFractionIntent {
    double fraction = 0;
    bool operator==(const SeekToFractionIntent&) const = default;
};
struct StepVolumeIntent {
    double step = 0;
    bool operator==(const StepVolumeIntent&) const = default;
};
using ToggleMuteIntent = BareIntent<struct ToggleMute>;
using ToggleFullscreenIntent = BareIntent<struct ToggleFullscreen>;
using ExitFullscreenIntent = BareIntent<struct ExitFullscreen>;
using ToggleCaptionsIntent = BareIntent<struct ToggleCaptions>;
using NextLessonIntent = BareIntent<struct NextLesson>;
struct StepSpeedIntent {
    int steps = 0;
    bool operator==(const StepSpeedIntent&) const = default;
};
// Takes the key and does nothing, so it goes no further.
using DoNothingIntent = BareIntent<struct DoNothing>;

using PlayerIntent =
    std::variant<TogglePlayIntent, SeekByIntent, SeekToFractionIntent, StepVolumeIntent,
                 ToggleMuteIntent, ToggleFullscreenIntent, ExitFullscreenIntent,
                 ToggleCaptionsIntent, NextLessonIntent, StepSpeedIntent, DoNothingIntent>;

// One key with its exact modifiers.
struct PlayerKeyEntry {
    int key = 0;
    Qt::KeyboardModifiers modifiers{};
    PlayerIntent intent{};
};

// The lesson player's keys while its video surface has focus.
class PlayerShortcuts {
public:
    // What the stage does for each intent. Exit fullscreen and next lesson may be empty:
    // their keys then pass on.
    struct Actions {
        std::function<void()> togglePlay;
        std::function<void(player::Duration)> seekBy;
        std::function<void(double)> seekToFraction;
        std::function<void(double)> stepVolume;
        std::function<void()> toggleMute;
        std::function<void()> toggleFullscreen;
        std::function<void()> exitFullscreen;
        std::function<void()> toggleCaptions;
        std::function<void(int)> stepSpeed;
        std::function<void()> nextLesson;
    };

    // Built once, shared by every player.
    static const QList<PlayerKeyEntry>& map();
    // The entry's intent for a key press: the key with exactly its modifiers (the number-pad
    // flag counts as one), or none.
    static std::optional<PlayerIntent> intentOf(int key, Qt::KeyboardModifiers modifiers);
    // Runs the action of the key's intent; false when the key is not in the map or its
    // intent has no action, so the key goes on to the enclosing handlers.
    static bool handle(int key, Qt::KeyboardModifiers modifiers, const Actions& actions);
};

} // namespace zuvo::feature::learn
