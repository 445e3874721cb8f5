#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/certificates/certificates.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

// A certificate as its row shows it; `revocationReason` is empty when none.
class CertificateCard {
    Q_GADGET
    Q_PROPERTY(QString serial MEMBER serial)
    Q_PROPERTY(QString courseTitle MEMBER courseTitle)
    Q_PROPERTY(QString holderName MEMBER holderName)
    Q_PROPERTY(QString courseSlug MEMBER courseSlug)
    Q_PROPERTY(QString issuedOnJalali MEMBER issuedOnJalali)
    Q_PROPERTY(bool revoked MEMBER revoked)
    Q_PROPERTY(QString revocationReason MEMBER revocationReason)
    Q_PROPERTY(bool downloadable MEMBER downloadable)
public:
    QString serial{}, courseTitle{}, holderName{}, courseSlug{}, issuedOnJalali{};
    bool revoked = false;
    QString revocationReason{};
    bool downloadable = false;
};

QList<CertificateCard> certificateCards(const QList<domain::Certificate>& items);
// The rows of the certificates shown, matched by serial.
using CertificateList = ui::GadgetListModel<CertificateCard>;
CertificateList* makeCertificateList(QObject* parent);

// The learner's certificates in the service's order; the rows themselves are in
// CertificatesController's `items`.
class CertificatesState {
    Q_GADGET
    QML_VALUE_TYPE(certificatesState)
    // The course titles of the certificates not revoked, in list order.
    Q_PROPERTY(QList<QString> issuedTitles READ issuedTitles CONSTANT)
    Q_PROPERTY(bool loading MEMBER loading CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ shownFailure CONSTANT)
    Q_PROPERTY(bool sessionExpired READ sessionExpired CONSTANT)

public:
    QList<domain::Certificate> items{};
    bool loading = true;
    core::FailurePtr failure{};

    QStringList issuedTitles() const;
    ui::ZuvoFailure shownFailure() const { return failure; }
    bool sessionExpired() const { return failure && failure->is<core::SessionExpired>(); }
    // The certificate of `serial`, or none.
    const domain::Certificate* find(const QString& serial) const;
};

class CertificatesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the container")
    Q_PROPERTY(zuvo::feature::profile::CertificatesState state READ state NOTIFY stateChanged)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* items READ items CONSTANT)

public:
    // Queues the first load.
    explicit CertificatesController(state::Ref ref, QObject* parent = nullptr);

    const CertificatesState& state() const { return state_; }
    CertificateList* items() const { return items_; }

    // Without a certificate repository: empty, and nothing is asked.
    QCoro::Task<> refresh();
    Q_INVOKABLE void reload() { refresh(); }

signals:
    void stateChanged();

private:
    void publish(CertificatesState next);

    state::Ref ref_;
    CertificatesState state_;
    CertificateList* items_;
};

// The certificates, loaded on first read; reset with the account.
inline const state::Provider<std::shared_ptr<CertificatesController>> certificatesProvider{
    "certificatesProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<CertificatesController>(ref);
        ref.notifyOn(controller.get(), &CertificatesController::stateChanged);
        return controller;
    }};

} // namespace zuvo::feature::profile
