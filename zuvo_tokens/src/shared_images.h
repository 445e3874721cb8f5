#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QImage>
#include <QQuickItem>
#include <QRectF>

#include <functional>

class QQuickWindow;
class QSGNode;

namespace zuvo::tokens {

// The image of a drawn look (a box's corners, a shadow) by its key, drawn once: items that
// draw the same look share its pixels, as does the software scene graph's texture of it.
// Kept while in use or among the last few megabytes drawn; one drawn without `keep` is not
// kept.
QImage sharedImage(const QByteArray& key, const std::function<QImage()>& draw, bool keep = true);

// What an item drew last: a look that replaces another within moments (an animation) is not
// worth keeping.
class LookHistory {
public:
    // Whether the image of `key`, about to be drawn, is worth keeping.
    bool worthKeeping(const QByteArray& key);

private:
    QByteArray key_;
    QElapsedTimer drawn_;
};

// Drawing put off while an item shows nothing (hidden, or its own opacity 0, as a look kept
// ready to fade in): its look is drawn when it first shows.
class UnseenDrawing {
public:
    // Whether to put off drawing `item` now; its old node stays, unseen.
    bool putOff(const QQuickItem* item);
    // From the item's itemChange: asks for the drawing put off once the item shows.
    void changed(QQuickItem* item, QQuickItem::ItemChange change);

private:
    bool pending_ = false;
};

// How one axis of an image is laid over a length: `head` texels at the start and all after
// the one that follows them keep their size, and that one stretches. Without a stretch the
// whole image covers the length.
struct NinePatchAxis {
    bool stretch = false;
    int head = 0;
};

// A node of its own texture of `image` (device pixels at `dpr`) over `bounds` (logical).
// Without a stretch, `source` (texels, the whole image when empty) is what covers it.
QSGNode* ninePatchNode(QQuickWindow* window, const QImage& image, QRectF bounds, double dpr,
                       NinePatchAxis x, NinePatchAxis y, QSizeF source = {});

} // namespace zuvo::tokens
