#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::settings {

// The settings pages' controllers (appearance, notification channels, privacy).
class SettingsActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QObject* palette READ palette CONSTANT)
    Q_PROPERTY(bool storedOnAccount READ storedOnAccount NOTIFY storedOnAccountChanged)
    Q_PROPERTY(QObject* channels READ channels CONSTANT)
    Q_PROPERTY(zuvo::ui::ZuvoFailure channelsFailure READ channelsFailure NOTIFY channelsChanged)
    Q_PROPERTY(QObject* privacy READ privacy CONSTANT)
public:
    // `channels`: the notification channels page, which follows their state.
    SettingsActions(ui::PageHost& host, bool channels);
    QObject* palette() const;
    // Whether a palette choice also goes to the account.
    bool storedOnAccount() const;
    QObject* channels() const;
    ui::ZuvoFailure channelsFailure() const;
    QObject* privacy() const;
signals:
    void storedOnAccountChanged();
    void channelsChanged();

private:
    state::Subscription account_;
};

} // namespace zuvo::feature::settings
