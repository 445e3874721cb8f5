/*
 * Sends the request for one page of the wallet statement. Filters that are unset stay out of the
 * query, while the page size and page number go out every time.
 */
#include "zuvo_api/src/api/wallet_api.h"

namespace zuvo::api {

PendingAnswer<WalletTransactions200Response>
WalletApi::walletTransactions(std::optional<QDateTime> from, std::optional<QDateTime> to,
                              std::optional<QList<WalletTransactionKind>> kinds,
                              std::optional<TransactionDirection> direction, qint64 page) const {
    Operation op = operation(WalletEndpoints::walletTransactions);
    op.query.given("from", from)
        .given("to", to)
        .given("kind[]", kinds)
        .given("direction", direction)
        .always("per_page", statementPageSize)
        .always("page", page);
    return send(WalletEndpoints::walletTransactions, std::move(op));
}

} // namespace zuvo::api
