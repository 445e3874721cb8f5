/*
 * Declares two small repositories, one for reading contact details and one for sending a message.
 * Each has its own API object, held by `AreaRepository`, whose constructors they inherit.
 */
#pragma once

#include "zuvo_api/src/api/contact_api.h"
#include "zuvo_data/src/area_repository.h"
#include "zuvo_data/src/contact/contact_repository.h"

namespace zuvo::data {

class ApiContactRepository final : public AreaRepository<ContactRepository, api::ContactApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::ContactDetails> details() override;
};

class ApiContactMessageRepository final
    : public AreaRepository<ContactMessageRepository, api::ContactMessageApi> {
public:
    using AreaRepository::AreaRepository;

    Outcome<domain::ContactReceipt> submit(QString body, QString name, QString phone,
                                           QString subject) override;
};

} // namespace zuvo::data
