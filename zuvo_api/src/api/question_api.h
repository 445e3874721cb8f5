#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <memory>

namespace zuvo::api {

// What each call of QuestionApi sends.
struct QuestionEndpoints {
    static constexpr Endpoint<LessonsQuestionsIndex200Response> lessonsQuestionsIndex{
        "GET", "/v1/lessons/{lesson}/questions", Access::bearer};
    static constexpr Endpoint<LessonsQuestionsStore201Response> lessonsQuestionsStore{
        "POST", "/v1/lessons/{lesson}/questions", Access::bearer};
    static constexpr EndpointInfo all[]{lessonsQuestionsIndex, lessonsQuestionsStore};
};

// Questions under a lesson and their answers.
class QuestionApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<LessonsQuestionsIndex200Response> lessonsQuestionsIndex(qint64 lesson,
                                                                          qint64 page) const {
        return call(QuestionEndpoints::lessonsQuestionsIndex, {lesson},
                    QueryBuilder().always("page", page));
    }
    PendingAnswer<LessonsQuestionsStore201Response>
    lessonsQuestionsStore(qint64 lesson, QuestionRequest body) const {
        return call(QuestionEndpoints::lessonsQuestionsStore, {lesson}, std::move(body));
    }
};

} // namespace zuvo::api
