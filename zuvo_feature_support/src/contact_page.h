#pragma once

#include "zuvo_feature_support/src/contact_rows.h"
#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QtQml/qqmlregistration.h>
#include <memory>
#include <vector>

namespace zuvo::feature::support {

// /contact: the message form, its receipt and the contact details.
class ContactPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(
        zuvo::feature::support::ContactDetailsState details READ details NOTIFY detailsChanged)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* socials READ socials CONSTANT)
    // Empty without a container.
    Q_PROPERTY(zuvo::feature::support::ContactFormState form READ form NOTIFY formChanged)
    // Whether there is a form to fill in (none without a container).
    Q_PROPERTY(bool hasForm READ hasForm CONSTANT)
    Q_PROPERTY(
        zuvo::feature::support::ContactReceiptState receipt READ receipt NOTIFY receiptChanged)
public:
    ContactPage(ui::PageHost& host);
    ~ContactPage() override;

    ContactDetailsState details() const;
    ui::GadgetListModel<ContactDetailRow>* rows() { return &rows_; }
    ui::GadgetListModel<ContactSocialRow>* socials() { return &socials_; }
    ContactFormState form() const;
    bool hasForm() const { return form_ != nullptr; }
    ContactReceiptState receipt() const { return receipt_; }

    // Typing in a field clears that field's error only.
    Q_INVOKABLE void setName(const QString& text) { edit(&ContactForm::setName, text); }
    Q_INVOKABLE void setPhone(const QString& text) { edit(&ContactForm::setPhone, text); }
    Q_INVOKABLE void setSubject(const QString& text) { edit(&ContactForm::setSubject, text); }
    Q_INVOKABLE void setBody(const QString& text) { edit(&ContactForm::setBody, text); }
    // Validates every field; sends when all are valid and no send is in flight.
    Q_INVOKABLE void send();
    // Web links only (the map and the socials).
    Q_INVOKABLE void openExternal(const QString& link) { ui::PageObject::openExternal(link); }
    // Mail and phone links only.
    Q_INVOKABLE void launchUri(const QString& uri);
    Q_INVOKABLE void openTicket(const QString& number);
    Q_INVOKABLE void retry();

    // The form itself, for what drives it without QML.
    feature::support::ContactForm* contactForm() const { return form_; }

signals:
    void detailsChanged();
    void formChanged();
    void receiptChanged();

private:
    void syncRows();
    // The form's setter `field` with `text`; nothing without a form.
    void edit(void (ContactForm::*field)(const QString&), const QString& text);

    ui::GadgetListModel<ContactDetailRow> rows_;
    ui::GadgetListModel<ContactSocialRow> socials_;
    std::vector<state::Subscription> watching_;
    // A child of the page.
    feature::support::ContactForm* form_ = nullptr;
    ContactReceiptState receipt_;
};

} // namespace zuvo::feature::support
