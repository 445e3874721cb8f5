/*
 * Renders the course detail screen on its real page object, fed by fake repositories, and checks
 * the texts, visibility, alignment and colours a learner sees. Each test calls show(), which
 * builds a provider container, a page host and a page, then loads a small QML frame around the
 * screen. The tests look items up by object name or by visible text and finish with screenshots. A
 * new show() replaces the current screen, so item pointers from an earlier one must not be used
 * after it.
 */
#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_feature_catalog/src/register.h"
#include "zuvo_feature_catalog/tests/catalog_fakes.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <QQuickItem>
#include <cmath>
#include <functional>

namespace {

namespace catalog = zuvo::feature::catalog;
using catalog::CourseDetailPage;
namespace domain = zuvo::domain;
namespace data = zuvo::data;
namespace core = zuvo::core;
using catalog::fakes::FakeCatalog;
using catalog::fakes::FakeReviews;
using catalog::fakes::labels;
using catalog::fakes::robotics;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

class CourseDetailScreens : public ScreenTest {
protected:
    CourseDetailScreens() : ScreenTest({&catalog::registerQmlModule}) {}

    // The course's screen over its page object, on a course state loaded from the fakes.
    QQuickItem* show(bool owned, bool inCart, int tab, bool signedIn = true, int width = 1380) {
        // Set before the page is made, because every container of a test shares this one
        // repository: a second show() changes what the repository holds for the next load.
        catalogRepo->detail = robotics(owned, inCart);
        // The pages shown before stay until the test ends: their screens go first.
        containers.push_back(
            std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
                catalog::catalogRepositoryProvider.overrideWithValue(catalogRepo),
                catalog::reviewRepositoryProvider.overrideWithValue(reviewRepo),
                catalog::enumLabelsProvider.overrideWith(
                    zuvo::state::FutureProvider<domain::EnumLabels>::factoryOf(
                        [](zuvo::state::Ref&) -> QCoro::Task<domain::EnumLabels> {
                            co_return labels();
                        }))}));
        // The host keeps a raw pointer to the container. Holding both through unique_ptr keeps
        // their addresses fixed when the vectors grow on a later show().
        hosts.push_back(std::make_unique<zuvo::testing::FakePageHost>(containers.back().get()));
        auto& host = *hosts.back();
        host.params.insert(u8("slug"), u8("robotics-intro"));
        // Tab 0 leaves the query out, so the page opens on its own default; another tab goes in as
        // its key, as a link would carry it.
        if (tab != 0) {
            host.queries.insert(
                u8("tab"), catalog::CourseDetailTab::key(catalog::CourseDetailTab::Value(tab)));
        }
        host.account.in = signedIn;
        // Route parameters, queries and the account are filled in above, so the page's constructor
        // already finds them.
        pages.push_back(std::make_unique<CourseDetailPage>(host));
        page = pages.back().get();
        // The page's loads are coroutines that may need more than one turn of the event loop.
        // These rounds let them finish before the screen is bound to the page.
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents();
        }
        // The frame leaves the room the sidebar and margins would take: at 1380 the screen is 1380
        // - 246 - 52 = 1082 wide, at 1099 it is 1099 - 64 - 52 = 983. The page is a required
        // property, so it has to be passed at creation.
        QQuickItem* frame = harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Catalog
Rectangle {
    id: frame
    required property CourseDetailPage page
    color: "#F6F5F1"
    property alias view: view
    CourseDetailDesktopScreen {
        id: view
        readonly property real sidebar: Window.width < 1100 ? 64 : 246
        x: 26
        y: 26
        width: parent.width - sidebar - 52
        height: parent.height - 52
        actions: frame.page
    }
}
)",
                                            {{"page", QVariant::fromValue(page)}}, {width, 868});
        if (!frame) {
            return nullptr;
        }
        auto* v = frame->property("view").value<QQuickItem*>();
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
        // A lambda cannot name itself, so it receives itself as `self`. A hidden item ends the
        // walk for its whole subtree; otherwise a parent comes before its children, and `at`
        // itself can match.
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
        // An item without a text property yields an empty string here and is filtered out along
        // with blank labels.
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
        // Measured in the parent's coordinates: in a parent 300 wide, an item 120 wide at x 180
        // ends at 300 and passes, while one at x 0 ends at 120 and fails. The width test keeps an
        // empty item lying on the edge from passing. The item must exist and have a parent.
        const QRectF r =
            item->mapRectToItem(item->parentItem(), QRectF(0, 0, item->width(), item->height()));
        return item->width() > 0 && std::abs(r.right() - item->parentItem()->width()) < 1;
    }

    std::shared_ptr<FakeCatalog> catalogRepo = std::make_shared<FakeCatalog>();
    std::shared_ptr<FakeReviews> reviewRepo = std::make_shared<FakeReviews>();
    // Members are destroyed in reverse order, so pages go before the hosts they refer to, and
    // hosts before their containers. Keep these three in this order.
    std::vector<std::unique_ptr<zuvo::state::ProviderContainer>> containers;
    std::vector<std::unique_ptr<zuvo::testing::FakePageHost>> hosts;
    std::vector<std::unique_ptr<CourseDetailPage>> pages;
    // The page of the latest show(); `pages` owns it.
    CourseDetailPage* page = nullptr;
};

