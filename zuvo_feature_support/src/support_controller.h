#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_domain/src/support/support.h"
#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::support {

// ---- ticket list -------------------------------------------------------------------------

struct SupportState {
    domain::TicketPage page{};
    bool loading = true;
    core::FailurePtr failure{};
};

class SupportController : public QObject {
    Q_OBJECT
public:
    // Starts the first refresh on the next turn of the event loop.
    explicit SupportController(state::Ref ref, QObject* parent = nullptr);

    const SupportState& state() const { return state_; }

    // Starts again at page 1.
    QCoro::Task<> refresh();
    // Appends the next page; nothing on the last page, while loading or while a page is fetched.
    QCoro::Task<> loadMore();
    // Opens a ticket; on success the list is reloaded before this completes.
    QCoro::Task<core::Result<domain::TicketThread>>
    open(QString subject, QString category, QString body,
         QList<domain::TicketDraftFile> attachments = {},
         std::optional<qint64> courseId = std::nullopt,
         std::optional<qint64> orderId = std::nullopt);

    Q_INVOKABLE void retry();
    Q_INVOKABLE void more();

signals:
    void changed();

private:
    void publish(SupportState next);
    bool stillMine(quint64 generation) const;

    state::Ref ref_;
    SupportState state_;
    quint64 generation_ = 0;
    bool fetchingMore_ = false;
};

inline const state::Provider<std::shared_ptr<SupportController>> supportProvider{
    "supportProvider", [](state::Ref& ref) {
        auto controller = std::make_shared<SupportController>(ref);
        ref.notifyOn(controller.get(), &SupportController::changed);
        return controller;
    }};

// The status chips of the ticket list, in their order.
enum class TicketFilter { all, open, closed };

// The tickets the list shows. Until every page is loaded, all of them as they are; then those
// of `filter` whose number or subject holds `query` (trimmed, case and digit script ignored).
QList<domain::SupportTicket> visibleTickets(const SupportState& state, TicketFilter filter,
                                            const QString& query);
// Whether every page is loaded, so that the list can be filtered and searched.
inline bool canFilterTickets(const SupportState& state) {
    return state.page.currentPage >= state.page.lastPage;
}

// ---- one ticket's thread -----------------------------------------------------------------

struct ThreadState {
    std::optional<domain::TicketThread> thread{};
    bool loading = true;
    bool sending = false;
    bool transitioning = false;
    core::FailurePtr loadError{};
    core::FailurePtr actionError{};

    // A thread is shown and its ticket is not closed.
    bool canWrite() const {
        return thread && thread->ticket.status != domain::TicketStatus::closed;
    }
};

class ThreadController : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds quietRefreshPeriod{12000};

    // Loads on the next turn of the event loop, refreshes quietly every period and follows the
    // ticket's live events when a feed is bound.
    ThreadController(state::Ref ref, QString number, QObject* parent = nullptr);

    const ThreadState& state() const { return state_; }
    const QString& number() const { return number_; }

    // A visible reload: the thread leaves the screen until the answer.
    QCoro::Task<> refresh();
    // True when the service took the reply and it is in the thread; false at once without a
    // thread or while another reply is sent.
    QCoro::Task<bool> reply(QString body, QList<domain::TicketDraftFile> attachments = {});
    QCoro::Task<> close();
    QCoro::Task<> reopen();

    // One beat of the quiet refresh: skipped while anything is in flight.
    void tick();
    // Merges a live event into the shown thread.
    void apply(const TicketLiveEvent& event);

    // `thread` with `message` appended, unless a message of that id is already there.
    static domain::TicketThread withMessage(domain::TicketThread thread,
                                            const domain::TicketMessage& message);

    Q_INVOKABLE void retry();

signals:
    void changed();

private:
    using Transition = data::Outcome<domain::SupportTicket> (data::SupportRepository::*)(QString);

    void publish(ThreadState next);
    // Shows `action` (sending or transitioning) under way; what failed before goes.
    void start(bool ThreadState::*action);
    QCoro::Task<> read(bool quiet);
    QCoro::Task<> transition(Transition operation);

    state::Ref ref_;
    QString number_;
    ThreadState state_;
    QTimer timer_;
    std::shared_ptr<void> live_;
    bool quietReading_ = false;
};

inline const state::Family<std::shared_ptr<ThreadController>, QString> threadProvider{
    "threadProvider",
    [](state::Ref& ref, const QString& number) {
        auto controller = std::make_shared<ThreadController>(ref, number);
        ref.notifyOn(controller.get(), &ThreadController::changed);
        return controller;
    },
    state::Disposal::automatic};

// ---- staging ----------------------------------------------------------------------------

// Files staged for a reply or a new ticket, and why the last pick left one out.
struct StagedFiles {
    static constexpr int maxFiles = 5;

    QList<domain::TicketDraftFile> files{};
    std::optional<QString> message{};

    // Appends the picked files that fit: none above the size limit, at most `maxFiles` in all.
    // The message is that of the last file left out, and none when every file fit.
    StagedFiles staging(const QList<domain::TicketDraftFile>& picked) const;
    // Without the file at `index`, and without a message.
    StagedFiles without(int index) const;
};

} // namespace zuvo::feature::support
