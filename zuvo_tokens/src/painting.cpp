#include "zuvo_tokens/src/painting.h"

#include <QCache>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGImageNode>

#include <array>
#include <cmath>
#include <vector>

namespace zuvo::tokens {
namespace {

// Three box blurs in a row approximate a Gaussian of `sigma`: the box widths.
std::vector<int> boxWidths(double sigma) {
    const int n = 3;
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    const double m =
        (12 * sigma * sigma - n * lower * lower - 4 * n * lower - 3 * n) / (-4.0 * lower - 4);
    const int count = int(std::lround(m));
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
        out.push_back(i < count ? lower : upper);
    }
    return out;
}

// The rounded mean of a box of `width` for every sum it can have: a look-up, not a division
// per pixel.
std::vector<uchar> meanOfSums(int width) {
    std::vector<uchar> mean(size_t(255 * width) + 1);
    for (size_t sum = 0; sum < mean.size(); ++sum) {
        mean[sum] = uchar((int(sum) + width / 2) / width);
    }
    return mean;
}

// One box blur of `radius` along each row, zero outside.
void blurRows(QImage& mask, int radius) {
    const int w = mask.width();
    std::vector<int> prefix(size_t(w) + 1);
    const std::vector<uchar> mean = meanOfSums(2 * radius + 1);
    for (int y = 0; y < mask.height(); ++y) {
        uchar* p = mask.scanLine(y);
        prefix[0] = 0;
        for (int i = 0; i < w; ++i) {
            prefix[size_t(i) + 1] = prefix[size_t(i)] + p[i];
        }
        for (int i = 0; i < w; ++i) {
            const int lo = std::max(0, i - radius);
            const int hi = std::min(w, i + radius + 1);
            p[i] = mean[size_t(prefix[size_t(hi)] - prefix[size_t(lo)])];
        }
    }
}

// The same down each column, a row at a time: a running sum per column over a copy of the
// rows, so memory is read in order.
void blurColumns(QImage& mask, int radius) {
    const int w = mask.width();
    const int h = mask.height();
    const std::vector<uchar> mean = meanOfSums(2 * radius + 1);
    const QImage source = mask.copy();
    std::vector<int> sum(size_t(w), 0);
    const auto add = [&](int y, int sign) {
        const uchar* row = source.constScanLine(y);
        for (int x = 0; x < w; ++x) {
            sum[size_t(x)] += sign * row[x];
        }
    };
    for (int y = 0; y < std::min(h, radius); ++y) {
        add(y, 1);
    }
    for (int y = 0; y < h; ++y) {
        if (y + radius < h) {
            add(y + radius, 1);
        }
        if (y - radius - 1 >= 0) {
            add(y - radius - 1, -1);
        }
        uchar* out = mask.scanLine(y);
        for (int x = 0; x < w; ++x) {
            out[x] = mean[size_t(sum[size_t(x)])];
        }
    }
}

struct ShadowKey {
    int width;
    int height;
    int radius;
    int blur;
    QRgb color;
    friend bool operator==(const ShadowKey&, const ShadowKey&) = default;
};

size_t qHash(const ShadowKey& k, size_t seed = 0) {
    return qHashMulti(seed, k.width, k.height, k.radius, k.blur, k.color);
}

QCache<ShadowKey, QImage>& shadowCache() {
    // Cost in kilobytes; about 32 MB of masks.
    static QCache<ShadowKey, QImage> cache(32 * 1024);
    return cache;
}

} // namespace

ZuvoShadow::ZuvoShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void ZuvoShadow::setShadow(const ZuvoBoxShadow& shadow) {
    if (shadow == _shadow) {
        return;
    }
    _shadow = shadow;
    _dirty = true;
    update();
    emit changed();
}

void ZuvoShadow::setRadius(double radius) {
    if (radius == _radius) {
        return;
    }
    _radius = radius;
    _dirty = true;
    update();
    emit changed();
}

void ZuvoShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        _dirty = true;
        update();
    }
}

QImage ZuvoShadow::render(QSizeF box, double radius, const ZuvoBoxShadow& shadow, QPointF* origin) {
    const int w = int(std::ceil(box.width()));
    const int h = int(std::ceil(box.height()));
    const double sigma = shadow.sigma();
    const int extent = sigma > 0 ? int(std::ceil(3 * sigma)) + 1 : 0;
    *origin = QPointF(shadow.offsetX - extent, shadow.offsetY - extent);
    if (w <= 0 || h <= 0 || shadow.isNone()) {
        return {};
    }
    const ShadowKey key{w, h, int(std::lround(radius * 4)), int(std::lround(shadow.blur * 4)),
                        shadow.color.rgba()};
    if (const QImage* cached = shadowCache().object(key)) {
        return *cached;
    }

    QImage mask(w + 2 * extent, h + 2 * extent, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const double r = std::min(radius, std::min(box.width(), box.height()) / 2);
        p.drawRoundedRect(QRectF(extent, extent, box.width(), box.height()), r, r);
    }
    if (sigma > 0) {
        for (const int width : boxWidths(sigma)) {
            const int r = (width - 1) / 2;
            blurRows(mask, r);
            blurColumns(mask, r);
        }
    }

    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb c = shadow.color.rgba();
    const int alpha = qAlpha(c);
    // The colour at each mask value.
    std::array<QRgb, 256> shade;
    for (int v = 0; v < 256; ++v) {
        shade[size_t(v)] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), v * alpha / 255));
    }
    for (int y = 0; y < out.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            line[x] = shade[in[x]];
        }
    }
    shadowCache().insert(key, new QImage(out), std::max<qsizetype>(1, out.sizeInBytes() / 1024));
    return out;
}

