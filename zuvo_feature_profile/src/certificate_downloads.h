#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/certificates/certificate_repository.h"
#include "zuvo_data/src/files/attachment_sink.h"
#include "zuvo_domain/src/certificates/certificates.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::profile {

// The certificates page's downloads: one at a time for the whole page, the last failure kept
// under its certificate, and the saved file announced.
class CertificateDownloads : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the certificates page")
    // The serial whose file is being fetched; empty when none.
    Q_PROPERTY(QString downloading READ downloading NOTIFY changed)
    // The serial and message of the last failed download; empty when none.
    Q_PROPERTY(QString errorSerial READ errorSerial NOTIFY changed)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY changed)
    // Both the certificate repository and the sink are bound.
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)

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
    Q_INVOKABLE void start(const QString& serial);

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
