// The blog's controllers over the real repository against the local test service.

#include "zuvo_feature_blog/src/blog_controller.h"
#include "zuvo_feature_blog/src/blog_copy.h"
#include "zuvo_feature_blog/src/post_controller.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_data/src/blog/api_blog_repository.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace zuvo::feature::blog {
namespace {

using testing::Answer;

// Writes one post as the service sends it. The slug and category go in unescaped, so they must be
// plain text. Without a category the field is a JSON null. In the raw string the \n of the body is
// a JSON escape, which becomes a line break only when the answer is parsed.
QByteArray postJson(const char* slug, bool featured = false, const char* category = nullptr) {
    const QByteArray categoryJson =
        category ? QByteArray(R"({"slug":")") + category + R"(","title":"الکترونیک"})"
                 : QByteArray("null");
    return QByteArray(R"({"id":1,"slug":")") + slug + R"(","title":"عنوان )" + slug +
           R"(","excerpt":"خلاصه","type":"text","tint":"#2F80ED","video_url":null,)"
           R"("cover_url":null,"reading_minutes":5,"views_count":1,"is_featured":)" +
           (featured ? "true" : "false") +
           R"(,"published_at":null,"author":{"name":"سارا"},"category":)" + categoryJson +
           R"(,"body_format":"markdown","body":"## الف\n\nمتن","tags":[]})";
}

// Wraps posts in a page answer. The page size and total are fixed whatever the list holds, so a
// test steers paging with `current` and `last`.
Answer pageOf(QList<QByteArray> posts, int current, int last) {
    QByteArray items;
    for (const auto& p : posts) {
        items += (items.isEmpty() ? "" : ",") + p;
    }
    return Answer::json(
        200, "{\"data\":[" + items + "],\"meta\":{\"current_page\":" + QByteArray::number(current) +
                 ",\"last_page\":" + QByteArray::number(last) + ",\"per_page\":10,\"total\":30}}");
}

// Keeps events in memory in the order they arrive; named() gives the properties of one kind of
// event in that order, or an empty list if there were none.
struct RecordingSink : core::TelemetrySink {
    void record(core::TelemetryEvent event) override { events.append(std::move(event)); }
    QList<core::TelemetryEvent> events;
    QList<nlohmann::ordered_json> named(const char* name) const {
        QList<nlohmann::ordered_json> out;
        for (const auto& e : events) {
            if (e.name == QLatin1String(name)) {
                out.append(e.props);
            }
        }
        return out;
    }
};

class BlogControllers : public zuvo::testing::FakeServiceTest {
protected:
    // Replaces only the repository provider, with a real repository over the fixture's client, so
    // a controller's calls go all the way to the test service. hub_ and sink_ have initialisers of
    // their own and therefore exist before this body uses them.
    BlogControllers() {
        tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>(QStringLiteral("T1"),
                                                                      QStringLiteral("R1"));
        auto client = apiClient();
        container_ = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            blogRepositoryProvider.overrideWithValue(std::make_shared<data::ApiBlogRepository>(
                api::PostApi(client), api::CommentApi(client), api::NewsletterApi(client)))});
        hub_->setSink(sink_);
        core::Telemetry::install(hub_);
    }
    // The installed hub is global; taking it out keeps events of a later test from reaching this
    // one's sink.
    ~BlogControllers() override { core::Telemetry::install(nullptr); }

    // Runs the event loop until `done`, for at most `ms`.
    static bool until(const std::function<bool()>& done, int ms = 5000) {
        // Goes in steps of 10 ms, at most 500 for the default limit, and asks `done` before each.
        // The call after the loop lets a condition met during the last step still count.
        for (int waited = 0; waited < ms && !done(); waited += 10) {
            zuvo::testing::waitFor([]() -> QCoro::Task<> {
                QTimer t;
                t.setSingleShot(true);
                t.start(10);
                co_await t;
            }());
        }
        return done();
    }
    // The controller of `slug`, kept alive as a screen keeps it.
    std::shared_ptr<PostController> watchPost(const QString& slug) {
        // Listens before reading, so the controller returned is the one the subscription keeps
        // alive. There is one slot, so a test watches one post at a time.
        watching_ = container_->listen(postProvider(slug), [](const auto&) {});
        return container_->read(postProvider(slug));
    }

    state::Subscription watching_;

    std::unique_ptr<state::ProviderContainer> container_;
    std::shared_ptr<core::TelemetryHub> hub_ = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<RecordingSink> sink_ = std::make_shared<RecordingSink>();
};

