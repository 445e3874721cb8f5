#pragma once

// In-app notifications (the list with its unread count, marking as read) and the notification
// preferences per category. A notification's "data" is kept exactly as the service sent it.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

struct NotificationResource {
    QString id{};
    // Any value but null; by convention an object.
    Json data{};
    std::optional<QString> readAt{};
    std::optional<QString> createdAt{};

    ZUVO_WIRE_RECORD(NotificationResource, w::required("id", &NotificationResource::id),
                     w::required("data", &NotificationResource::data),
                     w::nullable("read_at", &NotificationResource::readAt),
                     w::nullable("created_at", &NotificationResource::createdAt))
};

// Not the shared page meta: no "per_page", and the unread count over all pages.
struct NotificationsIndex200ResponseMeta {
    qint64 currentPage = 0;
    qint64 lastPage = 0;
    qint64 total = 0;
    qint64 unread = 0;

    ZUVO_WIRE_RECORD(NotificationsIndex200ResponseMeta,
                     w::required("current_page", &NotificationsIndex200ResponseMeta::currentPage),
                     w::required("last_page", &NotificationsIndex200ResponseMeta::lastPage),
                     w::required("total", &NotificationsIndex200ResponseMeta::total),
                     w::required("unread", &NotificationsIndex200ResponseMeta::unread))
};

using NotificationsIndex200Response =
    DataMetaReply<"NotificationsIndex200Response", QList<NotificationResource>,
                  NotificationsIndex200ResponseMeta>;

// Without ids the service marks every notification of the user.
struct NotificationsReadRequest {
    std::optional<QList<QString>> ids{};

    ZUVO_WIRE_RECORD(NotificationsReadRequest, w::optional("ids", &NotificationsReadRequest::ids))
};

struct NotificationsRead200ResponseData {
    qint64 marked = 0;
    qint64 unread = 0;

    ZUVO_WIRE_RECORD(NotificationsRead200ResponseData,
                     w::required("marked", &NotificationsRead200ResponseData::marked),
                     w::required("unread", &NotificationsRead200ResponseData::unread))
};

using NotificationsRead200Response =
    DataReply<"NotificationsRead200Response", NotificationsRead200ResponseData>;

// The category stays text here (not the enumeration of the update body).
struct NotificationPreferenceRow {
    QString category{};
    QString label{};
    bool push = false;
    bool email = false;
    bool sms = false;
    bool optional = false;

    ZUVO_WIRE_RECORD(NotificationPreferenceRow,
                     w::required("category", &NotificationPreferenceRow::category),
                     w::required("label", &NotificationPreferenceRow::label),
                     w::required("push", &NotificationPreferenceRow::push),
                     w::required("email", &NotificationPreferenceRow::email),
                     w::required("sms", &NotificationPreferenceRow::sms),
                     w::required("optional", &NotificationPreferenceRow::optional))
};

using MeNotificationPreferencesShow200Response =
    DataReply<"MeNotificationPreferencesShow200Response", QList<NotificationPreferenceRow>>;

enum class MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum {
    learning,
    workshop,
    order,
    wallet,
    support,
    content,
};
ZUVO_WIRE_ENUM(
    MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum,
    {MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum::learning, "learning"},
    {MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum::workshop, "workshop"},
    {MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum::order, "order"},
    {MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum::wallet, "wallet"},
    {MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum::support, "support"},
    {MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum::content, "content"})

// One row to change; a switch left unset stays as it is.
struct MeNotificationPreferencesUpdateRequestPreferencesInner {
    MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum category{};
    std::optional<bool> push{};
    std::optional<bool> email{};
    std::optional<bool> sms{};

    ZUVO_WIRE_RECORD(
        MeNotificationPreferencesUpdateRequestPreferencesInner,
        w::required("category", &MeNotificationPreferencesUpdateRequestPreferencesInner::category),
        w::optional("push", &MeNotificationPreferencesUpdateRequestPreferencesInner::push),
        w::optional("email", &MeNotificationPreferencesUpdateRequestPreferencesInner::email),
        w::optional("sms", &MeNotificationPreferencesUpdateRequestPreferencesInner::sms))
};

struct MeNotificationPreferencesUpdateRequest {
    QList<MeNotificationPreferencesUpdateRequestPreferencesInner> preferences{};

    ZUVO_WIRE_RECORD(MeNotificationPreferencesUpdateRequest,
                     w::required("preferences",
                                 &MeNotificationPreferencesUpdateRequest::preferences))
};

} // namespace zuvo::api
