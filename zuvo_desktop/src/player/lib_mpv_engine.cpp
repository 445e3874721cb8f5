/*
 * Plays media with libmpv and hands its frames to a software or OpenGL renderer. open keeps the
 * request until the video output can have a render context, then openNow sends the headers and
 * loadfile. libmpv's wake-ups come on its own threads; Waker turns them into a queued drain on the
 * engine's thread, which folds the events into state_ and emits changed or failed. Core holds the
 * handle and is shared with the renderers, so a renderer may outlive the engine. release ends the
 * engine's part, and calls after it do nothing.
 */
#include "zuvo_desktop/src/player/lib_mpv_engine.h"

#include "zuvo_desktop/src/platform/mpv_library.h"

#include "zuvo_core/src/checked_file.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QMetaObject>
#include <QPointer>
#include <QThreadPool>
#include <algorithm>
#include <atomic>
#include <cmath>
#include <mpv/client.h>
#include <mpv/render.h>
#include <mpv/render_gl.h>
#include <mutex>
#include <vector>

namespace zuvo::desktop {

namespace {

// The functions of libmpv this engine calls, looked up once.
struct Api {
    decltype(&mpv_create) create = nullptr;
    decltype(&mpv_initialize) initialize = nullptr;
    decltype(&mpv_set_option_string) setOptionString = nullptr;
    decltype(&mpv_set_wakeup_callback) setWakeupCallback = nullptr;
    decltype(&mpv_wait_event) waitEvent = nullptr;
    decltype(&mpv_observe_property) observeProperty = nullptr;
    decltype(&mpv_command_async) commandAsync = nullptr;
    decltype(&mpv_set_property) setProperty = nullptr;
    decltype(&mpv_set_property_string) setPropertyString = nullptr;
    decltype(&mpv_get_property) getProperty = nullptr;
    decltype(&mpv_get_property_string) getPropertyString = nullptr;
    decltype(&mpv_free) free = nullptr;
    decltype(&mpv_free_node_contents) freeNodeContents = nullptr;
    decltype(&mpv_terminate_destroy) terminateDestroy = nullptr;
    decltype(&mpv_render_context_create) renderCreate = nullptr;
    decltype(&mpv_render_context_render) render = nullptr;
    decltype(&mpv_render_context_set_update_callback) renderSetUpdateCallback = nullptr;
    decltype(&mpv_render_context_update) renderUpdate = nullptr;
    decltype(&mpv_render_context_free) renderFree = nullptr;

