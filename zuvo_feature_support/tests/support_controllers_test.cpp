// The support controllers over the real repository against the local test service.

#include "zuvo_feature_support/src/support_controller.h"
#include "zuvo_feature_support/src/support_copy.h"

#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace zuvo::feature::support {
namespace {

using domain::TicketDraftFile;
using domain::TicketStatus;
using testing::Answer;

// A ticket's fields without the closing brace, so that a thread can add its messages.
QByteArray ticketJson(const QByteArray& number, const char* status = "open") {
    // The subject is built from the number, so TK-1042 gets the subject "موضوع TK-1042". A caller
    // must close the object itself: pageOf adds a bare brace, a thread answer adds its messages
    // first.
    return R"({"number":")" + number + R"(","subject":"موضوع )" + number +
           R"(","category":"technical","category_label":"فنی","status":")" + status +
           R"(","status_label":"باز","last_reply_at":"2025-04-01T10:00:00Z",)"
           R"("closed_at":null,"created_at":"2025-03-30T08:00:00Z")";
}

// Page `page` of `last`, with the given ticket numbers.
Answer pageOf(QList<QByteArray> numbers, int page, int last, int total) {
    QByteArray items;
    for (const auto& n : numbers) {
        items += (items.isEmpty() ? "" : ",") + ticketJson(n) + "}";
    }
    // The meta values are taken as given and not checked against the rows, so a test can claim 11
    // tickets in total while sending two.
    return Answer::json(200, "{\"data\":[" + items +
                                 "],\"meta\":{\"current_page\":" + QByteArray::number(page) +
                                 ",\"last_page\":" + QByteArray::number(last) +
                                 ",\"per_page\":10,\"total\":" + QByteArray::number(total) + "}}");
}

// The body goes in unescaped, so it must hold no quote or backslash that would break the JSON.
QByteArray messageJson(int id, const char* body) {
    return R"({"id":)" + QByteArray::number(id) +
           R"(,"sender_role":"user","sender_label":"شما",)"
           R"("body":")" +
           body + R"(","created_at":"2025-04-01T11:00:00Z","attachments":[]})";
}

domain::TicketMessage message(qint64 id, const char* body) {
    domain::TicketMessage m;
    m.id = id;
    m.body = QString::fromUtf8(body);
    return m;
}

QList<qint64> idsOf(const ThreadState& state) {
    QList<qint64> ids;
    if (state.thread) {
        for (const auto& m : state.thread->messages) {
            ids << m.id;
        }
    }
    return ids;
}

QStringList numbersOf(const SupportState& state) {
    QStringList out;
    for (const auto& t : state.page.items) {
        out << t.number;
    }
    return out;
}

// A live feed the test drives by hand.
struct TestFeed {
    std::optional<TicketLiveListener> listener;
    QString reference;
    // Weak, so that the test can see the handle released without keeping it alive itself.
    std::weak_ptr<void> handle;
};

// Wires the support providers into a container in which only the live updates are a stub, feed_. A
// test takes a controller from the container, drives it with run or until, and then compares its
// state with the requests the service recorded.
class SupportControllers : public zuvo::testing::FakeServiceTest {
protected:
    SupportControllers() {
        tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>(QStringLiteral("T1"),
                                                                      QStringLiteral("R1"));
        // feed_ already exists here, since default member initialisers run before the constructor
        // body; the lambda's copy of the pointer therefore reaches the same TestFeed the tests
        // read.
        container_ = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            supportRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiSupportRepository>(api::TicketApi(apiClient()))),
            ticketLiveUpdatesProvider.overrideWithValue(
                [feed = feed_](QString reference, TicketLiveListener listener) {
                    feed->reference = reference;
                    feed->listener = std::move(listener);
                    auto handle = std::make_shared<int>(0);
                    feed->handle = handle;
                    return std::shared_ptr<void>(handle);
                })});
    }

    static bool until(const std::function<bool()>& done, int ms = 5000) {
        // The count adds up nominal 10 ms steps, not measured time, so 5000 allows up to 500
        // waits. Awaiting a timer lets the event loop deliver replies between checks, and the
        // final call to done counts a success during the last wait.
        for (int waited = 0; waited < ms && !done(); waited += 10) {
            zuvo::testing::waitFor([]() -> QCoro::Task<> {
                QTimer t;
                t.setSingleShot(true);
                t.start(10);
                co_await t;
            }());
        }
        return done();
    }
    // The thread of `number`, kept alive as the screen keeps it, once loaded.
    std::shared_ptr<ThreadController> watchThread(const QString& number) {
        watching_ = container_->listen(threadProvider(number), [](const auto&) {});
        auto thread = container_->read(threadProvider(number));
        EXPECT_TRUE(thread->state().loading);
        EXPECT_TRUE(until([&] { return !thread->state().loading; }));
        return thread;
    }
    int threadReads() { return service().requestsTo("GET", "/api/v1/tickets/TK-1042").size(); }

    std::shared_ptr<TestFeed> feed_ = std::make_shared<TestFeed>();
    std::unique_ptr<state::ProviderContainer> container_;
    // Declared after container_, so it is destroyed before it: members go in reverse order of
    // declaration.
    state::Subscription watching_;
};

