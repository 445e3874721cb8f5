#pragma once

#include "zuvo_feature_catalog/src/course_detail_providers.h"
#include "zuvo_feature_catalog/src/course_detail_rows.h"
#include "zuvo_feature_catalog/src/course_reviews_screen.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::catalog {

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

// What the course page shows of its course and review states, ready for the view.
class CourseDetailPage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the course's page object")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    Q_PROPERTY(bool writing READ writing NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    // Title, cover, meta, tabs, aside and about texts.
    Q_PROPERTY(QVariantMap course READ course NOTIFY changed)
    // CourseChapterCard, CourseExamTile and CoursePartLine rows.
    Q_PROPERTY(QAbstractItemModel* chapters READ chapters CONSTANT)
    Q_PROPERTY(QAbstractItemModel* exams READ exams CONSTANT)
    Q_PROPERTY(QAbstractItemModel* parts READ parts CONSTANT)
    // Heading, order, more and the posted review.
    Q_PROPERTY(QVariantMap reviews READ reviews NOTIFY changed)
    // CourseReviewPost rows.
    Q_PROPERTY(QAbstractItemModel* reviewEntries READ reviewEntries CONSTANT)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)

public:
    CourseDetailPage(std::shared_ptr<CourseDetailController> controller, bool signedIn,
                     domain::EnumLabels labels, QObject* parent = nullptr);

    // The session's flag as it changes (a page opened cold may come before the restore).
    void setSignedIn(bool signedIn);
    // The service's label table, once it has arrived (the level in the hero's meta line).
    void setLabels(domain::EnumLabels labels);
    void setReviews(std::shared_ptr<CourseReviewsController> reviews);
    CourseDetailController& controller() const { return *controller_; }
    CourseReviewsController* reviewList() const { return reviews_.get(); }

    bool loading() const;
    ui::ZuvoFailure failure() const;
    bool writing() const { return controller_->state().isWriting; }
    bool submitting() const { return controller_->state().isSubmitting; }
    QVariantMap course() const;
    QVariantMap reviews() const;
    QAbstractItemModel* chapters() { return &chapters_; }
    QAbstractItemModel* exams() { return &exams_; }
    QAbstractItemModel* parts() { return &parts_; }
    QAbstractItemModel* reviewEntries() { return &reviewEntries_; }
    // The confirmation and the cart write's failure still to announce; empty when none.
    QString notice() const;
    QString failureText() const;
    CourseAction action() const;

signals:
    void changed();

private:
    void showLists();
    QList<domain::CourseReview> shownReviews() const;

    std::shared_ptr<CourseDetailController> controller_;
    std::shared_ptr<CourseReviewsController> reviews_;
    bool signedIn_;
    domain::EnumLabels labels_;
    ui::GadgetListModel<CourseChapterCard> chapters_;
    ui::GadgetListModel<CourseExamTile> exams_;
    ui::GadgetListModel<CoursePartLine> parts_;
    ui::GadgetListModel<CourseReviewPost> reviewEntries_;
};

} // namespace zuvo::feature::catalog
