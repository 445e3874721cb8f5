#pragma once

#include <QByteArray>
#include <QSGRendererInterface>

namespace zuvo::desktop {

// Whether an OpenGL renderer string names a rasteriser that runs on the processor.
bool isSoftwareRasteriser(const QByteArray& renderer);

// How the windows draw: OpenGL where the display has it in hardware; the software scene graph,
// which repaints only what changed, offscreen and where OpenGL would be drawn by the
// processor anyway. Needs the application object; call before the first window exists.
QSGRendererInterface::GraphicsApi preferredGraphicsApi();

// Whether the windows draw through OpenGL as set up now. `QQuickWindow::graphicsApi()` alone
// names OpenGL under the software scene graph too: it knows only the hardware backends.
bool windowsDrawWithOpenGl();

} // namespace zuvo::desktop