    // One missing function makes api() answer nullptr, so no engine gets as far as a call through
    // a null pointer.
    bool complete() const {
        return create && initialize && setOptionString && setWakeupCallback && waitEvent &&
               observeProperty && commandAsync && setProperty && setPropertyString && getProperty &&
               getPropertyString && free && freeNodeContents && terminateDestroy && renderCreate &&
               render && renderSetUpdateCallback && renderUpdate && renderFree;
    }
};

template <class F> void bind(F& slot, const char* name) {
    slot = reinterpret_cast<F>(MpvLibrary::symbol(name));
}

// The built-in scripts, each turned off by an option of its own (`load-scripts` covers only the
// user's): each runs on a thread of its own in every instance. A libmpv older than an option
// has no such script.
constexpr const char* builtInScripts[] = {
    "osc",
    "ytdl",
    "load-stats-overlay",
    "load-osd-console",
    "load-console",
    "load-auto-profiles",
    "load-select",
    "load-commands",
    "load-positioning",
};

bool turnsOffABuiltInScript(const QByteArray& name) {
    return std::any_of(std::begin(builtInScripts), std::end(builtInScripts),
                       [&](const char* s) { return name == s; });
}

// Sets `options` on `h`; an option that turns off a built-in script this libmpv does not have
// is no failure.
bool setOptions(const Api* a, mpv_handle* h, const QList<QPair<QByteArray, QByteArray>>& options) {
    for (const auto& [name, value] : options) {
        const int r = a->setOptionString(h, name.constData(), value.constData());
        // With "load-select" unknown to an older libmpv the loop goes on; "hwdec" unknown, or a
        // known switch refusing its value, ends it with false.
        if (r < 0 && !(r == MPV_ERROR_OPTION_NOT_FOUND && turnsOffABuiltInScript(name))) {
            return false;
        }
    }
    return true;
}

QList<QPair<QByteArray, QByteArray>> withoutScripts(QList<QPair<QByteArray, QByteArray>> options) {
    options.append(qMakePair(QByteArray("load-scripts"), QByteArray("no")));
    for (const char* s : builtInScripts) {
        options.append(qMakePair(QByteArray(s), QByteArray("no")));
    }
    return options;
}

const Api* api() {
    // Run once, under the lock C++ puts around a local static, so engines on several threads may
    // ask at the same time. A nullptr is kept as well: after a failed load no later engine in this
    // process tries again.
    static const Api* loaded = []() -> const Api* {
        try {
            MpvLibrary::load();
        } catch (const MediaEngineError&) {
            return nullptr;
        }
        static Api a;
        bind(a.create, "mpv_create");
        bind(a.initialize, "mpv_initialize");
        bind(a.setOptionString, "mpv_set_option_string");
        bind(a.setWakeupCallback, "mpv_set_wakeup_callback");
        bind(a.waitEvent, "mpv_wait_event");
        bind(a.observeProperty, "mpv_observe_property");
        bind(a.commandAsync, "mpv_command_async");
        bind(a.setProperty, "mpv_set_property");
        bind(a.setPropertyString, "mpv_set_property_string");
        bind(a.getProperty, "mpv_get_property");
        bind(a.getPropertyString, "mpv_get_property_string");
        bind(a.free, "mpv_free");
        bind(a.freeNodeContents, "mpv_free_node_contents");
        bind(a.terminateDestroy, "mpv_terminate_destroy");
        bind(a.renderCreate, "mpv_render_context_create");
        bind(a.render, "mpv_render_context_render");
        bind(a.renderSetUpdateCallback, "mpv_render_context_set_update_callback");
        bind(a.renderUpdate, "mpv_render_context_update");
        bind(a.renderFree, "mpv_render_context_free");
        if (!a.complete()) {
            return nullptr;
        }
        // libmpv hands the media libraries' messages to its first instance, and prints them
        // once that instance is gone: one silent instance stays for the whole run.
        // It runs no script: its core thread is all it keeps.
        if (mpv_handle* anchor = a.create()) {
            setOptions(&a, anchor,
                       withoutScripts({{"terminal", "no"}, {"config", "no"}, {"idle", "yes"}}));
            a.initialize(anchor);
        }
        return &a;
    }();
    return loaded;
}

// The ids under which the constructor observes the properties and by which drain() tells them
// apart. They run from 1 for "pause" to 9 for "height" in the order of the constructor's table, so
// a new property needs the same place in both.
enum Observed : uint64_t {
    obsPause = 1,
    obsEof,
    obsTimePos,
    obsDuration,
    obsSpeed,
    obsPausedForCache,
    obsCacheTime,
    obsWidth,
    obsHeight,
};

// Seconds from libmpv as a duration. NaN, infinity, zero and negative values give zero, so a
// time-pos of -0.04 reads as the start.
player::Duration fromSeconds(double s) {
    if (!std::isfinite(s) || s <= 0) {
        return {};
    }
    // Far beyond any lesson; keeps the conversion defined.
    s = std::min(s, 1e9);
    return std::chrono::duration_cast<player::Duration>(std::chrono::duration<double>(s));
}

} // namespace

// The engine handle and its software render context, kept alive by the engine and by every
// renderer; libmpv is terminated (on a worker) once the last of them lets go.
struct LibMpvEngine::Core {
    const Api* api = nullptr;
    mpv_handle* handle = nullptr;
    mpv_render_context* software = nullptr; // the engine's own, when not rendering with OpenGL
    std::mutex renderMutex;                 // one render at a time
    std::mutex callbackMutex;
    std::function<void()> onUpdate;
    // True while a renderer holds the frames or is being made. Taking it with exchange(true) tests
    // and claims in one step, so of two callers one gets the frames and the other nullptr.
    std::atomic<bool> borrowed{false};

    ~Core() {
        if (!handle) {
            return;
        }
        auto* a = api;
        auto* h = handle;
        auto* sw = software;
        if (sw) {
            // libmpv calls back under its own lock: once this returns, no update reaches
            // this object, which is gone before the context is freed on the worker.
            a->renderSetUpdateCallback(sw, nullptr, nullptr);
        }
        // Terminating waits for the player to shut down, which would hold up the thread that drops
        // the last share. libmpv wants its render context freed before the handle is terminated,
        // hence the order in the worker.
        QThreadPool::globalInstance()->start([a, h, sw] {
            if (sw) {
                a->renderFree(sw);
            }
            a->terminateDestroy(h);
        });
    }

