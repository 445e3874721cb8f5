#pragma once

#include "zuvo_domain/src/workshops/workshops.h"
#include "zuvo_feature_dashboard/src/workshop_controller.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QDateTime>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::dashboard {

// A status badge's colours; none: the palette's deep primary on its soft primary.
struct WorkshopStatusStyle {
    std::optional<QString> foreground{};
    std::optional<QString> background{};
};
WorkshopStatusStyle workshopStatusStyle(domain::WorkshopStatus status);

// What the workshop page draws: `mode` ("loading", "failure", "loaded") and every text
// composed; `join` is "open", "waiting" or "note". The status colours are empty for the
// palette's own; the recording opens only with its course's slug.
class WorkshopDetail {
    Q_GADGET
    QML_VALUE_TYPE(workshopDetail)
    ZUVO_ROW_FIELD(QString, mode) = QStringLiteral("loading");
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure){};
    ZUVO_ROW_FIELD(QString, statusLabel){};
    ZUVO_ROW_FIELD(QString, statusFg){};
    ZUVO_ROW_FIELD(QString, statusBg){};
    ZUVO_ROW_FIELD(bool, isFree) = false;
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, instructor){};
    ZUVO_ROW_FIELD(QString, description){};
    ZUVO_ROW_FIELD(QString, when){};
    ZUVO_ROW_FIELD(QString, duration){};
    ZUVO_ROW_FIELD(QString, capacity){};
    ZUVO_ROW_FIELD(QString, join){};
    ZUVO_ROW_FIELD(QString, joinUrl){};
    ZUVO_ROW_FIELD(QString, joinNote){};
    ZUVO_ROW_FIELD(bool, remindable) = false;
    ZUVO_ROW_FIELD(bool, hasReminder) = false;
    ZUVO_ROW_FIELD(bool, savingReminder) = false;
    ZUVO_ROW_FIELD(bool, reminderFailed) = false;
    ZUVO_ROW_FIELD(bool, hasRecording) = false;
    ZUVO_ROW_FIELD(QString, recordingTitle){};
    ZUVO_ROW_FIELD(int, recordingLessonId) = -1;
    ZUVO_ROW_FIELD(QString, recordingCourseSlug){};
    friend bool operator==(const WorkshopDetail&, const WorkshopDetail&) = default;
};

// What the workshop page draws at `now`.
WorkshopDetail workshopDetail(const WorkshopState& state, const QDateTime& now);

} // namespace zuvo::feature::dashboard
