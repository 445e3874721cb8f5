#pragma once

#include "zuvo_api/src/api/contact_api.h"
#include "zuvo_api/src/api/contact_message_api.h"
#include "zuvo_data/src/contact/contact_repository.h"

namespace zuvo::data {

class ApiContactRepository final : public ContactRepository {
public:
    explicit ApiContactRepository(api::ContactApi api) : api_(std::move(api)) {}

    Outcome<domain::ContactDetails> details() override;

private:
    api::ContactApi api_;
};

class ApiContactMessageRepository final : public ContactMessageRepository {
public:
    explicit ApiContactMessageRepository(api::ContactMessageApi api) : api_(std::move(api)) {}

    Outcome<domain::ContactReceipt> submit(QString body, QString name, QString phone,
                                           QString subject) override;

private:
    api::ContactMessageApi api_;
};

} // namespace zuvo::data
