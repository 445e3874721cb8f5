#pragma once

#include <QStringList>

#include <stdexcept>

namespace zuvo::desktop {

class MediaEngineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// libmpv, opened once for the process with dlopen: the file named by LIBMPV_LIBRARY_PATH
// when it is set, else the library by its usual names. Safe to load from any thread.
class MpvLibrary {
public:
    // Opens it unless already open; throws MediaEngineError naming every file tried.
    static void load();
    static bool isLoaded();
    // A symbol of the loaded library, or nullptr.
    static void* symbol(const char* name);

    static QStringList candidates();
    // Opens the first of `files` that loads and is libmpv; the handle stays open.
    static void* open(const QStringList& files);
};

} // namespace zuvo::desktop
