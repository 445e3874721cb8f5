/*
 * Turns contact details, contact state and the message form into plain values that the contact
 * page can show. Rows are rebuilt in full from the details, and a link that cannot be made stays
 * an empty string. The two state functions take a snapshot, so a later change in the source shows
 * after the next call.
 */
#include "zuvo_feature_support/src/contact_rows.h"

#include "zuvo_tokens/src/brand.h"

namespace zuvo::feature::support {

namespace {

// Fills the parts that the contact rows share and leaves both links empty for the caller. `key`
// and `icon` are read as Latin-1, so they must not hold Persian text.
ContactDetailRow row(const char* key, const QString& label, const QString& value, bool latin,
                     const char* icon) {
    ContactDetailRow r;
    r.key = QLatin1String(key);
    r.label = label;
    r.value = value;
    r.latin = latin;
    r.icon = QLatin1String(icon);
    return r;
}

} // namespace

QList<ContactDetailRow> contactDetailRows(const domain::ContactDetails& d) {
    ContactDetailRow address =
        row("address", QStringLiteral("نشانی"), d.address, false, "location_on");
    if (d.mapUrl && !d.mapUrl->isEmpty()) {
        address.webLink = *d.mapUrl;
    }
    ContactDetailRow phone = row("phone", QStringLiteral("تلفن پشتیبانی"), d.phone, true, "phone");
    // A phone text that gives no dial link still makes a row, with `appLink` empty.
    if (const auto dial = ContactCopy::dialUri(d.phone)) {
        phone.appLink = dial->toString(QUrl::FullyEncoded);
    }
    ContactDetailRow mail = row("email", QStringLiteral("ایمیل"), d.email, true, "mail");
    mail.appLink = ContactCopy::mailUri(d.email).toString(QUrl::FullyEncoded);
    QList<ContactDetailRow> rows{address, phone, mail};
    if (d.workingHours && !d.workingHours->isEmpty()) {
        rows.append(
            row("hours", QStringLiteral("ساعات پاسخگویی"), *d.workingHours, false, "schedule"));
    }
    return rows;
}

QList<ContactSocialRow> contactSocialRows(const domain::ContactDetails& d) {
    QList<ContactSocialRow> socials;
    for (const auto& s : d.socials) {
        ContactSocialRow r;
        r.key = s.key;
        r.label = s.label;
        r.url = s.url;
        // A colour that cannot be resolved leaves `branded` false, and the link is listed all the
        // same.
        if (const auto brand = tokens::zuvoBrandColor(s.color)) {
            r.brand = *brand;
            r.branded = true;
        }
        r.glyph = s.glyph;
        socials.append(r);
    }
    return socials;
}

// Exactly one of the three flags comes out true. Details win over the rest: with details present
// and a reload running, the result is loaded, not loading.
ContactDetailsState contactDetailsState(const feature::support::ContactState& s) {
    ContactDetailsState out;
    out.loading = !s.details && s.loading;
    out.loaded = s.details.has_value();
    out.failed = !s.details && !s.loading;
    if (out.failed) {
        // A failed state without a recorded failure gets the shared unknown one.
        out.failure = ui::ZuvoFailure(s.failure ? s.failure : core::sharedUnknownFailure());
    }
    return out;
}

ContactFormState contactFormState(const feature::support::ContactForm& form) {
    ContactFormState out;
    out.name = form.name();
    out.phone = form.phone();
    out.subject = form.subject();
    out.body = form.body();
    out.nameError = form.nameError();
    out.phoneError = form.phoneError();
    out.subjectError = form.subjectError();
    out.bodyError = form.bodyError();
    out.sending = form.sending();
    out.failureText = form.failureText();
    return out;
}

} // namespace zuvo::feature::support