QSGNode* ZuvoShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    QPointF origin;
    if (_dirty || !node) {
        const QImage image = render(size(), _radius, _shadow, &origin);
        if (image.isNull()) {
            delete node;
            _dirty = false;
            return nullptr;
        }
        if (!node) {
            node = window()->createImageNode();
            node->setOwnsTexture(true);
            node->setFiltering(QSGTexture::Linear);
        }
        node->setTexture(window()->createTextureFromImage(image));
        node->setRect(QRectF(origin, image.size()));
        node->setSourceRect(QRectF(QPointF(0, 0), image.size()));
        _dirty = false;
    }
    return node;
}

ZuvoFillBase::ZuvoFillBase(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

template <typename T> void ZuvoFillBase::set(T& field, const T& value) {
    if (field == value) {
        return;
    }
    field = value;
    update();
    emit changed();
}

void ZuvoFillBase::setColor(const QColor& color) {
    set(_color, color);
}
void ZuvoFillBase::setGradient(const ZuvoGradient& gradient) {
    set(_gradient, gradient);
}
void ZuvoFillBase::setBorderColor(const QColor& color) {
    set(_borderColor, color);
}
void ZuvoFillBase::setBorderWidth(double width) {
    set(_borderWidth, width);
}
void ZuvoFillBase::setRadius(double radius) {
    set(_radius, radius);
}
void ZuvoFillBase::setMirrored(bool mirrored) {
    set(_mirrored, mirrored);
}

QBrush ZuvoFillBase::brush(const ZuvoGradient& gradient, QSizeF size, bool mirrored) {
    QGradientStops stops;
    for (const ZuvoGradient::Stop& s : gradient.stops) {
        stops.append({s.position, s.color});
    }
    const auto at = [&](QPointF alignment) {
        double x = alignment.x();
        if (mirrored && gradient.directional) {
            x = -x;
        }
        return QPointF((x + 1) / 2 * size.width(), (alignment.y() + 1) / 2 * size.height());
    };
    const QGradient::Spread spread =
        gradient.repeat ? QGradient::RepeatSpread : QGradient::PadSpread;
    if (gradient.radial) {
        QRadialGradient g(at(gradient.center),
                          gradient.radius * std::min(size.width(), size.height()));
        g.setStops(stops);
        g.setSpread(spread);
        return QBrush(g);
    }
    QLinearGradient g(at(gradient.begin), at(gradient.end));
    g.setStops(stops);
    g.setSpread(spread);
    return QBrush(g);
}

void ZuvoFillBase::paint(QPainter* painter) {
    const QSizeF box = size();
    if (box.isEmpty()) {
        return;
    }
    painter->setRenderHint(QPainter::Antialiasing);
    const double r = std::min(_radius, std::min(box.width(), box.height()) / 2);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(QPointF(0, 0), box), r, r);
    painter->fillPath(shape,
                      _gradient.isNone() ? QBrush(_color) : brush(_gradient, box, _mirrored));
    if (_borderWidth > 0 && _borderColor.alpha() > 0) {
        const double half = _borderWidth / 2;
        const double inner = std::max(0.0, r - half);
        painter->setPen(QPen(_borderColor, _borderWidth));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(QPointF(0, 0), box).adjusted(half, half, -half, -half),
                                 inner, inner);
    }
}

ZuvoMark::ZuvoMark(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(_size, _size);
}

void ZuvoMark::setColor(const QColor& color) {
    if (color == _color) {
        return;
    }
    _color = color;
    update();
    emit changed();
}

void ZuvoMark::setSize(double size) {
    if (size == _size) {
        return;
    }
    _size = size;
    setImplicitSize(size, size);
    update();
    emit changed();
}

void ZuvoMark::paintMark(QPainter* painter, QSizeF box, const QColor& color) {
    if (box.width() <= 0 || box.height() <= 0) {
        return;
    }
    struct Bar {
        double left, top, right, bottom, radius;
    };
    static const Bar bars[] = {
        {142, 315, 370, 359, 22}, // base
        {142, 153, 190, 359, 24}, // left upright
        {302, 195, 350, 359, 24}, // right upright
        {218, 217, 274, 303, 18}, // centre block
    };
    const double s = std::min(box.width(), box.height()) / 512.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate((box.width() - 512 * s) / 2, (box.height() - 512 * s) / 2);
    painter->scale(s, s);
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (const Bar& b : bars) {
        painter->drawRoundedRect(QRectF(QPointF(b.left, b.top), QPointF(b.right, b.bottom)),
                                 b.radius, b.radius);
    }
    painter->restore();
}

void ZuvoMark::paint(QPainter* painter) {
    paintMark(painter, QQuickItem::size(), _color);
}

} // namespace zuvo::tokens