    void updated() {
        std::function<void()> cb;
        {
            // The callback is copied under the lock and run outside it, so it may call
            // setUpdateCallback itself without a deadlock. A copy already taken can still run
            // shortly after the callback was replaced.
            std::lock_guard lock(callbackMutex);
            cb = onUpdate;
        }
        if (cb) {
            cb();
        }
    }
    static void onRenderUpdate(void* ctx) { static_cast<Core*>(ctx)->updated(); }
};

namespace {

using Core = LibMpvEngine::Core;

// The software renderer over the engine's own context.
class SharedSoftwareRenderer final : public player::SoftwareFrameRenderer {
public:
    explicit SharedSoftwareRenderer(std::shared_ptr<Core> core) : core_(std::move(core)) {}
    ~SharedSoftwareRenderer() override {
        // Cleared while the claim is still held: afterwards another renderer could have set its
        // callback, and this would erase it.
        setUpdateCallback({});
        core_->borrowed = false;
    }

    bool render(QImage& image) override {
        // The format named to libmpv below is four bytes a pixel, red, green, blue and one unused,
        // which is how Format_RGBX8888 lies in memory. Another format could get wrong colours or
        // be overrun, so it is refused.
        if (image.isNull() || image.format() != QImage::Format_RGBX8888) {
            return false;
        }
        std::lock_guard lock(core_->renderMutex);
        core_->api->renderUpdate(core_->software);
        int size[2] = {image.width(), image.height()};
        size_t stride = size_t(image.bytesPerLine());
        char format[] = "rgb0";
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_SW_SIZE, size},      {MPV_RENDER_PARAM_SW_FORMAT, format},
            {MPV_RENDER_PARAM_SW_STRIDE, &stride}, {MPV_RENDER_PARAM_SW_POINTER, image.bits()},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        return core_->api->render(core_->software, params) >= 0;
    }

    void setUpdateCallback(std::function<void()> onUpdate) override {
        std::lock_guard lock(core_->callbackMutex);
        core_->onUpdate = std::move(onUpdate);
    }

private:
    std::shared_ptr<Core> core_;
};

// An OpenGL render context of its own, made on the scene graph's render thread.
class OpenGlRenderer final : public player::GlFrameRenderer {
public:
    OpenGlRenderer(std::shared_ptr<Core> core, mpv_render_context* context)
        : core_(std::move(core)), context_(context) {
        core_->api->renderSetUpdateCallback(context_, &OpenGlRenderer::onRenderUpdate, this);
    }
    ~OpenGlRenderer() override {
        // The callback holds this object's address, so it goes first. libmpv asks that the context
        // be freed with its OpenGL context current, so the renderer has to be destroyed on the
        // render thread; core_ goes after this body and keeps the handle alive until then.
        core_->api->renderSetUpdateCallback(context_, nullptr, nullptr);
        core_->api->renderFree(context_);
        core_->borrowed = false;
    }

    void render(int framebufferObject, QSize size) override {
        core_->api->renderUpdate(context_);
        mpv_opengl_fbo fbo{framebufferObject, size.width(), size.height(), 0};
        int flipY = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
            {MPV_RENDER_PARAM_FLIP_Y, &flipY},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        core_->api->render(context_, params);
    }

    void setUpdateCallback(std::function<void()> onUpdate) override {
        std::lock_guard lock(mutex_);
        onUpdate_ = std::move(onUpdate);
    }

private:
    static void onRenderUpdate(void* self) {
        auto* r = static_cast<OpenGlRenderer*>(self);
        std::function<void()> cb;
        {
            std::lock_guard lock(r->mutex_);
            cb = r->onUpdate_;
        }
        if (cb) {
            cb();
        }
    }

    std::shared_ptr<Core> core_;
    mpv_render_context* context_;
    std::mutex mutex_;
    std::function<void()> onUpdate_;
};

class EngineFrames final : public player::VideoFrameSource {
public:
    EngineFrames(std::shared_ptr<Core> core, std::function<void()> onGlReady)
        : core_(std::move(core)), onGlReady_(std::move(onGlReady)) {}

