/*
 * Decides whether windows are drawn by OpenGL or by the software scene graph. Gathering and
 * deciding are apart: one function reads the environment, the device nodes and the X display into
 * GraphicsFacts, the other chooses from those facts alone and so can be called with made-up ones.
 * The choice is only returned; putting it into effect is up to the caller.
 */
#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QQuickWindow>

#if defined(ZUVO_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#if QT_CONFIG(xcb)
#define ZUVO_ASK_X_DISPLAY
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#endif
#endif

namespace zuvo::desktop {

namespace {

// Unset, blank, "0" and "false" in any case mean off; any other text, even "no", means on.
bool isSet(const char* name) {
    const QByteArray value = qgetenv(name).trimmed();
    return !value.isEmpty() && value != "0" && value.toLower() != "false";
}

bool mayOpen(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && info.isReadable() && info.isWritable();
}

bool hasGraphicsDevice() {
    const QDir dri(QStringLiteral("/dev/dri"));
    // Device nodes are not regular files, so QDir lists them only with the System filter. A
    // missing folder gives an empty list.
    for (const QString& node : dri.entryList({QStringLiteral("renderD*")}, QDir::System)) {
        if (mayOpen(dri.filePath(node))) {
            return true;
        }
    }
    // Counts too when no render node can be opened.
    return mayOpen(QStringLiteral("/dev/nvidiactl"));
}

#if defined(ZUVO_ASK_X_DISPLAY)
// Which of `names` the X display offers, asked at once.
template <std::size_t N>
std::array<bool, N> displayExtensions(xcb_connection_t* c, const char* const (&names)[N]) {
    // All questions are sent before the first answer is awaited, which costs about one round trip
    // instead of N.
    std::array<xcb_query_extension_cookie_t, N> asked{};
    for (std::size_t i = 0; i < N; ++i) {
        asked[i] = xcb_query_extension(c, std::uint16_t(std::strlen(names[i])), names[i]);
    }
    std::array<bool, N> present{};
    for (std::size_t i = 0; i < N; ++i) {
        xcb_query_extension_reply_t* reply = xcb_query_extension_reply(c, asked[i], nullptr);
        // A failed request gives a null reply and counts as absent. The reply belongs to the
        // caller, and free accepts null.
        present[i] = reply && reply->present;
        std::free(reply);
    }
    return present;
}
#endif

} // namespace

// Looks for a part of the string in any case, since renderers add details: "llvmpipe (LLVM)"
// matches.
bool isSoftwareRasteriser(const QByteArray& renderer) {
    const QByteArray r = renderer.toLower();
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (r.contains(name)) {
            return true;
        }
    }
    return false;
}

GraphicsFacts currentGraphicsFacts() {
    GraphicsFacts facts;
    facts.platform = QGuiApplication::platformName();
    const QByteArray gallium = qgetenv("GALLIUM_DRIVER").trimmed().toLower();
    facts.softwareRequested = isSet("LIBGL_ALWAYS_SOFTWARE") || gallium == "llvmpipe" ||
                              gallium == "softpipe" || gallium == "swr";
    facts.graphicsDevice = hasGraphicsDevice();
#if defined(ZUVO_ASK_X_DISPLAY)
    // Null when the application does not run on X11; both optional facts then stay empty.
    if (const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t* c = x11->connection()) {
            static const char* const names[] = {"GLX", "DRI3", "DRI2", "NV-GLX"};
            const auto present = displayExtensions(c, names);
            // The indexes follow the order of names above; any one of the last three is enough for
            // direct rendering.
            facts.glx = present[0];
            facts.directRendering = present[1] || present[2] || present[3];
        }
    }
#endif
    return facts;
}

QSGRendererInterface::GraphicsApi chooseGraphicsApi(const GraphicsFacts& facts) {
    // Platforms that draw without OpenGL.
    for (const char* name : {"offscreen", "minimal", "vnc", "linuxfb"}) {
        if (facts.platform == QLatin1String(name)) {
            return QSGRendererInterface::Software;
        }
    }
    // An unknown fact does not speak against OpenGL: on Wayland with a usable device both
    // optionals count as true and OpenGL is chosen. On X11 with GLX but no direct rendering the
    // software scene graph is.
    const bool onDevice = facts.graphicsDevice && !facts.softwareRequested &&
                          facts.glx.value_or(true) && facts.directRendering.value_or(true);
    return onDevice ? QSGRendererInterface::OpenGL : QSGRendererInterface::Software;
}

// The facts are gathered anew on each call.
QSGRendererInterface::GraphicsApi preferredGraphicsApi() {
    return chooseGraphicsApi(currentGraphicsFacts());
}

bool windowsDrawWithOpenGl() {
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software") &&
           QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
}

} // namespace zuvo::desktop
