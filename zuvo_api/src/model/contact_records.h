#pragma once

// The contact form, the site's contact settings and the newsletter. The form's receipt and the
// settings are read straight into their domain values.

#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/contact/contact.h"

namespace zuvo::api {

// ---- Contact form --------------------------------------------------------------------------

struct ContactRequest {
    ZUVO_WIRE_FIELDS(ContactRequest);
    ZUVO_WIRE_REQUIRED(QString, name, "name");
    ZUVO_WIRE_REQUIRED(QString, phone, "phone");
    ZUVO_WIRE_REQUIRED(QString, subject, "subject");
    ZUVO_WIRE_REQUIRED(QString, body, "body");
};

// The ticket opened for the message is none when the service opened none.
ZUVO_WIRE_RECORD_OF(domain::ContactReceipt, ContactStore201ResponseData,
                    w::nullable("ticket_number", &R::ticketNumber),
                    w::required("message", &R::message))

using ContactStore201Response = DataReply<"ContactStore201Response", ContactStore201ResponseData>;

// ---- Contact settings ----------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::SocialLink, SettingsContact200ResponseDataSocialsInner,
                    w::required("key", &R::key), w::required("label", &R::label),
                    w::required("url", &R::url), w::required("color", &R::color),
                    w::required("glyph", &R::glyph))

ZUVO_WIRE_RECORD_OF(domain::ContactDetails, SettingsContact200ResponseData,
                    w::required("address", &R::address), w::required("phone", &R::phone),
                    w::required("email", &R::email), w::nullable("working_hours", &R::workingHours),
                    w::nullable("map_url", &R::mapUrl), w::required("socials", &R::socials))

using SettingsContact200Response =
    DataReply<"SettingsContact200Response", SettingsContact200ResponseData>;

// ---- Newsletter ----------------------------------------------------------------------------

struct NewsletterRequest {
    ZUVO_WIRE_FIELDS(NewsletterRequest);
    ZUVO_WIRE_REQUIRED(QString, email, "email");
};

// The one sentence the service answers a subscription with (64 characters, a zero-width
// non-joiner between "ارسال" and "شده"); any other text fails the decode.
enum class NewsletterSubscribe202ResponseDataMessageEnum { period };
ZUVO_WIRE_ENUM(NewsletterSubscribe202ResponseDataMessageEnum,
               {NewsletterSubscribe202ResponseDataMessageEnum::period,
                "برای تکمیل عضویت، لینک تأیید ارسال\u200cشده به ایمیل خود را باز کنید."})

struct NewsletterSubscribe202ResponseData {
    ZUVO_WIRE_FIELDS(NewsletterSubscribe202ResponseData);
    ZUVO_WIRE_REQUIRED(NewsletterSubscribe202ResponseDataMessageEnum, message, "message");
};

using NewsletterSubscribe202Response =
    DataReply<"NewsletterSubscribe202Response", NewsletterSubscribe202ResponseData>;

// Known to the registry only; no operation answers with it.
struct NewsletterConfirm200ResponseData {
    ZUVO_WIRE_FIELDS(NewsletterConfirm200ResponseData);
    ZUVO_WIRE_REQUIRED(bool, confirmed, "confirmed");
    ZUVO_WIRE_REQUIRED(QString, message, "message");
};

using NewsletterConfirm200Response =
    DataReply<"NewsletterConfirm200Response", NewsletterConfirm200ResponseData>;

} // namespace zuvo::api
