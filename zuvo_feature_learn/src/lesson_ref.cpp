/*
 * Turns a lesson key into one line of readable text.
 */
#include "zuvo_feature_learn/src/lesson_ref.h"

namespace zuvo::feature::learn {

QString LessonRef::toString() const {
    return QStringLiteral("LessonRef(%1/%2)").arg(course).arg(lessonId);
}

} // namespace zuvo::feature::learn
