#pragma once

#include <QObject>
#include <QSize>
#include <functional>
#include <memory>

class QImage;

namespace zuvo::player {

// Draws the current frame into an image in memory. Made on the interface thread; `render`
// runs on one worker thread; the update callback may be called on any thread.
class SoftwareFrameRenderer {
public:
    virtual ~SoftwareFrameRenderer() = default;
    // Renders at the image's size into its bytes (Format_RGB32, rows 64-byte aligned);
    // answers whether a frame was drawn.
    virtual bool render(QImage& image) = 0;
    // Called whenever a newer frame can be rendered.
    virtual void setUpdateCallback(std::function<void()> onUpdate) = 0;
};

// Draws the current frame into an OpenGL framebuffer; lives on the scene graph's render
// thread with its context current.
class GlFrameRenderer {
public:
    using GetProcAddress = void* (*)(void* context, const char* name);
    virtual ~GlFrameRenderer() = default;
    virtual void render(int framebufferObject, QSize size) = 0;
    virtual void setUpdateCallback(std::function<void()> onUpdate) = 0;
};

// Where the video items take their frames from. At most one renderer exists at a time; a
// renderer keeps what it draws from alive until it is destroyed, even past the player.
class VideoFrameSource : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;
    // None while another renderer exists or the engine is gone.
    virtual std::unique_ptr<SoftwareFrameRenderer> createSoftwareRenderer() = 0;
    virtual std::unique_ptr<GlFrameRenderer>
    createGlRenderer(GlFrameRenderer::GetProcAddress getProcAddress, void* context) = 0;
};

} // namespace zuvo::player
