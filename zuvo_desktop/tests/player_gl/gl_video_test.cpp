// The OpenGL video item over the real engine shows the frame ffmpeg decodes, upright.
#include "zuvo_core/src/media_trust.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"
#include "zuvo_player/src/video_items.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/support/wait_for.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zuvo::testing::FakeService;

namespace {

// Has ffmpeg decode the first 720p frame and scale it to the given size as raw pixels of four
// bytes. The result is a null image when ffmpeg is missing, fails or takes longer than 20 seconds,
// because the byte count then does not match: 640 × 360 needs exactly 921,600.
QImage ffmpegFrame(QSize size) {
    QProcess ffmpeg;
    ffmpeg.start("ffmpeg",
                 {"-hide_banner", "-loglevel", "error", "-i",
                  FakeService::defaultMediaDir() + "/stream/arduino-basics/720p/index.m3u8",
                  "-frames:v", "1", "-s",
                  QStringLiteral("%1x%2").arg(size.width()).arg(size.height()), "-f", "rawvideo",
                  "-pix_fmt", "rgb0", "-"});
    ffmpeg.waitForFinished(20000);
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    QImage image(size, QImage::Format_RGBX8888);
    if (raw.size() != image.sizeInBytes()) {
        return {};
    }
    // One copy is enough because four-byte pixels leave no padding at the end of a row on either
    // side.
    memcpy(image.bits(), raw.constData(), raw.size());
    return image;
}

// The mean absolute difference per colour channel, from 0 for equal pictures to 255. It walks the
// size of a, so b must be at least as large.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGBX8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBX8888);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i) {
            // The fourth byte of a pixel is filler, not colour, and would distort the mean.
            if (i % 4 != 3) {
                sum += std::abs(int(p[i]) - int(q[i]));
            }
        }
    }
    return sum / (double(x.width()) * x.height() * 3);
}

} // namespace

TEST(GlVideoItem, ShowsTheDecodedFrameUpright) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        GTEST_SKIP() << "needs a display with OpenGL";
    }
    FakeService service;
    QTemporaryDir cache;
    zuvo::desktop::MpvEngineConfig config;
    config.mediaCaPem = service.certificatePem().toUtf8();
    config.cacheFolder = cache.path();
    // Sound goes nowhere, so the test needs no audio device.
    config.extraOptions = {{"ao", "null"}};
    config.openGl = true;
    zuvo::desktop::MpvZuvoPlayer player(
        std::make_unique<zuvo::desktop::LibMpvEngine>(config), 15s,
        zuvo::desktop::loopbackStreams(zuvo::core::mediaSslConfiguration(config.mediaCaPem)));

    // Declared after the player, so the window and its item are gone before the player whose frame
    // source they draw from.
    QQuickWindow window;
    window.resize(640, 360);
    auto* item = new zuvo::player::GlVideoItem(window.contentItem());
    item->setSize(QSizeF(640, 360));
    item->setFrameSource(player.frameSource());
    window.show();

    zuvo::domain::PlaybackSession s;
    s.token = FakeService::playbackToken;
    s.masterUrl = service.mediaUrl("stream/arduino-basics/master.m3u8");
    s.renditions = {720, 360};
    zuvo::testing::waitFor(player.load(s));
    ASSERT_EQ(player.state().status, zuvo::player::PlayerStatus::paused)
        << player.state().failureMessage().toStdString();

    const QImage expected = ffmpegFrame({640, 360});
    ASSERT_FALSE(expected.isNull());
    // Starts far above the limit so that the loop grabs the window at least once.
    double difference = 1e9;
    QElapsedTimer clock;
    clock.start();
    // The load can finish before the window has drawn the frame, so updates and grabs repeat until
    // the picture matches or five seconds pass.
    while (clock.elapsed() < 5000 && difference >= 8) {
        item->update();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        difference = meanDifference(window.grabWindow(), expected);
    }
    EXPECT_LT(difference, 8.0);
    // Upside down, the same picture differs by far more.
    EXPECT_GT(meanDifference(window.grabWindow().mirrored(false, true), expected), 8.0);
}
