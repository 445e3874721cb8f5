/*
 * Paints box shadows, filled and bordered rounded boxes, and a mark made of bars. A shadow starts
 * as an antialiased 8-bit mask of its box, is blurred by three passes along rows and columns, and
 * is then tinted. Shadows and fills build a text key from what their image depends on, pass it
 * with a drawing callback to sharedImage, and place the result with ninePatchNode. Long boxes are
 * drawn short and stretched in the middle, so many sizes can share a key. Setters only store,
 * request an update and signal; drawing waits for updatePaintNode.
 */
#include "zuvo_tokens/src/painting.h"

#include "zuvo_tokens/src/look_item.h"
#include "zuvo_tokens/src/shared_images.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QRadialGradient>
#include <QSGRectangleNode>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

namespace zuvo::tokens {
namespace {

// Three box blurs in a row approximate a Gaussian of `sigma`: the box widths.
std::vector<int> boxWidths(double sigma) {
    const int n = 3;
    // A box of width w has variance (w * w - 1) / 12, and variances add over the passes; solving
    // for three equal boxes gives this width. It is at least 1, so lower is too.
    const double ideal = std::sqrt(12 * sigma * sigma / n + 1);
    int lower = int(std::floor(ideal));
    // Widths must be odd for a box to be centred on its texel; an even one would shift the shadow.
    if (lower % 2 == 0) {
        --lower;
    }
    const int upper = lower + 2;
    // Solves for how many passes take the lower width so that the summed variance comes closest to
    // sigma squared. For blur 18, sigma is 10.89 and the ideal width 21.8; m is about 1.82, which
    // rounds to 2, giving widths 21, 21 and 23.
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
// per texel. Runs of equal means are filled at once.
std::vector<uchar> meanOfSums(int width) {
    // The largest sum is 255 * width, hence one entry more than that.
    std::vector<uchar> mean(size_t(255 * width) + 1);
    const int half = width / 2;
    for (int q = 0; q <= 255; ++q) {
        // For width 3, sums 0 and 1 map to 0, sums 2 to 4 map to 1, and so on; the last run is cut
        // at the table's end.
        const int from = std::max(0, q * width - half);
        const int to = std::min(int(mean.size()), (q + 1) * width - half);
        if (from < to) {
            std::memset(mean.data() + from, q, size_t(to - from));
        }
    }
    return mean;
}

// An 8-bit mask being blurred, and the band of its rows and columns outside which all
// texels are 0: a blur need not look there, and it widens the band by its radius.
struct Mask {
    uchar* bits;
    // Bytes from one row to the next, which can exceed width because QImage pads its rows.
    qsizetype stride;
    int width;
    int height;
    // The band is half-open: left and top lie inside it, right and bottom just past it.
    int left;
    int right;
    int top;
    int bottom;
};

// One box blur of `radius` along each row, zero outside.
void blurRows(Mask& m, int radius, std::vector<uchar>& line) {
    const std::vector<uchar> mean = meanOfSums(2 * radius + 1);
    const int left = std::max(0, m.left - radius);
    const int right = std::min(m.width, m.right + radius);
    // The row from `base` on, padded with zeros so every window lies inside.
    const int base = left - radius;
    // The extra element at the end is read when the window slides on after the last texel. Only
    // the band's own span is overwritten for each row, so the padding stays zero.
    line.assign(size_t(right + radius + 1 - base), 0);
    for (int y = m.top; y < m.bottom; ++y) {
        uchar* p = m.bits + y * m.stride;
        // The row is blurred in place, so the window must read from a copy: texels already
        // overwritten are still needed when they leave the sum.
        std::memcpy(line.data() + (m.left - base), p + m.left, size_t(m.right - m.left));
        // Shifted so that in[i] is column i of the mask.
        const uchar* in = line.data() - base;
        int sum = 0;
        for (int i = left - radius; i <= left + radius; ++i) {
            sum += in[i];
        }
        for (int i = left; i < right; ++i) {
            p[i] = mean[size_t(sum)];
            // Sliding the window adds the texel that enters and takes off the one that leaves, so
            // the cost per texel does not grow with the radius. The sum stays within 0 to 255 *
            // width, the range of the table.
            sum += in[i + radius + 1] - in[i - radius];
        }
    }
    // The widened band is stored only after all rows are done, since the loop still copies from
    // the old one. The column pass that follows relies on it.
    m.left = left;
    m.right = right;
}

// The same down each column, a row at a time: a running sum per column over a copy of the
// band, so memory is read in order.
void blurColumns(Mask& m, int radius, std::vector<uchar>& band, std::vector<int>& sum) {
    const std::vector<uchar> mean = meanOfSums(2 * radius + 1);
    const int top = std::max(0, m.top - radius);
    const int bottom = std::min(m.height, m.bottom + radius);
    const int w = m.right - m.left;
    band.resize(size_t(w) * size_t(m.bottom - m.top));
    for (int y = m.top; y < m.bottom; ++y) {
        // Only the band is copied, packed to w bytes a row without the mask's stride. Output rows
        // overwrite the mask while the window still has to subtract their old values.
        std::memcpy(band.data() + size_t(y - m.top) * size_t(w), m.bits + y * m.stride + m.left,
                    size_t(w));
    }
    sum.assign(size_t(w), 0);
    const auto add = [&](int y, int sign) {
        // Rows outside the band are all zero, so skipping them leaves the sums right and keeps the
        // read inside the copy.
        if (y < m.top || y >= m.bottom) {
            return;
        }
        const uchar* row = band.data() + size_t(y - m.top) * size_t(w);
        for (int x = 0; x < w; ++x) {
            sum[size_t(x)] += sign * row[x];
        }
    };
    // Fills the sums with the window centred on the first output row.
    for (int y = top - radius; y <= top + radius; ++y) {
        add(y, 1);
    }
    for (int y = top; y < bottom; ++y) {
        uchar* out = m.bits + y * m.stride + m.left;
        for (int x = 0; x < w; ++x) {
            out[x] = mean[size_t(sum[size_t(x)])];
        }
        // Moves the window on to row y + 1, so this must come after row y is written.
        add(y + radius + 1, 1);
        add(y - radius, -1);
    }
    m.top = top;
    m.bottom = bottom;
}

// Texels of blur around a box: three box blurs reach no further.
int blurExtent(const ZuvoBoxShadow& shadow) {
    const double sigma = shadow.sigma();
    // Blur 18 gives 34 texels, while its widths 21, 21 and 23 reach 10 + 10 + 11 = 31. Without
    // blur there is no margin.
    return sigma > 0 ? int(std::ceil(3 * sigma)) + 1 : 0;
}

// One axis of a box shadow: the box length to draw, the length it covers and how it is
// laid out. A length past both corners and twice the blur (and a texel either side) has a
// run of equal texels in its middle, so a shorter box is drawn and its middle stretched.
struct ShadowAxis {
    // Length of the box alone, without the blur around it; target includes the blur on both sides.
    double drawn;
    double target;
    NinePatchAxis patch;
};

ShadowAxis shadowAxis(double length, double radius, int extent) {
    // With radius 12 and extent 34 this is 96. A box 300 long is then drawn 96 long in an image of
    // 164 texels, covers 368, and stretches at texel 82, in the middle.
    const double shortest = 2 * (std::ceil(radius) + extent) + 4;
    if (length > shortest) {
        return {shortest, length + 2 * extent, {true, extent + int(shortest) / 2}};
    }
    // Rounded up like the image that render() makes, so the texels are not scaled.
    return {length, std::ceil(length) + 2 * extent, {false, 0}};
}

} // namespace

ZuvoShadow::ZuvoShadow(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void ZuvoShadow::setShadow(const ZuvoBoxShadow& shadow) {
    if (shadow == shadow_) {
        return;
    }
    shadow_ = shadow;
    // Marks the image as stale: without it updatePaintNode would hand back the old node even after
    // update().
    dirty_ = true;
    update();
    emit changed();
}

void ZuvoShadow::setRadius(double radius) {
    if (radius == radius_) {
        return;
    }
    radius_ = radius;
    dirty_ = true;
    update();
    emit changed();
}

void ZuvoShadow::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        dirty_ = true;
        update();
    }
}

void ZuvoShadow::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    // A new pixel ratio needs no redraw here, unlike in ZuvoFillBase, because the shadow image
    // holds one texel per item unit.
    unseen_.changed(this, change);
}

