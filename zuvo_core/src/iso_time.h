#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

namespace zuvo::core {

// Reads an ISO-8601 date-time leniently: "YYYY-MM-DD", then optionally "T" or " " and
// "HH:MM[:SS[.f]]" with 1 to 6 fraction digits (kept to the millisecond), then optionally "Z",
// "+HH:MM", "+HHMM" or "+HH" (or "-"). Without an offset the time is local; a date alone is
// local midnight. Nothing when the text is not such a date-time or names no real one.
std::optional<QDateTime> parseIsoDateTime(const QString& text);

// The wire's UTC form: "2024-05-01T10:20:30.000Z" (empty for an invalid time).
QString toIsoUtc(const QDateTime& at);

} // namespace zuvo::core
