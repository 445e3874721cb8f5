#pragma once

#include "zuvo_feature_support/src/support_providers.h"
#include "zuvo_state/src/container.h"
#include "zuvo_tokens/src/palette.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/page_host.h"

#include <QAbstractItemModel>
#include <QColor>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqml.h>
#include <vector>

namespace zuvo::feature::support {

// A ticket of the list pane.
struct TicketRow {
    Q_GADGET
    Q_PROPERTY(QString number MEMBER number)
    Q_PROPERTY(QString subject MEMBER subject)
    Q_PROPERTY(QString statusLabel MEMBER statusLabel)
    Q_PROPERTY(zuvo::tokens::ZuvoStatusStyle statusStyle MEMBER statusStyle)
    Q_PROPERTY(QColor edge MEMBER edge)
    Q_PROPERTY(QString when MEMBER when)
    Q_PROPERTY(bool selected MEMBER selected)
public:
    QString number;
    QString subject;
    QString statusLabel;
    tokens::ZuvoStatusStyle statusStyle;
    QColor edge;
    QString when;
    bool selected = false;
};

// A message of the thread pane.
struct TicketMessageRow {
    Q_GADGET
    Q_PROPERTY(qint64 messageId MEMBER messageId)
    Q_PROPERTY(QString body MEMBER body)
    Q_PROPERTY(bool staff MEMBER staff)
    Q_PROPERTY(QString caption MEMBER caption)
    // [{name, size}]: the few files a message was sent with, fixed from then on.
    Q_PROPERTY(QVariantList attachments MEMBER attachments)
public:
    qint64 messageId = 0;
    QString body;
    bool staff = false;
    QString caption;
    QVariantList attachments;
};

// The list pane's tickets, by number.
class TicketRows : public ui::GadgetListModel<TicketRow> {
public:
    explicit TicketRows(QObject* parent = nullptr);
};

// The thread's messages, by id: a message that arrives or is sent is one row inserted.
class TicketMessageRows : public ui::GadgetListModel<TicketMessageRow> {
public:
    explicit TicketMessageRows(QObject* parent = nullptr);
};

// /support: the ticket list beside the selected ticket's thread. The selection is the
// location's `ticket` key; the filter, the query and the reply's staged files live here.
class SupportActions : public zuvo::ui::PageObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the router")
    // loading, failed, failure, empty, noMatch, canFilter, filter, query, hasMore, moreLabel.
    Q_PROPERTY(QVariantMap list READ list NOTIFY listChanged)
    // The visible tickets of `list`.
    Q_PROPERTY(QAbstractItemModel* tickets READ tickets CONSTANT)
    // selected, id, loading, failed, failure, hasThread, subject, statusLabel, style, edge,
    // number, category, canWrite, sending, transitioning, actionError, staged,
    // stagingMessage, canPick, canAttach.
    Q_PROPERTY(QVariantMap thread READ thread NOTIFY threadChanged)
    // The selected ticket's messages.
    Q_PROPERTY(QAbstractItemModel* messages READ messages CONSTANT)
    // The new-ticket form: categories [{key, label}], staged, stagingMessage, canPick,
    // canAttach, submitting, failureText.
    Q_PROPERTY(QVariantMap draft READ draft NOTIFY draftChanged)
public:
    SupportActions(ui::PageHost& host);

    QVariantMap list() const;
    QAbstractItemModel* tickets() { return &tickets_; }
    QVariantMap thread() const;
    QAbstractItemModel* messages() { return &messages_; }
    QVariantMap draft() const;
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

    // A new ticket: `composing` asks the page to open the form with its first text (the
    // order's draft when the location names one).
    Q_INVOKABLE void compose();
    Q_INVOKABLE void pickForDraft();
    Q_INVOKABLE void removeDraftFile(int index);
    // Opens the ticket; once it is made the list has been reloaded, `draftDone` closes the
    // form and the new ticket is selected.
    Q_INVOKABLE void submitDraft(const QString& subject, const QString& category,
                                 const QString& body);
    // The form closed without a ticket: a submission still running selects nothing.
    Q_INVOKABLE void cancelDraft();

signals:
    void listChanged();
    void threadChanged();
    void draftChanged();
    void replyDone(bool sent);
    void composing(const QString& prefill);
    void draftDone();

private:
    void follow();
    std::shared_ptr<ThreadController> controller() const;
    void syncTickets();
    void syncMessages();

    TicketRows tickets_;
    TicketMessageRows messages_;
    std::vector<state::Subscription> watching_;
    state::Subscription threadWatch_;
    QString following_;
    TicketFilter filter_ = TicketFilter::all;
    QString query_;
    StagedFiles staged_;
    // The open form's files, state and generation (a new form or a cancel moves it on).
    StagedFiles draftFiles_;
    bool submitting_ = false;
    QString draftFailure_;
    quint64 draftGeneration_ = 0;
};

// The row and badge colours of a ticket's status: text, background and edge.
struct TicketStatusColours {
    QColor text;
    QColor background;
    QColor edge;
    static TicketStatusColours of(domain::TicketStatus status);
};

// What the list pane draws of `state` under `filter` and `query`, beside its rows.
QVariantMap supportListView(const SupportState& state, TicketFilter filter, const QString& query);
// The visible tickets of `state` under `filter` and `query`, with the one numbered `selected`
// marked.
QList<TicketRow> ticketRows(const SupportState& state, TicketFilter filter, const QString& query,
                            const QString& selected);
// What the thread pane draws for the ticket `id` (empty: none selected), beside its messages.
QVariantMap ticketThreadView(const QString& id, const ThreadState* state, const StagedFiles& staged,
                             bool canPick);
// The messages of the thread in `state`; none without one.
QList<TicketMessageRow> ticketMessageRows(const ThreadState* state);

// Whether a new ticket may be sent: a category, a subject of 3 and a body of 10 characters or
// more once trimmed.
bool isValidTicketDraft(const QString& subject, const QString& category, const QString& body);

} // namespace zuvo::feature::support