// Gives the shadow's image and, in origin, where its top left corner lies relative to the box. The
// origin is set even when the result is a null image, as for an empty box or an invisible shadow.
// The offset moves only the origin and does not alter the image.
QImage ZuvoShadow::render(QSizeF box, double radius, const ZuvoBoxShadow& shadow, QPointF* origin) {
    const int w = int(std::ceil(box.width()));
    const int h = int(std::ceil(box.height()));
    const double sigma = shadow.sigma();
    const int extent = blurExtent(shadow);
    *origin = QPointF(shadow.offsetX - extent, shadow.offsetY - extent);
    if (w <= 0 || h <= 0 || shadow.isNone()) {
        return {};
    }

    QImage mask(w + 2 * extent, h + 2 * extent, QImage::Format_Alpha8);
    mask.fill(0);
    {
        QPainter p(&mask);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        // A radius past half the shorter side is cut to a pill shape.
        const double r = std::min(radius, std::min(box.width(), box.height()) / 2);
        p.drawRoundedRect(QRectF(extent, extent, box.width(), box.height()), r, r);
    }
    if (sigma > 0) {
        // The box and its antialiased edge: nothing else is drawn yet.
        Mask m{mask.bits(),
               mask.bytesPerLine(),
               mask.width(),
               mask.height(),
               std::max(0, extent - 1),
               std::min(mask.width(), extent + w + 1),
               std::max(0, extent - 1),
               std::min(mask.height(), extent + h + 1)};
        // Both buffers are reused over the passes; the blurs size and fill them anew before
        // reading.
        std::vector<uchar> scratch;
        std::vector<int> sums;
        for (const int width : boxWidths(sigma)) {
            const int r = (width - 1) / 2;
            blurRows(m, r, scratch);
            blurColumns(m, r, scratch, sums);
        }
    }

    QImage out(mask.size(), QImage::Format_ARGB32_Premultiplied);
    const QRgb c = shadow.color.rgba();
    const int alpha = qAlpha(c);
    // The colour at each mask value.
    std::array<QRgb, 256> shade;
    for (int v = 0; v < 256; ++v) {
        // Mask and colour alpha multiply: a mask value of 128 with alpha 100 gives 50. The
        // channels are premultiplied to match the image format, and the table spares doing this
        // for each texel.
        shade[size_t(v)] = qPremultiply(qRgba(qRed(c), qGreen(c), qBlue(c), v * alpha / 255));
    }
    const int width = out.width();
    for (int y = 0; y < out.height(); ++y) {
        const uchar* in = mask.constScanLine(y);
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            line[x] = shade[in[x]];
        }
    }
    return out;
}

