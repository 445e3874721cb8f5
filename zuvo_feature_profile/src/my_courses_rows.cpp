/*
 * Flattens enrolled courses into display rows, replacing absent values with an empty string or -1.
 */
#include "zuvo_feature_profile/src/my_courses_rows.h"

#include "zuvo_feature_profile/src/profile_copy.h"

namespace zuvo::feature::profile {

QList<EnrolledCourseCard> enrolledCards(const QList<domain::EnrolledCourse>& courses) {
    QList<EnrolledCourseCard> out;
    for (const domain::EnrolledCourse& c : courses) {
        // The lesson line needs both id and title. With id 7 but no title, the row shows the
        // subtitle, yet `lastLessonId` below is still 7.
        const bool lastLesson = c.lastLessonId && c.lastLessonTitle;
        out.append({.slug = c.slug,
                    .title = c.title,
                    .secondLine = lastLesson ? QStringLiteral("درس ") + *c.lastLessonTitle
                                             : c.subtitle.value_or(QString()),
                    .coverUrl = c.coverUrl.value_or(QString()),
                    .progressPct = c.progressPct,
                    .watched = ProfileCopy::watched(c.durationMinutes, c.watchedMinutes),
                    .lastLessonId = c.lastLessonId.value_or(-1)});
    }
    return out;
}

} // namespace zuvo::feature::profile
