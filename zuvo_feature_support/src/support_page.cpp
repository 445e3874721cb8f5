#include "zuvo_feature_support/src/support_page.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_core/src/routes.h"
#include "zuvo_feature_support/src/pages.h"
#include "zuvo_tokens/src/palette.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QPointer>

namespace zuvo::feature::support {

namespace {

QVariant failureOf(const core::FailurePtr& failure) {
    return QVariant::fromValue(ui::ZuvoFailure(failure));
}

QVariant styleOf(const TicketStatusColours& c) {
    return QVariant::fromValue(tokens::ZuvoStatusStyle{c.text, c.background, QColor()});
}

QVariantList filesOf(const QList<domain::TicketDraftFile>& files) {
    QVariantList out;
    for (const auto& f : files) {
        out.append(QVariantMap{{QStringLiteral("name"), f.name},
                               {QStringLiteral("size"), SupportCopy::fileSize(f.sizeBytes)},
                               {QStringLiteral("remove"), SupportCopy::removeAttachment(f.name)}});
    }
    return out;
}

TicketMessageRow messageOf(const domain::TicketMessage& m) {
    QVariantList files;
    for (const auto& a : m.attachments) {
        files.append(QVariantMap{{QStringLiteral("name"), a.name},
                                 {QStringLiteral("size"), SupportCopy::fileSize(a.sizeBytes)}});
    }
    return {m.id, m.body, m.isStaff,
            m.senderLabel + QStringLiteral("، ") + core::FaDate::relative(m.createdAt), files};
}

} // namespace

TicketRows::TicketRows(QObject* parent)
    : ui::GadgetListModel<TicketRow>([](const TicketRow& r) { return r.number; }, parent) {}

TicketMessageRows::TicketMessageRows(QObject* parent)
    : ui::GadgetListModel<TicketMessageRow>(
          [](const TicketMessageRow& r) { return QString::number(r.messageId); }, parent) {}

TicketStatusColours TicketStatusColours::of(domain::TicketStatus status) {
    // The classic palette's tints, whichever palette is chosen.
    const tokens::ZuvoColors colours = tokens::ZuvoPalette(tokens::ZuvoPalette::classic).colors();
    switch (status) {
    case domain::TicketStatus::answered: {
        const tokens::ZuvoStatusStyle s = colours.tint(QStringLiteral("success"));
        return {s.foreground, s.background, s.foreground};
    }
    case domain::TicketStatus::closed: {
        const tokens::ZuvoStatusStyle s = colours.tint(QStringLiteral("neutral"));
        return {s.foreground, s.background, tokens::ZuvoNeutral::inactiveEdge()};
    }
    default: {
        const tokens::ZuvoStatusStyle s = colours.tint(QStringLiteral("warning"));
        return {s.foreground, s.background, colours.primary};
    }
    }
}

SupportActions::SupportActions(ui::PageHost& host)
    : ui::PageObject(host), tickets_(this), messages_(this) {
    // The rows follow before anything else hears of a change.
    connect(this, &SupportActions::listChanged, this, &SupportActions::syncTickets);
    connect(this, &SupportActions::threadChanged, this, &SupportActions::syncMessages);
    if (const auto& ref = this->ref()) {
        watching_.push_back(
            ref->subscribe(supportProvider, [this](const auto&) { emit listChanged(); }));
        watching_.push_back(ref->subscribe(attachmentPickerProvider, [this](const auto&) {
            emit threadChanged();
            emit draftChanged();
        }));
        watching_.push_back(
            ref->subscribe(supportLabelsProvider, [this](const auto&) { emit draftChanged(); }));
    }
    connect(this, &ui::PageObject::locationChanged, this, &SupportActions::follow);
    follow();
    // A list loaded before the page was made (the page opened again) shows at once.
    syncTickets();
    syncMessages();
}

QString SupportActions::selected() const {
    return queryValue("ticket").value_or(QString()).trimmed();
}

// Watches the selected ticket's thread; the one left is let go, and the reply box empties.
void SupportActions::follow() {
    const QString id = selected();
    if (id == following_ && (id.isEmpty() || threadWatch_.isOpen())) {
        return;
    }
    following_ = id;
    staged_ = {};
    threadWatch_ = {};
    if (const auto& ref = this->ref(); ref && !id.isEmpty()) {
        threadWatch_ =
            ref->subscribe(threadProvider(id), [this](const auto&) { emit threadChanged(); });
    }
    emit listChanged();
    emit threadChanged();
}

std::shared_ptr<ThreadController> SupportActions::controller() const {
    const auto& ref = this->ref();
    if (!ref || following_.isEmpty()) {
        return nullptr;
    }
    return ref->read(threadProvider(following_));
}

QList<TicketRow> ticketRows(const SupportState& s, TicketFilter filter, const QString& query,
                            const QString& selected) {
    QList<TicketRow> rows;
    for (const auto& t : visibleTickets(s, filter, query)) {
        const auto colours = TicketStatusColours::of(t.status);
        rows.append({t.number, t.subject, t.statusLabel,
                     tokens::ZuvoStatusStyle{colours.text, colours.background, QColor()},
                     colours.edge, core::FaDate::relative(t.lastReplyAt), t.number == selected});
    }
    return rows;
}

QVariantMap supportListView(const SupportState& s, TicketFilter filter, const QString& query) {
    const bool hasAny = !s.page.items.isEmpty();
    const bool noneVisible = visibleTickets(s, filter, query).isEmpty();
    return {{QStringLiteral("loading"), s.loading},
            {QStringLiteral("failed"), !s.loading && s.failure != nullptr},
            {QStringLiteral("failure"), failureOf(s.failure)},
            {QStringLiteral("empty"), !s.loading && !s.failure && !hasAny},
            {QStringLiteral("noMatch"), !s.loading && !s.failure && hasAny && noneVisible},
            {QStringLiteral("canFilter"), canFilterTickets(s)},
            {QStringLiteral("filter"), int(filter)},
            {QStringLiteral("query"), query},
            {QStringLiteral("hasMore"), s.page.currentPage < s.page.lastPage},
            {QStringLiteral("moreLabel"), core::Fa::counted(s.page.total, QStringLiteral("تیکت"))}};
}

QVariantMap ticketThreadView(const QString& id, const ThreadState* s, const StagedFiles& staged,
                             bool canPick) {
    QVariantMap out{{QStringLiteral("selected"), !id.isEmpty()}, {QStringLiteral("id"), id}};
    if (id.isEmpty() || !s) {
        return out;
    }
    out.insert(QStringLiteral("loading"), s->loading);
    out.insert(QStringLiteral("failed"), !s->loading && s->loadError != nullptr);
    out.insert(QStringLiteral("failure"), failureOf(s->loadError));
    out.insert(QStringLiteral("hasThread"), s->thread.has_value());
    out.insert(QStringLiteral("canWrite"), s->canWrite());
    out.insert(QStringLiteral("sending"), s->sending);
    out.insert(QStringLiteral("transitioning"), s->transitioning);
    out.insert(QStringLiteral("actionError"),
               s->actionError ? s->actionError->message() : QString());
    out.insert(QStringLiteral("staged"), filesOf(staged.files));
    out.insert(QStringLiteral("stagingMessage"), staged.message.value_or(QString()));
    out.insert(QStringLiteral("canPick"), canPick);
    out.insert(QStringLiteral("canAttach"), staged.files.size() < StagedFiles::maxFiles);
    if (s->thread) {
        const domain::SupportTicket& t = s->thread->ticket;
        out.insert(QStringLiteral("subject"), t.subject);
        out.insert(QStringLiteral("statusLabel"), t.statusLabel);
        out.insert(QStringLiteral("style"), styleOf(TicketStatusColours::of(t.status)));
        out.insert(QStringLiteral("number"), t.number);
        out.insert(QStringLiteral("category"), t.categoryLabel);
    }
    return out;
}

QList<TicketMessageRow> ticketMessageRows(const ThreadState* s) {
    QList<TicketMessageRow> rows;
    if (s && s->thread) {
        for (const auto& m : s->thread->messages) {
            rows.append(messageOf(m));
        }
    }
    return rows;
}

QVariantMap SupportActions::list() const {
    const auto& ref = this->ref();
    if (!ref) {
        return {{QStringLiteral("loading"), true}};
    }
    return supportListView(ref->read(supportProvider)->state(), filter_, query_);
}

void SupportActions::syncTickets() {
    const auto& ref = this->ref();
    tickets_.set(ref ? ticketRows(ref->read(supportProvider)->state(), filter_, query_, following_)
                     : QList<TicketRow>());
}

void SupportActions::syncMessages() {
    const auto c = controller();
    messages_.set(ticketMessageRows(c ? &c->state() : nullptr));
}

QVariantMap SupportActions::thread() const {
    const auto c = controller();
    const bool canPick = ref() && bool(ref()->read(attachmentPickerProvider));
    return ticketThreadView(following_, c ? &c->state() : nullptr, staged_, canPick);
}

void SupportActions::openTicket(const QString& number) {
    if (!number.trimmed().isEmpty()) {
        go(core::ZuvoRoutes::supportForTicket(number.trimmed()));
    }
}

void SupportActions::setFilter(int filter) {
    if (filter < int(TicketFilter::all) || filter > int(TicketFilter::closed)) {
        return;
    }
    filter_ = TicketFilter(filter);
    emit listChanged();
}

void SupportActions::setQuery(const QString& query) {
    if (query != query_) {
        query_ = query;
        emit listChanged();
    }
}

void SupportActions::refresh() {
    if (const auto& ref = this->ref()) {
        ref->read(supportProvider)->retry();
    }
}

void SupportActions::loadMore() {
    if (const auto& ref = this->ref()) {
        ref->read(supportProvider)->more();
    }
}

void SupportActions::retryThread() {
    if (auto c = controller()) {
        c->retry();
    }
}

void SupportActions::reply(const QString& text) {
    auto c = controller();
    const QString body = text.trimmed();
    if (!c || body.size() < 2 || c->state().sending) {
        return;
    }
    core::runDetached(
        [](QPointer<SupportActions> self, std::shared_ptr<ThreadController> c, QString body,
           QList<domain::TicketDraftFile> files) -> QCoro::Task<> {
            auto sending = c->reply(std::move(body), std::move(files));
            const bool sent = co_await std::move(sending);
            // The box empties only while the page still shows this ticket.
            if (self && self->following_ == c->number()) {
                if (sent) {
                    self->staged_ = {};
                    emit self->threadChanged();
                }
                emit self->replyDone(sent);
            }
        }(QPointer<SupportActions>(this), c, body, staged_.files),
        "ticket reply");
}

void SupportActions::closeTicket() {
    if (auto c = controller()) {
        core::runDetached(
            [](std::shared_ptr<ThreadController> c) -> QCoro::Task<> {
                auto closing = c->close();
                co_await std::move(closing);
            }(std::move(c)),
            "ticket close");
    }
}

void SupportActions::reopenTicket() {
    if (auto c = controller()) {
        core::runDetached(
            [](std::shared_ptr<ThreadController> c) -> QCoro::Task<> {
                auto reopening = c->reopen();
                co_await std::move(reopening);
            }(std::move(c)),
            "ticket reopen");
    }
}

void SupportActions::pick() {
    const auto& ref = this->ref();
    if (!ref) {
        return;
    }
    AttachmentPicker picker = ref->read(attachmentPickerProvider);
    if (!picker) {
        return;
    }
    core::runDetached(
        [](QPointer<SupportActions> self, AttachmentPicker picker,
           QString ticket) -> QCoro::Task<> {
            auto picking = picker();
            const QList<domain::TicketDraftFile> picked = co_await std::move(picking);
            if (self && self->following_ == ticket) {
                self->staged_ = self->staged_.staging(picked);
                emit self->threadChanged();
            }
        }(QPointer<SupportActions>(this), std::move(picker), following_),
        "ticket files");
}

void SupportActions::removeStaged(int index) {
    if (index >= 0 && index < staged_.files.size()) {
        staged_ = staged_.without(index);
        emit threadChanged();
    }
}

bool isValidTicketDraft(const QString& subject, const QString& category, const QString& body) {
    return !category.isEmpty() && subject.trimmed().size() >= 3 && body.trimmed().size() >= 10;
}

QVariantMap SupportActions::draft() const {
    const auto& ref = this->ref();
    QVariantList categories;
    bool canPick = false;
    if (ref) {
        const domain::EnumLabels labels = ref->read(supportLabelsProvider);
        for (const auto& e : labels.entries(QStringLiteral("ticket_category"))) {
            categories.append(
                QVariantMap{{QStringLiteral("key"), e.key}, {QStringLiteral("label"), e.label}});
        }
        canPick = bool(ref->read(attachmentPickerProvider));
    }
    return {{QStringLiteral("categories"), categories},
            {QStringLiteral("staged"), filesOf(draftFiles_.files)},
            {QStringLiteral("stagingMessage"), draftFiles_.message.value_or(QString())},
            {QStringLiteral("canPick"), canPick},
            {QStringLiteral("canAttach"), draftFiles_.files.size() < StagedFiles::maxFiles},
            {QStringLiteral("submitting"), submitting_},
            {QStringLiteral("failureText"), draftFailure_}};
}

void SupportActions::compose() {
    ++draftGeneration_;
    draftFiles_ = {};
    submitting_ = false;
    draftFailure_.clear();
    emit draftChanged();
    const auto order = queryValue("order");
    emit composing(order ? SupportCopy::orderDraft(*order) : QString());
}

void SupportActions::cancelDraft() {
    ++draftGeneration_;
    draftFiles_ = {};
    submitting_ = false;
    draftFailure_.clear();
    emit draftChanged();
}

void SupportActions::pickForDraft() {
    const auto& ref = this->ref();
    AttachmentPicker picker = ref ? ref->read(attachmentPickerProvider) : AttachmentPicker();
    if (!picker) {
        return;
    }
    core::runDetached(
        [](QPointer<SupportActions> self, AttachmentPicker picker,
           quint64 generation) -> QCoro::Task<> {
            auto picking = picker();
            const QList<domain::TicketDraftFile> picked = co_await std::move(picking);
            if (self && self->draftGeneration_ == generation) {
                self->draftFiles_ = self->draftFiles_.staging(picked);
                emit self->draftChanged();
            }
        }(QPointer<SupportActions>(this), std::move(picker), draftGeneration_),
        "new ticket files");
}

void SupportActions::removeDraftFile(int index) {
    if (index >= 0 && index < draftFiles_.files.size()) {
        draftFiles_ = draftFiles_.without(index);
        emit draftChanged();
    }
}

void SupportActions::submitDraft(const QString& subject, const QString& category,
                                 const QString& body) {
    const auto& ref = this->ref();
    if (!ref || submitting_ || !isValidTicketDraft(subject, category, body)) {
        return;
    }
    submitting_ = true;
    draftFailure_.clear();
    emit draftChanged();
    core::runDetached(
        [](QPointer<SupportActions> self, std::shared_ptr<SupportController> list,
           quint64 generation, QString subject, QString category, QString body,
           QList<domain::TicketDraftFile> files) -> QCoro::Task<> {
            auto opening = list->open(std::move(subject), std::move(category), std::move(body),
                                      std::move(files));
            const auto result = co_await std::move(opening);
            if (!self || self->draftGeneration_ != generation) {
                co_return;
            }
            if (result.isOk()) {
                // Still submitting until the form is gone.
                emit self->draftDone();
                self->openTicket(result.value().ticket.number);
                co_return;
            }
            self->submitting_ = false;
            self->draftFailure_ = result.failure() ? result.failure()->message() : QString();
            emit self->draftChanged();
        }(QPointer<SupportActions>(this), ref->read(supportProvider), draftGeneration_,
                                                 subject.trimmed(), category, body.trimmed(),
                                                 draftFiles_.files),
        "new ticket");
}

const ui::PageType supportPage{"qrc:/qt/qml/Zuvo/Feature/Support/SupportDesktopScreen.qml",
                               &ui::makePage<SupportActions>};

} // namespace zuvo::feature::support
