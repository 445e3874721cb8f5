/*
 * Backs the QML screens with action objects that read state from providers and turn clicks into
 * navigation or writes. The PageType constants at the end pair a screen's URL with the factory for
 * its object. Account state comes through ref(), which may be absent, so methods that need it give
 * null or do nothing without it; some pages use the container instead. Subscriptions held as
 * members keep a provider watched while the page lives. Page writes that act on the page
 * afterwards hold it by QPointer, because it can close before the reply.
 */
#include "zuvo_desktop/src/router/page_actions.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/outside_link.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_desktop/src/app/zuvo_config.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/providers/host_providers.h"
#include "zuvo_desktop/src/router/desktop_pages.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_desktop/src/views/blog/blog_actions.h"
#include "zuvo_desktop/src/views/certificates/certificate_downloads.h"
#include "zuvo_desktop/src/views/contact/contact_actions.h"
#include "zuvo_desktop/src/views/course_detail/course_detail_page.h"
#include "zuvo_desktop/src/views/courses/courses_feed.h"
#include "zuvo_desktop/src/views/downloads/downloads_providers.h"
#include "zuvo_desktop/src/views/parts/part_detail_model.h"
#include "zuvo_desktop/src/views/parts/parts_screen_model.h"
#include "zuvo_desktop/src/views/player/lesson_page_model.h"
#include "zuvo_desktop/src/views/profile/profile_actions.h"
#include "zuvo_desktop/src/views/quiz/quiz_paper.h"
#include "zuvo_desktop/src/views/support/support_actions.h"
#include "zuvo_desktop/src/views/wallet/wallet_actions.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_feature_dashboard/src/home_screen.h"
#include "zuvo_feature_dashboard/src/workshop_screen.h"
#include "zuvo_feature_learn/src/quiz_providers.h"
#include "zuvo_feature_orders/src/order_providers.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/certificates_state.h"
#include "zuvo_feature_profile/src/my_courses_state.h"
#include "zuvo_feature_settings/src/appearance_providers.h"
#include "zuvo_feature_settings/src/notification_providers.h"
#include "zuvo_feature_settings/src/privacy_providers.h"
#include "zuvo_feature_wallet/src/wallet_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QClipboard>
#include <QGuiApplication>

namespace zuvo::desktop {

using core::ZuvoRoutes;

// Without a ref, screen_ is not set here; otherwise the model is a QObject child and goes with the
// page.
DashboardActions::DashboardActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        screen_ = new feature::dashboard::DashboardScreenModel(*ref(), this);
    }
}

// With a last lesson, say 42, this opens the player at lesson 42; with none it opens the course
// page, where a lesson can be chosen.
void DashboardActions::resume(const domain::ContinueLearning& item) {
    if (item.lastLessonId) {
        push(ZuvoRoutes::lesson(item.courseSlug, QString::number(*item.lastLessonId)));
    } else {
        push(ZuvoRoutes::course(item.courseSlug));
    }
}

void DashboardActions::resume(const QString& courseSlug, const QVariant& lessonId) {
    domain::ContinueLearning item;
    item.courseSlug = courseSlug;
    // QML's undefined arrives as an invalid variant and null as a null one. Both mean no lesson;
    // without this check they would convert to lesson 0.
    if (lessonId.isValid() && !lessonId.isNull()) {
        item.lastLessonId = lessonId.toLongLong();
    }
    resume(item);
}

void DashboardActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

void DashboardActions::openPart(const QString& sku) {
    push(ZuvoRoutes::part(sku));
}

void DashboardActions::openPost(const QString& slug) {
    push(ZuvoRoutes::post(slug));
}

void DashboardActions::openWorkshop(qint64 id) {
    push(ZuvoRoutes::workshop(QString::number(id)));
}

QObject* MyCoursesActions::courses() const {
    // The provider keeps ownership; QML gets a plain pointer that is read anew on each call.
    return ref() ? ref()->read(feature::profile::myCoursesProvider).get() : nullptr;
}

QObject* MyCoursesActions::certificates() const {
    return ref() ? ref()->read(feature::profile::certificatesProvider).get() : nullptr;
}

void MyCoursesActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

