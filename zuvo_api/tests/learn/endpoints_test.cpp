/*
 * Checks the learning operations of ServiceApi from the typed call down to the bytes on the wire
 * and back to the decoded record. operationCases pairs each endpoint with a coroutine that calls
 * it and with the request expected from it; the main test runs the rows one by one against the
 * fake service and then compares them with declaredEndpoints, so neither list can grow alone.
 * Compile-time assertions cover which arguments a call accepts. The other tests script their own
 * answers for path encoding, empty answers and answers that do not decode.
 */
#include "zuvo_api/src/api/achievement_api.h"
#include "zuvo_api/src/api/certificate_api.h"
#include "zuvo_api/src/api/course_api.h"
#include "zuvo_api/src/api/home_api.h"
#include "zuvo_api/src/api/lesson_download_api.h"
#include "zuvo_api/src/api/meta_api.h"
#include "zuvo_api/src/api/playback_api.h"
#include "zuvo_api/src/api/quiz_api.h"
#include "zuvo_api/src/api/study_api.h"
#include "zuvo_api/src/api/workshop_api.h"
#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_testing/src/fake_service_fixture.h"

#include "zuvo_testing/support/wait_for.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using namespace zuvo::api;
using namespace Qt::StringLiterals;
using zuvo::testing::Answer;

