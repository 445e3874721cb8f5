#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_learn/src/lesson_player_controller.h"

#include <QList>
#include <QString>
#include <optional>

namespace zuvo::feature::learn {

// The speeds the player offers, slowest first; its keys step along them.
const QList<double>& playerSpeeds();
// The speed `steps` places from `rate` (a rate not in the list counts as 1.0), within the list.
double stepSpeed(double rate, int steps);

// Texts of the lesson page.
class LessonPlayerDesktopCopy {
public:
    // "فصل ۲ — سنسورها"
    static QString chapterLine(int position, const QString& title);
    // "درس ۲ — نصب"
    static QString lessonLine(int position, const QString& title);
};

// The lesson before `lessonId` in the course (accessible or not); none for the first lesson
// and for a lesson not in the course.
std::optional<domain::CourseLesson> previousOf(const domain::CourseDetail& course, qint64 lessonId);
// The first chapter holding the lesson.
std::optional<domain::CourseChapter> chapterOf(const domain::CourseDetail& course, qint64 lessonId);
// The course's progress, 0–1 (above 1 when the service says so): the latest heartbeat's
// percent, else the share of lessons done or completed here; none without lessons.
std::optional<double> progressOf(const LessonPlayerState& state,
                                 const domain::CourseDetail& course);

} // namespace zuvo::feature::learn
