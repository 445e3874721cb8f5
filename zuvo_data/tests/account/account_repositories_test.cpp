/*
 * Runs the privacy, app version and notification repositories against a local fake service and
 * looks at both ends of a call: the request that reached the service and the domain value or
 * failure that came back. The fixture supplies a signed-in client, which each test wraps in an API
 * object and gives to a repository; `run` then waits for the task's result. Where a test needs a
 * special reply it scripts one for that method and path just before the call, in place of the
 * fixture's usual answer.
 */
#include "zuvo_data/src/app_version/api_app_version_repository.h"
#include "zuvo_data/src/notifications/api_notification_repositories.h"
#include "zuvo_data/src/privacy/api_privacy_repository.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

using namespace zuvo;
using core::Result;
using domain::AppUpdateVerdict;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

// The notification's other entries, read back as JSON.
api::Json entries(const domain::AppNotification& n) {
    // The field holds JSON text. Parsing throws on malformed text, so a broken value fails the
    // test instead of comparing as empty.
    return api::Json::parse(n.data.toStdString());
}

// Shared by the tests of all three areas, which differ only in the API object they build around
// the client.
class AccountRepositoriesTest : public zt::SignedInServiceTest {
protected:
    // Members are initialised after the base class, so the fixture is already built when
    // apiClient() runs. Each test gets a fixture object, and so a client, of its own.
    std::shared_ptr<api::HttpClient> client_ = apiClient();
};

// ---- Privacy -----------------------------------------------------------------------------------

TEST_F(AccountRepositoriesTest, PrivacySettingsCarryTheOptOutInstant) {
    // Follows one field, the opt-out time, through a reply that has it and a reply where it is
    // null.
    data::ApiPrivacyRepository repo{api::PrivacyApi(client_)};
    const auto result = run(repo.settings());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_FALSE(result.value().analyticsEnabled);
    // QDateTime compares instants, so this holds whichever time zone the repository converts to.
    EXPECT_EQ(result.value().optedOutAt, QDateTime(QDate(2024, 6, 1), QTime(10, 0), Qt::UTC));
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me/privacy")[0].header("authorization"),
              "Bearer T1");

    service().script("GET", "/api/v1/me/privacy",
                     Answer::json(200, R"({"data":{"analytics_enabled":false,"opted_out_at":null,)"
                                       R"("operational_events":[]}})"));
    // A null time must become an empty optional. An epoch date here would read as an opt-out in
    // 1970.
    const auto noTime = run(repo.settings());
    ASSERT_TRUE(noTime.isOk());
    EXPECT_FALSE(noTime.value().optedOutAt.has_value());
}

// Two calls, one answered as asked and one answered otherwise, show that the result comes from the
// reply and not from the argument.
TEST_F(AccountRepositoriesTest, SetAnalyticsSendsOneKeyAndAnswersTheServiceValue) {
    data::ApiPrivacyRepository repo{api::PrivacyApi(client_)};
    const auto on = run(repo.setAnalytics(true));
    ASSERT_TRUE(on.isOk()) << on.toString().toStdString();
    EXPECT_TRUE(on.value().analyticsEnabled);
    auto sent = service().requestsTo("PATCH", "/api/v1/me/privacy");
    ASSERT_EQ(sent.size(), 1);
    // The body is compared byte for byte, so one more key or a different spacing fails here.
    EXPECT_EQ(sent[0].body, R"({"analytics_enabled":true})");

    // The service decides: it may answer otherwise than asked.
    service().script("PATCH", "/api/v1/me/privacy",
                     Answer::json(200, R"({"data":{"analytics_enabled":true,"opted_out_at":null,)"
                                       R"("operational_events":[]}})"));
    // Asks for false while the scripted reply says true; the result below must follow the reply.
    const auto off = run(repo.setAnalytics(false));
    ASSERT_TRUE(off.isOk());
    EXPECT_TRUE(off.value().analyticsEnabled);
    // The list is read again because the first copy was taken before the second PATCH. The newest
    // request is the last one.
    sent = service().requestsTo("PATCH", "/api/v1/me/privacy");
    EXPECT_EQ(sent.last().body, R"({"analytics_enabled":false})");

    // Stopping the service has to come last, since no later call in this test could be answered.
    service().stop();
    const auto offline = run(repo.settings());
    ASSERT_FALSE(offline.isOk());
    // An unreachable service arrives as a failure of its own type inside the result, not as an
    // exception out of `run`.
    EXPECT_TRUE(offline.failure()->is<core::NoConnectivity>());
}

