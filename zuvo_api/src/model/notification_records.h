#pragma once

// In-app notifications (the list with its unread count, marking as read) and the notification
// preferences per category. A notification's "data" is kept exactly as the service sent it.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"

namespace zuvo::api {

struct NotificationResource {
    ZUVO_WIRE_FIELDS(NotificationResource);
    ZUVO_WIRE_REQUIRED(QString, id, "id");
    // Any value but null; by convention an object.
    ZUVO_WIRE_REQUIRED(Json, data, "data");
    ZUVO_WIRE_NULLABLE(QString, readAt, "read_at");
    ZUVO_WIRE_NULLABLE(QString, createdAt, "created_at");
};

// Not the shared page meta: no "per_page", and the unread count over all pages.
struct NotificationsIndex200ResponseMeta {
    ZUVO_WIRE_FIELDS(NotificationsIndex200ResponseMeta);
    ZUVO_WIRE_REQUIRED(qint64, currentPage, "current_page");
    ZUVO_WIRE_REQUIRED(qint64, lastPage, "last_page");
    ZUVO_WIRE_REQUIRED(qint64, total, "total");
    ZUVO_WIRE_REQUIRED(qint64, unread, "unread");
};

using NotificationsIndex200Response =
    DataMetaReply<"NotificationsIndex200Response", QList<NotificationResource>,
                  NotificationsIndex200ResponseMeta>;

// Without ids the service marks every notification of the user.
struct NotificationsReadRequest {
    ZUVO_WIRE_FIELDS(NotificationsReadRequest);
    ZUVO_WIRE_OPTIONAL(QList<QString>, ids, "ids");
};

struct NotificationsRead200ResponseData {
    ZUVO_WIRE_FIELDS(NotificationsRead200ResponseData);
    ZUVO_WIRE_REQUIRED(qint64, marked, "marked");
    ZUVO_WIRE_REQUIRED(qint64, unread, "unread");
};

using NotificationsRead200Response =
    DataReply<"NotificationsRead200Response", NotificationsRead200ResponseData>;

// The category stays text here (not the enumeration of the update body).
struct NotificationPreferenceRow {
    ZUVO_WIRE_FIELDS(NotificationPreferenceRow);
    ZUVO_WIRE_REQUIRED(QString, category, "category");
    ZUVO_WIRE_REQUIRED(QString, label, "label");
    ZUVO_WIRE_REQUIRED(bool, push, "push");
    ZUVO_WIRE_REQUIRED(bool, email, "email");
    ZUVO_WIRE_REQUIRED(bool, sms, "sms");
    ZUVO_WIRE_REQUIRED(bool, optional, "optional");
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
    ZUVO_WIRE_FIELDS(MeNotificationPreferencesUpdateRequestPreferencesInner);
    ZUVO_WIRE_REQUIRED(MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum, category,
                       "category");
    ZUVO_WIRE_OPTIONAL(bool, push, "push");
    ZUVO_WIRE_OPTIONAL(bool, email, "email");
    ZUVO_WIRE_OPTIONAL(bool, sms, "sms");
};

struct MeNotificationPreferencesUpdateRequest {
    ZUVO_WIRE_FIELDS(MeNotificationPreferencesUpdateRequest);
    ZUVO_WIRE_REQUIRED(QList<MeNotificationPreferencesUpdateRequestPreferencesInner>, preferences,
                       "preferences");
};

} // namespace zuvo::api
