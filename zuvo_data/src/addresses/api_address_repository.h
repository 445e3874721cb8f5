/*
 * Implements the address port over two service areas, one for the saved addresses and one for
 * provinces and their cities.
 */
#pragma once

#include "zuvo_api/src/api/address_api.h"
#include "zuvo_data/src/addresses/address_repository.h"

namespace zuvo::data {

class ApiAddressRepository final : public AddressRepository {
public:
    ApiAddressRepository(api::AddressApi addresses, api::GeographyApi geography)
        : addresses_(std::move(addresses)), geography_(std::move(geography)) {}

    Outcome<QList<domain::Address>> addresses() override;
    Outcome<QList<domain::Province>> provinces() override;
    // C++ takes a default argument from the static type of the call, so this one must equal the
    // base's, or leaving out the query would differ between the two types.
    Outcome<QList<domain::City>> cities(qint64 provinceId,
                                        std::optional<QString> query = std::nullopt) override;
    Outcome<domain::Address> createAddress(domain::AddressDraft draft) override;
    Outcome<domain::Address> updateAddress(qint64 id, domain::AddressDraft draft) override;
    Outcome<void> deleteAddress(qint64 id) override;

private:
    api::AddressApi addresses_;
    api::GeographyApi geography_;
};

} // namespace zuvo::data
