/*
 * Drives the home, banner, search and my-courses repositories against a local fake service and
 * checks the domain values that come out. A test either takes the service's own answer or scripts
 * a changed one, then makes the call through run() and reads the result, while the request log
 * shows what was really sent. An answer has to be scripted before the call it is meant for. Both
 * sides of the mapping are covered: odd values that are tolerated and replaced by an empty or
 * default value, and those that fail the whole call.
 */
#include "zuvo_data/src/home/api_home_repositories.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"

using namespace zuvo;
using namespace zuvo::learntest;
using domain::SearchKind;
using zt::Answer;

namespace {

// The four repositories sit on the client that apiClient() gives, so their requests land in the
// same service() log and are told apart there by method and path.
class HomeRepositoriesTest : public LearnRepositoryTest {
protected:
    data::ApiHomeRepository home_{api::HomeApi(apiClient())};
    data::ApiBannerRepository banners_{api::BannerApi(apiClient())};
    data::ApiSearchRepository search_{api::SearchApi(apiClient())};
    data::ApiMyCoursesRepository myCourses_{api::MyCoursesApi(apiClient())};

    // Tests reach the repositories through these references to the interface types, so they depend
    // on what the interface offers and not on the Api classes behind it.
    data::HomeRepository& home() { return home_; }
    data::BannerRepository& banners() { return banners_; }
    data::SearchRepository& search() { return search_; }
    data::MyCoursesRepository& myCourses() { return myCourses_; }

    // A search answer with the given "data" and "pending" (raw JSON texts).
    void scriptSearch(const QByteArray& data, const QByteArray& pending) {
        // Both arguments are pasted in unchanged, so a caller can pass JSON of another type, such
        // as null or a bare number for pending. The rest of meta is fixed: per_type stays 5 and
        // returned stays 1 even when data holds two hits, as in the grouping test, which still
        // succeeds.
        service().script("GET", "/api/v1/search",
                         Answer::json(200, R"({"data":)" + data +
                                               R"(,"meta":{"query":"data","types":[],)"
                                               R"("per_type":5,"returned":1,"pending":)" +
                                               pending + "}}"));
    }

    // Type and title carry values; the other fields are present but null, so a hit made here also
    // shows that nulls are accepted. The texts are not escaped and so must not contain quotes or
    // backslashes.
    static QByteArray hit(const char* type, const char* title) {
        return QByteArray(R"({"type":")") + type + R"(","title":")" + title +
               R"(","slug":null,"id":null,"subtitle":null,"excerpt":null,"cover_url":null,)"
               R"("price":null,"students_count":null,"sku":null,"in_stock":null,)"
               R"("reading_minutes":null,"course_slug":null,"course_title":null,)"
               R"("number":null,"status":null})";
    }
};

