/*
 * Turns an address text into a painted picture. load() takes the cheapest source that has it: a
 * decoded picture, then kept bytes, then the network, whose reply passes through finished() to
 * decode(). Decoding runs on a pool thread and comes back by a queued call on the application
 * object, so both shared caches and the item's fields are touched on the interface thread only.
 * generation_ ties a decode to the load that began it; cancel() raises it, and results carrying an
 * older number are not shown.
 */
#include "zuvo_ui/src/network_image.h"

#include <QBuffer>
#include <QCache>
#include <QCoreApplication>
#include <QImageReader>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPainterPath>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QThreadPool>
#include <cmath>

namespace zuvo::ui {

namespace {

// Downloaded bytes by address, about 16 MB of them.
QCache<QUrl, QByteArray>& downloads() {
    // Costs are counted in bytes, so each insert has to pass the size of its entry as the cost.
    static QCache<QUrl, QByteArray> cache(16 * 1024 * 1024);
    return cache;
}

// Pictures as decoded, by address and size, about 32 MB of them: a view that reuses its
// items shows a picture it has shown before at once, without decoding it again.
QCache<QString, QImage>& decodedImages() {
    static QCache<QString, QImage> cache(32 * 1024 * 1024);
    return cache;
}

// The size is part of the key, so one address shown at 200x100 and at 400x200 takes two entries.
QString decodedKey(const QUrl& source, QSize size) {
    return QStringLiteral("%1x%2 ").arg(size.width()).arg(size.height()) + source.toString();
}

// Decodes to at least `target` on both sides (cover), keeping the aspect ratio.
QImage decodeCovering(const QByteArray& bytes, QSize target) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize full = reader.size();
    // Scaling happens only when both sides are larger than the target, so small pictures are never
    // enlarged here. A 4000x3000 picture for a 400x400 target is read at 533x400. An empty target
    // reads the full size.
    if (full.isValid() && target.width() > 0 && target.height() > 0 &&
        (full.width() > target.width() && full.height() > target.height())) {
        reader.setScaledSize(full.scaled(target, Qt::KeepAspectRatioByExpanding));
    }
    return reader.read();
}

} // namespace

ZuvoNetworkImage::ZuvoNetworkImage(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
}

ZuvoNetworkImage::~ZuvoNetworkImage() {
    cancel();
}

QUrl ZuvoNetworkImage::loadable(const QString& text) {
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A relative text such as "/a.png" has no scheme and gives an empty address, which load()
    // turns into Null.
    if (!url.isValid() || (scheme != u"https" && scheme != u"http") || url.host().isEmpty())
        return {};
    return url;
}

void ZuvoNetworkImage::setUrl(const QString& url) {
    if (url == text_)
        return;
    text_ = url;
    emit urlChanged();
    // Before completion only the text is stored; componentComplete() then loads once, with the
    // initial properties already set.
    if (isComponentComplete())
        load();
}

void ZuvoNetworkImage::setRadius(double radius) {
    if (radius == radius_)
        return;
    radius_ = radius;
    emit radiusChanged();
    update();
}

void ZuvoNetworkImage::componentComplete() {
    QQuickPaintedItem::componentComplete();
    load();
}

void ZuvoNetworkImage::setStatus(Status status) {
    if (status == status_)
        return;
    status_ = status;
    emit statusChanged();
}

QSize ZuvoNetworkImage::targetSize() const {
    const double dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // Device pixels, rounded up so that the picture is not short of a pixel: 100.3 wide at a ratio
    // of 2 gives 201.
    return QSize(int(std::ceil(width() * dpr)), int(std::ceil(height() * dpr)));
}

void ZuvoNetworkImage::cancel() {
    ++generation_;
    if (reply_) {
        QNetworkReply* reply = reply_;
        reply_ = nullptr;
        // abort() emits finished at once, so the connection is cut first and finished() is not
        // entered from here. That leaves the deletion of the reply to this function.
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
}

void ZuvoNetworkImage::load() {
    cancel();
    bytes_.clear();
    image_ = QImage();
    decodedFor_ = QSize();
    update();
    source_ = loadable(text_);
    if (source_.isEmpty()) {
        setStatus(Null);
        return;
    }
    const QSize target = targetSize();
    // An item without a size yet has no key to look up, so it goes on to the bytes or the network.
    if (const QImage* shown =
            target.isEmpty() ? nullptr : decodedImages().object(decodedKey(source_, target))) {
        image_ = *shown;
        decodedFor_ = target;
        // The bytes may have been evicted while the picture stayed; bytes_ is then empty and
        // growing the item calls load() again.
        if (const QByteArray* cached = downloads().object(source_))
            bytes_ = *cached;
        setStatus(Ready);
        return;
    }
    if (const QByteArray* cached = downloads().object(source_)) {
        bytes_ = *cached;
        setStatus(Loading);
        decode();
        return;
    }
    QQmlEngine* engine = qmlEngine(this);
    QNetworkAccessManager* network = engine ? engine->networkAccessManager() : nullptr;
    if (!network) {
        setStatus(Error);
        return;
    }
    setStatus(Loading);
    QNetworkRequest request(source_);
    // Redirects are followed, except from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    reply_ = network->get(request);
    QNetworkReply* reply = reply_;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });
}

