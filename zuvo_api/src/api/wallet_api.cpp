#include "zuvo_api/src/api/wallet_api.h"

namespace zuvo::api {

QCoro::Task<ApiResponse<WalletShow200Response>> WalletApi::walletShow() {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/wallet"));
    co_return co_await send<WalletShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PaymentsInit201Response>> WalletApi::walletTopup(TopupRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/wallet/topup"));
    op.body(std::move(body));
    co_return co_await send<PaymentsInit201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<WalletTransactions200Response>>
WalletApi::walletTransactions(std::optional<QDateTime> from, std::optional<QDateTime> to,
                              std::optional<QList<WalletTransactionKind>> kinds,
                              std::optional<TransactionDirection> direction, qint64 page) {
    Operation op = protectedOperation("GET", QStringLiteral("/v1/wallet/transactions"));
    op.query.given("from", from)
        .given("to", to)
        .given("kind[]", kinds)
        .given("direction", direction)
        .always("per_page", statementPageSize)
        .always("page", page);
    co_return co_await send<WalletTransactions200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<WalletWithdrawalsStore201Response>>
WalletApi::walletWithdrawalsStore(WithdrawalRequestRequest body) {
    Operation op = protectedOperation("POST", QStringLiteral("/v1/wallet/withdrawals"));
    op.body(std::move(body));
    co_return co_await send<WalletWithdrawalsStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