// ---- Application version
// -------------------------------------------------------------------------

TEST_F(AccountRepositoriesTest, VersionCheckAsksWithoutATokenAndCarriesNotesAndLink) {
    // The platform and version are given to the constructor, and check() takes no arguments, so
    // the query expected below can only come from here.
    data::ApiAppVersionRepository repo{api::AppVersionApi(client_), domain::ZuvoPlatform::windows,
                                       QStringLiteral("1.0.0+1")};
    const auto result = run(repo.check());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(result.value().verdict, AppUpdateVerdict::updateAvailable);
    EXPECT_EQ(result.value().notes, QStringLiteral("بهبود پخش ویدیو"));
    EXPECT_EQ(result.value().url, QStringLiteral("https://example.com/download"));

    const auto sent = service().requestsTo("GET", "/api/v1/app/version");
    ASSERT_EQ(sent.size(), 1);
    // The plus of "1.0.0+1" must travel as %2B, because a bare plus in a query string is commonly
    // read as a space and the service would see "1.0.0 1".
    EXPECT_EQ(sent[0].rawQuery, "platform=windows&version=1.0.0%2B1");
    // The client is the signed-in one that sends "Bearer T1" in the privacy test, so the missing
    // header is a property of this call and not of the client.
    EXPECT_FALSE(sent[0].header("authorization").has_value());
}

// Covers all nine pairs of true, false and null. A true "required" wins whatever "available" says;
// failing that, a true "available" means an update. Up to date needs both to be false, so one null
// beside a false, as in false/null, leaves the verdict unknown.
TEST_F(AccountRepositoriesTest, VersionVerdictFromTheTwoFlags) {
    data::ApiAppVersionRepository repo{api::AppVersionApi(client_), domain::ZuvoPlatform::windows,
                                       QStringLiteral("1.0.0+1")};
    // The two flags are JSON literals pasted into the reply as text, which lets "null" stand
    // beside "true" and "false".
    struct Case {
        const char* required;
        const char* available;
        AppUpdateVerdict::Value verdict;
    };
    const Case cases[] = {
        {"true", "true", AppUpdateVerdict::updateRequired},
        {"true", "false", AppUpdateVerdict::updateRequired},
        {"true", "null", AppUpdateVerdict::updateRequired},
        {"false", "true", AppUpdateVerdict::updateAvailable},
        {"null", "true", AppUpdateVerdict::updateAvailable},
        {"null", "false", AppUpdateVerdict::unknown},
        {"null", "null", AppUpdateVerdict::unknown},
        {"false", "null", AppUpdateVerdict::unknown},
        {"false", "false", AppUpdateVerdict::upToDate},
    };
    // The reply is scripted anew in each turn, before the check that reads it. Only the two flags
    // vary.
    for (const auto& c : cases) {
        service().script(
            "GET", "/api/v1/app/version",
            Answer::json(200, QByteArray(R"({"data":{"latest":"1.0.0","min_supported":"1.0.0",)"
                                         R"("notes":"n","url":"https://example.com/u",)"
                                         R"("update_available":)") +
                                  c.available + R"(,"update_required":)" + c.required +
                                  R"(,"apk_url":null,"apk_sha256":null,"apk_size":null}})"));
        const auto result = run(repo.check());
        // Both flags go into the message because the line number alone would not tell which row
        // failed.
        ASSERT_TRUE(result.isOk()) << c.required << "/" << c.available;
        EXPECT_EQ(result.value().verdict, c.verdict) << c.required << "/" << c.available;
        // Notes and link are expected for each verdict, also when the app is up to date or the
        // verdict is unknown.
        EXPECT_EQ(result.value().notes, QStringLiteral("n"));
        EXPECT_EQ(result.value().url, QStringLiteral("https://example.com/u"));
    }

    // "update_required" must be present even though it may be null.
    service().script("GET", "/api/v1/app/version",
                     Answer::json(200, R"({"data":{"latest":"1","min_supported":"1","notes":null,)"
                                       R"("url":null,"update_available":null,"apk_url":null,)"
                                       R"("apk_sha256":null,"apk_size":null}})"));
    // The null rows above succeed, so what fails here is the absence of the key, not the lack of a
    // value.
    const auto broken = run(repo.check());
    ASSERT_FALSE(broken.isOk());
    EXPECT_TRUE(broken.failure()->is<core::UnknownFailure>());
}

