#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_study_records.h"

#include <memory>

namespace zuvo::api {

// What each call of QuizApi sends.
struct QuizEndpoints {
    static constexpr Endpoint<QuizzesShow200Response> quizzesShow{"GET", "/v1/quizzes/{quiz}",
                                                                  Access::bearer};
    static constexpr EndpointInfo all[]{quizzesShow};
};

// A quiz page.
class QuizApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<QuizzesShow200Response> quizzesShow(qint64 quiz) const {
        return call(QuizEndpoints::quizzesShow, {quiz});
    }
};

} // namespace zuvo::api