    std::unique_ptr<player::SoftwareFrameRenderer> createSoftwareRenderer() override {
        // The kind of context is tested before the claim. In the other order a refused call would
        // leave borrowed set, and no renderer could be made after it.
        if (!core_->software || core_->borrowed.exchange(true)) {
            return nullptr;
        }
        return std::make_unique<SharedSoftwareRenderer>(core_);
    }

    std::unique_ptr<player::GlFrameRenderer>
    createGlRenderer(player::GlFrameRenderer::GetProcAddress getProcAddress,
                     void* context) override {
        if (core_->software || core_->borrowed.exchange(true)) {
            return nullptr;
        }
        mpv_opengl_init_params gl{getProcAddress, context};
        char type[] = MPV_RENDER_API_TYPE_OPENGL;
        int advanced = 0;
        mpv_render_param params[] = {
            {MPV_RENDER_PARAM_API_TYPE, type},
            {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
            {MPV_RENDER_PARAM_ADVANCED_CONTROL, &advanced},
            {MPV_RENDER_PARAM_INVALID, nullptr},
        };
        mpv_render_context* made = nullptr;
        if (core_->api->renderCreate(&made, core_->handle, params) < 0) {
            // Gives the claim back, so that a later attempt can succeed.
            core_->borrowed = false;
            return nullptr;
        }
        // Called on the render thread: the engine hears of it on its own thread.
        QMetaObject::invokeMethod(this, onGlReady_, Qt::QueuedConnection);
        return std::make_unique<OpenGlRenderer>(core_, made);
    }

private:
    std::shared_ptr<Core> core_;
    std::function<void()> onGlReady_;
};

// Posts one drain at a time to the engine's thread.
struct Waker {
    QObject* target = nullptr; // outlives every wake-up: the callback is removed first
    std::function<void()> drain;
    std::atomic<bool> posted{false};

