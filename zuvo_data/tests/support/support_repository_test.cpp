// The support repository against the local test service: the ticket list and thread mapping,
// and the two multipart forms read back part by part as the service receives them.

#include "zuvo_data/src/support/api_support_repository.h"

#include "zuvo_data/tests/support/multipart_form.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

using core::UnknownFailure;
using domain::TicketStatus;
using testing::Answer;

// The fixture gives each test a repository, a service that records its requests, and the form
// reader below, which also checks the headers that each form must carry.
class SupportRepositoryTest
    : public zuvo::testing::RepositoryTest<ApiSupportRepository, api::TicketApi> {
protected:
    // The form the service received on `path` (the last request there).
    test::Form formSentTo(const QByteArray& path) {
        const auto sent = service().requestsTo("POST", path);
        // The message makes the caller's check of form.error fail, where last() on an empty list
        // would be undefined.
        if (sent.isEmpty()) {
            return test::Form{{}, QStringLiteral("nothing sent")};
        }
        const auto& last = sent.last();
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(last.header("authorization"), QByteArray("Bearer T1"));
        EXPECT_TRUE(last.header("idempotency-key").has_value());
        // A missing content type becomes an empty one, which readForm() reports as not being a
        // multipart form.
        return test::readForm(last.header("content-type").value_or(QByteArray()), last.body);
    }
};

// Name, file name (none for a text part), content type and bytes of each part.
using PartView = std::tuple<QByteArray, std::optional<QString>, QByteArray, QByteArray>;

// Reduces a form to tuples, so that one comparison covers the number of parts, their order and
// their contents. The header lines are left out and are checked separately where they matter.
QList<PartView> view(const test::Form& form) {
    QList<PartView> out;
    for (const auto& p : form.parts) {
        out.append({p.name, p.fileName, p.contentType, p.data});
    }
    return out;
}

// The content type is empty because a text part is expected to carry no Content-Type line.
PartView text(const char* name, const QString& value) {
    return {name, std::nullopt, {}, value.toUtf8()};
}

// All attachments share one field name, so only their order and file names tell them apart.
PartView file(const QString& name, const QByteArray& type, const QByteArray& bytes) {
    return {"attachments[]", name, type, bytes};
}

TEST_F(SupportRepositoryTest, TicketsMapStatusesAndDatesInReplyOrder) {
    const QDateTime before = QDateTime::currentDateTime();
    const auto r = run(repo().tickets());
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    EXPECT_EQ(only("GET", "/api/v1/tickets").rawQuery, "page=1");
    const auto& page = r.value();
    // An ASSERT, because the checks below index items 0 to 4.
    ASSERT_EQ(zuvo::testing::countsOf(page), (zuvo::testing::PageCounts{1, 2, 7, 5}));

    // "open" and "pending" are in progress; "Open" is no code.
    const QList<TicketStatus::Value> statuses{TicketStatus::inProgress, TicketStatus::inProgress,
                                              TicketStatus::answered, TicketStatus::closed,
                                              TicketStatus::unknown};
    for (int i = 0; i < statuses.size(); ++i) {
        EXPECT_EQ(page.items[i].status, statuses[i]) << i;
    }

    const auto& first = page.items[0];
    EXPECT_EQ(first.number, QStringLiteral("TK-1042"));
    EXPECT_EQ(first.category, QStringLiteral("technical"));
    EXPECT_EQ(first.categoryLabel, QStringLiteral("فنی"));
    EXPECT_EQ(first.statusLabel, QStringLiteral("باز"));
    EXPECT_EQ(first.lastReplyAt, QDateTime(QDate(2025, 4, 1), QTime(10, 0), Qt::UTC));
    EXPECT_FALSE(first.closedAt.has_value());
    // An offset gives that instant in UTC; no zone gives a local time.
    EXPECT_EQ(page.items[1].lastReplyAt, QDateTime(QDate(2025, 3, 29), QTime(6, 30), Qt::UTC));
    // QDateTime equality compares instants, so the time spec needs a check of its own.
    EXPECT_EQ(page.items[1].lastReplyAt.timeSpec(), Qt::UTC);
    EXPECT_EQ(page.items[2].createdAt, QDateTime(QDate(2025, 3, 26), QTime(8, 0), Qt::LocalTime));
    EXPECT_EQ(page.items[2].createdAt.timeSpec(), Qt::LocalTime);
    EXPECT_EQ(page.items[3].closedAt, QDateTime(QDate(2025, 3, 25), QTime(12, 0), Qt::UTC));
    // A last reply that is no date is the time of mapping; a closing that is none is absent.
    EXPECT_GE(page.items[4].lastReplyAt, before);
    // With `before` this brackets the fallback time between the start of the test and now.
    EXPECT_LE(page.items[4].lastReplyAt, QDateTime::currentDateTime());
    EXPECT_FALSE(page.items[4].closedAt.has_value());

    // Shows that the page asked for reaches the query, where the first call sent page 1 without
    // being told.
    ASSERT_TRUE(run(repo().tickets(3)).isOk());
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/tickets").last().rawQuery, "page=3");
}

