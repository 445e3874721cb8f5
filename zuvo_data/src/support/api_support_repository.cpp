#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_data/src/repository_frame.h"

#include "zuvo_core/src/iso_time.h"

#include <QMimeDatabase>

namespace zuvo::data {

namespace {

// As parsed: a text with a zone gives that instant in UTC, one without a local time.
std::optional<QDateTime> ticketDate(const QString& text) {
    auto at = core::parseIsoDateTime(text);
    if (at && at->timeSpec() != Qt::LocalTime) {
        return at->toUTC();
    }
    return at;
}

QDateTime ticketDateOrNow(const QString& text) {
    return ticketDate(text).value_or(QDateTime::currentDateTime());
}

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
    if (r.closedAt) {
        t.closedAt = ticketDate(*r.closedAt);
    }
    return t;
}

domain::TicketMessage toMessage(const api::TicketsMessagesStore201ResponseData& r) {
    domain::TicketMessage m;
    m.id = r.id;
    m.body = r.body;
    m.createdAt = ticketDateOrNow(r.createdAt);
    m.senderLabel = r.senderLabel;
    m.isStaff = domain::TicketMessage::isStaffRole(r.senderRole);
    m.attachments.reserve(r.attachments.size());
    for (const auto& chip : r.attachments) {
        m.attachments.append(
            domain::TicketAttachment{.name = chip.name, .sizeBytes = chip.sizeBytes});
    }
    return m;
}

domain::TicketThread toThread(const api::TicketResource& r) {
    domain::TicketThread thread;
    thread.ticket = toTicket(r);
    thread.messages.reserve(r.messages.size());
    for (const auto& m : r.messages) {
        thread.messages.append(toMessage(m));
    }
    return thread;
}

QList<api::TicketFilePart> fileParts(const QList<domain::TicketDraftFile>& files) {
    QList<api::TicketFilePart> parts;
    parts.reserve(files.size());
    for (const auto& f : files) {
        api::TicketFilePart part;
        part.fileName = f.name;
        part.bytes = f.bytes;
        part.mediaType = ApiSupportRepository::mediaTypeOf(f.name);
        parts.append(std::move(part));
    }
    return parts;
}

// The category of a code, compared exactly; `other` when none matches.
api::TicketCategory categoryOf(const QString& code) {
    return api::wire::enumFromText<api::TicketCategory>(code).value_or(api::TicketCategory::other);
}

} // namespace

QByteArray ApiSupportRepository::mediaTypeOf(const QString& fileName) {
    const QString name = fileName.trimmed();
    if (!name.isEmpty()) {
        const QMimeDatabase db;
        const QMimeType type = db.mimeTypeForFile(name, QMimeDatabase::MatchExtension);
        if (type.isValid() && !type.isDefault()) {
            return type.name().toUtf8();
        }
    }
    return QByteArrayLiteral("application/octet-stream");
}

Outcome<domain::TicketPage> ApiSupportRepository::tickets(int page) {
    return guarded<domain::TicketPage>([this, page]() -> QCoro::Task<domain::TicketPage> {
        auto call = api_.ticketsIndex(page);
        const auto reply = requireData(co_await std::move(call));
        co_return pageOf(reply, [](const auto& t) { return toTicket(t); });
    });
}

Outcome<domain::TicketThread> ApiSupportRepository::thread(QString number) {
    return guarded<domain::TicketThread>(
        [this, number = std::move(number)]() -> QCoro::Task<domain::TicketThread> {
            auto call = api_.ticketsShow(number);
            co_return toThread(requireData(co_await std::move(call)).data);
        });
}

Outcome<domain::TicketThread> ApiSupportRepository::open(QString subject, QString body,
                                                         QString category,
                                                         QList<domain::TicketDraftFile> attachments,
                                                         std::optional<qint64> courseId,
                                                         std::optional<qint64> orderId) {
    return guarded<domain::TicketThread>([this, subject = std::move(subject),
                                          body = std::move(body), category = std::move(category),
                                          attachments = std::move(attachments), courseId,
                                          orderId]() -> QCoro::Task<domain::TicketThread> {
        api::TicketsStoreForm form;
        form.subject = subject;
        form.category = categoryOf(category);
        form.body = body;
        form.courseId = courseId;
        form.orderId = orderId;
        form.attachments = fileParts(attachments);
        auto call = api_.ticketsStore(std::move(form));
        co_return toThread(requireData(co_await std::move(call)).data);
    });
}

Outcome<domain::TicketMessage>
ApiSupportRepository::reply(QString number, QString body,
                            QList<domain::TicketDraftFile> attachments) {
    return guarded<domain::TicketMessage>(
        [this, number = std::move(number), body = std::move(body),
         attachments = std::move(attachments)]() -> QCoro::Task<domain::TicketMessage> {
            api::TicketsMessagesStoreForm form;
            form.body = body;
            form.attachments = fileParts(attachments);
            auto call = api_.ticketsMessagesStore(number, std::move(form));
            co_return toMessage(requireData(co_await std::move(call)).data);
        });
}

Outcome<domain::SupportTicket> ApiSupportRepository::close(QString number) {
    return guarded<domain::SupportTicket>(
        [this, number = std::move(number)]() -> QCoro::Task<domain::SupportTicket> {
            auto call = api_.ticketsClose(number);
            co_return toTicket(requireData(co_await std::move(call)).data);
        });
}

Outcome<domain::SupportTicket> ApiSupportRepository::reopen(QString number) {
    return guarded<domain::SupportTicket>(
        [this, number = std::move(number)]() -> QCoro::Task<domain::SupportTicket> {
            auto call = api_.ticketsReopen(number);
            co_return toTicket(requireData(co_await std::move(call)).data);
        });
}

} // namespace zuvo::data
