#pragma once

// Lesson notes, lesson questions, quizzes and quiz attempts.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/quizzes/quizzes.h"

namespace zuvo::api {

// ---- Notes ---------------------------------------------------------------------------------

struct NoteRequest {
    QString body{};
    std::optional<qint64> timestampSeconds{};

    ZUVO_WIRE_RECORD(NoteRequest, w::required("body", &NoteRequest::body),
                     w::optional("timestamp_seconds", &NoteRequest::timestampSeconds))
};

struct NoteResource {
    qint64 id = 0;
    QString body{};
    std::optional<qint64> timestampSeconds{};
    QString createdAt{};
    QString updatedAt{};

    ZUVO_WIRE_RECORD(NoteResource, w::required("id", &NoteResource::id),
                     w::required("body", &NoteResource::body),
                     w::nullable("timestamp_seconds", &NoteResource::timestampSeconds),
                     w::required("created_at", &NoteResource::createdAt),
                     w::required("updated_at", &NoteResource::updatedAt))
};

using LessonsNotesIndex200Response = DataReply<"LessonsNotesIndex200Response", QList<NoteResource>>;

using LessonsNotesStore201Response = DataReply<"LessonsNotesStore201Response", NoteResource>;

// ---- Questions -----------------------------------------------------------------------------

struct QuestionRequest {
    QString body{};
    std::optional<qint64> parentId{};

    ZUVO_WIRE_RECORD(QuestionRequest, w::required("body", &QuestionRequest::body),
                     w::optional("parent_id", &QuestionRequest::parentId))
};

struct QuestionResourceAuthor {
    std::optional<QString> name{};
    bool isInstructor = false;

    ZUVO_WIRE_RECORD(QuestionResourceAuthor, w::nullable("name", &QuestionResourceAuthor::name),
                     w::required("is_instructor", &QuestionResourceAuthor::isInstructor))
};

// A question, or an answer to one; answers nest to any depth.
struct QuestionResource {
    qint64 id = 0;
    QString body{};
    bool isPinned = false;
    QString createdAt{};
    QuestionResourceAuthor author{};
    std::optional<bool> isAnswered{};
    std::optional<QString> answeredAt{};
    std::optional<QList<QuestionResource>> answers{};

    using R = QuestionResource;
    ZUVO_WIRE_RECORD(QuestionResource, w::required("id", &R::id), w::required("body", &R::body),
                     w::required("is_pinned", &R::isPinned),
                     w::required("created_at", &R::createdAt), w::required("author", &R::author),
                     w::optional("is_answered", &R::isAnswered),
                     w::optional("answered_at", &R::answeredAt),
                     w::optional("answers", &R::answers))
};

using LessonsQuestionsIndex200Response =
    DataMetaReply<"LessonsQuestionsIndex200Response", QList<QuestionResource>,
                  LessonsQuestionsIndex200ResponseMeta>;

using LessonsQuestionsStore201Response =
    DataReply<"LessonsQuestionsStore201Response", QuestionResource>;

// ---- Quiz page -----------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::QuizOption, QuizOptionRow, w::required("id", &R::id),
                    w::required("body", &R::body))
using QuizOptionRow = domain::QuizOption;

struct QuizQuestionRow {
    qint64 id = 0;
    QString body{};
    // "multiple" takes several options; any other text one.
    QString type{};
    qint64 points = 0;
    QList<QuizOptionRow> options{};

    ZUVO_WIRE_RECORD(QuizQuestionRow, w::required("id", &QuizQuestionRow::id),
                     w::required("body", &QuizQuestionRow::body),
                     w::required("type", &QuizQuestionRow::type),
                     w::required("points", &QuizQuestionRow::points),
                     w::required("options", &QuizQuestionRow::options))
};

// An attempt started and not yet submitted.
struct OpenQuizAttempt {
    qint64 id = 0;
    qint64 attemptNumber = 0;
    QString startedAt{};
    std::optional<QString> deadline{};

    ZUVO_WIRE_RECORD(OpenQuizAttempt, w::required("id", &OpenQuizAttempt::id),
                     w::required("attempt_number", &OpenQuizAttempt::attemptNumber),
                     w::required("started_at", &OpenQuizAttempt::startedAt),
                     w::nullable("deadline", &OpenQuizAttempt::deadline))
};

struct QuizzesShow200ResponseDataAttempts {
    qint64 used = 0;
    std::optional<qint64> max{};
    std::optional<qint64> remaining{};
    std::optional<OpenQuizAttempt> openAttempt{};

    using R = QuizzesShow200ResponseDataAttempts;
    ZUVO_WIRE_RECORD(QuizzesShow200ResponseDataAttempts, w::required("used", &R::used),
                     w::nullable("max", &R::max), w::nullable("remaining", &R::remaining),
                     w::nullable("open_attempt", &R::openAttempt))
};

