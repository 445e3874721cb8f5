/*
 * Drives the parts list and part pages through a real router and provider container, with a fake
 * repository and a fake cart behind them. One long test follows a loop: an action on the page
 * changes the query, the repository records a call, and the router's location takes on the new
 * filters. The steps build on each other, because `calls` is never cleared and each check counts
 * from the start. Each page is loaded by hand from the router's top entry, so a push needs a new
 * load before the next page can be looked at.
 */
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_feature_parts/tests/parts_fakes.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QQuickItem>

namespace {

using namespace zuvo;
using namespace zuvo::desktop;
using domain::PartStockState;
using zuvo::testing::ScreenTest;
using zuvo::testing::u8;

class PartsRoutes : public ScreenTest {
protected:
    // The program's own module registration is passed in, so `import Zuvo.Desktop` finds the same
    // types as in the program.
    PartsRoutes() : ScreenTest({&registerQmlModule}) {}
};

// The routed pages over the program's container, as the router shows them.
TEST_F(PartsRoutes, RoutedPagesDriveTheirControllers) {
    auto repo = std::make_shared<zuvo::testing::FakeParts>();
    auto cart = std::make_shared<zuvo::testing::FakeCart>();
    domain::PartDetail d;
    d.summary.id = 7;
    d.summary.sku = u8("SKU-7");
    d.summary.name = u8("برد آردوینو اونو R3 اصلی");
    d.summary.price = 1250000;
    d.summary.stock = PartStockState::inStock;
    d.summary.isPurchasable = true;
    // The answers are set before any page is loaded, so the first requests already have something
    // to return.
    repo->autoDetail = core::Ok(d);
    auto answer = zuvo::testing::page({1, 2, 3}, 3);
    answer.facets.groups = {{u8("boards"), u8("بردها"), 21}, {u8("sensors"), u8("حسگرها"), 17}};
    repo->autoAnswer = core::Ok(answer);
    state::ProviderContainer container(
        {feature::parts::partRepositoryProvider.overrideWithValue(repo),
         feature::parts::partsCartProvider.overrideWithValue(cart)});
    // The location carries both a group and a sort order, to show that a page can start from its
    // address. The second argument is a redirect check that returns nothing, so no route is turned
    // away.
    DesktopRouter router(u8("/parts?cat=sensors&sort=cheap"),
                         [](const auto&) { return std::optional<QString>(); });
    router.setContainer(&container);

    ASSERT_NE(harness.loadQml("import QtQuick\nimport Zuvo.Desktop\nRoutedPage {}\n",
                              {{QStringLiteral("entry"), QVariant::fromValue(router.top())}}),
              nullptr);
    harness.settle();
    // Opening has made two calls by now, and the one at index 1 carries the filters from the
    // location. Later counts go up from 2.
    ASSERT_EQ(repo->calls.size(), 2u);
    EXPECT_EQ(repo->calls[1].query.category, u8("sensors"));
    EXPECT_EQ(repo->calls[1].query.sort, domain::PartSort::cheap);
    EXPECT_TRUE(find("sort:cheap")->property("selected").toBool());
    ASSERT_NE(find("tile:SKU-3"), nullptr);

    // A tap on a group moves the location, in place.
    RouteEntry* page = router.top();
    ASSERT_NE(find("group:boards"), nullptr);
    // Raises the item's signal directly, so the test depends neither on where the item lies nor on
    // whether it is scrolled into view.
    QMetaObject::invokeMethod(find("group:boards"), "tapped");
    harness.settle();
    EXPECT_EQ(router.location(), u8("/parts?cat=boards&sort=cheap"));
    // The same entry pointer means the page was kept and only its query changed. The sort order
    // stays in the location as well.
    EXPECT_EQ(router.top(), page);
    EXPECT_EQ(repo->calls.size(), 3u);

    // The price card: a let-go thumb applies both bounds; a typed bound applies on Enter.
    QQuickItem* slider = find("priceSlider");
    ASSERT_NE(slider, nullptr);
    QMetaObject::invokeMethod(slider, "setValues", Q_ARG(qreal, 1000), Q_ARG(qreal, 5000));
    QObject* upper = slider->property("second").value<QObject*>();
    // Going from pressed to not pressed is what counts as letting go. Setting the values alone
    // made no call, as the count rises by just one for both bounds.
    upper->setProperty("pressed", true);
    upper->setProperty("pressed", false);
    harness.settle();
    ASSERT_EQ(repo->calls.size(), 4u);
    EXPECT_EQ(repo->calls[3].query.minPrice, 1000);
    EXPECT_EQ(repo->calls[3].query.maxPrice, 5000);
    EXPECT_EQ(find("priceMax")->property("text").toString(), u8("۵٬۰۰۰"));
    // Typed in Persian digits with a thousands separator, and it must arrive as the number 2000.
    // The upper bound of 5000 from the slider has to survive.
    find("priceMin")->setProperty("text", u8("۲٬۰۰۰"));
    QMetaObject::invokeMethod(find("priceMin"), "submitted");
    harness.settle();
    ASSERT_EQ(repo->calls.size(), 5u);
    EXPECT_EQ(repo->calls[4].query.minPrice, 2000);
    EXPECT_EQ(repo->calls[4].query.maxPrice, 5000);

    // Typing waits for the text to rest, then loads it, and the location follows.
    QMetaObject::invokeMethod(find("partsSearch"), "edited", Q_ARG(QString, u8("سنسور")));
    // Still 5 right after the edit: a call per letter would already show here.
    EXPECT_EQ(repo->calls.size(), 5u);
    QElapsedTimer waited;
    waited.start();
    // Runs the event loop until the delayed call comes, but for no more than three seconds, so a
    // call that never comes fails the check below and doesn't hang.
    while (repo->calls.size() < 6 && waited.elapsed() < 3000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    ASSERT_EQ(repo->calls.size(), 6u);
    EXPECT_EQ(repo->calls[5].query.search, u8("سنسور"));
    harness.settle();
    // %D8%B3 is the UTF-8 form of the first letter of the search text, so checking the start of
    // the query is enough.
    EXPECT_TRUE(router.location().startsWith(u8("/parts?q=%D8%B3")));

    router.push(u8("/parts/SKU-7"));
    ASSERT_NE(harness.loadQml("import QtQuick\nimport Zuvo.Desktop\nRoutedPage {}\n",
                              {{QStringLiteral("entry"), QVariant::fromValue(router.top())}}),
              nullptr);
    harness.settle();
    EXPECT_EQ(repo->skus, QStringList{u8("SKU-7")});
    EXPECT_EQ(text("partName"), d.summary.name);
    // Signed out: the add goes to sign-in and the cart is not asked.
    QMetaObject::invokeMethod(find("partAction"), "clicked");
    harness.settle();
    EXPECT_EQ(router.location(), u8("/auth/phone"));
    EXPECT_TRUE(cart->adds.isEmpty());
    // The page goes first, so that nothing on it is listening while the fakes are drained and the
    // last events run.
    harness.loadQml("import QtQuick\nItem {}\n");
    repo->drain();
    cart->drain();
    harness.settle();
}

} // namespace
