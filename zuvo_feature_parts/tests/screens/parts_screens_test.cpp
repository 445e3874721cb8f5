/*
 * Loads the parts list and part detail views in a QML engine and checks what their items show:
 * visibility, texts, sizes and places. A test makes a page object with listingModel() or
 * detailModel(), gives it a hand-built state through show(), and passes it to view(), which lays
 * it out in a box like the shell's. After a later show() the harness has to settle before items
 * are read again. The states come straight from the builders here, so no repository takes part.
 * Some tests also take pictures at chosen window widths.
 */
#include "zuvo_feature_parts/src/part_detail_page.h"
#include "zuvo_feature_parts/src/parts_page.h"
#include "zuvo_feature_parts/src/register.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSet>

#include <functional>

namespace {

using namespace zuvo;
using domain::PartStockState;
using zuvo::feature::parts::PartDetailPage;
using zuvo::feature::parts::PartsPage;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Brand and category follow the id modulo 4, so part 7 gets index 3, Pardis. The rating count is
// 0, 7 or 14 by the id modulo 3, which leaves parts 3 and 6 without ratings.
domain::PartSummary part(qint64 id, const char* name, qint64 price, PartStockState stock,
                         bool purchasable = true) {
    static const char* brands[] = {"Orion", "Nova", "Tekno", "Pardis"};
    static const char* categories[] = {"بردها", "حسگرها", "ماژول‌ها", "ابزار"};
    domain::PartSummary p;
    p.id = id;
    p.sku = QStringLiteral("ZP-%1").arg(id);
    p.name = u8(name);
    p.price = price;
    p.stock = stock;
    p.isPurchasable = purchasable;
    p.brand.name = QString::fromLatin1(brands[id % 4]);
    p.category.name = u8(categories[id % 4]);
    p.ratingAvg = 4.25;
    p.ratingCount = int(id % 3) * 7;
    return p;
}

feature::parts::PartsState listing(int count) {
    feature::parts::PartsState s;
    // A fresh state counts as loading and would show the skeleton instead of the parts.
    s.isLoading = false;
    const char* names[] = {
        "برد آردوینو اونو R3 اصلی",  "سنسور دما و رطوبت DHT22",
        "ماژول رله دو کاناله ۵ ولت", "هویه قلمی ۶۰ وات با پایه",
        "سنسور فاصله التراسونیک",    "برد ESP32 با وای‌فای و بلوتوث"};
    for (int i = 1; i <= count; ++i) {
        // Ids start at 1, so the first part takes the second name and costs 35000 + 45000 = 80000.
        s.parts.append(part(i, names[i % 6], 35000 + 45000 * i, PartStockState::inStock));
    }
    // Fixed whatever the count, as for one page of a longer result. The groups below add up to it,
    // 21 + 17 + 12 + 8 = 58, and so do the brands. Tests that need other totals set them
    // afterwards.
    s.total = 58;
    s.lastPage = 3;
    s.facets.groups = {{u8("boards"), u8("بردها"), 21},
                       {u8("sensors"), u8("حسگرها"), 17},
                       {u8("modules"), u8("ماژول‌ها"), 12},
                       {u8("tools"), u8("ابزار"), 8}};
    s.facets.brands = {{u8("orion"), u8("Orion"), 19},
                       {u8("nova"), u8("Nova"), 15},
                       {u8("tekno"), u8("Tekno"), 14},
                       {u8("pardis"), u8("Pardis"), 10}};
    s.facets.priceMin = 35000;
    s.facets.priceMax = 4850000;
    return s;
}

QList<domain::PartCategory> tree() {
    // The counts repeat those of the groups in listing(), and the three children of boards add up
    // to its 21 as 9 + 7 + 5. Change them together, or the tree and the totals on screen stop
    // agreeing.
    return {{u8("boards"),
             u8("بردها"),
             21,
             {{u8("arduino"), u8("آردوینو"), 9, {}},
              {u8("esp"), u8("ESP"), 7, {}},
              {u8("raspberry"), u8("رزبری پای"), 5, {}}}},
            {u8("sensors"), u8("حسگرها"), 17, {}},
            {u8("modules"), u8("ماژول‌ها"), 12, {}},
            {u8("tools"), u8("ابزار"), 8, {}}};
}

// Made before the harness and gone after it, so the pages it owns never outlive their host.
struct WithHost {
    zuvo::testing::FakePageHost host;
};

// The order of the bases matters: they are built from left to right and destroyed the other way
// round. With ScreenTest first, the host would be gone while the engine still owned pages that
// refer to it.
class PartsScreens : public WithHost, public ScreenTest {
protected:
    // The QML written in view() imports Zuvo.Feature.Parts, so the harness is given the function
    // that registers it.
    PartsScreens() : ScreenTest({&zuvo::feature::parts::registerQmlModule}) {}

