// The player over the real engine, against the HLS lesson the build makes, served over HTTPS
// by the local service.
#include "zuvo_core/src/media_trust.h"
#include "zuvo_data/src/offline/offline_download_service.h"
#include "zuvo_data/src/playback/api_playback_repository.h"
#include "zuvo_data/src/secure/secure_store.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"
#include "zuvo_desktop/src/player/player_providers.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"
#include "zuvo_ui/src/image_network.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QNetworkReply>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace std::chrono_literals;
using zuvo::desktop::LibMpvEngine;
using zuvo::desktop::MpvEngineConfig;
using zuvo::desktop::MpvZuvoPlayer;
using zuvo::player::PlayerState;
using zuvo::player::PlayerStatus;
using zuvo::testing::Answer;
using zuvo::testing::FakeService;

namespace {

// Path below the service's media root: mediaUrl() turns it into an address, and the service logs
// it as /media/stream/arduino-basics/master.m3u8, the form the request checks use.
const QString master = QStringLiteral("stream/arduino-basics/master.m3u8");

// Lets a plain test body wait for a coroutine and take its result. The task is moved in, so it can
// be run once.
template <class T> T run(QCoro::Task<T> t) {
    return zuvo::testing::waitFor(std::move(t));
}

// Polls `done` while the event loop turns, since the player and the local service need their
// events handled on this thread. Running out of time gives false and does not fail the test, so
// the caller has to check the result.
bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = 10s) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < limit.count()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // Asked once more after the loop, because the last pass of events may have made it true just
    // as the time ran out.
    return done();
}

class MediaPlayerTest : public ::testing::Test {
protected:
    // The service and the folder are members and the players are locals of the test bodies, so
    // both are still there when a player is torn down.
    FakeService service_;
    QTemporaryDir cache_;

    std::unique_ptr<MpvZuvoPlayer> makePlayer(std::chrono::milliseconds timeout = 15s) {
        MpvEngineConfig config;
        // The certificate goes to two places: here to the engine, and below to the gate that
        // fetches the stream. A player made without either is the subject of
        // WithoutTheServiceCertificateTheStreamIsRefused.
        config.mediaCaPem = service_.certificatePem().toUtf8();
        config.cacheFolder = cache_.path();
        // mpv's null audio output, so a machine without a sound device can run these tests.
        config.extraOptions = {{"ao", "null"}};
        return std::make_unique<MpvZuvoPlayer>(
            std::make_unique<LibMpvEngine>(config), timeout,
            zuvo::desktop::loopbackStreams(
                zuvo::core::mediaSslConfiguration(service_.certificatePem().toUtf8())));
    }

    // A session filled in by hand, without asking the playback API, so that a test can point the
    // player at a path of its choice. The order of `renditions` is highest first, and 720 is the
    // quality the first test expects to open.
    zuvo::domain::PlaybackSession session(const QString& path = master) {
        zuvo::domain::PlaybackSession s;
        s.sessionId = "ps-102";
        s.lessonId = 102;
        s.token = FakeService::playbackToken;
        s.masterUrl = service_.mediaUrl(path);
        s.heartbeatInterval = 30s;
        s.renditions = {720, 360};
        return s;
    }
};

// The first frame of the 720p rendition as ffmpeg decodes it, as RGBX bytes.
QImage ffmpegFirstFrame() {
    QProcess ffmpeg;
    // rgb0 writes red, green, blue and an unused byte per pixel, the same layout as QImage's
    // RGBX8888, and the final "-" sends the frame to standard output.
    ffmpeg.start("ffmpeg",
                 {"-hide_banner", "-loglevel", "error", "-i",
                  FakeService::defaultMediaDir() + "/stream/arduino-basics/720p/index.m3u8",
                  "-frames:v", "1", "-f", "rawvideo", "-pix_fmt", "rgb0", "-"});
    ffmpeg.waitForFinished(20000);
    const QByteArray raw = ffmpeg.readAllStandardOutput();
    // One frame is 1280 * 720 * 4 = 3686400 bytes. If ffmpeg is not installed, fails or takes over
    // 20 seconds, the size differs and the caller gets a null image, which it must check.
    if (raw.size() != 1280 * 720 * 4) {
        return {};
    }
    // A row is 1280 * 4 = 5120 bytes, a multiple of four, so QImage adds no padding between rows
    // and one copy fills the whole picture.
    QImage image(1280, 720, QImage::Format_RGBX8888);
    memcpy(image.bits(), raw.constData(), raw.size());
    return image;
}

