#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

namespace zuvo::api {

// A quiz page.
struct QuizApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<QuizzesShow200Response, Path<qint64>> quizzesShow{
        "GET", "/v1/quizzes/{quiz}", Access::bearer};
    static constexpr EndpointInfo all[]{quizzesShow};
};

} // namespace zuvo::api
