/*
 * Drives the course catalogue and review repositories against a local test service and checks both
 * sides of a call: the request that went out and the value or failure that came back. Where a test
 * scripts nothing, the replies are the shipped fixtures, so the literal ids, prices and texts
 * expected here must change together with those files. Edge cases script a reply first, either an
 * edited copy of a fixture or a body written by hand, and then make the call it answers. Results
 * are checked with isOk() or isErr() before their value or failure is read.
 */
#include "zuvo_data/src/catalog/api_catalog_repository.h"
#include "zuvo_data/tests/catalog/learn_test_support.h"

using namespace zuvo;
using namespace zuvo::learntest;
using domain::CourseSort;
using domain::LessonState;
using zt::Answer;

namespace {

class CatalogRepositoryTest : public LearnRepositoryTest {
protected:
    // These initialisers call apiClient(), which works because the base fixture is fully
    // constructed before the members of this class.
    data::ApiCatalogRepository catalog_{api::CourseApi(apiClient()),
                                        api::CourseCategoryApi(apiClient())};
    data::ApiReviewRepository reviews_{api::ReviewApi(apiClient())};
    data::CatalogRepository& catalog() { return catalog_; }
    // The tests see only the interface, so the one-argument call in
    // ReviewsDefaultToTheFirstHelpfulPage gets the defaults that ReviewRepository gives, not ones
    // from the implementation.
    data::ReviewRepository& reviews() { return reviews_; }
};

TEST_F(CatalogRepositoryTest, CoursesSendOnlyCategorySortAndPage) {
    const struct {
        domain::CourseQuery query;
        // Compared as raw bytes, so key order and escaping count. A filter without a value still
        // goes out as a bare key: with no category the query holds "category" and no "=". In the
        // third case each Persian letter becomes two escaped UTF-8 bytes and the space becomes
        // "+".
        QByteArray sent;
    } cases[] = {
        {{QStringLiteral("design"), CourseSort::popular, 2},
         "q&category=design&level&tag&sort=popular&page=2&per_page=12"},
        {{std::nullopt, CourseSort::cheap, 1},
         "q&category&level&tag&sort=cheap&page=1&per_page=12"},
        {{QStringLiteral("طراحی مدار"), CourseSort::rating, 3},
         "q&category=%D8%B7%D8%B1%D8%A7%D8%AD%DB%8C+%D9%85%D8%AF%D8%A7%D8%B1&level&tag&sort=rating&"
         "page=3&per_page=12"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(run(catalog().courses(c.query)).isOk());
        // Requests from the earlier cases are still recorded, so last() picks the one this case
        // has just made.
        const auto sent = service().requestsTo("GET", "/api/v1/courses").last();
        EXPECT_EQ(sent.rawQuery, c.sent);
        EXPECT_EQ(sent.header("authorization"), "Bearer T1");
    }
}

TEST_F(CatalogRepositoryTest, CoursePageMapsEveryCardInOrder) {
    const auto result = run(catalog().courses({}));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& page = result.value();
    // Stops the test before items[0] to items[2] are indexed on a shorter list. The inner
    // parentheses keep the commas in the braces from splitting the macro's arguments.
    ASSERT_EQ(zt::countsOf(page), (zt::PageCounts{1, 1, 3, 3}));

    const auto& first = page.items[0];
    EXPECT_EQ(first.id, 1);
    EXPECT_EQ(first.slug, "arduino-basics");
    EXPECT_EQ(first.title, QStringLiteral("آموزش مقدماتی آردوینو"));
    EXPECT_EQ(first.price, 1490000);
    // 4.8 has no exact binary form, hence the tolerant comparison; the 4.0 further down is exact
    // and can use EXPECT_EQ.
    EXPECT_DOUBLE_EQ(first.ratingAvg, 4.8);
    EXPECT_EQ(first.ratingCount, 121);
    EXPECT_EQ(first.durationMinutes, 185);
    EXPECT_EQ(first.lessonsCount, 6);
    EXPECT_TRUE(first.isOwned);
    EXPECT_FALSE(first.isInCart);
    EXPECT_EQ(first.level, "beginner");
    EXPECT_EQ(first.tag, "bestseller");
    // An empty optional is never equal to a number, so this also proves that the value is present.
    EXPECT_EQ(first.compareAtPrice, 1990000);
    EXPECT_TRUE(first.isDiscounted);
    EXPECT_EQ(first.studentsCount, 937);
    EXPECT_EQ(first.coverUrl, "https://cdn.example.invalid/covers/arduino-basics.jpg");

    // On the second card the missing old price and cover must stay empty optionals, not turn into
    // 0 or an empty text.
    EXPECT_EQ(page.items[1].slug, "pcb-design");
    EXPECT_FALSE(page.items[1].compareAtPrice.has_value());
    EXPECT_FALSE(page.items[1].coverUrl.has_value());
    // An integer rating is a real 4.0; a null tag is absent.
    EXPECT_EQ(page.items[2].ratingAvg, 4.0);
    EXPECT_FALSE(page.items[2].tag.has_value());
}

TEST_F(CatalogRepositoryTest, CourseDetailCarriesChaptersLessonsQuizzesAndParts) {
    const auto result = run(catalog().course(QStringLiteral("arduino-basics")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    // A count of one shows that the detail is not fetched twice to fill the nested lists.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/courses/arduino-basics").size(), 1);
    const auto& d = result.value();
    EXPECT_EQ(d.summary.slug, "arduino-basics");
    EXPECT_EQ(d.instructorName, QStringLiteral("مهندس سارا کاظمی"));
    EXPECT_EQ(d.accessType, "lifetime");
    EXPECT_FALSE(d.accessDays.has_value());
    // This is the id of the first lesson in the first chapter, the same lesson that is checked
    // below to be a free preview.
    EXPECT_EQ(d.previewLessonId, 101);

    ASSERT_EQ(d.chapters.size(), 2);
    EXPECT_EQ(d.chapters[0].title, QStringLiteral("شروع کار"));
    EXPECT_EQ(d.chapters[0].position, 1);
    EXPECT_EQ(d.chapters[0].durationMinutes, 62);
    EXPECT_EQ(d.chapters[0].lessonsCount, 3);
    const auto& lessons = d.chapters[0].lessons;
    ASSERT_EQ(lessons.size(), 3);
    EXPECT_EQ(lessons[0].id, 101);
    // A lesson's duration stays the text that was sent, while a chapter's is a number of minutes.
    EXPECT_EQ(lessons[0].duration, "10:10");
    EXPECT_EQ(lessons[0].state, LessonState::done);
    EXPECT_EQ(lessons[1].state, LessonState::current);
    EXPECT_EQ(lessons[2].state, LessonState::locked);
    EXPECT_TRUE(lessons[0].isFreePreview);
    ASSERT_EQ(lessons[0].attachments.size(), 1);
    EXPECT_EQ(lessons[0].attachments[0].id, "att-1");
    EXPECT_EQ(lessons[0].attachments[0].mime, "application/pdf");
    EXPECT_EQ(lessons[0].attachments[0].sizeBytes, 248000);
    EXPECT_EQ(d.chapters[1].lessons.last().id, 106);

    ASSERT_EQ(d.quizzes.size(), 1);
    EXPECT_EQ(d.quizzes[0].id, 31);
    // Quizzes sit in a list beside the chapters and refer to their chapter by id; they are not
    // nested inside it.
    EXPECT_EQ(d.quizzes[0].chapterId, 11);
    EXPECT_EQ(d.quizzes[0].questionCount, 2);
    EXPECT_EQ(d.quizzes[0].timeLimitMinutes, 10);
    EXPECT_EQ(d.quizzes[0].attemptsRemaining, 3);
    // No score yet must stay distinguishable from a score of 0.
    EXPECT_FALSE(d.quizzes[0].bestScore.has_value());
    EXPECT_FALSE(d.quizzes[0].passed);

    EXPECT_EQ(d.includes.size(), 3);
    ASSERT_EQ(d.requiredParts.size(), 1);
    EXPECT_EQ(d.requiredParts[0].name, QStringLiteral("برد آردوینو UNO R3"));
    EXPECT_EQ(d.requiredParts[0].price, 890000);
    ASSERT_EQ(d.kits.size(), 1);
    EXPECT_EQ(d.kits[0].price, 1650000);
}

TEST_F(CatalogRepositoryTest, CourseDetailEdgeValues) {
    // The edits change a freshly parsed copy, so the fixture on disk and the other tests are
    // unaffected.
    scriptEdited("GET", "/api/v1/courses/arduino-basics", 200, [](api::Json& b) {
        auto& d = b["data"];
        d["instructor"]["name"] = nullptr;
        d["access_days"] = 90;
        // State names are matched exactly. "Done" with a capital and the unknown "watching" both
        // have to come out as locked, so an unrecognised state does not open a lesson.
        d["chapters"][0]["lessons"][0]["state"] = "Done";
        d["chapters"][0]["lessons"][1]["state"] = "watching";
        // Erases by index: the second chapter goes and the first, whose lessons are edited above,
        // remains.
        d["chapters"].erase(1);
        d["required_parts"][0]["stock_state"] = "out_of_stock";
        d["required_parts"][0]["is_purchasable"] = false;
    });
    auto result = run(catalog().course(QStringLiteral("arduino-basics")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_FALSE(result.value().instructorName.has_value());
    EXPECT_EQ(result.value().accessDays, 90);
    ASSERT_EQ(result.value().chapters.size(), 1);
    EXPECT_EQ(result.value().chapters[0].lessons[0].state, LessonState::locked);
    EXPECT_EQ(result.value().chapters[0].lessons[1].state, LessonState::locked);
    // Out of stock, still offered.
    ASSERT_EQ(result.value().requiredParts.size(), 1);
    EXPECT_EQ(result.value().requiredParts[0].price, 890000);

    scriptEdited("GET", "/api/v1/courses/arduino-basics", 200,
                 [](api::Json& b) { b["data"]["chapters"] = api::Json::array(); });
    result = run(catalog().course(QStringLiteral("arduino-basics")));
    ASSERT_TRUE(result.isOk());
    EXPECT_TRUE(result.value().chapters.isEmpty());

    // The instructor record itself is required.
    scriptEdited("GET", "/api/v1/courses/arduino-basics", 200,
                 [](api::Json& b) { b["data"].erase("instructor"); });
    // A null instructor name is accepted above, but without the instructor object the whole detail
    // fails instead of arriving half filled.
    expectUnknown(run(catalog().course(QStringLiteral("arduino-basics"))), "no instructor");

    // A slug is one segment of the path.
    ASSERT_TRUE(run(catalog().course(QStringLiteral("a/b c"))).isErr());
    // The call fails, yet the request was sent and can be inspected. In the path the slash becomes
    // %2F and the space %20, unlike the "+" used for a space in a query; an unescaped slash would
    // address a different resource.
    EXPECT_EQ(service().requests().last().rawPath, "/api/v1/courses/a%2Fb%20c");
}

TEST_F(CatalogRepositoryTest, CategoriesListTheTopLevelOnlyWithoutTheToken) {
    auto result = run(catalog().categories());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    ASSERT_EQ(result.value().size(), 2);
    EXPECT_EQ(result.value()[0].slug, "electronics");
    EXPECT_EQ(result.value()[0].title, QStringLiteral("الکترونیک"));
    EXPECT_EQ(result.value()[1].slug, "embedded");
    // The client is signed in, so the empty header shows that this call leaves the token out on
    // purpose, unlike the course list.
    EXPECT_FALSE(
        service().requestsTo("GET", "/api/v1/course-categories")[0].header("authorization"));

    // One top-level category with three children. The reply holds it twice, eight categories in
    // all, and the expected size of 2 shows both that children are not flattened into the list and
    // that equal ids are not merged.
    const QByteArray node = R"({"id":1,"slug":"s","title":"t","courses_count":3,"children":[)"
                            R"({"id":2,"slug":"c1","title":"c","courses_count":1,"children":[]},)"
                            R"({"id":3,"slug":"c2","title":"c","courses_count":1,"children":[]},)"
                            R"({"id":4,"slug":"c3","title":"c","courses_count":1,"children":[]}]})";
    service().script("GET", "/api/v1/course-categories",
                     Answer::json(200, R"({"data":[)" + node + "," + node + "]}"));
    result = run(catalog().categories());
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value().size(), 2);
}

TEST_F(CatalogRepositoryTest, RepliesThatCannotBecomeValuesFailAsUnknown) {
    // These replies all have status 200, so the failure has to come from decoding the body and not
    // from the status.
    const struct {
        const char* name;
        QByteArray body;
    } cases[] = {
        {"empty body", ""},
        {"no meta", R"({"data":[]})"},
        {"data not a list", R"({"data":{},"meta":{}})"},
    };
    for (const auto& c : cases) {
        service().script("GET", "/api/v1/courses", Answer::json(200, c.body));
        expectUnknown(run(catalog().courses({})), c.name);
    }
    // An error status with a problem body keeps its own failure type: 404 arrives as NotFound, not
    // as the unknown failure expected above.
    service().script("GET", "/api/v1/courses", Answer::problem(404, "not_found"));
    const auto missing = run(catalog().courses({}));
    ASSERT_TRUE(missing.isErr());
    EXPECT_TRUE(missing.failure()->is<core::NotFound>());
}

TEST_F(CatalogRepositoryTest, ReviewsDefaultToTheFirstHelpfulPage) {
    auto result = run(reviews().reviews(QStringLiteral("arduino-basics")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    auto sent = service().requestsTo("GET", "/api/v1/courses/arduino-basics/reviews");
    // Unlike the course list, no per_page is sent, so the page size is left to the service.
    EXPECT_EQ(sent.last().rawQuery, "sort=helpful&page=1");
    EXPECT_EQ(sent.last().header("authorization"), "Bearer T1");

    const auto& page = result.value();
    ASSERT_EQ(zt::countsOf(page), (zt::PageCounts{1, 1, 2, 2}));
    const auto& first = page.items[0];
    EXPECT_EQ(first.author.name, QStringLiteral("علی رضایی"));
    EXPECT_EQ(first.rating, 5);
    EXPECT_FALSE(first.isInstructor);
    // "Z" dates stay UTC, as parsed.
    EXPECT_EQ(first.createdAt, QDateTime(QDate(2025, 11, 2), QTime(10, 15), Qt::UTC));
    ASSERT_EQ(first.replies.size(), 1);
    EXPECT_TRUE(first.replies[0].isInstructor);
    EXPECT_EQ(first.replies[0].author.name, QStringLiteral("مهندس سارا کاظمی"));

    // The page comes before the sort in the arguments, but after it in the query string.
    ASSERT_TRUE(
        run(reviews().reviews(QStringLiteral("arduino-basics"), 3, domain::ReviewSort::newest))
            .isOk());
    // Fetched again so that the list includes the second request.
    sent = service().requestsTo("GET", "/api/v1/courses/arduino-basics/reviews");
    EXPECT_EQ(sent.last().rawQuery, "sort=newest&page=3");
}

TEST_F(CatalogRepositoryTest, ReviewEdgeValues) {
    scriptEdited("GET", "/api/v1/courses/arduino-basics/reviews", 200, [](api::Json& b) {
        auto& review = b["data"][0];
        // A review survives bad fields: a null rating becomes 0, a date that cannot be parsed
        // becomes the current time, and a null author name stays absent.
        review["rating"] = nullptr;
        review["created_at"] = "last week";
        review["author"]["name"] = nullptr;
        review["replies"][0]["created_at"] = "2025-11-03T09:00:00";
        // Gives the reply replies of its own, a copy of the list as edited so far, to show that
        // deeper nesting does not break decoding.
        review["replies"][0]["replies"] = b["data"];
    });
    // The substituted time cannot be known exactly, so it is bracketed between a reading taken
    // before the call and one taken after it.
    const QDateTime before = QDateTime::currentDateTime();
    const auto result = run(reviews().reviews(QStringLiteral("arduino-basics")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& review = result.value().items[0];
    EXPECT_EQ(review.rating, 0);
    EXPECT_FALSE(review.author.name.has_value());
    EXPECT_GE(review.createdAt, before);
    EXPECT_LE(review.createdAt, QDateTime::currentDateTime());
    ASSERT_EQ(review.replies.size(), 1);
    // No offset: a local time.
    EXPECT_EQ(review.replies[0].createdAt, local(2025, 11, 3, 9, 0));
}

TEST_F(CatalogRepositoryTest, SubmitSendsTheTrimmedDraftAndKeepsTheStatusLabel) {
    auto result = run(reviews().submit(QStringLiteral("arduino-basics"),
                                       {2, QStringLiteral("  دوره خوبی بود.\n")}));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("POST", "/api/v1/courses/arduino-basics/reviews");
    ASSERT_EQ(sent.size(), 1);
    // Both sides are parsed JSON, so key order does not matter here; only the trimmed text and the
    // rating do.
    EXPECT_EQ(bodyOf(sent[0]), api::Json::parse(R"({"rating":2,"body":"دوره خوبی بود."})"));
    EXPECT_EQ(sent[0].header("authorization"), "Bearer T1");
    EXPECT_TRUE(sent[0].header("idempotency-key").has_value());
    EXPECT_EQ(result.value().review.body, QStringLiteral("دوره خوبی بود."));
    // The draft was sent with rating 2. Getting 5 back shows that the returned review is read from
    // the reply and not copied from the draft.
    EXPECT_EQ(result.value().review.rating, 5);
    EXPECT_EQ(result.value().statusLabel, QStringLiteral("تأییدشده"));

    // A null or missing status label is an empty note.
    scriptEdited("POST", "/api/v1/courses/arduino-basics/reviews", 201,
                 [](api::Json& b) { b["data"]["status_label"] = nullptr; });
    result = run(reviews().submit(QStringLiteral("arduino-basics"), {5, QStringLiteral("x")}));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(result.value().statusLabel, QString());
    scriptEdited("POST", "/api/v1/courses/arduino-basics/reviews", 201,
                 [](api::Json& b) { b["data"].erase("status_label"); });
    result = run(reviews().submit(QStringLiteral("arduino-basics"), {5, QStringLiteral("x")}));
    ASSERT_TRUE(result.isOk());
    EXPECT_EQ(result.value().statusLabel, QString());
}

TEST_F(CatalogRepositoryTest, RefusedReviewsArriveAsReviewRefused) {
    // Both refusals must reach the caller as the same failure type, although their status and
    // problem type differ.
    const struct {
        int status;
        QByteArray type;
    } cases[] = {{403, "review_not_enrolled"}, {409, "review_already_exists"}};
    for (const auto& c : cases) {
        service().script("POST", "/api/v1/courses/arduino-basics/reviews",
                         Answer::problem(c.status, c.type, "refused"));
        const auto result = run(
            reviews().submit(QStringLiteral("arduino-basics"), {5, QStringLiteral("یک نظر کامل")}));
        ASSERT_TRUE(result.isErr()) << c.type.constData();
        EXPECT_TRUE(result.failure()->is<core::ReviewRefused>()) << c.type.constData();
    }
}

} // namespace
