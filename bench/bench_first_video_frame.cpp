// Time to the first frame that holds decoded video: the player with its software video item
// offscreen, its requests served through its loopback gate as in the program, against bare
// libmpv (linked, started with the engine's own option table, loadfile, rendered in software)
// opening the same stream the same way: the address the program's loopback gate gives for the
// lesson, which fetches it with Qt. All clocks start just before the engine is created, all
// load the same lesson from the local service with the same token, and all count only a frame
// whose pixels hold the test picture (libmpv renders a blank frame well before any video has
// been decoded). Between loads the process is brought to the same state: every engine
// terminated and every worker idle. Ten rounds, the sides taking turns at going first; reports
// the medians and their ratio, with its goal. Without a goal, bare libmpv fetching the lesson
// itself (over its own TLS, with the header) is timed as a third side.
#include "zuvo_core/src/media_trust.h"
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"
#include "zuvo_player/src/video_items.h"
#include "zuvo_testing/src/fake_service.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdio>
#include <mpv/client.h>
#include <mpv/render.h>
#include <vector>

namespace {

using zuvo::testing::FakeService;

constexpr int width = 860, height = 484;

zuvo::desktop::MpvEngineConfig config(const FakeService& service, const QString& cache) {
    zuvo::desktop::MpvEngineConfig c;
    c.mediaCaPem = service.certificatePem().toUtf8();
    c.cacheFolder = cache;
    c.extraOptions = {{"ao", "null"}};
    return c;
}

QUrl lesson(const FakeService& service) {
    return service.mediaUrl("stream/arduino-basics/master.m3u8");
}

// Whether a frame holds the picture rather than a blank: the test picture's bars differ
// across a row.
bool holdsVideo(const QImage& frame) {
    if (frame.isNull()) {
        return false;
    }
    const int y = frame.height() / 3;
    const QRgb first = frame.pixel(frame.width() / 8, y);
    for (int x = frame.width() / 8; x < frame.width(); x += frame.width() / 8) {
        if (frame.pixel(x, y) != first) {
            return true;
        }
    }
    return false;
}

// Every engine terminated (they end on workers) and every posted event handled.
void quiesce() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThreadPool::globalInstance()->waitForDone();
    }
}

