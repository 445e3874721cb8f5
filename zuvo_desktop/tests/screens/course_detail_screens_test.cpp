/*
 * Renders the desktop course detail view over fixed data and checks its labels, layout and
 * colours. In-memory repositories answer the catalog providers, a page model turns the answers
 * into properties, and show() copies those properties onto a freshly loaded QML view. The tests
 * then look items up by object name or visible text. The copy is made once, so a test that changes
 * the model later has to set the property again and settle the scene before checking.
 */
#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <cmath>
#include <functional>

namespace {

using namespace zuvo::desktop;
namespace catalog = zuvo::feature::catalog;
using catalog::CourseDetailPage;
namespace domain = zuvo::domain;
namespace data = zuvo::data;
namespace core = zuvo::core;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Builds the one course the tests share; only ownership and cart state vary. Expected strings
// derive from these numbers: 420 minutes is shown as ۷ ساعت, 1240 students as ۱٬۲۴۰ and the rating
// 4.7 as ۴٫۷, so a change here needs the same change in the tests.
domain::CourseDetail robotics(bool owned, bool inCart) {
    domain::CourseDetail d;
    auto& c = d.summary;
    c.id = 41;
    c.slug = u8("robotics-intro");
    c.title = u8("رباتیک مقدماتی با پروژه");
    c.price = 1890000;
    c.compareAtPrice = 2400000;
    c.isDiscounted = true;
    c.ratingAvg = 4.7;
    c.ratingCount = 86;
    c.durationMinutes = 420;
    c.lessonsCount = 18;
    c.studentsCount = 1240;
    c.level = u8("beginner");
    c.isOwned = owned;
    c.isInCart = inCart;
    d.accessType = u8("lifetime");
    d.description =
        u8("در این دوره یک ربات مسیریاب را از صفر می‌سازید.");
    d.instructorName = u8("مهندس نیما رضایی");
    d.includes = {u8("۱۸ درس ویدیویی"), u8("گواهی پایان دوره")};
    // The chapters' 95 and 325 add up to the 420 minutes of the summary, and their 2 and 1 match
    // the lessons given to them. The summary's 18 lessons is set on its own and does not count
    // these three.
    domain::CourseChapter one{u8("آشنایی با ربات"), 1, 95, 2, {}};
    // Across both chapters there is one lesson in each of the states done, current and locked.
    // Times are stored in Latin digits, which lets a test check that the view converts them.
    one.lessons = {
        {401, u8("ربات چیست؟"), u8("12:30"), domain::LessonState::done, true, true, {}},
        {402, u8("قطعات یک ربات"), u8("18:10"), domain::LessonState::current, true, false, {}}};
    domain::CourseChapter two{u8("ساخت ربات"), 2, 325, 1, {}};
    two.lessons = {
        {403, u8("مونتاژ شاسی"), u8("25:00"), domain::LessonState::locked, false, false, {}}};
    d.chapters = {one, two};
    // One quiz for each result label that BuyingACourse looks for: 80 with true reads قبول, no
    // score reads داده نشده, and 45 with false reads قبول نشده. The 0 in the last one yields the
    // text saying no attempts are left.
    d.quizzes = {
        {41, qint64(1), u8("آزمون فصل اول"), 10, 15, std::nullopt, 80, true},
        {42, qint64(2), u8("آزمون فصل دوم"), 12, std::nullopt, std::nullopt, std::nullopt, false},
        {43, std::nullopt, u8("آزمون پایانی"), 20, 30, 0, 45, false}};
    d.requiredParts = {{u8("برد آردوینو اونو"), 450000}, {u8("درایور موتور L298N"), 180000}};
    d.kits = {{u8("کیت کامل ربات مسیریاب"), 1350000}};
    return d;
}

// Answers any slug with whatever detail holds when the request runs, so show() has to fill it
// before a provider is read.
struct FakeCatalog final : data::CatalogRepository {
    domain::CourseDetail detail;
    data::Outcome<domain::CoursePage> courses(domain::CourseQuery) override {
        co_return core::Err{core::NotFound::make()};
    }
    data::Outcome<domain::CourseDetail> course(QString) override { co_return core::Ok{detail}; }
    data::Outcome<QList<domain::CourseCategory>> categories() override {
        co_return core::Ok{QList<domain::CourseCategory>{}};
    }
};

// Returns the same two reviews for every slug, page and sort order; only currentPage follows the
// request.
struct FakeReviews final : data::ReviewRepository {
    data::Outcome<domain::ReviewPage> reviews(QString, int page, domain::ReviewSort) override {
        domain::ReviewPage p;
        domain::CourseReview a;
        a.author.name = u8("مریم کاظمی");
        // clang-format off
        a.body = u8("دوره خیلی کاربردی بود و پروژه‌ها قدم به قدم پیش رفتند.");
        // clang-format on
        a.rating = 5;
        a.createdAt = QDateTime::fromString("2025-03-18T10:00:00+03:30", Qt::ISODate);
        // The reply's closing true goes with the مدرس badge that the tests search for.
        a.replies = {{{u8("مهندس نیما رضایی")},
                      u8("ممنون از لطف شما!"),
                      QDateTime::fromString("2025-03-19T09:00:00+03:30", Qt::ISODate),
                      true}};
        // No author name is set here, so the view falls back to کاربر زوو, which the Reviews test
        // expects.
        domain::CourseReview b;
        b.body = u8("کاش فصل دوم مفصل‌تر بود.");
        b.rating = 4;
        b.createdAt = QDateTime::fromString("2025-03-10T10:00:00+03:30", Qt::ISODate);
        p.items = {a, b};
        // The total is larger than the two items returned; the reviews heading shows this 37, not
        // the length of the list.
        p.total = 37;
        p.currentPage = page;
        p.lastPage = 4;
        co_return core::Ok{p};
    }
    // Submitting fails unless a test turns this on first. When on, the draft's text and rating
    // come back as the posted review, with a status label the view can show as a badge.
    bool accepts = false;
    data::Outcome<domain::SubmittedReview> submit(QString, domain::ReviewDraft draft) override {
        if (!accepts) {
            co_return core::Err{core::UnknownFailure::make()};
        }
        domain::SubmittedReview posted;
        posted.review.body = draft.text;
        posted.review.rating = draft.rating;
        posted.statusLabel = u8("تأییدشده");
        co_return core::Ok{posted};
    }
};

// Supplies the wording for the course's level code: "beginner" becomes مقدماتی, which ends the
// hero line as سطح مقدماتی.
domain::EnumLabels labels() {
    domain::EnumLabels l;
    l.groups.insert(u8("course_level"), {{u8("beginner"), u8("مقدماتی")}});
    return l;
}

class CourseDetailScreens : public ScreenTest {
protected:
    CourseDetailScreens() : ScreenTest({&registerQmlModule}) {}