void MyCoursesActions::openLesson(const QString& courseSlug, qint64 lessonId) {
    push(ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

void CoursesActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

QObject* CoursesActions::feed() const {
    return ref() ? ref()->read(coursesFeedProvider).get() : nullptr;
}

void CoursesActions::addToCart(qint64 courseId) {
    if (ref()) {
        // The page goes along as a QPointer, which turns null if the page is destroyed while the
        // write is running.
        core::runDetached(addCourseFromList(*ref(), QPointer<QObject>(this), courseId),
                          "add to cart");
    }
}

void CoursesActions::copyLink(const QString& slug) {
    if (ref()) {
        copyCourseLink(*ref(), slug);
    }
}

// What the page holds for its course. The subscriptions have empty callbacks: they are there to
// keep the providers watched, while the page object follows the controllers itself.
struct CourseDetailActions::Watch {
    CourseDetailPage* page = nullptr;
    state::Subscription controller;
    state::Subscription reviews;
    std::shared_ptr<feature::catalog::CourseDetailController> detail;
    // The tab that followTab last acted on; -1 before its first run.
    int tab = -1;
    // The cart was pushed over this page and has not been left yet.
    bool inCart = false;
};

CourseDetailActions::CourseDetailActions(ui::PageHost& host)
    : ui::PageActions(host), watch_(std::make_unique<Watch>()) {
    state::ProviderContainer* container = this->container();
    if (!container) {
        // With no container, page and detail stay null, which is why the methods below test them
        // before use.
        return;
    }
    namespace catalog = feature::catalog;
    const QString slug = param("slug");
    const auto member = catalog::courseDetailProvider(slug);
    // Listening comes before reading, so the controller that is read is one already being watched.
    watch_->controller = container->listen(member, [](const auto&) {});
    watch_->detail = container->read(member);
    // The labels and the signed-in flag are taken once, here. If the labels have no value yet, the
    // page gets an empty set.
    const auto labels = container->read(catalog::enumLabelsProvider)->value();
    watch_->page = new CourseDetailPage(watch_->detail, sessionSignedIn(),
                                        labels.valueOr(domain::EnumLabels{}), this);
    // The first location gives no change to react to, so the starting tab is applied by hand; a
    // link with "?tab=" can open straight on the reviews.
    followTab();
    connect(this, &ui::PageActions::locationChanged, this, &CourseDetailActions::followTab);
    // Coming back from the cart may find the course's cart state out of date, so it is loaded
    // again. The flag is cleared first, so that later returns from other pages don't reload.
    connect(this, &ui::PageActions::shown, this, [this] {
        if (watch_->inCart) {
            watch_->inCart = false;
            core::runDetached(watch_->detail->refresh(), "course refresh after the cart");
        }
    });
}

// Keeps the review list in step with the tab in the location. The list is watched only while its
// tab is open, so the other tabs don't hold it.
void CourseDetailActions::followTab() {
    const int now = tab();
    // The location can change without the tab changing; stopping here avoids a second subscription
    // and a needless tabChanged.
    if (now == watch_->tab) {
        return;
    }
    watch_->tab = now;
    state::ProviderContainer* container = this->container();
    if (now == CourseDetailTab::reviews) {
        const auto list = feature::catalog::courseReviewsProvider(param("slug"));
        watch_->reviews = container->listen(list, [](const auto&) {});
        watch_->page->setReviews(container->read(list));
    } else if (watch_->reviews.isOpen()) {
        // Leaving the tab lets the list go; coming back starts it again.
        watch_->page->setReviews(nullptr);
        watch_->reviews.close();
    }
    emit tabChanged();
}

CourseDetailActions::~CourseDetailActions() = default;

QObject* CourseDetailActions::detail() const {
    return watch_->page;
}

// The location is the only source of the tab. A missing "tab" value is passed on as empty text,
// and CourseDetailTab::of picks the tab for it.
int CourseDetailActions::tab() const {
    return CourseDetailTab::of(queryValue("tab").value_or(QString()));
}

// Sets no state itself: the new location brings locationChanged, and followTab does the rest.
// Replacing rather than pushing keeps tab clicks from piling up as pages to go back through.
void CourseDetailActions::selectTab(int tab) {
    replace(ZuvoRoutes::course(param("slug")) + QStringLiteral("?tab=") +
            CourseDetailTab::key(CourseDetailTab::Value(tab)));
}

namespace {

// Takes the controller by value, so the coroutine's own shared_ptr keeps it alive until the
// refresh ends.
QCoro::Task<> reloadCart(std::shared_ptr<feature::cart::CartController> cart) {
    auto refreshTask = cart->refresh();
    co_await std::move(refreshTask);
}

// After a cart write from a page: the shell's cart (its badge) loads again.
std::function<void()> cartReload(state::ProviderContainer* container) {
    // The cart is read when the function runs, not when it is made, so a cart controller replaced
    // in the meantime is not reloaded by mistake. The container is held as a plain pointer and
    // must outlive the function.
    return [container] {
        core::runDetached(reloadCart(container->read(feature::cart::cartProvider)), "cart reload");
    };
}

// Adds the course, then opens the cart only if the state says the course is in it, so a refused
// write leaves the user on the page. The controller is shared and survives the page closing.
QCoro::Task<> buyThenOpenCart(QPointer<CourseDetailActions> page,
                              std::shared_ptr<feature::catalog::CourseDetailController> detail,
                              std::function<void()> reload) {
    auto addTask = detail->addToCart();
    co_await std::move(addTask);
    // Runs even if the page has closed: the shell's badge still has to show the new cart.
    reload();
    if (page && detail->state().isInCart()) {
        page->openCart();
    }
}

} // namespace

// The flag has to be set before the push, so the page's next `shown` signal knows that the user
// went to the cart.
void CourseDetailActions::openCart() {
    watch_->inCart = true;
    push(QStringLiteral("/cart"));
}

// Unlike the buy path in mainAction, this stays on the page after the write. A click during a
// running write is dropped, not queued.
void CourseDetailActions::write(bool bundle) {
    if (watch_->detail && !watch_->detail->state().isWriting) {
        core::runDetached(bundle ? watch_->detail->addBundle() : watch_->detail->addToCart(),
                          cartReload(container()), bundle ? "add bundle" : "add to cart");
    }
}

// The button's meaning is chosen by the page object and only carried out here, so what the button
// shows and what it does come from the same action.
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
        // A double click would otherwise start a second add and could open the cart twice.
        if (!watch_->detail->state().isWriting) {
            core::runDetached(
                buyThenOpenCart(QPointer(this), watch_->detail, cartReload(container())), "buy");
        }
        break;
    case domain::CourseCtaKind::viewCart:
        openCart();
        break;
    case domain::CourseCtaKind::resume:
        // Both the course and its lesson to resume may be missing; then the click does nothing.
        if (const auto& d = watch_->detail->state().detail) {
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

// A bundle needs a session, so a signed-out user is sent to sign in and nothing is written.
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

// Speaks only when the review is refused. Success gives no message here, and a refusal is kept
// quiet if the page has closed, since it would appear over some other page.
QCoro::Task<> postReview(QPointer<CourseDetailActions> page,
                         std::shared_ptr<feature::catalog::CourseDetailController> detail,
                         domain::ReviewDraft draft, QPointer<ui::SnackQueue> snack) {
    auto submitTask = detail->submitReview(std::move(draft));
    const auto refused = co_await std::move(submitTask);
    if (page && refused && snack) {
        snack->announce(refused->message(), QString());
    }
}

} // namespace

void CourseDetailActions::submitReview(int rating, const QString& text) {
    // Without a controller or a session the review is dropped before any request is made.
    if (watch_->detail && sessionSignedIn()) {
        // The queue is looked up now and held as a QPointer, so the coroutine needs no ref after
        // its wait.
        ui::SnackQueue* snack = ref() ? ref()->read(ui::snackQueueProvider) : nullptr;
        core::runDetached(postReview(QPointer(this), watch_->detail, {rating, text}, snack),
                          "review");
    }
}

// The list is there only while followTab has set one; at other times the request is dropped.
void CourseDetailActions::sortReviews(int sort) {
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

// The model is a child of the page, so the pointer doesn't own it; the subscription closes along
// with this struct.
struct PartsActions::Watch {
    PartsScreenModel* model = nullptr;
    state::Subscription categories;
};

PartsActions::PartsActions(ui::PageHost& host)
    : ui::PageActions(host), watch_(std::make_unique<Watch>()) {}

// Made when the page first asks: the first page is routed before the container is handed to
// the router.
PartsScreenModel* PartsActions::model() {
    state::ProviderContainer* container = this->container();
    // Covers two cases: the model exists and is returned, or there is no container yet and null is
    // returned. Nothing is stored in the second case, so the next ask tries again.
    if (watch_->model || !container) {
        return watch_->model;
    }
    auto* model = new PartsScreenModel(container->read(feature::parts::partsProvider), this);
    // The model writes to the cart by itself; this gives it the way to bring the shell's badge up
    // to date afterwards.
    model->setAfterCartWrite(cartReload(container));
    model->setSnack(container->read(ui::snackQueueProvider));
    // Stored before the subscription and the connections, so a call to model() that arrives in
    // between gets this model and doesn't make a second one.
    watch_->model = model;
    watch_->categories = container->listen(
        feature::parts::partCategoriesProvider,
        [model](const auto& cell) {
            // Categories that have no value, such as while they load, become an empty list, so the
            // model needs no separate state for them.
            model->setCategories(cell->value().valueOr(QList<domain::PartCategory>{}));
        },
        true);
    // Locations asked for by the model replace the current one, so the back step leaves the parts
    // page instead of walking through its earlier states.
    connect(model, &PartsScreenModel::navigate, this,
            [this](const QString& location) { replace(location); });
    connect(model, &PartsScreenModel::openPart, this, &PartsActions::openPart);
    connect(model, &PartsScreenModel::signInWanted, this, &PartsActions::signIn);
    return model;
}

PartsActions::~PartsActions() = default;

// QML reads this as a const getter, yet the first read may create the model; hence the const_cast.
QObject* PartsActions::page() const {
    return const_cast<PartsActions*>(this)->model();
}

void PartsActions::openPart(const QString& sku) {
    push(ZuvoRoutes::part(sku));
}

struct PartDetailActions::Watch {
    PartDetailModel* model = nullptr;
    state::Subscription controller;
};

PartDetailActions::PartDetailActions(ui::PageHost& host)
    : ui::PageActions(host), watch_(std::make_unique<Watch>()) {}

// Made when the page first asks, like the parts page's.
PartDetailModel* PartDetailActions::model() {
    state::ProviderContainer* container = this->container();
    if (watch_->model || !container) {
        return watch_->model;
    }
    // The part is fixed by the "sku" in the location at the time of the first ask.
    const auto member = feature::parts::partDetailProvider(param("sku"));
    // The empty listener keeps the part's provider watched for as long as the page lives; it is
    // opened before the read below.
    watch_->controller = container->listen(member, [](const auto&) {});
    auto* model = new PartDetailModel(container->read(member), this);
    model->setAfterCartWrite(cartReload(container));
    model->setSnack(container->read(ui::snackQueueProvider));
    watch_->model = model;
    connect(model, &PartDetailModel::signInWanted, this, &PartDetailActions::signIn);
    return model;
}

PartDetailActions::~PartDetailActions() = default;

QObject* PartDetailActions::detail() const {
    return const_cast<PartDetailActions*>(this)->model();
}

void PartDetailActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

namespace {

// A form for `addressId` among `addresses` (none, or an id not there: a new address), made
// for one opening of the sheet.
QObject* makeAddressForm(QObject* owner, const std::optional<state::Ref>& ref,
                         const QList<domain::Address>& addresses, const QVariant& addressId,
                         feature::cart::AddressSave save) {
    if (!ref) {
        return nullptr;
    }
    std::optional<domain::Address> existing;
    // A null or undefined id asks for a new address. With ids 3 and 7, asking for 7 edits that
    // address and asking for 9 starts an empty form.
    if (addressId.isValid() && !addressId.isNull()) {
        for (const domain::Address& a : addresses) {
            if (a.id == addressId.toLongLong()) {
                existing = a;
            }
        }
    }
    auto* form = new feature::cart::AddressForm(*ref, existing, std::move(save), owner);
    // Not waited for: the sheet opens at once and the provinces arrive later.
    core::runDetached(form->loadProvinces(), "provinces");
    return form;
}

// Decides where checkout goes next. With an intent there is still a payment to make, so the
// payment page opens; without one the order is done and its own page opens.
QCoro::Task<> payAndHandOver(QPointer<CheckoutActions> actions,
                             std::shared_ptr<feature::cart::CheckoutController> checkout) {
    auto payTask = checkout->pay();
    const auto outcome = co_await std::move(payTask);
    // The page may have closed during the wait, and a failed payment has no outcome. In both cases
    // there is nowhere to go.
    if (!actions || !outcome) {
        co_return;
    }
    if (outcome->intent) {
        actions->pay(*outcome->intent, outcome->orderNumber);
    } else {
        actions->paid(outcome->orderNumber);
    }
}

} // namespace

CartActions::CartActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        // The cart controller is fetched once and kept for the page's life; its state changes are
        // passed on to QML as `changed`.
        cart_ = ref()->read(feature::cart::cartProvider);
        coupon_ = ref()->read(feature::cart::appliedCouponProvider);
        connect(cart_.get(), &feature::cart::CartController::stateChanged, this,
                &CartActions::changed);
    }
}

// Made anew from the current state on each read. No cart and no failure both give a ZuvoFailure
// around null.
ui::ZuvoFailure CartActions::failure() const {
    return ui::ZuvoFailure(cart_ ? cart_->state().failure : nullptr);
}

CheckoutActions::CheckoutActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        checkout_ = ref()->read(feature::cart::checkoutProvider);
        connect(checkout_.get(), &feature::cart::CheckoutController::stateChanged, this,
                &CheckoutActions::changed);
    }
}

