/*
 * Checks the certificate, workshop and achievement repositories against a scripted service, from
 * the request sent to the mapped domain value or file on disk. The tests pin how strict each
 * mapping is: a malformed certificate date fails the whole list, while a bad workshop, badge or
 * streak date leaves the rest usable. Where a call changes something, the result must be what the
 * service answers, not what was asked. Refusals with 403 or 422 must surface as their own failure
 * types.
 */
#include "zuvo_data/src/achievements/api_achievement_repository.h"
#include "zuvo_data/src/certificates/api_certificate_repository.h"
#include "zuvo_data/src/workshops/api_workshop_repository.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"

#include <QTemporaryDir>

using namespace zuvo;
using namespace zuvo::learntest;
using domain::WorkshopStatus;
using zt::Answer;

namespace {

class RecordsRepositoriesTest : public LearnRepositoryTest, protected DownloadsFolder {
protected:
    // The certificate repository takes the bare client as well as its API object, while the other
    // two repositories are built from API objects alone.
    data::ApiCertificateRepository certificates_{api::CertificateApi(apiClient()), apiClient()};
    data::ApiWorkshopRepository workshops_{api::WorkshopApi(apiClient())};
    data::ApiAchievementRepository achievements_{api::BadgeApi(apiClient()),
                                                 api::StreakApi(apiClient())};
    // The accessors hand out the port types, so the tests see only what callers of the interfaces
    // can use.
    data::CertificateRepository& certificates() { return certificates_; }
    data::WorkshopRepository& workshops() { return workshops_; }
    data::AchievementRepository& achievements() { return achievements_; }
};

TEST_F(RecordsRepositoriesTest, CertificatesAreListedAsSent) {
    const auto result = run(certificates().certificates());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    ASSERT_EQ(result.value().size(), 1);
    const auto& c = result.value()[0];
    EXPECT_EQ(c.serial, "VA-2025-000123");
    EXPECT_EQ(c.courseTitle, QStringLiteral("آموزش مقدماتی آردوینو"));
    EXPECT_EQ(c.holderName, QStringLiteral("سارا نیک‌نام"));
    EXPECT_EQ(c.courseSlug, "arduino-basics");
    EXPECT_EQ(c.issuedOnJalali, QStringLiteral("۱۴۰۴/۰۷/۲۸"));
    // Revocation is a flag plus an optional reason. A certificate in good standing has no reason
    // at all, rather than an empty one.
    EXPECT_FALSE(c.revoked);
    EXPECT_FALSE(c.revocationReason.has_value());
    EXPECT_EQ(c.pdfUrl, "https://cdn.example.invalid/certificates/VA-2025-000123.pdf");
}

TEST_F(RecordsRepositoriesTest, OneMalformedIssueDateFailsTheWholeList) {
    scriptEdited("GET", "/api/v1/me/certificates", 200, [](api::Json& b) {
        // The entry is copied out before the list grows, then added twice. That gives three
        // entries with only the middle one broken, so the failure cannot depend on the bad entry
        // being first or last.
        const auto one = b["data"][0];
        b["data"].push_back(one);
        b["data"].push_back(one);
        // This is the Jalali display form that issuedOnJalali carries as text. It is not accepted
        // in issued_at, which has to parse as a date.
        b["data"][1]["issued_at"] = "۱۴۰۴/۰۷/۲۸";
    });
    expectUnknown(run(certificates().certificates()), "issued_at");

    // Revoked and without a link is a legal state, so this list of two maps in full, unlike the
    // one with a bad date.
    scriptEdited("GET", "/api/v1/me/certificates", 200, [](api::Json& b) {
        b["data"].push_back(b["data"][0]);
        b["data"][1]["revoked"] = true;
        b["data"][1]["revocation_reason"] = "تخلف";
        b["data"][1]["pdf_url"] = nullptr;
    });
    const auto result = run(certificates().certificates());
    ASSERT_TRUE(result.isOk());
    ASSERT_EQ(result.value().size(), 2);
    EXPECT_TRUE(result.value()[1].revoked);
    EXPECT_EQ(result.value()[1].revocationReason, QStringLiteral("تخلف"));
    // This entry is both revoked and without a pdf_url, so the check does not show which of the
    // two alone would be enough to rule out a download.
    EXPECT_FALSE(result.value()[1].isDownloadable());
}

TEST_F(RecordsRepositoriesTest, CertificateDownloadUsesTheSerialNeverTheLink) {
    // The target name has Persian letters, spaces and a long dash, so saving must cope with names
    // outside ASCII.
    const QString target = pathIn(QStringLiteral("آموزش مقدماتی آردوینو — VA-2025-000123.pdf"));
    auto result = run(certificates().download(QStringLiteral("VA-2025-000123"), target));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("GET", "/api/v1/certificates/VA-2025-000123/pdf");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");
    // One request in total means the pdfUrl link was not fetched and the list was not loaded
    // first. The serial alone is enough to build the path, and the request carries the bearer
    // token.
    EXPECT_EQ(service().requests().size(), 1);
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The standing answer is JSON rather than a real PDF. Parsing both sides compares the content
    // saved, whatever its spacing.
    EXPECT_EQ(api::Json::parse(file.readAll().toStdString()),
              api::Json::parse(R"({"certificate":"VA-2025-000123"})"));

    // The serial is one escaped segment.
    service().script("GET", "/api/v1/certificates/a/b?c/pdf", Answer::json(200, "[]"));
    result = run(certificates().download(QStringLiteral("a/b?c"), pathIn(QStringLiteral("o.pdf"))));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    // The raw path shows the escaping: "a/b?c" becomes a%2Fb%3Fc. Unescaped, the slash would start
    // a new path segment and the question mark a query, and a different resource would be asked
    // for.
    EXPECT_EQ(service().requests().last().rawPath, "/api/v1/certificates/a%2Fb%3Fc/pdf");
    // A lone dot cannot be protected by escaping, since URL handling treats it as the current
    // directory and drops it. Such a serial therefore ends in a failure instead of a request to a
    // shortened path.
    expectUnknown(run(certificates().download(QStringLiteral("."), pathIn("p.pdf"))), "dot");

    service().script("GET", "/api/v1/certificates/VA-1/pdf", Answer::problem(403, "forbidden"));
    result = run(certificates().download(QStringLiteral("VA-1"), pathIn(QStringLiteral("f.pdf"))));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::Forbidden>());
    // A refused download must leave nothing at the target, so the error body is not mistaken for a
    // certificate.
    EXPECT_FALSE(QFile::exists(pathIn(QStringLiteral("f.pdf"))));
    EXPECT_EQ(filesLeft().size(), 2); // the two saved above, nothing half-written
}

