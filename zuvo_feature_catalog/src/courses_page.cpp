/*
 * Serves the catalogue screen directly from the run's shared controller. The constructor
 * subscribes to the list, the categories and the labels and fills two row models from them; the
 * getters read the controller's state when asked. The user's choices go back to the controller as
 * detached tasks, and their results return through stateChanged, which rebuilds the cards and
 * emits changed. Without a container there is no controller, and the getters fall back to fixed
 * values.
 */
#include "zuvo_feature_catalog/src/courses_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_feature_catalog/src/catalog_pages.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>

namespace zuvo::feature::catalog {

CoursesPage::CoursesPage(ui::PageHost& host)
    : ui::PageObject(host), cards_(this), categoryPills_(this) {
    state::ProviderContainer* container = this->container();
    if (!container) {
        return;
    }
    controller_ = container->read(coursesProvider);
    // The controller outlives a single visit, so courses from an earlier one are shown at once
    // instead of waiting for the next stateChanged.
    showCards();
    connect(controller_.get(), &CoursesController::stateChanged, this, [this] {
        showCards();
        emit changed();
    });
    // The callback captures a bare this, so the subscription is held in a member. Members are
    // destroyed in reverse order, which ends both subscriptions before the models they write to.
    categoriesWatch_ = container->listen(
        courseCategoriesProvider,
        [this](const auto& cell) {
            // A cell without a value leaves the present pills in place.
            if (cell->value().hasValue()) {
                categoryPills_.set(categoryPills(*cell->value().value()));
            }
        },
        true);
    // Opened cold, the page shows before the label table has arrived.
    labelsWatch_ = container->listen(
        enumLabelsProvider,
        [this](const auto& cell) {
            if (cell->value().hasValue()) {
                labels_ = *cell->value().value();
                // The label texts are copied into the rows, so those already shown are built
                // again.
                showCards();
            }
        },
        true);
}

CoursesPage::~CoursesPage() = default;

void CoursesPage::showCards() {
    if (controller_) {
        cards_.set(courseCardRows(controller_->state().courses, labels_));
    }
}

bool CoursesPage::loading() const {
    // A page without a controller reports loading, not empty, so the screen does not claim that
    // there are no courses.
    return !controller_ || controller_->state().isLoading;
}

bool CoursesPage::loadingMore() const {
    return controller_ && controller_->state().isLoadingMore;
}

bool CoursesPage::empty() const {
    return controller_ && controller_->state().isEmpty();
}

bool CoursesPage::hasMore() const {
    return controller_ && controller_->state().hasMore();
}

ui::ZuvoFailure CoursesPage::failure() const {
    return ui::ZuvoFailure(controller_ ? controller_->state().failure : nullptr);
}

QString CoursesPage::category() const {
    return controller_ ? controller_->state().category() : QString();
}

int CoursesPage::sort() const {
    return controller_ ? controller_->state().sort() : 0;
}

void CoursesPage::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

// Adds the course, then tracks and announces it. The parameters are by value because the caller
// has returned by the time the cart answers.
QCoro::Task<> addCourseFromList(state::Ref ref, QPointer<QObject> page, qint64 courseId) {
    auto cart = ref.read(catalogCartProvider);
    auto addTask = cart->addCourse(courseId);
    const auto added = co_await std::move(addTask);
    // Checked before the snack queue and telemetry are used, so a closed page gets neither; the
    // add itself stands.
    if (!page) {
        co_return;
    }
    auto* snack = ref.read(ui::snackQueueProvider);
    if (added.isErr()) {
        snack->announce(added.failure()->message(), QString());
        co_return;
    }
    core::Telemetry::track(QStringLiteral("cart.item.added"),
                           {{"type", "course"}, {"id", courseId}, {"qty", 1}, {"source", "list"}});
    snack->announce(QString(), QStringLiteral("به سبد اضافه شد"));
}

void CoursesPage::addToCart(qint64 courseId) {
    if (ref()) {
        core::runDetached(addCourseFromList(*ref(), QPointer<QObject>(this), courseId),
                          "add to cart");
    }
}

void CoursesPage::copyLink(const QString& slug) {
    if (ref()) {
        QGuiApplication::clipboard()->setText(
            ref()->read(siteLinksProvider).url(core::ZuvoRoutes::course(slug)));
        ref()->read(ui::snackQueueProvider)->announce(QString(), QStringLiteral("لینک کپی شد"));
    }
}

void CoursesPage::chooseCategory(const QString& slug) {
    // "No category" has to be nullopt: an optional holding "" differs from nullopt in
    // selectCategory's comparison and would start a load even with all categories already shown.
    const auto category = slug.isEmpty() ? std::nullopt : std::optional(slug);
    core::runOn(
        controller_, [category](CoursesController& c) { return c.selectCategory(category); },
        "catalogue category");
}

void CoursesPage::chooseSort(int sort) {
    runSorted<domain::CourseSort>(controller_, sort, &CoursesController::selectSort,
                                  "catalogue sort");
}

// Repeated calls while scrolling are harmless, since the controller ignores them during a load or
// after the last page.
void CoursesPage::loadMore() {
    core::runOn(controller_, &CoursesController::loadMore, "catalogue page");
}

// Starts over at page 1 and empties the list first, so pages already loaded are fetched again.
// After a failed further page, loadMore repeats just that page.
void CoursesPage::retry() {
    core::runOn(controller_, &CoursesController::refresh, "catalogue refresh");
}

const ui::PageType coursesPage{"qrc:/qt/qml/Zuvo/Feature/Catalog/CoursesDesktopScreen.qml",
                               &ui::makePage<CoursesPage>};

} // namespace zuvo::feature::catalog
