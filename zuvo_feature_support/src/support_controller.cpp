/*
 * Drives the ticket list and single ticket threads, and stages attachments. Both controllers hold
 * one state value, which is copied, changed and published whole, with `changed` telling the
 * listeners. Requests are coroutines that may outlive their controller, so after a wait they check
 * that the controller still exists and that its ref is current before they touch members. The list
 * also counts refreshes to drop outdated pages, while a thread merges answers, timed quiet reads
 * and live events into what it shows. Staging works on values and returns a new set.
 */
#include "zuvo_feature_support/src/support_controller.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"

#include <QPointer>

namespace zuvo::feature::support {

using domain::SupportTicket;
using domain::TicketDraftFile;
using domain::TicketMessage;
using domain::TicketThread;

// ---- ticket list -------------------------------------------------------------------------

SupportController::SupportController(state::Ref ref, QObject* parent)
    : QObject(parent), ref_(std::move(ref)) {
    // The delay lets the provider connect `changed` before the first publish. With `this` as
    // context, the call is dropped if the controller is destroyed first.
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "ticket list"); });
}

// The state is replaced before the signal, so a slot that calls `state()` reads the new one.
void SupportController::publish(SupportState next) {
    state_ = std::move(next);
    emit changed();
}

// False once the ref is no longer current or a newer refresh has begun.
bool SupportController::stillMine(quint64 generation) const {
    return ref_.isCurrent() && generation == generation_;
}

QCoro::Task<> SupportController::refresh() {
    QPointer<SupportController> self(this);
    // Outdates every list request still under way. If refresh 1 is waiting when a retry starts
    // refresh 2, the answer to 1 no longer matches and is dropped.
    const auto generation = ++generation_;
    // An outdated `loadMore` returns without clearing this flag, so it has to be reset here or
    // paging would stay blocked.
    fetchingMore_ = false;
    // A default state is an empty page with `loading` true, so the old tickets and the old failure
    // go at once.
    publish({});
    auto pageTask = ref_.read(supportRepositoryProvider)->tickets(1);
    const auto result = co_await std::move(pageTask);
    // `self` must be tested first, since `stillMine` reads members of the controller.
    if (!self || !stillMine(generation)) {
        co_return;
    }
    SupportState next;
    next.loading = false;
    if (result.isOk()) {
        next.page = result.value();
    } else {
        next.failure = result.failure();
    }
    publish(std::move(next));
}

QCoro::Task<> SupportController::loadMore() {
    // With page 2 of 3 shown, page 3 is asked for; with 3 of 3 nothing is.
    if (state_.loading || fetchingMore_ || state_.page.currentPage >= state_.page.lastPage) {
        co_return;
    }
    QPointer<SupportController> self(this);
    // Taken without raising it: a next page belongs to the refresh that came before it and must
    // not outdate it.
    const auto generation = generation_;
    fetchingMore_ = true;
    auto pageTask = ref_.read(supportRepositoryProvider)->tickets(state_.page.currentPage + 1);
    const auto result = co_await std::move(pageTask);
    if (!self || !stillMine(generation)) {
        co_return;
    }
    // Cleared only after the check above, because after a newer refresh the flag may belong to
    // another fetch.
    fetchingMore_ = false;
    // A failed next page is not published. The list stays as it was, and the next call asks for
    // the same page.
    if (!result.isOk()) {
        co_return;
    }
    SupportState next;
    next.loading = false;
    next.page = result.value();
    // The page numbers come from the new answer, the items from both, older ones first.
    next.page.items = state_.page.items + next.page.items;
    publish(std::move(next));
}

QCoro::Task<core::Result<TicketThread>> SupportController::open(QString subject, QString category,
                                                                QString body,
                                                                QList<TicketDraftFile> attachments,
                                                                std::optional<qint64> courseId,
                                                                std::optional<qint64> orderId) {
    QPointer<SupportController> self(this);
    // The repository takes the body before the category, the reverse of this method. Both are
    // strings, so the compiler would not notice a swap.
    auto openTask = ref_.read(supportRepositoryProvider)
                        ->open(subject, body, category, attachments, courseId, orderId);
    auto result = co_await std::move(openTask);
    // The reload does not affect what is returned: if it fails, the caller still gets the opened
    // ticket and the failure shows in the list state.
    if (result.isOk() && self && ref_.isCurrent()) {
        auto reload = refresh();
        co_await std::move(reload);
    }
    co_return result;
}

void SupportController::retry() {
    core::runDetached(refresh(), "ticket list");
}

void SupportController::more() {
    core::runDetached(loadMore(), "ticket list next page");
}

