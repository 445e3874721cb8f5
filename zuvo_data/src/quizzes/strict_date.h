#pragma once

#include <QDateTime>
#include <QString>

namespace zuvo::data {

// A date that must read, kept as parsed (its own offset); throws MappingError otherwise.
QDateTime strictDate(const QString& text);

} // namespace zuvo::data