struct QuizzesShow200ResponseData {
    qint64 id = 0;
    qint64 courseId = 0;
    std::optional<qint64> chapterId{};
    QString title{};
    qint64 passScore = 0;
    std::optional<qint64> timeLimitMinutes{};
    bool isActive = false;
    qint64 questionCount = 0;
    qint64 totalPoints = 0;
    QuizzesShow200ResponseDataAttempts attempts{};
    QList<QuizQuestionRow> questions{};

    using R = QuizzesShow200ResponseData;
    ZUVO_WIRE_RECORD(QuizzesShow200ResponseData, w::required("id", &R::id),
                     w::required("course_id", &R::courseId),
                     w::nullable("chapter_id", &R::chapterId), w::required("title", &R::title),
                     w::required("pass_score", &R::passScore),
                     w::nullable("time_limit_minutes", &R::timeLimitMinutes),
                     w::required("is_active", &R::isActive),
                     w::required("question_count", &R::questionCount),
                     w::required("total_points", &R::totalPoints),
                     w::required("attempts", &R::attempts), w::required("questions", &R::questions))
};

using QuizzesShow200Response = DataReply<"QuizzesShow200Response", QuizzesShow200ResponseData>;

// ---- Quiz attempts -------------------------------------------------------------------------

struct QuizzesAttemptsStore201ResponseData {
    qint64 id = 0;
    qint64 attemptNumber = 0;
    QString startedAt{};
    std::optional<QString> deadline{};
    qint64 passScore = 0;
    QList<QuizQuestionRow> questions{};

    using R = QuizzesAttemptsStore201ResponseData;
    ZUVO_WIRE_RECORD(QuizzesAttemptsStore201ResponseData, w::required("id", &R::id),
                     w::required("attempt_number", &R::attemptNumber),
                     w::required("started_at", &R::startedAt),
                     w::nullable("deadline", &R::deadline),
                     w::required("pass_score", &R::passScore),
                     w::required("questions", &R::questions))
};

using QuizzesAttemptsStore201Response =
    DataReply<"QuizzesAttemptsStore201Response", QuizzesAttemptsStore201ResponseData>;

struct QuizzesAttemptsSubmit200ResponseDataAttempts {
    qint64 used = 0;
    std::optional<qint64> max{};

    ZUVO_WIRE_RECORD(QuizzesAttemptsSubmit200ResponseDataAttempts,
                     w::required("used", &QuizzesAttemptsSubmit200ResponseDataAttempts::used),
                     w::nullable("max", &QuizzesAttemptsSubmit200ResponseDataAttempts::max))
};

ZUVO_WIRE_RECORD_OF(domain::QuizReview, QuizReviewRow, w::required("question_id", &R::questionId),
                    w::required("correct", &R::correct),
                    w::required("selected_option_ids", &R::selectedOptionIds),
                    w::required("correct_option_ids", &R::correctOptionIds))
using QuizReviewRow = domain::QuizReview;

struct QuizzesAttemptsSubmit200ResponseData {
    qint64 attemptId = 0;
    qint64 attemptNumber = 0;
    qint64 score = 0;
    bool passed = false;
    qint64 passScore = 0;
    qint64 earnedPoints = 0;
    qint64 totalPoints = 0;
    QuizzesAttemptsSubmit200ResponseDataAttempts attempts{};
    QList<QuizReviewRow> review{};

    using R = QuizzesAttemptsSubmit200ResponseData;
    ZUVO_WIRE_RECORD(QuizzesAttemptsSubmit200ResponseData, w::required("attempt_id", &R::attemptId),
                     w::required("attempt_number", &R::attemptNumber),
                     w::required("score", &R::score), w::required("passed", &R::passed),
                     w::required("pass_score", &R::passScore),
                     w::required("earned_points", &R::earnedPoints),
                     w::required("total_points", &R::totalPoints),
                     w::required("attempts", &R::attempts), w::required("review", &R::review))
};

using QuizzesAttemptsSubmit200Response =
    DataReply<"QuizzesAttemptsSubmit200Response", QuizzesAttemptsSubmit200ResponseData>;

struct QuizSubmissionRequestAnswersInner {
    qint64 questionId = 0;
    QList<qint64> optionIds{};

    ZUVO_WIRE_RECORD(QuizSubmissionRequestAnswersInner,
                     w::required("question_id", &QuizSubmissionRequestAnswersInner::questionId),
                     w::required("option_ids", &QuizSubmissionRequestAnswersInner::optionIds))
};

struct QuizSubmissionRequest {
    QList<QuizSubmissionRequestAnswersInner> answers{};

    ZUVO_WIRE_RECORD(QuizSubmissionRequest, w::required("answers", &QuizSubmissionRequest::answers))
};

} // namespace zuvo::api
