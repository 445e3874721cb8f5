/*
 * Loads the blog's QML views with hand-written data and checks the resulting items, looked up by
 * object name, along with their positions and signals. BlogScreens::page wraps a view in the
 * shared post data and the margins of the shell, loads it through the harness and lets it settle.
 * Each test then changes a property, scrolls or appends to the list model, settles again and looks
 * at what has changed. Settling after a change matters, since positions and visibility are read
 * directly afterwards.
 */
#undef QT_WIDGETS_LIB
#include "zuvo_core/src/failure.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

using namespace zuvo::desktop;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Posts as the page's view map carries them.
const char* const posts = R"(
function card(slug, title, extra) {
    return Object.assign({ slug: slug, title: title, excerpt: "", cover: "", hasVideo: false,
                           kindLabel: "مقاله", tint: "info", author: "سارا رحیمی",
                           meta: "۲۹ اسفند ۱۴۰۳ · ۶ دقیقه مطالعه" }, extra || {})
}
readonly property var featuredPost: card("arduino-first-steps", "اولین قدم با آردوینو؛ از نصب تا چشمک‌زدن LED",
                      { excerpt: "در این مطلب برد را به رایانه وصل می‌کنیم، محیط برنامه‌نویسی را نصب می‌کنیم و اولین برنامه را روی برد می‌فرستیم." })
readonly property var gridPosts: [
    card("servo", "کنترل سروو موتور با پتانسیومتر", { hasVideo: true, kindLabel: "ویدیو", tint: "danger" }),
    card("multimeter", "کار با مولتی‌متر برای تازه‌کارها"),
    card("soldering", "هفت اشتباه رایج در لحیم‌کاری و راه پرهیز از آن‌ها", { kindLabel: "" }),
]
// The grid's cards as the page's list model carries them.
ListModel {
    id: gridCards
    Component.onCompleted: gridPosts.forEach(p => append(p))
}
function morePosts() { gridCards.append(card("capacitor", "خازن‌ها را بشناسیم")) }
)";

class BlogScreens : public ScreenTest {
protected:
    BlogScreens() : ScreenTest({&registerQmlModule}) {}

    // The view inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* page(const QByteArray& view, const QByteArray& defs = posts) {
        // The definitions are placed in the root Rectangle, which lets the nested view use names
        // such as featuredPost and gridCards directly. The left margin depends on the window
        // width: 26 + 246 = 272 from 1100 up, and 26 + 64 = 90 below that.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Feature.Blog\n"
                       "Rectangle {\n    color: ZuvoTheme.neutral.page\n") +
            defs +
            "    Item {\n"
            "        anchors.fill: parent\n"
            "        anchors.topMargin: 26\n"
            "        anchors.bottomMargin: 26\n"
            "        anchors.rightMargin: 26\n"
            "        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)\n" +
            view + "\n    }\n}\n";
        QQuickItem* item = harness.loadQml(qml);
        // Callers measure items as soon as this returns, so the layout has to be finished first.
        harness.settle();
        return item;
    }
};

