#pragma once

#include "zuvo_data/src/prefs/key_value_store.h"
#include "zuvo_feature_learn/src/downloads_providers.h"

#include <QRectF>
#include <QString>
#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace zuvo::desktop {

// The window's geometry, the last visited location and the offline-cache cap, kept in the
// preferences store across runs.
class DesktopWindowStore {
public:
    static constexpr auto kBoundsKey = "zuvo.window.bounds";
    static constexpr auto kMaximisedKey = "zuvo.window.maximised";
    static constexpr auto kRouteKey = "zuvo.window.route";
    static constexpr auto kCacheCapKey = "zuvo.desktop.cache_cap";
    static constexpr qint64 kDefaultCacheCapBytes = feature::learn::kDefaultCacheCapBytes;
    static constexpr double kMinimumWidth = 1024;
    static constexpr double kMinimumHeight = 720;

    explicit DesktopWindowStore(std::shared_ptr<data::KeyValueStore> store);

    // The stored normal-window bounds; nothing when absent, malformed, below the minimum or
    // beyond the range of window coordinates.
    std::optional<QRectF> bounds() const;
    bool wasMaximised() const;
    std::optional<QString> lastRoute() const;
    qint64 cacheCapBytes() const;

    QCoro::Task<> rememberBounds(QRectF bounds);
    QCoro::Task<> rememberMaximised(bool maximised);
    QCoro::Task<> rememberRoute(QString location);
    QCoro::Task<> setCacheCapBytes(qint64 bytes);

    // "left,top,width,height", each rounded half away from zero, one fractional digit.
    static QString formatBounds(const QRectF& bounds);
    static std::optional<QRectF> parseBounds(const QString& text);

    data::KeyValueStore& store() const { return *store_; }

private:
    std::shared_ptr<data::KeyValueStore> store_;
};

} // namespace zuvo::desktop
