/*
 * Carries saved addresses, provinces and cities between the service and the domain. Reads and
 * writes that return a value go through `fetched`, which gets the call and a function that shapes
 * the reply; the delete returns nothing and goes through `guarded`. Create and update share one
 * request builder and one reply reader, so a field added to either reaches both. The lambdas
 * capture `this`, so the repository has to outlive their run.
 */
#include "zuvo_data/src/addresses/api_address_repository.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

namespace {

// Used for the city as well as the province of an address, so the type of both fields must be
// accepted here.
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
    // The designated names have to stay in the declaration order of the request's members, or this
    // does not compile. An update passes through here too, so an unchanged field is sent again
    // with the rest.
    return api::AddressRequest{.receiverName = d.receiverName,
                               .phone = d.phone,
                               .provinceId = d.provinceId,
                               .cityId = d.cityId,
                               .line = d.line,
                               .postalCode = d.postalCode,
                               .isDefault = d.isDefault};
}

// The address of a reply that carries one.
domain::Address addressOf(const api::AddressesStore201Response& reply) {
    // Named after the reply of a create, yet updateAddress uses it too; the reply of an update
    // must therefore be accepted as this type.
    return toAddress(reply.data);
}

} // namespace

Outcome<QList<domain::Address>> ApiAddressRepository::addresses() {
    return fetched<QList<domain::Address>>(
        calling(addresses_, api::AddressApi::addressesIndex),
        [](const auto& reply) { return mapEach(reply.data, toAddress); });
}

Outcome<QList<domain::Province>> ApiAddressRepository::provinces() {
    return fetched<QList<domain::Province>>(
        calling(geography_, api::GeographyApi::provincesIndex), [](const auto& reply) {
            return mapEach(reply.data, [](const auto& p) {
                return domain::Province{.id = p.id, .name = p.name};
            });
        });
}

Outcome<QList<domain::City>> ApiAddressRepository::cities(qint64 provinceId,
                                                          std::optional<QString> query) {
    return fetched<QList<domain::City>>(
        [this, provinceId, query = std::move(query)] {
            // No query and an empty one both leave `q` unset, while a single space counts as
            // search text and goes out as it is.
            std::optional<QString> q;
            if (query && !query->isEmpty()) {
                q = query;
            }
            return geography_.call(api::GeographyApi::provincesCities, provinceId,
                                   api::GeographyApi::provincesCitiesQuery(q));
        },
        [](const auto& reply) {
            return mapEach(reply.data,
                           [](const auto& c) { return domain::City{.id = c.id, .name = c.name}; });
        });
}

Outcome<domain::Address> ApiAddressRepository::createAddress(domain::AddressDraft draft) {
    return fetched<domain::Address>(
        [this, draft = std::move(draft)] {
            return addresses_.call(api::AddressApi::addressesStore, toRequest(draft));
        },
        addressOf);
}

Outcome<domain::Address> ApiAddressRepository::updateAddress(qint64 id,
                                                             domain::AddressDraft draft) {
    return fetched<domain::Address>(
        [this, id, draft = std::move(draft)] {
            return addresses_.call(api::AddressApi::addressesUpdate, id, toRequest(draft));
        },
        addressOf);
}

Outcome<void> ApiAddressRepository::deleteAddress(qint64 id) {
    // The return type is spelled out because that of a coroutine cannot be deduced. `this` and
    // `id` live in the closure, not in the coroutine's frame, so the closure must stay alive for
    // as long as the body reads them.
    return guarded<void>([this, id]() -> QCoro::Task<> {
        // Nothing of the answer is read.
        co_await addresses_.call(api::AddressApi::addressesDestroy, id);
    });
}

} // namespace zuvo::data
