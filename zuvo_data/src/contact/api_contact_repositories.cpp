#include "zuvo_data/src/contact/api_contact_repositories.h"
#include "zuvo_data/src/repository_frame.h"

namespace zuvo::data {

Outcome<domain::ContactDetails> ApiContactRepository::details() {
    return guarded<domain::ContactDetails>([this]() -> QCoro::Task<domain::ContactDetails> {
        auto call = api_.settingsContact();
        const auto reply = requireData(co_await std::move(call));
        const auto& d = reply.data;
        domain::ContactDetails details;
        details.address = d.address;
        details.phone = d.phone;
        details.email = d.email;
        details.socials.reserve(d.socials.size());
        for (const auto& s : d.socials) {
            domain::SocialLink link;
            link.key = s.key;
            link.label = s.label;
            link.url = s.url;
            link.color = s.color;
            link.glyph = s.glyph;
            details.socials.append(std::move(link));
        }
        details.workingHours = d.workingHours;
        details.mapUrl = d.mapUrl;
        co_return details;
    });
}

Outcome<domain::ContactReceipt>
ApiContactMessageRepository::submit(QString body, QString name, QString phone, QString subject) {
    return guarded<domain::ContactReceipt>(
        [this, body = std::move(body), name = std::move(name), phone = std::move(phone),
         subject = std::move(subject)]() -> QCoro::Task<domain::ContactReceipt> {
            api::ContactRequest request;
            request.name = name;
            request.phone = phone;
            request.subject = subject;
            request.body = body;
            auto call = api_.contactStore(std::move(request));
            const auto reply = requireData(co_await std::move(call));
            domain::ContactReceipt receipt;
            receipt.message = reply.data.message;
            receipt.ticketNumber = reply.data.ticketNumber;
            co_return receipt;
        });
}

} // namespace zuvo::data
