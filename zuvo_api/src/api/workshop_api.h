#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"

#include <memory>

namespace zuvo::api {

// What each call of WorkshopApi sends.
struct WorkshopEndpoints {
    static constexpr Endpoint<WorkshopsShow200Response> workshopsShow{
        "GET", "/v1/workshops/{workshop}", Access::bearer};
    static constexpr Endpoint<WorkshopsReminderSet201Response> workshopsReminderSet{
        "POST", "/v1/workshops/{workshop}/reminder", Access::bearer};
    static constexpr Endpoint<WorkshopsReminderSet201Response> workshopsReminderClear{
        "DELETE", "/v1/workshops/{workshop}/reminder", Access::bearer};
    static constexpr EndpointInfo all[]{workshopsShow, workshopsReminderSet,
                                        workshopsReminderClear};
};

// Live workshops and their reminders.
class WorkshopApi : public ServiceApi {
public:
    using ServiceApi::ServiceApi;

    PendingAnswer<WorkshopsShow200Response> workshopsShow(qint64 workshop) const {
        return call(WorkshopEndpoints::workshopsShow, {workshop});
    }
    // Without a body
    PendingAnswer<WorkshopsReminderSet201Response> workshopsReminderSet(qint64 workshop) const {
        return call(WorkshopEndpoints::workshopsReminderSet, {workshop});
    }
    PendingAnswer<WorkshopsReminderSet201Response> workshopsReminderClear(qint64 workshop) const {
        return call(WorkshopEndpoints::workshopsReminderClear, {workshop});
    }
};

} // namespace zuvo::api