TEST_F(SupportControllers, TheListLoadsAfterBuildAndAppendsPagesOneAtATime) {
    // The pages report different totals, 11 and 14, so the later check for 14 shows that the
    // newest page's figures replace the old ones.
    service().script("GET", "/api/v1/tickets", Answer::from([](const auto& request) {
                         auto answer = request.rawQuery == "page=2"
                                           ? pageOf({"TK-3"}, 2, 2, 14)
                                           : pageOf({"TK-1", "TK-2"}, 1, 2, 11);
                         answer.delay = std::chrono::milliseconds(100);
                         return answer;
                     }));
    auto support = container_->read(supportProvider);
    EXPECT_TRUE(support->state().loading);
    EXPECT_TRUE(support->state().page.items.isEmpty());
    // Building the controller alone must send nothing: the first request waits for the event loop,
    // although loading is already true.
    EXPECT_TRUE(service().requestsTo("GET", "/api/v1/tickets").isEmpty());
    // Nothing more while the first page loads.
    run(support->loadMore());
    ASSERT_TRUE(until([&] { return !support->state().loading; }));
    EXPECT_EQ(only("GET", "/api/v1/tickets").rawQuery, "page=1");

    service().clearRequests();
    // A QCoro task runs at once up to its first suspension, so both calls have begun before either
    // is awaited. The second must notice the first and send nothing, or page 2 would be requested
    // twice.
    auto first = support->loadMore();
    auto second = support->loadMore();
    run(std::move(first));
    run(std::move(second));
    EXPECT_EQ(only("GET", "/api/v1/tickets").rawQuery, "page=2");
    EXPECT_EQ(numbersOf(support->state()), QStringList({"TK-1", "TK-2", "TK-3"}));
    EXPECT_EQ(support->state().page.currentPage, 2);
    EXPECT_EQ(support->state().page.total, 14);
    // The last page asks for nothing.
    run(support->loadMore());
    // The count is still the one page=2 request since clearRequests, as page 2 of 2 leaves nothing
    // to load.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/tickets").size(), 1);
}

TEST_F(SupportControllers, AFailedFurtherPageChangesNothingAndAFailedFirstPageIsRecorded) {
    service().script("GET", "/api/v1/tickets", pageOf({"TK-1"}, 1, 3, 21));
    auto support = container_->read(supportProvider);
    ASSERT_TRUE(until([&] { return !support->state().loading; }));
    service().script("GET", "/api/v1/tickets", Answer::json(500, "{}"));
    run(support->loadMore());
    EXPECT_EQ(numbersOf(support->state()), QStringList({"TK-1"}));
    // lastPage stays 3, so the further page can still be asked for after the failure, and the
    // failure is not recorded in the state.
    EXPECT_EQ(support->state().page.lastPage, 3);
    EXPECT_FALSE(support->state().failure);

    // The same 500 answer now meets a first-page read: the rows are dropped, the failure is
    // recorded and lastPage falls from 3 to 1.
    run(support->refresh());
    EXPECT_TRUE(support->state().failure);
    EXPECT_FALSE(support->state().loading);
    EXPECT_TRUE(support->state().page.items.isEmpty());
    EXPECT_EQ(support->state().page.lastPage, 1);
}

