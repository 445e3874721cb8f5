#pragma once

#include "zuvo_feature_catalog/src/course_detail_controller.h"
#include "zuvo_feature_catalog/src/course_detail_rows.h"
#include "zuvo_feature_catalog/src/course_reviews_controller.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/snack_news.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::catalog {

// "/courses/:slug": the page object of CourseDetailDesktopScreen over the course's state and,
// while the reviews tab is open, its review list; the slug is the page's `slug` parameter. A
// confirmation or a failed cart write is announced once.
class CourseDetailPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    Q_PROPERTY(bool writing READ writing NOTIFY changed)
    Q_PROPERTY(bool submitting READ submitting NOTIFY changed)
    Q_PROPERTY(zuvo::feature::catalog::CourseFace course READ course NOTIFY changed)
    Q_PROPERTY(zuvo::feature::catalog::CourseReviewsFace reviews READ reviews NOTIFY changed)
    // CourseChapterCard, CourseExamTile, CoursePartLine, CourseIncludedLine and
    // CourseReviewPost rows.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* chapters READ chapters CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* exams READ exams CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* parts READ parts CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* includes READ includes CONSTANT)
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* reviewEntries READ reviewEntries CONSTANT)
    // The open tab: 0 chapters, 1 about, 2 reviews (the "tab" query).
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)

public:
    explicit CourseDetailPage(ui::PageHost& host);
    ~CourseDetailPage() override;

    bool loading() const;
    ui::ZuvoFailure failure() const;
    bool writing() const;
    bool submitting() const;
    CourseFace course() const;
    CourseReviewsFace reviews() const;
    ui::GadgetListModelBase* chapters() { return &chapters_; }
    ui::GadgetListModelBase* exams() { return &exams_; }
    ui::GadgetListModelBase* parts() { return &parts_; }
    ui::GadgetListModelBase* includes() { return &includes_; }
    ui::GadgetListModelBase* reviewEntries() { return &reviewEntries_; }
    int tab() const;
    // The course's controller; none before the container is up.
    CourseDetailController* controller() const { return detail_.get(); }
    // The review list while the reviews tab is open, else none.
    CourseReviewsController* reviewList() const { return reviews_.get(); }
    CourseAction action() const;

    Q_INVOKABLE void backToCatalogue() { go(QStringLiteral("/courses")); }
    Q_INVOKABLE void signIn() { signInPage(); }
    // Pushes the cart; the course is loaded again when this page shows once more.
    Q_INVOKABLE void openCart();
    Q_INVOKABLE void openLesson(qint64 lessonId);
    Q_INVOKABLE void openQuiz(qint64 quizId);
    // Replaces the location with the tab's query.
    Q_INVOKABLE void selectTab(int tab);
    // Resume, open the cart, buy (add, then open the cart) or sign in.
    Q_INVOKABLE void mainAction();
    Q_INVOKABLE void addToCart();
    // Signed out: sign in.
    Q_INVOKABLE void addBundle();
    Q_INVOKABLE void retry();
    Q_INVOKABLE void submitReview(int rating, const QString& text);
    Q_INVOKABLE void sortReviews(int sort);
    Q_INVOKABLE void moreReviews();

signals:
    void changed();
    void tabChanged();

private:
    // Follows the location's tab; the review list lives only while its tab is open.
    void followTab();
    void setReviews(std::shared_ptr<CourseReviewsController> reviews);
    // Adds the course (or its bundle); the cart follows its own writes.
    void write(bool bundle);
    void showLists();
    void announce();

    std::shared_ptr<CourseDetailController> detail_;
    std::shared_ptr<CourseReviewsController> reviews_;
    domain::EnumLabels labels_;
    bool signedIn_ = false;
    int tab_ = -1;
    // The cart was pushed over this page and has not been left yet.
    bool inCart_ = false;
    ui::GadgetListModel<CourseChapterCard> chapters_;
    ui::GadgetListModel<CourseExamTile> exams_;
    ui::GadgetListModel<CoursePartLine> parts_;
    ui::GadgetListModel<CourseIncludedLine> includes_;
    ui::GadgetListModel<CourseReviewPost> reviewEntries_;
    // The lessons of each chapter by its position, the replies of each review by its key.
    QHash<int, ui::GadgetListModel<CourseLessonLine>*> lessons_;
    QHash<QString, ui::GadgetListModel<CourseReviewPost>*> replies_;
    ui::SnackAnnouncer announcer_;
    state::Subscription controllerWatch_;
    state::Subscription reviewsWatch_;
    state::Subscription labelsWatch_;
};

} // namespace zuvo::feature::catalog