// Bare libmpv: the engine's options, the header, a software render context, loadfile. With
// `gate`, the address opened is the program's loopback gate's for the lesson (which adds the
// header itself), as the player's engine opens it.
double bare(const FakeService& service, const QString& cache,
            zuvo::desktop::StreamGate* gate = nullptr) {
    const auto options = zuvo::desktop::LibMpvEngine::options(config(service, cache));
    QElapsedTimer clock;
    clock.start();
    mpv_handle* h = mpv_create();
    for (const auto& [name, value] : options) {
        mpv_set_option_string(h, name.constData(), value.constData());
    }
    mpv_initialize(h);
    char type[] = MPV_RENDER_API_TYPE_SW;
    mpv_render_param create[] = {{MPV_RENDER_PARAM_API_TYPE, type},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    mpv_render_context* rc = nullptr;
    mpv_render_context_create(&rc, h, create);
    static std::atomic<bool> updated;
    updated = false;
    mpv_render_context_set_update_callback(
        rc, [](void*) { updated = true; }, nullptr);

    QByteArray header = QByteArray("Authorization: Playback ") + FakeService::playbackToken;
    QByteArray url = lesson(service).toString().toUtf8();
    if (gate) {
        url = gate->open(lesson(service), {{"Authorization", header.mid(15)}})
                  .value_or(QString())
                  .toUtf8();
    } else {
        mpv_node item;
        item.format = MPV_FORMAT_STRING;
        item.u.string = header.data();
        mpv_node_list list{1, &item, nullptr};
        mpv_node node;
        node.format = MPV_FORMAT_NODE_ARRAY;
        node.u.list = &list;
        mpv_set_property(h, "http-header-fields", MPV_FORMAT_NODE, &node);
    }
    const char* load[] = {"loadfile", url.constData(), "replace", nullptr};
    mpv_command_async(h, 0, load);

    QImage frame(width, height, QImage::Format_RGBX8888);
    double ms = -1;
    while (clock.elapsed() < 20000 && ms < 0) {
        mpv_wait_event(h, 0.005);
        if (updated.exchange(false) && (mpv_render_context_update(rc) & MPV_RENDER_UPDATE_FRAME)) {
            int size[2] = {width, height};
            char format[] = "rgb0";
            size_t stride = size_t(frame.bytesPerLine());
            mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                         {MPV_RENDER_PARAM_SW_FORMAT, format},
                                         {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                         {MPV_RENDER_PARAM_SW_POINTER, frame.bits()},
                                         {MPV_RENDER_PARAM_INVALID, nullptr}};
            if (mpv_render_context_render(rc, params) >= 0) {
                const double at = double(clock.nsecsElapsed()) / 1e6;
                if (holdsVideo(frame)) {
                    ms = at;
                }
            }
        }
    }
    mpv_render_context_free(rc);
    mpv_terminate_destroy(h);
    return ms;
}

// The player with its software item in an offscreen window: the first frame swapped whose
// painted video holds the picture.
double player(const FakeService& service, const QString& cache) {
    QQuickWindow window;
    window.resize(width, height);
    auto* item = new zuvo::player::SoftwareVideoItem(window.contentItem());
    item->setSize(QSizeF(width, height));
    window.show();
    quiesce();

    QElapsedTimer clock;
    clock.start();
    auto p = std::make_unique<zuvo::desktop::MpvZuvoPlayer>(
        std::make_unique<zuvo::desktop::LibMpvEngine>(config(service, cache)),
        zuvo::desktop::MpvZuvoPlayer::firstFrameTimeout,
        zuvo::desktop::loopbackStreams(
            zuvo::core::mediaSslConfiguration(service.certificatePem().toUtf8())));
    item->setFrameSource(p->frameSource());
    zuvo::domain::PlaybackSession s;
    s.token = FakeService::playbackToken;
    s.masterUrl = lesson(service);
    s.renditions = {720, 360};
    double ms = -1;
    QEventLoop loop;
    bool framed = false;
    QObject::connect(item, &zuvo::player::SoftwareVideoItem::frameReady, &loop, [&] {
        framed = true;
        window.update();
    });
    // Each frame swapped once the item shows frames: what it painted holds the picture yet?
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        if (!framed || ms >= 0) {
            return;
        }
        const double at = double(clock.nsecsElapsed()) / 1e6;
        QImage shown(width, height, QImage::Format_RGB32);
        shown.fill(Qt::black);
        QPainter painter(&shown);
        item->paint(&painter);
        painter.end();
        if (holdsVideo(shown)) {
            ms = at;
            loop.quit();
        }
    });
    QTimer::singleShot(20000, &loop, &QEventLoop::quit);
    auto loading = p->load(s);
    loop.exec();
    item->setFrameSource(nullptr);
    return ms;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    FakeService service;
    QTemporaryDir cache;
    const auto gate = zuvo::desktop::loopbackStreams(
        zuvo::core::mediaSslConfiguration(service.certificatePem().toUtf8()));
    // One warm-up of each: the disk cache and the libraries.
    bare(service, cache.path());
    quiesce();
    bare(service, cache.path(), gate.get());
    quiesce();
    player(service, cache.path());
    quiesce();
    std::vector<double> bareMs, gatedMs, playerMs;
    for (int i = 0; i < 10; ++i) {
        // The three take turns at going first.
        for (int turn = 0; turn < 3; ++turn) {
            const int side = (i + turn) % 3;
            if (side == 0) {
                bareMs.push_back(bare(service, cache.path()));
            } else if (side == 1) {
                gatedMs.push_back(bare(service, cache.path(), gate.get()));
            } else {
                playerMs.push_back(player(service, cache.path()));
            }
            quiesce();
        }
        if (bareMs.back() < 0 || gatedMs.back() < 0 || playerMs.back() < 0) {
            std::fprintf(stderr,
                         "bench_first_video_frame: a load showed no video (bare %.1f, "
                         "through the gate %.1f, player %.1f)\n",
                         bareMs.back(), gatedMs.back(), playerMs.back());
            return 1;
        }
    }
    gate->close();
    const double b = median(bareMs), g = median(gatedMs), p = median(playerMs);
    const bool met = p / g <= 1.10;
    std::printf("first frame holding video, median of 10: bare libmpv opening the stream the "
                "player's engine opens (through the loopback gate) %.1f ms, player %.1f ms, "
                "ratio %.3f (goal <= 1.10) %s\n",
                g, p, p / g, met ? "met" : "NOT MET");
    std::printf("  bare libmpv fetching the lesson itself, over its own TLS: %.1f ms; player "
                "against it %.3f (no goal)\n",
                b, p / b);
    return met ? 0 : 1;
}