// Mean absolute difference per colour channel, from 0 for equal pictures to 255. If red differs by
// 6 everywhere and green and blue agree, the result is 2. `b` is scaled to the size of `a`, and
// `a` must have pixels, as the sum is divided by their number.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGBX8888);
    const QImage y = b.convertToFormat(QImage::Format_RGBX8888).scaled(x.size());
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const uchar* p = x.constScanLine(row);
        const uchar* q = y.constScanLine(row);
        for (int i = 0; i < x.width() * 4; ++i) {
            // The fourth byte of a pixel is the unused one, and two decoders may fill it
            // differently. The divisor below counts three channels for the same reason.
            if (i % 4 != 3) {
                sum += std::abs(int(p[i]) - int(q[i]));
            }
        }
    }
    return sum / (double(x.width()) * x.height() * 3);
}

} // namespace

// load() comes back once the lesson has opened or failed, so the state can be read straight after
// it. The rest follows one player through its request log, its picture and a change of quality, in
// that order, because each step needs the open lesson.
TEST_F(MediaPlayerTest, AStreamedLessonOpensPausedAtItsPreferredRenditionWithTheToken) {
    auto player = makePlayer();
    run(player->load(session()));
    ASSERT_EQ(player->state().status, PlayerStatus::paused)
        << player->state().failureMessage().toStdString();
    EXPECT_EQ(player->state().quality, 720);
    EXPECT_EQ(player->state().videoWidth, 1280);
    EXPECT_TRUE(player->state().hasFrame);
    EXPECT_GT(player->state().duration, 19s);

    // Every request of the stream carries the playback token.
    int streamRequests = 0;
    for (const auto& r : service_.requests()) {
        if (r.path.startsWith("/media/stream/")) {
            ++streamRequests;
            // A request without the header compares as an empty text and fails here, instead of
            // reading an optional that holds nothing.
            EXPECT_EQ(r.header("authorization").value_or(""), "Playback pt-demo-1")
                << r.path.data();
        }
    }
    // Without a lower bound the loop above would also pass when nothing was requested. Three
    // covers, for example, the master playlist, one rendition's playlist and a segment.
    EXPECT_GE(streamRequests, 3);

    // The software frame matches what ffmpeg decodes.
    auto renderer = player->frameSource()->createSoftwareRenderer();
    ASSERT_TRUE(renderer);
    // While the first renderer lives, asking the source for a second one gives null.
    EXPECT_FALSE(player->frameSource()->createSoftwareRenderer());
    QImage frame(1280, 720, QImage::Format_RGBX8888);
    // A new QImage holds undefined bytes. Filled with black, a frame the renderer left untouched
    // would be compared as black and not as leftover memory.
    frame.fill(Qt::black);
    ASSERT_TRUE(renderer->render(frame));
    const QImage expected = ffmpegFirstFrame();
    ASSERT_FALSE(expected.isNull());
    // 8 of 255 is about 3 percent: room for small differences in scaling and colour conversion
    // between the two decoders, but not for a wrong frame or swapped channels.
    EXPECT_LT(meanDifference(frame, expected), 8.0);

    // The task may end before the engine has changed rendition, so the new quality is waited for
    // and not read at once.
    run(player->setMaxHeight(360));
    EXPECT_TRUE(waitUntil([&] { return player->state().quality == 360; }))
        << player->state().qualityOrZero();

    run(player->dispose());
    // The renderer outlives the player; the engine goes with it.
    renderer.reset();
}

