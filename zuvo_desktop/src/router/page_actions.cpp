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
#include "zuvo_desktop/src/views/downloads/downloads_providers.h"
#include "zuvo_desktop/src/views/parts/part_detail_model.h"
#include "zuvo_desktop/src/views/parts/parts_screen_model.h"
#include "zuvo_desktop/src/views/player/lesson_page_model.h"
#include "zuvo_desktop/src/views/quiz/quiz_paper.h"
#include "zuvo_feature_auth/src/auth_providers.h"
#include "zuvo_feature_cart/src/address_form.h"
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

}

namespace {

QCoro::Task<> reloadCart(std::shared_ptr<feature::cart::CartController> cart) {
    auto refreshTask = cart->refresh();
    co_await std::move(refreshTask);
}

// After a cart write from a page: the shell's cart (its badge) loads again.
std::function<void()> cartReload(state::ProviderContainer* container) {
    return [container] {
        core::runDetached(reloadCart(container->read(feature::cart::cartProvider)), "cart reload");
    };
}

} // namespace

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
    if (watch_->model || !container) {
        return watch_->model;
    }
    auto* model = new PartsScreenModel(container->read(feature::parts::partsProvider), this);
    model->setAfterCartWrite(cartReload(container));
    watch_->model = model;
    watch_->categories = container->listen(
        feature::parts::partCategoriesProvider,
        [model](const auto& cell) {
            model->setCategories(cell->value().valueOr(QList<domain::PartCategory>{}));
        },
        true);
    connect(model, &PartsScreenModel::navigate, this,
            [this](const QString& location) { replace(location); });
    connect(model, &PartsScreenModel::openPart, this, &PartsActions::openPart);
    connect(model, &PartsScreenModel::signInWanted, this, &PartsActions::signIn);
    return model;
}

PartsActions::~PartsActions() = default;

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
    const auto member = feature::parts::partDetailProvider(param("sku"));
    watch_->controller = container->listen(member, [](const auto&) {});
    auto* model = new PartDetailModel(container->read(member), this);
    model->setAfterCartWrite(cartReload(container));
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
    if (addressId.isValid() && !addressId.isNull()) {
        for (const domain::Address& a : addresses) {
            if (a.id == addressId.toLongLong()) {
                existing = a;
            }
        }
    }
    auto* form = new feature::cart::AddressForm(*ref, existing, std::move(save), owner);
    core::runDetached(form->loadProvinces(), "provinces");
    return form;
}

QCoro::Task<> payAndHandOver(QPointer<CheckoutActions> actions,
                             std::shared_ptr<feature::cart::CheckoutController> checkout) {
    auto payTask = checkout->pay();
    const auto outcome = co_await std::move(payTask);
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
        cart_ = ref()->read(feature::cart::cartProvider);
        coupon_ = ref()->read(feature::cart::appliedCouponProvider);
        connect(cart_.get(), &feature::cart::CartController::stateChanged, this,
                &CartActions::changed);
    }
}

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
    if (checkout_ && !checkout_->state().isPlacing) {
        payAndHandOver(QPointer(this), checkout_);
    }
}

QObject* CheckoutActions::addressForm(const QVariant& addressId) {
    if (!checkout_) {
        return nullptr;
    }
    std::weak_ptr<feature::cart::CheckoutController> weak = checkout_;
    auto save = [weak](domain::AddressDraft draft,
                       std::optional<qint64> id) -> QCoro::Task<core::FailurePtr> {
        auto checkout = weak.lock();
        if (!checkout) {
            co_return core::FailurePtr{};
        }
        if (id) {
            auto editTask = checkout->editAddress(*id, std::move(draft));
            co_return co_await std::move(editTask);
        }
        auto addTask = checkout->addAddress(std::move(draft));
        co_return co_await std::move(addTask);
    };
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
        auto saveTask = book->save(std::move(draft), id);
        co_return co_await std::move(saveTask);
    };
    return makeAddressForm(this, ref(), book_->state().addresses, addressId, save);
}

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
        watching_ = ref()->subscribe(member, [](const auto&) {});
        payment_ = ref()->read(member);
    }
}

