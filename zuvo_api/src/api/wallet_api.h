#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_api/src/model/wallet_records.h"

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

namespace zuvo::api {

// What each call of WalletApi sends.
struct WalletEndpoints {
    static constexpr Endpoint<WalletShow200Response> walletShow{"GET", "/v1/wallet",
                                                                Access::bearer};
    static constexpr Endpoint<PaymentsInit201Response> walletTopup{"POST", "/v1/wallet/topup",
                                                                   Access::bearer};
    static constexpr Endpoint<WalletTransactions200Response> walletTransactions{
        "GET", "/v1/wallet/transactions", Access::bearer};
    static constexpr Endpoint<WalletWithdrawalsStore201Response> walletWithdrawalsStore{
        "POST", "/v1/wallet/withdrawals", Access::bearer};
    static constexpr EndpointInfo all[]{walletShow, walletTopup, walletTransactions,
                                        walletWithdrawalsStore};
};

// The wallet: balance, statement, top-up and withdrawal. Every call carries the token.
class WalletApi : public ServiceApi {
public:
    // Statement rows per page; not an argument.
    static constexpr qint64 statementPageSize = 25;

    using ServiceApi::ServiceApi;

    PendingAnswer<WalletShow200Response> walletShow() const {
        return call(WalletEndpoints::walletShow);
    }
    PendingAnswer<PaymentsInit201Response> walletTopup(TopupRequest body) const {
        return call(WalletEndpoints::walletTopup, {}, std::move(body));
    }
    // The first four only when given.
    PendingAnswer<WalletTransactions200Response>
    walletTransactions(std::optional<QDateTime> from, std::optional<QDateTime> to,
                       std::optional<QList<WalletTransactionKind>> kinds,
                       std::optional<TransactionDirection> direction, qint64 page) const {
        return call(WalletEndpoints::walletTransactions, {},
                    QueryBuilder()
                        .given("from", from)
                        .given("to", to)
                        .given("kind[]", kinds)
                        .given("direction", direction)
                        .always("per_page", statementPageSize)
                        .always("page", page));
    }
    PendingAnswer<WalletWithdrawalsStore201Response>
    walletWithdrawalsStore(WithdrawalRequestRequest body) const {
        return call(WalletEndpoints::walletWithdrawalsStore, {}, std::move(body));
    }
};

} // namespace zuvo::api
