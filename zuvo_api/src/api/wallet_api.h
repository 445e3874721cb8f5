/*
 * Describes the wallet requests for balance, top-up, statement and withdrawal, and builds the
 * statement's query. The page size is fixed here and goes out with the statement query, so a
 * caller chooses only the filters and the page.
 */
#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_api/src/model/wallet_records.h"

#include <QDateTime>
#include <QList>
#include <optional>

namespace zuvo::api {

// The wallet: balance, statement, top-up and withdrawal. Every call carries the token.
struct WalletApi : ServiceApi {
    using ServiceApi::ServiceApi;

    // Statement rows per page; not an argument.
    static constexpr qint64 statementPageSize = 25;

    static constexpr Endpoint<WalletShow200Response> walletShow{"GET", "/v1/wallet",
                                                                Access::bearer};
    static constexpr Endpoint<PaymentsInit201Response, Path<>, TopupRequest> walletTopup{
        "POST", "/v1/wallet/topup", Access::bearer};
    // The third type argument is a QueryBuilder where the top-up and the withdrawal name a request
    // body.
    static constexpr Endpoint<WalletTransactions200Response, Path<>, QueryBuilder>
        walletTransactions{"GET", "/v1/wallet/transactions", Access::bearer};
    static constexpr Endpoint<WalletWithdrawalsStore201Response, Path<>, WithdrawalRequestRequest>
        walletWithdrawalsStore{"POST", "/v1/wallet/withdrawals", Access::bearer};
    // Kept by hand: an endpoint declared above is part of this list only once it is named here
    // too.
    static constexpr EndpointInfo all[]{walletShow, walletTopup, walletTransactions,
                                        walletWithdrawalsStore};

    // The first four only when given.
    static QueryBuilder walletTransactionsQuery(std::optional<QDateTime> from,
                                                std::optional<QDateTime> to,
                                                std::optional<QList<WalletTransactionKind>> kinds,
                                                std::optional<TransactionDirection> direction,
                                                qint64 page) {
        // With just a direction and page 2 given, the query holds direction, per_page=25 and
        // page=2, in that order.
        return QueryBuilder()
            .given("from", from)
            .given("to", to)
            .given("kind[]", kinds)
            .given("direction", direction)
            .always("per_page", statementPageSize)
            .always("page", page);
    }
};

} // namespace zuvo::api
