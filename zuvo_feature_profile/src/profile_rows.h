#pragma once

#include "zuvo_domain/src/auth/auth.h"
#include "zuvo_domain/src/home/home.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/my_courses/my_courses.h"
#include "zuvo_ui/src/gadget_list_model.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zuvo::feature::profile {

class MyCoursesState;

// The dashboard counters as the profile shows them, in Persian digits.
class ProfileStats {
    Q_GADGET
    QML_VALUE_TYPE(profileStats)
    ZUVO_ROW_FIELD(QString, activeCourses){};
    ZUVO_ROW_FIELD(QString, hoursLearned){};
    ZUVO_ROW_FIELD(QString, certificates){};
    ZUVO_ROW_FIELD(QString, walletBalance){};

public:
    friend bool operator==(const ProfileStats&, const ProfileStats&) = default;
};

// Who is signed in, the counters and where the course list stands, replaced whole. The
// default is the page without a container: a guest whose courses are loading.
class ProfileHero {
    Q_GADGET
    QML_VALUE_TYPE(profileHero)
    ZUVO_ROW_FIELD(bool, signedIn) = false;
    // Empty for a guest.
    ZUVO_ROW_FIELD(QString, name){};
    ZUVO_ROW_FIELD(QString, subtitle){};
    ZUVO_ROW_FIELD(zuvo::feature::profile::ProfileStats, stats){};
    ZUVO_ROW_FIELD(bool, coursesLoading) = true;
    // The failure's text; empty for none.
    ZUVO_ROW_FIELD(QString, coursesFailure){};

public:
    friend bool operator==(const ProfileHero&, const ProfileHero&) = default;
};

// A course of the progress card.
class CourseProgressRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, slug){};
    ZUVO_ROW_FIELD(QString, title){};
    ZUVO_ROW_FIELD(int, progressPct) = 0;

public:
    QString rowKey() const { return slug; }
};

// A row of the account panel; `ltr` for a value read left to right, `last` for the row
// without a divider under it.
class AccountRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, label){};
    ZUVO_ROW_FIELD(QString, value){};
    ZUVO_ROW_FIELD(bool, ltr) = false;
    ZUVO_ROW_FIELD(bool, last) = false;

public:
    QString rowKey() const { return label; }
};

// The hero of `profile` (none for a guest, whose courses are not asked for).
ProfileHero profileHero(const std::optional<domain::UserProfile>& profile,
                        const domain::EnumLabels& labels, const domain::HomeStats& stats,
                        const MyCoursesState& courses);

QList<CourseProgressRow> courseProgressRows(const QList<domain::EnrolledCourse>& courses);

// The account panel's rows; a city row only when none is set, as the profile has no name for
// one that is.
QList<AccountRow> accountRows(const domain::UserProfile& profile);

} // namespace zuvo::feature::profile
