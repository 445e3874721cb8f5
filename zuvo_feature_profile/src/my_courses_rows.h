#pragma once

#include "zuvo_domain/src/my_courses/my_courses.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>

namespace zuvo::feature::profile {

// An enrolled course as its row shows it: `secondLine` is the last lesson when there is one,
// else the subtitle; `lastLessonId` is -1 for none.
class EnrolledCourseCard {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, slug){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(QString, secondLine){};
    ZUVO_ROW_FIELD(QString, coverUrl){};
    ZUVO_ROW_FIELD(int, progressPct) = 0;
    ZUVO_ROW_FIELD(QString, watched){};
    ZUVO_ROW_FIELD(qint64, lastLessonId) = -1;

public:
    QString rowKey() const { return slug; }
};

QList<EnrolledCourseCard> enrolledCards(const QList<domain::EnrolledCourse>& courses);
// The rows of the courses shown, matched by slug.
using EnrolledCourseList = ui::GadgetListModel<EnrolledCourseCard>;

} // namespace zuvo::feature::profile
