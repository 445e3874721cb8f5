#include "zuvo_api/src/api/badge_api.h"
#include "zuvo_api/src/api/banner_api.h"
#include "zuvo_api/src/api/certificate_api.h"
#include "zuvo_api/src/api/course_api.h"
#include "zuvo_api/src/api/course_category_api.h"
#include "zuvo_api/src/api/home_api.h"
#include "zuvo_api/src/api/lesson_download_api.h"
#include "zuvo_api/src/api/meta_api.h"
#include "zuvo_api/src/api/my_courses_api.h"
#include "zuvo_api/src/api/note_api.h"
#include "zuvo_api/src/api/playback_api.h"
#include "zuvo_api/src/api/playback_heartbeat_api.h"
#include "zuvo_api/src/api/question_api.h"
#include "zuvo_api/src/api/quiz_api.h"
#include "zuvo_api/src/api/quiz_attempt_api.h"
#include "zuvo_api/src/api/review_api.h"
#include "zuvo_api/src/api/search_api.h"
#include "zuvo_api/src/api/streak_api.h"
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

struct Apis {
    explicit Apis(const std::shared_ptr<HttpClient>& c)
        : course(c), category(c), review(c), note(c), question(c), quiz(c), attempt(c),
          certificate(c), workshop(c), search(c), home(c), myCourses(c), streak(c), badge(c),
          banner(c), meta(c), playback(c), heartbeat(c), download(c) {}
    CourseApi course;
    CourseCategoryApi category;
    ReviewApi review;
    NoteApi note;
    QuestionApi question;
    QuizApi quiz;
    QuizAttemptApi attempt;
    CertificateApi certificate;
    WorkshopApi workshop;
    SearchApi search;
    HomeApi home;
    MyCoursesApi myCourses;
    StreakApi streak;
    BadgeApi badge;
    BannerApi banner;
    MetaApi meta;
    PlaybackApi playback;
    PlaybackHeartbeatApi heartbeat;
    LessonDownloadApi download;
};

// Calls one operation; true when the answer carried a record.
using Call = std::function<QCoro::Task<bool>(Apis&)>;

QuizSubmissionRequest oneAnswer() {
    return QuizSubmissionRequest{.answers = {{.questionId = 801, .optionIds = {902}}}};
}

template <typename T> bool hasRecord(const ApiResponse<T>& r) {
    return r.data.has_value();
}

struct OperationCase {
    const char* name;
    EndpointInfo endpoint;
    Call call;
    QByteArray method;
    QByteArray rawPath;
    QByteArray rawQuery;
    bool bearer;
    // The JSON body sent; none for an operation without one.
    std::optional<Json> body;
    bool record = true;
};