TEST_F(RecordsRepositoriesTest, WorkshopMapping) {
    auto result = run(workshops().workshop(9));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& w = result.value();
    EXPECT_EQ(w.id, 9);
    EXPECT_EQ(w.title,
              QStringLiteral("کارگاه زنده: لحیم‌کاری حرفه‌ای"));
    EXPECT_EQ(w.description,
              QStringLiteral("تمرین عملی لحیم‌کاری قطعات SMD و THT."));
    EXPECT_EQ(w.startsAt, local(2026, 12, 25, 20, 0));
    // The time spec needs its own check, because QDateTime equality compares instants: a UTC value
    // for the same moment would pass the line above.
    EXPECT_EQ(w.startsAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(w.durationMinutes, 90);
    EXPECT_EQ(w.status, WorkshopStatus::scheduled);
    EXPECT_EQ(w.statusLabel, QStringLiteral("برنامه‌ریزی‌شده"));
    EXPECT_TRUE(w.isFree);
    EXPECT_EQ(w.capacity, 200);
    EXPECT_FALSE(w.hasReminder);
    EXPECT_FALSE(w.joinUrl.has_value());
    EXPECT_EQ(w.joinOpensAt, local(2026, 12, 25, 19, 45));
    ASSERT_TRUE(w.course.has_value());
    EXPECT_EQ(w.course->id, 1);
    EXPECT_EQ(w.course->slug, "arduino-basics");
    EXPECT_EQ(w.instructorName, QStringLiteral("مهندس سارا کاظمی"));
    EXPECT_FALSE(w.recording.has_value());

    // Status names are matched with case, so "Live" is as unknown as "postponed". An unknown
    // status does not fail the workshop, which lets the service add a status without breaking the
    // screen that shows it.
    const struct {
        const char* status;
        WorkshopStatus expected;
    } statuses[] = {{"live", WorkshopStatus::live},
                    {"ended", WorkshopStatus::ended},
                    {"cancelled", WorkshopStatus::cancelled},
                    {"Live", WorkshopStatus::unknown},
                    {"postponed", WorkshopStatus::unknown}};
    for (const auto& s : statuses) {
        scriptEdited("GET", "/api/v1/workshops/9", 200, [&s](api::Json& b) {
            auto& d = b["data"];
            d["status"] = s.status;
            // Nulls for course, instructor and capacity ride along with each status, so the
            // optional parts are shown to be independent of it.
            d["course"] = nullptr;
            d["instructor"] = nullptr;
            d["capacity"] = nullptr;
            // An unreadable opening time is tolerated here, in contrast to a certificate's
            // issued_at.
            d["join_url_available_at"] = "soon";
            d["join_url"] = "https://meet.example.invalid/w9";
            d["recording"] = {{"lesson_id", 106},
                              {"title", "ضبط کارگاه"},
                              {"course_id", 1},
                              {"course_slug", "arduino-basics"}};
        });
        result = run(workshops().workshop(9));
        ASSERT_TRUE(result.isOk()) << s.status;
        EXPECT_EQ(result.value().status, s.expected) << s.status;
        EXPECT_FALSE(result.value().course.has_value());
        EXPECT_FALSE(result.value().instructorName.has_value());
        EXPECT_FALSE(result.value().capacity.has_value());
        // The fallback for "soon" is the epoch in local time, a definite value and not an empty
        // optional. Code that compares it with the present will find it long past.
        EXPECT_EQ(result.value().joinOpensAt, QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime));
        EXPECT_EQ(result.value().joinUrl, "https://meet.example.invalid/w9");
        ASSERT_TRUE(result.value().recording.has_value());
        EXPECT_EQ(result.value().recording->lessonId, 106);
        EXPECT_EQ(result.value().recording->courseId, 1);
    }
}