TEST_F(BlogControllers, TheListPagesOnceAtATimeAndAFailedRefreshEmptiesTheAside) {
    // The first read of the provider starts the load, so the answer has to be scripted before it.
    service().script("GET", "/api/v1/posts", pageOf({postJson("a", true), postJson("b")}, 1, 2));
    auto blog = container_->read(blogProvider);
    ASSERT_TRUE(until([&] { return !blog->state().isLoading; }));
    EXPECT_EQ(blog->state().page.items.size(), 2);
    EXPECT_EQ(blog->state().popular.size(), 2); // the fixture's popular posts

    // A slow second page: a second call while it runs sends nothing.
    auto slow = pageOf({postJson("c")}, 2, 2);
    slow.delay = std::chrono::milliseconds(200);
    service().script("GET", "/api/v1/posts", slow);
    service().clearRequests();
    // A QCoro task starts running when it is called, so the first request is under way and
    // isLoadingMore is set before either task is waited for.
    auto first = blog->loadMore();
    auto second = blog->loadMore();
    EXPECT_TRUE(blog->state().isLoadingMore);
    run(std::move(first));
    run(std::move(second));
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/posts").size(), 1);
    QStringList slugs;
    for (const auto& p : blog->state().page.items) {
        slugs << p.slug;
    }
    EXPECT_EQ(slugs, QStringList({"a", "b", "c"}));
    // On the last page nothing is asked for.
    run(blog->loadMore());
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/posts").size(), 1);

    // The scripted error answers the list of posts, yet the popular posts and recent comments are
    // emptied with it.
    service().script("GET", "/api/v1/posts", Answer::json(500, "{}"));
    run(blog->refresh());
    EXPECT_TRUE(blog->state().failure);
    EXPECT_TRUE(blog->state().page.items.isEmpty());
    EXPECT_TRUE(blog->state().popular.isEmpty());
    EXPECT_TRUE(blog->state().recentComments.isEmpty());
    // The empty page of a failure is its own last page.
    service().clearRequests();
    run(blog->loadMore());
    EXPECT_TRUE(service().requestsTo("GET", "/api/v1/posts").isEmpty());
}

TEST_F(BlogControllers, APostLoadsItsRelatedPostsWithoutItselfAndReportsEachDepthOnce) {
    service().script(
        "GET", "/api/v1/posts/arduino-first-steps",
        Answer::json(200,
                     "{\"data\":" + postJson("arduino-first-steps", false, "electronics") + "}"));
    // The answer holds the post itself among four: x, y and z are left once it is dropped, as many
    // as relatedCards() shows.
    service().script(
        "GET", "/api/v1/posts",
        pageOf({postJson("x"), postJson("arduino-first-steps"), postJson("y"), postJson("z")}, 1,
               1));
    const QString slug = QStringLiteral("arduino-first-steps");
    auto post = watchPost(slug);
    // Waits for the related posts rather than for the end of isLoading, because the checks below
    // need them in place.
    ASSERT_TRUE(until([&] { return !post->state().related.isEmpty(); }));
    ASSERT_TRUE(post->state().post);
    QStringList related;
    for (const auto& p : post->state().related) {
        related << p.slug;
    }
    EXPECT_EQ(related, QStringList({"x", "y", "z"}));
    const auto sent = only("GET", "/api/v1/posts");
    EXPECT_TRUE(sent.rawQuery.contains("category=electronics"));
    EXPECT_TRUE(sent.rawQuery.contains("per_page=4"));
    // No comments are scripted here, so this count comes from the test service's own answer.
    EXPECT_EQ(post->state().comments.commentsTotal, 14);
    EXPECT_EQ(
        sink_->named("content.post.viewed"),
        QList<nlohmann::ordered_json>({{{"post_id", "arduino-first-steps"}, {"type", "text"}}}));

    // A depth is reported only when it is deeper than those before: 25 and 50 are sent, the second
    // 25 is not, 100 is, and 75 is dropped although it was never reported itself.
    for (int pct : {25, 50, 25, 100, 75}) {
        post->reportDepth(pct);
    }
    QList<int> reported;
    for (const auto& props : sink_->named("content.post.read_depth")) {
        reported << props["pct"].get<int>();
    }
    EXPECT_EQ(reported, QList<int>({25, 50, 100}));
}

