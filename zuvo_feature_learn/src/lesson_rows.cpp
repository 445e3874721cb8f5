#include "zuvo_feature_learn/src/lesson_rows.h"

#include "zuvo_core/src/fa.h"

#include <algorithm>

namespace zuvo::feature::learn {

const QList<double>& playerSpeeds() {
    static const QList<double> speeds{0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
    return speeds;
}

double stepSpeed(double rate, int steps) {
    const QList<double>& speeds = playerSpeeds();
    qsizetype at = speeds.indexOf(rate);
    if (at < 0) {
        at = speeds.indexOf(1.0);
    }
    return speeds.at(std::clamp<qsizetype>(at + steps, 0, speeds.size() - 1));
}

QString LessonPlayerDesktopCopy::chapterLine(int position, const QString& title) {
    return QStringLiteral("فصل ") + core::Fa::digits(position) + QStringLiteral(" — ") + title;
}

QString LessonPlayerDesktopCopy::lessonLine(int position, const QString& title) {
    return QStringLiteral("درس ") + core::Fa::digits(position) + QStringLiteral(" — ") + title;
}

std::optional<domain::CourseLesson> previousOf(const domain::CourseDetail& course,
                                               qint64 lessonId) {
    const QList<domain::CourseLesson> lessons = course.lessons();
    for (qsizetype i = 1; i < lessons.size(); ++i) {
        if (lessons.at(i).id == lessonId) {
            return lessons.at(i - 1);
        }
    }
    return std::nullopt;
}

std::optional<domain::CourseChapter> chapterOf(const domain::CourseDetail& course,
                                               qint64 lessonId) {
    for (const domain::CourseChapter& c : course.chapters) {
        for (const domain::CourseLesson& l : c.lessons) {
            if (l.id == lessonId) {
                return c;
            }
        }
    }
    return std::nullopt;
}

std::optional<double> progressOf(const LessonPlayerState& state,
                                 const domain::CourseDetail& course) {
    if (state.playback.courseProgressPct) {
        return *state.playback.courseProgressPct / 100.0;
    }
    const QList<domain::CourseLesson> lessons = course.lessons();
    if (lessons.isEmpty()) {
        return std::nullopt;
    }
    const QSet<qint64> here = state.completedHere();
    const auto done = std::count_if(lessons.begin(), lessons.end(), [&](const auto& l) {
        return l.state == domain::LessonState::done || here.contains(l.id);
    });
    return double(done) / double(lessons.size());
}

} // namespace zuvo::feature::learn
