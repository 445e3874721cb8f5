#pragma once

#include "zuvo_domain/src/workshops/workshops.h"
#include "zuvo_feature_dashboard/src/workshop_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QTimer>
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

// What the workshop view draws: `mode` ("loading", "failure", "loaded") and every text
// composed; `join` is "open", "waiting" or "note". The status colours are empty for the
// palette's own; the recording opens only with its course's slug.
class WorkshopPage {
    Q_GADGET
    QML_VALUE_TYPE(workshopPage)
    Q_PROPERTY(QString mode MEMBER mode)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure MEMBER failure)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(QString statusFg MEMBER statusFg)
    Q_PROPERTY(QString statusBg MEMBER statusBg)
    Q_PROPERTY(bool isFree MEMBER isFree)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString instructor MEMBER instructor)
    Q_PROPERTY(QString description MEMBER description)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(QString duration MEMBER duration)
    Q_PROPERTY(QString capacity MEMBER capacity)
    Q_PROPERTY(QString join MEMBER join)
    Q_PROPERTY(QString joinUrl MEMBER joinUrl)
    Q_PROPERTY(QString joinNote MEMBER joinNote)
    Q_PROPERTY(bool remindable MEMBER remindable)
    Q_PROPERTY(bool hasReminder MEMBER hasReminder)
    Q_PROPERTY(bool savingReminder MEMBER savingReminder)
    Q_PROPERTY(bool reminderFailed MEMBER reminderFailed)
    Q_PROPERTY(bool hasRecording MEMBER hasRecording)
    Q_PROPERTY(QString recordingTitle MEMBER recordingTitle)
    Q_PROPERTY(int recordingLessonId MEMBER recordingLessonId)
    Q_PROPERTY(QString recordingCourseSlug MEMBER recordingCourseSlug)
public:
    QString mode = QStringLiteral("loading");
    ui::ZuvoFailure failure{};
    QString statusLabel{}, statusFg{}, statusBg{};
    bool isFree = false;
    QString title{}, instructor{}, description{}, when{}, duration{}, capacity{};
    QString join{}, joinUrl{}, joinNote{};
    bool remindable = false;
    bool hasReminder = false;
    bool savingReminder = false;
    bool reminderFailed = false;
    bool hasRecording = false;
    QString recordingTitle{};
    int recordingLessonId = -1;
    QString recordingCourseSlug{};
    friend bool operator==(const WorkshopPage&, const WorkshopPage&) = default;
};

// What the workshop view draws at `now`.
WorkshopPage workshopView(const WorkshopState& state, const QDateTime& now);

// The workshop page: follows its controller and, while the shown workshop counts down, ticks
// each second, redrawing only when the count-down text changes.
class WorkshopScreenModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the workshop's page object")
    Q_PROPERTY(zuvo::feature::dashboard::WorkshopPage view READ view NOTIFY viewChanged)

public:
    using Clock = std::function<QDateTime()>;

    WorkshopScreenModel(state::Ref ref, qint64 workshopId, Clock clock = {},
                        QObject* parent = nullptr);

    const WorkshopPage& view() const { return view_; }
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
    WorkshopPage view_;
    QString lastCountdown_{};
    QTimer tick_;
};

} // namespace zuvo::feature::dashboard
