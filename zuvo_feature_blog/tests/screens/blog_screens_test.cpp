/*
 * Drives the blog list, the post page and the comment thread as real QML against a repository that
 * answers from memory. The fixture hands that repository and a fixed label set to the provider
 * container. Its show() builds a page object, lets the first answers arrive, then loads the screen
 * over it. The tests find items by object name and compare them with the sample posts, so slugs,
 * counts and order in the sample data are part of what is checked. Anything a page reads from the
 * host or the repository must be set before show().
 */
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/blog/blog_repository.h"
#include "zuvo_feature_blog/src/blog_page.h"
#include "zuvo_feature_blog/src/blog_providers.h"
#include "zuvo_feature_blog/src/post_page.h"
#include "zuvo_feature_blog/src/register.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <memory>
#include <vector>

namespace {

using namespace zuvo;
using feature::blog::BlogPage;
using feature::blog::PostPage;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;
using zuvo::testing::u8;

// Comments are told in days before this.
const QDateTime now(QDate(2025, 4, 10), QTime(12, 0));

// Only slug, title and kind vary; the rest is the same for each post, so callers override what
// differs on the copy they get. The publishing day is 22 days before the fixed now.
domain::BlogPost blogPost(const char* slug, const char* title,
                          domain::PostKind kind = domain::PostKind::text) {
    domain::BlogPost p;
    p.slug = u8(slug);
    p.title = u8(title);
    p.kind = kind;
    p.tint = u8("info");
    p.readingMinutes = 6;
    p.publishedAt = QDateTime(QDate(2025, 3, 19), QTime(10, 0));
    p.authorName = u8("سارا رحیمی");
    return p;
}

domain::BlogPost featuredPost() {
    // The slug is the one the post tests ask for and part of the object names the list test looks
    // up, so it has to change together with them.
    domain::BlogPost p =
        blogPost("arduino-first-steps",
                 "اولین قدم با آردوینو؛ از نصب تا چشمک‌زدن LED");
    p.isFeatured = true;
    // clang-format off
    p.excerpt = u8("در این مطلب برد را به رایانه وصل می‌کنیم، "
                   "محیط برنامه‌نویسی را نصب می‌کنیم و اولین "
                   "برنامه را روی برد می‌فرستیم.");
    // clang-format on
    return p;
}

QList<domain::BlogPost> gridPosts() {
    // Order matters: with two cards to a row, servo and multimeter share the first row and
    // soldering starts the second. The three also cover three kinds: video, text and unknown, the
    // last with no entry in labels().
    domain::BlogPost servo =
        blogPost("servo", "کنترل سروو موتور با پتانسیومتر", domain::PostKind::video);
    servo.tint = u8("danger");
    servo.videoUrl = u8("https://video.example/servo");
    return {
        servo,
        blogPost("multimeter", "کار با مولتی‌متر برای تازه‌کارها"),
        blogPost("soldering",
                 "هفت اشتباه رایج در لحیم‌کاری و راه پرهیز از "
                 "آن‌ها",
                 domain::PostKind::unknown)};
}

// Counted back from the fixed now and not from the real clock, so a comment two days old stays two
// days old whenever the test runs.
domain::PostComment comment(qint64 id, const char* author, const char* body, int daysAgo) {
    domain::PostComment c;
    c.id = id;
    c.authorName = u8(author);
    c.body = u8(body);
    c.createdAt = now.addDays(-daysAgo);
    return c;
}

// The blog as the service would answer it; `postFails` refuses the post until cleared.
struct FakeBlog final : data::BlogRepository {
    bool postFails = false;

