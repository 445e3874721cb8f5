/*
 * Checks the rules of the account, content and support types without any service: each test builds
 * values in memory and compares what their methods return. Many cases are about links, where
 * in-app paths and web addresses are followed and other schemes are refused. Others pin how wire
 * texts map to members, how search hits and labels are grouped and ordered, and what freshly built
 * values hold. The tests share no state and can run in any order.
 */
#include "zuvo_domain/src/app_version/app_version.h"
#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/banners/banners.h"
#include "zuvo_domain/src/blog/blog.h"
#include "zuvo_domain/src/contact/contact.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/notifications/notifications.h"
#include "zuvo_domain/src/otp_autofill/otp_autofill.h"
#include "zuvo_domain/src/platform/platform.h"
#include "zuvo_domain/src/privacy/privacy.h"
#include "zuvo_domain/src/search/search.h"
#include "zuvo_domain/src/support/support.h"
#include "zuvo_testing/src/qt_print.h"
#include "zuvo_testing/support/wait_for.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace zuvo::domain;
using namespace Qt::StringLiterals;

// A required update wins whatever the other flag says. Without it, available = true gives
// updateAvailable, and only two explicit false flags give upToDate.
TEST(AppVersionStatusTest, FromFlags) {
    // Stands for a flag that is absent, which differs from false: one false flag beside an absent
    // one gives unknown, not upToDate.
    const std::optional<bool> none;
    const struct {
        std::optional<bool> available, required;
        AppUpdateVerdict::Value verdict;
    } cases[] = {
        {false, true, AppUpdateVerdict::updateRequired},
        {none, true, AppUpdateVerdict::updateRequired},
        {true, true, AppUpdateVerdict::updateRequired},
        {true, none, AppUpdateVerdict::updateAvailable},
        {true, false, AppUpdateVerdict::updateAvailable},
        {none, false, AppUpdateVerdict::unknown},
        {false, none, AppUpdateVerdict::unknown},
        {none, none, AppUpdateVerdict::unknown},
        {false, false, AppUpdateVerdict::upToDate},
    };
    for (const auto& c : cases) {
        const auto status = AppVersionStatus::fromFlags(c.available, c.required, u"notes"_s,
                                                        u"https://dl.test/app"_s);
        // The rows have no names, so both flags are printed to show which one failed.
        EXPECT_EQ(status.verdict, c.verdict)
            << testing::PrintToString(c.available) << testing::PrintToString(c.required);
        EXPECT_EQ(status.notes, u"notes"_s);
        EXPECT_EQ(status.url, u"https://dl.test/app"_s);
    }
    // The verdict is the same in these three calls; only the address differs. An https address
    // becomes a link, while a file address or an absent one gives none.
    EXPECT_EQ(AppVersionStatus::fromFlags(true, false, {}, u"https://dl.test/app"_s).updateLink(),
              QUrl(u"https://dl.test/app"_s));
    EXPECT_EQ(AppVersionStatus::fromFlags(true, false, {}, u"file:///tmp/app.exe"_s).updateLink(),
              std::nullopt);
    EXPECT_EQ(AppVersionStatus::fromFlags(true, false, {}, std::nullopt).updateLink(),
              std::nullopt);
}

// In each row the banner is tappable exactly when it has an in-app target or an outside one. An
// https address on the program's own host has both, one on another host only the outside one.
TEST(CampaignBannerTest, TappableOnlyWithAFollowableTarget) {
    const zuvo::core::ZuvoDeepLink links(u"zuvo.example"_s);
    const struct {
        std::optional<QString> target;
        bool tappable;
        std::optional<QString> inApp;
        bool outside;
    } cases[] = {
        {std::nullopt, false, std::nullopt, false},
        {u""_s, false, std::nullopt, false},
        {u"/courses/abc"_s, true, u"/courses/abc"_s, false},
        {u"zuvo://parts/AB-12"_s, true, u"/parts/AB-12"_s, false},
        {u"https://zuvo.example/courses/abc"_s, true, u"/courses/abc"_s, true},
        {u"https://shop.example/sale"_s, true, std::nullopt, true},
        {u"http://shop.example/sale"_s, true, std::nullopt, true},
        {u"zuvo://settings"_s, false, std::nullopt, false},
        {u"javascript:alert(1)"_s, false, std::nullopt, false},
        {u"file:///etc/passwd"_s, false, std::nullopt, false},
        {u"mailto:a@b.test"_s, false, std::nullopt, false},
    };
    for (const auto& c : cases) {
        CampaignBanner b;
        b.targetUrl = c.target;
        // An absent target is printed as "(none)", so that a failure message still names its row.
        const std::string name = c.target.value_or(u"(none)"_s).toStdString();
        EXPECT_EQ(b.isTappable(links), c.tappable) << name;
        EXPECT_EQ(b.inAppTarget(links), c.inApp) << name;
        EXPECT_EQ(b.outsideTarget().has_value(), c.outside) << name;
    }
}

