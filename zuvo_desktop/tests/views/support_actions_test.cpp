// The support page's actions over the real repository against the local test service.

#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/route_entry.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_support/src/support_page.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using namespace zuvo::desktop;
using namespace zuvo::feature::support;
using zuvo::domain::TicketDraftFile;
using zuvo::state::Provider;
using zuvo::state::Ref;

using zuvo::testing::u8;

using zuvo::testing::refProvider;

using Page = zuvo::feature::support::SupportPage;

// The fixture shares its name with the page it tests and would hide that name in this namespace,
// so the tests speak of the page through the alias Page. A test calls open() once, then reads the
// page through page() and waits with until() for whatever the service has to answer. The member
// order matters: router, session and container are destroyed in that order, and picked outlives
// them, because the picker held by the container reads it through this.
class SupportPage : public zuvo::testing::FakeServiceTest {
protected:
    // Builds the state from the inside out: tokens, container, session, then the router at the
    // given location. Nothing else here may be used before it, as router and container are null
    // until it has run.
    void open(const char* location) {
        tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>(QStringLiteral("T1"),
                                                                      QStringLiteral("R1"));
        // Just two providers are replaced. The repository is the real one over the test service's
        // client, while the file picker becomes a coroutine that answers with whatever the test
        // last put in picked.
        container =
            std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
                supportRepositoryProvider.overrideWithValue(
                    std::make_shared<zuvo::data::ApiSupportRepository>(
                        zuvo::api::TicketApi(apiClient()))),
                attachmentPickerProvider.overrideWithValue(
                    AttachmentPicker([this]() -> QCoro::Task<QList<TicketDraftFile>> {
                        QList<TicketDraftFile> files = picked; // a copy: the test picks again
                        co_return files;
                    }))});
        // The session gets an empty token store of its own, apart from tokens_. It is marked as
        // signed in with a completed profile before the router is made, so the router resolves its
        // first location in that state.
        session = std::make_shared<SessionController>(
            std::make_shared<zuvo::testing::InMemoryTokenStore>());
        session->signedIn();
        session->profileCompleted(true);
        router =
            std::make_unique<DesktopRouter>(u8(location), session, container->read(refProvider));
    }
    // The router was given the session and a Ref of the container, so it is dropped here while
    // both are still alive.
    void TearDown() override { router.reset(); }

    // Gives null when the top route's actions are not a support page, so the tests assert on the
    // result before they use it.
    Page* page() { return qobject_cast<Page*>(router->top()->actions()); }
    // Polls a condition in steps of 10 ms, by default for up to 500 steps. A condition that
    // already holds returns without waiting. It is asked once more at the end, so it must be
    // repeatable and must not change what it reads.
    static bool until(const std::function<bool()>& done, int ms = 5000) {
        for (int waited = 0; waited < ms && !done(); waited += 10) {
            // Awaiting a single-shot timer hands control to the event loop, which is what lets
            // replies and pending coroutines move on between two checks. The timer lives in the
            // coroutine's frame until it has fired.
            zuvo::testing::waitFor([]() -> QCoro::Task<> {
                QTimer t;
                t.setSingleShot(true);
                t.start(10);
                co_await t;
            }());
        }
        return done();
    }
    // Numbers come out in the model's row order, so comparing two results also compares the order
    // of the rows.
    static QStringList rowNumbers(Page* actions, bool selectedOnly = false) {
        QStringList out;
        for (const TicketRow& r : actions->tickets()->rows()) {
            if (!selectedOnly || r.selected) {
                out << r.number;
            }
        }
        return out;
    }
    // Asks only whether the container holds the thread's provider at this moment, which is how a
    // test sees an old thread being released.
    bool holdsThread(const char* number) {
        return container->contains(threadProvider(QString::fromLatin1(number)));
    }

    // Stays filled after a pick, so picking again offers the same files until a test assigns
    // others.
    QList<TicketDraftFile> picked;
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
};

