/*
 * Derives what the lesson page shows from the course and the player's state, without keeping any
 * state of its own. The row builders copy plain values, so a row does not follow later changes and
 * has to be built again. Chapter rows leave their lesson list null for the caller to fill, while
 * the lesson rows take their state and label from LessonRowState.
 */
#include "zuvo_feature_learn/src/lesson_rows.h"

#include "zuvo_core/src/fa.h"

#include <algorithm>

namespace zuvo::feature::learn {

const QList<double>& playerSpeeds() {
    static const QList<double> speeds{0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
    return speeds;
}

// From 1.75, three steps lead to index 4 + 3 = 7, which is held at 5 and gives 2.0. An unlisted
// 1.1 starts at index 1, so one step down gives 0.75. The exact match works because multiples of
// 0.25 have exact binary values.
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
    // Starts at the second lesson, which keeps i - 1 valid and leaves the first one without a
    // previous lesson.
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
    // A percent from the playback wins over counting and is not limited: 45 gives 0.45 and 104
    // gives 1.04.
    if (state.playback.courseProgressPct) {
        return *state.playback.courseProgressPct / 100.0;
    }
    const QList<domain::CourseLesson> lessons = course.lessons();
    if (lessons.isEmpty()) {
        return std::nullopt;
    }
    const QSet<qint64> here = state.completedHere();
    // Either condition counts a lesson once. With 10 lessons, 3 of them done and the open one just
    // completed, the result is 4 / 10 = 0.4.
    const auto done = std::count_if(lessons.begin(), lessons.end(), [&](const auto& l) {
        return l.state == domain::LessonState::done || here.contains(l.id);
    });
    return double(done) / double(lessons.size());
}

QList<LessonChapterRow> lessonChapterRows(const domain::CourseDetail& course) {
    QList<LessonChapterRow> out;
    for (const domain::CourseChapter& c : course.chapters) {
        if (c.lessons.isEmpty()) {
            continue;
        }
        LessonChapterRow row;
        row.position = c.position;
        row.line = LessonPlayerDesktopCopy::chapterLine(c.position, c.title);
        out.append(row);
    }
    return out;
}

QList<LessonLineRow> lessonLineRows(const domain::CourseChapter& chapter, qint64 lessonId,
                                    const QSet<qint64>& completed) {
    // Indexed by the row state, so the order must match the values of LessonRowState.
    // LessonRowState::row() holds the same list.
    static const char* const names[] = {"done", "playing", "available", "locked"};
    QList<LessonLineRow> out;
    for (const domain::CourseLesson& l : chapter.lessons) {
        const LessonRowState state = LessonRowState::of(l, lessonId, completed);
        LessonLineRow row;
        row.lessonId = l.id;
        row.title = l.title;
        row.duration = l.duration;
        row.accessible = l.isAccessible;
        row.freePreview = l.isFreePreview;
        row.rowState = QLatin1String(names[state]);
        // Kept apart from rowState, because the open lesson's state is "playing" even when it is
        // completed.
        row.completed = completed.contains(l.id) || l.state == domain::LessonState::done;
        row.label = LessonRowState::label(l, state, row.completed);
        out.append(row);
    }
    return out;
}

LessonDownloadFace LessonDownloadFace::of(const LessonDownloadState& state) {
    LessonDownloadFace face;
    face.face = state.face();
    face.label = state.label();
    face.progress = state.progress();
    face.actionable = state.actionable();
    return face;
}

} // namespace zuvo::feature::learn
