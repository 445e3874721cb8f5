// Time to the first video frame: bare libmpv (linked, the same options, loadfile to the first
// frame rendered in software) against the player with its software video item offscreen
// (load to the first painted frame). Ten alternating loads of the demo lesson from the local
// service; reports the medians and their ratio, which must stay at most 1.10.
#include "zuvo_desktop/src/player/lib_mpv_engine.h"
#include "zuvo_desktop/src/player/mpv_zuvo_player.h"
#include "zuvo_player/src/video_items.h"
#include "zuvo_testing/src/fake_service.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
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

zuvo::desktop::MpvEngineConfig config(const FakeService& service, const QString& cache) {
    zuvo::desktop::MpvEngineConfig c;
    c.mediaCaPem = service.certificatePem().toUtf8();
    c.cacheFolder = cache;
    c.extraOptions = {{"ao", "null"}};
    return c;
}

// Bare libmpv: options, header, software render context, loadfile, first rendered frame.
double bare(const FakeService& service, const QString& authorities) {
    QElapsedTimer clock;
    clock.start();
    mpv_handle* h = mpv_create();
    const char* options[][2] = {
        {"vo", "libmpv"},
        {"config", "no"},
        {"load-scripts", "no"},
        {"ytdl", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"osc", "no"},
        {"terminal", "no"},
        {"keep-open", "yes"},
        {"pause", "yes"},
        {"hwdec", "no"},
        {"tls-verify", "yes"},
        {"ao", "null"},
    };
    for (const auto& [name, value] : options) {
        mpv_set_option_string(h, name, value);
    }
    const QByteArray ca = authorities.toUtf8();
    mpv_set_option_string(h, "tls-ca-file", ca.constData());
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
    mpv_node item;
    item.format = MPV_FORMAT_STRING;
    item.u.string = header.data();
    mpv_node_list list{1, &item, nullptr};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_ARRAY;
    node.u.list = &list;
    mpv_set_property(h, "http-header-fields", MPV_FORMAT_NODE, &node);
    const QByteArray url =
        service.mediaUrl("stream/arduino-basics/master.m3u8").toString().toUtf8();
    const char* load[] = {"loadfile", url.constData(), nullptr};
    mpv_command_async(h, 0, load);

    const int w = 860, hgt = 484;
    size_t stride = (w * 4 + 63) / 64 * 64;
    std::vector<unsigned char> pixels(stride * hgt);
    double ms = -1;
    while (clock.elapsed() < 20000) {
        mpv_wait_event(h, 0.005);
        if (updated.exchange(false) && (mpv_render_context_update(rc) & MPV_RENDER_UPDATE_FRAME)) {
            int size[2] = {w, hgt};
            char format[] = "rgb0";
            mpv_render_param params[] = {{MPV_RENDER_PARAM_SW_SIZE, size},
                                         {MPV_RENDER_PARAM_SW_FORMAT, format},
                                         {MPV_RENDER_PARAM_SW_STRIDE, &stride},
                                         {MPV_RENDER_PARAM_SW_POINTER, pixels.data()},
                                         {MPV_RENDER_PARAM_INVALID, nullptr}};
            if (mpv_render_context_render(rc, params) >= 0) {
                ms = double(clock.nsecsElapsed()) / 1e6;
                break;
            }
        }
    }
    mpv_render_context_free(rc);
    mpv_terminate_destroy(h);
    return ms;
}

// The player with its software item in an offscreen window: load to the first painted frame.
double player(const FakeService& service, const QString& cache) {
    QQuickWindow window;
    window.resize(860, 484);
    auto* item = new zuvo::player::SoftwareVideoItem(window.contentItem());
    item->setSize(QSizeF(860, 484));
    window.show();

    QElapsedTimer clock;
    clock.start();
    auto p = std::make_unique<zuvo::desktop::MpvZuvoPlayer>(
        std::make_unique<zuvo::desktop::LibMpvEngine>(config(service, cache)));
    item->setFrameSource(p->frameSource());
    zuvo::domain::PlaybackSession s;
    s.token = FakeService::playbackToken;
    s.masterUrl = service.mediaUrl("stream/arduino-basics/master.m3u8");
    s.renditions = {720, 360};
    double ms = -1;
    QEventLoop loop;
    QObject::connect(item, &zuvo::player::SoftwareVideoItem::frameReady, &loop, [&] {
        QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
            if (ms < 0) {
                ms = double(clock.nsecsElapsed()) / 1e6;
                loop.quit();
            }
        });
        window.update();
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
    const QString authorities =
        zuvo::desktop::LibMpvEngine::authorityFile(config(service, cache.path()));
    // One warm-up of each: the disk cache and the libraries.
    bare(service, authorities);
    player(service, cache.path());
    std::vector<double> bareMs, playerMs;
    for (int i = 0; i < 10; ++i) {
        bareMs.push_back(bare(service, authorities));
        playerMs.push_back(player(service, cache.path()));
        if (bareMs.back() < 0 || playerMs.back() < 0) {
            std::fprintf(stderr, "bench_first_video_frame: a load showed no frame\n");
            return 1;
        }
    }
    const double b = median(bareMs), p = median(playerMs);
    std::printf("first video frame, median of 10: bare libmpv %.1f ms, player %.1f ms, "
                "ratio %.3f (limit 1.10)\n",
                b, p, p / b);
    return p / b <= 1.10 ? 0 : 2;
}