TEST_F(BlogControllers, APostWithoutCategoryAsksForNoRelatedPostsAndAFailedLoadIsShown) {
    service().script("GET", "/api/v1/posts/solo",
                     Answer::json(200, "{\"data\":" + postJson("solo") + "}"));
    // Comments that fail to load do not fail the post: it is shown with an empty list and no
    // failure.
    service().script("GET", "/api/v1/posts/solo/comments", Answer::json(500, "{}"));
    auto post = watchPost(QStringLiteral("solo"));
    ASSERT_TRUE(until([&] { return !post->state().isLoading; }));
    ASSERT_TRUE(post->state().post);
    EXPECT_FALSE(post->state().failure);
    EXPECT_TRUE(post->state().comments.items.isEmpty());
    run(post->refresh());
    // The whole path is matched, so the requests to /posts/solo do not count; only a request for a
    // list of posts would.
    EXPECT_TRUE(service().requestsTo("GET", "/api/v1/posts").isEmpty());

    // A failed load of the post itself is different: the post already loaded is taken away and the
    // failure is set.
    service().script("GET", "/api/v1/posts/solo", Answer::json(404, "{}"));
    run(post->refresh());
    EXPECT_FALSE(post->state().post);
    EXPECT_TRUE(post->state().failure);
}

TEST_F(BlogControllers, ACommentIsSentOnceAtATimeAndARefusalStaysUntilTheNextTry) {
    auto post = watchPost(QStringLiteral("arduino-first-steps"));
    ASSERT_TRUE(until([&] { return !post->state().isLoading; }));

    // The refusal gives false to the caller and leaves its failure in the state, with nothing
    // pending.
    service().script("POST", "/api/v1/posts/arduino-first-steps/comments",
                     Answer::problem(422, "validation", "نظر کوتاه است"));
    EXPECT_FALSE(run(post->comment(QStringLiteral("خوب"))));
    EXPECT_TRUE(post->state().commentFailure);
    EXPECT_FALSE(post->state().pending);

    auto slow = Answer::json(
        201, R"({"data":{"id":201,"body":"سؤال تازه","likes_count":0,"liked_by_me":false,)"
             R"("created_at":"2025-03-22T12:00:00Z","author":{"name":"کاربر"},"rating":null,)"
             R"("is_instructor":false,"status":"pending",)"
             R"("status_label":"در انتظار بررسی","replies":[]}})");
    slow.delay = std::chrono::milliseconds(150);
    service().script("POST", "/api/v1/posts/arduino-first-steps/comments", slow);
    service().clearRequests();
    // Started but not yet waited for: the delayed answer keeps this comment in flight while the
    // next one is tried. That second call gets false at once, and the single request counted below
    // shows that it was never sent.
    auto first = post->comment(QStringLiteral("سؤال تازه"));
    EXPECT_FALSE(post->state().commentFailure); // cleared while it runs
    EXPECT_FALSE(run(post->comment(QStringLiteral("دوباره"))));
    EXPECT_TRUE(run(std::move(first)));
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/posts/arduino-first-steps/comments").size(), 1);
    ASSERT_TRUE(post->state().pending);
    // The note is the answer's status_label, taken as the service wrote it.
    EXPECT_EQ(post->state().pending->moderationNote, QStringLiteral("در انتظار بررسی"));
    // One event for three tries: neither the refused comment nor the one dropped during sending is
    // recorded.
    EXPECT_EQ(sink_->named("content.comment.posted"),
              QList<nlohmann::ordered_json>(
                  {{{"commentable_type", "post"}, {"id", "arduino-first-steps"}}}));
}