// ---- Notifications
// -------------------------------------------------------------------------------

TEST_F(AccountRepositoriesTest, NotificationFeedFromTheFirstPage) {
    // Reads the fixture's two notifications, one with its fields filled in and unread, the other
    // with an empty link and a read time.
    data::ApiNotificationRepository repo{api::NotificationApi(client_)};
    const auto result = run(repo.notifications());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("GET", "/api/v1/notifications");
    ASSERT_EQ(sent.size(), 1);
    // notifications() is called without a page, yet the request names page 1 explicitly.
    EXPECT_EQ(sent[0].rawQuery, "page=1");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");

    const auto& feed = result.value();
    EXPECT_EQ(feed.unread, 7);
    // Must stop the test on a mismatch, since the indexing below would run past the end of a
    // shorter list.
    ASSERT_EQ(feed.items.size(), 2);
    const auto& shipped = feed.items[0];
    EXPECT_EQ(shipped.id, QStringLiteral("9b1f3c2e-0001"));
    EXPECT_EQ(shipped.title, QStringLiteral("سفارش شما ارسال شد"));
    EXPECT_EQ(shipped.type, QStringLiteral("order.shipped"));
    EXPECT_EQ(shipped.category, QStringLiteral("order"));
    EXPECT_TRUE(shipped.transactional);
    EXPECT_EQ(shipped.deepLink, QStringLiteral("/orders/ZV-1001"));
    EXPECT_EQ(shipped.createdAt, QDateTime(QDate(2024, 5, 1), QTime(8, 30), Qt::UTC));
    // The equality above compares instants and would also pass for a UTC value, so conversion to
    // local time needs this check of its own.
    EXPECT_EQ(shipped.createdAt.timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(shipped.readAt.has_value());
    // Only the entry that has no field of its own is left in the data; title, type, link and the
    // rest have been taken out.
    EXPECT_EQ(entries(shipped), (api::Json{{"order_number", "ZV-1001"}}));
    const auto& reminder = feed.items[1];
    EXPECT_FALSE(reminder.transactional);
    EXPECT_FALSE(reminder.deepLink.has_value()); // empty text
    EXPECT_EQ(reminder.readAt, QDateTime(QDate(2024, 5, 2), QTime(9, 0), Qt::UTC));
    EXPECT_TRUE(entries(reminder).empty());
}

// Feeds content of the wrong shape: a list in place of an object, a number as title and link, text
// or a number as the transactional flag, and dates that cannot be parsed. Each bad piece falls
// back by itself, and the reply as a whole still succeeds.
TEST_F(AccountRepositoriesTest, NotificationContentFallbacks) {
    data::ApiNotificationRepository repo{api::NotificationApi(client_)};
    service().script(
        "GET", "/api/v1/notifications",
        Answer::json(200,
                     R"({"data":[)"
                     R"({"id":"a","data":["x"],"read_at":null,"created_at":null},)"
                     R"({"id":"b","data":{"title":5,"transactional":"true","deep_link":7,)"
                     R"("extra":{"k":[1,null]},"category":"support"},"read_at":"soon",)"
                     R"("created_at":"not a date"},)"
                     R"({"id":"c","data":{"transactional":1},"read_at":null,"created_at":null})"
                     R"(],"meta":{"current_page":1,"last_page":1,"total":3,"unread":2}})"));
    const auto result = run(repo.notifications());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& items = result.value().items;
    ASSERT_EQ(items.size(), 3);
    // The stand-by for a missing or unreadable creation time, which is not optional in the domain
    // type. A read time is optional and becomes empty instead.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
    EXPECT_TRUE(items[0].title.isEmpty());
    EXPECT_TRUE(items[0].body.isEmpty());
    EXPECT_TRUE(entries(items[0]).empty());
    EXPECT_EQ(items[0].createdAt, epoch);
    EXPECT_TRUE(items[1].title.isEmpty());
    // The text "true" is not the JSON value true, and the number 1 in the third item is not
    // either; both count as false.
    EXPECT_FALSE(items[1].transactional);
    EXPECT_FALSE(items[1].deepLink.has_value());
    // A good entry survives beside bad ones in the same object.
    EXPECT_EQ(items[1].category, QStringLiteral("support"));
    EXPECT_FALSE(items[1].readAt.has_value());
    EXPECT_EQ(items[1].createdAt, epoch);
    // The unknown entry is kept whole, with its nested null, while the title, flag and link are
    // dropped from the data even though their values were unusable.
    EXPECT_EQ(entries(items[1]), api::Json::parse(R"({"extra":{"k":[1,null]}})"));
    EXPECT_FALSE(items[2].transactional);
    // None of the three items has a usable read time, so counting them would give 3. The 2 comes
    // from the reply's "meta".
    EXPECT_EQ(result.value().unread, 2);

    // A notification whose content is null fails the whole reply.
    service().script("GET", "/api/v1/notifications",
                     Answer::json(200, R"({"data":[{"id":"a","data":null,"read_at":null,)"
                                       R"("created_at":null}],"meta":{"current_page":1,)"
                                       R"("last_page":1,"total":1,"unread":0}})"));
    const auto broken = run(repo.notifications());
    ASSERT_FALSE(broken.isOk());
    EXPECT_TRUE(broken.failure()->is<core::UnknownFailure>());
}

// No list and an empty list are different requests: the first leaves the key out, the second sends
// "ids" with nothing in it. An implementation that folded one into the other would fail one of the
// first two rows.
TEST_F(AccountRepositoriesTest, MarkReadSendsTheIdsAsGivenAndAnswersTheUnreadCount) {
    data::ApiNotificationRepository repo{api::NotificationApi(client_)};
    struct Case {
        std::optional<QList<QString>> ids;
        QByteArray body;
    };
    const Case cases[] = {
        {std::nullopt, "{}"},
        {QList<QString>{}, R"({"ids":[]})"},
        {QList<QString>{QStringLiteral("a"), QStringLiteral("b")}, R"({"ids":["a","b"]})"},
    };
    for (const auto& c : cases) {
        // Forgets the earlier turn's request, so that the count of one below holds in each turn.
        service().clearRequests();
        const auto result = run(repo.markRead(c.ids));
        ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
        EXPECT_EQ(result.value(), 5); // "unread", not "marked"
        const auto sent = service().requestsTo("POST", "/api/v1/notifications/read");
        ASSERT_EQ(sent.size(), 1);
        EXPECT_EQ(sent[0].body, c.body);
    }
}

// The rows must come back in the service's order, because the checks go by index.
TEST_F(AccountRepositoriesTest, PreferenceRowsKeepTheirOrderAndPushOnly) {
    data::ApiNotificationPreferencesRepository repo{api::NotificationPreferenceApi(client_)};
    const auto result = run(repo.settings());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& rows = result.value();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].category, QStringLiteral("learning"));
    EXPECT_EQ(rows[0].label, QStringLiteral("یادگیری"));
    EXPECT_TRUE(rows[0].push);
    EXPECT_TRUE(rows[0].optional);
    EXPECT_EQ(rows[1].category, QStringLiteral("order"));
    EXPECT_FALSE(rows[1].optional);
    EXPECT_EQ(rows[2].category, QStringLiteral("support"));
}

