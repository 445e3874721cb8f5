/*
 * Joins the course page's QML screen to the router, the session and the shared
 * CourseDetailController of its slug. The constructor subscribes to the providers and builds the
 * CourseDetailPage that the screen reads; user actions then go to the controller as detached
 * coroutines or to the router as navigation. The open tab is taken from the location, so choosing
 * a tab changes the location and followTab() reacts to it. Leaving for the cart sets a flag both
 * here and on the controller, so that whichever page of the course is shown next reloads it.
 */
#include "zuvo_feature_catalog/src/course_detail_actions.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_catalog/src/catalog_pages.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_feature_catalog/src/course_detail_page.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QPointer>
#include <functional>
#include <utility>

namespace zuvo::feature::catalog {

using core::ZuvoRoutes;

// What the page holds while it is open. The subscriptions end with this struct, while `page` is a
// plain pointer to a child object of the CourseDetailActions.
struct CourseDetailActions::Watch {
    CourseDetailPage* page = nullptr;
    state::Subscription controller;
    state::Subscription reviews;
    state::Subscription labels;
    std::shared_ptr<CourseDetailController> detail;
    // Starts outside the tabs 0 to 2, so the first followTab() gets past its equality test even
    // for tab 0.
    int tab = -1;
    // The cart was pushed over this page and has not been left yet.
    bool inCart = false;
};

CourseDetailActions::CourseDetailActions(ui::PageHost& host)
    : ui::PageObject(host), watch_(std::make_unique<Watch>()) {
    // Without a container the page, the controller and the connections are not made, which is why
    // later methods test `page` or `detail` before use.
    state::ProviderContainer* container = this->container();
    if (!container) {
        return;
    }
    const QString slug = param("slug");
    const auto member = courseDetailProvider(slug);
    // The page of the course may still be open under this one (the history's back builds the
    // page anew before the old one goes): back from the cart, its state is loaded again.
    watch_->controller = container->listen(member, [](const auto&) {});
    watch_->detail = container->read(member);
    // Reading and clearing the flag in one step means one reload for one trip to the cart.
    if (std::exchange(watch_->detail->leftForCart, false)) {
        core::runDetached(watch_->detail->refresh(), "course refresh after the cart");
    }
    // Parented to this object, which therefore deletes it.
    watch_->page = new CourseDetailPage(watch_->detail, sessionSignedIn(), {}, this);
    // Opened cold, the page shows before the label table has arrived.
    watch_->labels = container->listen(
        enumLabelsProvider,
        [page = QPointer(watch_->page)](const auto& cell) {
            if (page && cell->value().hasValue()) {
                page->setLabels(*cell->value().value());
            }
        },
        true);
    connect(this, &ui::PageObject::signedInChanged, watch_->page,
            [this] { watch_->page->setSignedIn(sessionSignedIn()); });
    followTab();
    connect(this, &ui::PageObject::locationChanged, this, &CourseDetailActions::followTab);
    connect(this, &ui::PageObject::shown, this, [this] {
        // This is the way back for a page that stayed alive under the cart. The controller's flag
        // is cleared too, or a page built later for the same course would load it once more.
        if (watch_->inCart) {
            watch_->inCart = false;
            watch_->detail->leftForCart = false;
            core::runDetached(watch_->detail->refresh(), "course refresh after the cart");
        }
    });
}

void CourseDetailActions::followTab() {
    const int now = tab();
    // A location can change without its tab changing; stopping here keeps the review subscription
    // as it is and sends no needless tabChanged.
    if (now == watch_->tab) {
        return;
    }
    watch_->tab = now;
    state::ProviderContainer* container = this->container();
    if (now == CourseDetailTab::reviews) {
        const auto list = courseReviewsProvider(param("slug"));
        // The empty listener is there to hold the review list open; the list itself is read and
        // handed to the page on the next line.
        watch_->reviews = container->listen(list, [](const auto&) {});
        watch_->page->setReviews(container->read(list));
    } else if (watch_->reviews.isOpen()) {
        // Leaving the tab lets the list go; coming back starts it again.
        watch_->page->setReviews(nullptr);
        // The page has dropped its list by now, so it is not left using one that the closed
        // subscription no longer holds.
        watch_->reviews.close();
    }
    emit tabChanged();
}

// Defaulted here and not in the header because unique_ptr needs the complete Watch to delete it.
CourseDetailActions::~CourseDetailActions() = default;

CourseDetailPage* CourseDetailActions::detail() const {
    return watch_->page;
}

int CourseDetailActions::tab() const {
    return CourseDetailTab::of(queryValue("tab").value_or(QString()));
}

// Sets nothing directly: the new location raises locationChanged, and followTab() then updates the
// tab and emits tabChanged.
void CourseDetailActions::selectTab(int tab) {
    replace(ZuvoRoutes::course(param("slug")) + QStringLiteral("?tab=") +
            CourseDetailTab::key(CourseDetailTab::Value(tab)));
}

namespace {

// The shared pointer keeps the controller alive across the wait, while the page may be closed
// meanwhile and is checked afterwards. If the add failed and the course is not in the cart, the
// learner stays on this page.
QCoro::Task<> buyThenOpenCart(QPointer<CourseDetailActions> page,
                              std::shared_ptr<CourseDetailController> detail) {
    auto addTask = detail->addToCart();
    co_await std::move(addTask);
    if (page && detail->state().isInCart()) {
        page->openCart();
    }
}

} // namespace

void CourseDetailActions::openCart() {
    watch_->inCart = true;
    if (watch_->detail) {
        watch_->detail->leftForCart = true;
    }
    push(QStringLiteral("/cart"));
}

void CourseDetailActions::write(bool bundle) {
    // Drops a press made while an earlier cart write is still running; the controller has the same
    // guard of its own.
    if (watch_->detail && !watch_->detail->state().isWriting) {
        core::runDetached(bundle ? watch_->detail->addBundle() : watch_->detail->addToCart(),
                          bundle ? "add bundle" : "add to cart");
    }
}

void CourseDetailActions::mainAction() {
    auto* page = watch_->page;
    if (!page) {
        return;
    }
    switch (page->action().kind) {
    case domain::CourseCtaKind::signIn:
        signIn();
        break;
    case domain::CourseCtaKind::buy:
        if (!watch_->detail->state().isWriting) {
            core::runDetached(buyThenOpenCart(QPointer(this), watch_->detail), "buy");
        }
        break;
    case domain::CourseCtaKind::viewCart:
        openCart();
        break;
    case domain::CourseCtaKind::resume:
        if (const auto& d = watch_->detail->state().detail) {
            // A course with no lesson to resume leaves the button without effect.
            if (auto lesson = d->resumeLesson()) {
                openLesson(lesson->id);
            }
        }
        break;
    }
}

void CourseDetailActions::addToCart() {
    write(false);
}

void CourseDetailActions::addBundle() {
    if (!sessionSignedIn()) {
        signIn();
    } else {
        write(true);
    }
}

void CourseDetailActions::retry() {
    if (watch_->detail) {
        core::runDetached(watch_->detail->refresh(), "course refresh");
    }
}

namespace {

QCoro::Task<> postReview(QPointer<CourseDetailActions> page,
                         std::shared_ptr<CourseDetailController> detail, domain::ReviewDraft draft,
                         QPointer<ui::SnackQueue> snack) {
    auto submitTask = detail->submitReview(std::move(draft));
    const auto refused = co_await std::move(submitTask);
    // A null failure means the review was posted or another post was already running, so neither
    // shows a message. A refusal is announced just while the page and the queue still exist.
    if (page && refused && snack) {
        snack->announce(refused->message(), QString());
    }
}

} // namespace

void CourseDetailActions::submitReview(int rating, const QString& text) {
    if (watch_->detail && sessionSignedIn()) {
        ui::SnackQueue* snack = ref() ? ref()->read(ui::snackQueueProvider) : nullptr;
        core::runDetached(postReview(QPointer(this), watch_->detail, {rating, text}, snack),
                          "review");
    }
}

void CourseDetailActions::sortReviews(int sort) {
    // The list exists only while the reviews tab is open; at other times the request is dropped.
    if (auto* list = watch_->page ? watch_->page->reviewList() : nullptr) {
        list->requestSort(sort);
    }
}

void CourseDetailActions::moreReviews() {
    if (auto* list = watch_->page ? watch_->page->reviewList() : nullptr) {
        list->requestMore();
    }
}

void CourseDetailActions::noticeShown() {
    if (watch_->detail) {
        watch_->detail->noticeShown();
    }
}

void CourseDetailActions::openLesson(qint64 lessonId) {
    push(ZuvoRoutes::lesson(param("slug"), QString::number(lessonId)));
}

void CourseDetailActions::openQuiz(qint64 quizId) {
    push(ZuvoRoutes::quiz(quizId));
}

const ui::PageType courseDetailPage{
    "qrc:/qt/qml/Zuvo/Feature/Catalog/CourseDetailDesktopScreen.qml",
    &ui::makePage<CourseDetailActions>};

} // namespace zuvo::feature::catalog