    data::Outcome<domain::PostPage> posts(std::optional<QString> category, int page,
                                          std::optional<int>) override {
        // A category gets one page holding all three grid posts, whatever page number is asked
        // for. The featured post is not among them.
        if (category) {
            co_return core::Ok{domain::PostPage{gridPosts(), 1, 1, 3}};
        }
        // The featured post comes first with the three grid posts after it: four of the five in
        // total, on page 1 of 2, so a further page remains to be loaded.
        if (page == 1) {
            co_return core::Ok{
                domain::PostPage{QList<domain::BlogPost>{featuredPost()} + gridPosts(), 1, 2, 5}};
        }
        // Each other page number gives the fifth post. Its short title stands beside the long
        // soldering one, which lets the list test check that both cards of a row get one height.
        co_return core::Ok{domain::PostPage{
            {blogPost("capacitor", "خازن‌ها را بشناسیم")}, 2, 2, 5}};
    }
    data::Outcome<QList<domain::BlogPost>> popular() override {
        co_return core::Ok{QList<domain::BlogPost>{
            blogPost("a", "ده پروژهٔ ساده با آردوینو"),
            blogPost("b", "منبع تغذیهٔ آزمایشگاهی بسازیم"),
            blogPost("c", "مقاومت‌ها را چطور بخوانیم؟")}};
    }
    data::Outcome<domain::BlogPost> post(QString) override {
        // Read at each request, so a test can refuse the first load, clear the flag and have the
        // retry succeed on the same object.
        if (postFails) {
            co_return core::Err{core::sharedUnknownFailure()};
        }
        // The slug asked for is ignored. Starting from the featured post keeps slug and title
        // equal to the list's, while the excerpt is dropped and a category and body are added.
        domain::BlogPost p = featuredPost();
        p.excerpt.clear();
        p.categorySlug = u8("electronics");
        p.categoryTitle = u8("الکترونیک");
        // clang-format off
        p.body = u8("آردوینو بردی کوچک و ارزان است که برای شروع الکترونیک بهترین همراه است.\n"
                    "\n"
                    "## آماده‌سازی\n"
                    "برد را با کابل USB به رایانه وصل کنید.\n"
                    "\n"
                    "## نصب محیط برنامه‌نویسی\n"
                    "نسخهٔ تازهٔ محیط را نصب کنید.\n"
                    "```\n"
                    "void setup() {\n"
                    "  pinMode(13, OUTPUT);\n"
                    "}\n"
                    "```\n"
                    "### انتخاب برد\n"
                    "از منوی ابزارها برد را انتخاب کنید.\n"
                    "\n"
                    "## اولین برنامه\n"
                    "![چشمک‌زن](blink.png)\n"
                    "برنامه را بفرستید و LED را ببینید.");
        // clang-format on
        co_return core::Ok{p};
    }
    data::Outcome<domain::CommentPage> comments(QString) override {
        // One comment with one reply nested in it, so the thread has both a top-level row and an
        // inner list to watch.
        domain::PostComment question = comment(1, "مهدی", "مقاومت LED چند اهم باشد؟", 2);
        question.replies = {comment(2, "سارا رحیمی", "۲۲۰ اهم مناسب است.", 1)};
        domain::CommentPage page;
        page.items = {question};
        page.commentsTotal = 3;
        co_return core::Ok{page};
    }
    data::Outcome<domain::PostedComment> writeComment(QString, QString,
                                                      std::optional<qint64>) override {
        // Posting is refused here, so the waiting comment is tested with a hand-built state
        // instead of being sent through the page.
        co_return core::Err{core::sharedUnknownFailure()};
    }
    data::Outcome<QList<domain::RecentComment>> recentComments() override {
        // The first names the post it belongs to and the second has none; the list test expects
        // both to be shown.
        co_return core::Ok{QList<domain::RecentComment>{
            {comment(1, "رضا", "مطلب مفیدی بود، ممنون از توضیح کامل مراحل.", 1), u8("a")},
            {comment(2, "مهدی", "مقاومت LED چند اهم باشد؟", 1), std::nullopt}}};
    }
    data::Outcome<QString> subscribeToNewsletter(QString) override {
        co_return core::Ok{QString()};
    }
};

domain::EnumLabels labels() {
    domain::EnumLabels l;
    // Only text and video have a label. The soldering post's unknown kind finds none here, so the
    // screens are also run with a kind that has no name.
    l.groups.insert(u8("post_type"), {{u8("text"), u8("مقاله")}, {u8("video"), u8("ویدیو")}});
    return l;
}

class BlogScreens : public ScreenTest {
protected:
    BlogScreens() : ScreenTest({&feature::blog::registerQmlModule}) {
        // The clock is global to the process, so the destructor puts it back; otherwise tests that
        // run later would go on seeing the fixed day.
        core::FaDate::setClock([] { return now; });
    }
    ~BlogScreens() override { core::FaDate::resetClock(); }

    void settleState() {
        // An answer that arrives can resume a task which queues more work, so one pass over the
        // event queue may not reach the end of the chain. Five passes bound the wait without a
        // timer.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
    }

    // `screen` over its page object inside the page box the shell gives it (the sidebar on
    // the right).
    template <class Page> Page* show(const char* screen) {
        // The fixture owns the page from here on, also when the QML fails to load. The state is
        // settled before loading, so the screen's first bindings already see the answered page.
        auto* page = new Page(host);
        pages.emplace_back(page);
        settleState();
        // The screen's type name is spliced into the source. The left margin is 26 + 246 = 272 in
        // a window at least 1100 wide and 26 + 64 = 90 in a narrower one; the 1380 wide shots use
        // the first.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Feature.Blog\n"
                       "Rectangle {\n    id: frame\n    required property QtObject page\n"
                       "    color: ZuvoTheme.neutral.page\n"
                       "    Item {\n"
                       "        anchors.fill: parent\n"
                       "        anchors.topMargin: 26\n"
                       "        anchors.bottomMargin: 26\n"
                       "        anchors.rightMargin: 26\n"
                       "        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)\n"
                       "        ") +
            screen +
            " { objectName: \"screen\"; anchors.fill: parent; actions: frame.page }\n"
            "    }\n}\n";
        // A null return means the QML did not load, so each caller asserts on it before touching
        // the page or its items.
        if (!harness.loadQml(qml, {{"page", QVariant::fromValue<QObject*>(page)}})) {
            return nullptr;
        }
        harness.settle();
        return page;
    }
    void watch(ui::GadgetListModelBase* model) {
        // A tester follows its model from here on, so later inserts and resets are checked too,
        // and a broken model rule ends the run at once. It must be attached before the change it
        // is to check.
        testers.push_back(std::make_unique<QAbstractItemModelTester>(
            model, QAbstractItemModelTester::FailureReportingMode::Fatal));
    }

