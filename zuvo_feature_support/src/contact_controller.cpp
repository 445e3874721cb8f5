/*
 * Fetches the support team's contact details and runs the message form. ContactController replaces
 * its whole state on each step: loading first, then details or a failure. ContactForm keeps the
 * texts as typed, has ContactCopy check and clean a copy on submit, and passes that copy to the
 * injected send function. Both guard their coroutines with a QPointer, since the object may be
 * destroyed while an answer is awaited.
 */
#include "zuvo_feature_support/src/contact_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/iran_mobile.h"

#include <QPointer>
#include <QTimer>

namespace zuvo::feature::support {

ContactController::ContactController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // Deferred because refresh() publishes before it first waits, and contactProvider connects to
    // changed only after construction. With `this` as context, the timer does not fire on a
    // destroyed controller.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "contact refresh"); });
}

void ContactController::publish(ContactState next) {
    state_ = std::move(next);
    emit changed();
}

QCoro::Task<> ContactController::refresh() {
    QPointer<ContactController> self(this);
    const auto ref = ref_;
    // A default state has loading true and no details or failure, so a retry clears the old result
    // at once.
    publish({});
    auto detailsTask = ref.read(contactRepositoryProvider)->details();
    const auto result = co_await std::move(detailsTask);
    // An answer is also dropped once the ref is no longer current.
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    ContactState next;
    next.loading = false;
    if (result.isOk()) {
        next.details = result.value();
    } else {
        next.failure = result.failure();
    }
    publish(std::move(next));
}

void ContactController::retry() {
    core::runDetached(refresh(), "contact retry");
}

// ---- the message form ----------------------------------------------------------------------

std::optional<QString> ContactCopy::lengthError(const QString& text, qsizetype max, qsizetype min,
                                                const QString& tooShort, const QString& tooLong) {
    // Counts code points, not UTF-16 units: an emoji stored as a surrogate pair counts as one. A
    // length equal to min or max passes.
    const qsizetype length = text.toUcs4().size();
    if (length < min) {
        return tooShort;
    }
    if (length > max) {
        return tooLong;
    }
    return std::nullopt;
}

ContactCheck ContactCopy::validated(const ContactMessage& typed) {
    // The phone stays empty here and is filled in only from the parsed number. Trimming comes
    // before the length checks, so "  ab " counts as 2 and is too short for a name.
    ContactMessage clean{typed.name.trimmed(), {}, typed.subject.trimmed(), typed.body.trimmed()};
    const auto mobile = core::IranMobile::tryParse(typed.phone);
    ContactCheck check;
    check.errors.name =
        lengthError(clean.name, 120, 3, QStringLiteral("نام باید حداقل ۳ نویسه باشد."),
                    QStringLiteral("نام باید کمتر از ۱۲۰ نویسه باشد."));
    if (!mobile) {
        check.errors.phone =
            QStringLiteral("شمارهٔ موبایل معتبر نیست. ") + QStringLiteral("نمونهٔ درست: ۰۹۱۲۱۲۳۴۵۶۷");
    }
    check.errors.subject =
        lengthError(clean.subject, 160, 3, QStringLiteral("موضوع باید حداقل ۳ نویسه باشد."),
                    QStringLiteral("موضوع باید کمتر از ۱۶۰ نویسه باشد."));
    check.errors.body = lengthError(clean.body, 2000, 20,
                                    QStringLiteral("متن پیام باید حداقل ۲۰ نویسه باشد") +
                                        QStringLiteral(" تا بتوانیم بدون تماس دوباره پاسخ دهیم."),
                                    QStringLiteral("متن پیام باید کمتر از ۲۰۰۰ نویسه باشد."));
    // No errors implies that the mobile was parsed, which is what makes the dereference below
    // valid.
    if (!check.errors.any()) {
        clean.phone = *mobile;
        check.message = std::move(clean);
    }
    return check;
}

std::optional<QUrl> ContactCopy::dialUri(const QString& phone) {
    // Folding comes first, as the loop keeps ASCII digits only.
    const QString folded = core::PersianDigits::faToAscii(phone);
    QString kept;
    for (const QChar c : folded) {
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+')) {
            kept.append(c);
        }
    }
    // Only a plus ahead of all digits counts: "+98 (21) 5" gives "+98215", while "021+5" gives
    // "0215".
    const bool international = kept.startsWith(QLatin1Char('+'));
    kept.remove(QLatin1Char('+'));
    if (international) {
        kept.prepend(QLatin1Char('+'));
    }
    if (kept.isEmpty()) {
        return std::nullopt;
    }
    QUrl uri;
    uri.setScheme(QStringLiteral("tel"));
    uri.setPath(kept);
    return uri;
}

QUrl ContactCopy::mailUri(const QString& email) {
    QUrl uri;
    uri.setScheme(QStringLiteral("mailto"));
    // DecodedMode takes a percent sign in the address literally instead of as the start of an
    // escape.
    uri.setPath(email, QUrl::DecodedMode);
    return uri;
}

ContactForm::ContactForm(QString name, QString phone, Send send, QObject* parent)
    : QObject(parent), typed_{std::move(name), std::move(phone), {}, {}}, send_(std::move(send)) {}

// The two member pointers must name the same field, or typing would clear another field's error.
// An earlier send failure stays until the next valid submit.
void ContactForm::edit(QString ContactMessage::*field, std::optional<QString> ContactErrors::*error,
                       const QString& text) {
    typed_.*field = text;
    (errors_.*error).reset();
    emit changed();
}

QCoro::Task<> ContactForm::submit() {
    auto check = ContactCopy::validated(typed_);
    errors_ = check.errors;
    // Errors are refreshed even while a send is in flight, but no second send starts.
    if (!check.message || sending_) {
        emit changed();
        co_return;
    }
    QPointer<ContactForm> self(this);
    // Set before send_ is called, so a submit from a changed handler cannot send twice.
    sending_ = true;
    failure_.reset();
    emit changed();
    auto sendTask = send_(std::move(*check.message));
    const auto result = co_await std::move(sendTask);
    if (!self) {
        co_return;
    }
    sending_ = false;
    // On success the failure is empty and the typed texts are kept.
    failure_ = result.isOk() ? core::FailurePtr{} : result.failure();
    emit changed();
}

void ContactForm::send() {
    core::runDetached(submit(), "contact send");
}

} // namespace zuvo::feature::support
