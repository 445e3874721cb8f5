#pragma once

#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::profile {

// The page object of CertificatesDesktopScreen ("/certificates"): the list of the controller
// the container holds now (another one after the account changes), and the page's
// downloads, which live while it is shown. Without a container: the loading face.
class CertificatesPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::profile::CertificatesState certificatesState READ certificatesState
                   NOTIFY changed)
    // The CertificateCard rows; none without a container.
    Q_PROPERTY(
        zuvo::ui::GadgetListModelBase* certificates READ certificateRows NOTIFY certificatesChanged)
    // Both the certificate repository and the sink are bound.
    Q_PROPERTY(bool canDownload READ canDownload CONSTANT)
    // The serial whose file is being fetched; empty when none.
    Q_PROPERTY(QString downloading READ downloading NOTIFY downloadsChanged)
    // The serial and message of the last failed download; empty when none.
    Q_PROPERTY(QString errorSerial READ errorSerial NOTIFY downloadsChanged)
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY downloadsChanged)
public:
    explicit CertificatesPage(ui::PageHost& host);

    CertificatesController* certificates() const { return certificates_.get(); }
    CertificateDownloads* downloads() const { return downloads_; }
    CertificatesState certificatesState() const;
    ui::GadgetListModelBase* certificateRows() const;
    bool canDownload() const { return downloads_ && downloads_->canDownload(); }
    QString downloading() const { return downloads_ ? downloads_->downloading() : QString(); }
    QString errorSerial() const { return downloads_ ? downloads_->errorSerial() : QString(); }
    QString errorMessage() const { return downloads_ ? downloads_->errorMessage() : QString(); }

    Q_INVOKABLE void reload();
    // Saves the certificate's file; see CertificateDownloads::start.
    Q_INVOKABLE void download(const QString& serial);
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }

signals:
    // Another controller's list (after the account changed).
    void certificatesChanged();
    // The state shown changed, the controller's or with another controller.
    void changed();
    void downloadsChanged();

private:
    CertificateDownloads* downloads_ = nullptr;
    std::shared_ptr<CertificatesController> certificates_;
    QMetaObject::Connection stateChanged_;
    state::Subscription list_;
};

} // namespace zuvo::feature::profile
