#pragma once

#include "zuvo_feature_learn/src/quiz_controller.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::learn {

// Where the quiz is and what its top bar and paper header say.
class QuizSheet {
    Q_GADGET
    QML_VALUE_TYPE(quizSheet)
    // QuizStage: 0 brief, 1 sitting, 2 result.
    ZUVO_ROW_FIELD(int, stage) = 0;
    ZUVO_ROW_FIELD(bool, isLoading) = true;
    ZUVO_ROW_FIELD(bool, isWriting) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    ZUVO_ROW_FIELD(bool, hasQuiz) = false;
    ZUVO_ROW_FIELD(bool, hasAttempt) = false;
    // The quiz's title, or "آزمون".
    ZUVO_ROW_FIELD(QString, title) = QStringLiteral("آزمون");
    ZUVO_ROW_FIELD(int, answered) = 0;
    ZUVO_ROW_FIELD(int, total) = 0;
    // "۲ از ۵ پاسخ داده شد"
    ZUVO_ROW_FIELD(QString, answeredText);

public:
    static QuizSheet of(const QuizState& state);
};

// The brief's facts; `known` is false until the quiz is in.
class QuizBrief {
    Q_GADGET
    QML_VALUE_TYPE(quizBrief)
    ZUVO_ROW_FIELD(bool, known) = false;
    ZUVO_ROW_FIELD(QString, questions);
    ZUVO_ROW_FIELD(QString, time);
    ZUVO_ROW_FIELD(QString, passMark);
    ZUVO_ROW_FIELD(QString, attempts);
    ZUVO_ROW_FIELD(bool, attemptsDanger) = false;
    ZUVO_ROW_FIELD(bool, active) = false;
    ZUVO_ROW_FIELD(QString, startLabel);
    ZUVO_ROW_FIELD(bool, startBlocked) = false;

public:
    static QuizBrief of(const QuizState& state);
};

// The verdict of a submitted attempt; `known` is false before one.
class QuizVerdict {
    Q_GADGET
    QML_VALUE_TYPE(quizVerdict)
    ZUVO_ROW_FIELD(bool, known) = false;
    ZUVO_ROW_FIELD(bool, passed) = false;
    ZUVO_ROW_FIELD(QString, percent);
    ZUVO_ROW_FIELD(QString, points);
    ZUVO_ROW_FIELD(QString, passMark);
    ZUVO_ROW_FIELD(bool, canTryAgain) = false;

public:
    static QuizVerdict of(const QuizState& state);
};

// One option of a question on the paper.
class QuizOptionRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, optionId) = 0;
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(bool, chosen) = false;

public:
    QString rowKey() const { return QString::number(optionId); }
};

// One question of the paper and its options (QuizOptionRow rows of a list the page keeps for
// the question).
class QuizQuestionRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, questionId) = 0;
    // "سؤال ۱ از ۵"
    ZUVO_ROW_FIELD(QString, number);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(bool, multiple) = false;
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, options) = nullptr;

public:
    QString rowKey() const { return QString::number(questionId); }
};

// One option of a reviewed question: style success, danger or neutral; mark tick, cross or
// dash; the trailing "پاسخ درست" on a right option left unpicked.
class QuizReviewOptionRow {
    Q_GADGET
    ZUVO_ROW_FIELD(int, place) = 0;
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QString, style);
    ZUVO_ROW_FIELD(QString, mark);
    ZUVO_ROW_FIELD(QString, trailing);

public:
    QString rowKey() const { return QString::number(place); }
};

// One question of the answer sheet and its options (QuizReviewOptionRow rows of a list the
// page keeps for the question).
class QuizReviewRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, questionId) = 0;
    ZUVO_ROW_FIELD(QString, number);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QString, badge);
    ZUVO_ROW_FIELD(QString, badgeStyle);
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, options) = nullptr;

public:
    QString rowKey() const { return QString::number(questionId); }
};

// The paper's questions without their option lists, and each question's options.
QList<QuizQuestionRow> quizQuestionRows(const QuizState& state);
QList<QuizOptionRow> quizOptionRows(const QuizState& state, const domain::QuizQuestion& question);
// The answer sheet's questions without their option lists, and each one's options; none
// before a result.
QList<QuizReviewRow> quizReviewRows(const QuizState& state);
QList<QuizReviewOptionRow> quizReviewOptionRows(const QuizState& state,
                                                const domain::QuizQuestion& question);

} // namespace zuvo::feature::learn