TEST_F(HomeRepositoriesTest, HomeMapsEverySection) {
    // Nothing is scripted first, so the values expected below are those of the service's own
    // answer.
    const auto result = run(home().home());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me/home")[0].header("authorization"),
              "Bearer T1");
    const auto& h = result.value();

    ASSERT_TRUE(h.continueLearning.has_value());
    EXPECT_EQ(h.continueLearning->courseSlug, "arduino-basics");
    EXPECT_EQ(h.continueLearning->courseSubtitle,
              QStringLiteral("از روشن کردن یک LED تا ساخت ربات"));
    EXPECT_EQ(h.continueLearning->progressPct, 35);
    EXPECT_EQ(h.continueLearning->lastLessonId, 102);
    EXPECT_EQ(h.continueLearning->lastLessonTitle,
              QStringLiteral("نصب محیط برنامه‌نویسی"));

    // The numbers agree with each other: 12 of 20 minutes is 60 percent, and as 12 is below 20 the
    // goal is not met.
    EXPECT_EQ(h.dailyGoal.minutesWatched, 12);
    EXPECT_EQ(h.dailyGoal.goalMinutes, 20);
    EXPECT_EQ(h.dailyGoal.lessonsCompleted, 1);
    EXPECT_FALSE(h.dailyGoal.goalMet);
    EXPECT_EQ(h.dailyGoal.progressPct, 60);
    EXPECT_EQ(h.streak.current, 4);
    EXPECT_EQ(h.streak.longest, 11);
    EXPECT_TRUE(h.streak.isLive);
    // Seven flags for one week; the four leading true values match the current streak of 4.
    EXPECT_EQ(h.streak.week, (QList<bool>{true, true, true, true, false, false, false}));

    ASSERT_TRUE(h.upcomingWorkshop.has_value());
    EXPECT_EQ(h.upcomingWorkshop->id, 9);
    // 16:30 UTC is 20:00 in Tehran.
    EXPECT_EQ(h.upcomingWorkshop->startsAt, local(2026, 12, 25, 20, 0));
    // QDateTime equality compares the instant alone, so a UTC value for the same moment would pass
    // the check above. The time spec is therefore checked separately.
    EXPECT_EQ(h.upcomingWorkshop->startsAt.timeSpec(), Qt::LocalTime);
    EXPECT_FALSE(h.upcomingWorkshop->hasReminder);

    EXPECT_EQ(h.stats.activeCourses, 1);
    EXPECT_EQ(h.stats.hoursLearned, 14);
    EXPECT_EQ(h.stats.certificates, 1);
    EXPECT_EQ(h.stats.walletBalance, 250000);

    ASSERT_EQ(h.recommended.size(), 1);
    EXPECT_EQ(h.recommended[0].slug, "pcb-design");
    EXPECT_EQ(h.recommended[0].lessonsCount, 24);
    EXPECT_EQ(h.recommended[0].tag, "new");
    // A cover that is not given stays an empty optional instead of turning into an empty text.
    EXPECT_FALSE(h.recommended[0].coverUrl.has_value());
    EXPECT_EQ(h.recommended[0].reason, QStringLiteral("قدم بعدی پس از آردوینو"));
    ASSERT_EQ(h.enrolled.size(), 1);
    EXPECT_EQ(h.enrolled[0].progressPct, 35);
    EXPECT_FALSE(h.enrolled[0].isCompleted);
    ASSERT_EQ(h.popular.size(), 1);
    EXPECT_EQ(h.popular[0].studentsCount, 1011);
    ASSERT_EQ(h.shop.size(), 1);
    EXPECT_EQ(h.shop[0].sku, "ARD-UNO-R3");
    EXPECT_EQ(h.shop[0].imageUrl, "https://cdn.example.invalid/parts/uno.jpg");
    EXPECT_FALSE(h.shop[0].compareAtPrice.has_value());
    ASSERT_EQ(h.blog.size(), 1);
    EXPECT_EQ(h.blog[0].readingMinutes, 7);
    EXPECT_FALSE(h.blog[0].isVideo);
    ASSERT_EQ(h.activity.size(), 1);
    EXPECT_EQ(h.activity[0].icon, "check_circle");
    // Local time again: 21:50 in Tehran is 18:20 UTC.
    EXPECT_EQ(h.activity[0].occurredAt, local(2026, 12, 17, 21, 50));
}

