/*
 * Joins the support screen to the ticket list, the selected thread and the new-ticket form. The
 * selection lives in the page's location: `follow` reads it, watches that thread and signals the
 * change. Provider changes and user actions end in one of three signals, whose first slots rebuild
 * the row models. Work that waits runs in detached coroutines, which check on return that the page
 * exists and still shows the same ticket or draft. The connections must be in place before the
 * first `follow`.
 */
#include "zuvo_feature_support/src/support_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_support/src/pages.h"
#include "zuvo_feature_support/src/support_copy.h"

#include <QPointer>

namespace zuvo::feature::support {

SupportPage::SupportPage(ui::PageHost& host)
    : ui::PageObject(host), tickets_(this), messages_(this), stagedRows_(this), draftRows_(this) {
    // The rows follow before anything else hears of a change.
    connect(this, &SupportPage::listChanged, this, &SupportPage::syncTickets);
    connect(this, &SupportPage::threadChanged, this, &SupportPage::syncThread);
    connect(this, &SupportPage::draftChanged, this, &SupportPage::syncDraft);
    if (const auto& ref = this->ref()) {
        watching_.push_back(
            ref->subscribe(supportProvider, [this](const auto&) { emit listChanged(); }));
        // Both the reply box and the new-ticket form depend on whether files can be picked, so
        // both are told.
        watching_.push_back(ref->subscribe(attachmentPickerProvider, [this](const auto&) {
            emit threadChanged();
            emit draftChanged();
        }));
        watching_.push_back(
            ref->subscribe(supportLabelsProvider, [this](const auto&) { emit draftChanged(); }));
    }
    connect(this, &ui::PageObject::locationChanged, this, &SupportPage::follow);
    // Handles the location the page was made with. Without a selected ticket it returns without a
    // signal, which leaves the first fill of the rows to the calls below.
    follow();
    // A list loaded before the page was made (the page opened again) shows at once.
    syncTickets();
    syncThread();
}

QString SupportPage::selected() const {
    return queryValue("ticket").value_or(QString()).trimmed();
}

// Watches the selected ticket's thread; the one left is let go, and the reply box empties.
void SupportPage::follow() {
    const QString id = selected();
    // Another part of the location may have changed while the ticket did not; returning here keeps
    // the staged files. A watch that is not open is made again.
    if (id == following_ && (id.isEmpty() || threadWatch_.isOpen())) {
        return;
    }
    // Set before the signals, because `controller` and the row builders read it.
    following_ = id;
    stagedFiles_ = {};
    threadWatch_ = {};
    if (const auto& ref = this->ref(); ref && !id.isEmpty()) {
        threadWatch_ =
            ref->subscribe(threadProvider(id), [this](const auto&) { emit threadChanged(); });
    }
    // The ticket rows are built with the followed ticket as well, so a new selection changes them
    // too.
    emit listChanged();
    emit threadChanged();
}

// Null without a container or a selected ticket. The shared pointer lets a caller keep the
// controller through a wait.
std::shared_ptr<ThreadController> SupportPage::controller() const {
    const auto& ref = this->ref();
    if (!ref || following_.isEmpty()) {
        return nullptr;
    }
    return ref->read(threadProvider(following_));
}

TicketListSummary SupportPage::list() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {};
    }
    return ticketListSummary(ref->read(supportProvider)->state(), filter_, query_);
}

void SupportPage::syncTickets() {
    const auto& ref = this->ref();
    tickets_.set(ref ? ticketRows(ref->read(supportProvider)->state(), filter_, query_, following_)
                     : QList<TicketRow>());
}

// Also rebuilds the staged rows, which is why changes to the reply's files are announced with
// `threadChanged`.
void SupportPage::syncThread() {
    const auto c = controller();
    messages_.set(ticketMessageRows(c ? &c->state() : nullptr));
    stagedRows_.set(stagedFileRows(stagedFiles_));
}

void SupportPage::syncDraft() {
    draftRows_.set(stagedFileRows(draftStaged_));
}

