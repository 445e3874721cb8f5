#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_feature_learn/src/lesson_player_controller.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_player/src/player_state.h"
#include "zuvo_player/src/video_frame_source.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QtQml/qqml.h>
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

// The player's frame source as the lesson page hands it on to the player's view.
struct LessonFrameSourceForeign {
    Q_GADGET
    QML_FOREIGN(zuvo::player::VideoFrameSource)
    QML_ANONYMOUS
};

// One lesson of the course panel: rowState "done", "playing", "available" or "locked";
// completed: done on the service or in this viewing; label: what a screen reader says.
class LessonLineRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, lessonId) = 0;
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, duration);
    ZUVO_ROW_FIELD(bool, accessible) = false;
    ZUVO_ROW_FIELD(bool, freePreview) = false;
    ZUVO_ROW_FIELD(QString, rowState);
    ZUVO_ROW_FIELD(bool, completed) = false;
    ZUVO_ROW_FIELD(QString, label);

public:
    QString rowKey() const { return QString::number(lessonId); }
};

// A chapter of the course panel: its line and its lessons (LessonLineRow rows of a list the
// page keeps for the chapter).
class LessonChapterRow {
    Q_GADGET
    ZUVO_ROW_FIELD(int, position) = 0;
    // "فصل ۲ — سنسورها"
    ZUVO_ROW_FIELD(QString, line);
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, lessons) = nullptr;

public:
    QString rowKey() const { return QString::number(position); }
};

// The chapters with lessons, without their lesson lists; and a chapter's lessons, the one of
// `lessonId` playing.
QList<LessonChapterRow> lessonChapterRows(const domain::CourseDetail& course);
QList<LessonLineRow> lessonLineRows(const domain::CourseChapter& chapter, qint64 lessonId,
                                    const QSet<qint64>& completed);

// The lesson's download button: face "progress", "idle", "retry" or "stored".
class LessonDownloadFace {
    Q_GADGET
    QML_VALUE_TYPE(lessonDownloadFace)
    ZUVO_ROW_FIELD(QString, face) = QStringLiteral("idle");
    ZUVO_ROW_FIELD(QString, label) = QStringLiteral("دانلود آفلاین");
    // 0–1, for the progress bar.
    ZUVO_ROW_FIELD(double, progress) = 0;
    // The face has a tap action and nothing runs.
    ZUVO_ROW_FIELD(bool, actionable) = true;

public:
    static LessonDownloadFace of(const LessonDownloadState& state);
};

} // namespace zuvo::feature::learn
