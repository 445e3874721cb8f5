#pragma once

#include "zuvo_feature_profile/src/certificate_downloads.h"
#include "zuvo_feature_profile/src/certificates_state.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::profile {

// "/certificates": the page's downloads live while it is shown.
class CertificatesActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // The list's controller; another one after the account changes.
    Q_PROPERTY(zuvo::feature::profile::CertificatesController* certificates READ certificates NOTIFY
                   certificatesChanged)
    Q_PROPERTY(zuvo::feature::profile::CertificateDownloads* downloads READ downloads CONSTANT)
public:
    CertificatesActions(ui::PageHost& host);
    CertificatesController* certificates() const;
    CertificateDownloads* downloads() const { return downloads_; }
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }

signals:
    void certificatesChanged();

private:
    CertificateDownloads* downloads_ = nullptr;
    std::shared_ptr<CertificatesController> certificates_;
    state::Subscription list_;
};

} // namespace zuvo::feature::profile
