#pragma once

#include "zuvo_feature_learn/src/downloads_controller.h"
#include "zuvo_feature_learn/src/downloads_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::learn {

// "/downloads": the lessons stored on this device and the cache cap.
class DownloadsPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::learn::DownloadsSummary summary READ summary NOTIFY changed)
    // DownloadRow values.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* rows READ rows CONSTANT)
public:
    explicit DownloadsPage(ui::PageHost& host);
    DownloadsSummary summary() const;
    ui::GadgetListModelBase* rows() { return &rows_; }

    // Lists the copies again (the screen is opened: a lesson may have been stored meanwhile).
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void remove(qint64 lessonId);
    Q_INVOKABLE void removeAll();
    // By its place in cacheCapChoices; nothing without a setter.
    Q_INVOKABLE void chooseCap(int index);
    Q_INVOKABLE void openDownload(const QString& courseSlug, qint64 lessonId);

signals:
    void changed();

private:
    void follow();

    std::shared_ptr<DownloadsCapController> controller_;
    ui::GadgetListModel<DownloadRow> rows_;
};

} // namespace zuvo::feature::learn
