#pragma once

// GoogleTest fixture for a service-backed repository: the implementation over the shared client
// of a signed-in user (access token "T1", refresh token "R1"), made from one endpoint class per
// constructor argument, all over that one client.
//
//   class CartRepositoryTest
//       : public zuvo::testing::RepositoryTest<data::ApiCartRepository, api::CartApi,
//                                              api::CouponApi, api::ShippingApi> {};
//   TEST_F(CartRepositoryTest, Shows) { auto r = run(repo().cart()); ... }

#include "zuvo_testing/src/fake_service_fixture.h"

#include <memory>

namespace zuvo::testing {

template <typename Repository, typename... Apis> class RepositoryTest : public FakeServiceTest {
protected:
    RepositoryTest() {
        tokens_ = std::make_shared<InMemoryTokenStore>(QStringLiteral("T1"), QStringLiteral("R1"));
        const auto client = apiClient();
        repo_ = std::make_unique<Repository>(Apis(client)...);
    }

    Repository& repo() { return *repo_; }

private:
    std::unique_ptr<Repository> repo_;
};

} // namespace zuvo::testing
