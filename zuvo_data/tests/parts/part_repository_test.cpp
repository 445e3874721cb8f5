// The part repository against the local test service.

#include "zuvo_data/src/parts/api_part_repository.h"

#include "zuvo_core/src/telemetry.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

using domain::PartQuery;
using domain::PartSort;
using testing::Answer;

// The body is empty because repo(), service() and the rest of what the tests call come from the
// base template, which is given the repository and the two API classes it is built on.
class PartRepositoryTest
    : public zuvo::testing::RepositoryTest<ApiPartRepository, api::PartApi, api::PartCategoryApi> {
};

// The raw query is compared as bytes, so key order and encoding count, not just the values. Unset
// texts and prices go out as bare keys without an equals sign, while brand and stock are left out
// altogether when the query does not set them.
TEST_F(PartRepositoryTest, TheQueryGoesOutKeyByKeyInOrder) {
    PartQuery filtered;
    filtered.brands = {QStringLiteral("b1"), QStringLiteral("b2")};
    filtered.inStockOnly = true;
    PartQuery cheapest;
    // Zero is a real bound and must stay apart from no bound: it goes out as "min=0", while an
    // unset minimum goes out as "min".
    cheapest.minPrice = 0;
    cheapest.sort = PartSort::cheap;
    cheapest.page = 3;
    PartQuery named;
    // The outer spaces are deliberate: the repository passes the text on as typed, so two spaces
    // before "led" and one after give "++led+".
    named.search = QStringLiteral("  led ");
    named.category = QStringLiteral("boards");
    named.sub = QStringLiteral("arduino");
    named.maxPrice = 900000;
    named.sort = PartSort::rating;

    struct Case {
        const char* name;
        PartQuery query;
        QByteArray rawQuery;
    };
    // Each row pairs a query with its exact wire form. "brand%5B%5D" is the encoded "brand[]",
    // repeated once per brand in list order, so b1 and b2 make two pairs rather than one joined
    // value.
    const QList<Case> cases{
        {"default", PartQuery{}, "q&category&sub&min&max&sort=popular&page=1&per_page=24"},
        {"brands and stock", filtered,
         "q&category&sub&brand%5B%5D=b1&brand%5B%5D=b2&min&max&stock=true&sort=popular&page=1&"
         "per_page=24"},
        {"zero minimum", cheapest, "q&category&sub&min=0&max&sort=cheap&page=3&per_page=24"},
        {"texts untrimmed", named,
         "q=++led+&category=boards&sub=arduino&min&max=900000&sort=rating&page=1&per_page=24"},
    };
    for (const auto& c : cases) {
        // Requests pile up in the service across cases; without clearing, the lookup below would
        // find the requests of earlier rows as well.
        service().clearRequests();
        const auto r = run(repo().parts(c.query));
        ASSERT_TRUE(r.isOk()) << c.name << ": " << r.failure()->toString().toStdString();
        const auto sent = only("GET", "/api/v1/parts");
        EXPECT_EQ(sent.rawQuery, c.rawQuery) << c.name;
        // The part list is public, so no bearer token may go out with it.
        EXPECT_FALSE(sent.header("authorization").has_value()) << c.name;
    }
}

