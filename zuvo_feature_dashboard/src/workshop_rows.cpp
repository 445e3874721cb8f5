/*
 * Composes everything the workshop page draws from a controller state and a moment in time.
 * workshopDetail picks the face, and loadedPage fills in the texts, badge colours, join block and
 * recording of a workshop that is present. Nothing is kept between calls, so equal inputs give
 * equal details.
 */
#include "zuvo_feature_dashboard/src/workshop_rows.h"

#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_dashboard/src/home_copy.h"

namespace zuvo::feature::dashboard {

// Scheduled returns no colours, which loadedPage turns into empty strings so that the palette's
// own apply; ended and unknown share the grey below the switch.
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

// Needs state.workshop to be set, as it is dereferenced without a test; workshopDetail checks this
// first.
WorkshopDetail loadedPage(const WorkshopState& state, const QDateTime& now) {
    const domain::Workshop& w = *state.workshop;
    const WorkshopStatusStyle style = workshopStatusStyle(w.status);
    // The join block: the first matching row.
    QString join;
    QString joinNote;
    // The order decides: a link wins over everything, so a workshop that has one is "open"
    // whatever its status, and the count-down is asked before the cancelled note.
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
    WorkshopDetail page{.mode = QStringLiteral("loaded"),
                        .statusLabel = w.statusLabel,
                        .statusFg = style.foreground.value_or(QString()),
                        .statusBg = style.background.value_or(QString()),
                        .isFree = w.isFree,
                        .title = w.title,
                        .instructor = w.instructorName.value_or(QString()),
                        .description = w.description.value_or(QString()),
                        .when = core::FaDate::withWeekday(w.startsAt) +
                                QStringLiteral("  \u00B7  ") + core::FaDate::time(w.startsAt),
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
        // The recording names its course only by id, so the slug can be borrowed from the
        // workshop's course only when the two match. With course 5 and a recording of course 9,
        // the title is still shown but the slug stays empty.
        const bool ownCourse = w.course && w.course->id == w.recording->courseId;
        page.hasRecording = true;
        page.recordingTitle = w.recording->title;
        page.recordingLessonId = int(w.recording->lessonId);
        page.recordingCourseSlug = ownCourse ? w.course->slug : QString();
    }
    return page;
}

} // namespace

WorkshopDetail workshopDetail(const WorkshopState& state, const QDateTime& now) {
    // A workshop in hand is drawn even if other flags are set, which keeps the page up while a
    // reminder saves or after it failed.
    if (state.workshop) {
        return loadedPage(state, now);
    }
    if (state.isLoading) {
        // A default detail already has the mode "loading".
        return {};
    }
    return {.mode = QStringLiteral("failure"),
            .failure =
                ui::ZuvoFailure(state.failure ? state.failure : core::UnknownFailure::make())};
}

} // namespace zuvo::feature::dashboard