    // libmpv calls this from its own threads and forbids calls into its API here, so the work is
    // only posted. Of five wake-ups before the drain runs, the first finds posted false and queues
    // it; the other four find true and do nothing.
    static void wake(void* self) {
        auto* w = static_cast<Waker*>(self);
        if (!w->posted.exchange(true)) {
            QMetaObject::invokeMethod(w->target, w->drain, Qt::QueuedConnection);
        }
    }
};

// The waker of each engine, by the engine's address. libmpv holds a raw pointer to it, so an entry
// may go only after the callback is taken off. The map has no lock: engines are to be made,
// drained and released on one thread.
std::unordered_map<const void*, std::unique_ptr<Waker>>& wakers() {
    static std::unordered_map<const void*, std::unique_ptr<Waker>> all;
    return all;
}

} // namespace

QString LibMpvEngine::authorityFile(const MpvEngineConfig& config) {
    if (config.mediaCaPem.trimmed().isEmpty() || config.cacheFolder.isEmpty()) {
        return {};
    }
    // Only the configured authorities: the media's own origin is fetched through the stream
    // gate, which trusts the system's too. The file is written again only when what it holds
    // would change or it has gone: each engine made for a lesson starts at once.
    static std::mutex mutex;
    static QHash<QString, QByteArray> written;
    const QByteArray bundle = config.mediaCaPem.trimmed() + '\n';
    const QString path = QDir(config.cacheFolder).filePath(QStringLiteral("media-authorities.pem"));
    std::lock_guard lock(mutex);
    // A file that has gone has size 0, which never equals the bundle's, as that holds at least two
    // bytes.
    if (written.value(path) == bundle && QFileInfo(path).size() == bundle.size()) {
        return path;
    }
    if (core::tryWriteFile(path, bundle, 0644) != core::WriteError::none) {
        written.remove(path);
        return {};
    }
    written.insert(path, bundle);
    return path;
}

QList<QPair<QByteArray, QByteArray>> LibMpvEngine::options(const MpvEngineConfig& config) {
    // "libmpv" as video output sends frames to the render context instead of a window. With
    // "pause" on, a file loads but waits for play(). "keep-open" holds the file at its end, where
    // eof-reached turns true and drain() sets completed.
    QList<QPair<QByteArray, QByteArray>> options = withoutScripts({
        {"vo", "libmpv"},
        {"config", "no"},
        {"input-default-bindings", "no"},
        {"input-vo-keyboard", "no"},
        {"terminal", "no"},
        {"keep-open", "yes"},
        {"pause", "yes"},
        {"hwdec", "no"},
        {"tls-verify", "yes"},
    });
    const QString authorities = authorityFile(config);
    if (!authorities.isEmpty()) {
        options.append({"tls-ca-file", authorities.toUtf8()});
    }
    // Last in the list, and setOptions goes in order, so an extra option replaces a default of the
    // same name. One that setOptions does not accept leaves the engine unusable.
    options += config.extraOptions;
    return options;
}

// Each early return leaves core_ without a handle and isUsable() false: open() then reports
// failed, and the other calls do nothing or answer empty.
LibMpvEngine::LibMpvEngine(const MpvEngineConfig& config) : core_(std::make_shared<Core>()) {
    const Api* a = api();
    if (!a) {
        return;
    }
    mpv_handle* h = a->create();
    if (!h) {
        return;
    }
    if (!setOptions(a, h, options(config)) || a->initialize(h) < 0) {
        // Core does not own the handle yet, so it has to be ended here; from the assignments below
        // on, ~Core does it.
        a->terminateDestroy(h);
        return;
    }
    core_->api = a;
    core_->handle = h;

    if (!config.openGl) {
        char type[] = MPV_RENDER_API_TYPE_SW;
        mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, type},
                                     {MPV_RENDER_PARAM_INVALID, nullptr}};
        if (a->renderCreate(&core_->software, h, params) < 0) {
            core_->software = nullptr;
        } else {
            a->renderSetUpdateCallback(core_->software, &Core::onRenderUpdate, core_.get());
        }
    }

    // drain() reads a value only in the format asked for here: "width" asked for as a double would
    // arrive as no width.
    const std::pair<const char*, mpv_format> observed[] = {
        {"pause", MPV_FORMAT_FLAG},
        {"eof-reached", MPV_FORMAT_FLAG},
        {"time-pos", MPV_FORMAT_DOUBLE},
        {"duration", MPV_FORMAT_DOUBLE},
        {"speed", MPV_FORMAT_DOUBLE},
        {"paused-for-cache", MPV_FORMAT_FLAG},
        {"demuxer-cache-time", MPV_FORMAT_DOUBLE},
        {"width", MPV_FORMAT_INT64},
        {"height", MPV_FORMAT_INT64},
    };
    uint64_t id = obsPause;
    for (const auto& [name, format] : observed) {
        a->observeProperty(h, id++, name, format);
    }

    auto waker = std::make_unique<Waker>();
    waker->target = this;
    waker->drain = [this] { drain(); };
    a->setWakeupCallback(h, &Waker::wake, waker.get());
    wakers()[this] = std::move(waker);

    // Runs queued, once an OpenGL context has been made, and loads what open() had to put off. The
    // engine may be gone by then, hence the QPointer.
    frames_ = std::make_unique<EngineFrames>(core_, [self = QPointer(this)] {
        if (self && self->pendingOpen_) {
            self->openNow();
        }
    });
}

LibMpvEngine::~LibMpvEngine() {
    release();
}

bool LibMpvEngine::isUsable() const {
    return core_ && core_->handle;
}

bool LibMpvEngine::setProperty(const QByteArray& name, const QString& value) {
    if (released_ || !isUsable()) {
        return false;
    }
    return core_->api->setPropertyString(core_->handle, name.constData(),
                                         value.toUtf8().constData()) >= 0;
}

// Sends a command without waiting. The reply id 0 ties it to nothing, and drain() passes over
// replies, so a refused command is not reported. argv points into args, which live until the call
// returns, and ends with the null libmpv looks for.
void LibMpvEngine::command(std::initializer_list<QByteArray> args) {
    if (released_ || !isUsable()) {
        return;
    }
    std::vector<const char*> argv;
    for (const QByteArray& a : args) {
        argv.push_back(a.constData());
    }
    argv.push_back(nullptr);
    core_->api->commandAsync(core_->handle, 0, argv.data());
}

void LibMpvEngine::failSoon() {
    QMetaObject::invokeMethod(
        this, [this] { emit failed(); }, Qt::QueuedConnection);
}

