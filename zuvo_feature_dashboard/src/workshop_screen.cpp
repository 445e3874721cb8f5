/*
 * Holds the workshop page's texts, the composing of its view, and the model that keeps that view
 * current. A state from the subscribed controller passes through rebuild, which sets the timer,
 * and workshopView, which composes the page; the timer then drives tick between states. The model
 * asks one clock for the time throughout, so a test that supplies its own controls both the
 * count-down and the join block.
 */
#include "zuvo_feature_dashboard/src/workshop_screen.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_ui/src/zuvo_failure.h"

namespace zuvo::feature::dashboard {

using core::Fa;

// Milliseconds are cut, not rounded, and negative times become zero: 59999 ms gives 00:59 and
// -5000 ms gives 00:00. From one day up only days are told: 90000 seconds is 90000 / 86400 + 1 = 2
// days.
QString WorkshopCopy::countdown(std::chrono::milliseconds d) {
    const qint64 seconds = std::max<qint64>(0, d.count() / 1000);
    if (seconds >= 86400) {
        return Fa::digits(seconds / 86400 + 1) + QStringLiteral(" روز");
    }
    // Pads to at least two places with Latin digits; the finished string is turned into Persian
    // digits once, at the end.
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    QString out;
    if (seconds >= 3600) {
        out = two(seconds / 3600) + QLatin1Char(':');
    }
    // Taking the remainder by 3600 first leaves out the hours already written: 3725 seconds gives
    // 01, then 125 / 60 = 02, then 05. Below an hour the hours are left off, so 242 seconds is
    // 04:02.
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
    // The escape is a zero-width non-joiner, which keeps the verb's prefix from joining the next
    // letter.
    return QStringLiteral("لینک ورود ") + countdown(d) + QStringLiteral(" دیگر باز می\u200Cشود");
}

// Empty colours are a real answer here, meaning the palette's own, and apply to scheduled
// workshops alone. The grey after the switch also catches a value outside the enumerators.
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

// The caller must have checked that a workshop is present. Its optional texts become empty
// strings, since the view's properties are plain QStrings.
WorkshopPage loadedPage(const WorkshopState& state, const QDateTime& now) {
    const domain::Workshop& w = *state.workshop;
    const WorkshopStatusStyle style = workshopStatusStyle(w.status);
    // The join block: the first matching row.
    QString join;
    QString joinNote;
    // A link is tested first, so it opens the session even while the count-down still runs; only
    // without one do the time and then the status choose the note.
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
    WorkshopPage page{.mode = QStringLiteral("loaded"),
                      .statusLabel = w.statusLabel,
                      .statusFg = style.foreground.value_or(QString()),
                      .statusBg = style.background.value_or(QString()),
                      .isFree = w.isFree,
                      .title = w.title,
                      .instructor = w.instructorName.value_or(QString()),
                      .description = w.description.value_or(QString()),
                      .when = core::FaDate::withWeekday(w.startsAt) + QStringLiteral("  \u00B7  ") +
                              core::FaDate::time(w.startsAt),
                      .duration = WorkshopCopy::duration(w.durationMinutes),
                      .capacity = w.capacity ? WorkshopCopy::capacity(*w.capacity) : QString(),
                      .join = join,
                      .joinUrl = w.joinUrl.value_or(QString()),
                      .joinNote = joinNote,
                      .remindable = remindable(w.status),
                      .hasReminder = w.hasReminder,
                      .savingReminder = state.isSavingReminder,
                      .reminderFailed = state.reminderFailed};
    if (w.recording) {
        // The slug is taken from the workshop's own course, which is right only if the recording
        // belongs to that course; otherwise it is left empty and the lesson can't be opened.
        const bool ownCourse = w.course && w.course->id == w.recording->courseId;
        page.hasRecording = true;
        page.recordingTitle = w.recording->title;
        page.recordingLessonId = int(w.recording->lessonId);
        page.recordingCourseSlug = ownCourse ? w.course->slug : QString();
    }
    return page;
}

} // namespace

// The workshop is tested before the loading flag and the failure, so once one is held those two no
// longer affect the face.
WorkshopPage workshopView(const WorkshopState& state, const QDateTime& now) {
    if (state.workshop) {
        return loadedPage(state, now);
    }
    if (state.isLoading) {
        return {};
    }
    // The failure face gets the unknown failure when the state carries none, so ZuvoFailure isn't
    // built from null.
    return {.mode = QStringLiteral("failure"),
            .failure =
                ui::ZuvoFailure(state.failure ? state.failure : core::UnknownFailure::make())};
}

// The timer is set up before subscribing because the callback reaches it through rebuild and
// retime.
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
        // Keeps tick in step with what was just drawn: if a new state already shows 04:02, a tick
        // that still computes 04:02 does nothing.
        lastCountdown_ = WorkshopCopy::countdown(state_.workshop->untilJoinable(now));
    }
    view_ = workshopView(state_, now);
    emit viewChanged();
}

void WorkshopScreenModel::retime() {
    // Called for each new state, so a workshop that is replaced by a placeholder, or no longer
    // counts down, ends the ticking.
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
    // Above a day the text changes only once in 24 hours, so nearly all ticks end here without a
    // signal to QML.
    if (text == lastCountdown_) {
        return;
    }
    lastCountdown_ = text;
    view_ = workshopView(state_, now);
    emit viewChanged();
}

void WorkshopScreenModel::retry() {
    // Reads the provider with the same id as the subscription, so the reload's states come back to
    // this model's callback. The task is detached because QML can't await it.
    core::runDetached(ref_.read(workshopProvider(workshopId_))->refresh(), "workshop retry");
}

void WorkshopScreenModel::setReminder(bool wanted) {
    core::runDetached(ref_.read(workshopProvider(workshopId_))->setReminder(wanted),
                      "workshop reminder");
}

} // namespace zuvo::feature::dashboard