// An HLS playlist as a scripted answer, with the content type registered for it.
Answer playlist(int status, const QString& body, zuvo::testing::Headers headers = {}) {
    Answer a;
    a.status = status;
    a.headers = std::move(headers);
    a.body = body.toUtf8();
    a.contentType = "application/vnd.apple.mpegurl";
    return a;
}

// A 302 without a body. Whoever follows it has to send a second request, to a host picked by the
// Location header, and that is the moment when a header such as the token could be carried along.
Answer redirect(const QString& to) {
    Answer a;
    a.status = 302;
    a.headers = {{"Location", to.toUtf8()}};
    a.contentType = "text/plain";
    return a;
}

// The 720p playlist of the built lesson with its segment lines passed through `segment`, its
// lines ended by `end`, and `tags` after its first line.
QString variantOf(const std::function<QString(const QString&)>& segment, const QString& tags = {},
                  const QString& end = "\n", bool live = false) {
    // Read from the built lesson so that tags, durations and segment names are real ones. If the
    // file cannot be opened the result is empty, and the case using it is then served an empty
    // playlist.
    QFile local(FakeService::defaultMediaDir() + "/stream/arduino-basics/720p/index.m3u8");
    if (!local.open(QIODevice::ReadOnly)) {
        return {};
    }
    QString out;
    for (const QString& line : QString::fromUtf8(local.readAll()).split('\n')) {
        // These tags describe a finished recording. With ENDLIST kept, a player has no reason to
        // fetch the playlist again, and a kept MEDIA-SEQUENCE would stand beside the one a live
        // case passes in `tags`.
        const bool vodOnly = line.startsWith("#EXT-X-ENDLIST") ||
                             line.startsWith("#EXT-X-PLAYLIST-TYPE") ||
                             line.startsWith("#EXT-X-MEDIA-SEQUENCE");
        if (line.isEmpty() || (live && vodOnly)) {
            continue;
        }
        // In HLS a line starting with '#' is a tag or a comment and another line is an address, so
        // `segment` gets the addresses alone. With at(there), seg_000.ts becomes the other
        // service's folder address followed by seg_000.ts.
        out += (line.startsWith('#') ? line : segment(line)) + end;
        // #EXTM3U has to stay the first line, and a key tag applies to the segments after it, so
        // right behind the header it covers the whole playlist. `tags` must bring its own line
        // ends.
        if (line == "#EXTM3U") {
            out += tags;
        }
    }
    return out;
}