TEST_F(CourseDetailScreens, BuyingACourse) {
    QQuickItem* v = show(false, false, 0);
    ASSERT_NE(v, nullptr);
    // The hero counts ratings (86) while the reviews tab below counts written reviews (37), so the
    // two numbers differ on purpose.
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
    bool attemptsLeft = false;
    // Only the end of the sentence is matched, which leaves whatever comes before it free.
    for (const QString& t : all) {
        attemptsLeft = attemptsLeft || t.endsWith(u8("تلاشی باقی نمانده"));
    }
    EXPECT_TRUE(attemptsLeft);
    EXPECT_TRUE(findItem(v, "asideFullPrice")->isVisible());
    harness.shoot(u8("course-detail-buy"));
    // 1099 lies just under the 1100 limit, so this shot shows the layout beside the narrow
    // sidebar.
    harness.shoot(u8("course-detail-buy"), {1099}, 1400);
}

TEST_F(CourseDetailScreens, InTheCartOrOwned) {
    QQuickItem* v = show(false, true, 0);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(findItem(v, "mainAction")->property("label").toString(), u8("مشاهدهٔ سبد"));
    EXPECT_FALSE(findItem(v, "asideFullPrice")->isVisible());
    EXPECT_FALSE(findItem(v, "addToCart")->isVisible());
    harness.shoot(u8("course-detail-cart"));

    // Both flags are set: owning the course wins over having it in the cart, so the main action
    // continues the learning and the price block goes.
    v = show(true, true, 0);
    EXPECT_EQ(findItem(v, "mainAction")->property("label").toString(), u8("ادامهٔ یادگیری"));
    EXPECT_FALSE(findItem(v, "priceBlock")->isVisible());
    harness.shoot(u8("course-detail-owned"));
}

TEST_F(CourseDetailScreens, Reviews) {
    QQuickItem* v = show(false, false, 2);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(text("reviewsHeading"), u8("دیدگاه‌ها (۳۷)"));
    // Emits the button's signal by name, without a mouse position. No rating has been chosen yet,
    // so the form must answer with its error text.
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
    for (const int width : {1380, 1099}) {
        QQuickItem* v = show(false, false, 0, true, width);
        ASSERT_NE(v, nullptr);
        for (const char* name : {"asideFullPrice", "asidePriceRow", "accessChip"}) {
            EXPECT_TRUE(atTheStart(findItem(v, u8(name)))) << name << " at " << width;
        }
        const auto included = all(v, u8("includedItem"));
        ASSERT_EQ(included.size(), 2);
        for (QQuickItem* item : included) {
            EXPECT_TRUE(atTheStart(item)) << "an included item at " << width;
        }
        // The instructor row is on tab 1, which needs a fresh screen; the items found above belong
        // to the replaced one.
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
        // The list holds whole texts, so this rules out an item reading exactly "12:30", not one
        // that merely contains it.
        EXPECT_FALSE(all.contains(u8("12:30")));
        // The local list `all` hides the method of the same name, hence `this->`.
        const auto metas = this->all(v, u8("examMeta"));
        ASSERT_EQ(metas.size(), 3);
        for (QQuickItem* meta : metas) {
            EXPECT_FALSE(meta->property("truncated").toBool())
                << meta->property("text").toString().toStdString() << " at " << width;
            // Its tile holds it whole.
            QQuickItem* tile = meta->parentItem()->parentItem();
            // Mapped across two parent levels, so the offsets of the item in between count too. A
            // bottom beyond the tile's height would mean the line spills out.
            const QRectF r = meta->mapRectToItem(tile, QRectF(0, 0, meta->width(), meta->height()));
            EXPECT_LE(r.bottom(), tile->height()) << width;
        }
    }
    harness.shoot(u8("course-detail-exams"), {1099}, 1400);
}

TEST_F(CourseDetailScreens, InstructorAndStatusBadgesInThePrimaryColours) {
    // Set before the review is sent below, so that sending ends in a posted review with a status
    // badge.
    reviewRepo->accepts = true;
    QQuickItem* v = show(false, false, 2);
    ASSERT_NE(v, nullptr);
    // Taken from the theme, so the test follows a palette change instead of pinning a hex value.
    const QColor primary = harness.theme().colors().primaryDeep;
    const auto instructor = withText(v, u8("مدرس"));
    ASSERT_FALSE(instructor.isEmpty());
    for (QQuickItem* badge : instructor) {
        EXPECT_EQ(badge->property("color").value<QColor>(), primary);
    }
    // Goes straight to the page object, without the form; the settle that follows lets the answer
    // reach the screen.
    page->submitReview(4, u8("دوره‌ای روشن و کاربردی بود."));
    harness.settle();
    const auto status = withText(v, u8("تأییدشده"));
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(status[0]->property("color").value<QColor>(), primary);
    harness.shoot(u8("course-detail-posted"), {1380}, 1300);
}

} // namespace