ui::ZuvoFailure CheckoutActions::failure() const {
    return ui::ZuvoFailure(checkout_ ? checkout_->state().failure : nullptr);
}

void CheckoutActions::payNow() {
    // isPlacing stops a second click from placing the order twice.
    if (checkout_ && !checkout_->state().isPlacing) {
        payAndHandOver(QPointer(this), checkout_);
    }
}

QObject* CheckoutActions::addressForm(const QVariant& addressId) {
    if (!checkout_) {
        return nullptr;
    }
    // The form holds this function for as long as it is open. A weak pointer keeps it from
    // extending the controller's life.
    std::weak_ptr<feature::cart::CheckoutController> weak = checkout_;
    auto save = [weak](domain::AddressDraft draft,
                       std::optional<qint64> id) -> QCoro::Task<core::FailurePtr> {
        // The lock lasts until the coroutine ends, so the controller can't go away during the
        // save. `weak` belongs to the lambda and is used only before the first wait.
        auto checkout = weak.lock();
        if (!checkout) {
            co_return core::FailurePtr{};
        }
        // An id means an existing address is edited; none means a new one is added.
        if (id) {
            auto editTask = checkout->editAddress(*id, std::move(draft));
            co_return co_await std::move(editTask);
        }
        auto addTask = checkout->addAddress(std::move(draft));
        co_return co_await std::move(addTask);
    };
    // The addresses are those known at this moment; the form is built from a copy of the matching
    // one.
    return makeAddressForm(this, ref(), checkout_->state().addresses, addressId, save);
}