    // In the shell's content box: padded by 26, at most its widest, centred.
    QQuickItem* view(QObject* model, const char* type = "PartsDesktopView",
                     QSize size = {1380, 868}) {
        // The type name is pasted into the text, so one wrapper serves both the list and the
        // detail view. At the default width the margins leave 1380 - 52 = 1328 px, which is then
        // cut to the shell's widest; a widest of 0 or less means no limit.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Ui\n"
                       "import Zuvo.Feature.Parts\n"
                       "Rectangle {\n id: root\n property QtObject model\n"
                       " readonly property real maxWidth: "
                       "ZuvoShellBreakpoint.contentMaxWidth(Window.width)\n"
                       " color: ZuvoTheme.neutral.page\n"
                       " Item {\n  id: padded\n  anchors.fill: parent\n  anchors.margins: 26\n"
                       "  Item {\n   anchors.top: parent.top\n   anchors.bottom: parent.bottom\n"
                       "   anchors.horizontalCenter: parent.horizontalCenter\n"
                       "   width: root.maxWidth > 0 ? Math.min(padded.width, root.maxWidth)"
                       " : padded.width\n   ") +
            type + " { anchors.fill: parent; model: root.model }\n  }\n }\n}\n";
        QQuickItem* item =
            harness.loadQml(qml, {{QStringLiteral("model"), QVariant::fromValue(model)}}, size);
        // Settled before returning, so a caller can read sizes and places right away.
        harness.settle();
        return item;
    }
    // Pages live as long as the engine, so no view outlives its page; without a container
    // they show only what they are given. Each of their lists is checked as it changes.
    PartsPage& listingModel() {
        auto* page = new PartsPage(host);
        // The engine becomes the parent and thereby the owner, so a test must not delete the page
        // it gets by reference.
        page->setParent(&harness.engine());
        // The casts give the braced list a single element type; pointers to different model
        // classes would not form one.
        for (QAbstractItemModel* list : {static_cast<QAbstractItemModel*>(page->sorts()),
                                         static_cast<QAbstractItemModel*>(page->chips()),
                                         static_cast<QAbstractItemModel*>(page->groups()),
                                         static_cast<QAbstractItemModel*>(page->subs()),
                                         static_cast<QAbstractItemModel*>(page->brands()),
                                         static_cast<QAbstractItemModel*>(page->tiles())}) {
            check(list, page);
        }
        return *page;
    }
    PartDetailPage& detailModel() {
        auto* page = new PartDetailPage(host);
        page->setParent(&harness.engine());
        check(page->specs(), page);
        check(page->courses(), page);
        return *page;
    }
    static void check(QAbstractItemModel* list, QObject* page) {
        // In fatal mode a broken model contract, such as rows changed without the matching
        // signals, ends the run at once instead of failing one check. The tester is a child of the
        // page and goes away with it.
        new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     page);
    }
};

// The chips come in above the grid: the results stay at their top, the toolbar in view.
TEST_F(PartsScreens, TheResultsStayAtTheirTopWhenTheChipsComeIn) {
    PartsPage& model = listingModel();
    model.show(listing(24), tree());
    ASSERT_NE(view(&model), nullptr);
    QQuickItem* grid = find("partsGrid");
    const auto atTop = [grid] {
        // An item view in Qt Quick may move its origin away from zero while it lays out, so
        // contentY alone does not tell how far the list is scrolled.
        return grid->property("contentY").toDouble() - grid->property("originY").toDouble();
    };
    ASSERT_DOUBLE_EQ(atTop(), 0);
    // Noted before the chips exist, to be compared in scene coordinates once they have come in.
    const double toolbarY = find("partsToolbar")->mapToScene({0, 0}).y();

    feature::parts::PartsState filtered = listing(24);
    filtered.query.category = u8("sensors");
    filtered.total = 17;
    model.show(filtered, tree());
    harness.settle();
    ASSERT_NE(find("partsChips"), nullptr);
    EXPECT_TRUE(find("partsChips")->isVisible());
    EXPECT_DOUBLE_EQ(atTop(), 0);
    EXPECT_DOUBLE_EQ(find("partsToolbar")->mapToScene({0, 0}).y(), toolbarY);

    // Scrolled down, the list keeps where the learner left it.
    grid->setProperty("contentY", grid->property("originY").toDouble() + 300);
    // Back to the unfiltered list while 300 px down. The loose bound of 100 asks only that the
    // list did not jump to its top.
    model.show(listing(24), tree());
    harness.settle();
    EXPECT_GT(atTop(), 100);
}

