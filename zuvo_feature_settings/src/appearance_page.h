#pragma once

#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::settings {

// The page object of AppearanceScreen ("/settings/appearance"): the palette in use and the
// choice of another.
class AppearancePage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // The palette's place among the four.
    Q_PROPERTY(int currentIndex READ currentIndex NOTIFY changed)
    // Whether a palette choice also goes to the account.
    Q_PROPERTY(bool storedOnAccount READ storedOnAccount NOTIFY changed)
public:
    explicit AppearancePage(ui::PageHost& host);

    int currentIndex() const;
    bool storedOnAccount() const;

    // The palette at `index` of the four.
    Q_INVOKABLE void choose(int index);

signals:
    void changed();

private:
    state::Subscription account_;
};

} // namespace zuvo::feature::settings