AddressBookActions::AddressBookActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        book_ = ref()->read(feature::cart::addressBookProvider);
        connect(book_.get(), &feature::cart::AddressBookController::stateChanged, this,
                &AddressBookActions::changed);
    }
}

ui::ZuvoFailure AddressBookActions::failure() const {
    return ui::ZuvoFailure(book_ ? book_->state().failure : nullptr);
}

QObject* AddressBookActions::addressForm(const QVariant& addressId) {
    if (!book_) {
        return nullptr;
    }
    std::weak_ptr<feature::cart::AddressBookController> weak = book_;
    auto save = [weak](domain::AddressDraft draft,
                       std::optional<qint64> id) -> QCoro::Task<core::FailurePtr> {
        auto book = weak.lock();
        if (!book) {
            co_return core::FailurePtr{};
        }
        // One call covers both cases here: the book takes the optional id and the draft together,
        // where checkout has separate edit and add calls.
        auto saveTask = book->save(std::move(draft), id);
        co_return co_await std::move(saveTask);
    };
    return makeAddressForm(this, ref(), book_->state().addresses, addressId, save);
}

// The location carries only the payment's uuid; the intent and order number travel beside it, and
// PaymentActions reads them through handoff(). Replacing keeps the back step from returning to a
// checkout whose order is already placed.
void CheckoutActions::pay(const domain::PaymentIntent& intent, const QString& orderNumber) {
    replace(ZuvoRoutes::payment(intent.paymentUuid),
            domain::PaymentHandoff{intent, orderNumber, false});
}

