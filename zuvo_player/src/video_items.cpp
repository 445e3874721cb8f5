/*
 * Shows video frames in Qt Quick in two ways, both fed by a VideoFrameSource. SoftwareVideoItem
 * renders into an image on its single worker thread, queues the result back to the item's thread
 * and paints from it; rendering_ and again_ keep one render in flight at a time. GlVideoItem
 * leaves drawing to a GlRendererHost, which draws straight into the framebuffer on the render
 * thread. In both, the renderer's update callback just queues a request for a new frame, and it is
 * cleared before the renderer is released.
 */
#include "zuvo_player/src/video_items.h"

#include <QMetaObject>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QQuickWindow>
#include <cstdlib>

namespace zuvo::player {

namespace {

// Rows aligned to 64 bytes, as the engine's software renderer wants them.
QImage alignedImage(QSize size) {
    // Rounds up to a multiple of 64: width 100 needs 400 bytes and gets 448. The total is then a
    // multiple of 64 too, as aligned_alloc expects.
    const qsizetype stride = (qsizetype(size.width()) * 4 + 63) / 64 * 64;
    void* bytes = std::aligned_alloc(64, size_t(stride * size.height()));
    if (!bytes) {
        return {};
    }
    // QImage does not own bytes passed in; the cleanup function frees them when the last copy of
    // the image goes.
    return QImage(
        static_cast<uchar*>(bytes), size.width(), size.height(), stride, QImage::Format_RGBX8888,
        [](void* p) { std::free(p); }, bytes);
}

} // namespace

SoftwareVideoItem::SoftwareVideoItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    worker_.setMaxThreadCount(1);
    setOpaquePainting(true);
    setFillColor(Qt::black);
}

SoftwareVideoItem::~SoftwareVideoItem() {
    dropRenderer();
}

// The order matters: the callback is cleared so it asks for no more frames, then the call blocks
// until the worker is done with the renderer, and then it is released.
void SoftwareVideoItem::dropRenderer() {
    if (renderer_) {
        renderer_->setUpdateCallback({});
    }
    worker_.waitForDone();
    renderer_.reset();
}

void SoftwareVideoItem::setFrameSource(QObject* source) {
    auto* frames = qobject_cast<VideoFrameSource*>(source);
    if (frames == source_) {
        return;
    }
    // The old renderer goes first, because a source gives out none while another exists.
    dropRenderer();
    source_ = frames;
    frame_ = {};
    if (source_) {
        renderer_ = std::shared_ptr<SoftwareFrameRenderer>(source_->createSoftwareRenderer());
    }
    if (renderer_) {
        QPointer self(this);
        renderer_->setUpdateCallback([self] {
            QMetaObject::invokeMethod(
                self.data(),
                [self] {
                    if (self) {
                        self->requestFrame();
                    }
                },
                Qt::QueuedConnection);
        });
        requestFrame();
    }
    emit frameSourceChanged();
    update();
}

void SoftwareVideoItem::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        requestFrame();
    }
}

void SoftwareVideoItem::requestFrame() {
    if (!renderer_) {
        return;
    }
    const QSize size = boundingRect().size().toSize();
    if (size.isEmpty()) {
        return;
    }
    // Requests during a render collapse into one: five updates lead to a single further render.
    if (rendering_) {
        again_ = true;
        return;
    }
    rendering_ = true;
    renderOnWorker(size);
}

void SoftwareVideoItem::renderOnWorker(QSize size) {
    std::shared_ptr<SoftwareFrameRenderer> renderer = renderer_;
    QPointer self(this);
    worker_.start([renderer, size, self] {
        QImage image = alignedImage(size);
        const bool drawn = !image.isNull() && renderer->render(image);
        QMetaObject::invokeMethod(
            self.data(),
            [self, drawn, image = std::move(image)]() mutable {
                if (!self) {
                    return;
                }
                self->rendering_ = false;
                if (drawn) {
                    const bool first = self->frame_.isNull();
                    self->frame_ = std::move(image);
                    self->update();
                    // Fires for the first frame after setFrameSource() emptied frame_, not for
                    // later ones.
                    if (first) {
                        emit self->frameReady();
                    }
                }
                // Runs even if nothing was drawn, and requestFrame() measures the item again, so a
                // resize during the render is picked up.
                if (std::exchange(self->again_, false)) {
                    self->requestFrame();
                }
            },
            Qt::QueuedConnection);
    });
}

void SoftwareVideoItem::paint(QPainter* painter) {
    // The frame is scaled to the item, so an older one fills it until the new size is rendered.
    if (!frame_.isNull()) {
        painter->drawImage(boundingRect(), frame_);
    }
}

namespace {

class GlRendererHost final : public QQuickFramebufferObject::Renderer {
public:
    explicit GlRendererHost(QPointer<VideoFrameSource> source) : source_(std::move(source)) {}

    QOpenGLFramebufferObject* createFramebufferObject(const QSize& size) override {
        // Created here because the OpenGL context is current, and kept when a resize asks for
        // another framebuffer.
        if (!renderer_ && source_) {
            auto getProc = [](void*, const char* name) -> void* {
                auto* ctx = QOpenGLContext::currentContext();
                return ctx ? reinterpret_cast<void*>(ctx->getProcAddress(name)) : nullptr;
            };
            renderer_ = source_->createGlRenderer(getProc, nullptr);
            if (renderer_) {
                renderer_->setUpdateCallback([this] {
                    QMetaObject::invokeMethod(
                        item_.data(),
                        [item = item_] {
                            if (item) {
                                item->update();
                            }
                        },
                        Qt::QueuedConnection);
                });
            }
        }
        return QQuickFramebufferObject::Renderer::createFramebufferObject(size);
    }

    void synchronize(QQuickFramebufferObject* item) override { item_ = item; }

    void render() override {
        if (renderer_ && framebufferObject()) {
            renderer_->render(int(framebufferObject()->handle()), framebufferObject()->size());
        }
    }

    // The callback captures this, so it is cleared before the members go.
    ~GlRendererHost() override {
        if (renderer_) {
            renderer_->setUpdateCallback({});
        }
    }

private:
    QPointer<VideoFrameSource> source_;
    QPointer<QQuickFramebufferObject> item_;
    std::unique_ptr<GlFrameRenderer> renderer_;
};

} // namespace

GlVideoItem::GlVideoItem(QQuickItem* parent) : QQuickFramebufferObject(parent) {}

void GlVideoItem::setFrameSource(QObject* source) {
    auto* frames = qobject_cast<VideoFrameSource*>(source);
    if (frames != source_) {
        source_ = frames;
        emit frameSourceChanged();
        update();
    }
}

// The scene graph takes ownership of the returned renderer.
QQuickFramebufferObject::Renderer* GlVideoItem::createRenderer() const {
    return new GlRendererHost(source_);
}

} // namespace zuvo::player