// However a stream names, redirects or refreshes its addresses, the playback token reaches only
// the host that issued it; the engine goes elsewhere without it.
TEST_F(MediaPlayerTest, ThePlaybackTokenReachesOnlyTheIssuingHost) {
    // Plays the foreign host. It keeps its own request log, so each case can be checked from both
    // sides: who was sent the token and who was not.
    FakeService other;
    // Both bases name the same folder on the two services and end in a slash, so a segment or
    // playlist name can be appended directly.
    const QString here = service_.mediaUrl("stream/arduino-basics/720p/").toString();
    const QString there = other.mediaUrl("stream/arduino-basics/720p/").toString();
    // The returned function holds its own copy of `base`, so it does not depend on the reference
    // it was made from.
    const auto at = [](const QString& base) {
        return [base](const QString& name) { return base + name; };
    };
    // Names left relative resolve against the address of the playlist itself, so seg_000.ts is
    // asked for as /media/stream/hostile/seg_000.ts, one of the paths redirected below.
    const auto local = [](const QString& name) { return name; };
    // Ends with the tag that announces a variant. The next line must be that variant's address, so
    // each master built from it continues with one.
    const QString inf = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=800000,RESOLUTION=1280x720\n";
    const QString hostile = "/media/stream/hostile/";
    const QString key = "#EXT-X-KEY:METHOD=AES-128,URI=";
    struct Case {
        const char* name;
        Answer master;
        QList<Answer> variant; // stream/hostile/720p.m3u8, in turn
        // Further paths on the issuing host with their answers. Empty by default, so cases that
        // need none can leave it out.
        QList<std::pair<QString, Answer>> more = {};
    };
    QList<std::pair<QString, Answer>> segmentsAway;
    for (int n = 0; n < 10; ++n) {
        // The number is padded to three digits: 7 gives seg_007.ts. The ten names run from
        // seg_000.ts to seg_009.ts.
        const QString name = QStringLiteral("seg_%1.ts").arg(n, 3, 10, QLatin1Char('0'));
        segmentsAway.append({hostile + name, redirect(there + name)});
    }
    // The first cases name the foreign host openly or reach it by a redirect. The later ones
    // depend on how a playlist is read: a URI without its quotes, a key tag with two URIs of which
    // the second leads away, or lines ended by CR, where a reader that splits at "\n" alone sees a
    // single line starting with '#' and no address at all. The live case starts on the issuing
    // host and moves its segments away when the playlist is fetched again, so checking the first
    // copy would not be enough.
    const Case cases[] = {
        {"variant elsewhere", playlist(200, inf + there + "index.m3u8"), {}},
        {"segments elsewhere",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(at(there)))}},
        {"audio elsewhere",
         playlist(200, "#EXTM3U\n#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"a\",NAME=\"fa\",URI=\"" +
                           there + "index.m3u8\"\n#EXT-X-STREAM-INF:BANDWIDTH=1,AUDIO=\"a\"\n" +
                           here + "index.m3u8\n"),
         {}},
        {"master redirected elsewhere", redirect(there + "index.m3u8"), {}},
        {"segments on the host redirected elsewhere",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(local))},
         segmentsAway},
        {"key on the host redirected elsewhere",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(at(here), key + "\"key.bin\"\n"))},
         {{hostile + "key.bin", redirect(there + "key.bin")}}},
        {"key unquoted",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(at(here), key + there + "key.bin\n"))}},
        {"key doubled",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(at(here), key + "\"key.bin\",URI=\"" + there + "key.bin\"\n"))}},
        {"lines ended by CR alone",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(at(there), {}, "\r"))}},
        // The engine ends a line at a NUL byte: what follows one in a tag is an address to it.
        {"a NUL byte in a line",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf([&](const QString& name) {
                       // The NUL is put in as a QChar, because a C string literal converted to
                       // QString would end there and lose what follows.
                       return "#EXT-X-PROGRAM-DATE-TIME:" + QString(QChar(0)) + there + name;
                   }))}},
        {"a live playlist refreshed onto another host",
         playlist(200, inf + "720p.m3u8\n"),
         {playlist(200, variantOf(at(here), "#EXT-X-MEDIA-SEQUENCE:0\n", "\n", true)),
          playlist(200, variantOf(at(there), "#EXT-X-MEDIA-SEQUENCE:1\n", "\n", true))}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both services serve every case, so scripts and logs start afresh. A request left in the
        // log of `other` would satisfy the wait below before the new player had asked for
        // anything.
        service_.clearScripts();
        service_.clearRequests();
        other.clearRequests();
        service_.script("GET", hostile.toUtf8() + "master.m3u8", c.master);
        // Without variant answers the path stays unscripted: the master of such a case is
        // redirected or names its variants by full address.
        if (!c.variant.isEmpty()) {
            service_.scriptSequence("GET", hostile.toUtf8() + "720p.m3u8", c.variant);
        }
        for (const auto& [path, answer] : c.more) {
            service_.script("GET", path.toUtf8(), answer);
        }
        auto player = makePlayer(10s);
        // The resulting state is deliberately not checked, since some of these streams may fail to
        // play. What counts is which host was asked and with which header.
        run(player->load(session("stream/hostile/master.m3u8")));
        // The engine went there itself.
        EXPECT_TRUE(waitUntil([&] { return !other.requests().isEmpty(); }, 15s));
        for (const auto& r : other.requests()) {
            // The header has to be absent altogether; an empty value would fail too.
            EXPECT_FALSE(r.header("authorization")) << r.path.data();
        }
        // The other half of the rule: the issuing host still gets the token with each request, so
        // dropping it everywhere would not pass.
        for (const auto& r : service_.requests()) {
            EXPECT_EQ(r.header("authorization").value_or(""), "Playback pt-demo-1")
                << r.path.data();
        }
        // Ends this case's player before the next one resets the scripts and logs, so that no late
        // request is counted there.
        run(player->dispose());
    }
}

