#include "zuvo_feature_parts/src/part_detail_page.h"
#include "zuvo_ui/src/snack_queue.h"

#include "zuvo_core/src/routes.h"
#include "zuvo_feature_parts/src/part_detail_model.h"
#include "zuvo_feature_parts/src/part_detail_providers.h"
#include "zuvo_feature_parts/src/parts_pages.h"
#include "zuvo_feature_parts/src/parts_providers.h"
#include "zuvo_state/src/container.h"

namespace zuvo::feature::parts {

struct PartDetailPage::Watch {
    PartDetailModel* model = nullptr;
    state::Subscription controller;
};

PartDetailPage::PartDetailPage(ui::PageHost& host)
    : ui::PageObject(host), watch_(std::make_unique<Watch>()) {}

// Made when the page first asks, like the parts page's.
PartDetailModel* PartDetailPage::model() {
    state::ProviderContainer* container = this->container();
    if (watch_->model || !container) {
        return watch_->model;
    }
    const auto member = partDetailProvider(param("sku"));
    watch_->controller = container->listen(member, [](const auto&) {});
    auto* model = new PartDetailModel(container->read(member), this);
    model->setSnack(container->read(ui::snackQueueProvider));
    watch_->model = model;
    connect(model, &PartDetailModel::signInWanted, this, &PartDetailPage::signIn);
    return model;
}

PartDetailPage::~PartDetailPage() = default;

PartDetailModel* PartDetailPage::detail() const {
    return const_cast<PartDetailPage*>(this)->model();
}

void PartDetailPage::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

const ui::PageType partDetailPage{"qrc:/qt/qml/Zuvo/Feature/Parts/PartDetailScreen.qml",
                                  &ui::makePage<PartDetailPage>};

} // namespace zuvo::feature::parts
