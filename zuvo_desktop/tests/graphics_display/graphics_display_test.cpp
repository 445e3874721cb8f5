#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <QFile>
#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <gtest/gtest.h>

namespace {

// Whether an OpenGL driver (not only the dispatch libraries every Qt program links) is mapped
// into this process.
bool glDriverLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray all = maps.readAll();
    return all.contains("_dri.so") || all.contains("libGLX_mesa") || all.contains("libgallium") ||
           all.contains("libEGL_mesa");
}

// The renderer a context made the way the scene graph makes one gets ("" when none can be).
QByteArray contextRenderer() {
    QOpenGLContext context;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!context.create() || !context.makeCurrent(&surface)) {
        return {};
    }
    const auto* renderer =
        reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    const QByteArray out = renderer ? QByteArray(renderer) : QByteArray();
    context.doneCurrent();
    return out;
}

} // namespace

// A virtual display offers OpenGL only as the processor draws it: the choice is the software
// scene graph, the answer a context would have given, learnt without loading any OpenGL driver.
TEST(GraphicsDisplay, AVirtualDisplayGetsTheSoftwareSceneGraphWithoutAContext) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs an X display";
    }
    ASSERT_FALSE(glDriverLoaded());
    const auto facts = zuvo::desktop::currentGraphicsFacts();
    EXPECT_EQ(facts.directRendering, false);
    EXPECT_EQ(zuvo::desktop::preferredGraphicsApi(), QSGRendererInterface::Software);
    EXPECT_FALSE(glDriverLoaded());

    const QByteArray renderer = contextRenderer();
    EXPECT_TRUE(renderer.isEmpty() || zuvo::desktop::isSoftwareRasteriser(renderer))
        << renderer.constData();
}
