#pragma once

#include <QByteArray>
#include <QSGRendererInterface>
#include <QString>

#include <optional>

namespace zuvo::desktop {

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(const QByteArray& renderer);

// What the platform tells of how OpenGL would draw, learnt without making a context.
struct GraphicsFacts {
    // `QGuiApplication::platformName()`.
    QString platform;
    // Mesa told to rasterise on the processor (LIBGL_ALWAYS_SOFTWARE, GALLIUM_DRIVER).
    bool softwareRequested = false;
    // A graphics device this user may open (a DRM render node, NVIDIA's control device).
    bool graphicsDevice = false;
    // X11: whether the display offers GLX, and direct rendering through it (DRI3, DRI2 or
    // NVIDIA's own); none on other platforms.
    std::optional<bool> glx;
    std::optional<bool> directRendering;
};

// The facts of this process's platform. Needs the application object.
GraphicsFacts currentGraphicsFacts();

// OpenGL where it would be drawn by a graphics device; else the software scene graph (which
// repaints only what changed): offscreen, with no OpenGL, and where OpenGL would be drawn by
// the processor anyway (no device, software asked for, a display without direct rendering).
QSGRendererInterface::GraphicsApi chooseGraphicsApi(const GraphicsFacts& facts);

// How the windows draw, chosen from what the platform reports (no OpenGL context is made).
// Needs the application object; call before the first window exists.
QSGRendererInterface::GraphicsApi preferredGraphicsApi();

// Whether the windows draw through OpenGL as set up now. `QQuickWindow::graphicsApi()` alone
// names OpenGL under the software scene graph too: it knows only the hardware backends.
bool windowsDrawWithOpenGl();

} // namespace zuvo::desktop
