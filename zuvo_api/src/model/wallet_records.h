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
using WalletShow200Response = domain::WalletBalance;

// One statement row; the amount carries no sign, the direction says which way it went.
struct WalletTransactionResource {
    qint64 id = 0;
    QString direction;
    QString kind;
    qint64 amount = 0;
    qint64 balanceAfter = 0;
    QString description;
    std::optional<QString> referenceType;
    std::optional<qint64> referenceId;
    QString createdAt;

    ZUVO_WIRE_RECORD(WalletTransactionResource, w::required("id", &WalletTransactionResource::id),
                     w::required("direction", &WalletTransactionResource::direction),
                     w::required("kind", &WalletTransactionResource::kind),
                     w::required("amount", &WalletTransactionResource::amount),
                     w::required("balance_after", &WalletTransactionResource::balanceAfter),
                     w::required("description", &WalletTransactionResource::description),
                     w::nullable("reference_type", &WalletTransactionResource::referenceType),
                     w::nullable("reference_id", &WalletTransactionResource::referenceId),
                     w::required("created_at", &WalletTransactionResource::createdAt))
};

using WalletTransactions200Response =
    DataMetaReply<"WalletTransactions200Response", QList<WalletTransactionResource>,
                  OrdersIndex200ResponseMeta>;

struct TopupRequest {
    qint64 amount = 0;
    QString driver;

    ZUVO_WIRE_RECORD(TopupRequest, w::required("amount", &TopupRequest::amount),
                     w::required("driver", &TopupRequest::driver))
};

struct WithdrawalRequestRequest {
    qint64 amount = 0;
    QString iban;
    QString holderName;

    ZUVO_WIRE_RECORD(WithdrawalRequestRequest,
                     w::required("amount", &WithdrawalRequestRequest::amount),
                     w::required("iban", &WithdrawalRequestRequest::iban),
                     w::required("holder_name", &WithdrawalRequestRequest::holderName))
};

struct WithdrawalResource {
    qint64 id = 0;
    qint64 amount = 0;
    QString status;
    QString ibanLast4;
    QString holderName;
    std::optional<QString> reviewedAt;
    std::optional<QString> paidAt;
    std::optional<QString> bankReference;
    std::optional<QString> rejectReason;
    std::optional<QString> createdAt;

    ZUVO_WIRE_RECORD(WithdrawalResource, w::required("id", &WithdrawalResource::id),
                     w::required("amount", &WithdrawalResource::amount),
                     w::required("status", &WithdrawalResource::status),
                     w::required("iban_last4", &WithdrawalResource::ibanLast4),
                     w::required("holder_name", &WithdrawalResource::holderName),
                     w::nullable("reviewed_at", &WithdrawalResource::reviewedAt),
                     w::nullable("paid_at", &WithdrawalResource::paidAt),
                     w::nullable("bank_reference", &WithdrawalResource::bankReference),
                     w::nullable("reject_reason", &WithdrawalResource::rejectReason),
                     w::nullable("created_at", &WithdrawalResource::createdAt))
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
