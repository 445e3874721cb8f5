/*
 * Decodes wallet balances, statement rows and withdrawals, and checks the JSON text of the
 * requests. failure() reports which record and key stopped a decode, and row() gives a valid
 * statement row that tests copy and damage. Amounts must be JSON numbers, while kinds, statuses
 * and times are kept as the text received, so unfamiliar values pass.
 */
#include "zuvo_api/src/model/wallet_records.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

// Returns an empty pair when the decode succeeds, so a comparison with an expected name then
// fails. Errors without a key give "(none)".
template <typename R> std::pair<QString, QString> failure(const Json& json) {
    try {
        wire::decodeRecord<R>(json);
    } catch (const WireDecodeError& e) {
        return {e.record(), e.key().value_or(QStringLiteral("(none)"))};
    }
    return {};
}

using Named = std::pair<QString, QString>;

Json row() {
    return {{"id", 1},
            {"direction", "in"},
            {"kind", "cashback"},
            {"amount", 5},
            {"balance_after", 5},
            {"description", ""},
            {"reference_type", nullptr},
            {"reference_id", nullptr},
            {"created_at", "garbage"}};
}

TEST(WalletRecords, Balance) {
    // 150000.0 is accepted as a whole amount.
    const auto balance =
        wire::decodeRecord<WalletShow200Response>({{"balance", 150000.0}, {"held", 0}});
    EXPECT_EQ(balance.balance, 150000);
    EXPECT_EQ(balance.held, 0);
    // The balance is read from the top level. Wrapped in "data", as other replies are, it counts
    // as missing.
    EXPECT_EQ(failure<WalletShow200Response>({{"data", {{"balance", 1}, {"held", 0}}}}),
              Named("WalletShow200Response", "balance"));
}

TEST(WalletRecords, StatementRows) {
    const auto decoded = WalletTransactionResource::fromJson(row());
    EXPECT_EQ(decoded.kind, "cashback");
    // Times are not parsed while decoding, so bad text gets through and whoever reads the field
    // has to cope with it.
    EXPECT_EQ(decoded.createdAt, "garbage");
    EXPECT_FALSE(decoded.referenceId.has_value());

    Json noReference = row();
    noReference.erase("reference_id");
    // The valid row has a null here, which decodes; only removing the key fails.
    EXPECT_EQ(failure<WalletTransactionResource>(noReference).second, "reference_id");
    Json textAmount = row();
    textAmount["amount"] = "5";
    EXPECT_EQ(failure<WalletTransactionResource>(textAmount),
              Named("WalletTransactionResource", "amount"));
    const Json meta = {{"current_page", 1}, {"last_page", 1}, {"per_page", 25}, {"total", 0}};
    EXPECT_TRUE(WalletTransactions200Response::fromJson({{"data", Json::array()}, {"meta", meta}})
                    .data.isEmpty());
    // The second row is the bad one, and the error names the row's record rather than the reply
    // around it.
    EXPECT_EQ(
        failure<WalletTransactions200Response>({{"data", {row(), textAmount}}, {"meta", meta}}),
        Named("WalletTransactionResource", "amount"));
}

TEST(WalletRecords, Withdrawals) {
    Json w = {{"id", 3},
              {"amount", 10},
              {"status", "pending"},
              {"iban_last4", "0001"},
              {"holder_name", "x"},
              {"reviewed_at", nullptr},
              {"paid_at", nullptr},
              {"bank_reference", nullptr},
              {"reject_reason", nullptr},
              {"created_at", nullptr}};
    EXPECT_EQ(WithdrawalResource::fromJson(w).status, "pending");
    // The review, payment and creation times may be null, but the last four digits may not.
    w["iban_last4"] = nullptr;
    EXPECT_EQ(failure<WithdrawalResource>(w), Named("WithdrawalResource", "iban_last4"));
}

TEST(WalletRecords, RequestsAndQueryValues) {
    TopupRequest topup;
    topup.amount = 500000;
    topup.driver = QStringLiteral("narvan");
    EXPECT_EQ(topup.toJson().dump(), R"({"amount":500000,"driver":"narvan"})");
    WithdrawalRequestRequest withdrawal;
    withdrawal.amount = 1;
    withdrawal.iban = QStringLiteral("IR06 2960");
    withdrawal.holderName = QStringLiteral(" x ");
    // Spaces inside the IBAN and around the name are written untouched, so any tidying has to
    // happen before the request is filled in.
    EXPECT_EQ(withdrawal.toJson().dump(), R"({"amount":1,"iban":"IR06 2960","holder_name":" x "})");

    EXPECT_EQ(toString(WalletTransactionKind::withdrawal), "withdrawal");
    // The underscore is part of the C++ name only and is not printed.
    EXPECT_EQ(toString(TransactionDirection::in_), "in");
    EXPECT_EQ(toString(TransactionDirection::out), "out");
}

} // namespace
