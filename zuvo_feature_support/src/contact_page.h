#pragma once

#include "zuvo_data/src/contact/contact_repository.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::settings {
class ContactForm;
}

namespace zuvo::feature::support {

// Sends the contact page's message form.
inline const auto contactMessageRepositoryProvider =
    state::Provider<std::shared_ptr<data::ContactMessageRepository>>::port(
        "contactMessageRepositoryProvider");

// /contact: the message form, its receipt and the contact details as one map for the view.
class ContactActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // loading, failed, failure, rows [{key, label, value, latin, icon, link, launch}],
    // socials [{key, label, url, color, glyph}].
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)
    // The form (feature::settings::ContactForm); null without a container.
    Q_PROPERTY(QObject* form READ form CONSTANT)
    // {message, ticketNumber} once a message went through; empty before.
    Q_PROPERTY(QVariantMap receipt READ receipt NOTIFY receiptChanged)
public:
    ContactActions(ui::PageHost& host);

    QVariantMap view() const;
    QObject* form() const;
    QVariantMap receipt() const { return receipt_; }

    // Web links only (the map and the socials).
    Q_INVOKABLE void openExternal(const QString& link) { ui::PageObject::openExternal(link); }
    // Mail and phone links only.
    Q_INVOKABLE void launchUri(const QString& uri);
    Q_INVOKABLE void openTicket(const QString& number);
    Q_INVOKABLE void retry();

signals:
    void viewChanged();
    void receiptChanged();

private:
    std::vector<state::Subscription> watching_;
    QPointer<feature::settings::ContactForm> form_;
    QVariantMap receipt_;
};

} // namespace zuvo::feature::support
