/*
 * Fetches the contact details and posts the contact form; both replies are handed over through
 * `replyData`, with no field mapping here.
 */
#include "zuvo_data/src/contact/api_contact_repositories.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

Outcome<domain::ContactDetails> ApiContactRepository::details() {
    return fetched<domain::ContactDetails>(calling(api_, api::ContactApi::settingsContact),
                                           replyData);
}

Outcome<domain::ContactReceipt>
ApiContactMessageRepository::submit(QString body, QString name, QString phone, QString subject) {
    return fetched<domain::ContactReceipt>(
        calling(
            api_, api::ContactMessageApi::contactStore,
            api::ContactRequest{.name = name, .phone = phone, .subject = subject, .body = body}),
        replyData);
}

} // namespace zuvo::data