namespace {

// Brings text to one form for searching: Persian digits become ASCII and letters lower case, so
// "۱۲" finds "12".
QString folded(const QString& text) {
    return core::PersianDigits::faToAscii(text).toLower();
}

} // namespace

QList<SupportTicket> visibleTickets(const SupportState& state, TicketFilter filter,
                                    const QString& query) {
    if (!canFilterTickets(state)) {
        return state.page.items;
    }
    const QString needle = folded(query.trimmed());
    QList<SupportTicket> out;
    for (const auto& ticket : state.page.items) {
        const bool closed = ticket.status == domain::TicketStatus::closed;
        // Any status other than closed counts as open here.
        if ((filter == TicketFilter::open && closed) ||
            (filter == TicketFilter::closed && !closed)) {
            continue;
        }
        // An empty query lets everything through; otherwise a hit in either the subject or the
        // number is enough.
        if (!needle.isEmpty() && !folded(ticket.subject).contains(needle) &&
            !ticket.number.toLower().contains(needle)) {
            continue;
        }
        out.append(ticket);
    }
    return out;
}

// ---- one ticket's thread -----------------------------------------------------------------

ThreadController::ThreadController(state::Ref ref, QString number, QObject* parent)
    : QObject(parent), ref_(std::move(ref)), number_(std::move(number)) {
    QTimer::singleShot(0, this, [this] { core::runDetached(refresh(), "ticket thread"); });
    // Beats that fall into the first load do nothing, because `loading` starts out true and `tick`
    // checks it.
    timer_.setInterval(quietRefreshPeriod);
    connect(&timer_, &QTimer::timeout, this, &ThreadController::tick);
    timer_.start();
    // The provider may hold no feed; then the timer alone keeps the thread fresh.
    if (const auto updates = ref_.read(ticketLiveUpdatesProvider)) {
        QPointer<ThreadController> self(this);
        // `live_` holds what the feed returned for as long as the controller lives. The callback
        // goes through a guarded pointer, so an event after destruction is ignored.
        live_ = updates(number_, [self](const TicketLiveEvent& event) {
            if (self) {
                self->apply(event);
            }
        });
    }
}

void ThreadController::publish(ThreadState next) {
    state_ = std::move(next);
    emit changed();
}

QCoro::Task<> ThreadController::refresh() {
    publish({});
    auto load = read(false);
    co_await std::move(load);
}

// Fetches the thread for both kinds of refresh. `quiet` matters only on failure: a quiet read then
// leaves the screen untouched, a visible one drops the thread and shows the error.
QCoro::Task<> ThreadController::read(bool quiet) {
    QPointer<ThreadController> self(this);
    auto threadTask = ref_.read(supportRepositoryProvider)->thread(number_);
    const auto result = co_await std::move(threadTask);
    if (!self || !ref_.isCurrent()) {
        co_return;
    }
    if (result.isOk()) {
        // Copied after the wait, so a reply or transition that began meanwhile keeps its flag.
        ThreadState next = state_;
        next.thread = result.value();
        next.loading = false;
        next.loadError = nullptr;
        next.actionError = nullptr;
        publish(std::move(next));
    } else if (!quiet) {
        ThreadState failed = state_;
        failed.thread.reset();
        failed.loading = false;
        failed.loadError = result.failure();
        failed.actionError = nullptr;
        publish(std::move(failed));
    }
}

void ThreadController::tick() {
    // A slow quiet read is not joined by a second one: `quietReading_` holds the following beats
    // back until it ends.
    if (state_.loading || state_.sending || state_.transitioning || quietReading_) {
        return;
    }
    quietReading_ = true;
    QPointer<ThreadController> self(this);
    core::runDetached(
        [](ThreadController* controller, QPointer<ThreadController> self) -> QCoro::Task<> {
            auto load = controller->read(true);
            co_await std::move(load);
            if (self) {
                self->quietReading_ = false;
            }
        }(this, self),
        "ticket thread quiet refresh");
}

void ThreadController::apply(const TicketLiveEvent& event) {
    // There is nothing to merge into before a thread is loaded or after its load failed, so the
    // event is dropped.
    if (!state_.thread) {
        return;
    }
    TicketThread next = *state_.thread;
    if (const auto* message = std::get_if<TicketLiveMessage>(&event)) {
        next = withMessage(std::move(next), message->message);
    } else if (const auto* status = std::get_if<TicketLiveStatus>(&event)) {
        next.ticket.status = status->status;
        next.ticket.statusLabel = status->label;
    }
    ThreadState shown = state_;
    shown.thread = std::move(next);
    shown.loading = false;
    shown.loadError = nullptr;
    publish(std::move(shown));
}