TEST_F(MediaPlayerTest, AMissingPlaylistOrAStalledOneFails) {
    {
        auto player = makePlayer();
        // A failed load ends its task normally and shows in the state, so run() returns here as it
        // does after a success.
        run(player->load(session("stream/arduino-basics/missing.m3u8")));
        EXPECT_EQ(player->state().status, PlayerStatus::failed);
        EXPECT_EQ(player->state().failureMessage(), "پخش این درس روی این دستگاه ممکن نیست");
    }
    {
        // The service stays silent for 3 s and the player is given 800 ms, so the load has to be
        // ended by the player's own limit.
        service_.script("GET", "/media/stream/arduino-basics/master.m3u8", Answer::silent(3s));
        auto player = makePlayer(800ms);
        run(player->load(session()));
        EXPECT_EQ(player->state().status, PlayerStatus::failed);
        service_.clearScripts();
    }
    {
        auto player = makePlayer();
        // The folder "gone" is never made, so this covers a download that is no longer on the
        // disk.
        run(player->loadOffline(cache_.filePath("gone/index.m3u8")));
        EXPECT_EQ(player->state().status, PlayerStatus::failed);
    }
}

TEST_F(MediaPlayerTest, WithoutTheServiceCertificateTheStreamIsRefused) {
    // mediaCaPem is left empty here and the gate below gets an empty list as well, so nothing
    // vouches for the service's certificate.
    MpvEngineConfig config;
    config.extraOptions = {{"ao", "null"}};
    MpvZuvoPlayer player(std::make_unique<LibMpvEngine>(config), 10s,
                         zuvo::desktop::loopbackStreams(zuvo::core::mediaSslConfiguration({})));
    run(player.load(session()));
    EXPECT_EQ(player.state().status, PlayerStatus::failed);
    // TLS checks the certificate before an HTTP request is sent, so the service has logged nothing
    // and the token has not left the player.
    EXPECT_TRUE(service_.requestsTo("GET", "/media/stream/arduino-basics/master.m3u8").isEmpty());
}

// The names of this process's threads of libmpv ("mpv/mpv core", "mpv/lua script (stats)"...)
// and of the stream gate.
QStringList playerThreads() {
    QStringList names;
    // Linux lists a process's threads here, one folder per thread, with the name in its `comm`
    // file. Where there is no /proc the list stays empty.
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        // A thread may end between the listing and this read. Its file then cannot be opened and
        // it is passed over.
        if (comm.open(QIODevice::ReadOnly)) {
            // The kernel ends the name with a newline, which must go before the comparisons with
            // "mpv/mpv core". It also cuts names to 15 characters, so "mpv/lua script (stats)"
            // arrives as "mpv/lua script", still found by the filter on "script".
            const QString name = QString::fromUtf8(comm.readAll()).trimmed();
            if (name.startsWith(QLatin1String("mpv/")) ||
                name.startsWith(QLatin1String("loopback"))) {
                names.append(name);
            }
        }
    }
    return names;
}

