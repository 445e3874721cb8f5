/*
 * Puts five small feature-facing interfaces on one key-value store, so that a feature can depend
 * on its own interface while the values end up in the same place. The class holds no copy of the
 * values: what a read gives and when a write completes are decided by the store behind it.
 */
#pragma once

#include "zuvo_data/src/prefs/key_value_store.h"
#include "zuvo_data/src/prefs/preference_ports.h"

#include <memory>

namespace zuvo::data {

// The features' remembered values, kept in the program's preferences store.
class AppPreferences final : public RecentSearchStore,
                             public AnalyticsConsent,
                             public GatewayMemory,
                             public AppearanceStore,
                             public WatermarkMemory {
public:
    // These strings name the saved entries. Changing one makes the value saved under the old name
    // read as absent, and sharing one between two values would let them overwrite each other.
    static constexpr const char* analyticsOptedOutKey = "zuvo.analytics_opted_out";
    static constexpr const char* lastGatewayKey = "zuvo.last_gateway";
    static constexpr const char* paletteKey = "zuvo.palette";
    static constexpr const char* serverPaletteKey = "zuvo.palette_from_server";
    static constexpr const char* recentSearchesKey = "zuvo.recent_searches";
    static constexpr const char* lastWatermarkKey = "zuvo.last_watermark";
    static constexpr int maxRecentSearches = 8;

    // The store must not be null, since the methods use it without a check.
    explicit AppPreferences(std::shared_ptr<KeyValueStore> store) : store_(std::move(store)) {}

    QStringList recentSearches() const override;
    QCoro::Task<> rememberSearch(QString term) override;
    QCoro::Task<> clearRecentSearches() override;

    bool analyticsOptedOut() const override;
    QCoro::Task<> setAnalyticsOptedOut(bool optedOut) override;

    std::optional<QString> lastGateway() const override;
    QCoro::Task<> rememberGateway(QString gateway) override;

    std::optional<QString> paletteId() const override;
    QCoro::Task<> choosePalette(QString paletteId) override;
    std::optional<QString> appliedServerPaletteId() const override;
    QCoro::Task<> rememberServerPalette(std::optional<QString> paletteId) override;

    std::optional<domain::PlaybackWatermark> lastWatermark() const override;
    QCoro::Task<> rememberWatermark(domain::PlaybackWatermark watermark) override;
    QCoro::Task<> forgetWatermark() override;

    // "text|opacity|seconds"; none unless there are exactly three pieces that parse.
    static QString encodeWatermark(const domain::PlaybackWatermark& watermark);
    // Undoes encodeWatermark: "Demo|0.5|30" gives the text "Demo", opacity 0.5 and a period of 30
    // seconds.
    static std::optional<domain::PlaybackWatermark> decodeWatermark(const QString& stored);
    // Trimmed of Unicode white space and U+FEFF at both ends.
    static QString trimTerm(const QString& term);

private:
    std::shared_ptr<KeyValueStore> store_;
};

} // namespace zuvo::data