// One notification is reused and its link replaced at each step, so the expectations depend on the
// order of the assignments.
TEST(AppNotificationTest, DeepLinkPassesTheLinkChecks) {
    const zuvo::core::ZuvoDeepLink links(u"zuvo.example"_s);
    AppNotification n;
    EXPECT_FALSE(n.hasFollowableLink(links));
    EXPECT_FALSE(n.isRead());
    EXPECT_EQ(n.data, QByteArray("{}")); // an object, empty
    n.deepLink = u"/orders/1001"_s;
    EXPECT_TRUE(n.hasFollowableLink(links));
    EXPECT_EQ(n.inAppTarget(links), u"/orders/1001"_s);
    // An in-app path is followable but is no outside link; the two answers are separate.
    EXPECT_EQ(n.outsideLink(), std::nullopt);
    n.deepLink = u"https://blog.example/post"_s;
    EXPECT_EQ(n.outsideLink(), QUrl(u"https://blog.example/post"_s));
    n.deepLink = u"intent://scan"_s;
    // A scheme that is neither in-app nor web fails both checks, so the notification has nothing
    // to follow.
    EXPECT_FALSE(n.hasFollowableLink(links));
    EXPECT_EQ(n.outsideLink(), std::nullopt);
}

TEST(SearchResultsTest, GroupsFollowKindOrderAndSkipEmptyLists) {
    auto hit = [](SearchKind kind, QString title) {
        SearchHit h;
        h.kind = kind;
        h.title = std::move(title);
        return h;
    };
    // A QHash has no defined order, and lessons are inserted before courses, so the expected order
    // can only come from the list of kinds.
    QHash<QString, QList<SearchHit>> answer;
    answer.insert(u"lessons"_s, {hit(SearchKind::lessons, u"L1"_s)});
    answer.insert(u"courses"_s,
                  {hit(SearchKind::courses, u"C1"_s), hit(SearchKind::courses, u"C2"_s)});
    // The key is present but its list is empty, so parts must form no group.
    answer.insert(u"parts"_s, {});
    // No kind is named "videos", so this list is never asked for, even though the hit in it
    // carries a valid kind.
    answer.insert(u"videos"_s, {hit(SearchKind::posts, u"ignored"_s)});
    // QHash::value gives an empty list for a missing key, which makes absent kinds such as tickets
    // look the same as empty ones.
    const QList<SearchGroup> groups =
        SearchResults::groupsFrom([&](SearchKind kind) { return answer.value(kind.name()); });
    // Checked with ASSERT because the lines below index the list, and going on with fewer groups
    // would read out of range.
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(groups[0].kind, SearchKind::courses);
    EXPECT_EQ(groups[0].hits.size(), 2);
    EXPECT_EQ(groups[0].hits[1].title, u"C2"_s);
    EXPECT_EQ(groups[1].kind, SearchKind::lessons);

    SearchResults results{u"q"_s, groups, 3, {}};
    EXPECT_FALSE(results.isEmpty());
    const SearchResults none{u"q"_s, {}, 12, {}};
    EXPECT_TRUE(none.isEmpty()); // whatever returned says

    // These names are the keys the hits are looked up by, so a renamed or moved member shows up
    // here.
    QStringList names;
    for (SearchKind k : SearchKind::all) {
        names.append(k.name());
    }
    EXPECT_EQ(names,
              (QStringList{u"courses"_s, u"parts"_s, u"posts"_s, u"lessons"_s, u"tickets"_s}));
}

// Codes match exactly and only inside their own group. Each lookup that finds nothing gives none,
// or an empty list for entries(), so callers can ask about unknown groups and codes.
TEST(EnumLabelsTest, LabelsByGroupAndCodeInOrder) {
    EnumLabels labels;
    labels.groups.insert(u"course_level"_s,
                         {{u"beginner"_s, u"مقدماتی"_s}, {u"advanced"_s, u"پیشرفته"_s}});
    labels.groups.insert(u"order_status"_s, {{u"paid"_s, u"پرداخت شده"_s}});

    EXPECT_EQ(labels.label(u"order_status"_s, u"paid"_s), u"پرداخت شده"_s);
    EXPECT_EQ(labels.label(u"order_status"_s, u"Paid"_s), std::nullopt);
    EXPECT_EQ(labels.label(u"order_status"_s, std::nullopt), std::nullopt);
    // The code "paid" exists under order_status, but it is not borrowed for another group.
    EXPECT_EQ(labels.label(u"ticket_status"_s, u"paid"_s), std::nullopt);
    // level() takes only a code; this one is stored under course_level alone.
    EXPECT_EQ(labels.level(u"advanced"_s), u"پیشرفته"_s);
    EXPECT_EQ(labels.level(u"expert"_s), std::nullopt);
    EXPECT_EQ(labels.level(std::nullopt), std::nullopt);

    // The entries come back in the order they were inserted: beginner, then advanced.
    const QList<EnumLabelEntry> entries = labels.entries(u"course_level"_s);
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].key, u"beginner"_s);
    EXPECT_EQ(entries[0].label, u"مقدماتی"_s);
    EXPECT_EQ(entries[1].key, u"advanced"_s);
    EXPECT_TRUE(labels.entries(u"post_type"_s).isEmpty());
    EXPECT_TRUE(EnumLabels{}.entries(u"course_level"_s).isEmpty());
}

