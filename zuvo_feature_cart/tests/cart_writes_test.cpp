// The cart follows the writes of its repository, over the service-backed repository and the
// fake service: an add made elsewhere loads the cart again; its own changes load nothing.

#include "zuvo_api/src/api/cart_api.h"
#include "zuvo_data/src/cart/api_cart_repository.h"
#include "zuvo_feature_cart/src/cart_controller.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace zuvo;
using feature::cart::cartProvider;
using feature::cart::cartRepositoryProvider;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

// A cart of one course line (501) and `count` items.
QByteArray cartReply(int count) {
    return zt::dataReply({{"items",
                           {{{"id", 501},
                             {"type", "course"},
                             {"qty", 1},
                             {"is_available", true},
                             {"purchasable_id", 42},
                             {"slug", "arduino-basics"},
                             {"name", "مبانی آردوینو"},
                             {"unit_price", 890000},
                             {"image", nullptr},
                             {"category", nullptr},
                             {"stock_state", nullptr}}}},
                          {"items_count", count},
                          {"units_count", count},
                          {"has_physical", false},
                          {"session_token", nullptr},
                          {"merged_count", nullptr},
                          {"added_count", nullptr}});
}

class CartWritesTest : public zt::SignedInServiceTest {
protected:
    CartWritesTest() {
        auto client = apiClient();
        repo = std::make_shared<data::ApiCartRepository>(
            api::CartApi(client), api::CouponApi(client), api::ShippingApi(client));
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            cartRepositoryProvider.overrideWithValue(std::shared_ptr<data::CartRepository>(repo))});
    }
    ~CartWritesTest() override {
        container.reset();
        QCoreApplication::processEvents();
    }

    // The cart once it and its quote have answered.
    std::shared_ptr<feature::cart::CartController> settled() {
        auto cart = container->read(cartProvider);
        EXPECT_TRUE(zt::waitUntil([&] {
            return !cart->state().isLoading && !cart->state().isQuoting && cart->state().hasQuote();
        }));
        return cart;
    }
    qsizetype cartLoads() { return service().requestsTo("GET", "/api/v1/cart").size(); }

    std::shared_ptr<data::ApiCartRepository> repo;
    std::unique_ptr<state::ProviderContainer> container;
};

TEST_F(CartWritesTest, AnAddElsewhereGivesTheCountAtOnceAndLoadsTheCartAgain) {
    auto cart = settled();
    EXPECT_EQ(cart->state().count(), 3);
    ASSERT_EQ(cartLoads(), 1);

    // A course page adds a course: its answer counts 5, the service's cart then counts 4.
    service().script("POST", "/api/v1/cart/items", Answer::json(200, cartReply(5)));
    service().script("GET", "/api/v1/cart", Answer::json(200, cartReply(4)));
    ASSERT_TRUE(run(repo->addCourse(42)).isOk());
    EXPECT_EQ(cart->state().count(), 5);
    EXPECT_TRUE(cart->state().isLoading);
    settled();
    EXPECT_EQ(cartLoads(), 2);
    EXPECT_EQ(cart->state().count(), 4);
    EXPECT_EQ(cart->state().lines().size(), 1);

    // A refused add changes nothing and loads nothing.
    service().script("POST", "/api/v1/cart/items", Answer::problem(422, "out_of_stock"));
    ASSERT_TRUE(run(repo->addPart(7)).isErr());
    EXPECT_FALSE(cart->state().isLoading);
    EXPECT_EQ(cart->state().count(), 4);
}

TEST_F(CartWritesTest, ItsOwnChangesTakeTheirAnswersAndLoadNothing) {
    auto cart = settled();
    const auto quotes = service().requestsTo("POST", "/api/v1/cart/quote").size();
    // The fixture's answer to the change counts 4; to the removal, 1.
    run(cart->setQuantity(cart->state().lines()[0], 3));
    EXPECT_EQ(cart->state().count(), 4);
    EXPECT_EQ(cart->state().lines()[0].quantity, 3);
    run(cart->remove(cart->state().lines()[0]));
    EXPECT_EQ(cart->state().count(), 1);
    EXPECT_FALSE(cart->state().isLoading);
    EXPECT_EQ(cartLoads(), 1);
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/cart/quote").size(), quotes + 2);
}

} // namespace