TEST_F(SupportControllers, OpeningReloadsTheListBeforeItAnswersAndARefusalLeavesItAlone) {
    auto support = container_->read(supportProvider);
    ASSERT_TRUE(until([&] { return !support->state().loading; }));
    service().clearRequests();
    const auto opened = run(support->open(QStringLiteral("موضوع"), QStringLiteral("technical"),
                                          QStringLiteral("متن کامل تیکت")));
    ASSERT_TRUE(opened.isOk());
    EXPECT_FALSE(opened.value().ticket.number.isEmpty());
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/tickets").size(), 1);
    // The list request and the settled loading flag are checked as soon as open returns, with no
    // further waiting, which is what shows that the reload is part of open.
    EXPECT_EQ(only("GET", "/api/v1/tickets").rawQuery, "page=1");
    EXPECT_FALSE(support->state().loading);

    service().clearRequests();
    service().script("POST", "/api/v1/tickets", Answer::problem(422, "validation", "نامعتبر"));
    const auto before = numbersOf(support->state());
    const auto refused = run(support->open(QStringLiteral("موضوع"), QStringLiteral("technical"),
                                           QStringLiteral("متن کامل تیکت")));
    EXPECT_FALSE(refused.isOk());
    EXPECT_TRUE(service().requestsTo("GET", "/api/v1/tickets").isEmpty());
    EXPECT_EQ(numbersOf(support->state()), before);
    EXPECT_FALSE(support->state().failure);
}

TEST_F(SupportControllers, TheQuietRefreshSkipsBusyTicksAndKeepsTheThreadOnFailure) {
    auto thread = watchThread(QStringLiteral("TK-1042"));
    ASSERT_TRUE(thread->state().thread);
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 2, 3}));
    EXPECT_TRUE(thread->state().canWrite());

    // A tick while a reply is on its way asks for nothing.
    auto slow = Answer::json(201, "{\"data\":" + messageJson(4, "پاسخ") + "}");
    slow.delay = std::chrono::milliseconds(150);
    service().script("POST", "/api/v1/tickets/TK-1042/messages", slow);
    const int reads = threadReads();
    // The task starts on the call, so sending is true before it is awaited, and the 150 ms delay
    // holds it there for the tick and the second reply.
    auto sending = thread->reply(QStringLiteral("پاسخ"));
    EXPECT_TRUE(thread->state().sending);
    thread->tick();
    EXPECT_FALSE(run(thread->reply(QStringLiteral("دوباره")))); // one reply at a time
    EXPECT_TRUE(run(std::move(sending)));
    // Unchanged reads cover both the skipped tick and the reply itself: message 4 comes from the
    // POST answer, not from a reload.
    EXPECT_EQ(threadReads(), reads);
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/tickets/TK-1042/messages").size(), 1);
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 2, 3, 4}));

    // A failed quiet read shows nothing; the next one that succeeds shows the thread again.
    service().script("GET", "/api/v1/tickets/TK-1042", Answer::json(500, "{}"));
    thread->tick();
    thread->tick(); // skipped: the first is still waiting
    ASSERT_TRUE(until([&] { return threadReads() == reads + 1; }));
    // This condition never holds, so the call just runs the event loop for about 100 ms: time for
    // the failed answer to be handled and for an unwanted second read to show up. Its false result
    // is expected.
    until([] { return false; }, 100);
    EXPECT_EQ(threadReads(), reads + 1);
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 2, 3, 4}));
    EXPECT_FALSE(thread->state().loadError);

    // An explicit refresh meets the same 500 but differs from a tick: the thread goes and
    // loadError is set.
    run(thread->refresh());
    EXPECT_FALSE(thread->state().thread);
    EXPECT_TRUE(thread->state().loadError);
    service().clearScripts();
    thread->tick();
    ASSERT_TRUE(until([&] { return thread->state().thread.has_value(); }));
    EXPECT_FALSE(thread->state().loadError);
    EXPECT_EQ(ThreadController::quietRefreshPeriod, std::chrono::seconds(12));
}

