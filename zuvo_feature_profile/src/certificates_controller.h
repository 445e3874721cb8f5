#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/certificates/certificate_repository.h"
#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_domain/src/certificates/certificates.h"
#include "zuvo_feature_profile/src/certificates_rows.h"
#include "zuvo_feature_profile/src/list_controller.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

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

// The learner's certificates, with their rows.
class CertificatesController : public ListOf<CertificatesState, CertificateCard> {
    Q_OBJECT

public:
    explicit CertificatesController(state::Ref ref, QObject* parent = nullptr);

    CertificateList* items() const { return rows(); }

    // Without a certificate repository: empty, and nothing is asked.
    QCoro::Task<> refresh() override;
    void reload() { refresh(); }
};

// The certificates, loaded on first read; reset with the account.
inline const state::Provider<std::shared_ptr<CertificatesController>> certificatesProvider{
    "certificatesProvider", &makeList<CertificatesController>};

// The certificates page's downloads: one at a time for the whole page, the last failure kept
// under its certificate, and the saved file announced.
class CertificateDownloads : public QObject {
    Q_OBJECT

public:
    using Lookup = std::function<std::optional<domain::Certificate>(const QString& serial)>;
    // Called with the saved file's path.
    using Saved = std::function<void(const QString& path)>;

    CertificateDownloads(std::shared_ptr<data::CertificateRepository> repository,
                         std::shared_ptr<data::AttachmentSink> sink, Lookup lookup, Saved saved,
                         QObject* parent = nullptr);

    QString downloading() const { return downloading_.value_or(QString()); }
    QString errorSerial() const { return lastError_ ? lastError_->second : QString(); }
    QString errorMessage() const { return lastError_ ? lastError_->first->message() : QString(); }
    bool canDownload() const { return repository_ && sink_; }

    // Saves the certificate's PDF as "<course title> — <serial>.pdf" in a free name; nothing
    // while another runs or when it cannot be downloaded.
    QCoro::Task<> download(domain::Certificate certificate);
    void start(const QString& serial);

    // The PDF's file name before the sink cleans it.
    static QString fileName(const domain::Certificate& certificate);

signals:
    void changed();

private:
    std::shared_ptr<data::CertificateRepository> repository_;
    std::shared_ptr<data::AttachmentSink> sink_;
    Lookup lookup_;
    Saved saved_;
    std::optional<QString> downloading_;
    std::optional<std::pair<core::FailurePtr, QString>> lastError_;
};

} // namespace zuvo::feature::profile
