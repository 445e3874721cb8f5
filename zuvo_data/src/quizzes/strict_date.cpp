/*
 * Parses a date without changing its offset and throws with the offending text quoted when it does
 * not read.
 */
#include "zuvo_data/src/quizzes/strict_date.h"

#include "zuvo_core/src/iso_time.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

QDateTime strictDate(const QString& text) {
    if (auto at = core::parseIsoDateTime(text)) {
        return *at;
    }
    throw MappingError(QStringLiteral("not a date: \"%1\"").arg(text));
}

} // namespace zuvo::data
