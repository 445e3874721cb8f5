/*
 * Reads one workshop and sets or clears its reminder. Each coroutine builds a protected operation
 * with the workshop id in the path and awaits the typed response.
 */
#include "zuvo_api/src/api/workshop_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<WorkshopsShow200Response>> WorkshopApi::workshopsShow(qint64 workshop) {
    Operation op =
        protectedOperation("GET", QStringLiteral("/v1/workshops/{workshop}"), {workshop});
    co_return co_await send<WorkshopsShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<WorkshopsReminderSet201Response>>
WorkshopApi::workshopsReminderSet(qint64 workshop) {
    // The id in the path is all that is sent; the request has no body.
    Operation op =
        protectedOperation("POST", QStringLiteral("/v1/workshops/{workshop}/reminder"), {workshop});
    co_return co_await send<WorkshopsReminderSet201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<WorkshopsReminderSet201Response>>
WorkshopApi::workshopsReminderClear(qint64 workshop) {
    Operation op = protectedOperation("DELETE", QStringLiteral("/v1/workshops/{workshop}/reminder"),
                                      {workshop});
    // Clearing is answered with the same type as setting, so a caller can handle both results
    // alike.
    co_return co_await send<WorkshopsReminderSet201Response>(client_, std::move(op));
}

} // namespace zuvo::api
