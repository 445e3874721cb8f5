#pragma once

#include "zuvo_desktop/src/router/page_actions.h"
#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_state/src/container.h"

#include <QColor>
#include <QVariantMap>
#include <vector>

namespace zuvo::desktop {

// Route 25: the ticket list beside the selected ticket's thread. The selection is the
// location's `ticket` key; the filter, the query and the reply's staged files live here.
class SupportActions : public PageActions {
    Q_OBJECT
    // loading, failed, failure, empty, noMatch, canFilter, filter, query, rows, hasMore,
    // moreLabel.
    Q_PROPERTY(QVariantMap list READ list NOTIFY listChanged)
    // selected, id, loading, failed, failure, hasThread, subject, statusLabel, style, edge,
    // number, category, messages, canWrite, sending, transitioning, actionError, staged,
    // stagingMessage, canPick, canAttach.
    Q_PROPERTY(QVariantMap thread READ thread NOTIFY threadChanged)
public:
    SupportActions(DesktopRouter& router, RouteEntry& entry);

    QVariantMap list() const;
    QVariantMap thread() const;
    // The location's ticket, trimmed; empty without a selection.
    QString selected() const;

    Q_INVOKABLE void openTicket(const QString& number);
    Q_INVOKABLE void setFilter(int filter);
    Q_INVOKABLE void setQuery(const QString& query);
    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    Q_INVOKABLE void retryThread();
    // Sends the reply with the staged files; `replyDone` tells whether it went.
    Q_INVOKABLE void reply(const QString& text);
    Q_INVOKABLE void closeTicket();
    Q_INVOKABLE void reopenTicket();
    Q_INVOKABLE void pick();
    Q_INVOKABLE void removeStaged(int index);

signals:
    void listChanged();
    void threadChanged();
    void replyDone(bool sent);

private:
    void follow();
    std::shared_ptr<feature::support::ThreadController> controller() const;

    std::vector<state::Subscription> watching_;
    state::Subscription threadWatch_;
    QString following_;
    feature::support::TicketFilter filter_ = feature::support::TicketFilter::all;
    QString query_;
    feature::support::StagedFiles staged_;
};

// The row and badge colours of a ticket's status: text, background and edge.
struct TicketStatusColours {
    QColor text;
    QColor background;
    QColor edge;
    static TicketStatusColours of(domain::TicketStatus status);
};

// What the list pane draws: the visible rows of `state` under `filter` and `query`, with the
// row numbered `selected` marked.
QVariantMap supportListView(const feature::support::SupportState& state,
                            feature::support::TicketFilter filter, const QString& query,
                            const QString& selected);
// What the thread pane draws for the ticket `id` (empty: none selected).
QVariantMap ticketThreadView(const QString& id, const feature::support::ThreadState* state,
                             const feature::support::StagedFiles& staged, bool canPick);

} // namespace zuvo::desktop