    // The page over a course state loaded from the fakes.
    QQuickItem* show(bool owned, bool inCart, int tab, bool signedIn = true, int width = 1380) {
        // Set before the container is read, because the fake hands out this value when the
        // provider loads.
        catalogRepo->detail = robotics(owned, inCart);
        container =
            std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
                catalog::catalogRepositoryProvider.overrideWithValue(catalogRepo),
                catalog::reviewRepositoryProvider.overrideWithValue(reviewRepo)});
        const auto member = catalog::courseDetailProvider(u8("robotics-intro"));
        // Holding the subscription in a member keeps the provider listened to after show()
        // returns. The callback is empty because the state is read directly.
        keep = container->listen(member, [](const auto&) {});
        pageModel = std::make_unique<CourseDetailPage>(container->read(member), signedIn, labels());
        // Tab 2 is the reviews tab; for the others the model never receives a review list from
        // here.
        if (tab == 2) {
            const auto list = catalog::courseReviewsProvider(u8("robotics-intro"));
            keepList = container->listen(list, [](const auto&) {});
            pageModel->setReviews(container->read(list));
        }
        // The fakes answer through coroutines, so loading may finish only after queued events have
        // run, and one pass can queue work for the next. The properties are copied after this
        // loop, so anything still pending would be copied unfinished.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        // The frame leaves the view the room it has beside a sidebar: at 1380 it is 1380 - 246 -
        // 52 = 1082 wide, and at 1099, below the 1100 switch, 1099 - 64 - 52 = 983.
        QQuickItem* frame = harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Catalog
Rectangle {
    color: "#F6F5F1"
    property alias view: view
    CourseDetailDesktopView {
        id: view
        readonly property real sidebar: Window.width < 1100 ? 64 : 246
        x: 26
        y: 26
        width: parent.width - sidebar - 52
        height: parent.height - 52
    }
}
)",
                                            {}, {width, 868});
        if (!frame) {
            return nullptr;
        }
        auto* v = frame->property("view").value<QQuickItem*>();
        v->setProperty("loading", pageModel->loading());
        v->setProperty("course", pageModel->course());
        v->setProperty("reviews", pageModel->reviews());
        // Each name must exist on both the model and the QML view. A misspelt one raises no error:
        // setProperty would just add a dynamic property that the QML never reads.
        for (const char* list : {"chapters", "exams", "parts", "reviewEntries"}) {
            v->setProperty(list, pageModel->property(list));
        }
        v->setProperty("tab", tab);
        harness.settle();
        return v;
    }
    QString text(const char* name) {
        QQuickItem* item = findItem(harness.item(), u8(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // The visible items under `at` that `keep` accepts, in tree order.
    static QList<QQuickItem*> visibleItems(QQuickItem* at,
                                           const std::function<bool(QQuickItem*)>& keep) {
        QList<QQuickItem*> out;
        // The lambda receives itself as self in order to recurse. A hidden item ends the walk for
        // its whole subtree, while an accepted item is still descended into, so nested matches are
        // all listed.
        const auto walk = [&](auto&& self, QQuickItem* i) -> void {
            if (!i->isVisible()) {
                return;
            }
            if (keep(i)) {
                out.append(i);
            }
            for (QQuickItem* c : i->childItems()) {
                self(self, c);
            }
        };
        walk(walk, at);
        return out;
    }
    QStringList texts(QQuickItem* at) {
        QStringList out;
        // Items without a text property yield an invalid variant, which converts to an empty
        // string and is dropped here too.
        for (QQuickItem* i : visibleItems(
                 at, [](QQuickItem* i) { return !i->property("text").toString().isEmpty(); })) {
            out.append(i->property("text").toString());
        }
        return out;
    }
    QList<QQuickItem*> all(QQuickItem* at, const QString& name) {
        return visibleItems(at, [&](QQuickItem* i) { return i->objectName() == name; });
    }
    QList<QQuickItem*> withText(QQuickItem* at, const QString& text) {
        return visibleItems(at,
                            [&](QQuickItem* i) { return i->property("text").toString() == text; });
    }
    // Whether the item ends at its parent's right edge, the start of a right-to-left line.
    static bool atTheStart(QQuickItem* item) {
        // Mapping into the parent makes the edges comparable: an item 100 wide at x 200 in a
        // parent 300 wide has its right edge at 300 and passes.
        const QRectF r =
            item->mapRectToItem(item->parentItem(), QRectF(0, 0, item->width(), item->height()));
        // An item of zero width fails, even if it sits on the edge. The tolerance of under one
        // pixel allows for fractional layout positions.
        return item->width() > 0 && std::abs(r.right() - item->parentItem()->width()) < 1;
    }

    // Members are destroyed in reverse order: the page model, the subscriptions, the container,
    // and last the fakes it was given. Keep that order when adding members.
    std::shared_ptr<FakeCatalog> catalogRepo = std::make_shared<FakeCatalog>();
    std::shared_ptr<FakeReviews> reviewRepo = std::make_shared<FakeReviews>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    zuvo::state::Subscription keep;
    zuvo::state::Subscription keepList;
    std::unique_ptr<CourseDetailPage> pageModel;
};

TEST_F(CourseDetailScreens, BuyingACourse) {
    QQuickItem* v = show(false, false, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("heroRating"), u8("۴٫۷"));
    EXPECT_EQ(text("heroRatingCount"), u8(" (۸۶)"));
    EXPECT_EQ(text("heroMetaRest"), u8("  •  ۱۸ درس  •  ۷ ساعت  •  ۱٬۲۴۰ هنرجو  •  سطح مقدماتی"));
    const QStringList all = texts(v);
    for (const char* expected :
         {"سرفصل‌ها", "معرفی", "نظرات (۳۷)", "قبول", "داده نشده", "قبول نشده",
          "همراه دوره بخر", "۲٬۴۰۰٬۰۰۰ ت", "۱٬۸۹۰٬۰۰۰", "تومان",
          "دسترسی مادام‌العمر", "خرید دوره", "افزودن به سبد"}) {
        EXPECT_TRUE(all.contains(u8(expected))) << expected;
    }
    // The phrase is only the end of a longer text, so an exact match in the list would not find
    // it.
    bool attemptsLeft = false;
    for (const QString& t : all) {
        attemptsLeft = attemptsLeft || t.endsWith(u8("تلاشی باقی نمانده"));
    }
    EXPECT_TRUE(attemptsLeft);
    EXPECT_TRUE(findItem(v, "asideFullPrice")->isVisible());
    harness.shoot(u8("course-detail-buy"));
    // 1099 is one pixel below the width at which the frame switches to the narrow sidebar.
    harness.shoot(u8("course-detail-buy"), {1099}, 1400);
}

TEST_F(CourseDetailScreens, InTheCartOrOwned) {
    QQuickItem* v = show(false, true, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(findItem(v, "mainAction")->property("label").toString(), u8("مشاهدهٔ سبد"));
    EXPECT_FALSE(findItem(v, "asideFullPrice")->isVisible());
    EXPECT_FALSE(findItem(v, "addToCart")->isVisible());
    harness.shoot(u8("course-detail-cart"));

    // Both flags are set, and ownership has to win: the action continues the course instead of
    // opening the cart, and the price block disappears.
    v = show(true, true, 0);
    EXPECT_EQ(findItem(v, "mainAction")->property("label").toString(), u8("ادامهٔ یادگیری"));
    EXPECT_FALSE(findItem(v, "priceBlock")->isVisible());
    harness.shoot(u8("course-detail-owned"));
}

TEST_F(CourseDetailScreens, Reviews) {
    QQuickItem* v = show(false, false, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("reviewsHeading"), u8("دیدگاه‌ها (۳۷)"));
    // Emits the button's signal directly, with no mouse involved. No rating has been chosen, so
    // the form must answer with its request for one.
    QMetaObject::invokeMethod(findItem(v, "sendReview"), "clicked");
    harness.settle();
    EXPECT_EQ(findItem(v, "reviewField")->property("errorText").toString(),
              u8("لطفاً امتیاز خود را انتخاب کنید"));
    const QStringList all = texts(v);
    for (const char* expected : {"مفیدترین", "جدیدترین", "مدرس", "کاربر زوو"}) {
        EXPECT_TRUE(all.contains(u8(expected))) << expected;
    }
    harness.shoot(u8("course-detail-reviews"), {1380}, 1300);
}

TEST_F(CourseDetailScreens, TheAsideAndTheInstructorReadFromTheRight) {
    // The two widths lie on either side of the 1100 switch, so both sidebar layouts are covered.
    for (const int width : {1380, 1099}) {
        QQuickItem* v = show(false, false, 0, true, width);
        ASSERT_NE(v, nullptr);
        for (const char* name : {"asideFullPrice", "asidePriceRow", "accessChip"}) {
            EXPECT_TRUE(atTheStart(findItem(v, u8(name)))) << name << " at " << width;
        }
        const auto included = all(v, u8("includedItem"));
        // Two is the number of entries in the course's includes; the check also stops the loop
        // below from passing on an empty list.
        ASSERT_EQ(included.size(), 2);
        for (QQuickItem* item : included) {
            EXPECT_TRUE(atTheStart(item)) << "an included item at " << width;
        }
        // The instructor row is checked on tab 1, so the view is loaded again and the earlier
        // pointer replaced.
        v = show(false, false, 1, true, width);
        EXPECT_TRUE(atTheStart(findItem(v, "instructorRow"))) << width;
    }
}

TEST_F(CourseDetailScreens, LessonTimesInPersianDigitsAndExamMetaWhole) {
    for (const int width : {1380, 1099}) {
        QQuickItem* v = show(false, false, 0, true, width);
        ASSERT_NE(v, nullptr);
        const QStringList all = texts(v);
        for (const char* expected : {"۱۲:۳۰", "۱۸:۱۰", "۲۵:۰۰"}) {
            EXPECT_TRUE(all.contains(u8(expected))) << expected;
        }
        EXPECT_FALSE(all.contains(u8("12:30")));
        // The local list named all hides the member function, hence the explicit this.
        const auto metas = this->all(v, u8("examMeta"));
        ASSERT_EQ(metas.size(), 3);
        for (QQuickItem* meta : metas) {
            EXPECT_FALSE(meta->property("truncated").toBool())
                << meta->property("text").toString().toStdString() << " at " << width;
            // Its tile holds it whole.
            QQuickItem* tile = meta->parentItem()->parentItem();
            // The tile is taken as the grandparent of the text, so another wrapper in the QML
            // would change which item is measured.
            const QRectF r = meta->mapRectToItem(tile, QRectF(0, 0, meta->width(), meta->height()));
            EXPECT_LE(r.bottom(), tile->height()) << width;
        }
    }
    harness.shoot(u8("course-detail-exams"), {1099}, 1400);
}

TEST_F(CourseDetailScreens, InstructorAndStatusBadgesInThePrimaryColours) {
    // Has to be on before the review is posted below, or the fake answers with a failure and no
    // status badge appears.
    reviewRepo->accepts = true;
    QQuickItem* v = show(false, false, 2);
    ASSERT_NE(v, nullptr);
    const QColor primary = harness.theme().colors().primaryDeep;
    const auto instructor = withText(v, u8("مدرس"));
    ASSERT_FALSE(instructor.isEmpty());
    for (QQuickItem* badge : instructor) {
        EXPECT_EQ(badge->property("color").value<QColor>(), primary);
    }
    // The page is passed as a parameter, not captured: a coroutine keeps its parameters in its own
    // frame, while captures would die with the temporary lambda. The page model must outlive the
    // detached task.
    zuvo::core::runDetached(
        [](CourseDetailPage* page) -> QCoro::Task<> {
            auto post = page->controller().submitReview(
                {4, u8("دوره‌ای روشن و کاربردی بود.")});
            co_await std::move(post);
        }(pageModel.get()),
        "review");
    // Gives the post time to finish before the reviews are read from the model again.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::processEvents();
    }
    v->setProperty("reviews", pageModel->reviews());
    harness.settle();
    const auto status = withText(v, u8("تأییدشده"));
    // Neither of the two fixed reviews sets a status label, so the single match is the review just
    // posted.
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0]->property("color").value<QColor>(), primary);
    harness.shoot(u8("course-detail-posted"), {1380}, 1300);
}

} // namespace