// A lesson's engine runs none of libmpv's scripts, and leaving the lesson ends its core and
// threads: what stays of libmpv is the one quiet instance that keeps the media libraries'
// messages, a core thread with no script.
TEST_F(MediaPlayerTest, TheEngineRunsNoScriptAndLeavingEndsItsThreads) {
    {
        auto player = makePlayer();
        run(player->load(session()));
        ASSERT_EQ(player->state().status, PlayerStatus::paused);
        const QStringList running = playerThreads();
        // Two cores at least: the one of this lesson's engine and the quiet one that stays.
        EXPECT_GE(running.count(QStringLiteral("mpv/mpv core")), 2)
            << running.join(u',').toStdString();
        EXPECT_TRUE(running.filter(QStringLiteral("script")).isEmpty())
            << running.join(u',').toStdString();
        run(player->dispose());
    }
    // The whole list is compared, so a leftover thread of the gate or a second core fails as well.
    // It is polled because threads may still be ending when dispose() has returned.
    EXPECT_TRUE(waitUntil([] {
        return playerThreads() == QStringList{QStringLiteral("mpv/mpv core")};
    })) << playerThreads().join(u',').toStdString();
}

// Pictures, lesson downloads and the player's stream gate over the one trust of the program:
// the system store is read once for the three, and each reaches the service that the extra
// authority vouches for.
TEST_F(MediaPlayerTest, PicturesDownloadsAndMediaShareOneReadOfTheStore) {
    // Atomic because the store may be read on a thread other than the test's.
    std::atomic<int> reads{0};
    const auto system = std::make_shared<zuvo::core::SystemAuthorities>([&reads] {
        ++reads;
        return QSslConfiguration::systemCaCertificates();
    });
    const auto trust =
        std::make_shared<zuvo::core::MediaTrust>(service_.certificatePem().toUtf8(), system);
    trust->prefetch();

    zuvo::ui::ImageNetwork images(trust);
    std::unique_ptr<QNetworkAccessManager> network(images.create(nullptr));
    // Declared after `network` so that it is destroyed first. A reply is a child of its manager,
    // and a manager destroyed earlier would delete the reply that this pointer still owns.
    std::unique_ptr<QNetworkReply> picture(
        network->get(QNetworkRequest(service_.mediaUrl("covers/course-01.jpg"))));
    // Stops the test on a timeout, as the error of an unfinished reply says nothing about the
    // certificate.
    ASSERT_TRUE(waitUntil([&] { return picture->isFinished(); }));
    EXPECT_EQ(picture->error(), QNetworkReply::NoError) << picture->errorString().toStdString();

    const auto segments = zuvo::data::OfflineDownloadService::makeSegmentClient(trust);
    const auto segment = zuvo::api::RequestOptions::make(
        "GET",
        service_.mediaUrl("offline/arduino-basics/360p/seg_001.ts").toString(QUrl::FullyEncoded));
    EXPECT_EQ(run(segments->send(segment)).status, 200);

    // No mediaCaPem is set: the player has to take the service's authority from the shared `trust`
    // passed to the factory.
    MpvEngineConfig config;
    config.extraOptions = {{"ao", "null"}};
    const auto player = zuvo::desktop::mpvPlayerFactory(config, trust)();
    run(player->load(session()));
    EXPECT_EQ(player->state().status, PlayerStatus::paused);

    // Exactly one: zero would mean the system store was not consulted, and more would mean that
    // one of the three users, or the prefetch, read it separately.
    EXPECT_EQ(reads, 1);
}

namespace {

// The demo service as `make run` starts it: the demo folder before the fixtures.
class DemoLessonTest : public zuvo::testing::FakeServiceTest {
protected:
    // Puts a service with both folders in place before a test body asks for apiClient(), and signs
    // the client in through a token store kept in memory.
    DemoLessonTest() {
        service_ = std::make_unique<FakeService>(
            zuvo::testing::TestCertificate::shared(), 0,
            QStringList{FakeService::defaultDemoDir(), FakeService::defaultFixturesDir()});
        tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>("demo-access-token", "R");
    }
    QTemporaryDir home_;
};

} // namespace