TEST_F(SupportControllers, LiveEventsMergeIntoTheShownThreadOnly) {
    // The lambda is called at once to build one answer. The 100 ms delay leaves a gap in which a
    // live message can arrive before the thread has loaded.
    service().script("GET", "/api/v1/tickets/TK-1042", [] {
        auto slow = Answer::json(200, R"({"data":)" + ticketJson("TK-1042") + R"(,"messages":[)" +
                                          messageJson(1, "سلام") + "]}}");
        slow.delay = std::chrono::milliseconds(100);
        return slow;
    }());
    watching_ = container_->listen(threadProvider(QStringLiteral("TK-1042")), [](const auto&) {});
    auto thread = container_->read(threadProvider(QStringLiteral("TK-1042")));
    ASSERT_TRUE(feed_->listener);
    EXPECT_EQ(feed_->reference, QStringLiteral("TK-1042"));
    (*feed_->listener)(TicketLiveMessage{message(9, "زود")}); // before the first load
    ASSERT_TRUE(until([&] { return !thread->state().loading; }));
    // Message 9 was dropped, not kept for later: there was no thread yet to merge it into.
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1}));

    (*feed_->listener)(TicketLiveMessage{message(1, "تکراری")});
    // A known id leaves the shown message as it is, so the body stays "سلام" and the live text is
    // ignored.
    EXPECT_EQ(thread->state().thread->messages[0].body, QStringLiteral("سلام"));
    (*feed_->listener)(TicketLiveMessage{message(4, "پاسخ")});
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 4}));

    // The reply's own answer is the message that already came live.
    service().script("POST", "/api/v1/tickets/TK-1042/messages",
                     Answer::json(201, "{\"data\":" + messageJson(4, "پاسخ") + "}"));
    EXPECT_TRUE(run(thread->reply(QStringLiteral("پاسخ"))));
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 4}));

    (*feed_->listener)(TicketLiveStatus{TicketStatus::closed, QStringLiteral("بسته")});
    EXPECT_EQ(thread->state().thread->ticket.statusLabel, QStringLiteral("بسته"));
    EXPECT_EQ(thread->state().thread->ticket.subject, QStringLiteral("موضوع TK-1042"));
    EXPECT_FALSE(thread->state().canWrite());
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 4}));

    // Leaving the ticket releases the feed.
    QPointer<ThreadController> seen(thread.get());
    // The local pointer and the subscription both have to go before the controller can be
    // destroyed. The QPointer does not hold it and turns null on destruction, which until waits
    // for because it may not happen at once.
    thread.reset();
    watching_.close();
    ASSERT_TRUE(until([&] { return seen.isNull(); }));
    EXPECT_TRUE(feed_->handle.expired());
}

TEST_F(SupportControllers, CloseAndReopenKeepTheMessagesAndAFailureKeepsTheStatus) {
    auto thread = watchThread(QStringLiteral("TK-1042"));
    run(thread->close());
    EXPECT_EQ(thread->state().thread->ticket.status, TicketStatus::closed);
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 2, 3}));
    EXPECT_FALSE(thread->state().canWrite());
    run(thread->reopen());
    EXPECT_TRUE(thread->state().canWrite());

    service().script("POST", "/api/v1/tickets/TK-1042/close", Answer::json(500, "{}"));
    run(thread->close());
    // The failed close leaves the reopened status in place, reports through actionError and must
    // still clear transitioning.
    EXPECT_TRUE(thread->state().canWrite());
    EXPECT_TRUE(thread->state().actionError);
    EXPECT_FALSE(thread->state().transitioning);

    // A refused reply keeps the thread and says why.
    service().script("POST", "/api/v1/tickets/TK-1042/messages",
                     Answer::problem(422, "validation", "کوتاه"));
    EXPECT_FALSE(run(thread->reply(QStringLiteral("پاسخ"))));
    EXPECT_TRUE(thread->state().actionError);
    EXPECT_EQ(idsOf(thread->state()), QList<qint64>({1, 2, 3}));
}

TEST(SupportCopy, Texts) {
    // Kilobytes round half up: 511 bytes give 0, 512 give 1, and 1536, which is 1.5, give 2. The
    // unit changes on the byte count, not on the rounded figure, so 1048575 still reads 1,024
    // kilobytes while 1048576 reads 1.0 megabytes.
    const std::pair<qint64, const char*> sizes[] = {
        {0, "۰ کیلوبایت"},        {511, "۰ کیلوبایت"},         {512, "۱ کیلوبایت"},
        {1536, "۲ کیلوبایت"},     {1048575, "۱٬۰۲۴ کیلوبایت"}, {1048576, "۱.۰ مگابایت"},
        {1572864, "۱.۵ مگابایت"}, {10485760, "۱۰.۰ مگابایت"}};
    for (const auto& [bytes, text] : sizes) {
        EXPECT_EQ(SupportCopy::fileSize(bytes), QString::fromUtf8(text)) << bytes;
    }
    EXPECT_EQ(SupportCopy::orderDraft(QStringLiteral("1042")),
              QStringLiteral("دربارهٔ سفارش #1042:\n"));
    EXPECT_EQ(SupportCopy::removeAttachment(QStringLiteral("a.png")),
              QStringLiteral("حذف پیوست a.png"));
}

