/*
 * Describes the requests for a workshop and its reminder, each with the workshop id as its only
 * path argument.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

namespace zuvo::api {

// Live workshops and their reminders.
struct WorkshopApi : ServiceApi {
    using ServiceApi::ServiceApi;

    static constexpr Endpoint<WorkshopsShow200Response, Path<qint64>> workshopsShow{
        "GET", "/v1/workshops/{workshop}", Access::bearer};
    static constexpr Endpoint<WorkshopsReminderSet201Response, Path<qint64>> workshopsReminderSet{
        "POST", "/v1/workshops/{workshop}/reminder", Access::bearer};
    // Shares the path and the response type with setting the reminder; the HTTP method alone tells
    // the two apart.
    static constexpr Endpoint<WorkshopsReminderSet201Response, Path<qint64>> workshopsReminderClear{
        "DELETE", "/v1/workshops/{workshop}/reminder", Access::bearer};
    static constexpr EndpointInfo all[]{workshopsShow, workshopsReminderSet,
                                        workshopsReminderClear};
};

} // namespace zuvo::api