QSGNode* ZuvoShadow::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // A missing node is built even when nothing is dirty. If the drawing is put off, dirty_ stays
    // set, so the change is not lost.
    if ((!dirty_ && old) || unseen_.putOff(this)) {
        return old;
    }
    dirty_ = false;
    const QSizeF box = size();
    if (box.width() <= 0 || box.height() <= 0 || shadow_.isNone()) {
        // Returning another node, or none, leaves the old one to be deleted here.
        delete old;
        return nullptr;
    }
    const double radius = std::min(radius_, std::min(box.width(), box.height()) / 2);
    const int extent = blurExtent(shadow_);
    const ShadowAxis x = shadowAxis(box.width(), radius, extent);
    const ShadowAxis y = shadowAxis(box.height(), radius, extent);
    QByteArray key("shadow|");
    // The offset is left out because it does not change the image, so shadows that differ only in
    // offset share one. The lengths are the drawn ones, which are equal for all boxes long enough
    // to stretch.
    for (const double v : {x.drawn, y.drawn, radius, shadow_.blur}) {
        key += lookOf(v);
    }
    key += lookOf(shadow_.color);

    QPointF origin;
    const QImage image = sharedImage(
        key, [&] { return render(QSizeF(x.drawn, y.drawn), radius, shadow_, &origin); },
        history_.worthKeeping(key));
    delete old;
    if (image.isNull()) {
        return nullptr;
    }
    // Worked out again because render() sets it only if the callback runs, which a shared image
    // can make needless.
    origin = QPointF(shadow_.offsetX - extent, shadow_.offsetY - extent);
    return ninePatchNode(window(), image, QRectF(origin, QSizeF(x.target, y.target)), 1.0, x.patch,
                         y.patch);
}

