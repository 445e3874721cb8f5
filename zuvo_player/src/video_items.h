#pragma once

#include "zuvo_player/src/video_frame_source.h"

#include <QImage>
#include <QMutex>
#include <QPointer>
#include <QQuickFramebufferObject>
#include <QQuickPaintedItem>
#include <QThreadPool>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::player {

// The video in software: a worker renders each new frame into an image of the item's size;
// the item paints the latest one. Nothing is rendered on the interface thread.
class SoftwareVideoItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* frameSource READ frameSource WRITE setFrameSource NOTIFY frameSourceChanged)
    Q_PROPERTY(bool hasFrame READ hasFrame NOTIFY frameReady)

public:
    explicit SoftwareVideoItem(QQuickItem* parent = nullptr);
    ~SoftwareVideoItem() override;

    QObject* frameSource() const { return source_; }
    void setFrameSource(QObject* source);
    bool hasFrame() const { return !frame_.isNull(); }
    void paint(QPainter* painter) override;

signals:
    void frameSourceChanged();
    // A frame has been painted for the first time since the source was set.
    void frameReady();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void requestFrame();
    void renderOnWorker(QSize size);
    void dropRenderer();

    QPointer<VideoFrameSource> source_;
    std::shared_ptr<SoftwareFrameRenderer> renderer_;
    QThreadPool worker_;
    QImage frame_;
    bool rendering_ = false;
    bool again_ = false;
};

// The video through OpenGL: a framebuffer object drawn by the engine's own GL renderer.
class GlVideoItem : public QQuickFramebufferObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* frameSource READ frameSource WRITE setFrameSource NOTIFY frameSourceChanged)

public:
    explicit GlVideoItem(QQuickItem* parent = nullptr);
    QObject* frameSource() const { return source_; }
    void setFrameSource(QObject* source);
    Renderer* createRenderer() const override;

signals:
    void frameSourceChanged();

private:
    QPointer<VideoFrameSource> source_;
};

} // namespace zuvo::player