TicketThreadSummary SupportPage::thread() const {
    const auto c = controller();
    const bool canPick = ref() && bool(ref()->read(attachmentPickerProvider));
    return ticketThreadSummary(following_, c ? &c->state() : nullptr, stagedFiles_, canPick);
}

void SupportPage::openTicket(const QString& number) {
    if (!number.trimmed().isEmpty()) {
        // Only the location is changed here; the thread follows when `locationChanged` reaches
        // `follow`.
        go(core::ZuvoRoutes::supportForTicket(number.trimmed()));
    }
}

void SupportPage::setFilter(int filter) {
    // The number is checked before the cast: 0 to 2 name a filter, and 3 or -1 is ignored.
    if (filter < int(TicketFilter::all) || filter > int(TicketFilter::closed)) {
        return;
    }
    filter_ = TicketFilter(filter);
    emit listChanged();
}

void SupportPage::setQuery(const QString& query) {
    // An unchanged text does not rebuild the rows.
    if (query != query_) {
        query_ = query;
        emit listChanged();
    }
}

void SupportPage::refresh() {
    if (const auto& ref = this->ref()) {
        ref->read(supportProvider)->retry();
    }
}

void SupportPage::loadMore() {
    if (const auto& ref = this->ref()) {
        ref->read(supportProvider)->more();
    }
}

void SupportPage::retryThread() {
    if (auto c = controller()) {
        c->retry();
    }
}

void SupportPage::reply(const QString& text) {
    auto c = controller();
    const QString body = text.trimmed();
    // Counted after trimming, so " a " has one character and is not sent. A refusal here emits no
    // `replyDone`.
    if (!c || body.size() < 2 || c->state().sending) {
        return;
    }
    // The coroutine holds its own controller and copies of the text and files, so the reply goes
    // on if the user selects another ticket or leaves the page.
    core::runDetached(
        [](QPointer<SupportPage> self, std::shared_ptr<ThreadController> c, QString body,
           QList<domain::TicketDraftFile> files) -> QCoro::Task<> {
            auto sending = c->reply(std::move(body), std::move(files));
            const bool sent = co_await std::move(sending);
            // The box empties only while the page still shows this ticket.
            if (self && self->following_ == c->number()) {
                // A failed reply keeps its staged files, ready for another try.
                if (sent) {
                    self->stagedFiles_ = {};
                    emit self->threadChanged();
                }
                emit self->replyDone(sent);
            }
        }(QPointer<SupportPage>(this), c, body, stagedFiles_.files),
        "ticket reply");
}

void SupportPage::closeTicket() {
    core::runOn(controller(), &ThreadController::close, "ticket close");
}

void SupportPage::reopenTicket() {
    core::runOn(controller(), &ThreadController::reopen, "ticket reopen");
}

// Runs the picker for either set of files. `files` names the set, `changed` the signal that
// announces it, and `stillOpen` decides after the wait whether the pick still has a place to go.
void SupportPage::pickInto(StagedFiles SupportPage::*files, std::function<bool()> stillOpen,
                           void (SupportPage::*changed)(), const char* what) {
    const auto& ref = this->ref();
    AttachmentPicker picker = ref ? ref->read(attachmentPickerProvider) : AttachmentPicker();
    if (!picker) {
        return;
    }
    core::runDetached(
        [](QPointer<SupportPage> self, AttachmentPicker picker, StagedFiles SupportPage::*files,
           std::function<bool()> stillOpen, void (SupportPage::*changed)()) -> QCoro::Task<> {
            auto picking = picker();
            const QList<domain::TicketDraftFile> picked = co_await std::move(picking);
            // The page is tested before `stillOpen` is called, because the closures passed in read
            // members through `this`.
            if (SupportPage* page = self.data(); page && stillOpen()) {
                // Adds to the files staged now, not to those at the start, so a file removed while
                // the picker was open does not come back.
                page->*files = (page->*files).staging(picked);
                emit(page->*changed)();
            }
        }(QPointer<SupportPage>(this), std::move(picker), files, std::move(stillOpen), changed),
        what);
}