ZuvoFillBase::ZuvoFillBase(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemHasContents, true);
}

void ZuvoFillBase::setColor(const QColor& color) {
    setPainted(*this, color_, color, &ZuvoFillBase::changed);
}
void ZuvoFillBase::setGradient(const ZuvoGradient& gradient) {
    setPainted(*this, gradient_, gradient, &ZuvoFillBase::changed);
}
void ZuvoFillBase::setBorderColor(const QColor& color) {
    setPainted(*this, borderColor_, color, &ZuvoFillBase::changed);
}
void ZuvoFillBase::setBorderWidth(double width) {
    setPainted(*this, borderWidth_, width, &ZuvoFillBase::changed);
}
void ZuvoFillBase::setRadius(double radius) {
    setPainted(*this, radius_, radius, &ZuvoFillBase::changed);
}
void ZuvoFillBase::setMirrored(bool mirrored) {
    setPainted(*this, mirrored_, mirrored, &ZuvoFillBase::changed);
}

void ZuvoFillBase::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        update();
    }
}

void ZuvoFillBase::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged) {
        update();
    }
    unseen_.changed(this, change);
}

QBrush ZuvoFillBase::brush(const ZuvoGradient& gradient, QSizeF size, bool mirrored) {
    QGradientStops stops;
    for (const ZuvoGradient::Stop& s : gradient.stops) {
        stops.append({s.position, s.color});
    }
    const auto at = [&](QPointF alignment) {
        // Maps -1 to the near edge, 0 to the middle and 1 to the far edge. Mirrored, a directional
        // gradient from x = -1 to 1 starts at the right edge instead.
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

void ZuvoFillBase::paintShape(QPainter* painter, QSizeF shape, double radius,
                              const QBrush& fill) const {
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(QPointF(0, 0), shape), radius, radius);
    painter->fillPath(path, fill);
    if (borderWidth_ > 0 && borderColor_.alpha() > 0) {
        // A pen is centred on its path, so the path is inset by half the border to keep the stroke
        // inside the box. With radius 8 and width 2 the path has radius 7, and the stroke's outer
        // edge follows the fill's curve of 8.
        const double half = borderWidth_ / 2;
        const double inner = std::max(0.0, radius - half);
        painter->setPen(QPen(borderColor_, borderWidth_));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(QPointF(0, 0), shape).adjusted(half, half, -half, -half),
                                 inner, inner);
    }
}

