#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::profile {

class CertificatesController;

// "/certificates": the page's downloads live while it is shown.
class CertificatesActions : public zuvo::ui::PageActions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // The list's controller; another one after the account changes.
    Q_PROPERTY(QObject* certificates READ certificates NOTIFY certificatesChanged)
    Q_PROPERTY(QObject* downloads READ downloads CONSTANT)
public:
    CertificatesActions(ui::PageHost& host);
    QObject* certificates() const;
    QObject* downloads() const { return downloads_; }
    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void browseCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }

signals:
    void certificatesChanged();

private:
    QObject* downloads_ = nullptr;
    std::shared_ptr<CertificatesController> certificates_;
    state::Subscription list_;
};

} // namespace zuvo::feature::profile
