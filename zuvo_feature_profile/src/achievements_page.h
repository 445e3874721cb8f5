#pragma once

#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::profile {

// "/achievements": the streak, the daily goal and every badge.
class AchievementsActions : public zuvo::ui::PageActions {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(QObject* model READ model CONSTANT)
public:
    AchievementsActions(ui::PageHost& host);
    QObject* model() const { return model_; }

private:
    QObject* model_ = nullptr;
};

} // namespace zuvo::feature::profile
