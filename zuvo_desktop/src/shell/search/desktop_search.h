#pragma once

// The global search: debounced searches across every kind, stale answers dropped, the active
// row for the keyboard, telemetry and the recent terms.

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/search/search.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::desktop {

struct DesktopSearchState {
    QString term{}; // as typed, not trimmed
    domain::SearchResults results{};
    QStringList recents{}; // newest first
    int activeIndex = 0;   // in hits()
    bool isLoading = false;
    core::FailurePtr failure{};

    // Every group's hits, group after group.
    QList<domain::SearchHit> hits() const;
    bool showsRecents() const { return term.trimmed().size() < 2; }
    bool isZeroResult() const;
};

// Where opening a hit goes; none when the field it needs is missing.
std::optional<QString> searchHitRoute(const domain::SearchHit& hit);
// What telemetry names a hit by; empty when the field is missing.
QString searchHitId(const domain::SearchHit& hit);

class DesktopSearchController : public QObject {
    Q_OBJECT
public:
    static constexpr int debounceMs = 250;

    DesktopSearchController(state::Ref ref, QStringList recents, QObject* parent = nullptr);

    const DesktopSearchState& state() const { return state_; }

    void type(const QString& text);
    // A picked recent term: at once, whatever was searched last.
    void searchNow(const QString& text);
    // To the next hit that can be opened, wrapping around.
    void moveActive(int delta);
    void setActive(int index);
    void opened(const domain::SearchHit& hit, int position);
    QCoro::Task<> clearRecents();
    void dispose();

signals:
    void stateChanged();

private:
    bool live() const { return !disposed_ && ref_.isCurrent(); }
    void publish(DesktopSearchState next);
    // A copy of the state without its failure, changed by `change`.
    template <class Change> void with(Change&& change) {
        DesktopSearchState next = state_;
        next.failure = nullptr;
        change(next);
        publish(std::move(next));
    }
    // Empty results and no failure, keeping the term and the recents.
    DesktopSearchState cleared() const;
    QCoro::Task<> run(QString query);
    QCoro::Task<> remember(QString term);

    state::Ref ref_;
    DesktopSearchState state_;
    QTimer debounce_;
    QString pending_;
    quint64 generation_ = 0;
    std::optional<QString> lastQuery_;
    bool disposed_ = false;
};

// Lives as long as the container; the account reset rebuilds it (the recents stay stored).
extern const state::Provider<std::shared_ptr<DesktopSearchController>> desktopSearchProvider;

class SearchCopy {
public:
    static QString noResults(const QString& query);
};

} // namespace zuvo::desktop
