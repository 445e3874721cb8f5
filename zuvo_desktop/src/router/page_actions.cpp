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
#include "zuvo_desktop/src/views/parts/part_detail_model.h"
#include "zuvo_desktop/src/views/parts/parts_screen_model.h"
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

const ui::PageType partsPage{"qrc:/qt/qml/Zuvo/Desktop/PartsDesktopScreen.qml",
                             &ui::makePage<PartsActions>};
const ui::PageType partDetailPage{"qrc:/qt/qml/Zuvo/Desktop/PartDetailScreen.qml",
                                  &ui::makePage<PartDetailActions>};

} // namespace zuvo::desktop
