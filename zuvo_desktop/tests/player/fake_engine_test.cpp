// The player's status machine and rendition choice over a scripted engine.
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zuvo::desktop::EngineState;
using zuvo::desktop::MpvZuvoPlayer;
using zuvo::desktop::VideoTrack;
using zuvo::player::PlayerState;
using zuvo::player::PlayerStatus;

namespace {

// Offers no renderers; the tests here only need its address, to tell a present frame source from a
// null one.
class NoFrames final : public zuvo::player::VideoFrameSource {
public:
    std::unique_ptr<zuvo::player::SoftwareFrameRenderer> createSoftwareRenderer() override {
        return nullptr;
    }
    std::unique_ptr<zuvo::player::GlFrameRenderer>
    createGlRenderer(zuvo::player::GlFrameRenderer::GetProcAddress, void*) override {
        return nullptr;
    }
};

// Writes each command to calls in the order received and changes no playback state for it. A test
// plays the engine's part itself: it edits the engine field and emits changed(), which is when the
// player looks at it again.
class FakeEngine final : public zuvo::desktop::MpvEngine {
public:
    EngineState engine;
    QList<VideoTrack> tracks;
    QString current = QStringLiteral("1");
    QStringList calls;
    NoFrames frames;
    bool released = false;

    EngineState state() const override { return engine; }
    bool isNative() const override { return false; }
    bool setProperty(const QByteArray& name, const QString& value) override {
        calls << QStringLiteral("set %1=%2").arg(QString::fromLatin1(name), value);
        return true;
    }
    void open(const QString& target, const zuvo::desktop::HttpHeaders& headers) override {
        // With no headers the text still ends in the space before the empty second part, which is
        // how a test can see that no token reached the engine.
        calls << QStringLiteral("open %1 %2")
                     .arg(target, headers.isEmpty() ? QString() : QString(headers[0].second));
    }
    void play() override { calls << "play"; }
    void pause() override { calls << "pause"; }
    void seek(zuvo::player::Duration p) override {
        // The count is in seconds, so a seek to 5s would be written as "seek 5".
        calls << QStringLiteral("seek %1").arg(std::chrono::duration<double>(p).count());
    }
    void setRate(double r) override { calls << QStringLiteral("rate %1").arg(r); }
    void stop() override { calls << "stop"; }
    QList<VideoTrack> videoTracks() const override { return tracks; }
    QString currentVideoTrack() const override { return current; }
    void selectVideoTrack(const QString& id) override { calls << "vid " + id; }
    zuvo::player::VideoFrameSource* frameSource() override { return released ? nullptr : &frames; }
    void release() override { released = true; }

    // The first frame of a paused 2-minute 1280 × 720 video.
    void showFirstFrame() {
        engine.restarted = true;
        engine.duration = 120s;
        engine.width = 1280;
        engine.height = 720;
        emit changed();
    }
};

// Hands the engine a stand-in address and keeps what it was asked to serve.
class FakeGate final : public zuvo::desktop::StreamGate {
public:
    QStringList calls;
    bool serves = true;

    std::optional<QString> open(const QUrl& masterUrl,
                                const zuvo::desktop::HttpHeaders& headers) override {
        calls << QStringLiteral("open %1 %2")
                     .arg(masterUrl.toString(), QString::fromUtf8(headers.value(0).second));
        // The address is the same whatever was asked for; only serves decides whether there is
        // one.
        return serves ? std::optional<QString>("http://127.0.0.1:9/k/master.m3u8") : std::nullopt;
    }
    void close() override { calls << "close"; }
};

zuvo::domain::PlaybackSession session(QList<int> renditions = {720, 360}) {
    zuvo::domain::PlaybackSession s;
    s.sessionId = "ps-1";
    s.lessonId = 102;
    s.token = "pt-demo-1";
    s.masterUrl = QUrl("https://127.0.0.1/media/stream/master.m3u8");
    s.heartbeatInterval = 30s;
    s.renditions = renditions;
    return s;
}

// The player owns the engine, and the raw pointer stays usable for as long as the player lives,
// even after dispose(). Engine and gate are declared before the player because its initializer
// uses both. The 200ms is how long a load waits for the first frame.
struct Fixture {
    FakeEngine* engine = new FakeEngine;
    std::shared_ptr<FakeGate> gate = std::make_shared<FakeGate>();
    MpvZuvoPlayer player{std::unique_ptr<FakeEngine>(engine), 200ms, gate};
    QList<PlayerState> states;
    bool ended = false;