TEST_F(SupportRepositoryTest, ThreadMapsMessagesStaffFlagAndAttachments) {
    const QDateTime before = QDateTime::currentDateTime();
    const auto r = run(repo().thread(QStringLiteral("TK-1042")));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    const auto& t = r.value();
    EXPECT_EQ(t.ticket.number, QStringLiteral("TK-1042"));
    EXPECT_EQ(t.ticket.status, TicketStatus::inProgress);
    // The three messages are indexed below, so a shorter list has to stop the test here.
    ASSERT_EQ(t.messages.size(), 3);
    // "staff" exactly; "Staff" and "user" are not the support team.
    EXPECT_FALSE(t.messages[0].isStaff);
    EXPECT_TRUE(t.messages[1].isStaff);
    EXPECT_FALSE(t.messages[2].isStaff);
    EXPECT_EQ(t.messages[1].senderLabel, QStringLiteral("پشتیبانی"));
    EXPECT_EQ(t.messages[0].createdAt, QDateTime(QDate(2025, 3, 30), QTime(8, 0), Qt::UTC));
    // No fixed date is expected here: the third message gets the time of mapping, as an unreadable
    // date does in the ticket list.
    EXPECT_GE(t.messages[2].createdAt, before);

    const auto& chips = t.messages[0].attachments;
    ASSERT_EQ(chips.size(), 2);
    EXPECT_EQ(chips[0].name, QStringLiteral("screen.png"));
    // The fraction is cut off; rounding would give 2049.
    EXPECT_EQ(chips[0].sizeBytes, 2048); // 2048.7 on the wire
    EXPECT_EQ(chips[1].name, QStringLiteral("log.txt"));
    EXPECT_EQ(chips[1].sizeBytes, 512);
    EXPECT_TRUE(t.messages[1].attachments.isEmpty());
}

TEST_F(SupportRepositoryTest, OpenSendsTextPartsThenOneFilePartPerAttachmentInOrder) {
    const QString subject = QStringLiteral("مشکل پرداخت");
    const QString body = QStringLiteral("پرداخت انجام نشد؛ مبلغ کسر شد.\nلطفاً بررسی کنید.");
    // Bytes that look like a boundary, and a NUL.
    static const char pdf[] = "%PDF-1.7\r\n--zuvo-0\r\n\0end";
    // The lengths are given because a QByteArray made from a plain pointer would end at the first
    // NUL; the -1 drops the literal's own terminator. If the form's boundary were "zuvo-0",
    // readForm() would cut the first file at that line, so equal bytes also show that the boundary
    // does not occur in the data.
    const QList<domain::TicketDraftFile> files{
        {QStringLiteral("report.pdf"), QByteArray(pdf, sizeof(pdf) - 1)},
        {QStringLiteral("data.zzz9"), QByteArray("\x00\x01\x02", 3)},
    };
    // The last two arguments are the course and then the order; swapped, they would arrive as
    // course_id 7 and order_id 42.
    const auto r = run(repo().open(subject, body, QStringLiteral("financial"), files, 42, 7));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    EXPECT_EQ(r.value().ticket.number, QStringLiteral("TK-1050"));
    ASSERT_EQ(r.value().messages.size(), 1);
    EXPECT_EQ(r.value().messages[0].attachments[0].name, QStringLiteral("report.pdf"));

    const auto form = formSentTo("/api/v1/tickets");
    ASSERT_TRUE(form.error.isEmpty()) << form.error.toStdString();
    // The text parts come first in a fixed order, then the files in the order given. The numbers
    // travel as decimal text, and an extension with no known type goes out as
    // application/octet-stream.
    const QList<PartView> expected{
        text("subject", subject),
        text("category", QStringLiteral("financial")),
        text("body", body),
        text("course_id", QStringLiteral("42")),
        text("order_id", QStringLiteral("7")),
        file(QStringLiteral("report.pdf"), "application/pdf", files[0].bytes),
        file(QStringLiteral("data.zzz9"), "application/octet-stream", files[1].bytes),
    };
    EXPECT_EQ(view(form), expected);
}

