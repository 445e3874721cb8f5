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
