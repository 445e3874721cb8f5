#include "zuvo_api/src/api/wallet_api.h"

namespace zuvo::api {

namespace {

// A protected operation: the auth interceptor adds the token.
Operation bearer(QByteArray method, QString path, QList<PathArg> pathArgs = {}) {
    Operation op;
    op.method = std::move(method);
    op.path = std::move(path);
    op.pathArgs = std::move(pathArgs);
    op.secure = true;
    return op;
}

} // namespace

QCoro::Task<ApiResponse<WalletShow200Response>> WalletApi::walletShow() {
    Operation op = bearer("GET", QStringLiteral("/v1/wallet"));
    co_return co_await send<WalletShow200Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<PaymentsInit201Response>> WalletApi::walletTopup(TopupRequest body) {
    Operation op = bearer("POST", QStringLiteral("/v1/wallet/topup"));
    op.body(std::move(body));
    co_return co_await send<PaymentsInit201Response>(client_, std::move(op));
}

QCoro::Task<ApiResponse<WalletTransactions200Response>>
WalletApi::walletTransactions(std::optional<QDateTime> from, std::optional<QDateTime> to,
                              std::optional<QList<WalletTransactionKind>> kinds,
                              std::optional<TransactionDirection> direction, qint64 page) {
    Operation op = bearer("GET", QStringLiteral("/v1/wallet/transactions"));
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
    Operation op = bearer("POST", QStringLiteral("/v1/wallet/withdrawals"));
    op.body(std::move(body));
    co_return co_await send<WalletWithdrawalsStore201Response>(client_, std::move(op));
}

} // namespace zuvo::api
