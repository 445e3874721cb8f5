/*
 * Runs the course page's controller and the review list's controller in a provider container whose
 * repositories are fakes. The calls whose timing matters pass through one shared Gates: a test
 * raises hold, starts several calls, then releases them in the order it wants the answers to come.
 * settle() after a release lets the resumed work reach the state before it is checked. The fakes
 * count or record a call before it waits, so a test can tell a call that is held from one that was
 * never sent. The table test of the course's action needs none of this and runs without the
 * fixture.
 */
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_catalog/src/course_detail_controller.h"
#include "zuvo_feature_catalog/src/course_reviews_controller.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <coroutine>
#include <deque>
#include <gtest/gtest.h>

using namespace zuvo;
using domain::CourseCtaKind;
using domain::ReviewSort;
using namespace feature::catalog;

namespace {

using zuvo::testing::settle;

using zuvo::testing::Gate;

// Calls wait at their gate while `hold` is set.
struct Gates {
    // Read once, as a call arrives: clearing it lets later calls through but does not free those
    // already waiting, which need release().
    bool hold = false;
    std::deque<std::shared_ptr<Gate>> gates;
    QCoro::Task<> wait() {
        if (hold) {
            auto gate = std::make_shared<Gate>();
            gates.push_back(gate);
            co_await gate->wait();
        }
    }
    // The index counts the calls still waiting, oldest first, and must be below their number.
    // Erasing moves the later ones down: after release(1) of two calls, the older one is still at
    // 0. The gate leaves the queue before it opens, so a caller that resumes and waits again finds
    // the queue in order; the local pointer keeps the gate alive meanwhile.
    void release(std::size_t i = 0) {
        auto g = gates[i];
        gates.erase(gates.begin() + std::ptrdiff_t(i));
        g->open();
    }
};

using Recorder = zuvo::testing::TelemetryRecorder;

struct FakeCatalog final : data::CatalogRepository {
    // Not owned: it points at the fixture's Gates and has to be set before the first call, which
    // SetUp does for the three fakes.
    Gates* gates;
    // The course's own flag, which counts only until the cart has reported its ids.
    bool inCart = false;
    data::Outcome<domain::CoursePage> courses(domain::CourseQuery) override {
        co_return core::Err{core::NotFound::make()};
    }
    data::Outcome<domain::CourseDetail> course(QString slug) override {
        auto held = gates->wait();
        co_await std::move(held);
        domain::CourseDetail d;
        d.summary.id = 41;
        d.summary.slug = slug;
        d.summary.isInCart = inCart;
        co_return core::Ok{d};
    }
    data::Outcome<QList<domain::CourseCategory>> categories() override {
        co_return core::Ok{QList<domain::CourseCategory>{}};
    }
};

struct FakeReviews final : data::ReviewRepository {
    Gates* gates;
    QList<std::pair<int, ReviewSort>> asked;
    int posts = 0;
    data::Outcome<domain::ReviewPage> reviews(QString, int page, ReviewSort sort) override {
        // Recorded before the wait, so a held request already counts.
        asked.append({page, sort});
        auto held = gates->wait();
        co_await std::move(held);
        domain::ReviewPage p;
        domain::CourseReview r;
        // The body names the order asked for, which shows whose answer ended up in the list.
        r.body = sort == ReviewSort::newest ? QStringLiteral("new") : QStringLiteral("helpful");
        p.items = {r};
        p.total = 37;
        p.currentPage = page;
        p.lastPage = 4;
        co_return core::Ok{p};
    }
    data::Outcome<domain::SubmittedReview> submit(QString, domain::ReviewDraft draft) override {
        // Counted before the wait and before any refusal, so it is the number of posts sent, not
        // of those accepted.
        ++posts;
        auto held = gates->wait();
        co_await std::move(held);
        // A rating of 1 is the switch for a refusal; other ratings are accepted.
        if (draft.rating == 1) {
            co_return core::Err{
                core::ReviewRefused::make("not_enrolled", "ثبت‌نام نکرده‌اید")};
        }
        domain::SubmittedReview s;
        s.review.body = draft.trimmed();
        s.statusLabel = QStringLiteral("در انتظار تأیید");
        co_return core::Ok{s};
    }
};

struct FakeCart final : data::CartRepository {
    Gates* gates;
    int writes = 0;
    // How many items the bundle's answer says were added; the notice shows this number.
    int bundleAdded = 3;
    data::Outcome<domain::Cart> cart() override { co_return core::Ok{domain::Cart{}}; }
    data::Outcome<int> itemCount() override { co_return core::Ok{0}; }
    data::Outcome<domain::CartWrite> addCourse(qint64) override {
        // Counted before the wait, so a second write would show up while the first is still held.
        ++writes;
        auto held = gates->wait();
        co_await std::move(held);
        co_return core::Ok{domain::CartWrite{1, 1}};
    }
    data::Outcome<domain::CartWrite> addBundle(qint64) override {
        ++writes;
        auto held = gates->wait();
        co_await std::move(held);
        co_return core::Ok{domain::CartWrite{4, bundleAdded}};
    }
    data::Outcome<domain::CartWrite> addPart(qint64) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::Cart> setQuantity(qint64, int) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::Cart> remove(qint64) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::AppliedCoupon> validateCoupon(QString) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::ShippingOptions> shippingMethods() override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    data::Outcome<domain::CartQuote> quote(std::optional<QString>, bool, std::optional<qint64>,
                                           std::optional<QString>) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
};

// The cart's course ids, reported by the test.
std::optional<QSet<qint64>> cartIds;

// Fixture with a fresh container, fakes and telemetry recorder for each test; only cartIds lives
// outside it and is reset by hand.
class CourseDetailTest : public ::testing::Test {
protected:
    void SetUp() override {
        // No value means the cart has not reported yet, which differs from an empty set, a report
        // of an empty cart.
        cartIds.reset();
        catalog->gates = reviews->gates = cart->gates = &gates;
        hub->setSink(telemetry);
        // The hub is installed for the whole process, so it is in place before a controller can
        // record an event and is taken out again in TearDown.
        core::Telemetry::install(hub);
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            catalogRepositoryProvider.overrideWithValue(catalog),
            reviewRepositoryProvider.overrideWithValue(reviews),
            catalogCartProvider.overrideWithValue(cart),
            cartCourseIdsProvider.overrideWith([](state::Ref&) { return cartIds; }),
        });
    }
    // Goes backwards through the set-up: the subscription is closed while its container still
    // exists, and the hub is removed once the container is gone.
    void TearDown() override {
        subscription.close();
        container.reset();
        core::Telemetry::install(nullptr);
    }
    // Listens before reading, because the subscription is what keeps the provider alive after this
    // returns. With hold unset the course and its first reviews have arrived by the time the
    // controller is handed back.
    std::shared_ptr<CourseDetailController> page() {
        subscription =
            container->listen(courseDetailProvider("robotics-intro"), [](const auto&) {});
        auto c = container->read(courseDetailProvider("robotics-intro"));
        settle();
        return c;
    }
    void reportCartIds(QSet<qint64> ids) {
        cartIds = ids;
        // The override reads cartIds only when it is built, so a new value is seen only after the
        // provider is invalidated.
        container->invalidate(cartCourseIdsProvider);
        settle();
    }

    Gates gates;
    std::shared_ptr<FakeCatalog> catalog = std::make_shared<FakeCatalog>();
    std::shared_ptr<FakeReviews> reviews = std::make_shared<FakeReviews>();
    std::shared_ptr<FakeCart> cart = std::make_shared<FakeCart>();
    std::shared_ptr<core::TelemetryHub> hub = std::make_shared<core::TelemetryHub>();
    std::shared_ptr<Recorder> telemetry = std::make_shared<Recorder>();
    std::unique_ptr<state::ProviderContainer> container;
    state::Subscription subscription;
};

