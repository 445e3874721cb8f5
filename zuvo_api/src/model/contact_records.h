#pragma once

// The contact form, the site's contact settings and the newsletter. The form's receipt and the
// settings are read straight into their domain values.

#include "zuvo_api/src/model/wire_record.h"
#include "zuvo_domain/src/contact/contact.h"

namespace zuvo::api {

// ---- Contact form --------------------------------------------------------------------------

struct ContactRequest {
    QString name{};
    QString phone{};
    QString subject{};
    QString body{};

    ZUVO_WIRE_RECORD(ContactRequest, w::required("name", &ContactRequest::name),
                     w::required("phone", &ContactRequest::phone),
                     w::required("subject", &ContactRequest::subject),
                     w::required("body", &ContactRequest::body))
};

// The ticket opened for the message is none when the service opened none.
ZUVO_WIRE_RECORD_OF(domain::ContactReceipt, ContactStore201ResponseData,
                    w::nullable("ticket_number", &R::ticketNumber),
                    w::required("message", &R::message))
using ContactStore201ResponseData = domain::ContactReceipt;

struct ContactStore201Response {
    ContactStore201ResponseData data{};

    ZUVO_WIRE_RECORD(ContactStore201Response, w::required("data", &ContactStore201Response::data))
};

// ---- Contact settings ----------------------------------------------------------------------

ZUVO_WIRE_RECORD_OF(domain::SocialLink, SettingsContact200ResponseDataSocialsInner,
                    w::required("key", &R::key), w::required("label", &R::label),
                    w::required("url", &R::url), w::required("color", &R::color),
                    w::required("glyph", &R::glyph))
using SettingsContact200ResponseDataSocialsInner = domain::SocialLink;

ZUVO_WIRE_RECORD_OF(domain::ContactDetails, SettingsContact200ResponseData,
                    w::required("address", &R::address), w::required("phone", &R::phone),
                    w::required("email", &R::email), w::nullable("working_hours", &R::workingHours),
                    w::nullable("map_url", &R::mapUrl), w::required("socials", &R::socials))
using SettingsContact200ResponseData = domain::ContactDetails;

struct SettingsContact200Response {
    SettingsContact200ResponseData data{};

    ZUVO_WIRE_RECORD(SettingsContact200Response,
                     w::required("data", &SettingsContact200Response::data))
};

// ---- Newsletter ----------------------------------------------------------------------------

struct NewsletterRequest {
    QString email{};

    ZUVO_WIRE_RECORD(NewsletterRequest, w::required("email", &NewsletterRequest::email))
};

// The one sentence the service answers a subscription with (64 characters, a zero-width
// non-joiner between "ارسال" and "شده"); any other text fails the decode.
enum class NewsletterSubscribe202ResponseDataMessageEnum { period };
ZUVO_WIRE_ENUM(NewsletterSubscribe202ResponseDataMessageEnum,
               {NewsletterSubscribe202ResponseDataMessageEnum::period,
                "برای تکمیل عضویت، لینک تأیید ارسال\u200cشده به ایمیل خود را باز کنید."})

struct NewsletterSubscribe202ResponseData {
    NewsletterSubscribe202ResponseDataMessageEnum message{};

    ZUVO_WIRE_RECORD(NewsletterSubscribe202ResponseData,
                     w::required("message", &NewsletterSubscribe202ResponseData::message))
};

struct NewsletterSubscribe202Response {
    NewsletterSubscribe202ResponseData data{};

    ZUVO_WIRE_RECORD(NewsletterSubscribe202Response,
                     w::required("data", &NewsletterSubscribe202Response::data))
};

// Known to the registry only; no operation answers with it.
struct NewsletterConfirm200ResponseData {
    bool confirmed = false;
    QString message{};

    ZUVO_WIRE_RECORD(NewsletterConfirm200ResponseData,
                     w::required("confirmed", &NewsletterConfirm200ResponseData::confirmed),
                     w::required("message", &NewsletterConfirm200ResponseData::message))
};

struct NewsletterConfirm200Response {
    NewsletterConfirm200ResponseData data{};

    ZUVO_WIRE_RECORD(NewsletterConfirm200Response,
                     w::required("data", &NewsletterConfirm200Response::data))
};

} // namespace zuvo::api
