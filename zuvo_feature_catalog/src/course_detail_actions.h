#pragma once

#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_ui/src/page_host.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zuvo::feature::catalog {

// "/courses/:slug": the page object of CourseDetailDesktopScreen; the slug is the page's
// `slug` parameter.
class CourseDetailActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(zuvo::feature::catalog::CourseDetailPage* detail READ detail CONSTANT)
    // The open tab: 0 chapters, 1 about, 2 reviews (the "tab" query).
    Q_PROPERTY(int tab READ tab NOTIFY tabChanged)
public:
    CourseDetailActions(ui::PageHost& host);
    ~CourseDetailActions() override;
    CourseDetailPage* detail() const;
    int tab() const;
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
    Q_INVOKABLE void noticeShown();

signals:
    void tabChanged();

private:
    // Follows the location's tab; the review list lives only while its tab is open.
    void followTab();
    // Adds the course (or its bundle), then reloads the shell's cart.
    void write(bool bundle);

    struct Watch;
    std::unique_ptr<Watch> watch_;
};

} // namespace zuvo::feature::catalog
