#pragma once

#include "zuvo_domain/src/workshops/workshops.h"
#include "zuvo_feature_dashboard/src/workshop_providers.h"
#include "zuvo_state/src/container.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

namespace zuvo::feature::dashboard {

// The workshop page's texts, in Persian digits.
class WorkshopCopy {
public:
    // A day or more: the whole days plus one and "روز"; else "hh:mm:ss", or "mm:ss" below an
    // hour.
    static QString countdown(std::chrono::milliseconds d);
    static QString duration(int minutes);
    static QString capacity(int seats);
    // "لینک ورود ۰۴:۰۲ دیگر باز می‌شود".
    static QString opensIn(std::chrono::milliseconds d);
};

// A status badge's colours; none: the palette's deep primary on its soft primary.
struct WorkshopStatusStyle {
    std::optional<QString> foreground{};
    std::optional<QString> background{};
};
WorkshopStatusStyle workshopStatusStyle(domain::WorkshopStatus status);

// What the workshop view draws at `now`: `mode` ("loading", "failure", "loaded") and every
// text composed.
QVariantMap workshopView(const WorkshopState& state, const QDateTime& now);

// The workshop page: follows its controller and, while the shown workshop counts down, ticks
// each second, redrawing only when the count-down text changes.
class WorkshopScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workshop's page object")
    Q_PROPERTY(QVariantMap view READ view NOTIFY viewChanged)

public:
    using Clock = std::function<QDateTime()>;

    WorkshopScreenModel(state::Ref ref, qint64 workshopId, Clock clock = {},
                        QObject* parent = nullptr);

    const QVariantMap& view() const { return view_; }
    bool ticking() const { return tick_.isActive(); }

    Q_INVOKABLE void retry();
    Q_INVOKABLE void setReminder(bool wanted);
    // The tick's step, for tests that move the clock by hand.
    void tick();

signals:
    void viewChanged();

private:
    void rebuild();
    void retime();

    state::Ref ref_;
    qint64 workshopId_;
    Clock clock_;
    state::Subscription controller_;
    WorkshopState state_;
    QVariantMap view_;
    QString lastCountdown_;
    QTimer tick_;
};

} // namespace zuvo::feature::dashboard
