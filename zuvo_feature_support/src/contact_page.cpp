#include "zuvo_feature_support/src/contact_page.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/contact_providers.h"
#include "zuvo_feature_support/src/pages.h"
#include "zuvo_ui/src/zuvo_failure.h"

namespace zuvo::feature::support {

using feature::settings::ContactCopy;
using feature::settings::ContactForm;
using feature::settings::ContactMessage;
using feature::settings::contactProvider;

namespace {

QVariantMap row(const char* key, const QString& label, const QString& value, bool latin,
                const char* icon) {
    return {{QStringLiteral("key"), QLatin1String(key)},
            {QStringLiteral("label"), label},
            {QStringLiteral("value"), value},
            {QStringLiteral("latin"), latin},
            {QStringLiteral("icon"), QLatin1String(icon)},
            {QStringLiteral("link"), QString()},
            {QStringLiteral("launch"), QString()}};
}

QVariantList rowsOf(const domain::ContactDetails& d) {
    QVariantMap address = row("address", QStringLiteral("نشانی"), d.address, false, "location_on");
    if (d.mapUrl && !d.mapUrl->isEmpty()) {
        address[QStringLiteral("link")] = *d.mapUrl;
    }
    QVariantMap phone = row("phone", QStringLiteral("تلفن پشتیبانی"), d.phone, true, "phone");
    if (const auto dial = ContactCopy::dialUri(d.phone)) {
        phone[QStringLiteral("launch")] = dial->toString(QUrl::FullyEncoded);
    }
    QVariantMap mail = row("email", QStringLiteral("ایمیل"), d.email, true, "mail");
    mail[QStringLiteral("launch")] = ContactCopy::mailUri(d.email).toString(QUrl::FullyEncoded);
    QVariantList rows{address, phone, mail};
    if (d.workingHours && !d.workingHours->isEmpty()) {
        rows.append(
            row("hours", QStringLiteral("ساعات پاسخگویی"), *d.workingHours, false, "schedule"));
    }
    return rows;
}

QVariantList socialsOf(const domain::ContactDetails& d) {
    QVariantList socials;
    for (const auto& s : d.socials) {
        socials.append(QVariantMap{{QStringLiteral("key"), s.key},
                                   {QStringLiteral("label"), s.label},
                                   {QStringLiteral("url"), s.url},
                                   {QStringLiteral("color"), s.color},
                                   {QStringLiteral("glyph"), s.glyph}});
    }
    return socials;
}

} // namespace

ContactActions::ContactActions(ui::PageHost& host) : ui::PageObject(host) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    watching_.push_back(
        ref->subscribe(contactProvider, [this](const auto&) { emit viewChanged(); }));
    const auto profile = ref->read(feature::profile::profileUserProvider);
    QPointer<ContactActions> self(this);
    auto send =
        [self, ref = *ref](ContactMessage m) -> QCoro::Task<core::Result<domain::ContactReceipt>> {
        auto repository = ref.read(contactMessageRepositoryProvider);
        auto submitTask = repository->submit(m.body, m.name, m.phone, m.subject);
        auto result = co_await std::move(submitTask);
        if (self && result.isOk()) {
            const auto& receipt = result.value();
            self->receipt_ = {
                {QStringLiteral("message"), receipt.message},
                {QStringLiteral("ticketNumber"), receipt.ticketNumber.value_or(QString())}};
            emit self->receiptChanged();
        }
        co_return result;
    };
    form_ = new ContactForm(profile ? profile->name.value_or(QString()) : QString(),
                            profile ? profile->mobile : QString(), std::move(send), this);
    // The profile may load after the page opens: fill in what has not been typed.
    watching_.push_back(ref->subscribe(feature::profile::profileUserProvider,
                                       [this](const std::optional<domain::UserProfile>& p) {
                                           if (!p) {
                                               return;
                                           }
                                           if (form_->name().isEmpty()) {
                                               form_->setName(p->name.value_or(QString()));
                                           }
                                           if (form_->phone().isEmpty()) {
                                               form_->setPhone(p->mobile);
                                           }
                                       }));
}

QObject* ContactActions::form() const {
    return form_;
}

QVariantMap ContactActions::view() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {{QStringLiteral("loading"), true}};
    }
    const auto& s = ref->read(contactProvider)->state();
    if (!s.details) {
        const auto failure = s.failure ? s.failure : core::sharedUnknownFailure();
        return {{QStringLiteral("loading"), s.loading},
                {QStringLiteral("failed"), !s.loading},
                {QStringLiteral("failure"), QVariant::fromValue(ui::ZuvoFailure(failure))}};
    }
    return {{QStringLiteral("loading"), false},
            {QStringLiteral("failed"), false},
            {QStringLiteral("rows"), rowsOf(*s.details)},
            {QStringLiteral("socials"), socialsOf(*s.details)}};
}

void ContactActions::launchUri(const QString& uri) {
    const QUrl url(uri.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto") || scheme == QLatin1String("tel")) {
        ui::PageObject::openExternal(uri, core::LinkSchemes{true, true});
    }
}

void ContactActions::openTicket(const QString& number) {
    if (!number.isEmpty()) {
        go(core::ZuvoRoutes::supportForTicket(number));
    }
}

void ContactActions::retry() {
    if (const auto& ref = this->ref()) {
        ref->read(contactProvider)->retry();
    }
}

const ui::PageType contactPage{"qrc:/qt/qml/Zuvo/Feature/Support/ContactDesktopScreen.qml",
                               &ui::makePage<ContactActions>};

} // namespace zuvo::feature::support
