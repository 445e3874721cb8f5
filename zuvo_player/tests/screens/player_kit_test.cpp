/*
 * Loads the player's QML components in a test harness and checks the properties they work out and
 * the signals they send. Video comes from a frame source that hands out one still picture, so no
 * engine is needed; the full page is also captured as a screenshot. Timers are fired by hand
 * through `tick`, which lets countdowns and watermark moves run without waiting. Only the wait for
 * the first drawn frame depends on real time, because the software item renders on a worker.
 */
#include "zuvo_player/src/player_state.h"
#include "zuvo_player/src/register.h"
#include "zuvo_player/src/video_frame_source.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/wait_for.h"

#include <QPainter>
#include <QProcess>
#include <QQmlProperty>
#include <QSignalSpy>

namespace {

using zuvo::player::PlayerState;

// Frames decoded by ffmpeg from the demo lesson, handed out like the engine's.
class DecodedFrames final : public zuvo::player::VideoFrameSource {
public:
    explicit DecodedFrames(QImage frame) : frame_(std::move(frame)) {}
    std::unique_ptr<zuvo::player::SoftwareFrameRenderer> createSoftwareRenderer() override {
        struct Renderer final : zuvo::player::SoftwareFrameRenderer {
            QImage frame;
            bool render(QImage& image) override {
                QPainter p(&image);
                // Stretched to the whole target, whatever size the item asked for.
                p.drawImage(image.rect(), frame);
                return true;
            }
            // The picture never changes, so there is no update to announce.
            void setUpdateCallback(std::function<void()>) override {}
        };
        auto r = std::make_unique<Renderer>();
        // QImage shares its pixels by reference count, so the renderer keeps its picture even if
        // the source goes first.
        r->frame = frame_;
        return r;
    }
    std::unique_ptr<zuvo::player::GlFrameRenderer>
    createGlRenderer(zuvo::player::GlFrameRenderer::GetProcAddress, void*) override {
        // No OpenGL path here: these frames can be drawn in software only.
        return nullptr;
    }

private:
    QImage frame_;
};

QImage firstFrame() {
    QProcess ffmpeg;
    // Takes the single picture found 3 s into the stream and writes it to standard output as bare
    // pixels. `rgb0` is red, green, blue and a filler byte, the same layout as Format_RGBX8888.
    ffmpeg.start("ffmpeg",
                 {"-hide_banner", "-loglevel", "error", "-ss", "3", "-i",
                  QStringLiteral(ZUVO_TESTING_MEDIA_DIR) + "/stream/arduino-basics/720p/index.m3u8",
                  "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb0", "-"});
    ffmpeg.waitForFinished(20000);
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    QImage image(1280, 720, QImage::Format_RGBX8888);
    // Exactly 3,686,400 bytes make a whole picture. A row is 1280 * 4 = 5120 bytes, a multiple of
    // four, so QImage adds no padding and one copy fills all the rows.
    if (raw.size() == 1280 * 720 * 4) {
        memcpy(image.bits(), raw.constData(), raw.size());
    }
    return image;
}

class PlayerKitTest : public zuvo::testing::ScreenTest {
protected:
    PlayerKitTest() : ScreenTest({&zuvo::player::registerQmlModule}) {}

    QQuickItem* load(const QByteArray& qml) { return harness.loadQml(qml, {}, {600, 400}); }