TEST_F(BlogControllers, ADisposedPostControllerDropsItsAnswers) {
    auto slow = Answer::json(200, "{\"data\":" + postJson("gone") + "}");
    slow.delay = std::chrono::milliseconds(150);
    service().script("GET", "/api/v1/posts/gone", slow);
    // Watches the controller without owning it, so it turns null when the controller is destroyed.
    QPointer<PostController> seen;
    {
        auto post = watchPost(QStringLiteral("gone"));
        seen = post.get();
        // Waits until the request has reached the service, so the subscription is closed with an
        // answer truly outstanding. The local shared pointer ends with this block and leaves
        // watching_ as the test's only hold on the controller.
        ASSERT_TRUE(
            until([&] { return !service().requestsTo("GET", "/api/v1/posts/gone").isEmpty(); }));
    }
    // The screen goes while the answer is on its way: the controller goes with it, and the
    // answer tracks nothing.
    watching_.close();
    ASSERT_TRUE(until([&] { return seen.isNull(); }));
    // The condition is never met, so this only runs the event loop for 300 ms, twice the answer's
    // delay, and a late answer has time to arrive before the checks.
    until([] { return false; }, 300);
    EXPECT_FALSE(container_->contains(postProvider(QStringLiteral("gone"))));
    EXPECT_TRUE(sink_->named("content.post.viewed").isEmpty());
}

TEST_F(BlogControllers, TheNewsletterTrimsTheAddressAndIgnoresBlanks) {
    auto newsletter = container_->read(newsletterProvider);
    // Three spaces trim to nothing, so no request is made.
    run(newsletter->submit(QStringLiteral("   ")));
    EXPECT_TRUE(service().requestsTo("POST", "/api/v1/newsletter/subscribe").isEmpty());
    run(newsletter->submit(QStringLiteral("  sara@example.com ")));
    const auto sent = only("POST", "/api/v1/newsletter/subscribe");
    // The quotes belong to the match: a space left on either side of the address would break it.
    EXPECT_TRUE(sent.body.contains("\"sara@example.com\""));
    ASSERT_TRUE(newsletter->state().accepted);
    EXPECT_FALSE(newsletter->state().isSubmitting);
}

TEST(BlogCopy, Texts) {
    EXPECT_EQ(BlogCopy::readingTime(6), QStringLiteral("۶ دقیقه مطالعه"));
    // Without a date the reading time stands alone, with no separator before it.
    EXPECT_EQ(BlogCopy::meta(std::nullopt, 12), QStringLiteral("۱۲ دقیقه مطالعه"));
    // 20 March 2024 is the first day of the Persian year 1403. At noon UTC it is the same day in
    // Tehran too, so the expected date holds in either zone.
    EXPECT_EQ(BlogCopy::meta(QDateTime(QDate(2024, 3, 20), QTime(12, 0), Qt::UTC), 3),
              QStringLiteral("۱ فروردین ۱۴۰۳ · ۳ دقیقه مطالعه"));
    EXPECT_EQ(BlogCopy::comments(0), QStringLiteral("دیدگاه‌ها (۰)"));
}

} // namespace
} // namespace zuvo::feature::blog
