#pragma once

#include "zuvo_domain/src/catalog/catalog.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/reviews/reviews.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::catalog {

class CourseDetailState;
class CourseReviewsState;
struct CourseAction;

// The course page's tabs, by their query key.
struct CourseDetailTab {
    enum Value { chapters, about, reviews };
    // The member whose key is exactly `key`; anything else is chapters.
    static Value of(const QString& key);
    static QString key(Value tab);
};

struct CourseDetailDesktopCopy {
    static QString accessDays(int days);
    static QString students(int count);
};

// What the course page shows of its course: hero, tabs, aside and about texts. `ready` once
// the course is loaded; previewLessonId -1 without a free lesson (ids as QML numbers have
// them).
class CourseFace {
    Q_GADGET
    QML_VALUE_TYPE(courseFace)
    ZUVO_ROW_FIELD(bool, ready) = false;
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, coverUrl);
    ZUVO_ROW_FIELD(QString, ratingLabel);
    ZUVO_ROW_FIELD(QString, ratingCount);
    ZUVO_ROW_FIELD(QString, metaRest);
    ZUVO_ROW_FIELD(double, previewLessonId) = -1;
    // The reviews tab's label, with the count.
    ZUVO_ROW_FIELD(QString, reviewsTab);
    ZUVO_ROW_FIELD(bool, offersBundle) = false;
    ZUVO_ROW_FIELD(bool, showPrice) = false;
    ZUVO_ROW_FIELD(bool, struck) = false;
    ZUVO_ROW_FIELD(QString, fullPrice);
    ZUVO_ROW_FIELD(QString, price);
    ZUVO_ROW_FIELD(QString, access);
    ZUVO_ROW_FIELD(int, actionKind) = 0;
    ZUVO_ROW_FIELD(QString, actionLabel);
    ZUVO_ROW_FIELD(bool, offersAdd) = false;
    ZUVO_ROW_FIELD(QString, description);
    ZUVO_ROW_FIELD(QString, instructor);
    ZUVO_ROW_FIELD(QString, instructorInitial);

public:
    friend bool operator==(const CourseFace&, const CourseFace&) = default;
};

// The reviews tab's heading, order and paging, and the learner's posted review (`posted`,
// then its rating, status and body).
class CourseReviewsFace {
    Q_GADGET
    QML_VALUE_TYPE(courseReviewsFace)
    ZUVO_ROW_FIELD(QString, heading);
    // The paged list is open (the tab is).
    ZUVO_ROW_FIELD(bool, hasList) = false;
    ZUVO_ROW_FIELD(int, sort) = 0;
    ZUVO_ROW_FIELD(bool, hasMore) = false;
    ZUVO_ROW_FIELD(bool, loadingMore) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    ZUVO_ROW_FIELD(bool, posted) = false;
    ZUVO_ROW_FIELD(int, postedRating) = 0;
    ZUVO_ROW_FIELD(QString, postedStatus);
    ZUVO_ROW_FIELD(QString, postedBody);
    ZUVO_ROW_FIELD(bool, canWrite) = false;

public:
    friend bool operator==(const CourseReviewsFace&, const CourseReviewsFace&) = default;
};

// A lesson line of a chapter card; its id as QML numbers have it (`id` is no name for a
// delegate's property).
class CourseLessonLine {
    Q_GADGET
    ZUVO_ROW_FIELD(double, lessonId) = 0;
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, duration);
    ZUVO_ROW_FIELD(QString, icon);
    ZUVO_ROW_FIELD(bool, done) = false;
    ZUVO_ROW_FIELD(bool, accessible) = false;

public:
    QString rowKey() const { return QString::number(qint64(lessonId)); }
};

// A chapter card: its heading and its lessons (CourseLessonLine rows of a list the page
// keeps for the chapter).
class CourseChapterCard {
    Q_GADGET
    ZUVO_ROW_FIELD(int, position) = 0;
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, countLine);
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, lessons) = nullptr;

public:
    QString rowKey() const { return QString::number(position); }
};

// An exam tile: status is "success", "danger" or "neutral"; the quiz's id as QML numbers have
// it.
class CourseExamTile {
    Q_GADGET
    ZUVO_ROW_FIELD(double, quizId) = 0;
    ZUVO_ROW_FIELD(QString, title);
    ZUVO_ROW_FIELD(QString, icon);
    ZUVO_ROW_FIELD(QString, status);
    ZUVO_ROW_FIELD(QString, statusLabel);
    ZUVO_ROW_FIELD(QString, meta);

public:
    QString rowKey() const { return QString::number(qint64(quizId)); }
};

// A part offered with the course.
class CoursePartLine {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, price);

public:
    QString rowKey() const { return name; }
};

// A line of what the course includes.
class CourseIncludedLine {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, text);

public:
    QString rowKey() const { return text; }
};

// A review, or a reply under one (then without replies, its rating unused); `key` tells
// posts apart (author and time). A review's replies are CourseReviewPost rows of a list the
// page keeps for the review.
class CourseReviewPost {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, key);
    ZUVO_ROW_FIELD(QString, author);
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(QString, date);
    ZUVO_ROW_FIELD(bool, instructor) = false;
    ZUVO_ROW_FIELD(int, rating) = 0;
    ZUVO_ROW_FIELD(zuvo::ui::GadgetListModelBase*, replies) = nullptr;

public:
    QString rowKey() const { return key; }
};

// The face of the course state; not ready before the course is loaded.
CourseFace courseFace(const CourseDetailState& state, const domain::EnumLabels& labels,
                      const CourseAction& action);
// The reviews tab over the course state and, while the tab is open, its paged list.
CourseReviewsFace reviewsFace(const CourseDetailState& state, const CourseReviewsState* list,
                              bool signedIn);
// The reviews shown: the paged list's while it is open, else the course's first page.
QList<domain::CourseReview> shownReviews(const CourseDetailState& state,
                                         const CourseReviewsState* list);

// A chapter's card without its lesson list, and its lessons.
CourseChapterCard chapterCard(const domain::CourseChapter& chapter);
QList<CourseLessonLine> lessonLines(const domain::CourseChapter& chapter);
CourseExamTile examTile(const domain::CourseQuiz& quiz);
QList<CoursePartLine> partLines(const domain::CourseDetail& detail);
QList<CourseIncludedLine> includedLines(const domain::CourseDetail& detail);
// A review without its reply list, and its replies.
CourseReviewPost reviewPost(const domain::CourseReview& review);
QList<CourseReviewPost> replyPosts(const domain::CourseReview& review);

} // namespace zuvo::feature::catalog
