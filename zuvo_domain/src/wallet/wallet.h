#pragma once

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
class TransactionDirection {
public:
    enum Value { credit, debit };
    static constexpr std::array<Value, 2> all{credit, debit};

    constexpr TransactionDirection(Value v = debit) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    // credit for exactly "in"; debit for anything else (an absent text is passed as empty).
    static TransactionDirection fromWire(QStringView text) {
        return text == u"in" ? credit : debit;
    }
    QString wire() const { return value_ == credit ? QStringLiteral("in") : QStringLiteral("out"); }
    // "+" or the minus sign U+2212.
    QString sign() const {
        return value_ == credit ? QStringLiteral("+") : QStringLiteral("\u2212");
    }

private:
    Value value_;
};

// What caused a wallet movement; labels in "wallet_transaction_kind".
class WalletKind {
public:
    enum Value { topup, purchase, withdrawal, gift, refund, adjustment, unknown };
    // The six kinds with a wire text, in order.
    static constexpr std::array<Value, 6> known{topup, purchase, withdrawal,
                                                gift,  refund,   adjustment};

    constexpr WalletKind(Value v = unknown) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    static WalletKind fromWire(QStringView text);
    // The member name; none for unknown.
    std::optional<QString> wire() const;

private:
    Value value_;
};

// Labels in "withdrawal_status".
class WithdrawalStatus {
public:
    enum Value { pending, approved, paid, rejected, unknown };

    constexpr WithdrawalStatus(Value v = unknown) noexcept : value_(v) {}
    constexpr operator Value() const noexcept { return value_; }

    static WithdrawalStatus fromWire(QStringView text);
    // The member name; none for unknown.
    std::optional<QString> wire() const;

private:
    Value value_;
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
