/*
 * Keeps the window's state as separate preference entries and checks it mainly on the way out. The
 * bounds are one line of text, which is refused as a whole if any part is bad. The other reads
 * fall back to false, nothing or a default, and the writers do not validate.
 */
#include "zuvo_desktop/src/app/desktop_window_store.h"

#include <QStringList>

#include <cmath>
#include <limits>

namespace zuvo::desktop {

namespace {

QString key(const char* k) {
    return QString::fromLatin1(k);
}

// For example, 12.5 gives "13.0", and -0.3 gives "0.0" instead of "-0.0".
QString wholeWithOneDigit(double v) {
    // + 0.0 turns a rounded -0 into 0.
    return QString::number(std::round(v) + 0.0, 'f', 1);
}

} // namespace

DesktopWindowStore::DesktopWindowStore(std::shared_ptr<data::KeyValueStore> store)
    : store_(std::move(store)) {}

std::optional<QRectF> DesktopWindowStore::bounds() const {
    auto text = store_->getString(key(kBoundsKey));
    if (!text) {
        return std::nullopt;
    }
    return parseBounds(*text);
}

std::optional<QRectF> DesktopWindowStore::parseBounds(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4) {
        return std::nullopt;
    }
    double n[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        n[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(n[i])) {
            return std::nullopt;
        }
    }
    if (n[2] < kMinimumWidth || n[3] < kMinimumHeight) {
        return std::nullopt;
    }
    // Every edge must be a window-system coordinate.
    const auto inIntRange = [](double v) {
        return v >= double(std::numeric_limits<int>::min()) &&
               v <= double(std::numeric_limits<int>::max());
    };
    // The right and bottom edges count too: left 2147483000 with width 1024 ends at 2147484024,
    // above the int maximum of 2147483647, and is refused.
    for (double edge : {n[0], n[1], n[2], n[3], n[0] + n[2], n[1] + n[3]}) {
        if (!inIntRange(edge)) {
            return std::nullopt;
        }
    }
    return QRectF(n[0], n[1], n[2], n[3]);
}

// A width of 1023.6 is written as "1024.0" and reads back; 1023.4 becomes "1023.0", which
// parseBounds refuses.
QString DesktopWindowStore::formatBounds(const QRectF& b) {
    return QStringList{wholeWithOneDigit(b.left()), wholeWithOneDigit(b.top()),
                       wholeWithOneDigit(b.width()), wholeWithOneDigit(b.height())}
        .join(QLatin1Char(','));
}

bool DesktopWindowStore::wasMaximised() const {
    return store_->getBool(key(kMaximisedKey)).value_or(false);
}

std::optional<QString> DesktopWindowStore::lastRoute() const {
    return store_->getString(key(kRouteKey));
}

// Zero or a negative number counts as unset, so neither can be stored to mean no cache.
qint64 DesktopWindowStore::cacheCapBytes() const {
    auto cap = store_->getInt(key(kCacheCapKey));
    return cap && *cap > 0 ? *cap : kDefaultCacheCapBytes;
}

QCoro::Task<> DesktopWindowStore::rememberBounds(QRectF bounds) {
    co_await store_->setString(key(kBoundsKey), formatBounds(bounds));
}

QCoro::Task<> DesktopWindowStore::rememberMaximised(bool maximised) {
    co_await store_->setBool(key(kMaximisedKey), maximised);
}

// Taken by value, so the text lives in the coroutine's frame until the write is done.
QCoro::Task<> DesktopWindowStore::rememberRoute(QString location) {
    co_await store_->setString(key(kRouteKey), location);
}

QCoro::Task<> DesktopWindowStore::setCacheCapBytes(qint64 bytes) {
    co_await store_->setInt(key(kCacheCapKey), bytes);
}

} // namespace zuvo::desktop
