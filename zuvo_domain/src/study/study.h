#pragma once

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

struct QuestionPage {
    QList<LessonQuestion> items{};
    int currentPage = 1;
    int lastPage = 1;
    int total = 0;

    // The items shown so far followed by the next page's, with the next page's numbers.
    QuestionPage appended(const QuestionPage& next) const {
        return {items + next.items, next.currentPage, next.lastPage, next.total};
    }
};

} // namespace zuvo::domain