TEST(CourseActionTest, OwnedThenInCartThenSignedIn) {
    struct Row {
        bool discounted, inCart, owned, signedIn;
        CourseCtaKind kind;
        const char* label;
        bool struck;
    };
    // Each row differs from the one above in what decides: owned wins over in cart, and in cart
    // over signed in. The old price is struck only where the course can still be bought, so the
    // first two rows expect false although the course is discounted.
    const Row rows[] = {
        {true, true, true, true, CourseCtaKind::resume, "ادامهٔ یادگیری", false},
        {true, true, false, true, CourseCtaKind::viewCart, "مشاهدهٔ سبد", false},
        {true, false, false, true, CourseCtaKind::buy, "خرید دوره", true},
        {true, false, false, false, CourseCtaKind::signIn, "خرید دوره", true},
        {false, false, false, true, CourseCtaKind::buy, "خرید دوره", false},
    };
    for (const auto& r : rows) {
        const auto a = CourseAction::of(r.discounted, r.inCart, r.owned, r.signedIn);
        EXPECT_EQ(a.kind, r.kind);
        EXPECT_EQ(a.label, QString::fromUtf8(r.label));
        EXPECT_EQ(a.discounted, r.struck);
    }
    // Zero leaves the number out of the notice instead of saying that nothing was added.
    EXPECT_EQ(CourseDetailCopy::addedToCart(0), QStringLiteral("به سبد اضافه شد"));
    EXPECT_EQ(CourseDetailCopy::addedToCart(3), QStringLiteral("۳ مورد به سبد اضافه شد"));
}

