#include "zuvo_data/src/addresses/api_address_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

domain::AddressPlace toPlace(const api::AddressResourceProvince& p) {
    return domain::AddressPlace{.id = p.id, .name = p.name};
}

domain::Address toAddress(const api::AddressResource& r) {
    return domain::Address{.id = r.id,
                           .receiverName = r.receiverName,
                           .phone = r.phone,
                           .province = toPlace(r.province),
                           .city = toPlace(r.city),
                           .line = r.line,
                           .postalCode = r.postalCode,
                           .isDefault = r.isDefault};
}

// Every value as the address form prepared it; the form always sets the default flag.
api::AddressRequest toRequest(const domain::AddressDraft& d) {
    return api::AddressRequest{.receiverName = d.receiverName,
                               .phone = d.phone,
                               .provinceId = d.provinceId,
                               .cityId = d.cityId,
                               .line = d.line,
                               .postalCode = d.postalCode,
                               .isDefault = d.isDefault};
}

} // namespace

Outcome<QList<domain::Address>> ApiAddressRepository::addresses() {
    return guarded<QList<domain::Address>>([this]() -> QCoro::Task<QList<domain::Address>> {
        const auto reply = requireData(co_await addresses_.addressesIndex());
        QList<domain::Address> out;
        out.reserve(reply.data.size());
        for (const auto& a : reply.data) {
            out.append(toAddress(a));
        }
        co_return out;
    });
}

Outcome<QList<domain::Province>> ApiAddressRepository::provinces() {
    return guarded<QList<domain::Province>>([this]() -> QCoro::Task<QList<domain::Province>> {
        const auto reply = requireData(co_await geography_.provincesIndex());
        QList<domain::Province> out;
        out.reserve(reply.data.size());
        for (const auto& p : reply.data) {
            out.append(domain::Province{.id = p.id, .name = p.name});
        }
        co_return out;
    });
}

Outcome<QList<domain::City>> ApiAddressRepository::cities(qint64 provinceId,
                                                          std::optional<QString> query) {
    return guarded<QList<domain::City>>(
        [this, provinceId, query = std::move(query)]() -> QCoro::Task<QList<domain::City>> {
            std::optional<QString> q;
            if (query && !query->isEmpty()) {
                q = query;
            }
            const auto reply = requireData(co_await geography_.provincesCities(provinceId, q));
            QList<domain::City> out;
            out.reserve(reply.data.size());
            for (const auto& c : reply.data) {
                out.append(domain::City{.id = c.id, .name = c.name});
            }
            co_return out;
        });
}

Outcome<domain::Address> ApiAddressRepository::createAddress(domain::AddressDraft draft) {
    return guarded<domain::Address>([this,
                                     draft = std::move(draft)]() -> QCoro::Task<domain::Address> {
        co_return toAddress(requireData(co_await addresses_.addressesStore(toRequest(draft))).data);
    });
}

Outcome<domain::Address> ApiAddressRepository::updateAddress(qint64 id,
                                                             domain::AddressDraft draft) {
    return guarded<domain::Address>(
        [this, id, draft = std::move(draft)]() -> QCoro::Task<domain::Address> {
            co_return toAddress(
                requireData(co_await addresses_.addressesUpdate(id, toRequest(draft))).data);
        });
}

Outcome<void> ApiAddressRepository::deleteAddress(qint64 id) {
    return guarded<void>([this, id]() -> QCoro::Task<> {
        // Nothing of the answer is read.
        co_await addresses_.addressesDestroy(id);
    });
}

} // namespace zuvo::data
