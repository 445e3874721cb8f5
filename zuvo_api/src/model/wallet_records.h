#pragma once

// Wallet: the balance, the statement page and its rows, top-up and withdrawal bodies, the
// withdrawal, and the two enumerations the statement query carries. Times, directions, kinds
// and statuses are plain text in these records; the balance is read straight into its domain
// value.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/wallet/wallet.h"

namespace zuvo::api {

// The reply object itself, without a "data" envelope.
ZUVO_WIRE_RECORD_OF(domain::WalletBalance, WalletShow200Response,
                    w::required("balance", &R::balance), w::required("held", &R::held))

// One statement row; the amount carries no sign, the direction says which way it went.
struct WalletTransactionResource {
    ZUVO_WIRE_FIELDS(WalletTransactionResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(QString, direction, "direction");
    ZUVO_WIRE_REQUIRED(QString, kind, "kind");
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(qint64, balanceAfter, "balance_after");
    ZUVO_WIRE_REQUIRED(QString, description, "description");
    ZUVO_WIRE_NULLABLE(QString, referenceType, "reference_type");
    ZUVO_WIRE_NULLABLE(qint64, referenceId, "reference_id");
    ZUVO_WIRE_REQUIRED(QString, createdAt, "created_at");
};

using WalletTransactions200Response =
    DataMetaReply<"WalletTransactions200Response", QList<WalletTransactionResource>,
                  OrdersIndex200ResponseMeta>;

struct TopupRequest {
    ZUVO_WIRE_FIELDS(TopupRequest);
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(QString, driver, "driver");
};

struct WithdrawalRequestRequest {
    ZUVO_WIRE_FIELDS(WithdrawalRequestRequest);
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(QString, iban, "iban");
    ZUVO_WIRE_REQUIRED(QString, holderName, "holder_name");
};

struct WithdrawalResource {
    ZUVO_WIRE_FIELDS(WithdrawalResource);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_REQUIRED(qint64, amount, "amount");
    ZUVO_WIRE_REQUIRED(QString, status, "status");
    ZUVO_WIRE_REQUIRED(QString, ibanLast4, "iban_last4");
    ZUVO_WIRE_REQUIRED(QString, holderName, "holder_name");
    ZUVO_WIRE_NULLABLE(QString, reviewedAt, "reviewed_at");
    ZUVO_WIRE_NULLABLE(QString, paidAt, "paid_at");
    ZUVO_WIRE_NULLABLE(QString, bankReference, "bank_reference");
    ZUVO_WIRE_NULLABLE(QString, rejectReason, "reject_reason");
    ZUVO_WIRE_NULLABLE(QString, createdAt, "created_at");
};

using WalletWithdrawalsStore201Response =
    DataReply<"WalletWithdrawalsStore201Response", WithdrawalResource>;

// Known to the registry only; no operation of the client lists withdrawals.
using WalletWithdrawalsIndex200Response =
    DataMetaReply<"WalletWithdrawalsIndex200Response", QList<WithdrawalResource>,
                  OrdersIndex200ResponseMeta>;

// Query values of the statement ("kind[]" and "direction").
enum class WalletTransactionKind { topup, purchase, withdrawal, gift, refund, adjustment };
ZUVO_WIRE_ENUM(WalletTransactionKind, {WalletTransactionKind::topup, "topup"},
               {WalletTransactionKind::purchase, "purchase"},
               {WalletTransactionKind::withdrawal, "withdrawal"},
               {WalletTransactionKind::gift, "gift"}, {WalletTransactionKind::refund, "refund"},
               {WalletTransactionKind::adjustment, "adjustment"})

// The query's direction (not the domain value of the same name).
enum class TransactionDirection { in_, out };
ZUVO_WIRE_ENUM(TransactionDirection, {TransactionDirection::in_, "in"},
               {TransactionDirection::out, "out"})

} // namespace zuvo::api