// Message ids are unique in a thread. The same message can come from the feed and as the answer to
// a reply, and the first to arrive stays.
TicketThread ThreadController::withMessage(TicketThread thread, const TicketMessage& message) {
    for (const auto& m : thread.messages) {
        if (m.id == message.id) {
            return thread;
        }
    }
    thread.messages.append(message);
    return thread;
}

// `action` points to the flag to raise, so replies and transitions share this step; the other flag
// keeps its value.
void ThreadController::start(bool ThreadState::*action) {
    ThreadState busy = state_;
    busy.loading = false;
    busy.*action = true;
    busy.loadError = nullptr;
    busy.actionError = nullptr;
    publish(std::move(busy));
}

QCoro::Task<bool> ThreadController::reply(QString body, QList<TicketDraftFile> attachments) {
    if (!state_.thread || state_.sending) {
        co_return false;
    }
    QPointer<ThreadController> self(this);
    // Copied because `state_` can change during the wait.
    const TicketThread remembered = *state_.thread;
    start(&ThreadState::sending);
    auto replyTask = ref_.read(supportRepositoryProvider)->reply(number_, body, attachments);
    const auto result = co_await std::move(replyTask);
    if (!self || !ref_.isCurrent()) {
        co_return false;
    }
    ThreadState next = state_;
    next.loading = false;
    next.sending = false;
    next.loadError = nullptr;
    if (!result.isOk()) {
        next.thread = remembered;
        next.actionError = result.failure();
        publish(std::move(next));
        co_return false;
    }
    // Starts from the thread as it is now, so messages that arrived during the wait stay. If a
    // refresh has emptied it, the remembered one serves. When the feed already brought message 7,
    // the answer with id 7 adds nothing.
    next.thread = withMessage(state_.thread ? *state_.thread : remembered, result.value());
    next.actionError = nullptr;
    publish(std::move(next));
    co_return true;
}

QCoro::Task<> ThreadController::close() {
    auto run = transition(&data::SupportRepository::close);
    co_await std::move(run);
}

QCoro::Task<> ThreadController::reopen() {
    auto run = transition(&data::SupportRepository::reopen);
    co_await std::move(run);
}

// Closing and reopening differ only in the repository method called. The flag blocks a second
// transition, though not a reply.
QCoro::Task<> ThreadController::transition(Transition operation) {
    if (!state_.thread || state_.transitioning) {
        co_return;
    }
    QPointer<ThreadController> self(this);
    const TicketThread remembered = *state_.thread;
    start(&ThreadState::transitioning);
    auto repository = ref_.read(supportRepositoryProvider);
    auto answerTask = ((*repository).*operation)(number_);
    const auto result = co_await std::move(answerTask);
    if (!self || !ref_.isCurrent()) {
        co_return;
    }
    ThreadState next = state_;
    // The answer is a ticket without messages, so these come from the remembered thread; on
    // failure the old ticket returns with them.
    next.thread =
        TicketThread{result.isOk() ? result.value() : remembered.ticket, remembered.messages};
    next.loading = false;
    next.transitioning = false;
    next.loadError = nullptr;
    next.actionError = result.isOk() ? nullptr : result.failure();
    publish(std::move(next));
}

void ThreadController::retry() {
    core::runDetached(refresh(), "ticket thread");
}

// ---- staging ----------------------------------------------------------------------------

StagedFiles StagedFiles::staging(const QList<TicketDraftFile>& picked) const {
    StagedFiles next{files, std::nullopt};
    for (const auto& file : picked) {
        // Size is tested before the count, so a file that is too big gets the size message even
        // when the set is full. A file of exactly the limit is taken.
        if (file.sizeBytes > domain::maxTicketAttachmentBytes) {
            // The 10 is written out here, apart from `maxTicketAttachmentBytes`; change the two
            // together.
            next.message = QStringLiteral("حجم هر فایل باید کمتر از ") + core::Fa::number(10) +
                           QStringLiteral(" مگابایت باشد.");
        } else if (next.files.size() >= maxFiles) {
            next.message = QStringLiteral("حداکثر ") + core::Fa::number(maxFiles) +
                           QStringLiteral(" فایل می‌توانید پیوست کنید.");
        } else {
            next.files.append(file);
        }
    }
    return next;
}

StagedFiles StagedFiles::without(int index) const {
    StagedFiles next{files, std::nullopt};
    // An index out of range leaves the files as they are, though the old message still goes.
    if (index >= 0 && index < next.files.size()) {
        next.files.removeAt(index);
    }
    return next;
}

} // namespace zuvo::feature::support
