/*
 * Turns the controller's state into the words, colours, lists and flags the part page shows. A
 * copy of the state is taken at construction and on each stateChanged, and the getters compute
 * from that copy, which may hold no part yet. User actions go the other way, as coroutines of the
 * controller started here without being waited for; their results come back as another state.
 */
#include "zuvo_feature_parts/src/part_detail_model.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_tokens/src/palette.h"

#include <cmath>

namespace zuvo::feature::parts {

using core::Fa;
using domain::PartStockState;

// An unknown stock has no word, so the label is empty rather than a guess.
QString partStockLabel(PartStockState s) {
    switch (s) {
    case PartStockState::inStock:
        return QStringLiteral("موجود");
    case PartStockState::low:
        return QStringLiteral("موجودی کم");
    case PartStockState::outOfStock:
        return QStringLiteral("ناموجود");
    case PartStockState::unknown:
        break;
    }
    return {};
}

QString partStockColor(PartStockState s) {
    switch (s) {
    case PartStockState::inStock:
        return tokens::ZuvoNeutral::success().name();
    case PartStockState::low:
        return tokens::ZuvoPalette().colors().primaryDeep.name();
    case PartStockState::outOfStock:
        return tokens::ZuvoNeutral::danger().name();
    case PartStockState::unknown:
        break;
    }
    return QStringLiteral("transparent");
}

PartDetailModel::PartDetailModel(std::shared_ptr<PartDetailController> controller, QObject* parent)
    : QObject(parent), controller_(std::move(controller)),
      specs_([](const PartKeyedText& row) { return row.key; }, this),
      courses_([](const PartCourseLink& row) { return row.slug; }, this) {
    if (!controller_) {
        return;
    }
    // The present state is taken over before connecting, since what was published earlier raises
    // no new signal. The announcement below covers a notice already in it.
    state_ = controller_->state();
    showLists();
    connect(controller_.get(), &PartDetailController::stateChanged, this,
            [this] { show(controller_->state()); });
    feedback_.announce(this, controller_);
}

void PartDetailModel::show(const PartDetailState& state) {
    state_ = state;
    // The lists are refilled before changed() goes out, so whoever reacts to it finds them
    // matching the other values.
    showLists();
    emit changed();
    feedback_.announce(this, controller_);
}

// Points into state_, so the result is good only until the next show(); null while no part is
// loaded.
const domain::PartSummary* PartDetailModel::summary() const {
    return state_.part ? &state_.part->summary : nullptr;
}

QString PartDetailModel::name() const {
    return summary() ? summary()->name : QString();
}

QString PartDetailModel::trail() const {
    return state_.part ? state_.part->trail().join(QStringLiteral(" › ")) : QString();
}

QString PartDetailModel::brand() const {
    return summary() ? summary()->brand.name : QString();
}

QString PartDetailModel::sku() const {
    // Before the load, the sku the page was opened with stands in.
    return summary() ? summary()->sku : state_.sku;
}

int PartDetailModel::ratingCount() const {
    return summary() ? summary()->ratingCount : 0;
}

int PartDetailModel::ratingStars() const {
    // Rounds to whole stars, halves up: 4.5 gives 5 and 4.4 gives 4, while ratingText() keeps one
    // decimal.
    return summary() ? int(std::lround(summary()->ratingAvg)) : 0;
}

QString PartDetailModel::ratingText() const {
    return summary() ? Fa::decimal(summary()->ratingAvg, 1) : QString();
}

QString PartDetailModel::ratingCountText() const {
    return QStringLiteral("(") + Fa::number(ratingCount()) + QStringLiteral(")");
}

QString PartDetailModel::priceText() const {
    return summary() ? Fa::toman(summary()->price, {true, true}) : QString();
}

QString PartDetailModel::compareText() const {
    const auto* s = summary();
    // The flag and the price can disagree, so both are needed before the old price is shown.
    if (!s || !s->isDiscounted || !s->compareAtPrice) {
        return {};
    }
    return Fa::toman(*s->compareAtPrice, {true, true});
}

QString PartDetailModel::stockLabel() const {
    return summary() ? partStockLabel(summary()->stock) : QString();
}

QString PartDetailModel::stockColor() const {
    return partStockColor(summary() ? summary()->stock : PartStockState(PartStockState::unknown));
}

void PartDetailModel::showLists() {
    QList<PartKeyedText> specs;
    QList<PartCourseLink> courses;
    // Without a part both lists are set empty.
    if (state_.part) {
        for (const auto& [key, value] : state_.part->specs) {
            specs.append({key, value});
        }
        specs.append({QStringLiteral("وزن"), PartsCopy::weightLabel(state_.part->weightGrams)});
        for (const auto& c : state_.part->courses) {
            // Required wins when a course is also a kit.
            const QString badge = c.isRequired ? QStringLiteral("required")
                                  : c.isKit    ? QStringLiteral("kit")
                                               : QString();
            courses.append({c.slug, c.title, badge});
        }
    }
    specs_.set(specs);
    courses_.set(courses);
}

QString PartDetailModel::description() const {
    if (!state_.part || !state_.part->description) {
        return {};
    }
    // Blank text counts as no description; other text is passed on untrimmed.
    return state_.part->description->trimmed().isEmpty() ? QString() : *state_.part->description;
}

QStringList PartDetailModel::images() const {
    QStringList out;
    if (state_.part) {
        for (const auto& image : state_.part->images) {
            out.append(image.url);
        }
    }
    return out;
}

// Buying comes before stock: a purchasable part gives "add" whatever its stock says. An unknown
// stock gives no action, matching the check in requestRestock().
QString PartDetailModel::action() const {
    const auto* s = summary();
    if (!s) {
        return {};
    }
    if (s->isPurchasable) {
        return QStringLiteral("add");
    }
    return s->stock == PartStockState::unknown ? QString() : QStringLiteral("restock");
}

QString PartDetailModel::actionLabel() const {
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

// Having been added does not disable the button, so the part can be added again; a restock request
// does.
bool PartDetailModel::actionable() const {
    const QString a = action();
    return (a == QLatin1String("add") && !state_.isWriting) ||
           (a == QLatin1String("restock") && !state_.requested);
}

void PartDetailModel::addToCart() {
    // Signed out, the write is not started; a signal asks for sign-in instead.
    if (!signedIn_) {
        emit signInWanted();
        return;
    }
    if (controller_) {
        feedback_.cartWrite(controller_->addToCart(), "part add to cart");
    }
}

void PartDetailModel::restock() {
    if (controller_) {
        core::runDetached(controller_->requestRestock(), "part restock");
    }
}

void PartDetailModel::retry() {
    if (controller_) {
        // refresh() clears the old failure as it starts, so a page in the failed state leaves it
        // before the answer comes.
        core::runDetached(controller_->refresh(), "part retry");
    }
}

QString PartDetailModel::galleryPage(int position, int count) const {
    return PartsCopy::galleryPage(position, count);
}

} // namespace zuvo::feature::parts
