#pragma once

#include "zuvo_feature_dashboard/src/workshop_controller.h"
#include "zuvo_feature_dashboard/src/workshop_rows.h"
#include "zuvo_ui/src/page_host.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

namespace zuvo::feature::dashboard {

// "/workshops/:id": the page object of WorkshopScreen. Follows the workshop's controller and,
// while the shown workshop counts down, ticks each second, redrawing only when the count-down
// text changes.
class WorkshopPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::dashboard::WorkshopDetail detail READ detail NOTIFY detailChanged)
public:
    using Clock = std::function<QDateTime()>;

    // Without a container the page shows the loading face.
    explicit WorkshopPage(ui::PageHost& host, Clock clock = {});

    const WorkshopDetail& detail() const { return detail_; }
    bool ticking() const { return tick_.isActive(); }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void setReminder(bool wanted);
    Q_INVOKABLE void back() { backTo(QStringLiteral("/dashboard")); }
    Q_INVOKABLE void openExternal(const QString& link) { ui::PageObject::openExternal(link); }
    Q_INVOKABLE void openLesson(const QString& courseSlug, qint64 lessonId);
    // The tick's step, for tests that move the clock by hand.
    void tick();

signals:
    void detailChanged();

private:
    void rebuild();
    void retime();

    std::optional<state::Ref> ref_;
    qint64 workshopId_;
    Clock clock_;
    state::Subscription controller_;
    WorkshopState state_;
    WorkshopDetail detail_;
    QString lastCountdown_{};
    QTimer tick_;
};

} // namespace zuvo::feature::dashboard
