#pragma once

#include "zuvo_feature_catalog/src/course_detail_providers.h"
#include "zuvo_feature_catalog/src/course_reviews_screen.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QVariantList>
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
    // Title, cover, meta, tabs, chapters, exams, parts, aside and about texts.
    Q_PROPERTY(QVariantMap course READ course NOTIFY changed)
    // Heading, order, entries, more and the posted review.
    Q_PROPERTY(QVariantMap reviews READ reviews NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    Q_PROPERTY(QString failureText READ failureText NOTIFY changed)

public:
    CourseDetailPage(std::shared_ptr<CourseDetailController> controller, bool signedIn,
                     domain::EnumLabels labels, QObject* parent = nullptr);

    void setReviews(std::shared_ptr<CourseReviewsController> reviews);
    CourseDetailController& controller() const { return *controller_; }
    CourseReviewsController* reviewList() const { return reviews_.get(); }

    bool loading() const;
    ui::ZuvoFailure failure() const;
    bool writing() const { return controller_->state().isWriting; }
    bool submitting() const { return controller_->state().isSubmitting; }
    QVariantMap course() const;
    QVariantMap reviews() const;
    // The confirmation and the cart write's failure still to announce; empty when none.
    QString notice() const;
    QString failureText() const;
    CourseAction action() const;

signals:
    void changed();

private:
    std::shared_ptr<CourseDetailController> controller_;
    std::shared_ptr<CourseReviewsController> reviews_;
    bool signedIn_;
    domain::EnumLabels labels_;
};

} // namespace zuvo::feature::catalog
