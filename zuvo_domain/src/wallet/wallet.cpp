#include "zuvo_domain/src/wallet/wallet.h"

#include "zuvo_domain/src/wire_table.h"

namespace zuvo::domain {

namespace {
constexpr detail::WireEntry<WalletKind::Value> kKindWire[] = {
    {WalletKind::topup, u"topup"},           {WalletKind::purchase, u"purchase"},
    {WalletKind::withdrawal, u"withdrawal"}, {WalletKind::gift, u"gift"},
    {WalletKind::refund, u"refund"},         {WalletKind::adjustment, u"adjustment"},
};
constexpr detail::WireEntry<WithdrawalStatus::Value> kWithdrawalWire[] = {
    {WithdrawalStatus::pending, u"pending"},
    {WithdrawalStatus::approved, u"approved"},
    {WithdrawalStatus::paid, u"paid"},
    {WithdrawalStatus::rejected, u"rejected"},
};
} // namespace

WalletKind WalletKind::fromWire(QStringView text) {
    return detail::fromWireTable(text, kKindWire, unknown);
}

std::optional<QString> WalletKind::wire() const {
    return detail::wireOfTable(value_, kKindWire);
}

WithdrawalStatus WithdrawalStatus::fromWire(QStringView text) {
    return detail::fromWireTable(text, kWithdrawalWire, unknown);
}

std::optional<QString> WithdrawalStatus::wire() const {
    return detail::wireOfTable(value_, kWithdrawalWire);
}

int StatementQuery::activeFilterCount() const {
    int count = 0;
    if (from || to) {
        ++count;
    }
    if (!kinds.isEmpty()) {
        ++count;
    }
    if (direction) {
        ++count;
    }
    return count;
}

bool StatementQuery::sameFilters(const StatementQuery& other) const {
    return from == other.from && to == other.to && direction == other.direction &&
           kinds.sameMembers(other.kinds);
}

} // namespace zuvo::domain
