/*
 * Translates the features' values into entries of the shared key-value store and back. The flag,
 * the gateway and the palettes are single store calls under fixed keys, with an absent or wrongly
 * typed entry giving a default or none. Recent searches are trimmed, deduplicated and capped
 * before the whole list is stored again, and the watermark is packed into one text that is checked
 * piece by piece when unpacked. Nothing is cached here, so every read asks the store.
 */
#include "zuvo_data/src/prefs/app_preferences.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

namespace zuvo::data {

namespace {

const QString key(const char* k) {
    return QString::fromLatin1(k);
}

// U+FEFF does not count as white space for QChar, so it needs its own test.
bool isTrimmed(QChar c) {
    return c.isSpace() || c == QChar(0xFEFF);
}

} // namespace

QString AppPreferences::trimTerm(const QString& term) {
    qsizetype start = 0;
    qsizetype end = term.size();
    // The two loops stop where the ends meet, so a term of nothing but white space gives an empty
    // text.
    while (start < end && isTrimmed(term.at(start))) {
        ++start;
    }
    while (end > start && isTrimmed(term.at(end - 1))) {
        --end;
    }
    return term.mid(start, end - start);
}

QStringList AppPreferences::recentSearches() const {
    return store_->getStringList(key(recentSearchesKey)).value_or(QStringList());
}

QCoro::Task<> AppPreferences::rememberSearch(QString term) {
    const QString trimmed = trimTerm(term);
    if (trimmed.isEmpty()) {
        co_return;
    }
    // Lower case is used for comparing only: with "Cats" stored, remembering " cats " puts "cats"
    // first and drops "Cats".
    const QString wanted = trimmed.toLower();
    QStringList next{trimmed};
    for (const QString& old : recentSearches()) {
        // The new term already takes one place. With 8 entries stored, an unseen term keeps the
        // first 7 of them, while repeating the 5th keeps the 7 others and so only moves it to the
        // front.
        if (next.size() == maxRecentSearches) {
            break;
        }
        if (trimTerm(old).toLower() != wanted) {
            next.append(old);
        }
    }
    auto writing = store_->setStringList(key(recentSearchesKey), next);
    co_await std::move(writing);
}

QCoro::Task<> AppPreferences::clearRecentSearches() {
    return store_->remove(key(recentSearchesKey));
}

bool AppPreferences::analyticsOptedOut() const {
    return store_->getBool(key(analyticsOptedOutKey)).value_or(false);
}

QCoro::Task<> AppPreferences::setAnalyticsOptedOut(bool optedOut) {
    return store_->setBool(key(analyticsOptedOutKey), optedOut);
}

std::optional<QString> AppPreferences::lastGateway() const {
    return store_->getString(key(lastGatewayKey));
}

QCoro::Task<> AppPreferences::rememberGateway(QString gateway) {
    return store_->setString(key(lastGatewayKey), std::move(gateway));
}

std::optional<QString> AppPreferences::paletteId() const {
    return store_->getString(key(paletteKey));
}

QCoro::Task<> AppPreferences::choosePalette(QString paletteId) {
    return store_->setString(key(paletteKey), std::move(paletteId));
}

std::optional<QString> AppPreferences::appliedServerPaletteId() const {
    return store_->getString(key(serverPaletteKey));
}

QCoro::Task<> AppPreferences::rememberServerPalette(std::optional<QString> paletteId) {
    if (!paletteId) {
        return store_->remove(key(serverPaletteKey));
    }
    return store_->setString(key(serverPaletteKey), std::move(*paletteId));
}

QString AppPreferences::encodeWatermark(const domain::PlaybackWatermark& w) {
    QString opacity = QString::number(w.opacity, 'g', QLocale::FloatingPointShortest);
    // A whole number comes out without a point, so 1 is stored as "1.0" while 0.35 stays "0.35".
    // Infinity and NaN are words, not digits, and get no suffix.
    if (std::isfinite(w.opacity) && !opacity.contains(QLatin1Char('.')) &&
        !opacity.contains(QLatin1Char('e'))) {
        opacity += QStringLiteral(".0");
    }
    return w.text + QLatin1Char('|') + opacity + QLatin1Char('|') +
           QString::number(qint64(w.period.count()));
}

std::optional<domain::PlaybackWatermark> AppPreferences::decodeWatermark(const QString& stored) {
    const QStringList pieces = stored.split(QLatin1Char('|'));
    if (pieces.size() != 3) {
        return std::nullopt;
    }
    bool ok = false;
    const double opacity = pieces[1].trimmed().toDouble(&ok);
    if (!ok) {
        return std::nullopt;
    }
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]+$"));
    const QString secondsText = pieces[2].trimmed();
    // Only an optional sign and digits pass, so "30" is accepted and "30.5" or an empty piece is
    // not.
    if (!whole.match(secondsText).hasMatch()) {
        return std::nullopt;
    }
    const qint64 seconds = secondsText.toLongLong(&ok);
    // The pattern sets no limit on length; this catches a number beyond 64 bits, such as
    // 9223372036854775808.
    if (!ok) {
        return std::nullopt;
    }
    domain::PlaybackWatermark w;
    w.text = pieces[0];
    w.opacity = opacity;
    w.period = std::chrono::seconds(seconds);
    return w;
}

std::optional<domain::PlaybackWatermark> AppPreferences::lastWatermark() const {
    const auto stored = store_->getString(key(lastWatermarkKey));
    return stored ? decodeWatermark(*stored) : std::nullopt;
}

QCoro::Task<> AppPreferences::rememberWatermark(domain::PlaybackWatermark watermark) {
    return store_->setString(key(lastWatermarkKey), encodeWatermark(watermark));
}

QCoro::Task<> AppPreferences::forgetWatermark() {
    return store_->remove(key(lastWatermarkKey));
}

} // namespace zuvo::data
