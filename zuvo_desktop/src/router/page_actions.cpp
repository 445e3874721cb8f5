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

}

QObject* DownloadsActions::screen() const {
    if (ref()) {
        return ref()->read(downloadsScreenProvider).get();
    }
    state::ProviderContainer* container = this->container();
    return container ? container->read(downloadsScreenProvider).get() : nullptr;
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
const ui::PageType downloadsPage{"qrc:/qt/qml/Zuvo/Desktop/DownloadsDesktopScreen.qml",
                                 &ui::makePage<DownloadsActions>};
const ui::PageType quizPage{"qrc:/qt/qml/Zuvo/Desktop/QuizDesktopScreen.qml",
                            &ui::makePage<QuizActions>};

} // namespace zuvo::desktop