TEST_F(CourseDetailTest, LoadsTheCourseAndItsFirstReviewsAndRecordsTheView) {
    auto c = page();
    ASSERT_TRUE(c->state().detail);
    ASSERT_TRUE(c->state().reviews);
    EXPECT_EQ(c->state().reviews->total, 37);
    EXPECT_EQ(telemetry->props("catalog.course.viewed"),
              QStringList{R"({"course_id":41,"slug":"robotics-intro"})"});
    // A refresh that loads the course again counts as another view, hence two events.
    zuvo::testing::waitFor(c->refresh());
    EXPECT_EQ(telemetry->props("catalog.course.viewed").size(), 2);
}

TEST_F(CourseDetailTest, OneCartWriteAtATimeEvenWhenTheCartReportsMeanwhile) {
    auto c = page();
    gates.hold = true;
    auto first = c->addToCart();
    EXPECT_TRUE(c->state().isWriting);
    // This report lacks course 41 and comes while the write is held; it must neither end the write
    // nor open the way for a second one.
    reportCartIds({7});
    EXPECT_TRUE(c->state().isWriting) << "held until its own answer";
    // Returns without reaching the cart, so the count below stays at 1.
    auto second = c->addToCart();
    EXPECT_EQ(cart->writes, 1);
    gates.release();
    settle();
    EXPECT_FALSE(c->state().isWriting);
    // The write's own success puts the course in the cart, although the last report, {7}, does not
    // list it.
    EXPECT_TRUE(c->state().isInCart());
    EXPECT_EQ(c->state().notice, QStringLiteral("به سبد اضافه شد"));
    EXPECT_EQ(telemetry->props("cart.item.added"),
              QStringList{R"({"type":"course","id":41,"qty":1,"source":"detail"})"});

    reportCartIds({7, 8}); // the cart's own report now decides
    EXPECT_FALSE(c->state().isInCart());
    c->noticeShown();
    EXPECT_FALSE(c->state().notice);
}

TEST_F(CourseDetailTest, ABundleCountsWhatItAddedAndNothingIsSentBeforeTheCourseLoads) {
    // Raised before the provider is first listened to, so the course itself is still on its way
    // when the bundle is tried.
    gates.hold = true;
    subscription = container->listen(courseDetailProvider("robotics-intro"), [](const auto&) {});
    auto c = container->read(courseDetailProvider("robotics-intro"));
    settle();
    // Finishes although calls are being held: without a loaded course it returns before the cart
    // is asked.
    zuvo::testing::waitFor(c->addBundle());
    EXPECT_EQ(cart->writes, 0);
    // Cleared before the queue is emptied, so that calls started by a release pass straight
    // through and the loop comes to an end.
    gates.hold = false;
    while (!gates.gates.empty()) {
        gates.release();
    }
    settle();
    zuvo::testing::waitFor(c->addBundle());
    // The 3 is bundleAdded, not the 4 that comes first in the fake's answer. The event below still
    // records one item for the course, with the bundle as its source.
    EXPECT_EQ(c->state().notice, QStringLiteral("۳ مورد به سبد اضافه شد"));
    EXPECT_EQ(telemetry->props("cart.item.added"),
              QStringList{R"({"type":"course","id":41,"qty":1,"source":"bundle"})"});
}

