/*
 * Checks the player's keyboard handling in its two steps. The first maps a key and its modifiers
 * to an intent, or to none. The second runs the matching action and returns whether the key was
 * taken, so that an untaken key can go on to other handlers. An action left empty means it is not
 * available at the moment.
 */
#include "zuvo_feature_learn/src/player_shortcuts.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace zuvo::feature::learn;
using namespace std::chrono_literals;

namespace {

// An empty intent means that the key is not the player's.
struct Case {
    const char* name;
    int key;
    Qt::KeyboardModifiers modifiers;
    std::optional<PlayerIntent> intent;
};

} // namespace

TEST(PlayerShortcuts, MapsKeysWithTheirExactModifiers) {
    const Qt::KeyboardModifiers none{};
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // Modifiers must match exactly, so that combinations with Ctrl, Alt or Meta stay free for
    // others. Shifted punctuation is listed twice because a keyboard layout may report either the
    // base key or the shifted character. Number pad digits carry their own modifier and therefore
    // do not seek.
    const Case cases[] = {
        {"space", Qt::Key_Space, none, TogglePlayIntent{}},
        {"K", Qt::Key_K, none, TogglePlayIntent{}},
        // Not mirrored for the right-to-left page.
        {"left", Qt::Key_Left, none, SeekByIntent{-10s}},
        {"right", Qt::Key_Right, none, SeekByIntent{10s}},
        {"J", Qt::Key_J, none, SeekByIntent{-10s}},
        {"L", Qt::Key_L, none, SeekByIntent{10s}},
        {"up", Qt::Key_Up, none, StepVolumeIntent{0.1}},
        {"escape", Qt::Key_Escape, none, ExitFullscreenIntent{}},
        {"shift comma", Qt::Key_Comma, shift, StepSpeedIntent{-1}},
        {"shift less", Qt::Key_Less, shift, StepSpeedIntent{-1}},
        {"shift period", Qt::Key_Period, shift, StepSpeedIntent{1}},
        {"shift greater", Qt::Key_Greater, shift, StepSpeedIntent{1}},
        {"digit 0", Qt::Key_0, none, SeekToFractionIntent{0}},
        {"digit 5", Qt::Key_5, none, SeekToFractionIntent{0.5}},
        {"digit 9", Qt::Key_9, none, SeekToFractionIntent{0.9}},
        {"slash", Qt::Key_Slash, none, DoNothingIntent{}},
        {"group switch is not a modifier", Qt::Key_K, Qt::GroupSwitchModifier, TogglePlayIntent{}},
        {"number pad 5", Qt::Key_5, Qt::KeypadModifier, std::nullopt},
        {"shift 5", Qt::Key_5, shift, std::nullopt},
        {"ctrl K", Qt::Key_K, Qt::ControlModifier, std::nullopt},
        {"ctrl F", Qt::Key_F, Qt::ControlModifier, std::nullopt},
        {"alt left", Qt::Key_Left, Qt::AltModifier, std::nullopt},
        {"meta space", Qt::Key_Space, Qt::MetaModifier, std::nullopt},
        {"shift K", Qt::Key_K, shift, std::nullopt},
        {"comma without shift", Qt::Key_Comma, none, std::nullopt},
        {"ctrl shift period", Qt::Key_Period, shift | Qt::ControlModifier, std::nullopt},
        {"unmapped", Qt::Key_Q, none, std::nullopt},
    };
    // The key code alone says little in a failure message, so the name is printed with it.
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerShortcuts::intentOf(c.key, c.modifiers), c.intent) << c.name;
    }
}

TEST(PlayerShortcuts, RunsTheActionOrPassesTheKeyOn) {
    QStringList ran;
    // The seek duration is counted in microseconds: 10 s arrives as 10000000, and dividing by
    // 1000000 logs "seek 10".
    PlayerShortcuts::Actions actions{
        .togglePlay = [&] { ran << "toggle"; },
        .seekBy = [&](auto d) { ran << QString("seek %1").arg(d.count() / 1000000); },
        .seekToFraction = [&](double f) { ran << QString("fraction %1").arg(f); },
        .stepVolume = [&](double) { ran << "volume"; },
        .toggleMute = [&] { ran << "mute"; },
        .toggleFullscreen = [&] { ran << "fullscreen"; },
        .exitFullscreen = {},
        .toggleCaptions = [&] { ran << "captions"; },
        .stepSpeed = [&](int s) { ran << QString("speed %1").arg(s); },
        .nextLesson = {},
    };
    // Held keys arrive as repeated presses: each one seeks.
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_Right, {}, actions));
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_Right, {}, actions));
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_Greater, Qt::ShiftModifier, actions));
    // Digit 3 seeks to 3/10 of the length, logged as "fraction 0.3".
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_3, {}, actions));
    // No exit-fullscreen action (not in fullscreen), no next lesson: the keys pass on.
    EXPECT_FALSE(PlayerShortcuts::handle(Qt::Key_Escape, {}, actions));
    EXPECT_FALSE(PlayerShortcuts::handle(Qt::Key_N, {}, actions));
    // Here the toggle action exists, but Ctrl+K maps to no intent, so the key passes on as well.
    EXPECT_FALSE(PlayerShortcuts::handle(Qt::Key_K, Qt::ControlModifier, actions));
    // Slash is taken and does nothing.
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_Slash, {}, actions));
    // Four entries for five taken keys, as slash leaves no trace. Toggle is missing too, so Ctrl+K
    // did not run it.
    EXPECT_EQ(ran, (QStringList{"seek 10", "seek 10", "speed 1", "fraction 0.3"}));

    // Once the actions are filled in, the same two keys that passed on above are taken.
    actions.exitFullscreen = [&] { ran << "exit"; };
    actions.nextLesson = [&] { ran << "next"; };
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_Escape, {}, actions));
    EXPECT_TRUE(PlayerShortcuts::handle(Qt::Key_N, {}, actions));
    // Skips the four entries checked before.
    EXPECT_EQ(ran.mid(4), (QStringList{"exit", "next"}));
}
