/*
 * Turns support-ticket calls into API requests and their replies into domain values. Each public
 * call hands `fetched` two callables, one that starts the request and one that maps the reply. The
 * mappers build on each other: a thread is a ticket plus its messages, and the same ticket mapping
 * serves the list, the thread, and the close and reopen replies. In the other direction, draft
 * files and the category code are converted while the form is being built.
 */
#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

#include <QMimeDatabase>

namespace zuvo::data {

namespace {

// As parsed: a text with a zone gives that instant in UTC, one without a local time.
std::optional<QDateTime> ticketDate(const QString& text) {
    // For example, "2024-05-01T12:00:00+03:00" becomes 09:00 UTC, while the same text without an
    // offset stays 12:00 local time. Text that cannot be parsed gives an empty optional.
    auto at = core::parseIsoDateTime(text);
    if (at && at->timeSpec() != Qt::LocalTime) {
        return at->toUTC();
    }
    return at;
}

// For fields that must hold a date: unreadable text becomes the current local time, so mapping the
// same reply twice can give different values.
QDateTime ticketDateOrNow(const QString& text) {
    return ticketDate(text).value_or(QDateTime::currentDateTime());
}

// A template because the list, thread and close replies carry different resource types that share
// these field names. A field read here must exist in all of them.
template <typename R> domain::SupportTicket toTicket(const R& r) {
    domain::SupportTicket t;
    t.number = r.number;
    t.subject = r.subject;
    t.category = r.category;
    t.categoryLabel = r.categoryLabel;
    t.status = domain::TicketStatus::fromWire(r.status);
    t.statusLabel = r.statusLabel;
    t.lastReplyAt = ticketDateOrNow(r.lastReplyAt);
    t.createdAt = ticketDateOrNow(r.createdAt);
    // Unlike the two dates above, this one has no fallback to now: a missing or unreadable closing
    // time leaves `closedAt` unset, so an open ticket does not gain a closing date.
    if (r.closedAt) {
        t.closedAt = ticketDate(*r.closedAt);
    }
    return t;
}

// Maps both the reply to a newly posted message and the entries of a thread's message list, which
// share this type.
domain::TicketMessage toMessage(const api::TicketsMessagesStore201ResponseData& r) {
    domain::TicketMessage m;
    m.id = r.id;
    m.body = r.body;
    m.createdAt = ticketDateOrNow(r.createdAt);
    m.senderLabel = r.senderLabel;
    // The role is reduced to a staff flag here; the label shown for the sender is carried
    // separately.
    m.isStaff = domain::TicketMessage::isStaffRole(r.senderRole);
    m.attachments = mapEach(r.attachments, [](const auto& chip) {
        return domain::TicketAttachment{.name = chip.name, .sizeBytes = chip.sizeBytes};
    });
    return m;
}

// The resource holds the ticket's own fields and its messages side by side, so it is read twice:
// once as a ticket, once for the conversation, whose order is kept as received.
domain::TicketThread toThread(const api::TicketResource& r) {
    domain::TicketThread thread;
    thread.ticket = toTicket(r);
    thread.messages = mapEach(r.messages, toMessage);
    return thread;
}

// The thread of a reply that carries one.
domain::TicketThread threadOf(const api::TicketsStore201Response& reply) {
    return toThread(reply.data);
}

// The ticket of a reply that carries one.
domain::SupportTicket ticketOf(const api::TicketsClose200Response& reply) {
    return toTicket(reply.data);
}

// The media type is derived from the file name, not from the bytes, so a renamed file is sent with
// the type of its new extension.
QList<api::TicketFilePart> fileParts(const QList<domain::TicketDraftFile>& files) {
    return mapEach(files, [](const domain::TicketDraftFile& f) {
        api::TicketFilePart part;
        part.fileName = f.name;
        part.bytes = f.bytes;
        part.mediaType = ApiSupportRepository::mediaTypeOf(f.name);
        return part;
    });
}

// The category of a code, compared exactly; `other` when none matches.
api::TicketCategory categoryOf(const QString& code) {
    return api::wire::enumFromText<api::TicketCategory>(code).value_or(api::TicketCategory::other);
}

} // namespace

// "report.pdf" gives "application/pdf"; "report" has no extension to match, so Qt returns its
// default type and the fallback below is used.
QByteArray ApiSupportRepository::mediaTypeOf(const QString& fileName) {
    const QString name = fileName.trimmed();
    if (!name.isEmpty()) {
        const QMimeDatabase db;
        // MatchExtension keeps Qt from opening a file of that name on disk. The name belongs to a
        // draft whose content is in memory, so a local file with the same name must not affect the
        // result.
        const QMimeType type = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        if (type.isValid() && !type.isDefault()) {
            return type.name().toUtf8();
        }
    }
    return QByteArrayLiteral("application/octet-stream");
}

Outcome<domain::TicketPage> ApiSupportRepository::tickets(int page) {
    // `toTicket` is wrapped in a lambda because a function template cannot be passed by name
    // without choosing its type argument.
    return fetched<domain::TicketPage>(
        calling(api_, api::TicketApi::ticketsIndex, api::pageQuery(page)),
        [](const auto& reply) { return pageOf(reply, [](const auto& t) { return toTicket(t); }); });
}

Outcome<domain::TicketThread> ApiSupportRepository::thread(QString number) {
    return fetched<domain::TicketThread>(
        calling(api_, api::TicketApi::ticketsShow, std::move(number)), threadOf);
}

Outcome<domain::TicketThread> ApiSupportRepository::open(QString subject, QString body,
                                                         QString category,
                                                         QList<domain::TicketDraftFile> attachments,
                                                         std::optional<qint64> courseId,
                                                         std::optional<qint64> orderId) {
    // The arguments are moved into the lambda, which then owns them and does not depend on this
    // call's parameters. It does keep `this`, so the repository must outlive it.
    return fetched<domain::TicketThread>(
        [this, subject = std::move(subject), body = std::move(body), category = std::move(category),
         attachments = std::move(attachments), courseId, orderId] {
            // The lambda is not mutable, so its captures are const and get copied into the form.
            // They stay intact, and running the lambda again would build the same form.
            api::TicketsStoreForm form;
            form.subject = subject;
            form.category = categoryOf(category);
            form.body = body;
            form.courseId = courseId;
            form.orderId = orderId;
            form.attachments = fileParts(attachments);
            // The form goes out as parts rather than JSON because it can carry file bytes.
            return api_.call(api::TicketApi::ticketsStore, api::ticketFormParts(std::move(form)));
        },
        threadOf);
}

Outcome<domain::TicketMessage>
ApiSupportRepository::reply(QString number, QString body,
                            QList<domain::TicketDraftFile> attachments) {
    // Built like `open`, but the ticket number goes in as a separate call argument, not in the
    // form, and the result is the new message alone instead of the whole thread.
    return fetched<domain::TicketMessage>(
        [this, number = std::move(number), body = std::move(body),
         attachments = std::move(attachments)] {
            api::TicketsMessagesStoreForm form;
            form.body = body;
            form.attachments = fileParts(attachments);
            return api_.call(api::TicketApi::ticketsMessagesStore, number,
                             api::ticketFormParts(std::move(form)));
        },
        [](const auto& reply) { return toMessage(reply.data); });
}

// The returned ticket is mapped from the reply, so its status and closing time are the service's,
// not values assumed from the request. `reopen` works the same way.
Outcome<domain::SupportTicket> ApiSupportRepository::close(QString number) {
    return fetched<domain::SupportTicket>(
        calling(api_, api::TicketApi::ticketsClose, std::move(number)), ticketOf);
}

Outcome<domain::SupportTicket> ApiSupportRepository::reopen(QString number) {
    return fetched<domain::SupportTicket>(
        calling(api_, api::TicketApi::ticketsReopen, std::move(number)), ticketOf);
}

} // namespace zuvo::data