std::vector<OperationCase> operationCases() {
    return {
        {"coursesIndex", CourseEndpoints::coursesIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(
                 co_await a.course.coursesIndex(u"design"_s, CourseSort::popular, 2));
         },
         "GET", "/api/v1/courses", "q&category=design&level&tag&sort=popular&page=2&per_page=12",
         true, std::nullopt},
        {"coursesIndex without a category", CourseEndpoints::coursesIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(
                 co_await a.course.coursesIndex(std::nullopt, CourseSort::expensive, 1));
         },
         "GET", "/api/v1/courses", "q&category&level&tag&sort=expensive&page=1&per_page=12", true,
         std::nullopt},
        {"coursesShow", CourseEndpoints::coursesShow,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.course.coursesShow(u"arduino-basics"_s));
         },
         "GET", "/api/v1/courses/arduino-basics", "", true, std::nullopt},
        {"courseCategoriesIndex", CourseCategoryEndpoints::courseCategoriesIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.category.courseCategoriesIndex());
         },
         "GET", "/api/v1/course-categories", "", false, std::nullopt},
        {"coursesReviewsIndex", ReviewEndpoints::coursesReviewsIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(
                 co_await a.review.coursesReviewsIndex(u"arduino-basics"_s, u"newest"_s, 1));
         },
         "GET", "/api/v1/courses/arduino-basics/reviews", "sort=newest&page=1", true, std::nullopt},
        {"coursesReviewsStore", ReviewEndpoints::coursesReviewsStore,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call = a.review.coursesReviewsStore(
                 u"arduino-basics"_s, ReviewRequest{.rating = 5, .body = u"عالی"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/courses/arduino-basics/reviews", "", true,
         Json::parse(R"({"rating": 5, "body": "عالی"})")},
        {"lessonsNotesIndex", NoteEndpoints::lessonsNotesIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.note.lessonsNotesIndex(101));
         },
         "GET", "/api/v1/lessons/101/notes", "", true, std::nullopt},
        {"lessonsNotesStore", NoteEndpoints::lessonsNotesStore,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call =
                 a.note.lessonsNotesStore(101, NoteRequest{.body = u"n"_s, .timestampSeconds = 95});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/notes", "", true,
         Json::parse(R"({"body": "n", "timestamp_seconds": 95})")},
        {"lessonsNotesUpdate", NoteEndpoints::lessonsNotesUpdate,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call = a.note.lessonsNotesUpdate(101, 501, NoteRequest{.body = u"n2"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "PATCH", "/api/v1/lessons/101/notes/501", "", true, Json::parse(R"({"body": "n2"})")},
        {"lessonsNotesDestroy", NoteEndpoints::lessonsNotesDestroy,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.note.lessonsNotesDestroy(101, 501));
         },
         "DELETE", "/api/v1/lessons/101/notes/501", "", true, std::nullopt, false},
        {"lessonsQuestionsIndex", QuestionEndpoints::lessonsQuestionsIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.question.lessonsQuestionsIndex(101, 2));
         },
         "GET", "/api/v1/lessons/101/questions", "page=2", true, std::nullopt},
        {"lessonsQuestionsStore", QuestionEndpoints::lessonsQuestionsStore,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call = a.question.lessonsQuestionsStore(
                 101, QuestionRequest{.body = u"q"_s, .parentId = 601});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/questions", "", true,
         Json::parse(R"({"body": "q", "parent_id": 601})")},
        {"quizzesShow", QuizEndpoints::quizzesShow,
         [](Apis& a) -> QCoro::Task<bool> { co_return hasRecord(co_await a.quiz.quizzesShow(31)); },
         "GET", "/api/v1/quizzes/31", "", true, std::nullopt},
        {"quizzesAttemptsStore", QuizAttemptEndpoints::quizzesAttemptsStore,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.attempt.quizzesAttemptsStore(31));
         },
         "POST", "/api/v1/quizzes/31/attempts", "", true, std::nullopt},
        {"quizzesAttemptsSubmit", QuizAttemptEndpoints::quizzesAttemptsSubmit,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.attempt.quizzesAttemptsSubmit(31, 77, oneAnswer()));
         },
         "POST", "/api/v1/quizzes/31/attempts/77/submit", "", true,
         Json::parse(R"({"answers": [{"question_id": 801, "option_ids": [902]}]})")},
        {"meCertificates", CertificateEndpoints::meCertificates,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.certificate.meCertificates());
         },
         "GET", "/api/v1/me/certificates", "", true, std::nullopt},
        {"workshopsShow", WorkshopEndpoints::workshopsShow,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.workshop.workshopsShow(9));
         },
         "GET", "/api/v1/workshops/9", "", true, std::nullopt},
        {"workshopsReminderSet", WorkshopEndpoints::workshopsReminderSet,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.workshop.workshopsReminderSet(9));
         },
         "POST", "/api/v1/workshops/9/reminder", "", true, std::nullopt},
        {"workshopsReminderClear", WorkshopEndpoints::workshopsReminderClear,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.workshop.workshopsReminderClear(9));
         },
         "DELETE", "/api/v1/workshops/9/reminder", "", true, std::nullopt},
        {"search", SearchEndpoints::search,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.search.search(u"آردوینو مقدماتی"_s));
         },
         "GET", "/api/v1/search",
         "q=%D8%A2%D8%B1%D8%AF%D9%88%DB%8C%D9%86%D9%88+%D9%85%D9%82%D8%AF%D9%85%D8%A7%D8%AA%DB%8C&"
         "types",
         true, std::nullopt},
        {"meHome", HomeEndpoints::meHome,
         [](Apis& a) -> QCoro::Task<bool> { co_return hasRecord(co_await a.home.meHome()); }, "GET",
         "/api/v1/me/home", "", true, std::nullopt},
        {"meCourses", MyCoursesEndpoints::meCourses,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.myCourses.meCourses(u"learning"_s));
         },
         "GET", "/api/v1/me/courses", "filter=learning", true, std::nullopt},
        {"meStreak", StreakEndpoints::meStreak,
         [](Apis& a) -> QCoro::Task<bool> { co_return hasRecord(co_await a.streak.meStreak()); },
         "GET", "/api/v1/me/streak", "", true, std::nullopt},
        {"meGoalUpdate", StreakEndpoints::meGoalUpdate,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call = a.streak.meGoalUpdate(MeGoalUpdateRequest{.dailyMinutes = 30});
             co_return hasRecord(co_await std::move(call));
         },
         "PATCH", "/api/v1/me/goal", "", true, Json::parse(R"({"daily_minutes": 30})")},
        {"meBadges", BadgeEndpoints::meBadges,
         [](Apis& a) -> QCoro::Task<bool> { co_return hasRecord(co_await a.badge.meBadges()); },
         "GET", "/api/v1/me/badges", "", true, std::nullopt},
        {"bannersIndex", BannerEndpoints::bannersIndex,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.banner.bannersIndex(u"home_hero"_s));
         },
         "GET", "/api/v1/banners", "placement=home_hero", false, std::nullopt},
        {"metaEnums", MetaEndpoints::metaEnums,
         [](Apis& a) -> QCoro::Task<bool> { co_return hasRecord(co_await a.meta.metaEnums()); },
         "GET", "/api/v1/meta/enums", "", false, std::nullopt},
        {"lessonsPlayback", PlaybackEndpoints::lessonsPlayback,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call =
                 a.playback.lessonsPlayback(101, PlaybackRequest{.deviceUid = u"dev-1"_s,
                                                                 .platform = Platform::windows,
                                                                 .appVersion = u"1.0.0+1"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/playback", "", true,
         Json::parse(
             R"({"device_uid": "dev-1", "platform": "windows", "app_version": "1.0.0+1"})")},
        {"playbackHeartbeat", PlaybackHeartbeatEndpoints::playbackHeartbeat,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call = a.heartbeat.playbackHeartbeat(u"ps-demo-1"_s,
                                                       HeartbeatRequest{.positionSeconds = 120,
                                                                        .watchedDeltaSeconds = 30,
                                                                        .token = u"pt-demo-1"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/playback/ps-demo-1/heartbeat", "", false,
         Json::parse(
             R"({"position_seconds": 120, "watched_delta_seconds": 30, "token": "pt-demo-1"})")},
        {"lessonsDownload", LessonDownloadEndpoints::lessonsDownload,
         [](Apis& a) -> QCoro::Task<bool> {
             auto call =
                 a.download.lessonsDownload(101, OfflineDownloadRequest{.deviceUid = u"dev-1"_s});
             co_return hasRecord(co_await std::move(call));
         },
         "POST", "/api/v1/lessons/101/download", "", true,
         Json::parse(R"({"device_uid": "dev-1"})")},
        {"lessonsDownloadRelease", LessonDownloadEndpoints::lessonsDownloadRelease,
         [](Apis& a) -> QCoro::Task<bool> {
             co_return hasRecord(co_await a.download.lessonsDownloadRelease(101, u"dev 1/ü"_s));
         },
         "DELETE", "/api/v1/lessons/101/download", "device_uid=dev+1%2F%C3%BC", true, std::nullopt},
    };
}

// Every learning operation the endpoint classes declare.
std::vector<EndpointInfo> declaredEndpoints() {
    std::vector<EndpointInfo> out;
    auto add = [&out](const auto& all) { out.insert(out.end(), std::begin(all), std::end(all)); };
    add(CourseEndpoints::all);
    add(CourseCategoryEndpoints::all);
    add(ReviewEndpoints::all);
    add(NoteEndpoints::all);
    add(QuestionEndpoints::all);
    add(QuizEndpoints::all);
    add(QuizAttemptEndpoints::all);
    add(CertificateEndpoints::all);
    add(WorkshopEndpoints::all);
    add(SearchEndpoints::all);
    add(HomeEndpoints::all);
    add(MyCoursesEndpoints::all);
    add(StreakEndpoints::all);
    add(BadgeEndpoints::all);
    add(BannerEndpoints::all);
    add(MetaEndpoints::all);
    add(PlaybackEndpoints::all);
    add(PlaybackHeartbeatEndpoints::all);
    add(LessonDownloadEndpoints::all);
    return out;
}

class LearnEndpointsTest : public zuvo::testing::FakeServiceTest {
protected:
    LearnEndpointsTest() {
        tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>(u"T1"_s, u"R1"_s);
    }
};

} // namespace

// Every learning operation, answered from the shipped fixtures: what goes on the wire, and that
// the fixture decodes into the operation's answer record.
TEST_F(LearnEndpointsTest, EveryOperationSendsItsRequestAndDecodesItsFixture) {
    Apis apis(apiClient());
    std::set<QByteArray> operations;
    const auto cases = operationCases();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        service().clearRequests();
        bool record = false;
        ASSERT_NO_THROW(record = zuvo::testing::waitFor(c.call(apis)));
        EXPECT_EQ(record, c.record);
        const auto requests = service().requests();
        ASSERT_EQ(requests.size(), 1);
        const auto& r = requests[0];
        EXPECT_EQ(r.method, c.method);
        EXPECT_EQ(c.endpoint.method, c.method);
        EXPECT_EQ(c.endpoint.access == Access::bearer, c.bearer);
        EXPECT_EQ(r.rawPath, c.rawPath);
        EXPECT_EQ(r.rawQuery, c.rawQuery);
        if (c.bearer) {
            EXPECT_EQ(r.header("authorization"), QByteArray("Bearer T1"));
        } else {
            EXPECT_FALSE(r.header("authorization").has_value());
        }
        EXPECT_EQ(r.header("idempotency-key").has_value(), c.method != "GET");
        EXPECT_EQ(r.header("content-type").has_value(), c.body.has_value());
        if (c.body) {
            EXPECT_EQ(r.header("content-type").value_or(""), QByteArray("application/json"));
            EXPECT_EQ(Json::parse(r.body.toStdString()).dump(), c.body->dump());
        } else {
            EXPECT_TRUE(r.body.isEmpty());
        }
        operations.insert(QByteArray(c.name).split(' ').first());
    }
    // Every declared operation has its case, and every case calls a declared one.
    const auto declared = declaredEndpoints();
    EXPECT_EQ(operations.size(), declared.size());
    for (const auto& endpoint : declared) {
        EXPECT_TRUE(
            std::ranges::any_of(cases, [&](const auto& c) { return c.endpoint == endpoint; }))
            << endpoint.method << " " << endpoint.path;
    }
}

