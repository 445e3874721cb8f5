#pragma once

#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_feature_catalog/src/course_grid_card.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::catalog {

// The catalogue page's view of the catalogue state, the categories and the label table,
// kept current while the program runs.
class CoursesFeed : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the catalogue's provider")
    Q_PROPERTY(zuvo::feature::catalog::CoursesController* controller READ controller CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool hasMore READ hasMore NOTIFY changed)
    Q_PROPERTY(zuvo::ui::ZuvoFailure failure READ failure NOTIFY changed)
    Q_PROPERTY(QString category READ category NOTIFY changed)
    Q_PROPERTY(int sort READ sort NOTIFY changed)
    // CourseCardRow of each course, in list order.
    Q_PROPERTY(QAbstractItemModel* cards READ cards CONSTANT)
    // CourseCategoryPill of each category, in the service's order.
    Q_PROPERTY(QAbstractItemModel* categories READ categories CONSTANT)

public:
    explicit CoursesFeed(std::shared_ptr<CoursesController> controller);

    CoursesController* controller() const { return controller_.get(); }
    const CoursesState& state() const { return controller_->state(); }
    bool loading() const { return state().isLoading; }
    bool loadingMore() const { return state().isLoadingMore; }
    bool empty() const { return state().isEmpty(); }
    bool hasMore() const { return state().hasMore(); }
    ui::ZuvoFailure failure() const { return ui::ZuvoFailure(state().failure); }
    QString category() const { return state().category(); }
    int sort() const { return state().sort(); }
    QAbstractItemModel* cards() { return &cards_; }
    QAbstractItemModel* categories() { return &categoryPills_; }

    void setCategories(QList<domain::CourseCategory> categories);
    void setLabels(domain::EnumLabels labels);

signals:
    void changed();

private:
    std::shared_ptr<CoursesController> controller_;
    QList<domain::CourseCategory> categories_;
    domain::EnumLabels labels_;
    ui::GadgetListModel<CourseCardRow> cards_;
    ui::GadgetListModel<CourseCategoryPill> categoryPills_;

    void showCards();
};

extern const state::Provider<std::shared_ptr<CoursesFeed>> coursesFeedProvider;

// The card's add-to-cart: adds the course, records it, reloads the cart and says so; says
// nothing more once `page` is gone.
QCoro::Task<> addCourseFromList(state::Ref ref, QPointer<QObject> page, qint64 courseId);
// The course's shareable link, onto the clipboard.
void copyCourseLink(state::Ref ref, const QString& slug);

} // namespace zuvo::feature::catalog
