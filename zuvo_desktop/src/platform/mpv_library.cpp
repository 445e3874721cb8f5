/*
 * Loads libmpv at run time, so that the program can start without it. load() tries the candidate
 * names and keeps the first fitting library in a process-wide handle, which is never closed;
 * symbol() looks names up there and so needs load() first. locate() is separate: it finds the file
 * by searching folders and the loader's cache, and loads nothing.
 */
#include "zuvo_desktop/src/platform/mpv_library.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <atomic>
#include <cstring>
#include <dlfcn.h>
#include <mutex>

namespace zuvo::desktop {

namespace {

// Opened on start-up's worker, read on any thread after.
std::atomic<void*> handle{nullptr};
// Serialises load() only; readers rely on the atomic handle.
std::mutex opening;

// The files the dynamic loader's cache names for `name`. The cache (glibc's format since 2.32,
// possibly after an older table) is a 48-byte header, entries of 24 bytes whose key (the
// library's name) and value (its path) are offsets from that header, then the strings.
QStringList cachedPaths(const QByteArray& name) {
    QFile file(QStringLiteral("/etc/ld.so.cache"));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    const QByteArray cache = file.readAll();
    const qsizetype start = cache.indexOf("glibc-ld.so.cache1.1");
    // Copied byte by byte, as the header may start at an unaligned position. Callers must have
    // checked that four bytes are there.
    const auto word = [&cache](qsizetype at) {
        quint32 v = 0;
        std::memcpy(&v, cache.constData() + at, sizeof v);
        return v;
    };
    // Yields empty text for an offset of zero or past the end, and stops at the end of the file
    // when a string has no terminator.
    const auto text = [&cache, start](quint32 offset) {
        const qsizetype at = start + offset;
        if (offset == 0 || at >= cache.size()) {
            return QByteArray();
        }
        return QByteArray(cache.constData() + at,
                          qstrnlen(cache.constData() + at, cache.size() - at));
    };
    // Must come before the count is read from the header.
    if (start < 0 || cache.size() < start + 48) {
        return {};
    }
    QStringList paths;
    const quint32 count = word(start + 20);
    for (quint32 i = 0; i < count; ++i) {
        // With the header at 0, entry 2 starts at 48 + 2 * 24 = 96, its key at 100 and its value
        // at 104. The check below ends the loop at a truncated file, however large the count.
        const qsizetype entry = start + 48 + qsizetype(i) * 24;
        if (entry + 24 > cache.size()) {
            break;
        }
        if (text(word(entry + 4)) == name) {
            paths.append(QString::fromLocal8Bit(text(word(entry + 8))));
        }
    }
    return paths;
}

} // namespace

QStringList MpvLibrary::candidates() {
    // A path set by the user stands alone: if it fails, the usual names are not tried.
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
        // RTLD_NOW makes unresolved symbols fail here and not in a later call; RTLD_LOCAL keeps
        // the library's symbols from serving libraries loaded later.
        void* h = dlopen(file.toLocal8Bit().constData(), RTLD_NOW | RTLD_LOCAL);
        if (!h) {
            // Read once into a variable, because dlerror clears the message and a second call
            // would give null.
            const char* why = dlerror();
            tried.append(QStringLiteral("%1 (%2)").arg(file, why ? QString::fromLocal8Bit(why)
                                                                 : QStringLiteral("not found")));
            continue;
        }
        // A library that loads but lacks either function is closed again, and the next name gets
        // its turn.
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

QString MpvLibrary::locate(const QStringList& files) {
    QStringList tried;
    for (const QString& file : files) {
        QStringList places;
        // A name with a slash is a path and is not searched for, as with dlopen.
        if (file.contains(QLatin1Char('/'))) {
            places.append(file);
        } else {
            // The places are listed in order of preference: the environment's folders, the
            // loader's cache, then the standard folders.
            for (const QString& folder : qEnvironmentVariable("LD_LIBRARY_PATH")
                                             .split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
                places.append(QDir(folder).filePath(file));
            }
            places += cachedPaths(file.toLocal8Bit());
            for (const char* folder : {"/lib64", "/usr/lib64", "/lib", "/usr/lib"}) {
                places.append(QDir(QString::fromLatin1(folder)).filePath(file));
            }
        }
        for (const QString& place : places) {
            // The first existing file wins without being opened, so loading it may still fail.
            if (QFileInfo(place).isFile()) {
                return place;
            }
        }
        tried.append(QStringLiteral("%1 (not found)").arg(file));
    }
    throw MediaEngineError(QStringLiteral("libmpv could not be loaded; tried: %1")
                               .arg(tried.join(QStringLiteral("; ")))
                               .toStdString());
}

QString MpvLibrary::locate() {
    return locate(candidates());
}

void MpvLibrary::load() {
    const std::lock_guard lock(opening);
    // A second caller finds the handle set and does nothing. If open() throws, the handle stays
    // null and a later call tries again.
    if (!handle) {
        handle = open(candidates());
    }
}

bool MpvLibrary::isLoaded() {
    return handle != nullptr;
}

// Null both before load() and for a name the library lacks.
void* MpvLibrary::symbol(const char* name) {
    void* h = handle;
    return h ? dlsym(h, name) : nullptr;
}

} // namespace zuvo::desktop
