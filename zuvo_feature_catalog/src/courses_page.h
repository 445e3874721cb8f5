#pragma once

#include "zuvo_feature_catalog/src/courses_controller.h"
#include "zuvo_feature_catalog/src/courses_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::catalog {

// "/courses": the page object of CoursesDesktopScreen over the run's catalogue, its
// categories and the label table.
class CoursesPage : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    // The chosen category's slug; empty for all.
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(int sort READ sort NOTIFY changed)
    // CourseCardRow of each course, in list order.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* cards READ cards CONSTANT)
    // CourseCategoryPill of each category, in the service's order.
    Q_PROPERTY(zuvo::ui::GadgetListModelBase* categories READ categories CONSTANT)

public:
    explicit CoursesPage(ui::PageHost& host);
    ~CoursesPage() override;

    bool loading() const;
    bool loadingMore() const;
    bool empty() const;
    bool hasMore() const;
    ui::ZuvoFailure failure() const;
    QString category() const;
    int sort() const;
    ui::GadgetListModelBase* cards() { return &cards_; }
    ui::GadgetListModelBase* categories() { return &categoryPills_; }

    Q_INVOKABLE void openCourse(const QString& slug);
    Q_INVOKABLE void addToCart(qint64 courseId);
    Q_INVOKABLE void copyLink(const QString& slug);
    // An empty slug is all categories.
    Q_INVOKABLE void chooseCategory(const QString& slug);
    Q_INVOKABLE void chooseSort(int sort);
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    void showCards();

    std::shared_ptr<CoursesController> controller_;
    domain::EnumLabels labels_;
    ui::GadgetListModel<CourseCardRow> cards_;
    ui::GadgetListModel<CourseCategoryPill> categoryPills_;
    state::Subscription categoriesWatch_;
    state::Subscription labelsWatch_;
};

// The card's add-to-cart: adds the course, records it and says so; says nothing once `page`
// is gone.
QCoro::Task<> addCourseFromList(state::Ref ref, QPointer<QObject> page, qint64 courseId);

} // namespace zuvo::feature::catalog