TEST(BlogTest, PostKindAndVideo) {
    EXPECT_EQ(PostKind::fromWire(u"text"), PostKind::text);
    EXPECT_EQ(PostKind::fromWire(u"video"), PostKind::video);
    // A kind this program does not know becomes unknown instead of failing.
    EXPECT_EQ(PostKind::fromWire(u"podcast"), PostKind::unknown);
    EXPECT_EQ(PostKind(PostKind::video).wire(), u"video"_s);
    EXPECT_EQ(PostKind(PostKind::unknown).wire(), u""_s);
    BlogPost post;
    EXPECT_FALSE(post.hasVideo());
    post.videoUrl = u""_s;
    EXPECT_FALSE(post.hasVideo());
    post.videoUrl = u"https://v.test/1"_s;
    EXPECT_TRUE(post.hasVideo());
    EXPECT_EQ(post.videoLink(), QUrl(u"https://v.test/1"_s));
    // A data address is set, yet it gives no link to open.
    post.videoUrl = u"data:text/html,x"_s;
    EXPECT_EQ(post.videoLink(), std::nullopt);
}

// "open" and "pending" share one member, so the wire text cannot be told from the status
// afterwards. Matching is exact in case: "Closed" gives unknown and "Staff" is not the staff role.
TEST(SupportTest, TicketStatusAndStaffRole) {
    const struct {
        QString wire;
        TicketStatus::Value status;
    } cases[] = {
        {u"open"_s, TicketStatus::inProgress},   {u"pending"_s, TicketStatus::inProgress},
        {u"answered"_s, TicketStatus::answered}, {u"closed"_s, TicketStatus::closed},
        {u"Closed"_s, TicketStatus::unknown},    {u""_s, TicketStatus::unknown},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TicketStatus::fromWire(c.wire), c.status) << c.wire.toStdString();
    }
    EXPECT_TRUE(TicketMessage::isStaffRole(u"staff"));
    EXPECT_FALSE(TicketMessage::isStaffRole(u"Staff"));
    EXPECT_FALSE(TicketMessage::isStaffRole(u"user"));
}

TEST(ContactTest, OnlyWebLinksOpen) {
    SocialLink web{u"ig"_s, u"Instagram"_s, u"https://instagram.test/x"_s, u"#f00"_s, u"ig"_s};
    EXPECT_EQ(web.link(), QUrl(u"https://instagram.test/x"_s));
    // The link is well formed but its scheme is not a web one, so it is refused.
    SocialLink odd{u"tg"_s, u"Telegram"_s, u"tg://resolve?domain=x"_s, u"#00f"_s, u"tg"_s};
    EXPECT_EQ(odd.link(), std::nullopt);
    ContactDetails details;
    EXPECT_EQ(details.mapLink(), std::nullopt);
    details.mapUrl = u"https://maps.test/?q=1"_s;
    EXPECT_EQ(details.mapLink(), QUrl(u"https://maps.test/?q=1"_s));
}

// A default-built platform is windows, while a given member keeps its own name.
TEST(AccountTest, DesktopReportsWindowsAndReadsNoCode) {
    EXPECT_EQ(ZuvoPlatform().name(), u"windows"_s);
    EXPECT_EQ(ZuvoPlatform(ZuvoPlatform::macos).name(), u"macos"_s);
    NoOtpAutofill autofill;
    // awaitCode() answers asynchronously, so the test waits for its result; none means that no
    // code was read.
    EXPECT_EQ(zuvo::testing::waitFor(autofill.awaitCode()), std::nullopt);
    const UserProfile profile;
    // Both times are optional and start out absent, not as some default date.
    EXPECT_FALSE(profile.memberSince);
    EXPECT_FALSE(PrivacySettings{}.optedOutAt);
}
