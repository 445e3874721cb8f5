/*
 * Describes the bodies for lesson notes, lesson questions and quizzes. For a quiz, the page reply
 * shows the questions and the attempts used, starting an attempt returns the open attempt with its
 * questions, and submitting sends the chosen option ids and brings back a score with a review of
 * the questions. Question and option rows are shared by the page and the started attempt, so a
 * change to them affects both replies.
 */
#pragma once

// Lesson notes, lesson questions, quizzes and quiz attempts.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/quizzes/quizzes.h"

namespace zuvo::api {

// ---- Notes ---------------------------------------------------------------------------------

struct NoteRequest {
    ZUVO_WIRE_FIELDS(NoteRequest);
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    // Left out for a note tied to no moment of the lesson. The stored note reports the same field
    // as nullable, so the reading side has to expect null.
    ZUVO_WIRE_OPTIONAL(qint64, timestampSeconds, "timestamp_seconds");
};

struct NoteResource {
    ZUVO_WIRE_FIELDS(NoteResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    ZUVO_WIRE_NULLABLE(qint64, timestampSeconds, "timestamp_seconds");
    ZUVO_WIRE_REQUIRED(QString, createdAt, "created_at");
    ZUVO_WIRE_REQUIRED(QString, updatedAt, "updated_at");
};

using LessonsNotesIndex200Response = DataReply<"LessonsNotesIndex200Response", QList<NoteResource>>;

using LessonsNotesStore201Response = DataReply<"LessonsNotesStore201Response", NoteResource>;

// ---- Questions -----------------------------------------------------------------------------

struct QuestionRequest {
    ZUVO_WIRE_FIELDS(QuestionRequest);
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    // Left out for a new question; set to the id of the question being answered otherwise.
    ZUVO_WIRE_OPTIONAL(qint64, parentId, "parent_id");
};

struct QuestionResourceAuthor {
    ZUVO_WIRE_FIELDS(QuestionResourceAuthor);
    // The name may be null while is_instructor is required, so an author without a name can still
    // be marked as an instructor.
    ZUVO_WIRE_NULLABLE(QString, name, "name");
    ZUVO_WIRE_REQUIRED(bool, isInstructor, "is_instructor");
};

// A question, or an answer to one; answers nest to any depth.
struct QuestionResource {
    ZUVO_WIRE_FIELDS(QuestionResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    ZUVO_WIRE_REQUIRED(bool, isPinned, "is_pinned");
    ZUVO_WIRE_REQUIRED(QString, createdAt, "created_at");
    ZUVO_WIRE_REQUIRED(QuestionResourceAuthor, author, "author");
    ZUVO_WIRE_OPTIONAL(bool, isAnswered, "is_answered");
    ZUVO_WIRE_OPTIONAL(QString, answeredAt, "answered_at");
    // Optional, so a missing list and an empty one are different: only the empty list says there
    // are no answers. The struct can hold a list of itself because QList keeps its elements
    // outside the object.
    ZUVO_WIRE_OPTIONAL(QList<QuestionResource>, answers, "answers");
};

using LessonsQuestionsIndex200Response =
    DataMetaReply<"LessonsQuestionsIndex200Response", QList<QuestionResource>,
                  LessonsQuestionsIndex200ResponseMeta>;

using LessonsQuestionsStore201Response =
    DataReply<"LessonsQuestionsStore201Response", QuestionResource>;

// ---- Quiz page -----------------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::QuizOption, QuizOptionRow, w::required("id", &R::id),
                    w::required("body", &R::body))

struct QuizQuestionRow {
    ZUVO_WIRE_FIELDS(QuizQuestionRow);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
    // "multiple" takes several options; any other text one.
    ZUVO_WIRE_REQUIRED(QString, type, "type");
    ZUVO_WIRE_REQUIRED(qint64, points, "points");
    // Options have just an id and a body, so the quiz page does not reveal which are right. The
    // correct ids come only with the review after submission.
    ZUVO_WIRE_REQUIRED(QList<QuizOptionRow>, options, "options");
};

// An attempt started and not yet submitted.
struct OpenQuizAttempt {
    ZUVO_WIRE_FIELDS(OpenQuizAttempt);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(qint64, attemptNumber, "attempt_number");
    ZUVO_WIRE_REQUIRED(QString, startedAt, "started_at");
    // Null when the attempt has no deadline; test it before starting a countdown.
    ZUVO_WIRE_NULLABLE(QString, deadline, "deadline");
};

struct QuizzesShow200ResponseDataAttempts {
    ZUVO_WIRE_FIELDS(QuizzesShow200ResponseDataAttempts);
    ZUVO_WIRE_REQUIRED(qint64, used, "used");
    ZUVO_WIRE_NULLABLE(qint64, max, "max");
    // Sent by the server and not computed here. With used 2 and max 3 it would be 1, but with a
    // null max there is nothing to subtract from, so this can be null too.
    ZUVO_WIRE_NULLABLE(qint64, remaining, "remaining");
    ZUVO_WIRE_NULLABLE(OpenQuizAttempt, openAttempt, "open_attempt");
};

struct QuizzesShow200ResponseData {
    ZUVO_WIRE_FIELDS(QuizzesShow200ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(qint64, courseId, "course_id");
    // Null for a quiz that belongs to the course without a chapter; course_id is required in
    // either case.
    ZUVO_WIRE_NULLABLE(qint64, chapterId, "chapter_id");
    ZUVO_WIRE_REQUIRED(QString, title, "title");
    ZUVO_WIRE_REQUIRED(qint64, passScore, "pass_score");
    ZUVO_WIRE_NULLABLE(qint64, timeLimitMinutes, "time_limit_minutes");
    ZUVO_WIRE_REQUIRED(bool, isActive, "is_active");
    ZUVO_WIRE_REQUIRED(qint64, questionCount, "question_count");
    ZUVO_WIRE_REQUIRED(qint64, totalPoints, "total_points");
    ZUVO_WIRE_REQUIRED(QuizzesShow200ResponseDataAttempts, attempts, "attempts");
    ZUVO_WIRE_REQUIRED(QList<QuizQuestionRow>, questions, "questions");
};

using QuizzesShow200Response = DataReply<"QuizzesShow200Response", QuizzesShow200ResponseData>;

// ---- Quiz attempts -------------------------------------------------------------------------

// The open attempt's keys, then what answering it needs.
struct QuizzesAttemptsStore201ResponseData : OpenQuizAttempt {
    // Names the base so that id, attempt_number, started_at and deadline sit at the same level as
    // the two keys below, not in a nested object.
    ZUVO_WIRE_FIELDS_ON(QuizzesAttemptsStore201ResponseData, OpenQuizAttempt);
    ZUVO_WIRE_REQUIRED(qint64, passScore, "pass_score");
    ZUVO_WIRE_REQUIRED(QList<QuizQuestionRow>, questions, "questions");
};

using QuizzesAttemptsStore201Response =
    DataReply<"QuizzesAttemptsStore201Response", QuizzesAttemptsStore201ResponseData>;

// Has no remaining key, unlike the quiz page's attempts. A caller can take used from max, 3 less 2
// leaving 1, but only when max is not null.
struct QuizzesAttemptsSubmit200ResponseDataAttempts {
    ZUVO_WIRE_FIELDS(QuizzesAttemptsSubmit200ResponseDataAttempts);
    ZUVO_WIRE_REQUIRED(qint64, used, "used");
    ZUVO_WIRE_NULLABLE(qint64, max, "max");
};

// The verdict is sent along with both id lists, so it need not be worked out by comparing them.
// With 4 and 7 selected and only 4 correct, the lists show which choice was wrong.
ZUVO_WIRE_RECORD_OF(domain::QuizReview, QuizReviewRow, w::required("question_id", &R::questionId),
                    w::required("correct", &R::correct),
                    w::required("selected_option_ids", &R::selectedOptionIds),
                    w::required("correct_option_ids", &R::correctOptionIds))

struct QuizzesAttemptsSubmit200ResponseData {
    ZUVO_WIRE_FIELDS(QuizzesAttemptsSubmit200ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, attemptId, "attempt_id");
    ZUVO_WIRE_REQUIRED(qint64, attemptNumber, "attempt_number");
    ZUVO_WIRE_REQUIRED(qint64, score, "score");
    // The result as the server decided it; use it instead of comparing score with pass_score
    // again.
    ZUVO_WIRE_REQUIRED(bool, passed, "passed");
    ZUVO_WIRE_REQUIRED(qint64, passScore, "pass_score");
    ZUVO_WIRE_REQUIRED(qint64, earnedPoints, "earned_points");
    ZUVO_WIRE_REQUIRED(qint64, totalPoints, "total_points");
    ZUVO_WIRE_REQUIRED(QuizzesAttemptsSubmit200ResponseDataAttempts, attempts, "attempts");
    ZUVO_WIRE_REQUIRED(QList<QuizReviewRow>, review, "review");
};

using QuizzesAttemptsSubmit200Response =
    DataReply<"QuizzesAttemptsSubmit200Response", QuizzesAttemptsSubmit200ResponseData>;

struct QuizSubmissionRequestAnswersInner {
    ZUVO_WIRE_FIELDS(QuizSubmissionRequestAnswersInner);
    ZUVO_WIRE_REQUIRED(qint64, questionId, "question_id");
    // A list even for a question that takes one option, which then holds a single id.
    ZUVO_WIRE_REQUIRED(QList<qint64>, optionIds, "option_ids");
};

// Has no key for the attempt, so the caller must identify the attempt outside this body.
struct QuizSubmissionRequest {
    ZUVO_WIRE_FIELDS(QuizSubmissionRequest);
    ZUVO_WIRE_REQUIRED(QList<QuizSubmissionRequestAnswersInner>, answers, "answers");
};

} // namespace zuvo::api
