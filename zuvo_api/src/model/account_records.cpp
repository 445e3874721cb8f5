/*
 * Adds the sign-in, profile, privacy, application-version and notification types to a RecordTable,
 * records through add and wire enumerations through addEnum. The notification types come from
 * their own header, the others from the account header.
 */
#include "zuvo_api/src/model/account_records.h"
#include "zuvo_api/src/model/notification_records.h"
#include "zuvo_api/src/model/record_table.h"

namespace zuvo::api {

// A record or enumeration declared in either header reaches the table through this function only
// if it is named in one of these lists.
void registerAccountRecords(RecordTable& table) {
    table.add<RequestOtpRequest, AuthOtpRequest202Response, AuthOtpRequest202ResponseData,
              OauthTokenRequest, OauthToken200Response, OauthToken400Response>();
    table.addEnum<OauthTokenRequestGrantTypeEnum, OauthTokenRequestPlatformEnum>();

    table.add<MeShow200Response, UserResource, ProfileUpdateRequest, MePrivacyShow200Response,
              MePrivacyShow200ResponseData, MePrivacyUpdateRequest, AppVersion200Response,
              AppVersion200ResponseData>();
    table.addEnum<Palette>();

    table.add<NotificationsIndex200Response, NotificationsIndex200ResponseMeta,
              NotificationResource, NotificationsReadRequest, NotificationsRead200Response,
              NotificationsRead200ResponseData, MeNotificationPreferencesShow200Response,
              NotificationPreferenceRow, MeNotificationPreferencesUpdateRequest,
              MeNotificationPreferencesUpdateRequestPreferencesInner>();
    table.addEnum<MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum>();
}

} // namespace zuvo::api
