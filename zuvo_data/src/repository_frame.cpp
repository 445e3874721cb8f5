/*
 * Parses date texts under different rules for bad input: throw, fall back to a fixed or current
 * time, or give none. The names with "local" convert to local time; the others keep the parsed
 * offset.
 */
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

namespace zuvo::data {

QDateTime requiredLocalDate(const QString& text) {
    if (auto at = core::parseIsoDateTime(text)) {
        return at->toLocalTime();
    }
    throw MappingError(QStringLiteral("not a date: \"%1\"").arg(text));
}

QDateTime dateOrNow(const QString& text) {
    if (auto at = core::parseIsoDateTime(text)) {
        return *at;
    }
    // The fallback differs from call to call, unlike the fixed epoch below.
    return QDateTime::currentDateTime();
}

QDateTime localDateOrEpoch(const QString& text) {
    if (auto at = core::parseIsoDateTime(text)) {
        return at->toLocalTime();
    }
    return QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
}

std::optional<QDateTime> optionalLocalDate(const std::optional<QString>& text) {
    if (!text) {
        return std::nullopt;
    }
    if (auto at = core::parseIsoDateTime(*text)) {
        return at->toLocalTime();
    }
    // Unreadable text ends up the same as missing text.
    return std::nullopt;
}

std::optional<QDateTime> optionalDate(const std::optional<QString>& text) {
    return text ? core::parseIsoDateTime(*text) : std::nullopt;
}

} // namespace zuvo::data