TEST_F(RecordsRepositoriesTest, ReminderYieldsTheStateTheServiceHolds) {
    auto result = run(workshops().setReminder(9, true));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_TRUE(result.value());
    // Setting is a POST and clearing a DELETE on the same path. The wanted state is carried by the
    // method alone, so the body stays empty.
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/workshops/9/reminder").size(), 1);
    EXPECT_TRUE(service().requestsTo("POST", "/api/v1/workshops/9/reminder")[0].body.isEmpty());

    result = run(workshops().setReminder(9, false));
    ASSERT_TRUE(result.isOk());
    EXPECT_FALSE(result.value());
    EXPECT_EQ(service().requestsTo("DELETE", "/api/v1/workshops/9/reminder").size(), 1);

    // The request asks for a reminder and succeeds with 201, yet the answer says there is none.
    // The result must be false, which an implementation that returned its own argument would get
    // wrong.
    service().script("POST", "/api/v1/workshops/9/reminder",
                     Answer::json(201, R"({"data":{"has_reminder":false}})"));
    result = run(workshops().setReminder(9, true));
    ASSERT_TRUE(result.isOk());
    EXPECT_FALSE(result.value());
}

TEST_F(RecordsRepositoriesTest, BadgeBoardKeepsTheServiceCounts) {
    // The edit sets the count in meta and spoils one date, leaving the badges themselves in place.
    // earnedCount must then equal the 2 from meta.
    scriptEdited("GET", "/api/v1/me/badges", 200, [](api::Json& b) {
        b["data"][2]["earned_at"] = "someday";
        b["meta"]["earned_count"] = 2;
    });
    const auto result = run(achievements().badges());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& board = result.value();
    EXPECT_EQ(board.earnedCount, 2);
    EXPECT_EQ(board.total, 3);
    ASSERT_EQ(board.badges.size(), 3);
    const auto& first = board.badges[0];
    EXPECT_EQ(first.key, "first_lesson");
    EXPECT_EQ(first.title, QStringLiteral("اولین قدم"));
    EXPECT_EQ(first.target, 1);
    EXPECT_EQ(first.icon, "flag");
    EXPECT_EQ(first.tint, "primary");
    EXPECT_TRUE(first.earned);
    EXPECT_EQ(first.earnedAt, local(2025, 9, 10, 15, 30));
    EXPECT_EQ(first.progress, 1);
    EXPECT_TRUE(first.available);
    EXPECT_EQ(board.badges[1].target, 7);
    EXPECT_FALSE(board.badges[1].earnedAt.has_value());
    // The unreadable "someday" becomes no date, and the badge stays on the board with the other
    // two.
    EXPECT_FALSE(board.badges[2].earnedAt.has_value());
    EXPECT_FALSE(board.badges[2].available);
}