TEST_F(PartsScreens, WideAndNarrowLayouts) {
    // Two widths on either side of the layout switch: at 1380 px the filter column stands beside
    // four columns of tiles, and at 1099 px it gives way to a button and three columns.
    PartsPage& model = listingModel();
    model.show(listing(24), tree());
    ASSERT_NE(view(&model), nullptr);
    QQuickItem* facets = find("facetColumn");
    QQuickItem* results = find("partsResults");
    ASSERT_TRUE(facets && results);
    EXPECT_TRUE(facets->isVisible());
    EXPECT_EQ(facets->width(), 262);
    // Scene x runs from left to right even when the layout is mirrored, so the larger x is the one
    // on the right.
    EXPECT_GT(facets->mapToScene({0, 0}).x(), results->mapToScene({0, 0}).x())
        << "the column stands on the right";
    EXPECT_EQ(find("partsGrid")->property("columns").toInt(), 4);
    EXPECT_EQ(text("partsTotal") + u8(" ") + text("partsScope"),
              u8("۵۸ کالا در همهٔ دسته‌ها"));
    EXPECT_TRUE(find("sort:popular")->property("selected").toBool());
    EXPECT_FALSE(find("sort:cheap")->property("selected").toBool());
    EXPECT_EQ(text("treeSummary"), u8("۴ گروه · ۵۸ کالا"));
    EXPECT_FALSE(find("openFilters")->isVisible());
    EXPECT_EQ(zuvo::testing::unnamedControls(harness.window()), QStringList{});
    {
        // The in-stock switch and its text start at the card's start edge, the right.
        QQuickItem* row = find("inStockRow");
        QQuickItem* toggle = find("inStockToggle");
        ASSERT_TRUE(row && toggle);
        // Mapping the point at the item's full width gives its right edge. The row ends 16 px
        // inside the column, with a little slack for rounding.
        const qreal rowRight = row->mapToScene({row->width(), 0}).x();
        EXPECT_NEAR(toggle->mapToScene({toggle->width(), 0}).x(), rowRight, 1);
        EXPECT_NEAR(rowRight, facets->mapToScene({facets->width(), 0}).x() - 16, 2);
    }
    harness.shoot(u8("parts"), {1380});

    // Narrow, with two filters: no column, three columns, the filters button with its count.
    feature::parts::PartsState filtered = listing(24);
    // A category and its sub-category count as one filter. Together with the stock switch that
    // makes 2 on the badge, and the scope text names the narrower of the two.
    filtered.query.category = u8("boards");
    filtered.query.sub = u8("arduino");
    filtered.query.inStockOnly = true;
    filtered.total = 9;
    model.show(filtered, tree());
    // A new window size means loading the view again, so the items are looked up afresh below and
    // the earlier pointers are left alone.
    ASSERT_NE(view(&model, "PartsDesktopView", {1099, 868}), nullptr);
    EXPECT_FALSE(find("facetColumn")->isVisible());
    EXPECT_EQ(find("partsGrid")->property("columns").toInt(), 3);
    EXPECT_TRUE(find("openFilters")->isVisible());
    EXPECT_EQ(text("partsScope"), u8("کالا در آردوینو"));
    QQuickItem* badge = find("openFilters")->parentItem();
    // The count and the label sit on some ancestor of the button. The climb stops at the first one
    // that has a semanticLabel, and the check after it catches a climb that ran past the root.
    while (badge && !badge->property("semanticLabel").isValid()) {
        badge = badge->parentItem();
    }
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->property("count").toInt(), 2);
    EXPECT_EQ(badge->property("semanticLabel").toString(), u8("فیلترها، ۲ فیلتر فعال"));
    harness.shoot(u8("parts"), {1099});

    // Emits the signal by name, so the test does not depend on where the button is or on pointer
    // events.
    QMetaObject::invokeMethod(find("openFilters"), "clicked");
    harness.settle();
    QQuickItem* panel = find("drawerPanel");
    ASSERT_TRUE(panel && panel->isVisible());
    EXPECT_EQ(panel->width(), 284);
    EXPECT_NEAR(find("drawerBarrier")->property("color").value<QColor>().alphaF(), 0.32, 0.01);
    harness.shoot(u8("parts-drawer"), {1099});
    QMetaObject::invokeMethod(find("closeFilters"), "clicked");
    harness.settle();
    // Asks the same item as before closing, so the drawer has to hide its panel and not destroy
    // it.
    EXPECT_FALSE(panel->isVisible());
}

