#pragma once

#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/support/support_repository.h"
#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_domain/src/support/support.h"
#include "zuvo_feature_support/src/ticket_live_event.h"
#include "zuvo_state/src/container.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::feature::support {

// Live events of one ticket: `TicketLiveUpdates(reference, listener)` calls the listener with
// each event until the handle it answers is released. Empty = periodic refresh only.
using TicketLiveListener = std::function<void(const TicketLiveEvent&)>;
using TicketLiveUpdates =
    std::function<std::shared_ptr<void>(QString reference, TicketLiveListener listener)>;
inline const auto ticketLiveUpdatesProvider =
    state::Provider<TicketLiveUpdates>::withDefault("ticketLiveUpdatesProvider");

// Lets the user choose files for a ticket; empty = no picker.
using AttachmentPicker = std::function<QCoro::Task<QList<domain::TicketDraftFile>>()>;
inline const auto attachmentPickerProvider =
    state::Provider<AttachmentPicker>::withDefault("attachmentPickerProvider");

inline const auto supportRepositoryProvider =
    state::Provider<std::shared_ptr<data::SupportRepository>>::port("supportRepositoryProvider");
// The labels of ticket categories and states; empty until the service's table is bound.
inline const auto supportLabelsProvider =
    state::Provider<domain::EnumLabels>::withDefault("supportLabelsProvider");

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

// ---- texts and staging -------------------------------------------------------------------

// Texts the router, the thread pane and the new-ticket dialog share.
struct SupportCopy {
    // The first line of a ticket about an order: "دربارهٔ سفارش #1042:\n".
    static QString orderDraft(const QString& orderNumber);
    // The tooltip of a staged file's remove button.
    static QString removeAttachment(const QString& fileName);
    // "۲ کیلوبایت" below one MiB, "۱.۵ مگابایت" from there on.
    static QString fileSize(qint64 bytes);
};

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