void LibMpvEngine::open(const QString& urlOrPath, const HttpHeaders& headers) {
    if (released_) {
        return;
    }
    if (!isUsable()) {
        failSoon();
        return;
    }
    // A second open() before the render context exists replaces the first, so only the latest is
    // loaded.
    pendingOpen_ = std::make_pair(urlOrPath, headers);
    // With OpenGL the video output needs the item's render context first.
    if (core_->software || core_->borrowed) {
        openNow();
    }
}

void LibMpvEngine::openNow() {
    auto [target, headers] = std::move(*pendingOpen_);
    pendingOpen_.reset();
    // One header per entry: a text list would be split at its commas.
    std::vector<QByteArray> lines;
    for (const auto& [name, value] : headers) {
        lines.push_back(name + ": " + value);
    }
    std::vector<mpv_node> items(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        items[i].format = MPV_FORMAT_STRING;
        items[i].u.string = lines[i].data();
    }
    mpv_node_list list{int(items.size()), items.data(), nullptr};
    mpv_node node;
    node.format = MPV_FORMAT_NODE_ARRAY;
    node.u.list = &list;
    // Set even when there are no headers: the empty array clears those of the media before. It
    // comes ahead of loadfile because the new file is requested with them.
    if (core_->api->setProperty(core_->handle, "http-header-fields", MPV_FORMAT_NODE, &node) < 0) {
        failSoon();
        return;
    }
    // The speed carries over to the next file and libmpv reports only changes to it, so a cleared
    // rate would stay wrong.
    state_ = EngineState{.rate = state_.rate};
    command({"loadfile", target.toUtf8(), "replace"});
    emit changed();
}

// Only asks: state_.playing follows when drain() hears that pause has changed.
void LibMpvEngine::play() {
    if (!released_ && isUsable()) {
        core_->api->setPropertyString(core_->handle, "pause", "no");
    }
}

void LibMpvEngine::pause() {
    if (!released_ && isUsable()) {
        core_->api->setPropertyString(core_->handle, "pause", "yes");
    }
}

void LibMpvEngine::seek(player::Duration position) {
    // Sent in fixed notation with three decimals and a point in any locale: 90.5 seconds become
    // "90.500".
    const double s = std::chrono::duration<double>(position).count();
    command({"seek", QByteArray::number(s, 'f', 3), "absolute"});
}

void LibMpvEngine::setRate(double rate) {
    if (!released_ && isUsable()) {
        core_->api->setPropertyString(core_->handle, "speed",
                                      QByteArray::number(rate, 'f', 3).constData());
    }
}

void LibMpvEngine::stop() {
    command({"stop"});
}

QList<VideoTrack> LibMpvEngine::videoTracks() const {
    QList<VideoTrack> tracks;
    if (released_ || !isUsable()) {
        return tracks;
    }
    mpv_node node;
    if (core_->api->getProperty(core_->handle, "track-list", MPV_FORMAT_NODE, &node) < 0) {
        return tracks;
    }
    if (node.format == MPV_FORMAT_NODE_ARRAY) {
        for (int i = 0; i < node.u.list->num; ++i) {
            const mpv_node& t = node.u.list->values[i];
            if (t.format != MPV_FORMAT_NODE_MAP) {
                continue;
            }
            VideoTrack track;
            bool video = false;
            for (int k = 0; k < t.u.list->num; ++k) {
                const QByteArray key = t.u.list->keys[k];
                const mpv_node& v = t.u.list->values[k];
                if (key == "type" && v.format == MPV_FORMAT_STRING) {
                    video = qstrcmp(v.u.string, "video") == 0;
                } else if (key == "id" && v.format == MPV_FORMAT_INT64) {
                    track.id = QString::number(v.u.int64);
                } else if (key == "demux-h" && v.format == MPV_FORMAT_INT64) {
                    track.height = int(v.u.int64);
                }
            }
            // Judged after the whole map, as type and id may come in either order. Audio and
            // subtitle tracks fall out here, and a video track without demux-h keeps VideoTrack's
            // default height.
            if (video && !track.id.isEmpty()) {
                tracks.append(track);
            }
        }
    }
    core_->api->freeNodeContents(&node);
    return tracks;
}

QString LibMpvEngine::currentVideoTrack() const {
    if (released_ || !isUsable()) {
        return {};
    }
    char* vid = core_->api->getPropertyString(core_->handle, "vid");
    if (!vid) {
        return {};
    }
    const QString id = QString::fromUtf8(vid);
    core_->api->free(vid);
    return id;
}

