/*
 * Turns a PartDetailState into the values a part page binds to, and passes the page's taps on to
 * the controller. Each stateChanged ends in show(), which copies the state, refills the two row
 * lists, emits changed and then lets the feedback member announce. The getters compute from that
 * copy at each read and fall back to empty text, zero or a neutral value while there is no part.
 * Taps run controller methods through core::runOn, and their effect returns as a new state.
 */
#include "zuvo_feature_parts/src/part_detail_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_parts/src/part_detail_rows.h"
#include "zuvo_feature_parts/src/parts_copy.h"
#include "zuvo_feature_parts/src/parts_pages.h"
#include "zuvo_state/src/container.h"
#include "zuvo_ui/src/snack_queue.h"

#include <cmath>

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartStockState;

// The router makes the page again once the container is there: the first page is routed
// before it.
PartDetailPage::PartDetailPage(ui::PageHost& host)
    : ui::PageObject(host), specs_(this), courses_(this) {
    // With no container the constructor stops here: controller_ stays null and the page shows a
    // default state until show() is given one.
    state::ProviderContainer* container = this->container();
    if (!container) {
        return;
    }
    feedback_.setSnack(container->read(ui::snackQueueProvider));
    const auto member = partDetailProvider(param("sku"));
    // The callback is empty because updates arrive through stateChanged below; the subscription
    // matters for being held in watch_ as long as the page lives.
    watch_ = container->listen(member, [](const auto&) {});
    controller_ = container->read(member);
    // The controller may already hold a loaded part, so its present state is taken at once instead
    // of waiting for the next stateChanged.
    state_ = controller_->state();
    showLists();
    connect(controller_.get(), &PartDetailController::stateChanged, this,
            [this] { show(controller_->state()); });
    feedback_.announce(this, controller_);
}

PartDetailPage::~PartDetailPage() = default;

void PartDetailPage::show(const PartDetailState& state) {
    state_ = state;
    // The state and both lists are in place before changed is emitted, since bindings read the
    // getters again during the emit.
    showLists();
    emit changed();
    feedback_.announce(this, controller_);
}

const domain::PartSummary* PartDetailPage::summary() const {
    // The pointer leads into state_, so it holds only until the next show(); fetch it anew rather
    // than keeping it.
    return state_.part ? &state_.part->summary : nullptr;
}

QString PartDetailPage::name() const {
    return summary() ? summary()->name : QString();
}

QString PartDetailPage::trail() const {
    return state_.part ? state_.part->trail().join(QStringLiteral(" › ")) : QString();
}

QString PartDetailPage::brand() const {
    return summary() ? summary()->brand.name : QString();
}

QString PartDetailPage::sku() const {
    // Until the part arrives, the sku held by the state itself is shown.
    return summary() ? summary()->sku : state_.sku;
}

int PartDetailPage::ratingCount() const {
    return summary() ? summary()->ratingCount : 0;
}

int PartDetailPage::ratingStars() const {
    // Halves round away from zero, so 4.5 gives 5 stars and 4.4 gives 4, while ratingText keeps
    // the decimal.
    return summary() ? int(std::lround(summary()->ratingAvg)) : 0;
}

QString PartDetailPage::ratingText() const {
    return summary() ? Fa::decimal(summary()->ratingAvg, 1) : QString();
}

QString PartDetailPage::ratingCountText() const {
    return QStringLiteral("(") + Fa::number(ratingCount()) + QStringLiteral(")");
}

QString PartDetailPage::priceText() const {
    return summary() ? Fa::toman(summary()->price, {true, true}) : QString();
}

QString PartDetailPage::compareText() const {
    const auto* s = summary();
    if (!s || !s->isDiscounted || !s->compareAtPrice) {
        return {};
    }
    return Fa::toman(*s->compareAtPrice, {true, true});
}

QString PartDetailPage::stockLabel() const {
    return summary() ? partStockLabel(summary()->stock) : QString();
}

QString PartDetailPage::stockColor() const {
    return partStockColor(summary() ? summary()->stock : PartStockState(PartStockState::unknown));
}

void PartDetailPage::showLists() {
    // Without a part both lists are emptied, so rows of an earlier state don't linger.
    specs_.set(state_.part ? partSpecRows(*state_.part) : QList<PartKeyedText>{});
    courses_.set(state_.part ? partCourseRows(*state_.part) : QList<PartCourseLink>{});
}

QString PartDetailPage::description() const {
    if (!state_.part || !state_.part->description) {
        return {};
    }
    // Text of blanks alone counts as no description; other text is returned with its outer spaces
    // intact.
    return state_.part->description->trimmed().isEmpty() ? QString() : *state_.part->description;
}

QStringList PartDetailPage::images() const {
    QStringList out;
    if (state_.part) {
        for (const auto& image : state_.part->images) {
            out.append(image.url);
        }
    }
    return out;
}

QString PartDetailPage::action() const {
    const auto* s = summary();
    if (!s) {
        return {};
    }
    // Being purchasable is tested before stock, so a purchasable part with unknown stock still
    // offers "add". Only a part that can't be bought and whose stock is unknown offers nothing.
    if (s->isPurchasable) {
        return QStringLiteral("add");
    }
    return s->stock == PartStockState::unknown ? QString() : QStringLiteral("restock");
}

QString PartDetailPage::actionLabel() const {
    const QString a = action();
    if (a == QLatin1String("add")) {
        return state_.addedToCart ? QStringLiteral("در سبد خرید") : QStringLiteral("افزودن به سبد");
    }
    if (a == QLatin1String("restock")) {
        return state_.requested ? QStringLiteral("درخواست ثبت شد")
                                : QStringLiteral("درخواست موجودی");
    }
    return {};
}

bool PartDetailPage::actionable() const {
    const QString a = action();
    // The two actions are held back by different flags: "add" by a running write, so it can be
    // used again after a success, and "restock" by a request already made.
    return (a == QLatin1String("add") && !state_.isWriting) ||
           (a == QLatin1String("restock") && !state_.requested);
}

void PartDetailPage::addToCart() {
    // A signed-out tap only opens the sign-in page; no write starts, and the tap is not kept for
    // later.
    if (!signedIn()) {
        signIn();
        return;
    }
    core::runOn(controller_, &PartDetailController::addToCart, "part add to cart");
}

void PartDetailPage::restock() {
    core::runOn(controller_, &PartDetailController::requestRestock, "part restock");
}

void PartDetailPage::retry() {
    core::runOn(controller_, &PartDetailController::refresh, "part retry");
}

QString PartDetailPage::galleryPage(int position, int count) const {
    return PartsCopy::galleryPage(position, count);
}

void PartDetailPage::openCourse(const QString& slug) {
    push(core::ZuvoRoutes::course(slug));
}

const ui::PageType partDetailPage{"qrc:/qt/qml/Zuvo/Feature/Parts/PartDetailScreen.qml",
                                  &ui::makePage<PartDetailPage>};

} // namespace zuvo::feature::parts
