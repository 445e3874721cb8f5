#include "zuvo_feature_parts/src/parts_page.h"
#include "zuvo_ui/src/snack_queue.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_parts/src/parts_pages.h"
#include "zuvo_feature_parts/src/parts_providers.h"
#include "zuvo_feature_parts/src/parts_screen_model.h"
#include "zuvo_state/src/container.h"

namespace zuvo::feature::parts {

struct PartsPage::Watch {
    PartsScreenModel* model = nullptr;
    state::Subscription categories;
};

PartsPage::PartsPage(ui::PageHost& host)
    : ui::PageObject(host), watch_(std::make_unique<Watch>()) {}

// Made when the page first asks: the first page is routed before the container is handed to
// the router.
PartsScreenModel* PartsPage::model() {
    state::ProviderContainer* container = this->container();
    if (watch_->model || !container) {
        return watch_->model;
    }
    auto* model = new PartsScreenModel(container->read(partsProvider), this);
    model->setSnack(container->read(ui::snackQueueProvider));
    watch_->model = model;
    watch_->categories = container->listen(
        partCategoriesProvider,
        [model](const auto& cell) {
            model->setCategories(cell->value().valueOr(QList<domain::PartCategory>{}));
        },
        true);
    connect(model, &PartsScreenModel::navigate, this,
            [this](const QString& location) { replace(location); });
    connect(model, &PartsScreenModel::openPart, this, &PartsPage::openPart);
    connect(model, &PartsScreenModel::signInWanted, this, &PartsPage::signIn);
    // The location's filters and the account follow the page.
    const auto sync = [this, model] {
        model->setSignedIn(signedIn());
        model->setQuery(query());
    };
    connect(this, &ui::PageObject::locationChanged, model, sync);
    connect(this, &ui::PageObject::signedInChanged, model, sync);
    sync();
    return model;
}

PartsPage::~PartsPage() = default;

PartsScreenModel* PartsPage::page() const {
    return const_cast<PartsPage*>(this)->model();
}

void PartsPage::openPart(const QString& sku) {
    push(core::ZuvoRoutes::part(sku));
}

const ui::PageType partsPage{"qrc:/qt/qml/Zuvo/Feature/Parts/PartsDesktopScreen.qml",
                             &ui::makePage<PartsPage>};

} // namespace zuvo::feature::parts