TEST_F(LearnEndpointsTest, TextPathArgumentsStayOneSegment) {
    service().script("GET", "/api/v1/courses/a b/c/reviews",
                     Answer::json(200, R"({"data": [], "meta": {"current_page": 1, "last_page": 1,
                         "total": 0, "sort": "newest", "rating_avg": 0, "rating_count": 0,
                         "distribution": {}}})"));
    service().script("POST", "/api/v1/playback/s 1?x/heartbeat",
                     Answer::json(200, R"({"data": {"expires_at": "t", "heartbeat_seconds": 30,
                         "lesson_completed": false, "course_progress_pct": null}})"));
    service().script("GET", "/api/v1/courses/آردوینو",
                     Answer::json(404, R"({"type": "not_found", "title": "x", "status": 404})"));
    Apis apis(apiClient());

    const auto reviews =
        zuvo::testing::waitFor(apis.review.coursesReviewsIndex(u"a b/c"_s, u"newest"_s, 1));
    ASSERT_TRUE(reviews.data.has_value());
    EXPECT_TRUE(reviews.data->meta.distribution.isEmpty());
    const auto beat = zuvo::testing::waitFor(apis.heartbeat.playbackHeartbeat(
        u"s 1?x"_s, HeartbeatRequest{.positionSeconds = 1, .watchedDeltaSeconds = 1}));
    ASSERT_TRUE(beat.data.has_value());
    EXPECT_FALSE(beat.data->data.courseProgressPct.has_value());
    EXPECT_THROW(zuvo::testing::waitFor(apis.course.coursesShow(u"آردوینو"_s)), TransportError);
    // Empty, "." and ".." never reach the wire.
    for (const QString& bad : {u""_s, u"."_s, u".."_s}) {
        EXPECT_THROW(zuvo::testing::waitFor(apis.course.coursesShow(bad)), TransportError);
    }

    const auto requests = service().requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_EQ(requests[0].rawPath, "/api/v1/courses/a%20b%2Fc/reviews");
    EXPECT_EQ(requests[1].rawPath, "/api/v1/playback/s%201%3Fx/heartbeat");
    EXPECT_EQ(requests[1].rawQuery, "");
    EXPECT_EQ(requests[2].rawPath, "/api/v1/courses/%D8%A2%D8%B1%D8%AF%D9%88%DB%8C%D9%86%D9%88");
}