TEST_F(PartsScreens, TileStates) {
    // Starts without parts and gets one tile for each state: on sale, being added, open to a
    // restock request, already requested, and unknown stock. The skus ZP-1 to ZP-5 follow the ids.
    feature::parts::PartsState s = listing(0);
    auto sale = part(1, "برد آردوینو نانو", 420000, PartStockState::inStock);
    sale.compareAtPrice = 520000;
    auto adding = part(2, "سنسور رطوبت خاک", 95000, PartStockState::low);
    auto restock = part(3, "ماژول بلوتوث HC-05", 180000, PartStockState::outOfStock, false);
    // In stock but not for sale. With its id among the requested ones, the tile shows the request
    // as made and offers no further tap.
    auto requested = part(4, "هویه ۴۰ وات", 650000, PartStockState::inStock, false);
    auto unknown = part(5, "جعبه ابزار کوچک", 240000, PartStockState::unknown, false);
    s.parts = {sale, adding, restock, requested, unknown};
    s.adding = {2};
    s.requested = {4};
    PartsPage& model = listingModel();
    model.show(s, tree());
    ASSERT_NE(view(&model), nullptr);

    // The inner names are the same in each tile, so the search has to begin at the tile and not at
    // the window.
    const auto square = [&](const char* sku) { return findItem(find(sku), u8("tileAction")); };
    EXPECT_FALSE(square("tile:ZP-2")->property("tappable").toBool()) << "an add in flight";
    EXPECT_EQ(square("tile:ZP-3")->property("label").toString(), u8("درخواست موجودی"));
    EXPECT_EQ(square("tile:ZP-4")->property("label").toString(), u8("درخواست ثبت شد"));
    EXPECT_FALSE(square("tile:ZP-4")->property("tappable").toBool());
    EXPECT_FALSE(square("tile:ZP-5")->isVisible()) << "unknown stock offers nothing";
    EXPECT_FALSE(findItem(find("tile:ZP-5"), u8("tileStock"))->isVisible());
    EXPECT_EQ(findItem(find("tile:ZP-1"), u8("tileRating"))->property("text").toString(),
              u8("۴٫۲۵"));
    const auto entries = [&](const char* sku) {
        return find(sku)->property("menu").value<QObject*>()->property("count").toInt();
    };
    EXPECT_EQ(entries("tile:ZP-2"), 2) << "no add entry while adding";
    EXPECT_EQ(entries("tile:ZP-1"), 3);
    harness.shoot(u8("parts-tiles"));
}

TEST_F(PartsScreens, EmptyAndLoading) {
    feature::parts::PartsState s = listing(0);
    // An empty listing still carries the fixed total of 58, which would contradict a result
    // without parts.
    s.total = 0;
    s.query.brands = {u8("orion")};
    PartsPage& model = listingModel();
    model.show(s, tree());
    ASSERT_NE(view(&model), nullptr);
    QQuickItem* empty = find("partsEmpty");
    ASSERT_TRUE(empty && empty->isVisible());
    EXPECT_EQ(empty->property("title").toString(), u8("کالایی با این فیلترها پیدا نشد"));
    EXPECT_EQ(empty->property("actionLabel").toString(), u8("پاک‌کردن فیلترها"));
    EXPECT_TRUE(find("partsChips")->isVisible());
    harness.shoot(u8("parts-empty-filtered"));

    // No parts here either, but still loading: the skeleton has to win, or each first visit would
    // flash the message that nothing was found.
    feature::parts::PartsState loading;
    model.show(loading, {});
    harness.settle();
    EXPECT_TRUE(find("skeletonGrid")->isVisible());
    EXPECT_FALSE(find("partsEmpty")->isVisible());

    // A failed next page: the parts, the compact failure and the button to try again.
    feature::parts::PartsState paging = listing(4);
    // A failure with parts at hand is that of a next page, so the list stays and the failure takes
    // its small form.
    paging.failure = core::ServerUnreachable::make();
    model.show(paging, tree());
    harness.settle();
    EXPECT_TRUE(find("partsGrid")->isVisible());
    EXPECT_TRUE(find("pagingFailure")->isVisible());
    EXPECT_TRUE(find("pagingFailure")->property("compact").toBool());
    EXPECT_TRUE(find("loadMore")->isVisible());
}