QSGNode* ZuvoFillBase::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (unseen_.putOff(this)) {
        return old;
    }
    const QSizeF box = size();
    const bool bordered = borderWidth_ > 0 && borderColor_.alpha() > 0;
    const bool graded = !gradient_.isNone();
    // Nothing would show: no area, or no gradient, visible colour or border.
    if (box.width() <= 0 || box.height() <= 0 || (!graded && color_.alpha() == 0 && !bordered)) {
        delete old;
        return nullptr;
    }
    const double radius = std::min(radius_, std::min(box.width(), box.height()) / 2);
    // A plain square-cornered fill needs no texture, so it becomes a coloured rectangle node and
    // skips the image sharing.
    if (!graded && radius <= 0 && !bordered) {
        delete old;
        QSGRectangleNode* node = window()->createRectangleNode();
        node->setRect(QRectF(QPointF(0, 0), box));
        node->setColor(color_);
        return node;
    }

    const double dpr = window()->effectiveDevicePixelRatio();
    // A plain colour stretches a texel past its corners (and border); a gradient is drawn
    // whole. One axis drawn whole with the other stretched fills its texels and is scaled.
    const int corner = graded ? -1 : int(std::ceil(std::max(radius, borderWidth_) * dpr));
    const auto axis = [&](double length, int* texels) {
        *texels = int(std::ceil(length * dpr));
        if (corner >= 0 && *texels > 2 * corner + 3) {
            *texels = 2 * corner + 3;
            return NinePatchAxis{true, corner + 1};
        }
        return NinePatchAxis{false, 0};
    };
    QSize texels;
    const NinePatchAxis x = axis(box.width(), &texels.rwidth());
    const NinePatchAxis y = axis(box.height(), &texels.rheight());
    // Drawn whole, the box keeps its size in the texture and only that part is shown.
    const bool whole = !x.stretch && !y.stretch;
    const QSizeF shape = whole ? box : QSizeF(texels) / dpr;

    QByteArray key(graded ? "gradient|" : "fill|");
    // Uses the drawn shape and the clamped radius, not the item's size, so stretched fills of
    // different sizes get the same key. Whatever paintShape or brush comes to depend on must be
    // added here, or differing items would share a wrong image.
    for (const double v : {shape.width(), shape.height(), radius, borderWidth_, dpr}) {
        key += lookOf(v);
    }
    key += lookOf(color_) + lookOf(borderColor_);
    if (graded) {
        key += lookOf(gradient_, mirrored_);
    }

    const auto draw = [&] {
        QImage out(texels, QImage::Format_ARGB32_Premultiplied);
        // Set before the painter is made, so that paintShape works in item units.
        out.setDevicePixelRatio(dpr);
        out.fill(Qt::transparent);
        QPainter painter(&out);
        paintShape(&painter, shape, radius,
                   graded ? brush(gradient_, shape, mirrored_) : QBrush(color_));
        return out;
    };
    const QImage image = sharedImage(key, draw, history_.worthKeeping(key));
    delete old;
    return ninePatchNode(window(), image, QRectF(QPointF(0, 0), box), dpr, x, y,
                         whole ? box * dpr : QSizeF());
}

ZuvoMark::ZuvoMark(QQuickItem* parent) : ZuvoLookItem(parent) {
    setImplicitSize(size_, size_);
}

void ZuvoMark::setColor(const QColor& color) {
    if (color == color_) {
        return;
    }
    color_ = color;
    update();
    emit changed();
}

void ZuvoMark::setSize(double size) {
    if (size == size_) {
        return;
    }
    size_ = size;
    // Keeps the implicit size in step with size_; the item can still be laid out at another size,
    // and paint() follows that one.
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
    // The bars are laid out in a 512 by 512 square, scaled to the shorter side and centred. In a
    // 200 by 100 box the square becomes 100 wide and starts at x = 50.
    const double s = std::min(box.width(), box.height()) / 512.0;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Translates before scaling, so the shift is in the box's units.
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

QByteArray ZuvoMark::look() const {
    // The colour is enough, as ZuvoLookItem adds the item's size and pixel ratio to the key.
    return lookOf(color_);
}

void ZuvoMark::paint(QPainter* painter) {
    paintMark(painter, QQuickItem::size(), color_);
}

} // namespace zuvo::tokens