    // The list each row holds in `role`.
    void watchEach(ui::GadgetListModelBase* model, const char* role) {
        // Looks the role number up by its name, then watches the inner list of each row present
        // now. Rows added later are not picked up.
        const int key = model->roleNames().key(role);
        for (int i = 0; i < model->rowCount(); ++i) {
            watch(model->index(i).data(key).value<ui::GadgetListModelBase*>());
        }
    }

    // Declaration order matters. The container is built from repo and the host from the container,
    // and destruction runs backwards: the testers go before the pages whose models they watch, and
    // the pages before the host they were built on.
    std::shared_ptr<FakeBlog> repo = std::make_shared<FakeBlog>();
    state::ProviderContainer container{
        {feature::blog::blogRepositoryProvider.overrideWithValue(
             std::shared_ptr<data::BlogRepository>(repo)),
         feature::blog::blogLabelsProvider.overrideWithValue(labels())}};
    zuvo::testing::FakePageHost host{&container};
    std::vector<std::unique_ptr<QObject>> pages;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(BlogScreens, TheListWithItsFeaturedCardAndAside) {
    auto* page = show<BlogPage>("BlogDesktopScreen");
    ASSERT_NE(page, nullptr);
    watch(page->grid());
    watch(page->popular());
    watch(page->recent());
    EXPECT_NE(findItem(harness.item(), u8("featured-arduino-first-steps")), nullptr);
    EXPECT_EQ(findItem(harness.item(), u8("card-arduino-first-steps")), nullptr)
        << "the featured post is not a grid card too";
    // The comment without a post counts as well.
    EXPECT_EQ(page->recent()->count(), 2);
    // Three grid cards: two rows, the second with an empty half.
    QQuickItem* first = findItem(harness.item(), u8("card-servo"));
    QQuickItem* third = findItem(harness.item(), u8("card-soldering"));
    ASSERT_TRUE(first && third);
    // Servo is first and soldering third, so a lower third card proves that the row wraps after
    // two.
    EXPECT_GT(third->mapToScene({0, 0}).y(), first->mapToScene({0, 0}).y());
    EXPECT_TRUE(findItem(harness.item(), u8("loadMore"))->isVisible());
    EXPECT_EQ(zuvo::testing::unnamedControls(harness.window()), QStringList{});
    harness.shoot(u8("blog"), {1380, 1099});

    // A further page fills the empty half; the cards shown stay as they are.
    const QPointer<QQuickItem> shown = first;
    page->loadMore();
    settleState();
    harness.settle();
    EXPECT_EQ(findItem(harness.item(), u8("card-servo")), shown.data());
    QQuickItem* second = findItem(harness.item(), u8("card-multimeter"));
    QQuickItem* fourth = findItem(harness.item(), u8("card-capacitor"));
    ASSERT_TRUE(second && fourth);
    // The new card takes its x from the second card and its y from the third: second column,
    // second row.
    EXPECT_EQ(fourth->mapToScene({0, 0}),
              QPointF(second->mapToScene({0, 0}).x(), third->mapToScene({0, 0}).y()));
    EXPECT_EQ(fourth->height(), third->height()) << "a row is as tall as its taller card";
    EXPECT_FALSE(findItem(harness.item(), u8("loadMore"))->isVisible()) << "the last page";
}

TEST_F(BlogScreens, ThePostWithItsTableOfContents) {
    // Slug and sign-in go into the host before show(), because the page is built and loads its
    // post there.
    host.params.insert(u8("slug"), u8("arduino-first-steps"));
    host.account.in = true;
    auto* page = show<PostPage>("PostDesktopScreen");
    ASSERT_NE(page, nullptr);
    watch(page->related());
    watch(page->commentEntries());
    watch(page->sections());
    watch(page->headings());
    watchEach(page->sections(), "blocks");
    watchEach(page->commentEntries(), "replies");
    // The article's parts, the related posts without the post itself, and a reply under its
    // comment.
    EXPECT_EQ(page->sections()->count(), 5);
    EXPECT_EQ(page->headings()->count(), 4);
    EXPECT_EQ(page->related()->count(), 3);
    EXPECT_NE(findItem(harness.item(), u8("related-soldering")), nullptr);
    EXPECT_NE(findItem(harness.item(), u8("sendComment")), nullptr);
    // At the top no heading has passed the line yet.
    EXPECT_EQ(findItem(harness.item(), u8("article-toc-active")), nullptr);
    // Three lines of code, each 1.7 times the 12 px size, as other text counts line height.
    QQuickItem* code = findItem(harness.item(), u8("codeText"));
    ASSERT_NE(code, nullptr);
    // 3 * 12 * 1.7 = 61.2 px; the tolerance of 1.5 leaves room for rounding in font metrics.
    EXPECT_NEAR(code->height(), 3 * 12 * 1.7, 1.5);
    harness.shoot(u8("post"), {1380, 1099});

    // Straight to the end: every depth once, in order, and the last heading is read.
    QQuickItem* postView = findItem(harness.item(), u8("postView"));
    ASSERT_NE(postView, nullptr);
    // The spy has to exist before the scroll, since it records only what is emitted after its
    // creation. The signal is given as text because the item is known here only as a QQuickItem.
    QSignalSpy depths(postView, SIGNAL(depth(int)));
    QQuickItem* scroller = findItem(harness.item(), u8("mainScroll"));
    ASSERT_NE(scroller, nullptr);
    // The largest scroll offset is the content height less the visible height. Going there in one
    // step passes all four marks at once, so a mark skipped, repeated or out of order shows up in
    // the list below.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    harness.settle();
    QList<int> reported;
    for (const auto& call : depths) {
        reported << call.at(0).toInt();
    }
    EXPECT_EQ(reported, QList<int>({25, 50, 75, 100}));
    QQuickItem* active = findItem(harness.item(), u8("article-toc-active"));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->property("semanticLabel").toString(), u8("اولین برنامه"));
}

