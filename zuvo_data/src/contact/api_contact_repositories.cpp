#include "zuvo_data/src/contact/api_contact_repositories.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

Outcome<domain::ContactDetails> ApiContactRepository::details() {
    return fetched<domain::ContactDetails>([this] { return api_.settingsContact(); },
                                           [](const auto& reply) {
                                               const auto& d = reply.data;
                                               domain::ContactDetails details;
                                               details.address = d.address;
                                               details.phone = d.phone;
                                               details.email = d.email;
                                               details.socials =
                                                   mapEach(d.socials, [](const auto& s) {
                                                       domain::SocialLink link;
                                                       link.key = s.key;
                                                       link.label = s.label;
                                                       link.url = s.url;
                                                       link.color = s.color;
                                                       link.glyph = s.glyph;
                                                       return link;
                                                   });
                                               details.workingHours = d.workingHours;
                                               details.mapUrl = d.mapUrl;
                                               return details;
                                           });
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
        [](const auto& reply) {
            domain::ContactReceipt receipt;
            receipt.message = reply.data.message;
            receipt.ticketNumber = reply.data.ticketNumber;
            return receipt;
        });
}

} // namespace zuvo::data
