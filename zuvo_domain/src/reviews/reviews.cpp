/*
 * Supplies display texts for reviews and checks a draft's rating and length.
 */
#include "zuvo_domain/src/reviews/reviews.h"

#include "zuvo_core/src/fa_date.h"

namespace zuvo::domain {

QString ReviewSort::label() const {
    return value_ == newest ? QStringLiteral("جدیدترین") : QStringLiteral("مفیدترین");
}

QString CourseReview::dateLabel() const {
    return core::FaDate::relative(createdAt);
}

bool ReviewDraft::isValid() const {
    if (rating < 1 || rating > 5) {
        return false;
    }
    // Measured after trimming, so padding cannot reach the minimum: "good" among ten spaces counts
    // 4.
    const qsizetype length = trimmed().size();
    return length >= minLength && length <= maxLength;
}

} // namespace zuvo::domain
