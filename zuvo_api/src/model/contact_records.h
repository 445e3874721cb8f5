#pragma once

// The contact form, the site's contact settings and the newsletter.

#include "zuvo_api/src/model/wire_record.h"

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

struct ContactStore201ResponseData {
    // The ticket opened for the message; none when the service opened none.
    std::optional<QString> ticketNumber{};
    QString message{};

    ZUVO_WIRE_RECORD(ContactStore201ResponseData,
                     w::nullable("ticket_number", &ContactStore201ResponseData::ticketNumber),
                     w::required("message", &ContactStore201ResponseData::message))
};

struct ContactStore201Response {
    ContactStore201ResponseData data{};

    ZUVO_WIRE_RECORD(ContactStore201Response, w::required("data", &ContactStore201Response::data))
};

// ---- Contact settings ----------------------------------------------------------------------

struct SettingsContact200ResponseDataSocialsInner {
    QString key{};
    QString label{};
    QString url{};
    QString color{};
    QString glyph{};

    ZUVO_WIRE_RECORD(SettingsContact200ResponseDataSocialsInner,
                     w::required("key", &SettingsContact200ResponseDataSocialsInner::key),
                     w::required("label", &SettingsContact200ResponseDataSocialsInner::label),
                     w::required("url", &SettingsContact200ResponseDataSocialsInner::url),
                     w::required("color", &SettingsContact200ResponseDataSocialsInner::color),
                     w::required("glyph", &SettingsContact200ResponseDataSocialsInner::glyph))
};

struct SettingsContact200ResponseData {
    QString address{};
    QString phone{};
    QString email{};
    std::optional<QString> workingHours{};
    std::optional<QString> mapUrl{};
    QList<SettingsContact200ResponseDataSocialsInner> socials{};

    ZUVO_WIRE_RECORD(SettingsContact200ResponseData,
                     w::required("address", &SettingsContact200ResponseData::address),
                     w::required("phone", &SettingsContact200ResponseData::phone),
                     w::required("email", &SettingsContact200ResponseData::email),
                     w::nullable("working_hours", &SettingsContact200ResponseData::workingHours),
                     w::nullable("map_url", &SettingsContact200ResponseData::mapUrl),
                     w::required("socials", &SettingsContact200ResponseData::socials))
};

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
