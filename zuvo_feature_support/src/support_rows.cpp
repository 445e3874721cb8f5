/*
 * Turns the support state into the values the page's QML draws. The functions get their input as
 * parameters and keep nothing between calls, so a change in the state shows only once the caller
 * builds the result again. ticketRows and ticketListSummary both filter through visibleTickets,
 * which keeps the "no match" flag in step with the rows. The list rows and the thread's badge take
 * their colours from the same TicketStatusColours::of.
 */
#include "zuvo_feature_support/src/support_rows.h"

#include "zuvo_core/src/fa.h"
#include "zuvo_core/src/fa_date.h"
#include "zuvo_feature_support/src/support_copy.h"

namespace zuvo::feature::support {

namespace {

// The edge is dropped and the style's third colour stays invalid; ticketRows hands the edge over
// in a field of its own.
tokens::ZuvoStatusStyle styleOf(const TicketStatusColours& c) {
    return tokens::ZuvoStatusStyle{c.text, c.background, QColor()};
}

TicketMessageRow messageOf(const domain::TicketMessage& m) {
    TicketMessageRow row;
    row.messageId = m.id;
    row.body = m.body;
    row.staff = m.isStaff;
    row.caption = m.senderLabel + QStringLiteral("، ") + core::FaDate::relative(m.createdAt);
    for (const auto& a : m.attachments) {
        // `remove` stays empty: a file already sent has no remove button, unlike the rows of
        // stagedFileRows.
        TicketFileRow file;
        file.name = a.name;
        file.size = SupportCopy::fileSize(a.sizeBytes);
        row.attachments.append(file);
    }
    return row;
}

} // namespace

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
    // Any status without a case above lands here, so one added to the enum is drawn in the warning
    // tint with the primary edge.
    default: {
        const tokens::ZuvoStatusStyle s = colours.tint(QStringLiteral("warning"));
        return {s.foreground, s.background, colours.primary};
    }
    }
}

QList<TicketRow> ticketRows(const SupportState& s, TicketFilter filter, const QString& query,
                            const QString& selected) {
    QList<TicketRow> rows;
    for (const auto& t : visibleTickets(s, filter, query)) {
        const auto colours = TicketStatusColours::of(t.status);
        TicketRow row;
        row.number = t.number;
        row.subject = t.subject;
        row.statusLabel = t.statusLabel;
        row.statusStyle = styleOf(colours);
        row.edge = colours.edge;
        row.when = core::FaDate::relative(t.lastReplyAt);
        row.selected = t.number == selected;
        rows.append(row);
    }
    return rows;
}

TicketListSummary ticketListSummary(const SupportState& s, TicketFilter filter,
                                    const QString& query) {
    const bool hasAny = !s.page.items.isEmpty();
    // `empty` and `noMatch` wait for a settled load and exclude each other through `hasAny`. With
    // 3 tickets and none matching, `noMatch` is true and `empty` false; with 0 tickets it is the
    // reverse. After a failed reload both are false, even if older tickets are still held.
    const bool settled = !s.loading && !s.failure;
    TicketListSummary out;
    out.loading = s.loading;
    out.failed = !s.loading && s.failure != nullptr;
    out.failure = ui::ZuvoFailure(s.failure);
    out.empty = settled && !hasAny;
    out.noMatch = settled && hasAny && visibleTickets(s, filter, query).isEmpty();
    out.canFilter = canFilterTickets(s);
    out.filter = int(filter);
    out.query = query;
    // On page 1 of 3 there is more; on page 3 of 3 there is not.
    out.hasMore = s.page.currentPage < s.page.lastPage;
    out.moreLabel = core::Fa::counted(s.page.total, QStringLiteral("تیکت"));
    return out;
}

TicketThreadSummary ticketThreadSummary(const QString& id, const ThreadState* s,
                                        const StagedFiles& staged, bool canPick) {
    TicketThreadSummary out;
    out.selected = !id.isEmpty();
    out.id = id;
    // Only `selected` and `id` are filled at this point. `known` stays false and the other fields
    // keep their defaults, so `canAttach` reads true whatever is staged.
    if (id.isEmpty() || !s) {
        return out;
    }
    out.known = true;
    out.loading = s->loading;
    out.failed = !s->loading && s->loadError != nullptr;
    out.failure = ui::ZuvoFailure(s->loadError);
    out.hasThread = s->thread.has_value();
    out.canWrite = s->canWrite();
    out.sending = s->sending;
    out.transitioning = s->transitioning;
    out.actionError = s->actionError ? s->actionError->message() : QString();
    out.stagingMessage = staged.message.value_or(QString());
    out.canPick = canPick;
    out.canAttach = staged.files.size() < StagedFiles::maxFiles;
    // Without a loaded thread the ticket's texts stay empty, while `id` still names the selection.
    if (s->thread) {
        const domain::SupportTicket& t = s->thread->ticket;
        out.subject = t.subject;
        out.statusLabel = t.statusLabel;
        out.style = styleOf(TicketStatusColours::of(t.status));
        out.number = t.number;
        out.category = t.categoryLabel;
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

QList<TicketFileRow> stagedFileRows(const StagedFiles& staged) {
    QList<TicketFileRow> rows;
    // Rows keep the order of `staged.files`, so a row's index is also its file's index.
    for (const auto& f : staged.files) {
        TicketFileRow row;
        row.name = f.name;
        row.size = SupportCopy::fileSize(f.sizeBytes);
        row.remove = SupportCopy::removeAttachment(f.name);
        rows.append(row);
    }
    return rows;
}

TicketDraftForm ticketDraftForm(const domain::EnumLabels& labels, const StagedFiles& staged,
                                bool canPick, bool submitting, const QString& failureText) {
    TicketDraftForm out;
    // Key and label are appended in one pass, so the same index in both lists names one category.
    for (const auto& e : labels.entries(QStringLiteral("ticket_category"))) {
        out.categoryKeys.append(e.key);
        out.categoryLabels.append(e.label);
    }
    out.stagingMessage = staged.message.value_or(QString());
    out.canPick = canPick;
    out.canAttach = staged.files.size() < StagedFiles::maxFiles;
    out.submitting = submitting;
    out.failureText = failureText;
    return out;
}

// Lengths are taken after trimming: the subject "  ab  " counts 2 and fails, "abc" passes. A body
// of 9 fails and one of 10 passes.
bool isValidTicketDraft(const QString& subject, const QString& category, const QString& body) {
    return !category.isEmpty() && subject.trimmed().size() >= 3 && body.trimmed().size() >= 10;
}

} // namespace zuvo::feature::support
