#pragma once

// GoogleTest fixture for a service-backed repository: the implementation over the shared client
// of a signed-in user, made from one endpoint class per constructor argument, all over that one
// client; and what repository tests check their answers with.
//
//   class CartRepositoryTest
//       : public zuvo::testing::RepositoryTest<data::ApiCartRepository, api::CartApi,
//                                              api::CouponApi, api::ShippingApi> {};
//   TEST_F(CartRepositoryTest, Shows) { auto r = run(repo().cart()); ... }

#include "zuvo_domain/src/page.h"
#include "zuvo_testing/src/fake_service_fixture.h"

#include <QDateTime>
#include <memory>
#include <ostream>

namespace zuvo::testing {

template <typename Repository, typename... Apis> class RepositoryTest : public SignedInServiceTest {
protected:
    RepositoryTest() {
        const auto client = apiClient();
        repo_ = std::make_unique<Repository>(Apis(client)...);
    }

    Repository& repo() { return *repo_; }

private:
    std::unique_ptr<Repository> repo_;
};

// The JSON a request sent as its body.
inline api::Json bodyOf(const RecordedRequest& request) {
    return api::Json::parse(request.body.toStdString());
}

// A reply body whose "data" is `record` with `changes` merged in.
inline QByteArray dataReply(api::Json record, const api::Json& changes = api::Json::object()) {
    record.update(changes);
    return QByteArray::fromStdString(api::Json{{"data", record}}.dump());
}

// A time on the local clock, as the repositories give the service's instants.
inline QDateTime local(int y, int mo, int d, int h, int mi) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi), Qt::LocalTime);
}

// A page's numbers and how many items it holds, to compare in one go.
struct PageCounts {
    int currentPage = 1;
    int lastPage = 1;
    int total = 0;
    qsizetype items = 0;

    bool operator==(const PageCounts&) const = default;
};
template <typename T> PageCounts countsOf(const domain::Page<T>& page) {
    return {page.currentPage, page.lastPage, page.total, page.items.size()};
}
inline void PrintTo(const PageCounts& c, std::ostream* os) {
    *os << "page " << c.currentPage << " of " << c.lastPage << ", total " << c.total << ", "
        << c.items << " items";
}

} // namespace zuvo::testing
