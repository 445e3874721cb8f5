#pragma once

#include "zuvo_domain/src/collections.h"
#include "zuvo_domain/src/domain_enum.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

namespace zuvo::domain {

// fromWire: "multiple" exactly; every other text is single.
ZUVO_ENUM_MEMBERS(QuizQuestionKind, single, multiple)
class QuizQuestionKind : public DomainEnum<enums::QuizQuestionKind, QuizQuestionKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{single}};
    static constexpr Value fallback = single;
};

struct QuizOption {
    qint64 id = 0;
    QString body{};
};

struct QuizQuestion {
    qint64 id = 0;
    QString body{};
    QuizQuestionKind kind{};
    QList<QuizOption> options{};
};

// Present on a quiz when the learner has an attempt in progress.
struct OpenQuizAttempt {};

struct Quiz {
    QString title{};
    int passScore = 0; // percent
    std::optional<int> timeLimitMinutes{};
    bool isActive = false;
    int questionCount = 0;
    int attemptsUsed = 0;
    std::optional<int> maxAttempts{}; // none: unlimited
    std::optional<int> attemptsRemaining{};
    std::optional<OpenQuizAttempt> openAttempt{};
    QList<QuizQuestion> questions{};
};

struct StartedQuizAttempt {
    qint64 id = 0;
    std::optional<QDateTime> deadline{};
    QList<QuizQuestion> questions{};
};

struct QuizReview {
    qint64 questionId = 0;
    bool correct = false;
    QList<qint64> selectedOptionIds{};
    QList<qint64> correctOptionIds{};
};

struct QuizResult {
    int score = 0; // percent
    bool passed = false;
    int passScore = 0;
    int earnedPoints = 0;
    int totalPoints = 0;
    int attemptsUsed = 0;
    std::optional<int> maxAttempts{};
    QList<QuizReview> reviews{};
};

// Chosen option ids by question id, sent in the map's order.
using QuizSubmission = OrderedMap<qint64, QList<qint64>>;

} // namespace zuvo::domain
