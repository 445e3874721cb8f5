#pragma once

#include "zuvo_domain/src/contact/contact.h"
#include "zuvo_feature_support/src/contact_controller.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::support {

// One contact detail: a web link (the map) or a mail or phone (app) link when it opens
// something; `latin` values run left to right.
class ContactDetailRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key);
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(QString, value);
    ZUVO_ROW_FIELD(bool, latin) = false;
    ZUVO_ROW_FIELD(QString, icon);
    ZUVO_ROW_FIELD(QString, webLink);
    ZUVO_ROW_FIELD(QString, appLink);
    QString rowKey() const { return key; }
};

// A social link; `color` as the service gives it, which may be no colour.
class ContactSocialRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key);
    ZUVO_ROW_FIELD(QString, label);
    ZUVO_ROW_FIELD(QString, url);
    // The network's colour when the service gave one (`branded`), else no colour.
    ZUVO_ROW_FIELD(QColor, brand);
    ZUVO_ROW_FIELD(bool, branded) = false;
    ZUVO_ROW_FIELD(QString, glyph);
    QString rowKey() const { return key; }
};

// Where the contact details stand: loading, loaded (their rows beside) or failed.
class ContactDetailsState {
    Q_GADGET
    QML_VALUE_TYPE(contactDetailsState)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, loaded) = false;
    // Neither loading nor loaded.
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    friend bool operator==(const ContactDetailsState&, const ContactDetailsState&) = default;
};

// The message form's texts, their errors, the sending flag and the last send's failure.
class ContactFormState {
    Q_GADGET
    QML_VALUE_TYPE(contactFormState)
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, phone);
    ZUVO_ROW_FIELD(QString, subject);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QString, nameError);
    ZUVO_ROW_FIELD(QString, phoneError);
    ZUVO_ROW_FIELD(QString, subjectError);
    ZUVO_ROW_FIELD(QString, bodyError);
    ZUVO_ROW_FIELD(bool, sending) = false;
    ZUVO_ROW_FIELD(QString, failureText);
    friend bool operator==(const ContactFormState&, const ContactFormState&) = default;
};

// What a message that went through answered; `sent` is false before.
class ContactReceiptState {
    Q_GADGET
    QML_VALUE_TYPE(contactReceiptState)
    ZUVO_ROW_FIELD(bool, sent) = false;
    ZUVO_ROW_FIELD(QString, message);
    // Empty when no ticket was opened for it.
    ZUVO_ROW_FIELD(QString, ticketNumber);
    friend bool operator==(const ContactReceiptState&, const ContactReceiptState&) = default;
};

// The address, the phone, the e-mail and, when given, the working hours.
QList<ContactDetailRow> contactDetailRows(const domain::ContactDetails& details);
QList<ContactSocialRow> contactSocialRows(const domain::ContactDetails& details);
ContactDetailsState contactDetailsState(const feature::support::ContactState& state);
ContactFormState contactFormState(const feature::support::ContactForm& form);

} // namespace zuvo::feature::support