TEST_F(LearnEndpointsTest, DeletingANoteAcceptsOnlyAnEmptyAnswer) {
    const QByteArray path = "/api/v1/lessons/7/notes/8";
    Apis apis(apiClient());

    service().script("DELETE", path, Answer::json(200, ""));
    EXPECT_FALSE(zuvo::testing::waitFor(apis.note.lessonsNotesDestroy(7, 8)).data.has_value());

    service().script("DELETE", path, Answer::json(200, "[]"));
    const auto empty = zuvo::testing::waitFor(apis.note.lessonsNotesDestroy(7, 8));
    ASSERT_TRUE(empty.data.has_value());
    EXPECT_TRUE(empty.data->isEmpty());

    for (const QByteArray& body : {QByteArray("[1]"), QByteArray("{}"), QByteArray("\"ok\"")}) {
        service().script("DELETE", path, Answer::json(200, body));
        try {
            zuvo::testing::waitFor(apis.note.lessonsNotesDestroy(7, 8));
            ADD_FAILURE() << "decoded " << body.toStdString();
        } catch (const TransportError& e) {
            EXPECT_EQ(e.kind(), TransportErrorKind::unknown) << body.toStdString();
        }
    }
}

TEST_F(LearnEndpointsTest, AnAnswerOfTheWrongShapeFailsAsUnknown) {
    Apis apis(apiClient());
    // A dashboard without "badges", and a search whose meta says 10 hits per kind.
    service().script("GET", "/api/v1/me/home",
                     Answer::json(200, R"({"data": {}, "meta": {"pending": 0}})"));
    Json search = Json::parse(R"({"data": {}, "meta": {"query": "q", "types": [], "per_type": 10,
        "returned": 0, "pending": {}}})");
    service().script("GET", "/api/v1/search",
                     Answer::json(200, QByteArray::fromStdString(search.dump())));
    for (auto call :
         {+[](Apis& a) -> QCoro::Task<bool> { co_return hasRecord(co_await a.home.meHome()); },
          +[](Apis& a) -> QCoro::Task<bool> {
              co_return hasRecord(co_await a.search.search(u"q"_s));
          }}) {
        try {
            zuvo::testing::waitFor(call(apis));
            ADD_FAILURE() << "decoded";
        } catch (const TransportError& e) {
            EXPECT_EQ(e.kind(), TransportErrorKind::unknown);
            EXPECT_TRUE(e.response().has_value());
            EXPECT_TRUE(
                ErrorMapper::map(std::current_exception())->is<zuvo::core::UnknownFailure>());
        }
    }
}
