#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/certificates/certificates.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QVariantList>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

// The learner's certificates in the service's order.
class CertificatesState {
    Q_GADGET
    // Each: serial, courseTitle, holderName, courseSlug, issuedOnJalali, revoked,
    // revocationReason ("" when none), downloadable.
    Q_PROPERTY(QVariantList items READ rows CONSTANT)
    // The course titles of the certificates not revoked, in list order.
    Q_PROPERTY(QStringList issuedTitles READ issuedTitles CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ shownFailure CONSTANT)
    Q_PROPERTY(bool sessionExpired READ sessionExpired CONSTANT)

public:
    QList<domain::Certificate> items{};
    bool loading = true;
    core::FailurePtr failure{};

    QVariantList rows() const;
    QStringList issuedTitles() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
    bool sessionExpired() const { return failure && failure->is<core::SessionExpired>(); }
    // The certificate of `serial`, or none.
    const domain::Certificate* find(const QString& serial) const;
};

class CertificatesController : public QObject {
    Q_OBJECT
    Q_PROPERTY(zuvo::feature::profile::CertificatesState state READ state NOTIFY stateChanged)

public:
    // Queues the first load.
    explicit CertificatesController(state::Ref ref, QObject* parent = nullptr);

    const CertificatesState& state() const { return state_; }

    // Without a certificate repository: empty, and nothing is asked.
    QCoro::Task<> refresh();
    Q_INVOKABLE void reload() { refresh(); }

signals:
    void stateChanged();

private:
    void publish(CertificatesState next);

    state::Ref ref_;
    CertificatesState state_;
};

// The certificates, loaded on first read; reset with the account.
inline const state::Provider<std::shared_ptr<CertificatesController>> certificatesProvider{
    "certificatesProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<CertificatesController>(ref);
        ref.notifyOn(controller.get(), &CertificatesController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::profile
