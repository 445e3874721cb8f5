/*
 * Drives ApiWalletRepository against the fake service and checks both directions: what a call puts
 * on the wire, and what domain value or failure the reply becomes. Where no answer is scripted,
 * the service gives its own standard reply; script() replaces it for odd or failing ones. Decoding
 * is lenient about unknown words and unreadable times but strict about the type of an amount.
 * Expected times assume a local zone of UTC+3:30.
 */
#include "zuvo_data/src/wallet/api_wallet_repository.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

using namespace zuvo;
using core::Result;
using domain::TransactionDirection;
using domain::WalletKind;
namespace zt = zuvo::testing;
using zt::Answer;
using zt::local;

namespace {

class WalletRepositoryTest : public zt::RepositoryTest<data::ApiWalletRepository, api::WalletApi> {
protected:
    // Calls go through the WalletRepository type, so the tests use only what it offers.
    data::WalletRepository& port() { return repo(); }

    // The query is kept raw, so percent-encoding and parameter order are part of what is compared.
    // At least one statement request must have been made, since last() needs a non-empty list.
    QByteArray lastStatementQuery() {
        return service().requestsTo("GET", "/api/v1/wallet/transactions").last().rawQuery;
    }
};

TEST_F(WalletRepositoryTest, ReadsTheBalance) {
    const auto result = run(port().balance());
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    EXPECT_EQ(result.value().balance, 150000); // sent as 150000.0
    EXPECT_EQ(result.value().held, 0);
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/wallet")[0].header("authorization"),
              "Bearer T1");

    // The balance comes without a "data" envelope.
    service().script("GET", "/api/v1/wallet",
                     Answer::json(200, R"({"data":{"balance":1,"held":0}})"));
    // The wrapped reply has no balance at its top level, so it cannot be decoded. It must arrive
    // as a failure, not as a balance of zero.
    const auto wrapped = run(port().balance());
    ASSERT_TRUE(wrapped.isErr());
    EXPECT_TRUE(wrapped.failure()->is<core::UnknownFailure>());
}