void CheckoutActions::paid(const QString& orderNumber) {
    replace(ZuvoRoutes::order(orderNumber));
}

PaymentActions::PaymentActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        const auto member = feature::orders::paymentProvider(param("uuid"));
        // Held as a member so the payment stays watched until the page goes; the subscription
        // comes before the read.
        watching_ = ref()->subscribe(member, [](const auto&) {});
        payment_ = ref()->read(member);
    }
}

// The handoff is absent when the page was reached by location alone, and the payment then counts
// as one for an order.
bool PaymentActions::isTopUp() const {
    const auto carried = handoff<domain::PaymentHandoff>();
    return carried && carried->isTopUp;
}

// The handoff may be none; the controller gets it as it is and must cope with only the uuid.
void PaymentActions::start() {
    if (payment_) {
        payment_->start(handoff<domain::PaymentHandoff>());
    }
}

// A wallet top-up has no order to show, so it ends at the wallet; other payments end at their
// order.
void PaymentActions::result(const QString& orderReference) {
    if (isTopUp()) {
        leaveTopUp();
    } else {
        go(ZuvoRoutes::order(orderReference));
    }
}

void PaymentActions::backToShop() {
    if (isTopUp()) {
        leaveTopUp();
    } else {
        go(QStringLiteral("/parts"));
    }
}

void PaymentActions::leaveTopUp() {
    if (ref()) {
        // Drops the cached wallet before going there, so the wallet page reads a new balance and
        // not the one from before the payment.
        ref()->invalidate(feature::wallet::walletProvider);
    }
    go(QStringLiteral("/wallet"));
}

QuizActions::QuizActions(ui::PageHost& host) : ui::PageActions(host) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    // Text in "id" that is not a number converts to quiz 0.
    controller_ = ref->read(feature::learn::quizProvider(param("id").toLongLong()));
    available_ = ref->read(feature::learn::quizRepositoryProvider) != nullptr;
    try {
        exit_ = ref->read(appExitProvider);
    } catch (const state::UnimplementedError&) {
        // No exit guard where the program has no exit handshake.
    }
    connect(controller_.get(), &feature::learn::QuizController::stateChanged, this,
            &QuizActions::followStage);
    // The signal tells only of later changes. If the controller is already in a sitting, this call
    // makes its paper.
    followStage();
}

QuizActions::~QuizActions() {
    // The paper uses the controller and the exit guard. Deleting it here puts it before those
    // members; left to the QObject parent, it would go after them. Deleting null does nothing.
    delete paper_.data();
}

QObject* QuizActions::quiz() const {
    return controller_.get();
}

QObject* QuizActions::paper() const {
    return paper_.data();
}

// Keeps one paper for one sitting: made when the sitting starts and dropped when it ends. Other
// state changes during the sitting leave it alone, so answers held by the paper are not lost.
void QuizActions::followStage() {
    const auto& state = controller_->state();
    // The stage alone is not enough; a sitting without an attempt gets no paper.
    const bool sitting = state.stage == feature::learn::QuizStage::sitting && state.attempt;
    if (sitting && !paper_) {
        paper_ = new QuizPaper(controller_, exit_, {}, this);
        emit paperChanged();
    } else if (!sitting && paper_) {
        // Not at once: the paper may be the one that submitted.
        paper_->deleteLater();
        // Cleared now although the object lives a little longer, so QML lets go of it and a new
        // sitting can make its own paper.
        paper_ = nullptr;
        emit paperChanged();
    }
}

ProfileFormActions::ProfileFormActions(ui::PageHost& host, bool firstRun)
    : ui::PageActions(host), firstRun_(firstRun) {
    if (ref()) {
        form_ =
            ref()->subscribe(feature::auth::profileFormProvider,
                             [this](const std::shared_ptr<feature::auth::ProfileFormController>&) {
                                 // The new controller isn't stored: form() reads the provider
                                 // again when QML reacts to the signal.
                                 emit formChanged();
                             });
    }
}

