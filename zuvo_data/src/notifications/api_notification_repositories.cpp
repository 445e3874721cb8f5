/*
 * Reads notifications, marks them read, and reads or changes the push settings through the
 * service. Notification content is loose JSON, so `toNotification` picks out the known keys with
 * type checks and passes the rest on as JSON text. Settings are typed rows, and `settingsOf` maps
 * them for both the read and the update.
 */
#include "zuvo_data/src/notifications/api_notification_repositories.h"
#include "zuvo_data/src/repository_frame.h"

#include <array>

namespace zuvo::data {

namespace {

using api::Json;
using Category = api::MeNotificationPreferencesUpdateRequestPreferencesInnerCategoryEnum;

// A missing key and a value that is not a text both give an empty string, so callers cannot tell
// them apart.
QString textAt(const Json& content, const char* key) {
    auto it = content.find(key);
    if (it == content.end() || !it->is_string()) {
        return {};
    }
    return QString::fromStdString(it->get<std::string>());
}

// The content keys that become fields of the notification; all others travel in `data`.
constexpr std::array<const char*, 6> fieldKeys = {"type",     "title",         "body",
                                                  "category", "transactional", "deep_link"};

bool isFieldKey(const std::string& key) {
    for (const char* k : fieldKeys) {
        // One side is a std::string, so this compares the characters and not the pointers.
        if (key == k) {
            return true;
        }
    }
    return false;
}

domain::NotificationSetting toSetting(const api::NotificationPreferenceRow& row) {
    return {
        .category = row.category, .label = row.label, .push = row.push, .optional = row.optional};
}

// Gives nullopt for a text that matches no member; `setPush` relies on that to refuse it.
std::optional<Category> categoryOf(const QString& code) {
    return api::wire::enumFromText<Category>(code);
}

// Never fails: content that is not an object, odd keys and bad dates have fallbacks.
domain::AppNotification toNotification(const api::NotificationResource& resource) {
    // An empty object stands in for other content, so the lookups below find nothing and the loop
    // does not run: the texts stay empty and `data` becomes {}.
    const Json content = resource.data.is_object() ? resource.data : Json::object();
    domain::AppNotification n;
    n.id = resource.id;
    n.title = textAt(content, "title");
    n.body = textAt(content, "body");
    n.type = textAt(content, "type");
    n.category = textAt(content, "category");
    auto transactional = content.find("transactional");
    // Only a JSON true counts; 1 or "true" gives false. The type test must come before
    // `get<bool>`, which throws on other types.
    n.transactional =
        transactional != content.end() && transactional->is_boolean() && transactional->get<bool>();
    const QString link = textAt(content, "deep_link");
    // `deepLink` stays unset rather than holding an empty link.
    if (!link.isEmpty()) {
        n.deepLink = link;
    }
    n.createdAt = localDateOrEpoch(resource.createdAt.value_or(QString()));
    // Kept optional, unlike `createdAt`, because a missing date has a meaning here: not read yet.
    n.readAt = optionalLocalDate(resource.readAt);
    Json data = Json::object();
    for (const auto& [key, value] : content.items()) {
        // {"title":"Hi","course":5} leaves {"course":5}. A field key is left out even when its
        // value had the wrong type and the field stayed empty.
        if (!isFieldKey(key)) {
            data[key] = value;
        }
    }
    n.data = QByteArray::fromStdString(data.dump());
    return n;
}

// The settings of the list and of the update answer alike.
QList<domain::NotificationSetting>
settingsOf(const api::MeNotificationPreferencesShow200Response& reply) {
    return mapEach(reply.data, toSetting);
}

} // namespace

Outcome<domain::NotificationFeed> ApiNotificationRepository::notifications() {
    // Only the first page is ever read.
    return fetched<domain::NotificationFeed>(
        calling(api_, api::NotificationApi::notificationsIndex, api::pageQuery(1)),
        [](const auto& reply) {
            domain::NotificationFeed feed;
            feed.items = mapEach(reply.data, toNotification);
            // The service's own count, which can be higher than the unread items in this one page.
            feed.unread = int(reply.meta.unread);
            return feed;
        });
}

// `ids` is passed on as given: nullopt means all, and an empty list is not turned into nullopt.
Outcome<qint64> ApiNotificationRepository::markRead(std::optional<QList<QString>> ids) {
    return fetched<qint64>(calling(api_, api::NotificationApi::notificationsRead,
                                   api::NotificationsReadRequest{.ids = ids}),
                           [](const auto& reply) { return reply.data.unread; });
}

Outcome<QList<domain::NotificationSetting>> ApiNotificationPreferencesRepository::settings() {
    return fetched<QList<domain::NotificationSetting>>(
        calling(api_, api::NotificationPreferenceApi::meNotificationPreferencesShow), settingsOf);
}

Outcome<QList<domain::NotificationSetting>>
ApiNotificationPreferencesRepository::setPush(QString category, bool push) {
    return fetched<QList<domain::NotificationSetting>>(
        [this, category = std::move(category), push] {
            const std::optional<Category> member = categoryOf(category);
            // The check is inside the closure, so it runs as part of the call given to `fetched`.
            // An unknown code throws before any request is made.
            if (!member) {
                throw MappingError(QStringLiteral("no notification category \"%1\"").arg(category));
            }
            // The request takes a list of preferences; this sends a single one, naming only the
            // category to change.
            api::MeNotificationPreferencesUpdateRequest body{
                .preferences = {{.category = *member, .push = push}}};
            return api_.call(api::NotificationPreferenceApi::meNotificationPreferencesUpdate,
                             std::move(body));
        },
        settingsOf);
}

} // namespace zuvo::data
