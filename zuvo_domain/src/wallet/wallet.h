#pragma once

#include "zuvo_domain/src/domain_enum.h"
#include "zuvo_domain/src/page.h"

#include "zuvo_domain/src/collections.h"
#include "zuvo_domain/src/payments/payments.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <array>
#include <optional>

namespace zuvo::domain {

// Money in or out; labels in "transaction_direction".
ZUVO_ENUM_MEMBERS(TransactionDirection, credit, debit)
class TransactionDirection : public DomainEnum<enums::TransactionDirection, TransactionDirection> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{credit, u"in"}, {debit, u"out"}};
    static constexpr Value fallback = debit;
    static constexpr auto all = memberList;

    // fromWire: credit for exactly "in"; debit for anything else (an absent text is passed as
    // empty).
    QString wire() const { return wireText(); }
    // "+" or the minus sign U+2212.
    QString sign() const {
        return value_ == credit ? QStringLiteral("+") : QStringLiteral("\u2212");
    }
};

// What caused a wallet movement; labels in "wallet_transaction_kind".
ZUVO_ENUM_MEMBERS(WalletKind, topup, purchase, withdrawal, gift, refund, adjustment, unknown)
class WalletKind : public DomainEnum<enums::WalletKind, WalletKind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{unknown}};
    static constexpr Value fallback = unknown;
    // The six kinds with a wire text, in order.
    static constexpr std::array<Value, 6> known{topup, purchase, withdrawal,
                                                gift,  refund,   adjustment};

    // wire(): the member name; none for unknown.
};

// Labels in "withdrawal_status".
// wire(): the member name; none for unknown.
ZUVO_ENUM_MEMBERS(WithdrawalStatus, pending, approved, paid, rejected, unknown)
class WithdrawalStatus : public DomainEnum<enums::WithdrawalStatus, WithdrawalStatus> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{unknown}};
    static constexpr Value fallback = unknown;
};

struct WalletBalance {
    qint64 balance = 0; // spendable
    qint64 held = 0;    // held back
};

// A statement row.
struct WalletMovement {
    TransactionDirection direction{};
    WalletKind kind{};
    qint64 amount = 0; // never signed
    QString description{};
    qint64 balanceAfter = 0;
    QDateTime at{}; // local
};

using StatementPage = Page<WalletMovement>;

// What the statement asks for.
struct StatementQuery {
    std::optional<QDateTime> from{}; // its date counts
    std::optional<QDateTime> to{};   // its date counts
    OrderedSet<WalletKind> kinds{};  // empty: all kinds
    std::optional<TransactionDirection> direction{};
    int page = 1;

    StatementQuery atPage(int newPage) const {
        StatementQuery copy = *this;
        copy.page = newPage;
        return copy;
    }
    // Range, kinds, direction: 0 to 3.
    int activeFilterCount() const;
    bool isFiltered() const { return activeFilterCount() > 0; }
    // Equal in everything but the page; kind order is ignored.
    bool sameFilters(const StatementQuery& other) const;
};

// The answer to a withdrawal request.
struct Withdrawal {
    qint64 amount = 0;
    WithdrawalStatus status{};
    QString ibanLast4{};
};

// The answer to starting a top-up.
struct TopupIntent {
    QString orderNumber{};
    PaymentIntent intent{};
};

} // namespace zuvo::domain