TEST_F(BlogScreens, TheListWithItsFeaturedCardAndAside) {
    // The grid is a list model handed over beside the map, so cards can be appended without
    // setting a new map. The parentheses around the braces make QML read them as an object;
    // without them they would be a block of statements.
    const QByteArray view = R"qml(
        BlogDesktopView {
            anchors.fill: parent
            grid: gridCards
            view: ({ loading: false, featured: featuredPost, hasMore: true,
                     popular: [{ slug: "a", title: "ده پروژهٔ ساده با آردوینو", rank: 1 },
                               { slug: "b", title: "منبع تغذیهٔ آزمایشگاهی بسازیم", rank: 2 },
                               { slug: "c", title: "مقاومت‌ها را چطور بخوانیم؟", rank: 3 }],
                     recent: [{ id: 1, author: "رضا", body: "مطلب مفیدی بود، ممنون از توضیح کامل مراحل.", slug: "a" },
                              { id: 2, author: "مهدی", body: "مقاومت LED چند اهم باشد؟", slug: "" }],
                     newsletter: { submitting: false, accepted: "", error: "" } })
        })qml";
    ASSERT_NE(page(view), nullptr);
    EXPECT_NE(findItem(harness.item(), u8("featured-arduino-first-steps")), nullptr);
    // Three grid cards: two rows, the second with an empty half.
    QQuickItem* first = findItem(harness.item(), u8("card-servo"));
    QQuickItem* third = findItem(harness.item(), u8("card-soldering"));
    ASSERT_TRUE(first && third);
    // servo and multimeter fill the first row of two columns, so soldering, the third card, has to
    // start lower down.
    EXPECT_GT(third->mapToScene({0, 0}).y(), first->mapToScene({0, 0}).y());
    EXPECT_TRUE(findItem(harness.item(), u8("loadMore"))->isVisible());
    // Comparing with an empty list, rather than checking a count, makes a failure print the
    // controls that have no name.
    EXPECT_EQ(zuvo::testing::unnamedControls(harness.window()), QStringList{});
    harness.shoot(u8("blog"), {1380, 1099});

    // A further page fills the empty half; the cards shown stay as they are.
    const QPointer<QQuickItem> shown = first;
    // Calls the QML function in the root item, which appends one card to the model. The QPointer
    // taken before it becomes null if the servo card is destroyed, so the comparison below also
    // catches a grid that rebuilds its cards.
    QMetaObject::invokeMethod(harness.item(), "morePosts");
    harness.settle();
    EXPECT_EQ(findItem(harness.item(), u8("card-servo")), shown.data());
    QQuickItem* second = findItem(harness.item(), u8("card-multimeter"));
    QQuickItem* fourth = findItem(harness.item(), u8("card-capacitor"));
    ASSERT_TRUE(second && fourth);
    // The new card belongs in column two of row two: its x comes from multimeter above it and its
    // y from soldering beside it.
    EXPECT_EQ(fourth->mapToScene({0, 0}),
              QPointF(second->mapToScene({0, 0}).x(), third->mapToScene({0, 0}).y()));
    EXPECT_EQ(fourth->height(), third->height()) << "a row is as tall as its taller card";
}

TEST_F(BlogScreens, ThePostWithItsTableOfContents) {
    // Object.assign lays the fields of a full post over a plain card. The article is Markdown with
    // headings of two levels, a code block and an image, so that the table of contents and the
    // code text both have something to show.
    const QByteArray view = R"qml(
        PostDesktopView {
            objectName: "postView"
            anchors.fill: parent
            view: Object.assign(card("arduino-first-steps", "اولین قدم با آردوینو؛ از نصب تا چشمک‌زدن LED"), {
                loading: false, hasPost: true, canComment: true, categoryTitle: "الکترونیک",
                article: "آردوینو بردی کوچک و ارزان است که برای شروع الکترونیک بهترین همراه است.\n\n"
                       + "## آماده‌سازی\nبرد را با کابل USB به رایانه وصل کنید.\n\n"
                       + "## نصب محیط برنامه‌نویسی\nنسخهٔ تازهٔ محیط را نصب کنید.\n```\nvoid setup() {\n  pinMode(13, OUTPUT);\n}\n```\n"
                       + "### انتخاب برد\nاز منوی ابزارها برد را انتخاب کنید.\n\n"
                       + "## اولین برنامه\n![چشمک‌زن](blink.png)\nبرنامه را بفرستید و LED را ببینید.",
                related: gridPosts,
                comments: { title: "دیدگاه‌ها (۳)", posting: false, failureText: "", pending: null,
                            items: [{ id: 1, author: "مهدی", body: "مقاومت LED چند اهم باشد؟", time: "۲ روز پیش",
                                      replies: [{ id: 2, author: "سارا رحیمی", body: "۲۲۰ اهم مناسب است.", time: "دیروز" }] }] } })
        })qml";
    ASSERT_NE(page(view), nullptr);
    // At the top no heading has passed the line yet.
    EXPECT_EQ(findItem(harness.item(), u8("article-toc-active")), nullptr);
    // Three lines of code, each 1.7 times the 12 px size, as other text counts line height.
    QQuickItem* code = findItem(harness.item(), u8("codeText"));
    ASSERT_NE(code, nullptr);
    // That makes 3 * 12 * 1.7 = 61.2 px. One line more or less would shift the height by 20.4 px,
    // far outside the tolerance of 1.5.
    EXPECT_NEAR(code->height(), 3 * 12 * 1.7, 1.5);
    harness.shoot(u8("post"), {1380, 1099});

    // Straight to the end: every depth once, in order, and the last heading is read.
    QQuickItem* postView = findItem(harness.item(), u8("postView"));
    ASSERT_NE(postView, nullptr);
    // The signal is declared in QML and has no C++ member to point to, hence the string form. The
    // spy has to exist before the scroll, or the reports would be missed.
    QSignalSpy depths(postView, SIGNAL(depth(int)));
    QQuickItem* scroller = findItem(harness.item(), u8("mainScroll"));
    ASSERT_NE(scroller, nullptr);
    // Content height less the visible height is the furthest the page can scroll. Getting there in
    // one jump passes all four marks together, so the view must report the ones it skipped and not
    // only 100.
    scroller->setProperty("contentY",
                          scroller->property("contentHeight").toReal() - scroller->height());
    harness.settle();
    QList<int> reported;
    for (const auto& call : depths) {
        reported << call.at(0).toInt();
    }
    EXPECT_EQ(reported, QList<int>({25, 50, 75, 100}));
    QQuickItem* active = findItem(harness.item(), u8("article-toc-active"));
    // The active entry did not exist at the top of the page, so it has to be looked up after the
    // scroll and checked before its label is read.
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->property("semanticLabel").toString(), u8("اولین برنامه"));
}

