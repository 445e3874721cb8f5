#pragma once

#include "zuvo_data/src/repository.h"
#include "zuvo_domain/src/contact/contact.h"

#include <QString>

namespace zuvo::data {

// The site's contact details.
class ContactRepository {
public:
    virtual ~ContactRepository() = default;

    virtual Outcome<domain::ContactDetails> details() = 0;
};

// The contact form. The texts go out unchanged (no trimming, no checks).
class ContactMessageRepository {
public:
    virtual ~ContactMessageRepository() = default;

    virtual Outcome<domain::ContactReceipt> submit(QString body, QString name, QString phone,
                                                   QString subject) = 0;
};

} // namespace zuvo::data