TEST_F(WalletRepositoryTest, MapsAStatementPage) {
    const auto result = run(port().statement({}));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    // An empty query still sends the paging defaults.
    EXPECT_EQ(lastStatementQuery(), "per_page=25&page=1");

    const auto& page = result.value();
    ASSERT_EQ(zt::countsOf(page), (zt::PageCounts{1, 4, 80, 3}));

    const auto& purchase = page.items[0];
    // Direction, not sign, tells a debit from a credit, so code that sums amounts has to look at
    // both.
    EXPECT_EQ(purchase.direction, TransactionDirection::debit);
    EXPECT_EQ(purchase.kind, WalletKind::purchase);
    EXPECT_EQ(purchase.amount, 250000); // a debit keeps its unsigned amount
    EXPECT_EQ(purchase.balanceAfter, 150000);
    EXPECT_EQ(purchase.description, QStringLiteral("خرید سفارش ZV-1001"));
    EXPECT_EQ(purchase.at, local(2024, 5, 1, 12, 1));
    EXPECT_EQ(purchase.at.timeSpec(), Qt::LocalTime);

    // "IN" is not "in"; an unknown kind and an unreadable time do not fail the page.
    const auto& odd = page.items[1];
    EXPECT_EQ(odd.direction, TransactionDirection::debit);
    EXPECT_EQ(odd.kind, WalletKind::unknown);
    // An unreadable time becomes the epoch, expressed in local time: midnight UTC on 1 January
    // 1970 shows as 03:30.
    EXPECT_EQ(odd.at, QDateTime::fromMSecsSinceEpoch(0));
    EXPECT_EQ(odd.at.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(odd.at.time(), QTime(3, 30));

    const auto& topup = page.items[2];
    EXPECT_EQ(topup.direction, TransactionDirection::credit);
    EXPECT_EQ(topup.kind, WalletKind::topup);
    EXPECT_EQ(topup.at, local(2024, 4, 30, 23, 15)); // no offset: local
}

// Each case starts from a default StatementQuery and sets only what it tests, so parameters
// missing from the expected text are ones that must not be sent. Names are printed on failure, as
// the cases share one loop.
TEST_F(WalletRepositoryTest, TurnsTheFiltersIntoTheQuery) {
    using Kinds = domain::OrderedSet<WalletKind>;
    // Builds a changed query inside an expression, which lets the table below be a constant
    // initialiser list.
    auto query = [](auto change) {
        domain::StatementQuery q;
        change(q);
        return q;
    };
    const struct {
        const char* name;
        domain::StatementQuery query;
        QByteArray sent;
    } cases[] = {
        {"one local day", query([](auto& q) {
             // The time of day is discarded at both ends. `from` becomes the start of the local
             // day, and midnight on 1 May at +3:30 is 20:30 UTC on 30 April. `to` keeps its
             // calendar date and is written as midnight UTC of that date.
             q.from = local(2024, 5, 1, 12, 0);
             q.to = local(2024, 5, 1, 12, 0);
         }),
         "from=2024-04-30%2020:30:00.000Z&to=2024-05-01%2000:00:00.000Z&per_page=25&page=1"},
        // Each end's calendar day is read in its own zone.
        {"ends in other zones", query([](auto& q) {
             // 22:00 UTC on 1 May is already 01:30 on 2 May locally. Its own calendar day is 1
             // May, though, so the query matches the case above; converting to local time first
             // would move it a day on.
             q.from = QDateTime(QDate(2024, 5, 1), QTime(22, 0), Qt::UTC);
             q.to = local(2024, 5, 1, 2, 0);
         }),
         "from=2024-04-30%2020:30:00.000Z&to=2024-05-01%2000:00:00.000Z&per_page=25&page=1"},
        {"only to", query([](auto& q) { q.to = local(2024, 3, 20, 23, 59); }),
         "to=2024-03-20%2000:00:00.000Z&per_page=25&page=1"},
        {"refund and unknown", query([](auto& q) {
             // WalletKind::unknown is left out of the query. With it as the sole kind, as in the
             // next case, no kind filter is sent and the statement is not narrowed.
             q.kinds = Kinds{WalletKind::refund, WalletKind::unknown};
         }),
         "kind%5B%5D=refund&per_page=25&page=1"},
        {"only unknown", query([](auto& q) { q.kinds = Kinds{WalletKind::unknown}; }),
         "per_page=25&page=1"},
        {"two kinds in set order", query([](auto& q) {
             // Kinds go out in the order they were put in the set, one repeated kind[] parameter
             // for each.
             q.kinds = Kinds{WalletKind::gift, WalletKind::topup};
         }),
         "kind%5B%5D=gift&kind%5B%5D=topup&per_page=25&page=1"},
        {"debit", query([](auto& q) { q.direction = TransactionDirection::debit; }),
         "direction=out&per_page=25&page=1"},
        {"credit on page 3", query([](auto& q) {
             // The wire words are "in" for credit and "out" for debit.
             q.direction = TransactionDirection::credit;
             q.page = 3;
         }),
         "direction=in&per_page=25&page=3"},
        {"everything", query([](auto& q) {
             // All filters together fix the parameter order: from, to, kinds, direction, then
             // paging.
             q.from = local(2024, 5, 1, 0, 0);
             q.to = local(2024, 5, 31, 0, 0);
             q.kinds = Kinds{WalletKind::withdrawal, WalletKind::adjustment, WalletKind::purchase};
             q.direction = TransactionDirection::debit;
             q.page = 2;
         }),
         "from=2024-04-30%2020:30:00.000Z&to=2024-05-31%2000:00:00.000Z"
         "&kind%5B%5D=withdrawal&kind%5B%5D=adjustment&kind%5B%5D=purchase"
         "&direction=out&per_page=25&page=2"},
    };
    for (const auto& c : cases) {
        // ASSERT rather than EXPECT: without a completed request, lastStatementQuery() would read
        // the query of the case before.
        ASSERT_TRUE(run(port().statement(c.query)).isOk()) << c.name;
        EXPECT_EQ(lastStatementQuery(), c.sent) << c.name;
    }
}

// The single fault is the amount, which is the string "250000" instead of a number. Unlike an
// unknown kind or an unreadable time it has no fallback, so the whole page fails and no row is
// silently skipped.
TEST_F(WalletRepositoryTest, OneBadRowFailsThePage) {
    service().script("GET", "/api/v1/wallet/transactions",
                     Answer::json(200, R"({"data":[{"id":1,"direction":"in","kind":"gift",)"
                                       R"("amount":"250000","balance_after":1,"description":"",)"
                                       R"("reference_type":null,"reference_id":null,)"
                                       R"("created_at":"2024-05-01T00:00:00Z"}],)"
                                       R"("meta":{"current_page":1,"last_page":1,)"
                                       R"("per_page":25,"total":1}})"));
    const auto result = run(port().statement({}));
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::UnknownFailure>());
}