TEST(VisibleTickets, FilterAndSearchApplyOnlyOnceEveryPageIsLoaded) {
    auto ticket = [](const char* number, const char* subject, TicketStatus status) {
        domain::SupportTicket t;
        t.number = QString::fromLatin1(number);
        t.subject = QString::fromUtf8(subject);
        t.status = status;
        return t;
    };
    SupportState state;
    state.loading = false;
    // "12" occurs in the number of TK-1012, in Persian digits in the subject of TK-1001 and in
    // Latin ones in that of TK-1002, so a single query tests all three.
    state.page.items = {ticket("TK-1012", "ورود", TicketStatus::closed),
                        ticket("TK-1001", "سفارش ۱۲", TicketStatus::closed),
                        ticket("TK-1002", "Refund 12", TicketStatus::answered),
                        ticket("TK-1003", "VIDEO", TicketStatus::inProgress),
                        ticket("TK-1004", "پرداخت", TicketStatus::closed)};
    const auto numbers = [&](TicketFilter filter, const char* query) {
        QStringList out;
        for (const auto& t : visibleTickets(state, filter, QString::fromUtf8(query))) {
            out << t.number;
        }
        return out;
    };
    struct Case {
        TicketFilter filter;
        const char* query;
        QStringList expected;
    };
    // The query is trimmed, digits match across scripts and letter case is ignored. With closed, "
    // ۱۲ " finds TK-1012 and TK-1001 but drops TK-1002, which is answered and so counts as open.
    // "tk-100" misses TK-1012, whose number goes on with 101.
    const Case cases[] = {
        {TicketFilter::all, "", {"TK-1012", "TK-1001", "TK-1002", "TK-1003", "TK-1004"}},
        {TicketFilter::closed, " ۱۲ ", {"TK-1012", "TK-1001"}},
        {TicketFilter::open, "12", {"TK-1002"}},
        {TicketFilter::all, "video", {"TK-1003"}},
        {TicketFilter::all, "tk-100", {"TK-1001", "TK-1002", "TK-1003", "TK-1004"}},
        {TicketFilter::all, "هیچ", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numbers(c.filter, c.query), c.expected) << c.query;
    }
    // With a further page to load, everything loaded is listed as it is.
    state.page.lastPage = 2;
    // Closed with this query would find nothing in a complete list; here all five rows come back,
    // as a second page is still to be loaded.
    EXPECT_EQ(numbers(TicketFilter::closed, "هیچ").size(), 5);
}

TicketDraftFile draft(const char* name, qint64 size) {
    return {QString::fromLatin1(name), {}, size};
}

QStringList namesOf(const StagedFiles& staged) {
    QStringList out;
    for (const auto& f : staged.files) {
        out << f.name;
    }
    return out;
}

TEST(StagedFiles, StagingKeepsFiveFilesUnderTheLimitAndTheLastReason) {
    const auto tooMany =
        QStringLiteral("حداکثر ۵ فایل می‌توانید پیوست کنید.");
    const auto tooLarge = QStringLiteral("حجم هر فایل باید کمتر از ۱۰ مگابایت باشد.");
    const StagedFiles three{{draft("a", 1), draft("b", 1), draft("c", 1)}, std::nullopt};

    auto five = three.staging({draft("d", 1), draft("e", 1), draft("f", 1)});
    EXPECT_EQ(namesOf(five), QStringList({"a", "b", "c", "d", "e"}));
    EXPECT_EQ(five.message, tooMany);

    // 12 MB is over the limit, while exactly 10485760 bytes is still accepted; one byte more, as
    // in the later "big", is refused.
    auto sized = StagedFiles{}.staging(
        {draft("big", 12 * 1048576), draft("small", 1048576), draft("edge", 10485760)});
    EXPECT_EQ(namesOf(sized), QStringList({"small", "edge"}));
    EXPECT_EQ(sized.message, tooLarge);

    // The last file left out names the reason; a pick that fits clears it.
    auto both = five.without(4).staging({draft("g", 1), draft("h", 1), draft("big", 10485761)});
    // without(4) leaves a to d; g takes the fifth place, h finds none and big is too large. The
    // size is the reason given for big although the list is full as well, so size outranks count.
    EXPECT_EQ(namesOf(both), QStringList({"a", "b", "c", "d", "g"}));
    EXPECT_EQ(both.message, tooLarge);
    EXPECT_FALSE(sized.staging({draft("x", 1)}).message);
    // staging and without return new values: five still holds its five files after being used
    // above, and taking one out also clears the message.
    EXPECT_FALSE(five.without(0).message);
    EXPECT_EQ(namesOf(five.without(0)), QStringList({"b", "c", "d", "e"}));
}

} // namespace
} // namespace zuvo::feature::support