TEST_F(DemoLessonTest, LessonOneHundredAndTwoPlaysFromTheDemoService) {
    // The device identity goes into a store inside the temporary folder, with a fixed 32-byte key,
    // so the test does not touch the one of the user running it.
    auto store = std::make_shared<zuvo::data::SecureStore>(
        home_.filePath("secure-store.bin"),
        std::make_shared<zuvo::data::FixedKeySource>(QByteArray(32, 'k')));
    zuvo::data::ApiPlaybackRepository repo{zuvo::api::PlaybackApi{apiClient()},
                                           zuvo::api::PlaybackHeartbeatApi{apiClient()},
                                           std::make_shared<zuvo::data::DeviceIdentity>(store),
                                           zuvo::domain::ZuvoPlatform::windows, "1.0.0+1"};
    // Unlike the hand-made sessions above, this one comes from the API and is played as it was
    // received, so the test covers the address, token and renditions that the service really hands
    // out.
    auto opened = run(repo.open(102));
    ASSERT_TRUE(opened.isOk()) << opened.toString().toStdString();
    const auto session = opened.value();
    ASSERT_TRUE(session.watermark);
    EXPECT_EQ(session.watermark->text, "0912***4567");
    EXPECT_EQ(session.renditions, (QList<int>{720, 360}));

    MpvEngineConfig config;
    config.mediaCaPem = service().certificatePem().toUtf8();
    config.cacheFolder = home_.filePath("cache");
    config.extraOptions = {{"ao", "null"}};
    MpvZuvoPlayer player(std::make_unique<LibMpvEngine>(config), 15s,
                         zuvo::desktop::loopbackStreams(zuvo::core::mediaSslConfiguration(
                             service().certificatePem().toUtf8())));
    run(player.load(session));
    EXPECT_EQ(player.state().status, PlayerStatus::paused);
    EXPECT_EQ(player.state().quality, 720);
    EXPECT_EQ(player.state().videoWidth, 1280);
}

TEST(PlayerFactory, EachCallMakesAnotherPlayer) {
    MpvEngineConfig config;
    config.extraOptions = {{"ao", "null"}};
    const auto factory = zuvo::desktop::mpvPlayerFactory(config);
    // Both players are held at once, so different pointers do mean different objects and not
    // memory used again. Neither has loaded a lesson, hence the idle state.
    const auto a = factory();
    const auto b = factory();
    EXPECT_NE(a, b);
    EXPECT_EQ(a->state().status, PlayerStatus::idle);
}

// Each engine made for a lesson reads the authority file; it is written again only when what
// it should hold changes or it has gone, and each write holds the media's authorities alone
// (not the system's whole store).
TEST(MediaAuthorities, TheFileIsWrittenOnceAndAgainOnlyWhenItWouldChange) {
    QTemporaryDir folder;
    MpvEngineConfig config;
    config.cacheFolder = folder.path();
    // The contents need not be a real certificate, as the test compares text and opens no
    // connection. There is no line end after the last line, so the expected file is this text plus
    // '\n'.
    config.mediaCaPem = "-----BEGIN CERTIFICATE-----\nfirst\n-----END CERTIFICATE-----";
    const QString path = LibMpvEngine::authorityFile(config);
    ASSERT_FALSE(path.isEmpty());
    const auto read = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(read(), config.mediaCaPem + '\n');

    // Unchanged: not written again (a stand-in put there stays).
    {
        // ReadWrite keeps the contents where WriteOnly would empty the file. Turning the first '-'
        // into '#' leaves the length as it was, and a rewrite would show by bringing the '-' back.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(0);
        f.write(QByteArray(1, '#'));
    }
    const QByteArray marked = read();
    EXPECT_EQ(LibMpvEngine::authorityFile(config), path);
    EXPECT_EQ(read(), marked);

    // Other contents under the same path: the marked file has to be replaced whole, with nothing
    // of the first authority left in it.
    config.mediaCaPem = "-----BEGIN CERTIFICATE-----\nsecond\n-----END CERTIFICATE-----";
    EXPECT_EQ(LibMpvEngine::authorityFile(config), path);
    EXPECT_EQ(read(), config.mediaCaPem + '\n');

    // The configuration is unchanged here, so remembering the last contents is not enough: the
    // file's presence has to be checked too.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(LibMpvEngine::authorityFile(config), path);
    EXPECT_EQ(read(), config.mediaCaPem + '\n');
}