namespace {

// Calls one operation; true when the answer carried a record.
using Call = std::function<QCoro::Task<bool>(const ServiceApi&)>;

// One question with one chosen option. Both ids appear again in the JSON expected by the
// quizzesAttemptsSubmit row, so the two must change together.
QuizSubmissionRequest oneAnswer() {
    return QuizSubmissionRequest{.answers = {{.questionId = 801, .optionIds = {902}}}};
}

// Reduces every typed response to a bool, so that operations with different record types fit the
// single Call signature.
template <typename T> bool hasRecord(const ApiResponse<T>& r) {
    return r.data.has_value();
}

// One row of the table. The expected values are written out as literal wire text rather than built
// with the code under test, so a change in encoding shows up as a difference. Rows are initialised
// by position: a new field belongs at the end with a default, or every row has to change.
struct OperationCase {
    // Starts with the operation's name; anything after a space only tells apart several rows for
    // the same operation.
    const char* name;
    // The plain description without the argument types, which is why the typed call has to sit
    // beside it in its own lambda.
    EndpointInfo endpoint;
    Call call;
    QByteArray method;
    // Still percent-encoded and without the query.
    QByteArray rawPath;
    // Without the question mark; empty when the operation sends no query.
    QByteArray rawQuery;
    // Whether an Authorization header must be sent. It is checked against the request and against
    // the endpoint's own access value.
    bool bearer;
    // The JSON body sent; none for an operation without one.
    std::optional<Json> body;
    // False only for lessonsNotesDestroy, whose fixture answer carries no record.
    bool record = true;
};

// The lambdas are coroutines and capture nothing, so a suspended call does not depend on its
// lambda object staying alive. The ServiceApi they take by reference must live until the task has
// finished.
std::vector<OperationCase> operationCases() {
    return {
        {"coursesIndex", CourseApi::coursesIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // Filters that are not set go out as bare names without an equals sign, here q, level
             // and tag. The caller gives only the category, the order and the page; per_page=12
             // comes from the query builder.
             co_return hasRecord(co_await a.call(
                 CourseApi::coursesIndex,
                 CourseApi::coursesIndexQuery(u"design"_s, CourseSort::popular, 2)));
         },
         "GET", "/api/v1/courses", "q&category=design&level&tag&sort=popular&page=2&per_page=12",
         true, std::nullopt},
        {"coursesIndex without a category", CourseApi::coursesIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // With no category the name stays in the query as a bare "category" instead of being
             // dropped.
             co_return hasRecord(co_await a.call(
                 CourseApi::coursesIndex,
                 CourseApi::coursesIndexQuery(std::nullopt, CourseSort::expensive, 1)));
         },
         "GET", "/api/v1/courses", "q&category&level&tag&sort=expensive&page=1&per_page=12", true,
         std::nullopt},
        {"coursesShow", CourseApi::coursesShow,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(CourseApi::coursesShow, u"arduino-basics"_s));
         },
         "GET", "/api/v1/courses/arduino-basics", "", true, std::nullopt},
        {"courseCategoriesIndex", CourseCategoryApi::courseCategoriesIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(CourseCategoryApi::courseCategoriesIndex));
         },
         "GET", "/api/v1/course-categories", "", false, std::nullopt},
        {"coursesReviewsIndex", ReviewApi::coursesReviewsIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(
                 co_await a.call(ReviewApi::coursesReviewsIndex, u"arduino-basics"_s,
                                 ReviewApi::coursesReviewsIndexQuery(u"newest"_s, 1)));
         },
         "GET", "/api/v1/courses/arduino-basics/reviews", "sort=newest&page=1", true, std::nullopt},
        {"coursesReviewsStore", ReviewApi::coursesReviewsStore,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // The text and the request record are temporaries that end with this statement,
             // before the task is awaited, so the task cannot lean on them afterwards. The same
             // holds for the other rows that keep the call in a local first.
             auto call = a.call(ReviewApi::coursesReviewsStore, u"arduino-basics"_s,
                                ReviewRequest{.rating = 5, .body = u"عالی"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/courses/arduino-basics/reviews", "", true,
         Json::parse(R"({"rating": 5, "body": "عالی"})")},
        {"lessonsNotesIndex", NoteApi::lessonsNotesIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(NoteApi::lessonsNotesIndex, 101));
         },
         "GET", "/api/v1/lessons/101/notes", "", true, std::nullopt},
        {"lessonsNotesStore", NoteApi::lessonsNotesStore,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             auto call = a.call(NoteApi::lessonsNotesStore, 101,
                                NoteRequest{.body = u"n"_s, .timestampSeconds = 95});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/notes", "", true,
         Json::parse(R"({"body": "n", "timestamp_seconds": 95})")},
        {"lessonsNotesUpdate", NoteApi::lessonsNotesUpdate,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // The timestamp is left unset, and the expected body then has no timestamp_seconds
             // key at all, not a null.
             auto call =
                 a.call(NoteApi::lessonsNotesUpdate, 101, 501, NoteRequest{.body = u"n2"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "PATCH", "/api/v1/lessons/101/notes/501", "", true, Json::parse(R"({"body": "n2"})")},
        {"lessonsNotesDestroy", NoteApi::lessonsNotesDestroy,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // The row ends with record = false: the call must succeed and still return no data.
             co_return hasRecord(co_await a.call(NoteApi::lessonsNotesDestroy, 101, 501));
         },
         "DELETE", "/api/v1/lessons/101/notes/501", "", true, std::nullopt, false},
        {"lessonsQuestionsIndex", QuestionApi::lessonsQuestionsIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(
                 co_await a.call(QuestionApi::lessonsQuestionsIndex, 101, pageQuery(2)));
         },
         "GET", "/api/v1/lessons/101/questions", "page=2", true, std::nullopt},
        {"lessonsQuestionsStore", QuestionApi::lessonsQuestionsStore,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             auto call = a.call(QuestionApi::lessonsQuestionsStore, 101,
                                QuestionRequest{.body = u"q"_s, .parentId = 601});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/questions", "", true,
         Json::parse(R"({"body": "q", "parent_id": 601})")},
        {"quizzesShow", QuizApi::quizzesShow,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(QuizApi::quizzesShow, 31));
         },
         "GET", "/api/v1/quizzes/31", "", true, std::nullopt},
        {"quizzesAttemptsStore", QuizAttemptApi::quizzesAttemptsStore,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // A POST without a body: neither a content type nor any bytes are expected, but the
             // idempotency key still is, because that depends on the method alone.
             co_return hasRecord(co_await a.call(QuizAttemptApi::quizzesAttemptsStore, 31));
         },
         "POST", "/api/v1/quizzes/31/attempts", "", true, std::nullopt},
        {"quizzesAttemptsSubmit", QuizAttemptApi::quizzesAttemptsSubmit,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(
                 co_await a.call(QuizAttemptApi::quizzesAttemptsSubmit, 31, 77, oneAnswer()));
         },
         "POST", "/api/v1/quizzes/31/attempts/77/submit", "", true,
         Json::parse(R"({"answers": [{"question_id": 801, "option_ids": [902]}]})")},
        {"meCertificates", CertificateApi::meCertificates,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(CertificateApi::meCertificates));
         },
         "GET", "/api/v1/me/certificates", "", true, std::nullopt},
        {"workshopsShow", WorkshopApi::workshopsShow,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(WorkshopApi::workshopsShow, 9));
         },
         "GET", "/api/v1/workshops/9", "", true, std::nullopt},
        {"workshopsReminderSet", WorkshopApi::workshopsReminderSet,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(WorkshopApi::workshopsReminderSet, 9));
         },
         "POST", "/api/v1/workshops/9/reminder", "", true, std::nullopt},
        {"workshopsReminderClear", WorkshopApi::workshopsReminderClear,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(WorkshopApi::workshopsReminderClear, 9));
         },
         "DELETE", "/api/v1/workshops/9/reminder", "", true, std::nullopt},
        {"search", SearchApi::search,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // In a query a space becomes a plus sign, and each letter is sent as its
             // percent-encoded UTF-8 bytes, so the first letter becomes %D8%A2. The unset types
             // filter stays as a bare name.
             co_return hasRecord(
                 co_await a.call(SearchApi::search, SearchApi::searchQuery(u"آردوینو مقدماتی"_s)));
         },
         "GET", "/api/v1/search",
         "q=%D8%A2%D8%B1%D8%AF%D9%88%DB%8C%D9%86%D9%88+%D9%85%D9%82%D8%AF%D9%85%D8%A7%D8%AA%DB%8C&"
         "types",
         true, std::nullopt},
        {"meHome", HomeApi::meHome,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(HomeApi::meHome));
         },
         "GET", "/api/v1/me/home", "", true, std::nullopt},
        {"meCourses", MyCoursesApi::meCourses,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(MyCoursesApi::meCourses,
                                                 MyCoursesApi::meCoursesQuery(u"learning"_s)));
         },
         "GET", "/api/v1/me/courses", "filter=learning", true, std::nullopt},
        {"meStreak", StreakApi::meStreak,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(StreakApi::meStreak));
         },
         "GET", "/api/v1/me/streak", "", true, std::nullopt},
        {"meGoalUpdate", StreakApi::meGoalUpdate,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             auto call = a.call(StreakApi::meGoalUpdate, MeGoalUpdateRequest{.dailyMinutes = 30});
             co_return hasRecord(co_await std::move(call));
         },
         "PATCH", "/api/v1/me/goal", "", true, Json::parse(R"({"daily_minutes": 30})")},
        {"meBadges", BadgeApi::meBadges,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(BadgeApi::meBadges));
         },
         "GET", "/api/v1/me/badges", "", true, std::nullopt},
        {"bannersIndex", BannerApi::bannersIndex,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // A public operation: the fixture holds the token T1, yet it must not be sent here.
             co_return hasRecord(co_await a.call(BannerApi::bannersIndex,
                                                 BannerApi::bannersIndexQuery(u"home_hero"_s)));
         },
         "GET", "/api/v1/banners", "placement=home_hero", false, std::nullopt},
        {"metaEnums", MetaApi::metaEnums,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.call(MetaApi::metaEnums));
         },
         "GET", "/api/v1/meta/enums", "", false, std::nullopt},
        {"lessonsPlayback", PlaybackApi::lessonsPlayback,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // The enum value goes out as the text "windows", and the plus sign in the version
             // stays as it is, since this is JSON and not a query.
             auto call = a.call(PlaybackApi::lessonsPlayback, 101,
                                PlaybackRequest{.deviceUid = u"dev-1"_s,
                                                .platform = Platform::windows,
                                                .appVersion = u"1.0.0+1"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/playback", "", true,
         Json::parse(
             R"({"device_uid": "dev-1", "platform": "windows", "app_version": "1.0.0+1"})")},
        {"playbackHeartbeat", PlaybackHeartbeatApi::playbackHeartbeat,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // The playback token travels in the body, and the request must go out without an
             // Authorization header even though a session exists.
             auto call = a.call(PlaybackHeartbeatApi::playbackHeartbeat, u"ps-demo-1"_s,
                                HeartbeatRequest{.positionSeconds = 120,
                                                 .watchedDeltaSeconds = 30,
                                                 .token = u"pt-demo-1"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/playback/ps-demo-1/heartbeat", "", false,
         Json::parse(
             R"({"position_seconds": 120, "watched_delta_seconds": 30, "token": "pt-demo-1"})")},
        {"lessonsDownload", LessonDownloadApi::lessonsDownload,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             auto call = a.call(LessonDownloadApi::lessonsDownload, 101,
                                OfflineDownloadRequest{.deviceUid = u"dev-1"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/download", "", true,
         Json::parse(R"({"device_uid": "dev-1"})")},
        {"lessonsDownloadRelease", LessonDownloadApi::lessonsDownloadRelease,
         [](const ServiceApi& a) -> QCoro::Task<bool> {
             // The device id travels in the query because this DELETE has no body. Each reserved
             // or non-ASCII character is encoded: the space as a plus sign, the slash as %2F and ü
             // as its two UTF-8 bytes %C3%BC.
             co_return hasRecord(
                 co_await a.call(LessonDownloadApi::lessonsDownloadRelease, 101,
                                 LessonDownloadApi::lessonsDownloadReleaseQuery(u"dev 1/ü"_s)));
         },
         "DELETE", "/api/v1/lessons/101/download", "device_uid=dev+1%2F%C3%BC", true, std::nullopt},
    };
}

// A call takes the declared path arguments and, where the operation sends one, its body or
// query; nothing else compiles.
template <typename E, typename... Args>
concept CallableWith = requires(const ServiceApi& api, const E& endpoint, Args... args) {
    // Only tests whether the expression is valid; nothing is sent. A wrong call has to be ruled
    // out by the signature of call itself, because an error inside its body would stop the build
    // instead of making the concept false.
    api.call(endpoint, args...);
};
using NotesUpdate = decltype(NoteApi::lessonsNotesUpdate);
// The accepted form: lesson id, note id, then the body.
static_assert(CallableWith<NotesUpdate, qint64, qint64, NoteRequest>);
// Refused here and in the next two lines: a missing path argument, a missing body and the body of
// another operation.
static_assert(!CallableWith<NotesUpdate, qint64, NoteRequest>);
static_assert(!CallableWith<NotesUpdate, qint64, qint64>);
static_assert(!CallableWith<NotesUpdate, qint64, qint64, ReviewRequest>);
// Also refused: a body for an operation that takes none, a list call without its query, and a
// number where the path takes text.
static_assert(!CallableWith<decltype(NoteApi::lessonsNotesIndex), qint64, NoteRequest>);
static_assert(!CallableWith<decltype(CourseApi::coursesIndex)>);
static_assert(!CallableWith<decltype(CourseApi::coursesShow), qint64>);

// Every learning operation the service areas declare.
std::vector<EndpointInfo> declaredEndpoints() {
    std::vector<EndpointInfo> out;
    // Generic, so that it accepts each area's list whatever its type or length; std::begin and
    // std::end also work on plain arrays.
    auto add = [&out](const auto& all) { out.insert(out.end(), std::begin(all), std::end(all)); };
    // The areas are listed by hand. A new one has to be added here as well as in operationCases,
    // or the comparison in the main test does not know about it.
    add(CourseApi::all);
    add(CourseCategoryApi::all);
    add(ReviewApi::all);
    add(NoteApi::all);
    add(QuestionApi::all);
    add(QuizApi::all);
    add(QuizAttemptApi::all);
    add(CertificateApi::all);
    add(WorkshopApi::all);
    add(SearchApi::all);
    add(HomeApi::all);
    add(MyCoursesApi::all);
    add(StreakApi::all);
    add(BadgeApi::all);
    add(BannerApi::all);
    add(MetaApi::all);
    add(PlaybackApi::all);
    add(PlaybackHeartbeatApi::all);
    add(LessonDownloadApi::all);
    return out;
}

class LearnEndpointsTest : public zuvo::testing::FakeServiceTest {
protected:
    LearnEndpointsTest() {
        // Set in the constructor, so the tokens are in place before a test body asks for its
        // client. Bearer rows expect exactly T1.
        tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>(u"T1"_s, u"R1"_s);
    }
};

} // namespace

// Every learning operation, answered from the shipped fixtures: what goes on the wire, and that
// the fixture decodes into the operation's answer record.
TEST_F(LearnEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsFixture) {
    ServiceApi apis(apiClient());
    // Collects distinct operation names, so that two rows for one operation count once.
    std::set<QByteArray> operations;
    const auto cases = operationCases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The log then holds only this row's request, and the size check below also catches a call
        // that sends twice.
        service().clearRequests();
        bool record = false;
        // An answer that does not decode arrives as an exception, so this line is the check that
        // the fixture fits the record. A failure here ends the whole test, and the trace names the
        // row it stopped at.
        ASSERT_NO_THROW(record = zuvo::testing::waitFor(c.call(apis)));
        EXPECT_EQ(record, c.record);
        const auto requests = service().requests();
        ASSERT_EQ(requests.size(), 1);
        const auto& r = requests[0];
        EXPECT_EQ(r.method, c.method);
        // The endpoint's declaration is checked too, not only what arrived at the service.
        EXPECT_EQ(c.endpoint.method, c.method);
        EXPECT_EQ(c.endpoint.access == Access::bearer, c.bearer);
        EXPECT_EQ(r.rawPath, c.rawPath);
        EXPECT_EQ(r.rawQuery, c.rawQuery);
        if (c.bearer) {
            EXPECT_EQ(r.header("authorization"), QByteArray("Bearer T1"));
        } else {
            EXPECT_FALSE(r.header("authorization").has_value());
        }
        // One rule for all rows: everything but GET carries a key, with or without a body.
        EXPECT_EQ(r.header("idempotency-key").has_value(), c.method != "GET");
        EXPECT_EQ(r.header("content-type").has_value(), c.body.has_value());
        if (c.body) {
            EXPECT_EQ(r.header("content-type").value_or(""), QByteArray("application/json"));
            // Both sides are parsed and written out again, so spacing in the expected text makes
            // no difference.
            EXPECT_EQ(Json::parse(r.body.toStdString()).dump(), c.body->dump());
        } else {
            EXPECT_TRUE(r.body.isEmpty());
        }
        // "coursesIndex without a category" is cut at the first space to "coursesIndex", which is
        // already in the set from the row before.
        operations.insert(QByteArray(c.name).split(' ').first());
    }
    // Every declared operation has its case, and every case calls a declared one.
    const auto declared = declaredEndpoints();
    // Equal counts alone could hide one missing operation behind a surplus one. The loop below
    // finds the missing one, comparing whole endpoints rather than names.
    EXPECT_EQ(operations.size(), declared.size());
    for (const auto& endpoint : declared) {
        EXPECT_TRUE(
            std::ranges::any_of(cases, [&](const auto& c) { return c.endpoint == endpoint; }))
            << endpoint.method << " " << endpoint.path;
    }
}

TEST_F(LearnEndpointsTest, TextPathArgumentsStayOneSegment) {
    // Scripts are matched on the decoded path, so the slash inside "a b/c" looks like a separator
    // here. Whether it was sent as part of one segment shows only in the raw paths checked at the
    // end.
    service().script("GET", "/api/v1/courses/a b/c/reviews",
                     Answer::json(200, R"({"data": [], "meta": {"current_page": 1, "last_page": 1,
                         "total": 0, "sort": "newest", "rating_avg": 0, "rating_count": 0,
                         "distribution": {}}})"));
    service().script("POST", "/api/v1/playback/s 1?x/heartbeat",
                     Answer::json(200, R"({"data": {"expires_at": "t", "heartbeat_seconds": 30,
                         "lesson_completed": false, "course_progress_pct": null}})"));
    // Only the path matters for this one, so a 404 will do; the call then throws, but the request
    // is in the log.
    service().script("GET", "/api/v1/courses/آردوینو",
                     Answer::json(404, R"({"type": "not_found", "title": "x", "status": 404})"));
    ServiceApi apis(apiClient());

    const auto reviews =
        zuvo::testing::waitFor(apis.call(ReviewApi::coursesReviewsIndex, u"a b/c"_s,
                                         ReviewApi::coursesReviewsIndexQuery(u"newest"_s, 1)));
    ASSERT_TRUE(reviews.data.has_value());
    EXPECT_TRUE(reviews.data->meta.distribution.isEmpty());
    const auto beat = zuvo::testing::waitFor(
        apis.call(PlaybackHeartbeatApi::playbackHeartbeat, u"s 1?x"_s,
                  HeartbeatRequest{.positionSeconds = 1, .watchedDeltaSeconds = 1}));
    ASSERT_TRUE(beat.data.has_value());
    // The scripted null becomes an absent value, not a zero.
    EXPECT_FALSE(beat.data->data.courseProgressPct.has_value());
    EXPECT_THROW(zuvo::testing::waitFor(apis.call(CourseApi::coursesShow, u"آردوینو"_s)),
                 TransportError);
    // Empty, "." and ".." never reach the wire.
    for (const QString& bad : {u""_s, u"."_s, u".."_s}) {
        // Percent-encoding would not help with these: an empty segment leaves the path of the
        // list, and the dot segments are resolved away, so ".." would point at the parent path.
        EXPECT_THROW(zuvo::testing::waitFor(apis.call(CourseApi::coursesShow, bad)),
                     TransportError);
    }

    const auto requests = service().requests();
    // The two successful calls and the 404; the three refused arguments must add nothing.
    ASSERT_EQ(requests.size(), 3);
    // In a path the space becomes %20, not the plus sign used in queries, and the slash becomes
    // %2F.
    EXPECT_EQ(requests[0].rawPath, "/api/v1/courses/a%20b%2Fc/reviews");
    EXPECT_EQ(requests[1].rawPath, "/api/v1/playback/s%201%3Fx/heartbeat");
    // The question mark inside the argument was sent as %3F, so it did not start a query.
    EXPECT_EQ(requests[1].rawQuery, "");
    EXPECT_EQ(requests[2].rawPath, "/api/v1/courses/%D8%A2%D8%B1%D8%AF%D9%88%DB%8C%D9%86%D9%88");
}

