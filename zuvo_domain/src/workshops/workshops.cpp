#include "zuvo_domain/src/workshops/workshops.h"

#include "zuvo_domain/src/links.h"
#include "zuvo_domain/src/wire_table.h"

namespace zuvo::domain {

namespace {
constexpr detail::WireEntry<WorkshopStatus::Value> kWire[] = {
    {WorkshopStatus::scheduled, u"scheduled"},
    {WorkshopStatus::live, u"live"},
    {WorkshopStatus::ended, u"ended"},
    {WorkshopStatus::cancelled, u"cancelled"},
};
} // namespace

WorkshopStatus WorkshopStatus::fromWire(QStringView text) {
    return detail::fromWireTable(text, kWire, unknown);
}

std::optional<QString> WorkshopStatus::wire() const {
    return detail::wireOfTable(value_, kWire);
}

bool Workshop::isCountingDown(const QDateTime& now) const {
    if (joinUrl) {
        return false;
    }
    if (status != WorkshopStatus::scheduled && status != WorkshopStatus::live) {
        return false;
    }
    return now < endsAt();
}

std::chrono::milliseconds Workshop::untilJoinable(const QDateTime& now) const {
    const qint64 left = now.msecsTo(joinOpensAt);
    return std::chrono::milliseconds(left > 0 ? left : 0);
}

std::optional<QUrl> Workshop::joinLink() const {
    return outsideLink(joinUrl);
}

} // namespace zuvo::domain
