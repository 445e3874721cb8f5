#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <optional>
#include <utility>

namespace zuvo::core {

// Query parameters in the order of their first appearance, one value per name.
using QueryParameters = QList<std::pair<QString, QString>>;

// URI component encoding: letters, digits and - _ . ! ~ * ' ( ) stay; everything else becomes
// the percent-escapes of its UTF-8 bytes (upper-case hex).
QString encodeUriComponent(QStringView text);
// Form encoding of a query key or value: a space becomes "+"; letters, digits and - . _ ~ stay.
QString encodeFormComponent(QStringView text);
// Path encoding: letters, digits, - . _ ~ ! $ & ' ( ) * + , ; = : @ and "/" stay.
QString encodeUriPath(QStringView text);

// Percent-decoding to UTF-8 text (with `plusAsSpace`, "+" reads as a space). Nothing when an
// escape is malformed or the bytes are not UTF-8.
std::optional<QString> decodePercent(QStringView text, bool plusAsSpace = false);

// A URI reference split into its parts (RFC 3986), nothing decoded. The scheme is lower-cased.
struct UriParts {
    std::optional<QString> scheme;
    std::optional<QString> authority;
    QString path;
    std::optional<QString> query;
    std::optional<QString> fragment;
};
// Nothing when the text has an invalid scheme.
std::optional<UriParts> splitUri(const QString& text);

// The host of an authority (user info and port removed), percent-decoded and lower-cased.
// Nothing when the port is not a number or an escape is malformed.
std::optional<QString> hostOf(const QString& authority);

// Form-decoded query parameters; on a repeated name the last value wins (in the first one's
// place). Empty pieces and pieces with an empty name are skipped; a piece without "=" has the
// empty value. Nothing when a piece does not decode.
std::optional<QueryParameters> parseQuery(QStringView query);

// `path` followed by "?" and the form-encoded parameters when there are any; a parameter with
// the empty value is written as its name alone.
QString withQuery(const QString& path, const QueryParameters& query);

} // namespace zuvo::core
