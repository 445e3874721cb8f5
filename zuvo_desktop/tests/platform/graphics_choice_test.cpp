#include "zuvo_desktop/src/platform/graphics_choice.h"

#include <gtest/gtest.h>

using zuvo::desktop::isSoftwareRasteriser;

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