TEST_F(SupportRepositoryTest, OpenSendsACategoryThatNamesNoneAsOther) {
    // The match is exact and case-sensitive: "technical" passes through, while "Technical", an
    // unlisted code and an empty one are all sent as "other".
    const QList<std::pair<QString, QString>> cases{
        {"technical", "technical"},
        {"financial", "financial"},
        {"course", "course"},
        {"other", "other"},
        {"Technical", "other"},
        {"billing", "other"},
        {"", "other"},
    };
    for (const auto& [code, sent] : cases) {
        ASSERT_TRUE(run(repo().open(QStringLiteral("s"), QStringLiteral("b"), code)).isOk());
        // Every turn posts to the same path, and formSentTo() reads the latest request, so it has
        // to follow its own call directly.
        const auto form = formSentTo("/api/v1/tickets");
        ASSERT_TRUE(form.error.isEmpty()) << form.error.toStdString();
        // No attachments, no course, no order: the three text parts alone.
        EXPECT_EQ(view(form),
                  (QList<PartView>{text("subject", QStringLiteral("s")), text("category", sent),
                                   text("body", QStringLiteral("b"))}))
            << code.toStdString();
    }
}

TEST_F(SupportRepositoryTest, FileNamesWithQuotesLineBreaksOrPersianArriveAsOneFilePartEach) {
    // Holds both characters that could end the quoted file name or its header line early.
    const QString hostile = QStringLiteral("a\"b\r\nc.pdf");
    const QString persian = QStringLiteral("گزارش مالی.pdf");
    // Written out unescaped, this name would close its quotes, add a second Content-Type, end the
    // headers and begin a body of its own.
    const QString injected =
        QStringLiteral("x.pdf\"\r\nContent-Type: text/html\r\n\r\n<b>\r\n--zuvo-");
    // All three names go in one reply, so a name that broke out of its part would also disturb the
    // parts after it.
    ASSERT_TRUE(run(repo().reply(QStringLiteral("TK-1042"), QStringLiteral("b"),
                                 {{hostile, "one"}, {injected, "two"}, {persian, "three"}}))
                    .isOk());
    const auto form = formSentTo("/api/v1/tickets/TK-1042/messages");
    ASSERT_TRUE(form.error.isEmpty()) << form.error.toStdString();
    // One body part and three files. A name that split its part would change this count, and the
    // indexes below rely on it.
    ASSERT_EQ(form.parts.size(), 4);
    // readForm() undoes the escapes, so the name has to come back exactly as it was given, line
    // break included.
    EXPECT_EQ(view(form)[1], file(hostile, "application/pdf", "one"));
    // What follows the dot in this name is no plain "pdf", so the type falls back to
    // application/octet-stream.
    EXPECT_EQ(view(form)[2], file(injected, "application/octet-stream", "two"));
    // UTF-8 as it stands.
    EXPECT_EQ(view(form)[3], file(persian, "application/pdf", "three"));
    for (const auto& part : form.parts) {
        // Content-Disposition, and Content-Type for a file: nothing was added.
        EXPECT_EQ(part.headerLines.size(), part.fileName ? 2 : 1);
    }
}

TEST_F(SupportRepositoryTest, MediaTypesFollowTheTrimmedExtension) {
    // Without trimming, " photo.png  " would have the extension "png" followed by two spaces and
    // match no type. Empty and blank names, and names without a dot, take the general type.
    const QList<std::pair<QString, QByteArray>> cases{
        {"report.pdf", "application/pdf"}, {"data.zzz9", "application/octet-stream"},
        {"", "application/octet-stream"},  {"  ", "application/octet-stream"},
        {" photo.png  ", "image/png"},     {"noextension", "application/octet-stream"},
    };
    for (const auto& [name, type] : cases) {
        EXPECT_EQ(ApiSupportRepository::mediaTypeOf(name), type) << name.toStdString();
    }
}