    Fixture() {
        QObject::connect(&player, &MpvZuvoPlayer::stateChanged,
                         [this](const PlayerState& s) { states.append(s); });
        QObject::connect(&player, &MpvZuvoPlayer::ended, [this] { ended = true; });
    }

    void loadWithFirstFrame(zuvo::domain::PlaybackSession s = session()) {
        auto task = player.load(std::move(s));
        // The load has already run up to its wait when it returns, so the frame must be shown
        // between the call and waitFor; without it the 200ms would run out and the load would
        // fail.
        engine->showFirstFrame();
        zuvo::testing::waitFor(std::move(task));
    }
};

} // namespace

TEST(MpvZuvoPlayer, LoadingHoldsUntilTheFirstFrameThenTheMediaOpensPaused) {
    Fixture f;
    auto task = f.player.load(session());
    EXPECT_EQ(f.player.state().status, PlayerStatus::loading);
    // The engine opens the gate's address and holds no header; the gate holds the token.
    EXPECT_EQ(f.engine->calls.value(0), "open http://127.0.0.1:9/k/master.m3u8 ");
    EXPECT_EQ(f.gate->calls,
              QStringList{"open https://127.0.0.1/media/stream/master.m3u8 Playback pt-demo-1"});

    // Playing with a length but no picture yet, or a picture while waiting for data.
    f.engine->engine.playing = true;
    f.engine->engine.duration = 120s;
    f.engine->engine.restarted = true;
    emit f.engine->changed();
    EXPECT_EQ(f.player.state().status, PlayerStatus::loading);
    f.engine->engine.width = 1280;
    f.engine->engine.height = 720;
    f.engine->engine.buffering = true;
    emit f.engine->changed();
    EXPECT_EQ(f.player.state().status, PlayerStatus::loading);

    // Length, size and a restarted picture are in place, so the end of buffering is what lets the
    // load finish; with playing off it settles on paused.
    f.engine->engine.playing = false;
    f.engine->engine.buffering = false;
    emit f.engine->changed();
    zuvo::testing::waitFor(std::move(task));
    EXPECT_EQ(f.player.state().status, PlayerStatus::paused);
    EXPECT_EQ(f.player.state().quality, 720);
    EXPECT_EQ(f.player.state().videoWidth, 1280);
    EXPECT_TRUE(f.player.state().hasFrame);

    f.engine->engine.playing = true;
    emit f.engine->changed();
    EXPECT_EQ(f.player.state().status, PlayerStatus::playing);
    f.engine->engine.buffering = true;
    emit f.engine->changed();
    EXPECT_EQ(f.player.state().status, PlayerStatus::buffering);
    // Playing and buffering are both still true here, so this also checks the order of precedence:
    // completed wins over buffering, which wins over playing.
    f.engine->engine.completed = true;
    emit f.engine->changed();
    EXPECT_EQ(f.player.state().status, PlayerStatus::ended);
}