TEST_F(RecordsRepositoriesTest, StreakWeekAsSent) {
    auto result = run(achievements().streak());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& s = result.value();
    EXPECT_EQ(s.currentDays, 4);
    EXPECT_EQ(s.longestDays, 11);
    // A date without a time is read as midnight in local time, so it stays on the same calendar
    // day for the user.
    EXPECT_EQ(s.lastActiveDate, local(2026, 12, 18, 0, 0));
    EXPECT_TRUE(s.isLive);
    EXPECT_EQ(s.goalMinutes, 20);
    ASSERT_EQ(s.week.size(), 7);
    EXPECT_EQ(s.week[0].weekday, 6);
    EXPECT_EQ(s.week[2].minutesWatched, 25);
    EXPECT_EQ(s.week[2].lessonsCompleted, 1);
    EXPECT_TRUE(s.week[2].goalMet);
    EXPECT_TRUE(s.week[6].isToday);
    EXPECT_FALSE(s.week[6].isFuture);

    // Null means no active day yet. The bad date in the first day of the week must not fail the
    // streak either.
    scriptEdited("GET", "/api/v1/me/streak", 200, [](api::Json& b) {
        b["data"]["last_active_date"] = nullptr;
        b["data"]["week"][0]["date"] = "not a day";
    });
    result = run(achievements().streak());
    ASSERT_TRUE(result.isOk());
    EXPECT_FALSE(result.value().lastActiveDate.has_value());
}

TEST_F(RecordsRepositoriesTest, GoalIsClampedAndTheStoredGoalReturned) {
    // The goal is held within 5 to 480 before it is sent: 3 and -20 go out as 5, 1000 goes out as
    // 480, and both limits pass unchanged.
    const struct {
        int asked;
        qint64 sent;
    } cases[] = {{3, 5}, {5, 5}, {45, 45}, {480, 480}, {1000, 480}, {-20, 5}};
    for (const auto& c : cases) {
        const auto result = run(achievements().setGoal(c.asked));
        ASSERT_TRUE(result.isOk()) << c.asked;
        // The fixture's stored goal, not the value sent.
        EXPECT_EQ(result.value(), 30);
        // The request log grows with each pass of the loop, so the last entry is the one this case
        // sent.
        const auto sent = service().requestsTo("PATCH", "/api/v1/me/goal").last();
        EXPECT_EQ(bodyOf(sent), (api::Json{{"daily_minutes", c.sent}})) << c.asked;
    }
    service().script("PATCH", "/api/v1/me/goal",
                     Answer::json(422, R"({"type":"validation","title":"bad","errors":{}})"));
    // 30 lies within the limits, so the failure here can only come from the service's 422 and not
    // from the clamp.
    const auto refused = run(achievements().setGoal(30));
    ASSERT_TRUE(refused.isErr());
    EXPECT_TRUE(refused.failure()->is<core::ValidationFailure>());
}

} // namespace
