/*
 * Replaces the parts and cart repositories with versions that note what was asked and hold the
 * answer back until the test gives it. A held call makes a shared slot, queues it where the test
 * can find it, and returns a coroutine waiting on that slot; give() stores the result and resumes
 * the coroutine on the spot. When a result was queued up front, the coroutine finds it and does
 * not wait. The builders at the end make parts and pages whose values follow from the arguments.
 */
#pragma once

#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_parts/src/parts_providers.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <coroutine>
#include <deque>
#include <memory>

namespace zuvo::testing {

// An answer the test gives when it chooses.
template <class T> struct Held {
    // Room for a single waiter, which is enough because each held call makes its own slot.
    std::coroutine_handle<> waiting{};
    std::optional<core::Result<T>> answer{};

    struct Wait {
        Held* held;
        // An answer given before the coroutine gets this far is taken without suspending.
        bool await_ready() const noexcept { return held->answer.has_value(); }
        void await_suspend(std::coroutine_handle<> h) { held->waiting = h; }
        void await_resume() const noexcept {}
    };
    void give(core::Result<T> result) {
        // The answer is stored before resuming, since the coroutine reads it as soon as it runs.
        // The handle is emptied first, so a second give() cannot resume the same coroutine twice.
        answer = std::move(result);
        if (auto h = std::exchange(waiting, {})) {
            h.resume();
        }
    }
};

template <class T> using HeldPtr = std::shared_ptr<Held<T>>;

template <class T> void giveIfWaiting(const HeldPtr<T>& held) {
    // Looks at the answer and not at the handle, so a slot whose coroutine has not reached its
    // wait yet is answered too.
    if (!held->answer) {
        held->give(core::Err{core::UnknownFailure::make()});
    }
}

// Takes the pointer by value, which keeps the slot alive inside the coroutine frame. The waiter
// holds only a raw pointer, and the test may clear its own list while the call is suspended.
template <class T> data::Outcome<T> answerOf(HeldPtr<T> held) {
    co_await typename Held<T>::Wait{held.get()};
    co_return *held->answer;
}

inline core::FailurePtr failure() {
    return core::ServerUnreachable::make();
}

// Every call waits for the test's answer unless an answer is queued up front.
struct FakeParts final : data::PartRepository {
    struct Call {
        domain::PartQuery query;
        HeldPtr<domain::PartsPage> held;
    };
    std::deque<Call> calls;
    std::vector<HeldPtr<domain::PartsPage>> allCalls; // kept when a test clears `calls`
    std::optional<core::Result<domain::PartsPage>> autoAnswer;
    QList<qint64> restocks;
    std::deque<HeldPtr<void>> restockHeld;
    QStringList skus;
    std::deque<HeldPtr<domain::PartDetail>> detailHeld;
    std::optional<core::Result<domain::PartDetail>> autoDetail;

    // Answers what is still waiting, so no call is left suspended.
    void drain() {
        for (auto& h : allCalls) {
            giveIfWaiting(h);
        }
        for (auto& h : restockHeld) {
            giveIfWaiting(h);
        }
        for (auto& h : detailHeld) {
            giveIfWaiting(h);
        }
    }

    // An ordinary function and not a coroutine itself, so the query is noted at the call, before
    // anything is awaited.
    data::Outcome<domain::PartsPage> parts(domain::PartQuery query) override {
        auto held = std::make_shared<Held<domain::PartsPage>>();
        if (autoAnswer) {
            // Written directly and not through give(), as nobody waits on a slot this new.
            held->answer = *autoAnswer;
        }
        calls.push_back({query, held});
        allCalls.push_back(held);
        return answerOf(held);
    }
    data::Outcome<domain::PartDetail> part(QString sku) override {
        skus << sku;
        auto held = std::make_shared<Held<domain::PartDetail>>();
        if (autoDetail) {
            held->answer = *autoDetail;
        }
        detailHeld.push_back(held);
        return answerOf(held);
    }
    data::Outcome<QList<domain::PartCategory>> categories() override {
        // Answered at once, so a test need not know that the categories were asked for.
        co_return core::Ok(QList<domain::PartCategory>{});
    }
    data::Outcome<void> requestRestock(qint64 partId) override {
        restocks << partId;
        auto held = std::make_shared<Held<void>>();
        restockHeld.push_back(held);
        return answerOf(held);
    }
};

// Only the item count and the part adds answer; the rest is never called here.
struct FakeCart final : data::CartRepository {
    // Read when itemCount() runs; a later change does not reach a count already given.
    int count = 0;
    QList<qint64> adds;
    std::deque<HeldPtr<domain::CartWrite>> held;

    void drain() {
        for (auto& h : held) {
            giveIfWaiting(h);
        }
    }

    data::Outcome<domain::Cart> cart() override { co_return core::Err{failure()}; }
    data::Outcome<int> itemCount() override { co_return core::Ok(count); }
    data::Outcome<domain::CartWrite> addCourse(qint64) override { co_return core::Err{failure()}; }
    data::Outcome<domain::CartWrite> addBundle(qint64) override { co_return core::Err{failure()}; }
    data::Outcome<domain::CartWrite> addPart(qint64 partId) override {
        // Both lists grow together here, so the id at an index of adds belongs to the slot at the
        // same index of held.
        adds << partId;
        auto h = std::make_shared<Held<domain::CartWrite>>();
        held.push_back(h);
        return answerOf(h);
    }
    data::Outcome<domain::Cart> setQuantity(qint64, int) override {
        co_return core::Err{failure()};
    }
    data::Outcome<domain::Cart> remove(qint64) override { co_return core::Err{failure()}; }
    data::Outcome<domain::AppliedCoupon> validateCoupon(QString) override {
        co_return core::Err{failure()};
    }
    data::Outcome<domain::ShippingOptions> shippingMethods() override {
        co_return core::Err{failure()};
    }
    data::Outcome<domain::CartQuote> quote(std::optional<QString>, bool, std::optional<qint64>,
                                           std::optional<QString>) override {
        co_return core::Err{failure()};
    }
};

using Recorder = TelemetryRecorder;

inline domain::PartSummary part(qint64 id, bool purchasable = true,
                                domain::PartStockState stock = domain::PartStockState::inStock) {
    domain::PartSummary p;
    p.id = id;
    p.sku = QStringLiteral("SKU-%1").arg(id);
    p.name = QStringLiteral("قطعه %1").arg(id);
    // The price follows the id, so a label can be worked out in the test: part 2 costs 2000.
    p.price = 1000 * id;
    p.isPurchasable = purchasable;
    p.stock = stock;
    return p;
}

// The total and the last page are taken as given and not checked against the ids, so page({1, 2},
// 5, 3) is one page out of three. The price bounds stay 1000 to 9000 whatever the parts cost.
inline domain::PartsPage page(QList<qint64> ids, int total, int lastPage = 1) {
    domain::PartsPage p;
    for (qint64 id : ids) {
        p.items.append(part(id));
    }
    p.total = total;
    p.lastPage = lastPage;
    p.facets.priceMin = 1000;
    p.facets.priceMax = 9000;
    return p;
}

} // namespace zuvo::testing
