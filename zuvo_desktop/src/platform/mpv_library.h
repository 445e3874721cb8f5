#pragma once

#include <QStringList>

#include <stdexcept>

namespace zuvo::desktop {

class MediaEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// libmpv, opened once for the process with dlopen (by the engine, when the first one is made):
// the file named by LIBMPV_LIBRARY_PATH when it is set, else the library by its usual names.
// Safe to load from any thread.
class MpvLibrary {
public:
    // Where the library is, found without loading it (start-up asks only that it is there);
    // throws MediaEngineError naming every file tried.
    static QString locate();
    // Opens it unless already open; throws MediaEngineError naming every file tried.
    static void load();
    static bool isLoaded();
    // A symbol of the loaded library, or nullptr.
    static void* symbol(const char* name);

    static QStringList candidates();
    // Opens the first of `files` that loads and is libmpv; the handle stays open.
    static void* open(const QStringList& files);
    // The first of `files` on disk: a path as it is, a bare name where the dynamic loader
    // looks (LD_LIBRARY_PATH's folders, its cache, its default folders).
    static QString locate(const QStringList& files);
};

} // namespace zuvo::desktop