// Ends both uses of the form. An edit returns to the page before it; a first run continues to
// where the user was heading, or to the dashboard if no place was kept.
void ProfileFormActions::done(const domain::UserProfile& profile) {
    if (ref()) {
        // The saved profile goes straight into the shared state, so pages that read it need no new
        // request.
        ref()->read(profileProvider)->setState(profile);
    }
    if (!firstRun_) {
        leaveEdit();
        return;
    }
    ui::PageSession* session = this->session();
    // Taken before the session hears of the profile: that can change the session, and a session
    // change runs the redirect rules again.
    std::optional<QString> intent = session ? session->takeIntent() : std::nullopt;
    if (session) {
        session->profileCompleted(profile.profileCompleted);
    }
    go(intent.value_or(QStringLiteral("/dashboard")));
}

QObject* ProfileFormActions::form() const {
    return ref() ? ref()->read(feature::auth::profileFormProvider).get() : nullptr;
}

namespace {

QCoro::Task<> saveProfile(QPointer<ProfileFormActions> actions,
                          std::shared_ptr<feature::auth::ProfileFormController> form, QString name,
                          QString email) {
    auto saveTask = form->save(std::move(name), std::move(email));
    const bool saved = co_await std::move(saveTask);
    // Leaves the form only when the save succeeded and gave a profile; otherwise the user stays
    // and can correct the input.
    if (saved && actions && form->state().profile) {
        actions->done(*form->state().profile);
    }
}

QCoro::Task<> askForCode(QPointer<PhoneActions> actions,
                         std::shared_ptr<feature::auth::AuthFlowController> flow, QString typed) {
    auto requestTask = flow->requestCode(std::move(typed));
    const bool sent = co_await std::move(requestTask);
    // A refused request keeps the phone page open; the code page is reached only once a code was
    // sent.
    if (sent && actions) {
        actions->codeSent();
    }
}

} // namespace

void ProfileFormActions::submit(const QString& name, const QString& email) {
    if (!ref()) {
        return;
    }
    auto form = ref()->read(feature::auth::profileFormProvider);
    // A second press during a save is dropped, so the same profile isn't sent twice.
    if (!form->state().saving) {
        saveProfile(QPointer(this), form, name, email);
    }
}

// Serves several settings pages. `channels` is true only for the notifications page, so the others
// don't read the notification settings provider just by opening.
SettingsActions::SettingsActions(ui::PageHost& host, bool channels) : ui::PageActions(host) {
    if (ref()) {
        connect(ref()->read(profileProvider).get(), &ProfileController::changed, this,
                &SettingsActions::onAccountChanged);
        if (channels) {
            connect(ref()->read(feature::settings::notificationSettingsProvider).get(),
                    &feature::settings::NotificationSettingsController::stateChanged, this,
                    &SettingsActions::channelsChanged);
        }
    }
}

ui::ZuvoFailure SettingsActions::channelsFailure() const {
    // The cast gives null for a null pointer, so a page without a ref also ends up with an empty
    // failure.
    auto* c = qobject_cast<feature::settings::NotificationSettingsController*>(channels());
    return ui::ZuvoFailure(c ? c->state().failure : nullptr);
}

QObject* SettingsActions::palette() const {
    return ref() ? ref()->read(feature::settings::paletteProvider).get() : nullptr;
}

bool SettingsActions::onAccount() const {
    return ref() && ref()->read(feature::settings::paletteAccountProvider);
}

QObject* SettingsActions::channels() const {
    return ref() ? ref()->read(feature::settings::notificationSettingsProvider).get() : nullptr;
}

QObject* SettingsActions::privacy() const {
    return ref() ? ref()->read(feature::settings::privacyProvider).get() : nullptr;
}

QObject* PhoneActions::flow() const {
    return ref() ? ref()->read(feature::auth::authFlowProvider).get() : nullptr;
}

void PhoneActions::submit(const QString& typed) {
    if (!ref()) {
        return;
    }
    auto flow = ref()->read(feature::auth::authFlowProvider);
    // While the flow is busy another press is dropped, so one press asks for one code.
    if (!flow->state().busy) {
        askForCode(QPointer(this), flow, typed);
    }
}

QObject* OtpActions::flow() const {
    return ref() ? ref()->read(feature::auth::authFlowProvider).get() : nullptr;
}

void ProfileFormActions::cancel() {
    leaveEdit();
}

// Pops when there is a page below; if the edit page was opened directly, the profile page takes
// its place.
void ProfileFormActions::leaveEdit() {
    backTo(QStringLiteral("/profile"));
}

OrderLabelsWatch::OrderLabelsWatch(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        // The callback ignores the value it gets: labels() reads the provider again and wraps the
        // current set.
        labels_ = ref()->subscribe(feature::orders::orderLabelsProvider,
                                   [this](const domain::EnumLabels&) { emit labelsChanged(); });
    }
}

feature::orders::OrderLabels OrderLabelsWatch::labels() const {
    if (!ref()) {
        return {};
    }
    return feature::orders::OrderLabels(ref()->read(feature::orders::orderLabelsProvider));
}

