#pragma once

#include <QDateTime>
#include <QString>

namespace zuvo::core {

// 26-character identifiers in Crockford base 32: ten characters of milliseconds since the
// epoch, then sixteen random ones from the system's secure source.
class Ulid {
public:
    static QString mint(const QDateTime& now = QDateTime::currentDateTimeUtc());
};

} // namespace zuvo::core
