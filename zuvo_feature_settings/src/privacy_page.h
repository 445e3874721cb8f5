#pragma once

#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::settings {

class PrivacyController;

// The page object of PrivacyScreen ("/settings/privacy"): the usage-analytics switch.
class PrivacyPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool analyticsOn READ analyticsOn NOTIFY changed)
    // Whether the choice shown is the one stored on the account.
    Q_PROPERTY(bool synced READ synced NOTIFY changed)
    // Since when analytics is off; empty while on or unknown.
    Q_PROPERTY(QString offSinceText READ offSinceText NOTIFY changed)
public:
    explicit PrivacyPage(ui::PageHost& host);
    ~PrivacyPage() override;

    bool analyticsOn() const;
    bool synced() const;
    QString offSinceText() const;

    Q_INVOKABLE void setAnalytics(bool on);

signals:
    void changed();

private:
    std::shared_ptr<PrivacyController> privacy_;
};

} // namespace zuvo::feature::settings
