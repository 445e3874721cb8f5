#pragma once

#include "zuvo_domain/src/page.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <optional>

namespace zuvo::domain {

// A learner's note, pinned to a moment of the video or to none.
struct LessonNote {
    qint64 id = 0;
    QString body{};
    std::optional<std::chrono::seconds> position{};
};

// A lesson question; answers have the same shape, to any depth.
struct LessonQuestion {
    QString body{};
    std::optional<QString> authorName{};
    bool authorIsInstructor = false;
    bool isPinned = false;
    QDateTime createdAt{};
    bool isAnswered = false;
    QList<LessonQuestion> answers{};
};

using QuestionPage = Page<LessonQuestion>;

} // namespace zuvo::domain
