#pragma once

#include "zuvo_domain/src/meta/enum_labels.h"
#include "zuvo_feature_support/src/support_controller.h"
#include "zuvo_tokens/src/palette.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zuvo::feature::support {

// A file of a message, or one staged to send: its name, its size as read and, when staged,
// the tooltip of its remove button.
class TicketFileRow {
    Q_GADGET
    QML_VALUE_TYPE(ticketFile)
    ZUVO_ROW_FIELD(QString, name);
    ZUVO_ROW_FIELD(QString, size);
    ZUVO_ROW_FIELD(QString, remove);
    QString rowKey() const { return name; }
    friend bool operator==(const TicketFileRow&, const TicketFileRow&) = default;
};

// A ticket of the list pane.
class TicketRow {
    Q_GADGET
    ZUVO_ROW_FIELD(QString, number);
    ZUVO_ROW_FIELD(QString, subject);
    ZUVO_ROW_FIELD(QString, statusLabel);
    ZUVO_ROW_FIELD(zuvo::tokens::ZuvoStatusStyle, statusStyle);
    ZUVO_ROW_FIELD(QColor, edge);
    ZUVO_ROW_FIELD(QString, when);
    ZUVO_ROW_FIELD(bool, selected) = false;
    QString rowKey() const { return number; }
};

// A message of the thread pane. The files it was sent with are fixed from then on.
class TicketMessageRow {
    Q_GADGET
    ZUVO_ROW_FIELD(qint64, messageId) = 0;
    ZUVO_ROW_FIELD(QString, body);
    ZUVO_ROW_FIELD(bool, staff) = false;
    ZUVO_ROW_FIELD(QString, caption);
    ZUVO_ROW_FIELD(QList<zuvo::feature::support::TicketFileRow>, attachments);
    QString rowKey() const { return QString::number(messageId); }
};

// What the list pane draws beside its rows. Default-constructed, the list is loading.
class TicketListSummary {
    Q_GADGET
    QML_VALUE_TYPE(ticketListSummary)
    ZUVO_ROW_FIELD(bool, loading) = true;
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    // Loaded without a ticket.
    ZUVO_ROW_FIELD(bool, empty) = false;
    // Tickets, none of them under the filter and the query.
    ZUVO_ROW_FIELD(bool, noMatch) = false;
    ZUVO_ROW_FIELD(bool, canFilter) = false;
    // A TicketFilter.
    ZUVO_ROW_FIELD(int, filter) = 0;
    ZUVO_ROW_FIELD(QString, query);
    ZUVO_ROW_FIELD(bool, hasMore) = false;
    ZUVO_ROW_FIELD(QString, moreLabel);
    friend bool operator==(const TicketListSummary&, const TicketListSummary&) = default;
};

// What the thread pane draws beside its messages and staged files. `known` is false while
// no ticket is selected or its thread is not followed yet: then nothing else holds.
class TicketThreadSummary {
    Q_GADGET
    QML_VALUE_TYPE(ticketThreadSummary)
    ZUVO_ROW_FIELD(bool, selected) = false;
    ZUVO_ROW_FIELD(QString, id);
    ZUVO_ROW_FIELD(bool, known) = false;
    ZUVO_ROW_FIELD(bool, loading) = false;
    ZUVO_ROW_FIELD(bool, failed) = false;
    ZUVO_ROW_FIELD(zuvo::ui::ZuvoFailure, failure);
    ZUVO_ROW_FIELD(bool, hasThread) = false;
    ZUVO_ROW_FIELD(QString, subject);
    ZUVO_ROW_FIELD(QString, statusLabel);
    ZUVO_ROW_FIELD(zuvo::tokens::ZuvoStatusStyle, style);
    ZUVO_ROW_FIELD(QString, number);
    ZUVO_ROW_FIELD(QString, category);
    ZUVO_ROW_FIELD(bool, canWrite) = false;
    ZUVO_ROW_FIELD(bool, sending) = false;
    ZUVO_ROW_FIELD(bool, transitioning) = false;
    ZUVO_ROW_FIELD(QString, actionError);
    ZUVO_ROW_FIELD(QString, stagingMessage);
    ZUVO_ROW_FIELD(bool, canPick) = false;
    // Fewer than the most files are staged.
    ZUVO_ROW_FIELD(bool, canAttach) = true;
    friend bool operator==(const TicketThreadSummary&, const TicketThreadSummary&) = default;
};

// The new-ticket form beside its staged files: the categories (keys and labels in one
// order) and the state of its files and submission.
class TicketDraftForm {
    Q_GADGET
    QML_VALUE_TYPE(ticketDraftForm)
    ZUVO_ROW_FIELD(QStringList, categoryKeys);
    // QList<QString>, not QStringList: qmllint 6.4 takes only the former for a list<string>.
    ZUVO_ROW_FIELD(QList<QString>, categoryLabels);
    ZUVO_ROW_FIELD(QString, stagingMessage);
    ZUVO_ROW_FIELD(bool, canPick) = false;
    ZUVO_ROW_FIELD(bool, canAttach) = true;
    ZUVO_ROW_FIELD(bool, submitting) = false;
    ZUVO_ROW_FIELD(QString, failureText);
    friend bool operator==(const TicketDraftForm&, const TicketDraftForm&) = default;
};

// The row and badge colours of a ticket's status: text, background and edge.
struct TicketStatusColours {
    QColor text;
    QColor background;
    QColor edge;
    static TicketStatusColours of(domain::TicketStatus status);
};

// What the list pane draws of `state` under `filter` and `query`, beside its rows.
TicketListSummary ticketListSummary(const SupportState& state, TicketFilter filter,
                                    const QString& query);
// The visible tickets of `state` under `filter` and `query`, with the one numbered `selected`
// marked.
QList<TicketRow> ticketRows(const SupportState& state, TicketFilter filter, const QString& query,
                            const QString& selected);
// What the thread pane draws for the ticket `id` (empty: none selected) whose thread is
// `state` (none: not followed yet), beside its messages.
TicketThreadSummary ticketThreadSummary(const QString& id, const ThreadState* state,
                                        const StagedFiles& staged, bool canPick);
// The messages of the thread in `state`; none without one.
QList<TicketMessageRow> ticketMessageRows(const ThreadState* state);
// Staged files as their chips show them.
QList<TicketFileRow> stagedFileRows(const StagedFiles& staged);
// The form of a new ticket with the categories of `labels` and the files of `staged`.
TicketDraftForm ticketDraftForm(const domain::EnumLabels& labels, const StagedFiles& staged,
                                bool canPick, bool submitting, const QString& failureText);

// Whether a new ticket may be sent: a category, a subject of 3 and a body of 10 characters or
// more once trimmed.
bool isValidTicketDraft(const QString& subject, const QString& category, const QString& body);

} // namespace zuvo::feature::support

Q_DECLARE_METATYPE(zuvo::feature::support::TicketFileRow)