    static void tick(QObject* item, const char* timerName, int times = 1) {
        // Looked up by object name, and `triggered` is emitted directly, so the handlers have run
        // when the call returns, whether or not the timer is running. A failed assertion here
        // leaves only this helper, not the calling test.
        QObject* timer = item->findChild<QObject*>(timerName);
        ASSERT_NE(timer, nullptr) << timerName;
        for (int i = 0; i < times; ++i) {
            QMetaObject::invokeMethod(timer, "triggered");
        }
    }
};

TEST_F(PlayerKitTest, Screen) {
    PlayerState state;
    state.status = zuvo::player::PlayerStatus::paused;
    state.quality = 720;
    state.videoWidth = 1280;
    state.hasFrame = true;
    DecodedFrames frames(firstFrame());
    QQuickItem* page = harness.load(QUrl::fromLocalFile(ZUVO_SCREENS_SOURCE "/PlayerKit.qml"),
                                    {{"playerState", QVariant::fromValue(state)},
                                     {"frames", QVariant::fromValue<QObject*>(&frames)}});
    ASSERT_NE(page, nullptr);
    auto* video = page->findChild<QQuickItem*>("videoLoader");
    ASSERT_NE(video, nullptr);
    // The loader's `item` is the video item it created, and that is the object whose `hasFrame`
    // turns true once a rendered image has arrived.
    QQuickItem* item = qvariant_cast<QQuickItem*>(video->property("item"));
    ASSERT_NE(item, nullptr);
    // The first frame can land while the page is still loading.
    ASSERT_TRUE(
        zuvo::testing::waitUntil([item] { return item->property("hasFrame").toBool(); }, 15000));
    harness.settle();
    EXPECT_EQ(harness.find("hud")->property("label").toString(), "۳۷٪");
    harness.shoot("player-kit");
}

TEST_F(PlayerKitTest, TheVideoItemIsMadeBeforeTheFirstFrame) {
    // Through OpenGL the engine loads nothing until the item has made its render context.
    PlayerState state;
    state.status = zuvo::player::PlayerStatus::loading;
    DecodedFrames frames{QImage(16, 9, QImage::Format_RGBX8888)};
    QQuickItem* view = harness.loadQml("import Zuvo.Player\nZuvoPlayerView {}\n",
                                       {{"playerState", QVariant::fromValue(state)},
                                        {"frameSource", QVariant::fromValue<QObject*>(&frames)}},
                                       {600, 400});
    ASSERT_NE(view, nullptr);
    // Two separate facts: the loader is already active while loading, but the view must not yet
    // claim to show a picture.
    EXPECT_TRUE(view->findChild<QQuickItem*>("videoLoader")->property("active").toBool());
    EXPECT_FALSE(view->property("showsFrame").toBool());
}

TEST_F(PlayerKitTest, WatermarkHoldsItsOpacityAndVisitsEveryPlace) {
    struct Case {
        double given, text, shadow;
    };
    // The opacity is held to 0.1 … 0.6, and the shadow is 1.4 times the held value: 0.9 becomes
    // 0.6, and 0.6 * 1.4 = 0.84.
    for (const Case& c : {Case{0.05, 0.1, 0.14}, Case{0.9, 0.6, 0.84}, Case{0.3, 0.3, 0.42}}) {
        QQuickItem* mark = load(QByteArray("import Zuvo.Player\nZuvoWatermark { text: \"x\"; "
                                           "periodSeconds: 30; watermarkOpacity: ") +
                                QByteArray::number(c.given) + " }");
        ASSERT_NE(mark, nullptr);
        EXPECT_NEAR(mark->property("textOpacity").toDouble(), c.text, 1e-9);
        EXPECT_NEAR(mark->property("shadowOpacity").toDouble(), c.shadow, 1e-9);
    }
    QQuickItem* mark =
        load("import Zuvo.Player\nZuvoWatermark { text: \"0912***4567\"; periodSeconds: 30 }");
    QList<int> visited{mark->property("slot").toInt()};
    // The slot moves on by 4 modulo 9: 0, 4, 8, then 12 - 9 = 3. As 4 and 9 share no factor, nine
    // moves visit all nine places before returning to 0.
    for (int i = 0; i < 9; ++i) {
        tick(mark, "mover");
        visited.append(mark->property("slot").toInt());
    }
    EXPECT_EQ(visited, (QList<int>{0, 4, 8, 3, 7, 2, 6, 1, 5, 0}));
    // A new text in place: no move.
    mark->setProperty("text", "0912***0000");
    EXPECT_EQ(mark->property("slot").toInt(), 0);
}

TEST_F(PlayerKitTest, HudReadsTheLevelAsAPercent) {
    QQuickItem* hud = load("import Zuvo.Player\nPlayerHud { value: 1.2 }");
    EXPECT_EQ(hud->property("label").toString(), "۱۲۰٪");
    // The level is not held to 0 … 100 %: 1.2 reads 120, and a negative value keeps its sign in
    // front of the Persian digits.
    hud->setProperty("value", -0.1);
    EXPECT_EQ(hud->property("label").toString(), "-۱۰٪");
}

TEST_F(PlayerKitTest, ScrubTrackFractions) {
    QQuickItem* track = load("import Zuvo.Player\nScrubTrack { width: 500; positionSeconds: "
                             "245; durationSeconds: 750; bufferedSeconds: 900 }");
    EXPECT_NEAR(track->property("playedFraction").toDouble(), 245.0 / 750, 1e-9);
    // 900 / 750 would be 1.2, so the fraction is held to 1.
    EXPECT_EQ(track->property("bufferedFraction").toDouble(), 1.0);
    // Without a duration the fraction is 0 instead of the result of a division by zero.
    track->setProperty("durationSeconds", 0);
    EXPECT_EQ(track->property("playedFraction").toDouble(), 0.0);
}

TEST_F(PlayerKitTest, AutoplayCountsDownThenPlaysAndARemovedCardNeverPlays) {
    QQuickItem* card =
        load("import Zuvo.Player\nAutoplayNext { nextTitle: \"درس بعدی\"; countdown: 5 }");
    QSignalSpy played(card, SIGNAL(play()));
    QStringList shown;
    for (int i = 0; i < 5; ++i) {
        // Read before the tick, so the texts run from 5 down to 1. The fifth tick ends the
        // countdown and sends `play` exactly once.
        shown << card->findChild<QQuickItem*>("countdownLabel")->property("text").toString();
        tick(card, "countdownTimer");
    }
    EXPECT_EQ(shown.first(), "پخش خودکار تا ۵ ثانیه دیگر");
    EXPECT_EQ(shown.last(), "پخش خودکار تا ۱ ثانیه دیگر");
    EXPECT_EQ(played.count(), 1);

    QQuickItem* removed =
        load("import Zuvo.Player\nAutoplayNext { nextTitle: \"درس بعدی\"; countdown: 1 }");
    QObject* timer = removed->findChild<QObject*>("countdownTimer");
    QSignalSpy never(removed, SIGNAL(play()));
    // With a countdown of 1 the very next tick would play. Hiding the card has to stop the timer
    // at once, which is why `running` is checked without waiting.
    removed->setVisible(false);
    EXPECT_FALSE(timer->property("running").toBool());
    EXPECT_EQ(never.count(), 0);
}

} // namespace
