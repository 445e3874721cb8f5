#pragma once

#include "zuvo_feature_learn/src/downloads_providers.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::learn {

// "/downloads": the lessons stored on this device and the cache cap.
class DownloadsActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // The copies and the cap, with their actions.
    Q_PROPERTY(zuvo::feature::learn::DownloadsScreenModel* screen READ screen CONSTANT)
public:
    using ui::PageObject::PageObject;
    DownloadsScreenModel* screen() const;
    Q_INVOKABLE void openDownload(const QString& courseSlug, qint64 lessonId);
};

} // namespace zuvo::feature::learn