bool PaymentActions::isTopUp() const {
    const auto carried = handoff<domain::PaymentHandoff>();
    return carried && carried->isTopUp;
}

void PaymentActions::start() {
    if (payment_) {
        payment_->start(handoff<domain::PaymentHandoff>());
    }
}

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
        ref()->invalidate(feature::wallet::walletProvider);
    }
    go(QStringLiteral("/wallet"));
}

QuizActions::QuizActions(ui::PageHost& host) : ui::PageActions(host) {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    controller_ = ref->read(feature::learn::quizProvider(param("id").toLongLong()));
    available_ = ref->read(feature::learn::quizRepositoryProvider) != nullptr;
    try {
        exit_ = ref->read(appExitProvider);
    } catch (const state::UnimplementedError&) {
        // No exit guard where the program has no exit handshake.
    }
    connect(controller_.get(), &feature::learn::QuizController::stateChanged, this,
            &QuizActions::followStage);
    followStage();
}

QuizActions::~QuizActions() {
    delete paper_.data();
}

QObject* QuizActions::quiz() const {
    return controller_.get();
}

QObject* QuizActions::paper() const {
    return paper_.data();
}

void QuizActions::followStage() {
    const auto& state = controller_->state();
    const bool sitting = state.stage == feature::learn::QuizStage::sitting && state.attempt;
    if (sitting && !paper_) {
        paper_ = new QuizPaper(controller_, exit_, {}, this);
        emit paperChanged();
    } else if (!sitting && paper_) {
        // Not at once: the paper may be the one that submitted.
        paper_->deleteLater();
        paper_ = nullptr;
        emit paperChanged();
    }
}

OrderLabelsWatch::OrderLabelsWatch(ui::PageHost& host) : ui::PageActions(host) {
    if (ref()) {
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

void OrdersActions::enter() {
    if (!ref()) {
        return;
    }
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
        watching_ = ref()->subscribe(member, [](const auto&) {});
        order_ = ref()->read(member);
    }
}

void OrderActions::contactSupport(const QString& orderNumber) {
    go(ZuvoRoutes::supportForOrder(orderNumber));
}

QObject* DownloadsActions::screen() const {
    if (ref()) {
        return ref()->read(downloadsScreenProvider).get();
    }
    state::ProviderContainer* container = this->container();
    return container ? container->read(downloadsScreenProvider).get() : nullptr;
}

void OrderActions::copyTrackingCode(const QString& code) {
    QGuiApplication::clipboard()->setText(code);
    if (ref()) {
        ref()
            ->read(ui::snackQueueProvider)
            ->announce(QStringLiteral("کد رهگیری کپی شد"), QString());
    }
}

void DownloadsActions::openDownload(const QString& courseSlug, qint64 lessonId) {
    push(ZuvoRoutes::lesson(courseSlug, QString::number(lessonId)));
}

}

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

void LessonPlayerActions::openLesson(qint64 lessonId) {
    replace(ZuvoRoutes::lesson(param("course"), QString::number(lessonId)));
}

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
const ui::PageType ordersPage{"qrc:/qt/qml/Zuvo/Desktop/OrdersDesktopScreen.qml",
                              &ui::makePage<OrdersActions>};
const ui::PageType orderPage{"qrc:/qt/qml/Zuvo/Desktop/OrderDesktopScreen.qml",
                             &ui::makePage<OrderActions>};
const ui::PageType addressesPage{"qrc:/qt/qml/Zuvo/Desktop/AddressBookScreen.qml",
                                 &ui::makePage<AddressBookActions>};
const ui::PageType downloadsPage{"qrc:/qt/qml/Zuvo/Desktop/DownloadsDesktopScreen.qml",
                                 &ui::makePage<DownloadsActions>};
const ui::PageType quizPage{"qrc:/qt/qml/Zuvo/Desktop/QuizDesktopScreen.qml",
                            &ui::makePage<QuizActions>};

} // namespace zuvo::desktop
