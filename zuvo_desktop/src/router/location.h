#pragma once

#include "zuvo_core/src/uri_text.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace zuvo::desktop {

// An in-app location or an outside link, split and decoded once.
struct Location {
    // The text without its fragment: path and query as given.
    QString text;
    // Lower-cased; none for an in-app location.
    std::optional<QString> scheme;
    // Raw path (still encoded).
    QString path;
    // The non-empty path segments, percent-decoded ("+" stays "+"); none when one does not
    // decode.
    std::optional<QStringList> segments;
    // Form-decoded query parameters; none when the query does not decode.
    std::optional<core::QueryParameters> query;
    bool hasQuery = false;

    static Location parse(const QString& text);

    // The decoded query value of `name`, if given.
    std::optional<QString> queryValue(const QString& name) const;
};

// Whether `text` is a whole number of ASCII digits that fits in 64 bits.
std::optional<qint64> wholeNumber(const QString& text);

} // namespace zuvo::desktop
