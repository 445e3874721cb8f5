/*
 * Checks how a PlayerState is copied with changes and how its aspect ratio is worked out. The copy
 * is tested from a state with its fields filled in, so that a value lost on the way shows up.
 */
#include "zuvo_player/src/player_state.h"

#include <gtest/gtest.h>

using namespace zuvo::player;
using namespace std::chrono_literals;

TEST(PlayerState, CopyKeepsEngineFiguresAndClearsOnlyWhatIsAsked) {
    PlayerState s = PlayerState::initial();
    s.status = PlayerStatus::failed;
    s.position = 4s;
    s.duration = 120s;
    s.buffered = 30s;
    s.rate = 1.5;
    s.quality = 720;
    s.videoWidth = 1280;
    s.hasFrame = true;
    s.failure = zuvo::core::PlaybackUnavailable::make();

    // Leaving the failed status does not drop the failure or the frame by itself; the caller has
    // to ask for that with the clear flags.
    const auto kept = s.copyWith(PlayerStatus::loading);
    EXPECT_EQ(kept.status, PlayerStatus::loading);
    EXPECT_EQ(kept.failure, s.failure);
    EXPECT_TRUE(kept.hasFrame);

    const auto cleared =
        s.copyWith(PlayerStatus::loading,
                   {.position = 0s, .buffered = 0s, .clearFailure = true, .clearFrame = true});
    EXPECT_EQ(cleared.position, 0s);
    EXPECT_EQ(cleared.buffered, 0s);
    EXPECT_EQ(cleared.failure, nullptr);
    EXPECT_FALSE(cleared.hasFrame);
    EXPECT_EQ(cleared.duration, 120s);
    EXPECT_EQ(cleared.rate, 1.5);
    EXPECT_EQ(cleared.quality, 720);
    EXPECT_EQ(cleared.videoWidth, 1280);
}

TEST(PlayerState, AspectRatioOfTheVideoBox) {
    struct Case {
        std::optional<int> width, height;
        double ratio;
    };
    // The height comes from `quality`: 1440 / 1080 gives 4:3. With the width missing, or either
    // side zero, the ratio falls back to 16:9, which also avoids a division by zero.
    for (const auto& c : {Case{1920, 1080, 16.0 / 9.0}, Case{1440, 1080, 4.0 / 3.0},
                          Case{std::nullopt, 1080, 16.0 / 9.0}, Case{1920, 0, 16.0 / 9.0},
                          Case{0, 1080, 16.0 / 9.0}}) {
        PlayerState s;
        s.videoWidth = c.width;
        s.quality = c.height;
        EXPECT_DOUBLE_EQ(s.aspectRatio(), c.ratio);
    }
}
