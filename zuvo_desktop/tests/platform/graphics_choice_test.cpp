#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <QQuickWindow>
#include <gtest/gtest.h>

using zuvo::desktop::isSoftwareRasteriser;
using zuvo::desktop::windowsDrawWithOpenGl;

// Mesa's processor rasterisers by the renderer strings they report, against hardware drivers.
TEST(GraphicsChoice, TellsProcessorRasterisersFromHardware) {
    const struct {
        const char* renderer;
        bool software;
    } cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"NVIDIA GeForce GTX 1660/PCIe/SSE2", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isSoftwareRasteriser(c.renderer), c.software) << c.renderer;
    }
}

// The video engine asks this to pick its renderer: under the software scene graph it must not
// wait for an OpenGL context that no item will ever make.
TEST(GraphicsChoice, TheSoftwareSceneGraphIsNotTakenForOpenGl) {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    EXPECT_TRUE(windowsDrawWithOpenGl());
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    EXPECT_EQ(QQuickWindow::graphicsApi(), QSGRendererInterface::OpenGL) << "Qt's own answer";
    EXPECT_FALSE(windowsDrawWithOpenGl());
}

// The choice from what the platform reports: OpenGL only where a graphics device would draw it.
TEST(GraphicsChoice, OpenGlOnlyWhereADeviceWouldDrawIt) {
    using zuvo::desktop::chooseGraphicsApi;
    using zuvo::desktop::GraphicsFacts;
    constexpr auto gl = QSGRendererInterface::OpenGL;
    constexpr auto software = QSGRendererInterface::Software;
    const struct {
        const char* what;
        GraphicsFacts facts;
        QSGRendererInterface::GraphicsApi api;
    } cases[] = {
        {"X display with DRI", {"xcb", false, true, true, true}, gl},
        {"Wayland with a render node", {"wayland", false, true, {}, {}}, gl},
        {"offscreen", {"offscreen", false, true, {}, {}}, software},
        {"minimal", {"minimal", false, true, {}, {}}, software},
        {"virtual X display (no direct rendering)", {"xcb", false, true, true, false}, software},
        {"X display without GLX", {"xcb", false, true, false, false}, software},
        {"no graphics device", {"xcb", false, false, true, true}, software},
        {"Wayland, no device", {"wayland", false, false, {}, {}}, software},
        {"software asked for", {"xcb", true, true, true, true}, software},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(chooseGraphicsApi(c.facts), c.api) << c.what;
    }
}