QObject* OrdersActions::orders() const {
    return ref() ? ref()->read(feature::orders::ordersProvider).get() : nullptr;
}

// Brings the list up to date when the page is entered. A list that is already loading is left
// alone, so the first visit doesn't load twice.
void OrdersActions::enter() {
    if (!ref()) {
        return;
    }
    // Comes first so QML reads `orders` again and is bound to the current controller before the
    // refresh changes its state.
    emit ordersChanged();
    auto list = ref()->read(feature::orders::ordersProvider);
    if (!list->state().isLoading) {
        list->refresh();
    }
}

void OrdersActions::openOrder(const QString& number) {
    push(ZuvoRoutes::order(number));
}

OrderActions::OrderActions(ui::PageHost& host) : OrderLabelsWatch(host) {
    if (ref()) {
        const auto member = feature::orders::orderProvider(param("number"));
        // The subscription is made before the read and kept, so this order's controller stays
        // watched while the page is open.
        watching_ = ref()->subscribe(member, [](const auto&) {});
        order_ = ref()->read(member);
    }
}

void OrderActions::contactSupport(const QString& orderNumber) {
    go(ZuvoRoutes::supportForOrder(orderNumber));
}

QObject* DownloadsActions::screen() const {
    // Downloads must work without account state too, so the container serves when there is no ref;
    // only when both are missing is the screen null.
    if (ref()) {
        return ref()->read(downloadsScreenProvider).get();
    }
    state::ProviderContainer* container = this->container();
    return container ? container->read(downloadsScreenProvider).get() : nullptr;
}

void OrderActions::copyTrackingCode(const QString& code) {
    QGuiApplication::clipboard()->setText(code);
    // The code is copied either way; only the message needs a ref.
    if (ref()) {
        ref()
            ->read(ui::snackQueueProvider)
            ->announce(QStringLiteral("کد رهگیری کپی شد"), QString());
    }
}

