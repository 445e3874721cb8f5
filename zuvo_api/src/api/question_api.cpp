/*
 * Sends the request for one page of a lesson's questions, with the lesson id in the path and the
 * page in the query.
 */
#include "zuvo_api/src/api/question_api.h"

namespace zuvo::api {

PendingAnswer<LessonsQuestionsIndex200Response>
QuestionApi::lessonsQuestionsIndex(qint64 lesson, qint64 page) const {
    Operation op = operation(QuestionEndpoints::lessonsQuestionsIndex, {lesson});
    op.query.always("page", page);
    return send(QuestionEndpoints::lessonsQuestionsIndex, std::move(op));
}

} // namespace zuvo::api
