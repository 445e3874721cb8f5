#pragma once

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_api/src/model/wallet_records.h"

#include <QDateTime>
#include <QList>
#include <memory>
#include <optional>

namespace zuvo::api {

// The wallet: balance, statement, top-up and withdrawal. Every call carries the token.
class WalletApi {
public:
    // Statement rows per page; not an argument.
    static constexpr qint64 statementPageSize = 25;

    explicit WalletApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // GET /v1/wallet
    QCoro::Task<ApiResponse<WalletShow200Response>> walletShow();
    // POST /v1/wallet/topup
    QCoro::Task<ApiResponse<PaymentsInit201Response>> walletTopup(TopupRequest body);
    // GET /v1/wallet/transactions?from&to&kind[]&direction&per_page=25&page; the first four
    // only when given.
    QCoro::Task<ApiResponse<WalletTransactions200Response>>
    walletTransactions(std::optional<QDateTime> from, std::optional<QDateTime> to,
                       std::optional<QList<WalletTransactionKind>> kinds,
                       std::optional<TransactionDirection> direction, qint64 page);
    // POST /v1/wallet/withdrawals
    QCoro::Task<ApiResponse<WalletWithdrawalsStore201Response>>
    walletWithdrawalsStore(WithdrawalRequestRequest body);

private:
    std::shared_ptr<HttpClient> client_;
};

} // namespace zuvo::api
