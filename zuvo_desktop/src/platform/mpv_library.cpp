#include "zuvo_desktop/src/platform/mpv_library.h"

#include <QtGlobal>

#include <atomic>
#include <dlfcn.h>
#include <mutex>

namespace zuvo::desktop {

namespace {

// Opened on start-up's worker, read on any thread after.
std::atomic<void*> handle{nullptr};
std::mutex opening;

} // namespace

QStringList MpvLibrary::candidates() {
    const QString path = qEnvironmentVariable("LIBMPV_LIBRARY_PATH");
    if (!path.isEmpty()) {
        return {path};
    }
    return {QStringLiteral("libmpv.so.2"), QStringLiteral("libmpv.so.1"),
            QStringLiteral("libmpv.so")};
}

void* MpvLibrary::open(const QStringList& files) {
    QStringList tried;
    for (const QString& file : files) {
        void* h = dlopen(file.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            const char* why = dlerror();
            tried.append(QStringLiteral("%1 (%2)").arg(file, why ? QString::fromLocal8Bit(why)
                                                                 : QStringLiteral("not found")));
            continue;
        }
        if (!dlsym(h, "mpv_create") || !dlsym(h, "mpv_render_context_create")) {
            dlclose(h);
            tried.append(QStringLiteral("%1 (not libmpv with the render API)").arg(file));
            continue;
        }
        return h;
    }
    throw MediaEngineError(QStringLiteral("libmpv could not be loaded; tried: %1")
                               .arg(tried.join(QStringLiteral("; ")))
                               .toStdString());
}

void MpvLibrary::load() {
    const std::lock_guard lock(opening);
    if (!handle) {
        handle = open(candidates());
    }
}

bool MpvLibrary::isLoaded() {
    return handle != nullptr;
}

void* MpvLibrary::symbol(const char* name) {
    void* h = handle;
    return h ? dlsym(h, name) : nullptr;
}

} // namespace zuvo::desktop