// The first half sends a known category, the second tries three that are refused: wrong case, an
// unknown word and empty text.
TEST_F(AccountRepositoriesTest, SetPushSendsOneRowAndRefusesAnUnknownCategory) {
    data::ApiNotificationPreferencesRepository repo{api::NotificationPreferenceApi(client_)};
    const auto result = run(repo.setPush(QStringLiteral("support"), false));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    auto sent = service().requestsTo("PATCH", "/api/v1/me/notification-preferences");
    ASSERT_EQ(sent.size(), 1);
    // Only the changed row is sent, but the reply carries all three, so the result can replace the
    // whole list.
    EXPECT_EQ(sent[0].body, R"({"preferences":[{"category":"support","push":false}]})");
    ASSERT_EQ(result.value().size(), 3);
    EXPECT_FALSE(result.value()[2].push);

    for (const char* code : {"Support", "news", ""}) {
        service().clearRequests();
        const auto refused = run(repo.setPush(QString::fromUtf8(code), true));
        ASSERT_FALSE(refused.isOk()) << code;
        EXPECT_TRUE(refused.failure()->is<core::UnknownFailure>());
        // Looks at requests to any path, so a refusal may not cost even a lookup of the known
        // categories.
        EXPECT_TRUE(service().requests().isEmpty()) << code;
    }
}

} // namespace