// A long list keeps only the tiles in view: scrolling reuses them for the ones coming in, and
// a next page at the end adds none for the parts already passed.
TEST_F(PartsScreens, OnlyTheTilesInViewExist) {
    PartsPage& model = listingModel();
    // With 24 parts to a page, 480 parts are 20 pages and 504 are 21, so exactly one page is left
    // to load.
    feature::parts::PartsState s = listing(480);
    s.total = 504;
    s.query.page = 20;
    s.lastPage = 21;
    model.show(s, tree());
    ASSERT_NE(view(&model), nullptr);
    // Counts visible tiles only, as a tile waiting to be reused can stay in the item tree while
    // hidden. The collecting walk further down takes the hidden ones too.
    const auto tiles = [&] {
        QStringList names;
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName().startsWith(u8("tile:")) && item->isVisible())
                names.append(item->objectName());
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(harness.item());
        return names;
    };
    const QStringList top = tiles();
    EXPECT_TRUE(top.contains(u8("tile:ZP-1")));
    EXPECT_LE(top.size(), 16) << "four rows of four at most in 868 px";

    QQuickItem* grid = find("partsGrid");
    // Twice: the view learns its length as it lays out.
    const auto toEnd = [&] {
        for (int i = 0; i < 2; ++i) {
            harness.settle();
            // The lowest offset is the origin plus the length of the content, less the height on
            // screen.
            grid->setProperty("contentY", grid->property("originY").toDouble() +
                                              grid->property("contentHeight").toDouble() -
                                              grid->height());
        }
        harness.settle();
    };
    // Scrolled through step by step: the rows leaving the view come back with their tiles.
    QSet<QObject*> made;
    const auto collect = [&] {
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName().startsWith(u8("tile:")))
                made.insert(item);
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(harness.item());
    };
    collect();
    // Steps of 400 px, less than half of the window's 868 px, make rows leave and come in little
    // by little, as they do when someone scrolls. The whole way is 16000 px.
    for (int step = 0; step < 40; ++step) {
        grid->setProperty("contentY", grid->property("contentY").toDouble() + 400);
        harness.settle();
        collect();
    }
    // The 16 tiles in view at most, plus some room for spare ones kept ready. Without reuse the
    // number would grow with each row passed.
    EXPECT_LE(made.size(), 24) << "no tile made again for the rows scrolled past";

    toEnd();
    const QStringList end = tiles();
    EXPECT_TRUE(end.contains(u8("tile:ZP-480")));
    EXPECT_FALSE(end.contains(u8("tile:ZP-1")));
    EXPECT_LE(end.size(), 16);
    EXPECT_TRUE(find("loadMore")->isVisible());

    // The next page arrives as a whole new state with all 504 parts, not as the 24 new ones alone,
    // and the page number now equals the last page.
    feature::parts::PartsState more = s;
    more.parts = listing(504).parts;
    more.query.page = 21;
    model.show(more, tree());
    toEnd();
    EXPECT_TRUE(tiles().contains(u8("tile:ZP-504")));
    EXPECT_LE(tiles().size(), 16);
    EXPECT_FALSE(find("loadMore")->isVisible()) << "the last page is in";
}

domain::PartDetail detail() {
    domain::PartDetail d;
    d.summary = part(7, "برد آردوینو اونو R3 اصلی ساخت ایتالیا", 1250000, PartStockState::low);
    d.summary.compareAtPrice = 1400000;
    // The old price is higher than the new one but the flag says no, and the page must go by the
    // flag, so the old price stays hidden.
    d.summary.isDiscounted = false;
    // Replaces the 7 that the id would give, so that the rating line has a count of its own.
    d.summary.ratingCount = 31;
    d.group = domain::PartLabel{u8("بردها")};
    d.summary.category.name = u8("آردوینو");
    const char* about = "بردی برای شروع ساخت پروژه‌ها، "
                        "با ۱۴ پایهٔ دیجیتال "
                        "و ۶ ورودی آنالوگ.";
    d.description = u8(about);
    d.specs.insert(u8("ولتاژ کاری"), u8("۵ ولت"));
    d.specs.insert(u8("پردازنده"), QStringLiteral("ATmega328P"));
    d.weightGrams = 25;
    // One picture more than the gallery marks with dots, so the page shows the pill with a count.
    for (int i = 0; i < 9; ++i) {
        d.images.append({QStringLiteral("https://media.zuvo.example/%1.jpg").arg(i)});
    }
    d.courses = {{u8("arduino-basics"), u8("مبانی آردوینو"), true, true},
                 {u8("iot"), u8("اینترنت اشیا با ESP32"), false, true}};
    return d;
}