TEST_F(CourseDetailTest, AnEmptyCartReportOverridesTheCoursesOwnFlag) {
    catalog->inCart = true;
    auto c = page();
    EXPECT_TRUE(c->state().isInCart());
    // An empty set is still a report, so it overrides the flag that came with the course.
    reportCartIds({});
    EXPECT_FALSE(c->state().isInCart());
    reportCartIds({41});
    EXPECT_TRUE(c->state().isInCart());
}

TEST_F(CourseDetailTest, OneReviewPostAtATimeAndARefusalIsReturned) {
    auto c = page();
    gates.hold = true;
    // The rating of 4 is accepted; the spaces around the text are there to be trimmed.
    auto first = c->submitReview({4, QStringLiteral("  0123456789  ")});
    EXPECT_TRUE(c->state().isSubmitting);
    // A null result means there is no refusal to show, here because the post was dropped while the
    // first one was held.
    EXPECT_EQ(zuvo::testing::waitFor(c->submitReview({4, QStringLiteral("0123456789")})), nullptr);
    EXPECT_EQ(reviews->posts, 1);
    gates.release();
    settle();
    EXPECT_FALSE(c->state().isSubmitting);
    ASSERT_TRUE(c->state().myReview);
    EXPECT_EQ(c->state().notice, QStringLiteral("در انتظار تأیید"));

    gates.hold = false;
    const auto refused = zuvo::testing::waitFor(c->submitReview({1, QStringLiteral("0123456789")}));
    // The rating of 1 brings the fake's refusal, which goes back to the caller with its code as
    // the kind.
    ASSERT_NE(refused, nullptr);
    EXPECT_EQ(refused->kind(), QStringLiteral("not_enrolled"));
    EXPECT_EQ(c->state().myReview->review.body, QStringLiteral("0123456789"));
}

TEST_F(CourseDetailTest, AnAnswerAfterThePageIsGoneChangesNothing) {
    auto c = page();
    gates.hold = true;
    auto adding = c->addToCart();
    // Closes the only subscription while the write is held. The local pointer keeps the controller
    // object alive, so the late answer still finds it and has to be ignored, not merely lost.
    subscription.close();
    settle(); // released: nothing watches it
    gates.release();
    settle();
    // The cart did accept the write, but no event is recorded for a page that has gone.
    EXPECT_TRUE(telemetry->props("cart.item.added").isEmpty());
}

TEST_F(CourseDetailTest, ReviewPagesOfAnOlderOrderAreDropped) {
    // The course page is not opened here, since its own first reviews would also be counted in
    // asked.
    auto sub = container->listen(courseReviewsProvider("robotics-intro"), [](const auto&) {});
    auto r = container->read(courseReviewsProvider("robotics-intro"));
    settle();
    EXPECT_EQ(r->state().reviews.size(), 1);
    zuvo::testing::waitFor(r->setSort(ReviewSort::helpful)); // the current order
    EXPECT_EQ(reviews->asked.size(), 1);

    // From here the queue holds the helpful order's page 2 at 0 and the newest order's page 1 at
    // 1. The second loadMore adds nothing; if it did, release(1) would answer the wrong call.
    gates.hold = true;
    auto more = r->loadMore();
    EXPECT_TRUE(r->state().isLoadingMore);
    auto again = r->loadMore();
    auto newest = r->setSort(ReviewSort::newest);
    gates.release(1); // the newest order's first page
    gates.release(0); // the helpful page 2, late
    settle();
    ASSERT_EQ(r->state().reviews.size(), 1);
    EXPECT_EQ(r->state().reviews[0].body, QStringLiteral("new"));
    // Still 1: the late answer carried page 2 and was not taken, neither its review nor its page
    // number.
    EXPECT_EQ(r->state().meta->currentPage, 1);
    // The dropped page must not leave this set, or the list would look as if it were still
    // loading.
    EXPECT_FALSE(r->state().isLoadingMore);
}

} // namespace