TEST_F(HomeRepositoriesTest, HomeEdgeValues) {
    // Three outcomes are told apart in this test: null in a section that may be absent gives an
    // empty optional, a time that cannot be read gives the epoch, and a required section that is
    // missing fails the call.
    scriptEdited("GET", "/api/v1/me/home", 200, [](api::Json& b) {
        auto& d = b["data"];
        d["continue"]["last_lesson"] = nullptr;
        // The type is compared with its case, so "Video" does not count as a video and "video"
        // does. The second post is a copy of the first, which leaves this field as the one
        // difference between them.
        d["blog"][0]["type"] = "Video";
        d["blog"].push_back(d["blog"][0]);
        d["blog"][1]["type"] = "video";
        d["activity"][0]["occurred_at"] = "yesterday";
        // Adds nine copies of the first badge; the longer list must not make the call fail.
        for (int i = 0; i < 9; ++i) {
            d["badges"]["items"].push_back(d["badges"]["items"][0]);
        }
    });
    auto result = run(home().home());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    ASSERT_TRUE(result.value().continueLearning.has_value());
    // A null last_lesson empties both the id and the title, while the course to continue is still
    // there.
    EXPECT_FALSE(result.value().continueLearning->lastLessonId.has_value());
    EXPECT_FALSE(result.value().continueLearning->lastLessonTitle.has_value());
    EXPECT_FALSE(result.value().blog[0].isVideo);
    EXPECT_TRUE(result.value().blog[1].isVideo);
    // Time zero in local time is what a text such as "yesterday" is mapped to. One bad time does
    // not cost the user the rest of the dashboard.
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::LocalTime);
    EXPECT_EQ(result.value().activity[0].occurredAt, epoch);

    // The keys stay here and their values are null, which these two sections allow. In the last
    // step the key of stats is removed altogether, and that is an error.
    scriptEdited("GET", "/api/v1/me/home", 200, [](api::Json& b) {
        b["data"]["continue"] = nullptr;
        b["data"]["next_workshop"] = nullptr;
    });
    result = run(home().home());
    ASSERT_TRUE(result.isOk());
    EXPECT_FALSE(result.value().continueLearning.has_value());
    EXPECT_FALSE(result.value().upcomingWorkshop.has_value());

    scriptEdited("GET", "/api/v1/me/home", 200,
                 [](api::Json& b) { b["data"]["next_workshop"]["starts_at"] = "soon"; });
    result = run(home().home());
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value().upcomingWorkshop->startsAt, epoch);
    // The fallback has the local time spec too, just like a time that was parsed.
    EXPECT_EQ(result.value().upcomingWorkshop->startsAt.timeSpec(), Qt::LocalTime);

    // A section that is missing fails the whole dashboard.
    scriptEdited("GET", "/api/v1/me/home", 200, [](api::Json& b) { b["data"].erase("stats"); });
    expectUnknown(run(home().home()), "no stats");
}