TEST(MpvZuvoPlayer, ChoosesTheTallestRenditionWithinTheMaximum) {
    struct Case {
        std::optional<int> max;
        QString selected;
    };
    // With heights 360, 480, 720 and 1080, a maximum of 720 takes track 3 and 600 falls back to
    // 480, track 2. Nothing fits within 300, so the smallest, track 1, is taken. No maximum hands
    // the choice to the engine as "auto". Track 5 has no height and is not picked.
    for (const Case& c :
         {Case{720, "3"}, Case{600, "2"}, Case{300, "1"}, Case{std::nullopt, "auto"}}) {
        Fixture f;
        f.engine->tracks = {{"4", 1080}, {"1", 360}, {"3", 720}, {"2", 480}, {"5", std::nullopt}};
        f.engine->current = "4";
        f.loadWithFirstFrame();
        // Drops what the load itself sent. The fake keeps "4" as its current track whatever is
        // selected, so each case still differs from it and has to send a command.
        f.engine->calls.clear();
        zuvo::testing::waitFor(f.player.setMaxHeight(c.max));
        EXPECT_EQ(f.engine->calls, QStringList{"vid " + c.selected}) << c.max.value_or(-1);
    }
}

TEST(MpvZuvoPlayer, SendsNoSelectionForOneSizedTrackOrTheCurrentOne) {
    Fixture f;
    f.engine->tracks = {{"1", 720}, {"2", std::nullopt}};
    f.loadWithFirstFrame();
    // Only one track has a height, so there is nothing to choose between, even though its 720 is
    // above the maximum.
    zuvo::testing::waitFor(f.player.setMaxHeight(360));

    f.engine->tracks = {{"1", 720}, {"2", 360}};
    // Track 2 is the right one for 360 and already current, so selecting it again would be
    // needless.
    f.engine->current = "2";
    zuvo::testing::waitFor(f.player.setMaxHeight(360));
    EXPECT_EQ(f.engine->calls.filter("vid").size(), 0);

    // After the first frame the session's preferred height is applied.
    Fixture g;
    g.engine->tracks = {{"1", 720}, {"2", 360}};
    g.engine->current = "2";
    // The list starts with 360, yet track 1 (720) is selected: the preferred height is the tallest
    // listed, not the first. Preferring 360 would have sent nothing, as track 2 is current.
    g.loadWithFirstFrame(session({360, 720}));
    EXPECT_EQ(g.engine->calls.filter("vid"), QStringList{"vid 1"});
}

TEST(MpvZuvoPlayer, HoldsTheSpeedAndIgnoresCommandsBeforeALoad) {
    Fixture f;
    zuvo::testing::waitFor(f.player.play());
    zuvo::testing::waitFor(f.player.pause());
    zuvo::testing::waitFor(f.player.seek(5s));
    EXPECT_TRUE(f.engine->calls.isEmpty());
    zuvo::testing::waitFor(f.player.setSpeed(3.0));
    zuvo::testing::waitFor(f.player.setSpeed(0.25));
    zuvo::testing::waitFor(f.player.setSpeed(1.25));
    // Speeds are held between 0.5 and 2, so 3.0 becomes 2 and 0.25 becomes 0.5. Unlike play, pause
    // and seek, a speed reaches the engine before any load.
    EXPECT_EQ(f.engine->calls, (QStringList{"rate 2", "rate 0.5", "rate 1.25"}));
}

TEST(MpvZuvoPlayer, PlayAtTheEndStartsOverAndElsewhereResumes) {
    Fixture f;
    f.loadWithFirstFrame();
    f.engine->engine.position = 60s;
    f.engine->calls.clear();
    zuvo::testing::waitFor(f.player.play());
    EXPECT_EQ(f.engine->calls, QStringList{"play"});

    f.engine->engine.position = 120s;
    f.engine->engine.completed = true;
    // The player learns that the media has ended from this signal, and play() needs that status to
    // choose to start over.
    emit f.engine->changed();
    ASSERT_EQ(f.player.state().status, PlayerStatus::ended);
    f.engine->calls.clear();
    zuvo::testing::waitFor(f.player.play());
    // The seek comes first, so playback resumes from the start and not from the last position.
    EXPECT_EQ(f.engine->calls, (QStringList{"seek 0", "play"}));
}