// A post that could not load shows its failure in place of the article; a retry that loads
// puts the article there.
TEST_F(BlogScreens, APostThatFailedShowsItsFailureUntilARetryLoadsIt) {
    // The page asks for its post inside show(), so the refusal must be in place before it.
    repo->postFails = true;
    host.params.insert(u8("slug"), u8("arduino-first-steps"));
    auto* page = show<PostPage>("PostDesktopScreen");
    ASSERT_NE(page, nullptr);
    QQuickItem* failure = findItem(harness.item(), u8("postFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisible());
    // The article item exists while hidden, so its visibility is checked. The failure item is
    // expected to be gone altogether after the retry, so that check is for null.
    EXPECT_FALSE(findItem(harness.item(), u8("article"))->isVisible());

    // The container holds this same repository object, so clearing the flag reaches the page's
    // next request.
    repo->postFails = false;
    page->retry();
    settleState();
    harness.settle();
    EXPECT_EQ(findItem(harness.item(), u8("postFailure")), nullptr);
    EXPECT_TRUE(findItem(harness.item(), u8("article"))->isVisible());
    EXPECT_EQ(page->sections()->count(), 5);
}

TEST_F(BlogScreens, ACommentWaitingForReview) {
    // The thread is shown without a page object: its value and its list are handed straight to the
    // component. The list is empty, so the pending comment is the only one to show.
    feature::blog::PostComments comments;
    comments.title = u8("دیدگاه‌ها (۰)");
    comments.pending = true;
    comments.pendingAuthor = u8("سارا احمدی");
    comments.pendingBody = u8("ممنون، خیلی کاربردی بود.");
    comments.pendingNote = u8("در انتظار بررسی");
    // A local that QML sees through a plain pointer. It dies at the end of this test, before the
    // fixture's harness does, which is why the last line swaps in an empty item.
    ui::GadgetListModel<feature::blog::CommentEntry> none;
    const QByteArray qml = R"qml(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Blog
Rectangle {
    id: frame
    required property postComments comments
    required property RowList entries
    color: ZuvoTheme.neutral.page
    Item {
        anchors.fill: parent
        anchors.topMargin: 26
        anchors.bottomMargin: 26
        anchors.rightMargin: 26
        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)
        CommentThread {
            width: parent.width
            canComment: true
            comments: frame.comments
            entries: frame.entries
        }
    }
})qml";
    ASSERT_NE(harness.loadQml(qml, {{"comments", QVariant::fromValue(comments)},
                                    {"entries", QVariant::fromValue<QObject*>(&none)}}),
              nullptr);
    harness.settle();
    EXPECT_TRUE(findItem(harness.item(), u8("pendingComment"))->isVisible());
    harness.shoot(u8("post-comments"));
    harness.loadQml("import QtQuick\nItem {}\n"); // before the list goes
}

} // namespace
