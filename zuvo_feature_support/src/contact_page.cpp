/*
 * Connects the contact screen to the details controller and to a message form that the page
 * creates itself. Changed details are turned into two row models by syncRows(), while form edits
 * and sends are forwarded to ContactForm, whose send function calls the message repository and
 * records the receipt. Without a ref there is no form, and the form calls do nothing.
 */
#include "zuvo_feature_support/src/contact_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_support/src/contact_controller.h"
#include "zuvo_feature_support/src/pages.h"

#include <QPointer>

namespace zuvo::feature::support {

ContactPage::ContactPage(ui::PageHost& host) : ui::PageObject(host), rows_(this), socials_(this) {
    // Connected before the subscription below, so each detailsChanged it leads to also rebuilds
    // the rows.
    connect(this, &ContactPage::detailsChanged, this, &ContactPage::syncRows);
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    watching_.push_back(
        ref->subscribe(contactProvider, [this](const auto&) { emit detailsChanged(); }));
    const auto profile = ref->read(feature::profile::profileUserProvider);
    QPointer<ContactPage> self(this);
    auto send =
        [self, ref = *ref](ContactMessage m) -> QCoro::Task<core::Result<domain::ContactReceipt>> {
        auto repository = ref.read(contactMessageRepositoryProvider);
        // The order differs from that of ContactMessage's fields. All four are QStrings, so the
        // compiler would not notice a swap.
        auto submitTask = repository->submit(m.body, m.name, m.phone, m.subject);
        auto result = co_await std::move(submitTask);
        if (self && result.isOk()) {
            const auto& receipt = result.value();
            // The receipt is filled in before the result goes back to the form, so receiptChanged
            // comes while the form still reports sending.
            self->receipt_.sent = true;
            self->receipt_.message = receipt.message;
            self->receipt_.ticketNumber = receipt.ticketNumber.value_or(QString());
            emit self->receiptChanged();
        }
        co_return result;
    };
    // Starts with whatever profile is known now; without one both fields are empty and the
    // subscription below can fill them.
    form_ = new ContactForm(profile ? profile->name.value_or(QString()) : QString(),
                            profile ? profile->mobile : QString(), std::move(send), this);
    connect(form_, &ContactForm::changed, this, &ContactPage::formChanged);
    // The profile may load after the page opens: fill in what has not been typed.
    watching_.push_back(ref->subscribe(feature::profile::profileUserProvider,
                                       [this](const std::optional<domain::UserProfile>& p) {
                                           if (!p) {
                                               return;
                                           }
                                           // Each field is tested by itself: a typed name is kept
                                           // while an empty phone is still filled in. An emptied
                                           // field counts as not typed when the profile changes
                                           // again.
                                           if (form_->name().isEmpty()) {
                                               form_->setName(p->name.value_or(QString()));
                                           }
                                           if (form_->phone().isEmpty()) {
                                               form_->setPhone(p->mobile);
                                           }
                                       }));
    // Fills the models from details that were already loaded before the page opened.
    syncRows();
}

ContactPage::~ContactPage() = default;

ContactDetailsState ContactPage::details() const {
    const auto& ref = this->ref();
    return ref ? contactDetailsState(ref->read(contactProvider)->state()) : ContactDetailsState();
}

void ContactPage::syncRows() {
    const auto& ref = this->ref();
    // The nullopt branch makes this expression a temporary optional, so `details` is a copy kept
    // alive by the reference, not a view into the controller.
    const auto& details = ref ? ref->read(contactProvider)->state().details : std::nullopt;
    // Missing details clear both models, so a refetch does not leave old rows on screen.
    rows_.set(details ? contactDetailRows(*details) : QList<ContactDetailRow>());
    socials_.set(details ? contactSocialRows(*details) : QList<ContactSocialRow>());
}

ContactFormState ContactPage::form() const {
    return form_ ? contactFormState(*form_) : ContactFormState();
}

// One forwarder for the four setters; the caller picks the field by member pointer.
void ContactPage::edit(void (ContactForm::*field)(const QString&), const QString& text) {
    if (form_) {
        (form_->*field)(text);
    }
}

void ContactPage::send() {
    if (form_) {
        form_->send();
    }
}

void ContactPage::launchUri(const QString& uri) {
    const QUrl url(uri.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Only mail and phone links go on; an https link, for instance, is ignored without a message.
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) {
        ui::PageObject::openExternal(uri, core::LinkSchemes{true, true});
    }
}

void ContactPage::openTicket(const QString& number) {
    // A receipt without a ticket number is stored as an empty string, which leads nowhere.
    if (!number.isEmpty()) {
        go(core::ZuvoRoutes::supportForTicket(number));
    }
}

void ContactPage::retry() {
    if (const auto& ref = this->ref()) {
        // Fetches the details again; the form and its texts are untouched.
        ref->read(contactProvider)->retry();
    }
}

const ui::PageType contactPage{"qrc:/qt/qml/Zuvo/Feature/Support/ContactDesktopScreen.qml",
                               &ui::makePage<ContactPage>};

} // namespace zuvo::feature::support
