#include "zuvo_data/src/contact/api_contact_repositories.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

Outcome<domain::ContactDetails> ApiContactRepository::details() {
    return fetched<domain::ContactDetails>([this] { return api_.settingsContact(); }, replyData);
}

Outcome<domain::ContactReceipt>
ApiContactMessageRepository::submit(QString body, QString name, QString phone, QString subject) {
    return fetched<domain::ContactReceipt>(
        [this, body = std::move(body), name = std::move(name), phone = std::move(phone),
         subject = std::move(subject)] {
            api::ContactRequest request;
            request.name = name;
            request.phone = phone;
            request.subject = subject;
            request.body = body;
            return api_.contactStore(std::move(request));
        },
        replyData);
}

} // namespace zuvo::data
