/*
 * Reads the wallet balance and statement and starts top-ups and withdrawals through the wallet
 * API. Statement filters are translated from domain types to query types when the request is
 * built, and rows are translated back when the reply arrives. Filters that are absent or have no
 * wire counterpart are left out of the query.
 */
#include "zuvo_data/src/wallet/api_wallet_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_data/src/payments/payment_intent.h"

namespace zuvo::data {

namespace {

using domain::WalletKind;

// The selected kinds in the set's order; none when no kind has a query member.
std::optional<QList<api::WalletTransactionKind>>
kindsOf(const domain::OrderedSet<WalletKind>& kinds) {
    // An empty selection and one made up solely of unmapped kinds both end as no filter, which
    // means the statement is not narrowed by kind. In a mixed selection the unmapped kinds are
    // skipped.
    QList<api::WalletTransactionKind> out;
    for (const WalletKind kind : kinds) {
        if (auto member = wireMember<api::WalletTransactionKind>(kind)) {
            out.append(*member);
        }
    }
    if (out.isEmpty()) {
        return std::nullopt;
    }
    return out;
}

// The start of `from`'s calendar day in local time, as a UTC instant.
std::optional<QDateTime> fromOf(const std::optional<QDateTime>& from) {
    if (!from) {
        return std::nullopt;
    }
    // In a UTC+3 zone, 10 May 15:30 becomes 10 May 00:00 local time, which is sent as 9 May 21:00
    // UTC. The time of day given by the caller is dropped.
    return QDateTime(from->date(), QTime(0, 0), Qt::LocalTime).toUTC();
}

// Midnight UTC of `to`'s calendar day (no zone shift).
std::optional<QDateTime> toOf(const std::optional<QDateTime>& to) {
    if (!to) {
        return std::nullopt;
    }
    // Any time on 10 May becomes 10 May 00:00 UTC in every zone. The two limits are deliberately
    // different conversions, so they cannot share one helper.
    return QDateTime(to->date(), QTime(0, 0), Qt::UTC);
}

// Gives no filter both when no direction was chosen and when the chosen one has no query member.
std::optional<api::TransactionDirection>
directionOf(const std::optional<domain::TransactionDirection>& direction) {
    return direction ? wireMember<api::TransactionDirection>(*direction) : std::nullopt;
}

// Direction and kind pass through `fromWire`, while the amount and the balance after the movement
// are copied without conversion, in the service's own units.
domain::WalletMovement toMovement(const api::WalletTransactionResource& row) {
    domain::WalletMovement m;
    m.direction = domain::TransactionDirection::fromWire(row.direction);
    m.kind = WalletKind::fromWire(row.kind);
    m.amount = row.amount;
    m.description = row.description;
    m.balanceAfter = row.balanceAfter;
    m.at = localDateOrEpoch(row.createdAt);
    return m;
}

domain::StatementPage toPage(const api::WalletTransactions200Response& r) {
    return pageOf(r, toMovement);
}

} // namespace

Outcome<domain::WalletBalance> ApiWalletRepository::balance() {
    // The API call already yields the domain type, so the mapper just hands the value on.
    return fetched<domain::WalletBalance>(calling(api_, api::WalletApi::walletShow),
                                          [](domain::WalletBalance&& balance) { return balance; });
}

Outcome<domain::StatementPage> ApiWalletRepository::statement(domain::StatementQuery query) {
    return fetched<domain::StatementPage>(
        [this, query] {
            return api_.call(api::WalletApi::walletTransactions,
                             api::WalletApi::walletTransactionsQuery(
                                 fromOf(query.from), toOf(query.to), kindsOf(query.kinds),
                                 directionOf(query.direction), query.page));
        },
        toPage);
}

Outcome<domain::TopupIntent> ApiWalletRepository::topup(qint64 amount, QString driver) {
    return fetched<domain::TopupIntent>(
        calling(api_, api::WalletApi::walletTopup,
                api::TopupRequest{.amount = amount, .driver = driver}),
        [](const api::PaymentsInit201Response& reply) {
            // The order number and the payment intent come from the same reply data. The number is
            // kept beside the intent so the caller can refer to the order.
            domain::TopupIntent topup;
            topup.orderNumber = reply.data.orderNumber;
            topup.intent = toPaymentIntent(reply.data);
            return topup;
        });
}

Outcome<domain::Withdrawal> ApiWalletRepository::withdraw(qint64 amount, QString holderName,
                                                          QString iban) {
    return fetched<domain::Withdrawal>(
        calling(api_, api::WalletApi::walletWithdrawalsStore,
                api::WithdrawalRequestRequest{
                    .amount = amount, .iban = iban, .holderName = holderName}),
        [](const api::WalletWithdrawalsStore201Response& reply) {
            // Amount and status are taken from the reply, not from the arguments, so the caller
            // sees what the service recorded. Of the account number, just the last four digits are
            // carried into the result.
            domain::Withdrawal withdrawal;
            withdrawal.amount = reply.data.amount;
            withdrawal.status = domain::WithdrawalStatus::fromWire(reply.data.status);
            withdrawal.ibanLast4 = reply.data.ibanLast4;
            return withdrawal;
        });
}

} // namespace zuvo::data