TEST_F(LearnEndpointsTest, DeletingANoteAcceptsOnlyAnEmptyAnswer) {
    const QByteArray path = "/api/v1/lessons/7/notes/8";
    ServiceApi apis(apiClient());

    // Scripting the same method and path again replaces the earlier answer, which lets one test go
    // through several.
    service().script("DELETE", path, Answer::json(200, ""));
    EXPECT_FALSE(
        zuvo::testing::waitFor(apis.call(NoteApi::lessonsNotesDestroy, 7, 8)).data.has_value());

    // An empty array differs from an empty body: it does decode to a record, one without entries.
    service().script("DELETE", path, Answer::json(200, "[]"));
    const auto empty = zuvo::testing::waitFor(apis.call(NoteApi::lessonsNotesDestroy, 7, 8));
    ASSERT_TRUE(empty.data.has_value());
    EXPECT_TRUE(empty.data->isEmpty());

    // An array with an entry, an object and a string. Even the empty object is refused, so being
    // empty is not enough.
    for (const QByteArray& body : {QByteArray("[1]"), QByteArray("{}"), QByteArray("\"ok\"")}) {
        service().script("DELETE", path, Answer::json(200, body));
        try {
            zuvo::testing::waitFor(apis.call(NoteApi::lessonsNotesDestroy, 7, 8));
            // Reached only when the call returned instead of throwing.
            ADD_FAILURE() << "decoded " << body.toStdString();
        } catch (const TransportError& e) {
            // The status was 200, so the kind speaks of the content and not of a bad response.
            EXPECT_EQ(e.kind(), TransportErrorKind::unknown) << body.toStdString();
        }
    }
}

