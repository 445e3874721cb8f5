/*
 * Shares drawn images through one mutex-guarded cache for the process, postpones drawing for items
 * that show nothing, and wraps an image in a scene graph node. The answer of LookHistory fits the
 * `keep` of sharedImage, so that passing looks do not push settled ones out. UnseenDrawing holds
 * only a flag, set when drawing is put off and cleared when the item shows.
 */
#include "zuvo_tokens/src/shared_images.h"

#include <QCache>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGNinePatchNode>

#include <mutex>

namespace zuvo::tokens {
namespace {

struct Images {
    std::mutex mutex;
    // Cost in kilobytes.
    QCache<QByteArray, QImage> cache{8 * 1024};
};

Images& images() {
    static Images i;
    return i;
}

} // namespace

QImage sharedImage(const QByteArray& key, const std::function<QImage()>& draw, bool keep) {
    Images& i = images();
    {
        const std::lock_guard lock(i.mutex);
        // Copied while the lock is held, as a later insert may delete the cached object; the copy
        // shares its pixels.
        if (const QImage* found = i.cache.object(key)) {
            return *found;
        }
    }
    // Drawn outside the lock, so two threads that miss the same key both draw, and the later
    // insert replaces the earlier.
    QImage image = draw();
    if (keep && !image.isNull()) {
        const std::lock_guard lock(i.mutex);
        // A 10x10 image of 4-byte pixels is 400 bytes, which divides to 0, so the cost is raised
        // to 1.
        i.cache.insert(key, new QImage(image), std::max<qsizetype>(1, image.sizeInBytes() / 1024));
    }
    return image;
}

bool LookHistory::worthKeeping(const QByteArray& key) {
    // Reads the timer before it restarts below: look A, then B 100 ms later, gives false, and B
    // again gives true.
    const bool animating =
        key != key_ && !key_.isEmpty() && drawn_.isValid() && drawn_.elapsed() < 250;
    key_ = key;
    drawn_.start();
    return !animating;
}

namespace {

bool unseen(const QQuickItem* item) {
    return !item->isVisible() || item->opacity() <= 0;
}

} // namespace

bool UnseenDrawing::putOff(const QQuickItem* item) {
    pending_ = unseen(item);
    return pending_;
}

void UnseenDrawing::changed(QQuickItem* item, QQuickItem::ItemChange change) {
    if (pending_ &&
        (change == QQuickItem::ItemVisibleHasChanged ||
         change == QQuickItem::ItemOpacityHasChanged) &&
        !unseen(item)) {
        pending_ = false;
        item->update();
    }
}

QSGNode* ninePatchNode(QQuickWindow* window, const QImage& image, QRectF bounds, double dpr,
                       NinePatchAxis x, NinePatchAxis y, QSizeF source) {
    QSGTexture* texture = window->createTextureFromImage(image);
    if (!x.stretch && !y.stretch) {
        QSGImageNode* node = window->createImageNode();
        node->setTexture(texture);
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Nearest);
        node->setSourceRect(
            QRectF(QPointF(0, 0), source.isEmpty() ? QSizeF(image.size()) : source));
        node->setRect(bounds);
        return node;
    }
    const auto tail = [](const NinePatchAxis& a, int extent) {
        // With 40 texels and a head of 12 the tail is 27, which leaves one texel to stretch.
        return a.stretch ? extent - a.head - 1 : 0;
    };
    QSGNinePatchNode* node = window->createNinePatchNode();
    node->setTexture(texture);
    node->setBounds(bounds);
    node->setDevicePixelRatio(dpr);
    node->setPadding(x.stretch ? x.head : 0, y.stretch ? y.head : 0, tail(x, image.width()),
                     tail(y, image.height()));
    node->update();
    return node;
}

} // namespace zuvo::tokens
