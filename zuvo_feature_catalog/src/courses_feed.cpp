/*
 * Brings the catalogue state, the categories and the label table together for the view. The
 * provider builds one feed over the shared controller and passes categories and labels to its
 * setters as they arrive; list changes come through stateChanged. Card rows contain finished label
 * texts, so both a new state and a new label table rebuild them. The free functions at the end do
 * the add-to-cart and link copying for a page.
 */
#include "zuvo_feature_catalog/src/courses_feed.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zuvo::feature::catalog {

CoursesFeed::CoursesFeed(std::shared_ptr<CoursesController> controller)
    : controller_(std::move(controller)),
      cards_([](const CourseCardRow& row) { return QString::number(qint64(row.face.id)); }, this),
      categoryPills_([](const CourseCategoryPill& pill) { return pill.slug; }, this) {
    // The controller may already hold courses, and no signal would announce those.
    showCards();
    connect(controller_.get(), &CoursesController::stateChanged, this, [this] {
        showCards();
        emit changed();
    });
}

// Rebuilds the rows of all courses loaded so far. A fresh load publishes an empty list first,
// which clears the cards.
void CoursesFeed::showCards() {
    QList<CourseCardRow> rows;
    for (const auto& course : state().courses) {
        rows.append({CourseCard::of(course, labels_)});
    }
    cards_.set(rows);
}

void CoursesFeed::setCategories(QList<domain::CourseCategory> categories) {
    categories_ = std::move(categories);
    QList<CourseCategoryPill> pills;
    for (const auto& c : categories_) {
        pills.append({c.slug, c.title});
    }
    categoryPills_.set(pills);
    emit changed();
}

void CoursesFeed::setLabels(domain::EnumLabels labels) {
    labels_ = std::move(labels);
    showCards();
    emit changed();
}

const state::Provider<std::shared_ptr<CoursesFeed>> coursesFeedProvider{
    "coursesFeedProvider", [](state::Ref& ref) {
        auto feed = std::make_shared<CoursesFeed>(ref.watch(coursesProvider));
        QPointer<CoursesFeed> weak(feed.get());
        // Wraps a setter as a listener. A cell without a value is skipped, so the feed keeps what
        // it had, and the weak pointer neither keeps the feed alive nor lets a late call reach a
        // destroyed one.
        const auto follow = [weak](const auto& setter) {
            return [weak, setter](const auto& cell) {
                if (weak && cell->value().hasValue()) {
                    setter(*weak, *cell->value().value());
                }
            };
        };
        const auto categories = follow(
            [](CoursesFeed& f, const QList<domain::CourseCategory>& c) { f.setCategories(c); });
        const auto labels =
            follow([](CoursesFeed& f, const domain::EnumLabels& l) { f.setLabels(l); });
        ref.listen(courseCategoriesProvider, categories, true);
        ref.listen(enumLabelsProvider, labels, true);
        return feed;
    }};

// The ref and page are taken by value, so the coroutine holds its own copies across the await.
QCoro::Task<> addCourseFromList(state::Ref ref, QPointer<QObject> page, qint64 courseId) {
    auto cart = ref.read(catalogCartProvider);
    auto addTask = cart->addCourse(courseId);
    const auto added = co_await std::move(addTask);
    // Closing the page does not undo the add, but it skips both the telemetry and the message
    // below.
    if (!page) {
        co_return;
    }
    auto* snack = ref.read(ui::snackQueueProvider);
    if (added.isErr()) {
        // The first argument carries an error text and the second a success text; the other one
        // stays empty.
        snack->announce(added.failure()->message(), QString());
        co_return;
    }
    core::Telemetry::track(QStringLiteral("cart.item.added"),
                           {{"type", "course"}, {"id", courseId}, {"qty", 1}, {"source", "list"}});
    snack->announce(QString(), QStringLiteral("به سبد اضافه شد"));
}

void copyCourseLink(state::Ref ref, const QString& slug) {
    QGuiApplication::clipboard()->setText(
        ref.read(siteLinksProvider).url(core::ZuvoRoutes::course(slug)));
    ref.read(ui::snackQueueProvider)->announce(QString(), QStringLiteral("لینک کپی شد"));
}

} // namespace zuvo::feature::catalog
