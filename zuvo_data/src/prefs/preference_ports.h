#pragma once

#include "zuvo_domain/src/playback/playback.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::data {

// The small stores the features depend on; `AppPreferences` implements all five. Reads never
// wait; a write is visible at once and its task completes once it is on disk.

class RecentSearchStore {
public:
    virtual ~RecentSearchStore() = default;
    // Newest first; empty when none is stored.
    virtual QStringList recentSearches() const = 0;
    virtual QCoro::Task<> rememberSearch(QString term) = 0;
    virtual QCoro::Task<> clearRecentSearches() = 0;
};

class AnalyticsConsent {
public:
    virtual ~AnalyticsConsent() = default;
    virtual bool analyticsOptedOut() const = 0;
    virtual QCoro::Task<> setAnalyticsOptedOut(bool optedOut) = 0;
};

class GatewayMemory {
public:
    virtual ~GatewayMemory() = default;
    virtual std::optional<QString> lastGateway() const = 0;
    virtual QCoro::Task<> rememberGateway(QString gateway) = 0;
};

class AppearanceStore {
public:
    virtual ~AppearanceStore() = default;
    virtual std::optional<QString> paletteId() const = 0;
    virtual QCoro::Task<> choosePalette(QString paletteId) = 0;
    virtual std::optional<QString> appliedServerPaletteId() const = 0;
    // None removes the key.
    virtual QCoro::Task<> rememberServerPalette(std::optional<QString> paletteId) = 0;
};

class WatermarkMemory {
public:
    virtual ~WatermarkMemory() = default;
    virtual std::optional<domain::PlaybackWatermark> lastWatermark() const = 0;
    virtual QCoro::Task<> rememberWatermark(domain::PlaybackWatermark watermark) = 0;
    virtual QCoro::Task<> forgetWatermark() = 0;
};

} // namespace zuvo::data