TEST_F(LearnEndpointsTest, AnAnswerOfTheWrongShapeFailsAsUnknown) {
    ServiceApi apis(apiClient());
    // A dashboard without "badges", and a search whose meta says 10 hits per kind.
    service().script("GET", "/api/v1/me/home",
                     Answer::json(200, R"({"data": {}, "meta": {"pending": 0}})"));
    Json search = Json::parse(R"({"data": {}, "meta": {"query": "q", "types": [], "per_type": 10,
        "returned": 0, "pending": {}}})");
    service().script("GET", "/api/v1/search",
                     Answer::json(200, QByteArray::fromStdString(search.dump())));
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types and could not share one braced list otherwise.
    for (auto call : {+[](const ServiceApi& a) -> QCoro::Task<bool> {
                          co_return hasRecord(co_await a.call(HomeApi::meHome));
                      },
                      +[](const ServiceApi& a) -> QCoro::Task<bool> {
                          co_return hasRecord(
                              co_await a.call(SearchApi::search, SearchApi::searchQuery(u"q"_s)));
                      }}) {
        try {
            zuvo::testing::waitFor(call(apis));
            ADD_FAILURE() << "decoded";
        } catch (const TransportError& e) {
            EXPECT_EQ(e.kind(), TransportErrorKind::unknown);
            // The answer stays attached to the error, which sets a decoding failure apart from a
            // request that got no answer.
            EXPECT_TRUE(e.response().has_value());
            // std::current_exception() refers to the error only while it is being handled, so the
            // mapping has to happen inside this catch block.
            EXPECT_TRUE(
                ErrorMapper::map(std::current_exception())->is<zuvo::core::UnknownFailure>());
        }
    }
}
