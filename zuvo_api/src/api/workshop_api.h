#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

#include <memory>

namespace zuvo::api {

// Live workshops and their reminders.
class WorkshopApi {
public:
    explicit WorkshopApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/workshops/{workshop}
    QCoro::Task<ApiResponse<WorkshopsShow200Response>> workshopsShow(qint64 workshop);
    // POST /v1/workshops/{workshop}/reminder, without a body
    QCoro::Task<ApiResponse<WorkshopsReminderSet201Response>> workshopsReminderSet(qint64 workshop);
    // DELETE /v1/workshops/{workshop}/reminder
    QCoro::Task<ApiResponse<WorkshopsReminderSet201Response>>
    workshopsReminderClear(qint64 workshop);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