TEST_F(PartRepositoryTest, APageMapsCardsFacetsAndCounts) {
    const auto r = run(repo().parts(PartQuery{}));
    ASSERT_TRUE(r.isOk());
    const auto& page = r.value();
    // The counts are asserted before the items are read, because items[0] and items[1] below have
    // no bounds check of their own.
    ASSERT_EQ(testing::countsOf(page), (testing::PageCounts{1, 3, 58, 2}));

    const auto& uno = page.items[0];
    EXPECT_EQ(uno.id, 7);
    EXPECT_EQ(uno.sku, QStringLiteral("UNO-R3"));
    EXPECT_EQ(uno.price, 450000);
    EXPECT_EQ(uno.stock, domain::PartStockState::inStock);
    EXPECT_EQ(uno.image, QStringLiteral("https://cdn.example.test/parts/uno-r3.jpg"));
    EXPECT_EQ(uno.brand.name, QStringLiteral("Arduino"));
    EXPECT_EQ(uno.category.name, QStringLiteral("بردها"));
    EXPECT_EQ(uno.compareAtPrice, 520000);
    EXPECT_TRUE(uno.isDiscounted);
    EXPECT_DOUBLE_EQ(uno.ratingAvg, 4.0);
    EXPECT_EQ(uno.ratingCount, 12);

    // The second card holds the uneven values. The fraction of the price is cut, not rounded,
    // since rounding 320000.9 would give 320001. An unknown stock state and the missing image and
    // old price leave the card usable instead of failing the page.
    const auto& nano = page.items[1];
    EXPECT_EQ(nano.price, 320000); // 320000.9 on the wire
    EXPECT_EQ(nano.stock, domain::PartStockState::unknown);
    EXPECT_FALSE(nano.image.has_value());
    EXPECT_FALSE(nano.compareAtPrice.has_value());
    EXPECT_DOUBLE_EQ(nano.ratingAvg, 4.5);

    ASSERT_EQ(page.facets.groups.size(), 2);
    EXPECT_EQ(page.facets.groups[1].key, QStringLiteral("sensors"));
    EXPECT_EQ(page.facets.groups[1].label, QStringLiteral("حسگرها"));
    EXPECT_EQ(page.facets.groups[1].count, 38);
    ASSERT_EQ(page.facets.brands.size(), 2);
    EXPECT_EQ(page.facets.brands[0].key, QStringLiteral("arduino"));
    EXPECT_EQ(page.facets.brands[0].label, QStringLiteral("Arduino"));
    EXPECT_EQ(page.facets.brands[0].count, 15);
    EXPECT_EQ(page.facets.priceMin, 50000);
    EXPECT_EQ(page.facets.priceMax, 50000);
}

TEST_F(PartRepositoryTest, APartPageKeepsSpecOrderAndCarriesOnlyImageAddresses) {
    const auto r = run(repo().part(QStringLiteral("UNO-R3")));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    const auto& part = r.value();
    EXPECT_EQ(part.summary.sku, QStringLiteral("UNO-R3"));
    EXPECT_EQ(part.summary.stock, domain::PartStockState::low);
    EXPECT_FALSE(part.description.has_value());
    // The order z, a, then the Persian key is not alphabetical, so a sorted map anywhere between
    // the reply and the model would make this fail.
    EXPECT_EQ(part.specs.keys(),
              QList<QString>({QStringLiteral("z"), QStringLiteral("a"), QStringLiteral("ولتاژ")}));
    EXPECT_EQ(part.specs.value(QStringLiteral("a")), QStringLiteral("2"));
    EXPECT_EQ(part.weightGrams, 25);
    ASSERT_EQ(part.images.size(), 2);
    EXPECT_EQ(part.images[1].url, QStringLiteral("https://cdn.example.test/parts/uno-r3-2.jpg"));
    // No group is a normal state of a part and comes through as an empty optional, not as a
    // failure.
    EXPECT_FALSE(part.group.has_value());
    ASSERT_EQ(part.courses.size(), 1);
    EXPECT_EQ(part.courses[0].slug, QStringLiteral("arduino-basics"));
    EXPECT_TRUE(part.courses[0].isRequired);
    EXPECT_FALSE(part.courses[0].isKit);
}

// A slash in a SKU would split the path and a question mark would start the query. Both must be
// escaped, so "A/B?" travels as "A%2FB%3F" in a single segment.
TEST_F(PartRepositoryTest, ASkuStaysOneSegmentAndAMissingPartIsNotFound) {
    const auto r = run(repo().part(QStringLiteral("A/B?")));
    ASSERT_TRUE(r.isErr());
    EXPECT_TRUE(r.failure()->is<core::NotFound>()) << r.failure()->toString().toStdString();
    ASSERT_EQ(service().requests().size(), 1);
    // The raw path is compared because a decoded one would look the same whether or not the slash
    // had been escaped.
    EXPECT_EQ(service().requests()[0].rawPath, QByteArray("/api/v1/parts/A%2FB%3F"));
}

