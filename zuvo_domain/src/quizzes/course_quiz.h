#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>

namespace zuvo::domain {

// A quiz row of a course page.
struct CourseQuiz {
    qint64 id = 0;
    std::optional<qint64> chapterId{}; // the chapter the quiz closes
    QString title{};
    int questionCount = 0;
    std::optional<int> timeLimitMinutes{};  // none: no limit
    std::optional<int> attemptsRemaining{}; // none: unlimited
    std::optional<int> bestScore{};         // none: never attempted
    bool passed = false;
};

} // namespace zuvo::domain
