#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/checkout/checkout.h"

#include <QList>
#include <optional>

namespace zuvo::data {

// The address book and the geography of the address form.
class AddressRepository {
public:
    virtual ~AddressRepository() = default;

    virtual Outcome<QList<domain::Address>> addresses() = 0;
    virtual Outcome<QList<domain::Province>> provinces() = 0;
    // A query that is none or empty sends no search text; any other is sent untrimmed.
    virtual Outcome<QList<domain::City>> cities(qint64 provinceId,
                                                std::optional<QString> query = std::nullopt) = 0;
    virtual Outcome<domain::Address> createAddress(domain::AddressDraft draft) = 0;
    // Sends the whole address.
    virtual Outcome<domain::Address> updateAddress(qint64 id, domain::AddressDraft draft) = 0;
    virtual Outcome<void> deleteAddress(qint64 id) = 0;
};

} // namespace zuvo::data