void SupportPage::pick() {
    // The ticket is remembered by value: files picked for one ticket are dropped if another is
    // selected when the picker answers.
    pickInto(
        &SupportPage::stagedFiles_, [this, ticket = following_] { return following_ == ticket; },
        &SupportPage::threadChanged, "ticket files");
}

void SupportPage::removeStaged(int index) {
    if (index >= 0 && index < stagedFiles_.files.size()) {
        stagedFiles_ = stagedFiles_.without(index);
        emit threadChanged();
    }
}

TicketDraftForm SupportPage::draft() const {
    const auto& ref = this->ref();
    if (!ref) {
        // Without a container the form has no labels and cannot pick files.
        return ticketDraftForm({}, draftStaged_, false, submitting_, draftFailure_);
    }
    return ticketDraftForm(ref->read(supportLabelsProvider), draftStaged_,
                           bool(ref->read(attachmentPickerProvider)), submitting_, draftFailure_);
}

void SupportPage::compose() {
    // Clears what an earlier draft left before the form is shown, and makes its late answers count
    // as outdated.
    cancelDraft();
    const auto order = queryValue("order");
    emit composing(order ? SupportCopy::orderDraft(*order) : QString());
}

void SupportPage::cancelDraft() {
    // Disowns pickers and submissions still under way. A request already sent is not stopped, so
    // its ticket may still be opened; only its answer is ignored by the form.
    ++draftGeneration_;
    draftStaged_ = {};
    submitting_ = false;
    draftFailure_.clear();
    emit draftChanged();
}

void SupportPage::pickForDraft() {
    // Compares draft numbers, not tickets: a pick begun in draft 3 is dropped once cancelling or
    // composing has made it 4.
    pickInto(
        &SupportPage::draftStaged_,
        [this, generation = draftGeneration_] { return draftGeneration_ == generation; },
        &SupportPage::draftChanged, "new ticket files");
}

void SupportPage::removeDraftFile(int index) {
    if (index >= 0 && index < draftStaged_.files.size()) {
        draftStaged_ = draftStaged_.without(index);
        emit draftChanged();
    }
}

void SupportPage::submitDraft(const QString& subject, const QString& category,
                              const QString& body) {
    const auto& ref = this->ref();
    if (!ref || submitting_ || !isValidTicketDraft(subject, category, body)) {
        return;
    }
    // Set before the request starts, so a second press meets the guard above.
    submitting_ = true;
    draftFailure_.clear();
    emit draftChanged();
    core::runDetached(
        [](QPointer<SupportPage> self, std::shared_ptr<SupportController> list, quint64 generation,
           QString subject, QString category, QString body,
           QList<domain::TicketDraftFile> files) -> QCoro::Task<> {
            // `open` reloads the list before it completes, so on success the form stays in its
            // submitting state until that is done too.
            auto opening = list->open(std::move(subject), std::move(category), std::move(body),
                                      std::move(files));
            const auto result = co_await std::move(opening);
            // A cancelled draft has already been reset, and a newer one may be open, so nothing is
            // touched.
            if (!self || self->draftGeneration_ != generation) {
                co_return;
            }
            if (result.isOk()) {
                // Still submitting until the form is gone.
                emit self->draftDone();
                self->openTicket(result.value().ticket.number);
                co_return;
            }
            // Lets the form be sent again; its staged files are kept.
            self->submitting_ = false;
            self->draftFailure_ = result.failure() ? result.failure()->message() : QString();
            emit self->draftChanged();
        }(QPointer<SupportPage>(this), ref->read(supportProvider), draftGeneration_,
                                                 subject.trimmed(), category, body.trimmed(),
                                                 draftStaged_.files),
        "new ticket");
}

// A namespace-level const is private to its file by default; the extern declaration in `pages.h`
// is what makes this one visible elsewhere.
const ui::PageType supportPage{"qrc:/qt/qml/Zuvo/Feature/Support/SupportDesktopScreen.qml",
                               &ui::makePage<SupportPage>};

} // namespace zuvo::feature::support
