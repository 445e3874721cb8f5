/*
 * Gives QML one object per workshop page, with navigation on the object itself and the workshop's
 * data behind its screen model.
 */
#pragma once

#include "zuvo_feature_dashboard/src/workshop_screen.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::dashboard {

// "/workshops/:id": the page object of WorkshopScreen.
class WorkshopActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::dashboard::WorkshopScreenModel* screen READ screen CONSTANT)
public:
    WorkshopActions(ui::PageHost& host);
    // The page's model; null without a container.
    WorkshopScreenModel* screen() const { return screen_; }
    Q_INVOKABLE void back() { backTo(QStringLiteral("/dashboard")); }
    // The base class must be named in the call: an unqualified openExternal would find this method
    // again and recurse without end.
    Q_INVOKABLE void openExternal(const QString& link) { ui::PageObject::openExternal(link); }
    Q_INVOKABLE void openLesson(const QString& courseSlug, qint64 lessonId);

private:
    // Set at most once, in the constructor, which is what lets the property be CONSTANT.
    WorkshopScreenModel* screen_ = nullptr;
};

} // namespace zuvo::feature::dashboard
