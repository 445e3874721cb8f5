#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>

namespace zuvo::desktop {

bool isSoftwareRasteriser(const QByteArray& renderer) {
    const QByteArray r = renderer.toLower();
    for (const char* name : {"llvmpipe", "softpipe", "swrast", "software rasterizer"}) {
        if (r.contains(name)) {
            return true;
        }
    }
    return false;
}

QSGRendererInterface::GraphicsApi preferredGraphicsApi() {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        return QSGRendererInterface::Software;
    }
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || !surface.isValid() || !context.makeCurrent(&surface)) {
        return QSGRendererInterface::Software;
    }
    const auto* renderer =
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const bool software = !renderer || isSoftwareRasteriser(QByteArray(renderer));
    context.doneCurrent();
    return software ? QSGRendererInterface::Software : QSGRendererInterface::OpenGL;
}

bool windowsDrawWithOpenGl() {
    return QQuickWindow::sceneGraphBackend() != QLatin1String("software") &&
           QQuickWindow::graphicsApi() == QSGRendererInterface::OpenGL;
}

} // namespace zuvo::desktop