void LibMpvEngine::selectVideoTrack(const QString& id) {
    if (!released_ && isUsable()) {
        core_->api->setPropertyString(core_->handle, "vid", id.toUtf8().constData());
    }
}

// Owned by the engine: the pointer is dead after release(), and null when the engine could not be
// made.
player::VideoFrameSource* LibMpvEngine::frameSource() {
    return released_ ? nullptr : frames_.get();
}

void LibMpvEngine::release() {
    if (released_) {
        return;
    }
    released_ = true;
    pendingOpen_.reset();
    if (isUsable()) {
        // Taken off before the waker is erased, as libmpv would otherwise call into freed memory.
        core_->api->setWakeupCallback(core_->handle, nullptr, nullptr);
        command({"stop"});
    }
    wakers().erase(this);
    frames_.reset();
    // Drops only the engine's share; a renderer still in use keeps libmpv running until it goes
    // too.
    core_.reset();
}

void LibMpvEngine::drain() {
    if (released_ || !isUsable()) {
        return;
    }
    if (auto it = wakers().find(this); it != wakers().end()) {
        // Cleared before the events are read. A wake-up during the loop then queues another drain;
        // cleared after it, one that came just behind the last waitEvent would be lost and its
        // event left lying.
        it->second->posted = false;
    }
    bool anyChange = false;
    bool error = false;
    for (;;) {
        // A timeout of 0 returns at once, with MPV_EVENT_NONE when the queue is empty. The event
        // is valid only until the next call, so its data is used within this turn.
        mpv_event* e = core_->api->waitEvent(core_->handle, 0);
        if (!e || e->event_id == MPV_EVENT_NONE) {
            break;
        }
        switch (e->event_id) {
        case MPV_EVENT_PROPERTY_CHANGE: {
            const auto* p = static_cast<mpv_event_property*>(e->data);
            const bool has = p->format != MPV_FORMAT_NONE && p->data;
            const bool flag = has && p->format == MPV_FORMAT_FLAG && *static_cast<int*>(p->data);
            const double real =
                has && p->format == MPV_FORMAT_DOUBLE ? *static_cast<double*>(p->data) : 0;
            // Only positive sizes count: 1920 stays 1920, 0 becomes none, and anything above
            // 1048576 is cut to it, so the conversion to int fits.
            const std::optional<int> whole =
                has && p->format == MPV_FORMAT_INT64 && *static_cast<int64_t*>(p->data) > 0
                    ? std::optional<int>(
                          int(std::min<int64_t>(*static_cast<int64_t*>(p->data), 1 << 20)))
                    : std::nullopt;
            switch (e->reply_userdata) {
            case obsPause:
                state_.playing = has && !flag;
                break;
            case obsEof:
                state_.completed = flag;
                break;
            case obsTimePos:
                state_.position = fromSeconds(real);
                break;
            case obsDuration:
                state_.duration = fromSeconds(real);
                break;
            case obsSpeed:
                state_.rate = has ? real : 1.0;
                break;
            case obsPausedForCache:
                state_.buffering = flag;
                break;
            case obsCacheTime:
                // A position in the media, as time-pos is, not a length ahead of it.
                state_.buffered = fromSeconds(real);
                break;
            case obsWidth:
                state_.width = whole;
                break;
            case obsHeight:
                state_.height = whole;
                break;
            default:
                break;
            }
            anyChange = true;
            break;
        }
        case MPV_EVENT_PLAYBACK_RESTART:
            // Comes when playback starts after a load or a seek; it stays true until openNow()
            // resets the state.
            state_.restarted = true;
            anyChange = true;
            break;
        case MPV_EVENT_END_FILE: {
            const auto* end = static_cast<mpv_event_end_file*>(e->data);
            // Stopping, reaching the end or being replaced by another file also end a file, and
            // are no failure.
            if (end && end->reason == MPV_END_FILE_REASON_ERROR) {
                error = true;
            }
            break;
        }
        default:
            break;
        }
    }
    // A slot of changed() may delete the engine, so self is asked before failed is emitted. Both
    // wait until the queue is empty: many events give one changed, and a failure is told after the
    // state is up to date.
    QPointer self(this);
    if (anyChange) {
        emit changed();
    }
    if (self && error) {
        emit failed();
    }
}

} // namespace zuvo::desktop
