/*
 * Turns the account's certificates into rows and a state for the view. refresh() publishes a
 * loading state, awaits the repository, then publishes the list or the failure. Each of these goes
 * through publish(), which keeps the state, the row model and the signal in step.
 */
#include "zuvo_feature_profile/src/certificates_state.h"

#include "zuvo_feature_profile/src/certificates_providers.h"

#include <QPointer>
#include <QTimer>
#include <QVariantMap>

namespace zuvo::feature::profile {

QList<CertificateCard> certificateCards(const QList<domain::Certificate>& items) {
    QList<CertificateCard> out;
    for (const domain::Certificate& c : items) {
        out.append({.serial = c.serial,
                    .courseTitle = c.courseTitle,
                    .holderName = c.holderName,
                    .courseSlug = c.courseSlug,
                    .issuedOnJalali = c.issuedOnJalali,
                    .revoked = c.revoked,
                    .revocationReason = c.revocationReason.value_or(QString()),
                    .downloadable = c.isDownloadable()});
    }
    return out;
}

CertificateList* makeCertificateList(QObject* parent) {
    return new CertificateList([](const CertificateCard& c) { return c.serial; }, parent);
}

QStringList CertificatesState::issuedTitles() const {
    QStringList out;
    for (const domain::Certificate& c : items) {
        if (!c.revoked) {
            out.append(c.courseTitle);
        }
    }
    return out;
}

// The pointer leads into `items`, so it holds only while this state lives and its list is
// unchanged; an unknown serial gives null.
const domain::Certificate* CertificatesState::find(const QString& serial) const {
    for (const domain::Certificate& c : items) {
        if (c.serial == serial) {
            return &c;
        }
    }
    return nullptr;
}

CertificatesController::CertificatesController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), items_(makeCertificateList(this)) {
    // Runs from the event loop, after construction; with `this` as context, destroying the
    // controller first cancels it.
    QTimer::singleShot(0, this, [this] { refresh(); });
}

void CertificatesController::publish(CertificatesState next) {
    state_ = std::move(next);
    // Rows are replaced before the signal, so a slot reading both finds them matching.
    items_->set(certificateCards(state_.items));
    emit stateChanged();
}

QCoro::Task<> CertificatesController::refresh() {
    QPointer<CertificatesController> self(this);
    // A copy in the coroutine's own frame, usable after the await even if the controller has gone.
    const auto ref = ref_;
    const auto repository = ref.read(certificateRepositoryProvider);
    if (!repository) {
        publish({{}, false, nullptr});
        co_return;
    }
    // The default state has `loading` true and no items, so earlier rows are cleared while the
    // request runs.
    publish({});
    auto certificatesTask = repository->certificates();
    const auto result = co_await std::move(certificatesTask);
    if (!self || !ref.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        publish({result.value(), false, nullptr});
    } else {
        publish({{}, false, result.failure()});
    }
}

} // namespace zuvo::feature::profile