// The mapping has to recurse: boards has three children, the first of them has its own child, and
// that one ends in an empty list. Sizes are asserted before indexing at each level.
TEST_F(PartRepositoryTest, ThreeLevelCategoryTreeMapsInOrder) {
    const auto r = run(repo().categories());
    ASSERT_TRUE(r.isOk());
    const auto& roots = r.value();
    ASSERT_EQ(roots.size(), 2);
    EXPECT_EQ(roots[0].key, QStringLiteral("boards"));
    EXPECT_EQ(roots[0].count, 20);
    ASSERT_EQ(roots[0].children.size(), 3);
    EXPECT_EQ(roots[0].children[2].title, QStringLiteral("Raspberry Pi"));
    ASSERT_EQ(roots[0].children[0].children.size(), 1);
    const auto& grandchild = roots[0].children[0].children[0];
    EXPECT_EQ(grandchild.key, QStringLiteral("uno"));
    EXPECT_EQ(grandchild.count, 5);
    EXPECT_TRUE(grandchild.children.isEmpty());
    EXPECT_TRUE(roots[1].children.isEmpty());
}

// Keeps events in arrival order. The test holds its own shared pointer to the sink, so the events
// stay readable after the hub has been uninstalled.
struct RecordingSink : core::TelemetrySink {
    void record(core::TelemetryEvent event) override { events.append(std::move(event)); }
    QList<core::TelemetryEvent> events;
};

TEST_F(PartRepositoryTest, RestockIsRecordedAsAnOperationalEventWithoutAnyRequest) {
    // Nothing installed: still Ok.
    EXPECT_TRUE(run(repo().requestRestock(42)).isOk());

    auto sink = std::make_shared<RecordingSink>();
    auto hub = std::make_shared<core::TelemetryHub>();
    hub->setSink(sink);
    core::Telemetry::install(hub);
    // With the service stopped a request could not succeed, so the Ok below shows that the restock
    // call does not depend on the network.
    service().stop();
    const auto r = run(repo().requestRestock(42));
    // The installed hub is global state. It is removed before the assertions, because a failing
    // ASSERT returns from the test at once and would leave this sink in place for later tests.
    core::Telemetry::install(nullptr);

    EXPECT_TRUE(r.isOk());
    // One event, though restock was requested twice: the call made before a hub was installed is
    // not kept for later delivery.
    ASSERT_EQ(sink->events.size(), 1);
    const auto& event = sink->events[0];
    EXPECT_EQ(event.name, QStringLiteral("parts.restock.requested"));
    EXPECT_EQ(event.props, nlohmann::ordered_json({{"part_id", 42}}));
    EXPECT_EQ(event.category, core::TelemetryCategory::operational);
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST_F(PartRepositoryTest, AReplyThatBreaksItsRecordIsAnUnknownFailure) {
    // The body is valid JSON of the wrong shape, an array where an object is expected, so this
    // tests the mapping and not the parser.
    service().script("GET", "/api/v1/parts", Answer::json(200, "[]"));
    const auto notObject = run(repo().parts(PartQuery{}));
    ASSERT_TRUE(notObject.isErr());
    EXPECT_TRUE(notObject.failure()->is<core::UnknownFailure>());

    // The list is empty and the paging data is filled in, but there is no "facets" block. A page
    // without it is refused rather than given empty facets.
    service().script("GET", "/api/v1/parts",
                     Answer::json(200, R"({"data":[],"meta":{"current_page":1,"last_page":1,
                         "per_page":24,"total":0,"sort":"popular"}})"));
    const auto noFacets = run(repo().parts(PartQuery{}));
    ASSERT_TRUE(noFacets.isErr());
    EXPECT_TRUE(noFacets.failure()->is<core::UnknownFailure>());

    // The child's count is the text "2", not the number 2. It is not converted, and one bad record
    // a level down fails the whole tree, though its parent is well formed.
    service().script("GET", "/api/v1/part-categories",
                     Answer::json(200, R"({"data":[{"key":"a","title":"A","parts_count":1,
                         "children":[{"key":"b","title":"B","parts_count":"2","children":[]}]}]})"));
    const auto badChild = run(repo().categories());
    ASSERT_TRUE(badChild.isErr());
    EXPECT_TRUE(badChild.failure()->is<core::UnknownFailure>());
}

} // namespace
} // namespace zuvo::data