TEST(MpvZuvoPlayer, NoFirstFrameInTimeFailsAndTheNextLoadStartsAfresh) {
    Fixture f;
    // No frame is ever shown, so the 200ms run out. The load still completes normally; the failure
    // is told through the state.
    zuvo::testing::waitFor(f.player.load(session()));
    EXPECT_EQ(f.player.state().status, PlayerStatus::failed);
    ASSERT_TRUE(f.player.state().failure);
    EXPECT_EQ(f.player.state().failure->message(), "پخش این درس روی این دستگاه ممکن نیست");
    EXPECT_TRUE(f.engine->calls.contains("stop"));

    auto task = f.player.load(session());
    EXPECT_EQ(f.player.state().status, PlayerStatus::loading);
    // A new load clears the old failure at once, before it is known whether this one succeeds.
    EXPECT_FALSE(f.player.state().failure);
    f.engine->showFirstFrame();
    zuvo::testing::waitFor(std::move(task));
    EXPECT_EQ(f.player.state().status, PlayerStatus::paused);

    // An engine failure counts after a successful load too and takes the player from paused to
    // failed.
    emit f.engine->failed();
    EXPECT_EQ(f.player.state().status, PlayerStatus::failed);
}

TEST(MpvZuvoPlayer, RefusesMediaOutsideTheWebAndMissingLocalCopies) {
    Fixture f;
    auto s = session();
    s.masterUrl = QUrl("file:///etc/passwd");
    zuvo::testing::waitFor(f.player.load(s));
    EXPECT_EQ(f.player.state().status, PlayerStatus::failed);
    zuvo::testing::waitFor(f.player.loadOffline("/nonexistent/index.m3u8"));
    EXPECT_EQ(f.player.state().status, PlayerStatus::failed);

    // A stream the gate cannot serve, or a player without a gate, never opens.
    f.gate->serves = false;
    zuvo::testing::waitFor(f.player.load(session()));
    EXPECT_EQ(f.player.state().status, PlayerStatus::failed);
    auto* bare = new FakeEngine;
    MpvZuvoPlayer gateless(std::unique_ptr<FakeEngine>(bare), 200ms);
    zuvo::testing::waitFor(gateless.load(session()));
    EXPECT_EQ(gateless.state().status, PlayerStatus::failed);
    // Failing is not enough: none of the refused sources may have reached either engine. The state
    // checks alone would not show an open that was tried first and given up later.
    EXPECT_EQ(f.engine->calls.filter("open").size() + bare->calls.filter("open").size(), 0);
}

TEST(MpvZuvoPlayer, DisposePublishesOneIdleStateWithoutFrameThenEnds) {
    Fixture f;
    f.loadWithFirstFrame();
    ASSERT_TRUE(f.player.state().hasFrame);
    f.states.clear();
    zuvo::testing::waitFor(f.player.dispose());
    ASSERT_EQ(f.states.size(), 1);
    EXPECT_EQ(f.states[0].status, PlayerStatus::idle);
    EXPECT_FALSE(f.states[0].hasFrame);
    // The chosen quality outlives dispose(); only the frame is gone.
    EXPECT_EQ(f.states[0].quality, 720);
    EXPECT_TRUE(f.ended);
    EXPECT_TRUE(f.engine->released);
    EXPECT_EQ(f.player.frameSource(), nullptr);

    // After dispose() a late engine signal, a second dispose() and a new load publish nothing
    // more, but both tasks still complete, so a caller waiting on them does not hang.
    f.engine->showFirstFrame();
    zuvo::testing::waitFor(f.player.dispose());
    zuvo::testing::waitFor(f.player.load(session()));
    EXPECT_EQ(f.states.size(), 1);
}

TEST(MpvZuvoPlayer, ALateListenerGetsTheCurrentStateFirst) {
    Fixture f;
    f.loadWithFirstFrame();
    QList<PlayerStatus> seen;
    QObject context;
    // The paused state was published before this call, so the listener can only have it from being
    // handed the current state on joining.
    zuvo::player::listenStates(f.player, &context,
                               [&](const PlayerState& s) { seen.append(s.status); });
    f.engine->engine.playing = true;
    emit f.engine->changed();
    EXPECT_EQ(seen, (QList<PlayerStatus>{PlayerStatus::paused, PlayerStatus::playing}));
}