TEST_F(SupportRepositoryTest, ReplyIsAFormWithTheBodyAloneWhenNothingIsAttached) {
    const QString body = QStringLiteral("به‌روز کردم ولی درست نشد.");
    const auto r = run(repo().reply(QStringLiteral("TK-1042"), body));
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    // The id and the attachment come from the service's answer, not from what was sent; this reply
    // attached nothing.
    EXPECT_EQ(r.value().id, 4);
    ASSERT_EQ(r.value().attachments.size(), 1);
    EXPECT_EQ(r.value().attachments[0].sizeBytes, 1000);

    const auto form = formSentTo("/api/v1/tickets/TK-1042/messages");
    ASSERT_TRUE(form.error.isEmpty()) << form.error.toStdString();
    // Even with no file the reply goes out as a multipart form, with a single part.
    EXPECT_EQ(view(form), QList<PartView>{text("body", body)});

    ASSERT_TRUE(
        run(repo().reply(QStringLiteral("TK-1042"), body, {{QStringLiteral("report.pdf"), "pdf"}}))
            .isOk());
    // Reads the second reply, as formSentTo() takes the last request on the path.
    EXPECT_EQ(view(formSentTo("/api/v1/tickets/TK-1042/messages")),
              (QList<PartView>{text("body", body),
                               file(QStringLiteral("report.pdf"), "application/pdf", "pdf")}));
}

TEST_F(SupportRepositoryTest, CloseAndReopenPostWithoutABodyAndMapTheSummary) {
    const auto closed = run(repo().close(QStringLiteral("TK-1042")));
    ASSERT_TRUE(closed.isOk()) << closed.failure()->toString().toStdString();
    // Both calls return the ticket's new summary, so the caller can show the change without
    // loading the thread again.
    EXPECT_EQ(closed.value().status, TicketStatus::closed);
    EXPECT_EQ(closed.value().closedAt, QDateTime(QDate(2025, 4, 1), QTime(12, 0), Qt::UTC));
    const auto reopened = run(repo().reopen(QStringLiteral("TK-1042")));
    ASSERT_TRUE(reopened.isOk());
    EXPECT_EQ(reopened.value().status, TicketStatus::inProgress);
    // Reopening must also clear the closing date, or the ticket would look open and closed at
    // once.
    EXPECT_FALSE(reopened.value().closedAt.has_value());
    for (const char* path : {"/api/v1/tickets/TK-1042/close", "/api/v1/tickets/TK-1042/reopen"}) {
        const auto sent = only("POST", path);
        EXPECT_TRUE(sent.body.isEmpty());
        // With no body there is nothing to describe, so a content type must not be sent either.
        EXPECT_FALSE(sent.header("content-type").has_value());
        EXPECT_EQ(sent.header("authorization"), QByteArray("Bearer T1"));
    }
}

TEST_F(SupportRepositoryTest, FailuresAreMappedAndNumbersStayOneSegment) {
    // The slash belongs to the ticket number. Left unescaped it would split the number into two
    // path segments and address another resource.
    const auto missing = run(repo().thread(QStringLiteral("TK/1")));
    ASSERT_FALSE(missing.isOk());
    EXPECT_TRUE(missing.failure()->is<core::NotFound>());
    // The request is looked up by its decoded path; only rawPath shows that the slash went out as
    // %2F.
    EXPECT_EQ(only("GET", "/api/v1/tickets/TK/1").rawPath, "/api/v1/tickets/TK%2F1");

    // A ticket without "closed_at", and an answer without a body.
    service().script("GET", "/api/v1/tickets/TK-9",
                     Answer::json(200, R"({"data":{"number":"TK-9","subject":"s","category":"c",
                         "category_label":"c","status":"open","status_label":"o",
                         "last_reply_at":"2025-01-01T00:00:00Z","created_at":"2025-01-01",
                         "messages":[]}})"));
    // An empty 200 holds no summary to map, so closing must fail and not return a blank ticket.
    service().script("POST", "/api/v1/tickets/TK-9/close", Answer::json(200, ""));
    // A braced list is evaluated from left to right, so the thread is read before the close is
    // posted.
    const QList<core::FailurePtr> failures{run(repo().thread(QStringLiteral("TK-9"))).failure(),
                                           run(repo().close(QStringLiteral("TK-9"))).failure()};
    for (const auto& f : failures) {
        // Ends the test before the dereference below if a call gave no failure.
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->is<UnknownFailure>()) << f->toString().toStdString();
    }
}

} // namespace
} // namespace zuvo::data