// A post that could not load shows its failure in place of the article.
TEST_F(BlogScreens, APostThatFailedShowsItsFailure) {
    // Written out in full rather than through page(), because the failure is a C++ value: it
    // enters by a typed property of the root, and the map picks it up as box.failure.
    const QByteArray qml = R"qml(
        import QtQuick
        import Zuvo.Ui
        import Zuvo.Feature.Blog
        Item {
            id: box
            property zuvoFailure failure
            PostDesktopView {
                objectName: "postView"
                anchors.fill: parent
                view: ({ loading: false, failed: true, hasPost: false, failure: box.failure })
            }
        })qml";
    // The failure is passed along with the document, so the view's map already holds it when first
    // evaluated.
    ASSERT_NE(harness.loadQml(qml, {{"failure", QVariant::fromValue(zuvo::ui::ZuvoFailure(
                                                    zuvo::core::sharedUnknownFailure()))}}),
              nullptr);
    harness.settle();
    QQuickItem* failure = findItem(harness.item(), u8("postFailure"));
    ASSERT_NE(failure, nullptr);
    EXPECT_TRUE(failure->isVisible());

    // A retry: the failure goes with the map that carried it.
    findItem(harness.item(), u8("postView"))
        ->setProperty("view", QVariantMap{{QStringLiteral("loading"), true}});
    harness.settle();
    // The new map has neither the failed nor the failure key. The item must be gone and not merely
    // hidden, as it would otherwise be left without a failure to show.
    EXPECT_EQ(findItem(harness.item(), u8("postFailure")), nullptr);
}

TEST_F(BlogScreens, ACommentWaitingForReview) {
    // The waiting comment is in pending while items stays empty and the title counts zero, so it
    // must be shown on its own account and not as part of the list.
    const QByteArray view = R"qml(
        CommentThread {
            width: parent.width
            canComment: true
            comments: ({ title: "دیدگاه‌ها (۰)", posting: false, failureText: "", items: [],
                         pending: { author: "سارا احمدی", body: "ممنون، خیلی کاربردی بود.", note: "در انتظار بررسی" } })
        })qml";
    ASSERT_NE(page(view), nullptr);
    EXPECT_TRUE(findItem(harness.item(), u8("pendingComment"))->isVisible());
    harness.shoot(u8("post-comments"));
}

} // namespace