TEST_F(WalletRepositoryTest, StartsATopUp) {
    const auto result = run(port().topup(500000, QStringLiteral("narvan")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();

    const auto sent = service().requestsTo("POST", "/api/v1/wallet/topup");
    ASSERT_EQ(sent.size(), 1);
    EXPECT_EQ(sent[0].body, R"({"amount":500000,"driver":"narvan"})");
    // Only the presence of the key is checked, not its value.
    EXPECT_TRUE(sent[0].header("idempotency-key").has_value());

    const auto& topup = result.value();
    EXPECT_EQ(topup.orderNumber, "WT-2024-0007");
    EXPECT_EQ(topup.intent.paymentUuid, "5d1c0b2a-0000-4000-8000-00000000abcd");
    EXPECT_EQ(topup.intent.amount, 500000);
    // The form field of the reply also shows up in the query of url(), checked below.
    EXPECT_EQ(topup.intent.inputs.keys(), (QList<QString>{"Authority"}));
    ASSERT_TRUE(topup.intent.url().has_value());
    EXPECT_EQ(topup.intent.url()->toString(QUrl::FullyEncoded),
              "https://pay.example.test/start?Authority=A0000012345");

    // Form fields that are not an object give none.
    service().script("POST", "/api/v1/wallet/topup",
                     Answer::json(201,
                                  R"({"data":{"payment_uuid":"u","action":"a","method":"POST",)"
                                  R"("inputs":"token=1","redirect_url":"r","amount":1,)"
                                  R"("status":"initiated","order_number":"WT-1"}})"));
    // "inputs" is the string "token=1" here. It yields an empty set of fields, and the rest of the
    // top-up, such as the order number, is still read.
    const auto bare = run(port().topup(1, QStringLiteral("d")));
    ASSERT_TRUE(bare.isOk());
    EXPECT_TRUE(bare.value().intent.inputs.isEmpty());
    EXPECT_EQ(bare.value().orderNumber, "WT-1");
}

TEST_F(WalletRepositoryTest, FilesAWithdrawal) {
    // The spaces around the name are deliberate: the expected body holds the same text, so the
    // repository must not trim it.
    const QString holder = QStringLiteral(" سارا محمدی ");
    const auto result =
        run(port().withdraw(300000, holder, QStringLiteral("IR062960000000100324200001")));
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto sent = service().requestsTo("POST", "/api/v1/wallet/withdrawals");
    ASSERT_EQ(sent.size(), 1);
    // Compared as parsed JSON, so neither key order nor the escaping of the Persian name matters.
    EXPECT_EQ(api::Json::parse(sent[0].body.toStdString()),
              api::Json({{"amount", 300000},
                         {"iban", "IR062960000000100324200001"},
                         {"holder_name", holder.toStdString()}}));
    EXPECT_EQ(result.value().amount, 300000);
    // The status comes from the service's reply, so even a rejected withdrawal is an Ok result:
    // the request itself succeeded.
    EXPECT_EQ(result.value().status, domain::WithdrawalStatus::rejected);
    EXPECT_EQ(result.value().ibanLast4, "6001");

    // Status words match by exact case, so "Pending" is unknown. A word the client does not know
    // gives unknown too, instead of failing the call.
    const std::pair<const char*, domain::WithdrawalStatus> statuses[] = {
        {"pending", domain::WithdrawalStatus::pending},
        {"Pending", domain::WithdrawalStatus::unknown},
        {"approved", domain::WithdrawalStatus::approved},
        {"paid", domain::WithdrawalStatus::paid},
        {"on_hold", domain::WithdrawalStatus::unknown},
    };
    for (const auto& [text, status] : statuses) {
        // The fields a new withdrawal may not have yet are all null, which must decode as well.
        const api::Json reply = {{"data",
                                  {{"id", 1},
                                   {"amount", 10},
                                   {"status", text},
                                   {"iban_last4", "0001"},
                                   {"holder_name", "x"},
                                   {"reviewed_at", nullptr},
                                   {"paid_at", nullptr},
                                   {"bank_reference", nullptr},
                                   {"reject_reason", nullptr},
                                   {"created_at", nullptr}}}};
        service().script("POST", "/api/v1/wallet/withdrawals",
                         Answer::json(201, QByteArray::fromStdString(reply.dump())));
        const auto r = run(port().withdraw(10, QStringLiteral("x"), QStringLiteral("IR")));
        ASSERT_TRUE(r.isOk()) << text;
        EXPECT_EQ(r.value().status, status) << text;
    }
}

// Refusals are recognised by the code in the problem reply. The code is kept unchanged in the
// failure, so callers can tell one refusal from another.
TEST_F(WalletRepositoryTest, RefusalsOfTheWalletArriveAsWalletRefused) {
    service().script("POST", "/api/v1/wallet/withdrawals",
                     Answer::problem(422, "insufficient_wallet_balance", "موجودی کافی نیست"));
    auto result = run(port().withdraw(10, QStringLiteral("x"), QStringLiteral("IR")));
    ASSERT_TRUE(result.isErr());
    ASSERT_TRUE(result.failure()->is<core::WalletRefused>());
    EXPECT_EQ(result.failure()->as<core::WalletRefused>()->code(), "insufficient_wallet_balance");

    service().script("POST", "/api/v1/wallet/withdrawals",
                     Answer::problem(422, "withdrawal_not_allowed.daily_limit"));
    result = run(port().withdraw(10, QStringLiteral("x"), QStringLiteral("IR")));
    ASSERT_TRUE(result.isErr());
    // A code with a dotted suffix, here .daily_limit, still counts as a refusal of the wallet.
    EXPECT_TRUE(result.failure()->is<core::WalletRefused>());

    // A 201 with an empty body has nothing to decode, so despite the success status it ends as
    // UnknownFailure and not as WalletRefused.
    service().script("POST", "/api/v1/wallet/topup", Answer::json(201, ""));
    const auto topup = run(port().topup(1, QStringLiteral("d")));
    ASSERT_TRUE(topup.isErr());
    EXPECT_TRUE(topup.failure()->is<core::UnknownFailure>());
}

} // namespace