TEST_F(PartsScreens, PartPage) {
    // One page object goes through three states: the full part, then without ratings, then with
    // most of its content taken away. A second one is made for the loading state.
    PartDetailPage& model = detailModel();
    feature::parts::PartDetailState s;
    s.sku = u8("ZP-7");
    s.part = detail();
    model.show(s);
    ASSERT_NE(view(&model, "PartDetailView"), nullptr);
    // The average of 4.25 is rounded to one decimal here, while a tile in the list shows both.
    EXPECT_EQ(text("partRatingValue"), u8("۴٫۳"));
    EXPECT_EQ(text("partTrail"), u8("بردها › آردوینو"));
    EXPECT_FALSE(find("partCompare")->isVisible()) << "not marked discounted";
    EXPECT_TRUE(find("galleryPill")->isVisible());
    EXPECT_EQ(text("galleryPillText"), u8("۱ تصویر از ۹"));
    EXPECT_EQ(findItem(find("course:arduino-basics"), u8("courseBadge"))->property("label"),
              u8("ضروری"));
    EXPECT_EQ(find("partAction")->property("label").toString(), u8("افزودن به سبد"));
    harness.shoot(u8("part-detail"), {1380, 1099});
    find("partBody")->setProperty("contentY", 480);
    harness.shoot(u8("part-detail-lower"));
    // Scrolled back, so the states that follow are laid out from the top.
    find("partBody")->setProperty("contentY", 0);

    // Without ratings the line says so, from the start edge like the name above it.
    s.part->summary.ratingCount = 0;
    model.show(s);
    harness.settle();
    EXPECT_FALSE(find("partRating")->isVisible());
    QQuickItem* none = find("partNoRating");
    ASSERT_TRUE(none && none->isVisible());
    // The item can be wider than its text, so the left end of the text is worked out as the right
    // edge less contentWidth. It has to lie right of the middle of the name's box.
    const qreal inkRight = none->mapToScene({none->width(), 0}).x();
    const qreal inkLeft = inkRight - none->property("contentWidth").toDouble();
    QQuickItem* name = find("partName");
    EXPECT_NEAR(inkRight, name->mapToScene({name->width(), 0}).x(), 1);
    EXPECT_GT(inkLeft, name->mapToScene({name->width() / 2, 0}).x());

    // Eight pictures, no technical details, a heavy part, a blank description, unknown stock.
    s.part->images = s.part->images.mid(0, 8);
    s.part->specs = {};
    s.part->weightGrams = 1500;
    s.part->description = u8("   ");
    s.part->summary.isPurchasable = false;
    s.part->summary.stock = PartStockState::unknown;
    model.show(s);
    harness.settle();
    EXPECT_TRUE(find("galleryDots")->isVisible());
    EXPECT_FALSE(find("galleryPill")->isVisible());
    // The text is only part of its block, so the parent is checked: a description of nothing but
    // spaces hides the block as a whole.
    EXPECT_FALSE(find("partDescription")->parentItem()->isVisible());
    EXPECT_FALSE(find("partAction")->isVisible());
    // The weight is a row that the page adds to the technical details itself. With those emptied,
    // one row remains, and 1500 g reads as ۱٫۵ کیلوگرم.
    QAbstractItemModel* specs = model.specs();
    ASSERT_EQ(specs->rowCount(), 1);
    // Looks the role number up by its name, the way a QML delegate addresses it, so the test does
    // not depend on the numbering.
    EXPECT_EQ(specs->data(specs->index(0, 0), specs->roleNames().key("value")).toString(),
              u8("۱٫۵ کیلوگرم"));

    PartDetailPage& loading = detailModel();
    // Only the sku is filled in, which is all that is known before the part arrives. With neither
    // a part nor a failure, the page shows its skeleton.
    loading.show({u8("ZP-7")});
    ASSERT_NE(view(&loading, "PartDetailView"), nullptr);
    EXPECT_TRUE(find("partSkeleton")->isVisible());
    harness.shoot(u8("part-detail-skeleton"));
}

} // namespace