TEST_F(SupportPage, TheTrimmedTicketIsSelectedAndItsThreadLivesWhileSelected) {
    open("/support?ticket=%20TK-1042%20");
    Page* actions = page();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->selected(), u8("TK-1042"));
    // The selection is known from the location at once, but the selected row exists only after the
    // list has come from the service.
    ASSERT_TRUE(until([&] { return !actions->list().loading; }));
    EXPECT_EQ(rowNumbers(actions, true), QStringList{u8("TK-1042")});
    ASSERT_TRUE(until([&] { return actions->thread().hasThread; }));
    QAbstractItemModel* messages = actions->messages();
    EXPECT_EQ(messages->rowCount(), 3);

    // Staged files go with the next reply; a taken reply empties them.
    picked = {{u8("big.bin"), {}, 12 * 1024 * 1024}, {u8("small.txt"), QByteArray("x"), 1}};
    // Two files are offered and one is staged. big.bin has a declared size of 12,582,912 bytes,
    // above the limit named in the message, and carries no content, so it is the declared size
    // that gets it refused. small.txt, with one byte, stays.
    actions->pick();
    ASSERT_TRUE(until([&] { return actions->staged()->count() == 1; }));
    EXPECT_EQ(actions->thread().stagingMessage, u8("حجم هر فایل باید کمتر از ۱۰ مگابایت باشد."));
    QSignalSpy done(actions, &Page::replyDone);
    // Three characters are passed, but one is left without the spaces. Should this reply be sent
    // after all, the counts of one signal and one POST further down would fail too.
    actions->reply(u8(" ب "));
    EXPECT_EQ(done.count(), 0) << "one character is not sent";
    // The sent message joins the thread as one row: the bubbles above stay as they are.
    QSignalSpy inserted(messages, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(messages, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(messages, &QAbstractItemModel::modelReset);
    actions->reply(u8("به‌روز کردم ولی درست نشد."));
    // The signal arrives after the service has answered. Its first argument tells whether the
    // reply was taken.
    ASSERT_TRUE(until([&] { return done.count() == 1; }));
    EXPECT_TRUE(done.at(0).at(0).toBool());
    ASSERT_EQ(messages->rowCount(), 4);
    ASSERT_EQ(inserted.count(), 1);
    // Arguments 1 and 2 of rowsInserted are the first and last new row. With three messages at
    // rows 0 to 2, the fourth gives 3 and 3.
    EXPECT_EQ(inserted.at(0).at(1).toInt(), 3);
    EXPECT_EQ(inserted.at(0).at(2).toInt(), 3);
    EXPECT_EQ(removed.count(), 0);
    EXPECT_EQ(reset.count(), 0);
    EXPECT_EQ(actions->messages()->rows().last().body,
              u8("به‌روز کردم ولی درست نشد."));
    EXPECT_TRUE(actions->staged()->count() == 0);
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/tickets/TK-1042/messages").size(), 1);

    // Another selection lets the old thread go and starts with nothing staged.
    actions->pick();
    // Something has to be staged again here, or the empty list after the change of ticket would
    // prove nothing. picked still holds both files, and again just the small one is staged.
    ASSERT_TRUE(until([&] { return actions->staged()->count() == 1; }));
    actions->openTicket(u8("TK-1041"));
    EXPECT_EQ(page(), actions) << "the page stays; only its location changes";
    EXPECT_EQ(actions->selected(), u8("TK-1041"));
    EXPECT_TRUE(actions->staged()->count() == 0);
    // The old thread need not be gone when openTicket returns, so its release is waited for, while
    // the new selection and the emptied staging are checked at once.
    EXPECT_TRUE(until([&] { return !holdsThread("TK-1042"); }));
    EXPECT_TRUE(holdsThread("TK-1041"));
    EXPECT_EQ(rowNumbers(actions, true), QStringList{u8("TK-1041")});
}

TEST_F(SupportPage, APageMadeOverALoadedListShowsItsRowsAtOnce) {
    open("/support");
    ASSERT_TRUE(until([&] { return !rowNumbers(page()).isEmpty(); }));
    const QStringList loaded = rowNumbers(page());
    // The page opened again (another router over the same state): no load is needed.
    const int reads = service().requestsTo("GET", "/api/v1/tickets").size();
    DesktopRouter again(u8("/support"), session, container->read(refProvider));
    auto* actions = qobject_cast<Page*>(again.top()->actions());
    ASSERT_NE(actions, nullptr);
    // Checked without waiting: a page that started its own load would show as loading here or
    // would have no rows yet.
    EXPECT_FALSE(actions->list().loading);
    EXPECT_EQ(rowNumbers(actions), loaded);
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/tickets").size(), reads);
}

TEST_F(SupportPage, ATicketTheServiceDoesNotKnowIsAFailedLoad) {
    open("/support?ticket=TK-9999");
    Page* actions = page();
    ASSERT_NE(actions, nullptr);
    // A failed load and a missing thread are separate flags, so the page can tell a failure from a
    // thread that is still on its way.
    ASSERT_TRUE(until([&] { return actions->thread().failed; }));
    EXPECT_FALSE(actions->thread().hasThread);
}

TEST_F(SupportPage, WithoutATicketNothingIsSelectedAndFilterWaitsForEveryPage) {
    // The parameter is a single encoded space. Trimmed, it is empty and counts as no ticket at
    // all.
    open("/support?ticket=%20");
    Page* actions = page();
    ASSERT_NE(actions, nullptr);
    EXPECT_FALSE(actions->thread().selected);
    ASSERT_TRUE(until([&] { return !actions->list().loading; }));
    const QStringList all = rowNumbers(actions);
    ASSERT_FALSE(all.isEmpty());
    // Page 2 is not loaded: the filter is kept but not applied.
    actions->setFilter(int(TicketFilter::closed));
    actions->setQuery(u8("۱۲"));
    // Both a filter and a query are set, yet the rows are the same as before, since hasMore still
    // holds. The filter value itself is remembered in list().
    EXPECT_EQ(rowNumbers(actions), all);
    EXPECT_EQ(actions->list().filter, int(TicketFilter::closed));
    EXPECT_TRUE(actions->list().hasMore);
}

} // namespace

