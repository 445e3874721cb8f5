/*
 * Turns a key press into one of this object's signals: each call fills a set of actions that emit
 * them and lets PlayerShortcuts pick the one for the key.
 */
#include "zuvo_feature_learn/src/player_keys.h"

#include "zuvo_feature_learn/src/player_shortcuts.h"

namespace zuvo::feature::learn {

bool PlayerKeys::handle(int key, int modifiers) {
    PlayerShortcuts::Actions a{
        .togglePlay = [this] { emit togglePlay(); },
        .seekBy = [this](auto d) { emit seekBy(std::chrono::duration<double>(d).count()); },
        .seekToFraction = [this](double f) { emit seekToFraction(f); },
        .stepVolume = [this](double s) { emit stepVolume(s); },
        .toggleMute = [this] { emit toggleMute(); },
        .toggleFullscreen = [this] { emit toggleFullscreen(); },
        .exitFullscreen = {},
        .toggleCaptions = [this] { emit toggleCaptions(); },
        .stepSpeed = [this](int s) { emit stepSpeed(s); },
        .nextLesson = {},
    };
    // An action left empty makes PlayerShortcuts answer false, so Escape outside fullscreen stays
    // free for the enclosing handlers.
    if (fullscreen_) {
        a.exitFullscreen = [this] { emit exitFullscreen(); };
    }
    if (hasNextLesson_) {
        a.nextLesson = [this] { emit nextLesson(); };
    }
    return PlayerShortcuts::handle(key, Qt::KeyboardModifiers(modifiers), a);
}

} // namespace zuvo::feature::learn
