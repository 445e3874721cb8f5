#include "zuvo_desktop/src/shell/search/search_overlay.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"
#include "zuvo_feature_dashboard/src/home_copy.h"

#include <QVariantMap>

namespace zuvo::desktop {

using domain::SearchHit;
using domain::SearchKind;

SearchOverlayModel::SearchOverlayModel(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    search_ = ref_.subscribe(desktopSearchProvider,
                             [this](const std::shared_ptr<DesktopSearchController>& c) {
                                 state_ = c->state();
                                 emit changed();
                             });
    state_ = controller()->state();
    labelsSubscription_ = followEnumLabels(ref_, [this](const domain::EnumLabels& labels) {
        labels_ = labels;
        emit changed();
    });
}

std::shared_ptr<DesktopSearchController> SearchOverlayModel::controller() const {
    return ref_.read(desktopSearchProvider);
}

void SearchOverlayModel::type(const QString& text) {
    controller()->type(text);
}

void SearchOverlayModel::move(int delta) {
    controller()->moveActive(delta);
}

void SearchOverlayModel::hover(int index) {
    controller()->setActive(index);
}

void SearchOverlayModel::pick(const QString& term) {
    controller()->searchNow(term);
}

void SearchOverlayModel::clearRecents() {
    core::runDetached(controller()->clearRecents(), "clear recent searches");
}

void SearchOverlayModel::open(int index, bool keepOpen) {
    auto c = controller();
    const QList<SearchHit> hits = c->state().hits();
    if (index < 0 || index >= hits.size()) {
        return;
    }
    const auto route = searchHitRoute(hits[index]);
    if (!route) {
        return;
    }
    auto router = ref_.read(routerProvider);
    c->opened(hits[index], index);
    if (!keepOpen) {
        emit done();
    }
    router->go(*route);
}

QString SearchOverlayModel::emptyTitle(const DesktopSearchState& state) {
    if (state.showsRecents() || state.failure || !state.isZeroResult()) {
        return {};
    }
    return state.results.pending.isEmpty() ? SearchCopy::noResults(state.term.trimmed())
                                           : QStringLiteral("این بخش هنوز ساخته نشده است");
}

QString SearchOverlayModel::heading(SearchKind kind, const domain::EnumLabels& labels) {
    if (auto label = labels.label(QStringLiteral("search_type"), kind.name())) {
        return *label;
    }
    switch (kind) {
    case SearchKind::courses:
        return QStringLiteral("دوره‌ها");
    case SearchKind::parts:
        return QStringLiteral("قطعات");
    case SearchKind::posts:
        return QStringLiteral("مطالب");
    case SearchKind::lessons:
        return QStringLiteral("درس‌های شما");
    case SearchKind::tickets:
        return QStringLiteral("تیکت‌های شما");
    }
    return {};
}

namespace {

QString priceText(const std::optional<qint64>& price) {
    if (!price) {
        return {};
    }
    return *price == 0 ? QStringLiteral("رایگان") : core::Fa::toman(*price);
}

} // namespace

QString SearchOverlayModel::secondary(const SearchHit& hit, const domain::EnumLabels& labels) {
    switch (hit.kind) {
    case SearchKind::courses:
        return hit.price ? priceText(hit.price) : hit.subtitle.value_or(QString());
    case SearchKind::parts: {
        QStringList parts;
        if (hit.price) {
            parts << priceText(hit.price);
        }
        if (hit.inStock == false) {
            parts << QStringLiteral("ناموجود");
        }
        return parts.join(QStringLiteral(" · "));
    }
    case SearchKind::posts:
        return hit.readingMinutes ? feature::dashboard::HomeCopy::readingTime(*hit.readingMinutes)
                                  : hit.excerpt.value_or(QString());
    case SearchKind::lessons:
        return hit.courseTitle.value_or(QString());
    case SearchKind::tickets:
        return labels.label(QStringLiteral("ticket_status"), hit.status).value_or(QString());
    }
    return {};
}

QVariantList SearchOverlayModel::highlighted(const QString& title, const QString& term) {
    const QString q = term.trimmed();
    const auto plain = [&] {
        return QVariantList{
            QVariantMap{{QStringLiteral("text"), title}, {QStringLiteral("match"), false}}};
    };
    const QString lowerTitle = title.toLower();
    if (q.isEmpty() || lowerTitle.size() != title.size()) {
        return plain();
    }
    const qsizetype p = lowerTitle.indexOf(q.toLower());
    if (p < 0 || p + q.size() > title.size()) {
        return plain();
    }
    QVariantList runs;
    const auto add = [&](const QString& text, bool match) {
        if (!text.isEmpty()) {
            runs.append(
                QVariantMap{{QStringLiteral("text"), text}, {QStringLiteral("match"), match}});
        }
    };
    add(title.left(p), false);
    add(title.mid(p, q.size()), true);
    add(title.mid(p + q.size()), false);
    return runs;
}

QVariantList SearchOverlayModel::groupRows(const DesktopSearchState& state,
                                           const domain::EnumLabels& labels) {
    QVariantList out;
    int index = 0;
    for (const auto& group : state.results.groups) {
        QVariantList rows;
        for (const auto& hit : group.hits) {
            rows.append(QVariantMap{{QStringLiteral("index"), index++},
                                    {QStringLiteral("kind"), hit.kind.name()},
                                    {QStringLiteral("title"), hit.title},
                                    {QStringLiteral("runs"), highlighted(hit.title, state.term)},
                                    {QStringLiteral("secondary"), secondary(hit, labels)},
                                    {QStringLiteral("coverUrl"), hit.coverUrl.value_or(QString())},
                                    {QStringLiteral("openable"), searchHitRoute(hit).has_value()}});
        }
        out.append(QVariantMap{{QStringLiteral("heading"), heading(group.kind, labels)},
                               {QStringLiteral("rows"), rows}});
    }
    return out;
}

} // namespace zuvo::desktop