void DownloadsActions::openDownload(const QString& courseSlug, qint64 lessonId) {
    push(ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

CertificatesActions::CertificatesActions(ui::PageHost& host) : ui::PageActions(host) {
    if (!ref()) {
        return;
    }
    // A copy, because the callbacks below capture it by value and then don't depend on this page's
    // own member.
    const state::Ref ref = *this->ref();
    auto sink = ref.read(feature::profile::certificateSinkProvider);
    downloads_ = new CertificateDownloads(
        ref.read(feature::profile::certificateRepositoryProvider), sink,
        [ref](const QString& serial) -> std::optional<domain::Certificate> {
            // The list is searched at the time of the download, so a serial is matched against the
            // current certificates. The result is copied out, as the pointer goes into the
            // controller's state.
            const auto* found =
                ref.read(feature::profile::certificatesProvider)->state().find(serial);
            return found ? std::optional(*found) : std::nullopt;
        },
        [ref, sink](const QString& path) {
            // The snack offers to show the saved file. The action may run after the page has
            // closed, so it captures the sink and the path and not the page.
            ref.read(ui::snackQueueProvider)->announceSaved([sink, path] {
                core::runDetached(
                    [](std::shared_ptr<data::AttachmentSink> s, QString p) -> QCoro::Task<> {
                        auto revealTask = s->reveal(std::move(p));
                        co_await std::move(revealTask);
                    }(sink, path),
                    "reveal a saved certificate");
            });
        },
        this);
    // Kept while the page is shown: a reset (another account) gives the page the new list.
    list_ = ref.subscribe(
        feature::profile::certificatesProvider,
        [this](const std::shared_ptr<feature::profile::CertificatesController>& now) {
            // Compared by object, so only a new controller makes QML bind again; changes inside
            // the same one are not announced from here.
            if (now != certificates_) {
                certificates_ = now;
                emit certificatesChanged();
            }
        },
        true);
}

QObject* CertificatesActions::certificates() const {
    return certificates_.get();
}

void CertificatesActions::openCourse(const QString& slug) {
    push(ZuvoRoutes::course(slug));
}

WorkshopActions::WorkshopActions(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
        screen_ =
            new feature::dashboard::WorkshopScreenModel(*ref(), param("id").toLongLong(), {}, this);
    }
}

void WorkshopActions::openLesson(const QString& courseSlug, qint64 lessonId) {
    push(ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

// Made on the first read and kept. When making it fails, page_ stays as it was, so the next read
// tries again.
QObject* LessonPlayerActions::page() {
    if (!page_ && ref()) {
        try {
            auto* model =
                new LessonPageModel(*ref(), param("course"), param("lesson").toLongLong(), this);
            connect(model, &LessonPageModel::openRequested, this, &LessonPlayerActions::openLesson);
            page_ = model;
        } catch (const std::exception&) {
            // A port the composition root left unbound: the page stays empty.
        }
    }
    return page_;
}

// Moving between lessons replaces the player page, so one back step leaves the player however many
// lessons were opened.
void LessonPlayerActions::openLesson(qint64 lessonId) {
    replace(ZuvoRoutes::lesson(param("course"), QString::number(lessonId)));
}

// Only tells the session. Nothing navigates here; a session change runs the router's redirect
// rules, which choose the next page.
void OtpActions::signedIn() {
    if (ui::PageSession* session = this->session()) {
        session->signedIn();
    }
}

// From here on, each constant ties a QML file to the object made for it. A wrong URL is not caught
// when compiling, only when the page loads.
const ui::PageType dashboardPage{"qrc:/qt/qml/Zuvo/Desktop/DashboardDesktopScreen.qml",
                                 &ui::makePage<DashboardActions>};
const ui::PageType myCoursesPage{"qrc:/qt/qml/Zuvo/Desktop/MyCoursesDesktopScreen.qml",
                                 &ui::makePage<MyCoursesActions>};
const ui::PageType coursesPage{"qrc:/qt/qml/Zuvo/Desktop/CoursesDesktopScreen.qml",
                               &ui::makePage<CoursesActions>};
const ui::PageType courseDetailPage{"qrc:/qt/qml/Zuvo/Desktop/CourseDetailDesktopScreen.qml",
                                    &ui::makePage<CourseDetailActions>};
const ui::PageType lessonPage{"qrc:/qt/qml/Zuvo/Desktop/LessonPlayerDesktopScreen.qml",
                              &ui::makePage<LessonPlayerActions>};
const ui::PageType partsPage{"qrc:/qt/qml/Zuvo/Desktop/PartsDesktopScreen.qml",
                             &ui::makePage<PartsActions>};
const ui::PageType partDetailPage{"qrc:/qt/qml/Zuvo/Desktop/PartDetailScreen.qml",
                                  &ui::makePage<PartDetailActions>};
const ui::PageType cartPage{"qrc:/qt/qml/Zuvo/Desktop/CartDesktopScreen.qml",
                            &ui::makePage<CartActions>};
const ui::PageType checkoutPage{"qrc:/qt/qml/Zuvo/Desktop/CheckoutDesktopScreen.qml",
                                &ui::makePage<CheckoutActions>};
const ui::PageType paymentPage{"qrc:/qt/qml/Zuvo/Desktop/PaymentDesktopScreen.qml",
                               &ui::makePage<PaymentActions>};
// Uses the same screen as profileSetupPage; the false makes saving or cancelling lead back to the
// profile.
const ui::PageType profileEditPage{
    "qrc:/qt/qml/Zuvo/Desktop/ProfileFormScreen.qml",
    [](ui::PageHost& host) -> ui::PageActions* { return new ProfileFormActions(host, false); }};
const ui::PageType ordersPage{"qrc:/qt/qml/Zuvo/Desktop/OrdersDesktopScreen.qml",
                              &ui::makePage<OrdersActions>};
const ui::PageType orderPage{"qrc:/qt/qml/Zuvo/Desktop/OrderDesktopScreen.qml",
                             &ui::makePage<OrderActions>};
const ui::PageType addressesPage{"qrc:/qt/qml/Zuvo/Desktop/AddressBookScreen.qml",
                                 &ui::makePage<AddressBookActions>};
const ui::PageType downloadsPage{"qrc:/qt/qml/Zuvo/Desktop/DownloadsDesktopScreen.qml",
                                 &ui::makePage<DownloadsActions>};
const ui::PageType certificatesPage{"qrc:/qt/qml/Zuvo/Desktop/CertificatesDesktopScreen.qml",
                                    &ui::makePage<CertificatesActions>};
const ui::PageType appearancePage{
    "qrc:/qt/qml/Zuvo/Desktop/AppearanceScreen.qml",
    [](ui::PageHost& host) -> ui::PageActions* { return new SettingsActions(host, false); }};
// The one settings page that passes true, so channel changes reach it through channelsChanged.
const ui::PageType notificationsPage{
    "qrc:/qt/qml/Zuvo/Desktop/NotificationsScreen.qml",
    [](ui::PageHost& host) -> ui::PageActions* { return new SettingsActions(host, true); }};
const ui::PageType privacyPage{
    "qrc:/qt/qml/Zuvo/Desktop/PrivacyScreen.qml",
    [](ui::PageHost& host) -> ui::PageActions* { return new SettingsActions(host, false); }};
const ui::PageType workshopPage{"qrc:/qt/qml/Zuvo/Desktop/WorkshopScreen.qml",
                                &ui::makePage<WorkshopActions>};
const ui::PageType quizPage{"qrc:/qt/qml/Zuvo/Desktop/QuizDesktopScreen.qml",
                            &ui::makePage<QuizActions>};
const ui::PageType phonePage{"qrc:/qt/qml/Zuvo/Desktop/PhoneScreen.qml",
                             &ui::makePage<PhoneActions>};
const ui::PageType otpPage{"qrc:/qt/qml/Zuvo/Desktop/OtpScreen.qml", &ui::makePage<OtpActions>};
// The true marks the first run: saving completes the session's profile and goes on to the kept
// destination.
const ui::PageType profileSetupPage{
    "qrc:/qt/qml/Zuvo/Desktop/ProfileFormScreen.qml",
    [](ui::PageHost& host) -> ui::PageActions* { return new ProfileFormActions(host, true); }};

} // namespace zuvo::desktop
