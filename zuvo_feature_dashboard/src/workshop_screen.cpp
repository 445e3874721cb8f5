#include "zuvo_feature_dashboard/src/workshop_screen.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_ui/src/zuvo_failure.h"

namespace zuvo::feature::dashboard {

using core::Fa;

QString WorkshopCopy::countdown(std::chrono::milliseconds d) {
    const qint64 seconds = std::max<qint64>(0, d.count() / 1000);
    if (seconds >= 86400) {
        return Fa::digits(seconds / 86400 + 1) + QStringLiteral(" روز");
    }
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString out;
    if (seconds >= 3600) {
        out = two(seconds / 3600) + QLatin1Char(':');
    }
    out += two(seconds % 3600 / 60) + QLatin1Char(':') + two(seconds % 60);
    return core::PersianDigits::fa(out);
}

QString WorkshopCopy::duration(int minutes) {
    return Fa::counted(minutes, QStringLiteral("دقیقه"));
}

QString WorkshopCopy::capacity(int seats) {
    return Fa::counted(seats, QStringLiteral("نفر")) + QStringLiteral(" ظرفیت");
}

QString WorkshopCopy::opensIn(std::chrono::milliseconds d) {
    return QStringLiteral("لینک ورود ") + countdown(d) + QStringLiteral(" دیگر باز می\u200Cشود");
}

WorkshopStatusStyle workshopStatusStyle(domain::WorkshopStatus status) {
    switch (status) {
    case domain::WorkshopStatus::live:
        return {QStringLiteral("#2E9E5B"), QStringLiteral("#E7F4EC")};
    case domain::WorkshopStatus::cancelled:
        return {QStringLiteral("#D9534F"), QStringLiteral("#FBE7E3")};
    case domain::WorkshopStatus::scheduled:
        return {};
    case domain::WorkshopStatus::ended:
    case domain::WorkshopStatus::unknown:
        break;
    }
    return {QStringLiteral("#8A93A0"), QStringLiteral("#EEF0F2")};
}

namespace {

bool remindable(domain::WorkshopStatus status) {
    return status == domain::WorkshopStatus::scheduled || status == domain::WorkshopStatus::live;
}

QVariantMap loadedMap(const WorkshopState& state, const QDateTime& now) {
    const domain::Workshop& w = *state.workshop;
    const WorkshopStatusStyle style = workshopStatusStyle(w.status);
    // The join block: the first matching row.
    QString join;
    QString joinNote;
    if (w.joinUrl) {
        join = QStringLiteral("open");
    } else if (w.isCountingDown(now)) {
        join = QStringLiteral("waiting");
        joinNote = WorkshopCopy::opensIn(w.untilJoinable(now));
    } else if (w.status == domain::WorkshopStatus::cancelled) {
        join = QStringLiteral("note");
        joinNote = QStringLiteral("این جلسه لغو شده است.");
    } else {
        join = QStringLiteral("note");
        joinNote = QStringLiteral("این جلسه برگزار شده است.");
    }
    QVariant recording;
    if (w.recording) {
        const bool ownCourse = w.course && w.course->id == w.recording->courseId;
        recording = QVariantMap{
            {QStringLiteral("title"), w.recording->title},
            {QStringLiteral("lessonId"), w.recording->lessonId},
            {QStringLiteral("courseSlug"), ownCourse ? w.course->slug : QString()},
        };
    }
    return {
        {QStringLiteral("mode"), QStringLiteral("loaded")},
        {QStringLiteral("statusLabel"), w.statusLabel},
        {QStringLiteral("statusFg"), style.foreground.value_or(QString())},
        {QStringLiteral("statusBg"), style.background.value_or(QString())},
        {QStringLiteral("isFree"), w.isFree},
        {QStringLiteral("title"), w.title},
        {QStringLiteral("instructor"), w.instructorName.value_or(QString())},
        {QStringLiteral("description"), w.description.value_or(QString())},
        {QStringLiteral("when"), core::FaDate::withWeekday(w.startsAt) +
                                     QStringLiteral("  \u00B7  ") + core::FaDate::time(w.startsAt)},
        {QStringLiteral("duration"), WorkshopCopy::duration(w.durationMinutes)},
        {QStringLiteral("capacity"), w.capacity ? WorkshopCopy::capacity(*w.capacity) : QString()},
        {QStringLiteral("join"), join},
        {QStringLiteral("joinUrl"), w.joinUrl.value_or(QString())},
        {QStringLiteral("joinNote"), joinNote},
        {QStringLiteral("remindable"), remindable(w.status)},
        {QStringLiteral("hasReminder"), w.hasReminder},
        {QStringLiteral("savingReminder"), state.isSavingReminder},
        {QStringLiteral("reminderFailed"), state.reminderFailed},
        {QStringLiteral("recording"), recording},
    };
}

} // namespace

QVariantMap workshopView(const WorkshopState& state, const QDateTime& now) {
    if (state.workshop) {
        auto loaded = loadedMap(state, now);
        loaded.insert(QStringLiteral("failure"), QVariant::fromValue(ui::ZuvoFailure()));
        return loaded;
    }
    if (state.isLoading) {
        return {{QStringLiteral("mode"), QStringLiteral("loading")},
                {QStringLiteral("failure"), QVariant::fromValue(ui::ZuvoFailure())}};
    }
    const core::FailurePtr failure = state.failure ? state.failure : core::UnknownFailure::make();
    return {{QStringLiteral("mode"), QStringLiteral("failure")},
            {QStringLiteral("failure"), QVariant::fromValue(ui::ZuvoFailure(failure))}};
}

WorkshopScreenModel::WorkshopScreenModel(state::Ref ref, qint64 workshopId, Clock clock,
                                         QObject* parent)
    : QObject(parent), ref_(std::move(ref)), workshopId_(workshopId),
      clock_(clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); })) {
    tick_.setInterval(1000);
    connect(&tick_, &QTimer::timeout, this, &WorkshopScreenModel::tick);
    controller_ = ref_.subscribe(
        workshopProvider(workshopId_),
        [this](const auto& c) {
            state_ = c->state();
            rebuild();
        },
        true);
}

void WorkshopScreenModel::rebuild() {
    retime();
    const QDateTime now = clock_();
    if (state_.workshop) {
        lastCountdown_ = WorkshopCopy::countdown(state_.workshop->untilJoinable(now));
    }
    view_ = workshopView(state_, now);
    emit viewChanged();
}

void WorkshopScreenModel::retime() {
    if (state_.workshop && state_.workshop->isCountingDown(clock_())) {
        if (!tick_.isActive()) {
            tick_.start();
        }
    } else {
        tick_.stop();
    }
}

void WorkshopScreenModel::tick() {
    if (!state_.workshop) {
        return;
    }
    const QDateTime now = clock_();
    const QString text = WorkshopCopy::countdown(state_.workshop->untilJoinable(now));
    if (text == lastCountdown_) {
        return;
    }
    lastCountdown_ = text;
    view_ = workshopView(state_, now);
    emit viewChanged();
}

void WorkshopScreenModel::retry() {
    core::runDetached(ref_.read(workshopProvider(workshopId_))->refresh(), "workshop retry");
}

void WorkshopScreenModel::setReminder(bool wanted) {
    core::runDetached(ref_.read(workshopProvider(workshopId_))->setReminder(wanted),
                      "workshop reminder");
}

} // namespace zuvo::feature::dashboard
