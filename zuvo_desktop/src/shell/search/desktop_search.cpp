/*
 * Runs the global search as one published state: type() waits for a pause, searchNow() does not,
 * and both end in run(), which asks the repository and publishes its answer or its failure. Each
 * run takes a new generation_, so an answer that comes back after a newer run, or after type() has
 * bumped the number, is dropped. lastQuery_ holds the term the shown results belong to and spares
 * a repeated request. State changes go through publish(), mostly by way of with(), which also
 * clears an earlier failure. The provider at the end builds the controller and disposes of it.
 */
#include "zuvo_desktop/src/shell/search/desktop_search.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_core/src/telemetry.h"
#include "zuvo_desktop/src/providers/core_providers.h"

#include <QElapsedTimer>
#include <QPointer>

namespace zuvo::desktop {

using domain::SearchHit;
using domain::SearchKind;

QList<SearchHit> DesktopSearchState::hits() const {
    QList<SearchHit> out;
    for (const auto& group : results.groups) {
        out.append(group.hits);
    }
    return out;
}

// Holds only for an answered search: a term under two characters, a search under way, a failure or
// results without a query do not count as nothing found.
bool DesktopSearchState::isZeroResult() const {
    return term.trimmed().size() >= 2 && !isLoading && !failure && !results.query.isEmpty() &&
           results.groups.isEmpty();
}

std::optional<QString> searchHitRoute(const SearchHit& hit) {
    switch (hit.kind) {
    case SearchKind::courses:
        return hit.slug ? std::optional(core::ZuvoRoutes::course(*hit.slug)) : std::nullopt;
    case SearchKind::parts:
        return hit.sku ? std::optional(core::ZuvoRoutes::part(*hit.sku)) : std::nullopt;
    case SearchKind::posts:
        return hit.slug ? std::optional(core::ZuvoRoutes::post(*hit.slug)) : std::nullopt;
    case SearchKind::lessons:
        // A lesson's address needs both its course's slug and its own id, so one without the other
        // cannot be opened.
        if (!hit.courseSlug || !hit.id) {
            return std::nullopt;
        }
        return core::ZuvoRoutes::lesson(*hit.courseSlug, QString::number(*hit.id));
    case SearchKind::tickets:
        return hit.number ? std::optional(core::ZuvoRoutes::ticket(*hit.number)) : std::nullopt;
    }
    return std::nullopt;
}

// Unlike the route, a lesson's id is enough here, so a hit that cannot be opened may still have a
// name.
QString searchHitId(const SearchHit& hit) {
    switch (hit.kind) {
    case SearchKind::lessons:
        return hit.id ? QString::number(*hit.id) : QString();
    case SearchKind::parts:
        return hit.sku.value_or(QString());
    case SearchKind::tickets:
        return hit.number.value_or(QString());
    case SearchKind::courses:
    case SearchKind::posts:
        return hit.slug.value_or(QString());
    }
    return {};
}

DesktopSearchController::DesktopSearchController(state::Ref ref, QStringList recents,
                                                 QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    state_.recents = std::move(recents);
    debounce_.setSingleShot(true);
    debounce_.setInterval(debounceMs);
    // Each type() stops the timer and may start it again, so keystrokes at 0, 100 and 200 ms give
    // one search, at 450 ms. run() takes its query by value, so a later change of pending_ does
    // not touch a search already started.
    connect(&debounce_, &QTimer::timeout, this,
            [this] { core::runDetached(run(pending_), "search"); });
}

// Stops a waiting search and makes live() false, so that a task still awaiting its answer
// publishes nothing when it resumes.
void DesktopSearchController::dispose() {
    disposed_ = true;
    debounce_.stop();
}

void DesktopSearchController::publish(DesktopSearchState next) {
    state_ = std::move(next);
    emit stateChanged();
}

DesktopSearchState DesktopSearchController::cleared() const {
    DesktopSearchState s;
    s.term = state_.term;
    s.recents = state_.recents;
    return s;
}

void DesktopSearchController::type(const QString& text) {
    debounce_.stop();
    const QString q = text.trimmed();
    if (q.size() < 2) {
        // Too short to search: the new generation drops an answer still on its way, which would
        // otherwise fill the list again under the cleared term.
        ++generation_;
        lastQuery_.reset();
        DesktopSearchState s = cleared();
        s.term = text;
        publish(std::move(s));
        return;
    }
    // The text is back at the term whose results are still shown, for instance after a letter was
    // added and removed, or only spaces changed. No request is needed, but one for the text in
    // between may be under way, so its answer is made stale and the loading mark taken off.
    if (q == lastQuery_) {
        ++generation_;
        with([&](DesktopSearchState& s) {
            s.term = text;
            s.isLoading = false;
        });
        return;
    }
    // The earlier results stay in the state while the new search loads; only the active row goes
    // back to the top.
    with([&](DesktopSearchState& s) {
        s.term = text;
        s.activeIndex = 0;
        s.isLoading = true;
    });
    pending_ = q;
    debounce_.start();
}

// Does not compare with lastQuery_, so picking the term already shown asks the service again. A
// term under two characters changes nothing, though a waiting search is stopped.
void DesktopSearchController::searchNow(const QString& text) {
    debounce_.stop();
    const QString q = text.trimmed();
    if (q.size() < 2) {
        return;
    }
    with([&](DesktopSearchState& s) {
        s.term = text;
        s.activeIndex = 0;
        s.isLoading = true;
    });
    core::runDetached(run(q), "search");
}

QCoro::Task<> DesktopSearchController::run(QString query) {
    // The controller can be destroyed during the await. After it, self is tested before any member
    // is used; until then only locals of the coroutine are read.
    QPointer<DesktopSearchController> self(this);
    const auto generation = ++generation_;
    QElapsedTimer stopwatch;
    stopwatch.start();
    auto repository = ref_.read(searchRepositoryProvider);
    auto searchTask = repository->search(query);
    const auto result = co_await std::move(searchTask);
    // Taken before the checks, and without the debounce wait, so it measures the repository call
    // alone.
    const qint64 elapsed = stopwatch.elapsed();
    if (!self || !self->live() || generation != self->generation_) {
        co_return;
    }
    if (!result.isOk()) {
        // Forgetting the term lets the same text be searched again after a failure; otherwise
        // type() would take it for already answered.
        lastQuery_.reset();
        DesktopSearchState s = cleared();
        s.failure = result.failure();
        publish(std::move(s));
        co_return;
    }
    const domain::SearchResults& r = result.value();
    lastQuery_ = query;
    with([&](DesktopSearchState& s) {
        s.results = r;
        s.activeIndex = 0;
        s.isLoading = false;
    });
    auto types = nlohmann::ordered_json::array();
    for (SearchKind::Value kind : SearchKind::all) {
        types.push_back(SearchKind(kind).name().toStdString());
    }
    // Reached only by answers that were accepted: superseded and failed searches are not tracked.
    core::Telemetry::track(QStringLiteral("search.performed"), {{"query", query.toStdString()},
                                                                {"types", types},
                                                                {"result_count", r.returned},
                                                                {"duration_ms", elapsed}});
    // An answer with pending entries is not counted as a zero result, even when it has no groups.
    if (r.groups.isEmpty() && r.pending.isEmpty()) {
        core::Telemetry::track(QStringLiteral("search.zero_results"),
                               {{"query", query.toStdString()}});
    }
}

// Steps by `delta` until a hit has a route. If none is found in n steps, i has come round to where
// it began, so the active row stays.
void DesktopSearchController::moveActive(int delta) {
    const QList<SearchHit> hits = state_.hits();
    const int n = int(hits.size());
    if (n == 0) {
        return;
    }
    int i = state_.activeIndex;
    for (int step = 0; step < n; ++step) {
        // The remainder of a negative number is negative in C++, hence the added n: from row 0 of
        // 5 with delta -1, -1 becomes 4, the last row.
        i = ((i + delta) % n + n) % n;
        if (searchHitRoute(hits[i])) {
            break;
        }
    }
    with([&](DesktopSearchState& s) { s.activeIndex = i; });
}

// Takes any row in range, also one that cannot be opened; an index outside the current hits is
// ignored.
void DesktopSearchController::setActive(int index) {
    if (index >= 0 && index < state_.hits().size()) {
        with([&](DesktopSearchState& s) { s.activeIndex = index; });
    }
}

// Reports the opened hit and stores its term, trimmed as it was for the search. The storing runs
// detached, so the caller does not wait for it.
void DesktopSearchController::opened(const SearchHit& hit, int position) {
    const QString term = state_.term.trimmed();
    core::Telemetry::track(QStringLiteral("search.result.opened"),
                           {{"query", term.toStdString()},
                            {"type", hit.kind.name().toStdString()},
                            {"id", searchHitId(hit).toStdString()},
                            {"position", position}});
    core::runDetached(remember(term), "remember search");
}

QCoro::Task<> DesktopSearchController::remember(QString term) {
    QPointer<DesktopSearchController> self(this);
    auto store = ref_.read(recentSearchStoreProvider);
    auto rememberTask = store->rememberSearch(term);
    co_await std::move(rememberTask);
    if (self && self->live()) {
        // The list is read back from the store instead of being edited here, so the state shows
        // what the store really kept.
        with([&](DesktopSearchState& s) { s.recents = store->recentSearches(); });
    }
}

QCoro::Task<> DesktopSearchController::clearRecents() {
    QPointer<DesktopSearchController> self(this);
    auto store = ref_.read(recentSearchStoreProvider);
    auto clearTask = store->clearRecentSearches();
    co_await std::move(clearTask);
    if (self && self->live()) {
        with([&](DesktopSearchState& s) { s.recents = store->recentSearches(); });
    }
}

const state::Provider<std::shared_ptr<DesktopSearchController>> desktopSearchProvider{
    "desktopSearchProvider", [](state::Ref& ref) {
        auto store = ref.watch(recentSearchStoreProvider);
        auto controller = std::make_shared<DesktopSearchController>(
            ref, store ? store->recentSearches() : QStringList());
        ref.notifyOn(controller.get(), &DesktopSearchController::stateChanged);
        // The callback holds a weak pointer so that it does not itself keep the controller alive.
        ref.onDispose([weak = std::weak_ptr(controller)] {
            if (auto c = weak.lock()) {
                c->dispose();
            }
        });
        return controller;
    }};

QString SearchCopy::noResults(const QString& query) {
    return QStringLiteral("چیزی برای «") + query + QStringLiteral("» پیدا نشد");
}

} // namespace zuvo::desktop