namespace {

TEST_F(SupportPage, ANewTicketFromAnOrderIsSelectedOnceTheListHasReloaded) {
    open("/support?order=1042");
    Page* actions = page();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(until([&] { return !actions->list().loading; }));
    QSignalSpy composing(actions, &Page::composing);
    QSignalSpy done(actions, &Page::draftDone);
    actions->compose();
    ASSERT_EQ(composing.count(), 1);
    // The order number from the location becomes the opening line of the message, ending in a line
    // break so that typing goes on below it.
    EXPECT_EQ(composing.at(0).at(0).toString(), u8("دربارهٔ سفارش #1042:\n"));

    // Too short, or without a category: nothing is sent.
    actions->submitDraft(u8("ab "), u8("financial"), u8("پرداخت انجام نشد."));
    actions->submitDraft(u8("مشکل پرداخت"), QString(), u8("پرداخت انجام نشد."));
    EXPECT_FALSE(actions->draft().submitting);

    const int listReads = service().requestsTo("GET", "/api/v1/tickets").size();
    actions->submitDraft(u8("مشکل پرداخت"), u8("financial"), u8("پرداخت انجام نشد."));
    // The second call comes while the first is in flight and is dropped, which is why a single
    // POST is counted below.
    actions->submitDraft(u8("مشکل پرداخت"), u8("financial"), u8("پرداخت انجام نشد."));
    EXPECT_TRUE(actions->draft().submitting);
    ASSERT_TRUE(until([&] { return done.count() == 1; }));
    EXPECT_EQ(service().requestsTo("POST", "/api/v1/tickets").size(), 1) << "sent once";
    // Read as soon as draftDone has fired: the one reload and the new location are already in
    // place, so the signal comes after both.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/tickets").size(), listReads + 1);
    EXPECT_EQ(router->location(), u8("/support?ticket=TK-1050"));
    EXPECT_EQ(actions->selected(), u8("TK-1050"));
    // The selected ticket's thread answers before the test ends, so no request is left waiting.
    EXPECT_TRUE(until([&] { return actions->thread().known && !actions->thread().loading; }));
}

TEST_F(SupportPage, ARefusedTicketStaysInTheFormAndACancelledOneSelectsNothing) {
    open("/support");
    Page* actions = page();
    ASSERT_NE(actions, nullptr);
    service().script("POST", "/api/v1/tickets",
                     zuvo::testing::Answer::problem(422, "validation", "موضوع تکراری است"));
    actions->compose();
    picked = {{u8("a.txt"), QByteArray("a"), 1}};
    actions->pickForDraft();
    ASSERT_TRUE(until([&] { return actions->draftFiles()->count() == 1; }));
    actions->submitDraft(u8("مشکل پرداخت"), u8("financial"), u8("پرداخت انجام نشد."));
    // submitDraft sets submitting before it returns, so this waits for the answer and does not
    // pass on a request that has yet to start.
    ASSERT_TRUE(until([&] { return !actions->draft().submitting; }));
    EXPECT_FALSE(actions->draft().failureText.isEmpty());
    // The file stays with the refused draft, so the user can correct the form and send it again
    // without picking anew.
    EXPECT_EQ(actions->draftFiles()->count(), 1);

    // Closed while in flight: the list still reloads, nothing is selected.
    service().script("POST", "/api/v1/tickets",
                     zuvo::testing::Answer::json(
                         201, R"({"data":{"number":"TK-1051","subject":"x","category":"other",)"
                              R"("category_label":"سایر","status":"open","status_label":"باز",)"
                              R"("last_reply_at":"2025-04-02T10:00:00Z","closed_at":null,)"
                              R"("created_at":"2025-04-02T10:00:00Z","messages":[]}})"));
    QSignalSpy done(actions, &Page::draftDone);
    const int listReads = service().requestsTo("GET", "/api/v1/tickets").size();
    actions->submitDraft(u8("مشکل پرداخت"), u8("financial"), u8("پرداخت انجام نشد."));
    // No event loop runs between the two calls, so the cancel surely comes before the answer.
    actions->cancelDraft();
    ASSERT_TRUE(
        until([&] { return service().requestsTo("GET", "/api/v1/tickets").size() > listReads; }));
    // The condition never holds, so this simply lets 100 ms pass, giving a late signal or change
    // of location the time to show up.
    until([] { return false; }, 100);
    EXPECT_EQ(done.count(), 0);
    EXPECT_EQ(router->location(), u8("/support"));
}

} // namespace