TEST_F(HomeRepositoriesTest, BannersAreTakenAsListedWithoutTheToken) {
    auto result = run(banners().banners(QStringLiteral("home_hero")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("GET", "/api/v1/banners");
    EXPECT_EQ(sent[0].rawQuery, "placement=home_hero");
    // The other repositories send "Bearer T1" from the same fixture, so a token is at hand and
    // this call leaves it out on purpose.
    EXPECT_FALSE(sent[0].header("authorization").has_value());
    ASSERT_EQ(result.value().size(), 1);
    const auto& b = result.value()[0];
    EXPECT_EQ(b.id, 1);
    EXPECT_EQ(b.placement, "home_hero");
    EXPECT_EQ(b.subtitle, QStringLiteral("۳۰٪ تخفیف همه دوره‌ها"));
    EXPECT_EQ(b.imageUrl, "https://cdn.example.invalid/banners/winter.jpg");
    EXPECT_EQ(b.targetUrl, "https://velmar.example.invalid/courses");

    // Adds a second banner that belongs to another placement. It comes back in its position with
    // its own placement, so the repository does not filter by the placement asked for; a null
    // target is accepted as well.
    scriptEdited("GET", "/api/v1/banners", 200, [](api::Json& body) {
        body["data"].push_back(body["data"][0]);
        body["data"][1]["placement"] = "courses_top";
        body["data"][1]["target_url"] = nullptr;
    });
    result = run(banners().banners(QStringLiteral("home_hero")));
    ASSERT_TRUE(result.isOk());
    ASSERT_EQ(result.value().size(), 2);
    EXPECT_EQ(result.value()[1].placement, "courses_top");
    EXPECT_FALSE(result.value()[1].targetUrl.has_value());
}

TEST_F(HomeRepositoriesTest, SearchGroupsFollowTheKindOrder) {
    auto result = run(search().search(QStringLiteral(" آردوینو uno ")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("GET", "/api/v1/search");
    // The text goes out untrimmed, with spaces as + and the Persian letters as percent-encoded
    // UTF-8. With no kinds asked for, types is sent as a bare name without an equals sign.
    EXPECT_EQ(sent[0].rawQuery, "q=+%D8%A2%D8%B1%D8%AF%D9%88%DB%8C%D9%86%D9%88+uno+&types");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");
    const auto& r = result.value();
    // This query comes from the answer's meta, not from the text that was sent, which is why uno
    // and the outer spaces are missing.
    EXPECT_EQ(r.query, QStringLiteral("آردوینو"));
    EXPECT_EQ(r.returned, 4);
    EXPECT_TRUE(r.pending.isEmpty());
    // The empty "tickets" list makes no group.
    ASSERT_EQ(r.groups.size(), 4);
    EXPECT_EQ(r.groups[0].kind, SearchKind::courses);
    EXPECT_EQ(r.groups[1].kind, SearchKind::parts);
    EXPECT_EQ(r.groups[2].kind, SearchKind::posts);
    EXPECT_EQ(r.groups[3].kind, SearchKind::lessons);
    // Which fields are filled depends on the kind: the course has a slug and a price but no
    // excerpt, the part has a sku but no slug.
    const auto& course = r.groups[0].hits[0];
    EXPECT_EQ(course.kind, SearchKind::courses);
    EXPECT_EQ(course.slug, "arduino-basics");
    EXPECT_EQ(course.id, 1);
    EXPECT_EQ(course.price, 1490000);
    EXPECT_FALSE(course.excerpt.has_value());
    const auto& part = r.groups[1].hits[0];
    EXPECT_EQ(part.sku, "ARD-UNO-R3");
    EXPECT_EQ(part.inStock, true);
    EXPECT_FALSE(part.slug.has_value());
    EXPECT_EQ(r.groups[2].hits[0].readingMinutes, 7);
    EXPECT_EQ(r.groups[2].hits[0].excerpt,
              QStringLiteral("ایده‌هایی ساده برای آخر هفته"));
    EXPECT_EQ(r.groups[3].hits[0].courseSlug, "arduino-basics");

    // Received as posts, courses, parts: grouped as courses, then posts.
    scriptSearch(R"({"posts":[)" + hit("post", "p") + R"(],"courses":[)" + hit("course", "c") +
                     R"(],"parts":[]})",
                 "{}");
    result = run(search().search(QStringLiteral("data")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    // The empty parts list gives no group, which leaves two of the three lists received.
    ASSERT_EQ(result.value().groups.size(), 2);
    EXPECT_EQ(result.value().groups[0].kind, SearchKind::courses);
    EXPECT_EQ(result.value().groups[0].hits[0].title, "c");
    EXPECT_EQ(result.value().groups[1].kind, SearchKind::posts);
    // The kind is taken from the key of the list, posts, and not from the hit's own type, which is
    // the singular post.
    EXPECT_EQ(result.value().groups[1].hits[0].kind, SearchKind::posts);

    // A hit's own type is not read; unknown kinds are ignored.
    scriptSearch(R"({"workshops":[)" + hit("course", "w") + "]}", "{}");
    result = run(search().search(QStringLiteral("data")));
    ASSERT_TRUE(result.isOk());
    // One hit was received, but under a key that is no known kind, so the result still counts as
    // empty.
    EXPECT_TRUE(result.value().isEmpty());
}

TEST_F(HomeRepositoriesTest, PendingValuesBecomeTexts) {
    // Entries are expected in the order received, z before a, so they must not be sorted. A text
    // loses its quotes, while other values become compact JSON: {"k": 1} turns into {"k":1} and
    // null into the text null. When pending is a list, a number or a text there are no entries,
    // yet the search succeeds.
    const struct {
        QByteArray pending;
        QList<std::pair<QString, QString>> expected;
    } cases[] = {
        {R"({"lessons": 2, "tickets": null})", {{"lessons", "2"}, {"tickets", "null"}}},
        {R"({"z": "text", "a": true, "n": 2.5, "o": {"k": 1}})",
         {{"z", "text"}, {"a", "true"}, {"n", "2.5"}, {"o", R"({"k":1})"}}},
        {R"([1, 2])", {}},
        {R"(3)", {}},
        {R"("soon")", {}},
    };
    for (const auto& c : cases) {
        scriptSearch("{}", c.pending);
        const auto result = run(search().search(QStringLiteral("data")));
        ASSERT_TRUE(result.isOk()) << c.pending.constData();
        EXPECT_EQ(result.value().pending.entries(), c.expected) << c.pending.constData();
    }

    // Null is treated differently from a list, number or text: it fails the call.
    scriptSearch("{}", "null");
    expectUnknown(run(search().search(QStringLiteral("data"))), "pending null");
    // Written out in full because scriptSearch fixes per_type at 5. With 6 the whole answer is
    // refused.
    service().script("GET", "/api/v1/search",
                     Answer::json(200, R"({"data":{},"meta":{"query":"q","types":[],)"
                                       R"("per_type":6,"returned":0,"pending":{}}})"));
    expectUnknown(run(search().search(QStringLiteral("data"))), "per_type 6");
}

TEST_F(HomeRepositoriesTest, EnrolledCoursesWithTheCountsOfEveryFilter) {
    auto result = run(myCourses().enrolled(domain::MyCoursesFilter::completed));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("GET", "/api/v1/me/courses");
    EXPECT_EQ(sent[0].rawQuery, "filter=completed");
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");
    const auto& e = result.value();
    // The course stands at 35 percent although completed ones were asked for. The repository
    // passes on what the service answers and does no filtering of its own.
    ASSERT_EQ(e.items.size(), 1);
    EXPECT_EQ(e.items[0].slug, "arduino-basics");
    EXPECT_EQ(e.items[0].title, QStringLiteral("آموزش مقدماتی آردوینو"));
    EXPECT_EQ(e.items[0].coverUrl, "https://cdn.example.invalid/covers/arduino-basics.jpg");
    EXPECT_EQ(e.items[0].progressPct, 35);
    EXPECT_EQ(e.items[0].watchedMinutes, 64);
    EXPECT_EQ(e.items[0].durationMinutes, 185);
    EXPECT_EQ(e.items[0].lastLessonId, 102);
    // The counts cover all three filters whichever one was asked for, so completed can be 0 beside
    // a list with an item in it.
    EXPECT_EQ(e.counts.all, 1);
    EXPECT_EQ(e.counts.learning, 1);
    EXPECT_EQ(e.counts.completed, 0);

    scriptEdited("GET", "/api/v1/me/courses", 200, [](api::Json& b) {
        b["data"][0]["last_lesson_id"] = nullptr;
        b["data"][0]["last_lesson_title"] = nullptr;
        b["data"][0]["course"]["subtitle"] = nullptr;
    });
    result = run(myCourses().enrolled(domain::MyCoursesFilter::all));
    ASSERT_TRUE(result.isOk());
    // The log still holds the request of the first call, so the newest one is read with last().
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me/courses").last().rawQuery, "filter=all");
    EXPECT_FALSE(result.value().items[0].lastLessonId.has_value());
    EXPECT_FALSE(result.value().items[0].lastLessonTitle.has_value());
    EXPECT_FALSE(result.value().items[0].subtitle.has_value());

    // Status 200 with an empty body is not read as an empty list of courses; it is a failure.
    service().script("GET", "/api/v1/me/courses", Answer::json(200, ""));
    expectUnknown(run(myCourses().enrolled(domain::MyCoursesFilter::learning)), "empty body");
}

} // namespace