void ZuvoNetworkImage::finished(QNetworkReply* reply) {
    reply->deleteLater();
    // A reply that is no longer the current one is deleted, but changes nothing else.
    if (reply != reply_)
        return;
    reply_ = nullptr;
    // A reply without an HTTP status reads as 0 and so ends in Error.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() != QNetworkReply::NoError || status < 200 || status >= 300) {
        setStatus(Error);
        return;
    }
    bytes_ = reply->readAll();
    // The cache owns the new array and deletes it at once if it exceeds the whole limit; bytes_
    // holds its own reference, so decoding still works. An empty body costs 1.
    downloads().insert(source_, new QByteArray(bytes_), int(std::max<qsizetype>(1, bytes_.size())));
    decode();
}

void ZuvoNetworkImage::decode() {
    const QSize target = targetSize();
    // Set before the work starts, so that resizing during a decode compares with the size already
    // asked for.
    decodedFor_ = target;
    const int generation = generation_;
    // The item may be destroyed while the pool works, so the task carries a guarded pointer and
    // tests it back on the interface thread.
    QPointer<ZuvoNetworkImage> self(this);
    QThreadPool::globalInstance()->start(
        [self, generation, bytes = bytes_, target,
         key = target.isEmpty() ? QString() : decodedKey(source_, target)] {
            QImage image = decodeCovering(bytes, target);
            QMetaObject::invokeMethod(
                qApp,
                [self, generation, image = std::move(image), key] {
                    // Stored before the checks below: a finished decode is worth keeping even if
                    // its item has gone or moved on to another address.
                    if (!image.isNull() && !key.isEmpty())
                        decodedImages().insert(key, new QImage(image),
                                               int(std::max<qsizetype>(1, image.sizeInBytes())));
                    if (!self || self->generation_ != generation)
                        return;
                    if (image.isNull()) {
                        self->setStatus(Error);
                        return;
                    }
                    self->image_ = image;
                    self->update();
                    self->setStatus(Ready);
                },
                Qt::QueuedConnection);
        });
}

void ZuvoNetworkImage::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A picture decoded for a smaller box is decoded again from the kept bytes (or loaded
    // again when it came decoded and its bytes have left the cache).
    if (status_ != Error && (status_ == Ready || !bytes_.isEmpty())) {
        const QSize target = targetSize();
        // Growth up to 10% is tolerated, which avoids a decode on each small resize step: a
        // picture decoded for 200 is redone at 221. Shrinking keeps the larger picture.
        if (target.width() > decodedFor_.width() * 1.1 ||
            target.height() > decodedFor_.height() * 1.1) {
            if (bytes_.isEmpty())
                load();
            else
                decode();
        }
    }
}

void ZuvoNetworkImage::paint(QPainter* painter) {
    if (image_.isNull() || width() <= 0 || height() <= 0)
        return;
    const QRectF box(0, 0, width(), height());
    // Cover: the centre of the picture at the box's aspect ratio.
    const QSizeF picture = image_.size();
    // The larger ratio fills both sides. A 400x400 picture in a 200x100 box has scale 0.5, so the
    // part shown is 400x200, starting at (0, 100).
    const double scale = std::max(box.width() / picture.width(), box.height() / picture.height());
    const QSizeF shown(box.width() / scale, box.height() / scale);
    const QRectF from((picture.width() - shown.width()) / 2,
                      (picture.height() - shown.height()) / 2, shown.width(), shown.height());
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (radius_ > 0) {
        QPainterPath clip;
        clip.addRoundedRect(box, radius_, radius_);
        painter->setClipPath(clip);
    }
    painter->drawImage(box, image_, from);
}

} // namespace zuvo::ui
