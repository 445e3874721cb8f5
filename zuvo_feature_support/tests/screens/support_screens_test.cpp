/*
 * Checks the support view and the new ticket dialog on hand-made state, without a page object or a
 * service. The helpers build a SupportState and a ThreadState, and listOf() and threadOf() turn
 * these into rows and summaries with the feature's own functions. The rows go into three list
 * models owned by the fixture, which the loaded view keeps using, while the summaries are passed
 * by value. A test therefore loads the view once with page(), then changes its state and hands
 * over new summaries through setList() and setThread().
 */
#undef QT_WIDGETS_LIB
#include "zuvo_feature_support/src/register.h"
#include "zuvo_feature_support/src/support_rows.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QPointer>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

namespace {

using namespace zuvo::feature::support;
using zuvo::domain::SupportTicket;
using zuvo::domain::TicketMessage;
using zuvo::domain::TicketStatus;
using zuvo::feature::support::StagedFiles;
using zuvo::feature::support::SupportState;
using zuvo::feature::support::ThreadState;
using zuvo::feature::support::TicketFilter;
using zuvo::testing::clippedBy;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// The harness's clock stands at 2025-03-20 10:00 in Tehran.
QDateTime hoursBefore(int hours) {
    // 06:30 UTC is 10:00 in Tehran, which is 3:30 ahead. hoursBefore(2) is thus 04:30 UTC, or
    // 08:00 there.
    return QDateTime(QDate(2025, 3, 20), QTime(6, 30), Qt::UTC).addSecs(-3600 * hours);
}

SupportTicket ticket(const char* number, const char* subject, TicketStatus status,
                     const char* label, int hours) {
    SupportTicket t;
    t.number = QString::fromLatin1(number);
    t.subject = u8(subject);
    t.status = status;
    t.statusLabel = u8(label);
    t.category = QStringLiteral("technical");
    t.categoryLabel = u8("فنی");
    t.lastReplyAt = hoursBefore(hours);
    // Creation always lies 30 hours before the last reply: a ticket given 2 hours was made 32
    // hours before the harness's clock.
    t.createdAt = hoursBefore(hours + 30);
    return t;
}

// Page 1 of 2: ten of fourteen tickets.
SupportState firstPage() {
    SupportState s;
    s.loading = false;
    s.page.currentPage = 1;
    // A last page above the current one marks the list as only partly loaded. Tests that need a
    // complete list set this to 1.
    s.page.lastPage = 2;
    // The count label shows this total, whatever the number of items listed below.
    s.page.total = 14;
    // Positions matter: openThread() takes the first ticket, TK-1042, and the closed-ticket test
    // takes index 2, TK-1040.
    s.page.items = {
        ticket("TK-1042", "پخش ویدئو در درس سوم قطع می‌شود",
               TicketStatus::inProgress, "باز", 2),
        ticket("TK-1041", "بازگشت وجه سفارش", TicketStatus::answered, "پاسخ داده شده", 20),
        ticket("TK-1040", "دسترسی به دورهٔ آردوینو", TicketStatus::closed, "بسته", 50),
        ticket("TK-1039", "خطای ۱۲ هنگام پرداخت", TicketStatus::closed, "بسته", 80),
        ticket("TK-1038", "گواهی دوره صادر نشده است", TicketStatus::inProgress, "در انتظار پاسخ",
               100),
        ticket("TK-1037", "ارسال قطعات سفارش", TicketStatus::answered, "پاسخ داده شده", 130),
    };
    return s;
}

// The id also names the bubble on screen: message 2 is found as "bubble-2". Ids must therefore
// differ within a thread.
TicketMessage message(qint64 id, bool staff, const char* sender, const char* body, int hours) {
    TicketMessage m;
    m.id = id;
    m.isStaff = staff;
    m.senderLabel = u8(sender);
    m.body = u8(body);
    m.createdAt = hoursBefore(hours);
    return m;
}

ThreadState openThread() {
    ThreadState s;
    s.loading = false;
    zuvo::domain::TicketThread t;
    // Taken from the list's own data, so the thread and its row in the list agree on number,
    // subject and status.
    t.ticket = firstPage().page.items.first();
    TicketMessage first =
        message(1, false, "شما",
                "ویدئوی درس سوم بعد از دو دقیقه قطع می‌شود و "
                "دوباره "
                "پخش "
                "نمی‌شود.",
                30);
    // The sizes are in bytes: 245760 is 240 × 1024 and 1536 is 1.5 × 1024.
    first.attachments = {{QStringLiteral("screen.png"), 245760}, {QStringLiteral("log.txt"), 1536}};
    t.messages = {
        first,
        message(2, true, "پشتیبانی",
                "سلام، لطفاً برنامه را به‌روز کنید و دوباره "
                "امتحان "
                "کنید.",
                6),
        message(3, false, "شما", "به‌روز کردم ولی هنوز قطع می‌شود.",
                2)};
    s.thread = t;
    return s;
}

// Holds the models the view reads and the helpers that fill them. Each call that builds a summary
// also replaces the rows of its pane, so the two stay in step.
class SupportScreens : public ScreenTest {
protected:
    SupportScreens() : ScreenTest({&registerQmlModule}) {}

    // The view inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* page(const TicketListSummary& list, const TicketThreadSummary& thread) {
        // The root item only passes values on: its properties can be set from C++ after loading,
        // and the bindings carry each change into the view.
        const QByteArray qml = R"qml(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support
Rectangle {
    color: ZuvoTheme.neutral.page
    property ticketListSummary list
    property RowList tickets
    property ticketThreadSummary thread
    property RowList messages
    property RowList staged
    SupportDesktopView {
        objectName: "supportView"
        anchors.fill: parent
        anchors.topMargin: 26
        anchors.bottomMargin: 26
        anchors.rightMargin: 26
        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)
        list: parent.list
        tickets: parent.tickets
        thread: parent.thread
        messages: parent.messages
        staged: parent.staged
    }
}
)qml";
        // The models go in as pointers, so later rows reach the view by themselves. The two
        // summaries are copies, so a change to them needs setList() or setThread().
        QQuickItem* item = harness.loadQml(
            qml, {{QStringLiteral("list"), QVariant::fromValue(list)},
                  {QStringLiteral("tickets"), QVariant::fromValue<QObject*>(&tickets)},
                  {QStringLiteral("thread"), QVariant::fromValue(thread)},
                  {QStringLiteral("messages"), QVariant::fromValue<QObject*>(&messages)},
                  {QStringLiteral("staged"), QVariant::fromValue<QObject*>(&staged)}});
        harness.settle();
        return item;
    }
    // The list pane's state, its rows into `tickets`.
    TicketListSummary listOf(const SupportState& state, TicketFilter filter, const QString& query,
                             const QString& selected) {
        // The rows change here at once, before the returned summary is handed to the view. Calling
        // this on a loaded view without setList() would leave the pane with new rows and an old
        // summary.
        tickets.set(ticketRows(state, filter, query, selected));
        return ticketListSummary(state, filter, query);
    }
    // The thread pane's state, its messages into `messages`.
    TicketThreadSummary threadOf(const QString& id, const ThreadState* state,
                                 const StagedFiles& files, bool canPick) {
        // `state` may be null, for a ticket that is not followed yet; the same pointer goes to the
        // rows and to the summary. The staged files are replaced too, so passing an empty set
        // clears the chips.
        messages.set(ticketMessageRows(state));
        staged.set(stagedFileRows(files));
        return ticketThreadSummary(id, state, files, canPick);
    }
    // A missing item counts as not shown. Expecting false therefore holds for a part that was
    // never made as well as for a hidden one.
    static bool shows(QQuickItem* item) { return item && item->isVisible(); }
    void click(QQuickItem* item) { harness.click(item); }
    // Changes the summary on the view already loaded, so items, scroll position and typed text
    // carry over as they would in use.
    void setThread(const TicketThreadSummary& thread) {
        harness.item()->setProperty("thread", QVariant::fromValue(thread));
        harness.settle();
    }
    void setList(const TicketListSummary& list) {
        harness.item()->setProperty("list", QVariant::fromValue(list));
        harness.settle();
    }

    zuvo::ui::GadgetListModel<TicketRow> tickets;
    zuvo::ui::GadgetListModel<TicketMessageRow> messages;
    zuvo::ui::GadgetListModel<TicketFileRow> staged;
};

TEST_F(SupportScreens, TheListBesideAnOpenThread) {
    const QString selected = QStringLiteral("TK-1042");
    const ThreadState open = openThread();
    // This filter and query would leave only TK-1039, which is closed and has ۱۲ in its subject,
    // if they were applied.
    ASSERT_NE(page(listOf(firstPage(), TicketFilter::closed, u8("۱۲"), selected),
                   threadOf(selected, &open, {}, true)),
              nullptr);
    // Page 2 is not loaded: the hint stands in for the chips, and every ticket is listed
    // whatever the filter and the query hold.
    EXPECT_TRUE(shows(find("loadAllHint")));
    EXPECT_FALSE(shows(find("ticketFilter")));
    // TK-1038 is in progress and has no ۱۲ in its subject, so its presence shows that neither the
    // filter nor the query was used.
    EXPECT_TRUE(shows(find("ticket-TK-1038")));
    QQuickItem* more = find("moreTickets");
    ASSERT_TRUE(shows(more));
    EXPECT_EQ(more->property("label").toString(), u8("۱۴ تیکت"));
    EXPECT_EQ(find("listPane")->width(), 310);
    EXPECT_EQ(find("support-panes")->height(), 640) << "a tall page keeps the panes 640 high";

    // The team's bubble sits on the left, the learner's on the right.
    QQuickItem* staff = findItem(find("bubble-2"), u8("bubbleBox"));
    QQuickItem* own = findItem(find("bubble-3"), u8("bubbleBox"));
    ASSERT_TRUE(staff && own);
    // Each box sits in its own row, so the positions are compared in scene coordinates.
    EXPECT_LT(staff->mapToScene({0, 0}).x(), own->mapToScene({0, 0}).x());
    EXPECT_TRUE(shows(find("replyBox")));
    EXPECT_FALSE(shows(find("closedNotice")));
    harness.shoot(u8("support"), {1380, 1099});
}

TEST_F(SupportScreens, AMessageThatArrivesAddsOneBubbleAndKeepsThePlace) {
    const QString id = QStringLiteral("TK-1042");
    ThreadState open = openThread();
    // Nine more messages, twelve in all, make the thread taller than its pane; without that there
    // would be no scroll position to keep.
    for (int i = 4; i <= 12; ++i) {
        open.thread->messages.append(message(i, i % 2 == 0, "پشتیبانی", "پیام", 1));
    }
    ASSERT_NE(page(listOf(firstPage(), TicketFilter::all, {}, id), threadOf(id, &open, {}, true)),
              nullptr);
    QQuickItem* bubbles = find("bubbles");
    ASSERT_NE(bubbles, nullptr);
    EXPECT_TRUE(bubbles->property("atYEnd").toBool()) << "a thread opens at its end";
    // A QPointer turns null when its item is destroyed. Comparing it later with a fresh find()
    // tells a kept item from one made again under the same name.
    const QPointer<QQuickItem> last = find("bubble-12");
    const QPointer<QQuickItem> row = find("ticket-TK-1041");
    ASSERT_TRUE(last && row);
    // Appends one message, then sets the rows of the whole thread again, as a real update would.
    // The model has to work out that only one row is new.
    const auto arrives = [&](qint64 messageId) {
        open.thread->messages.append(message(messageId, true, "پشتیبانی", "پیام تازه", 1));
        setThread(threadOf(id, &open, {}, true));
        // The thread follows its end a turn after the layout that the last frame made.
        harness.settle();
    };

    // At the end, a new message shows there; the bubbles already made stay.
    arrives(13);
    EXPECT_TRUE(shows(find("bubble-13")));
    EXPECT_EQ(find("bubble-12"), last.data()) << "the bubbles above are not made again";
    EXPECT_TRUE(bubbles->property("atYEnd").toBool());

    // Scrolled up to read, the learner stays where they are.
    QMetaObject::invokeMethod(bubbles, "positionViewAtBeginning");
    // Moving the view from code is not a user's movement, so the signal that ends one is sent by
    // hand for the view to note the new place.
    QMetaObject::invokeMethod(bubbles, "movementEnded");
    harness.settle();
    const qreal reading = bubbles->property("contentY").toReal();
    arrives(14);
    // Exactly equal, not merely close: a message added below must not move the text being read.
    EXPECT_EQ(bubbles->property("contentY").toReal(), reading);
    EXPECT_FALSE(bubbles->property("atYEnd").toBool());

    // Another selection marks two rows; the list keeps its rows.
    setList(listOf(firstPage(), TicketFilter::all, {}, QStringLiteral("TK-1041")));
    // Would be null, and so differ from the found row, if the new selection had rebuilt the list.
    EXPECT_EQ(find("ticket-TK-1041"), row.data());
    EXPECT_TRUE(row->property("selected").toBool());
    EXPECT_FALSE(find("ticket-TK-1042")->property("selected").toBool());
}

TEST_F(SupportScreens, AClosedTicketOffersReopening) {
    ThreadState closed = openThread();
    // Only the ticket is swapped for the closed TK-1040; the messages stay those of openThread(),
    // as the footer depends on the status.
    closed.thread->ticket = firstPage().page.items[2];
    SupportState all = firstPage();
    // Now page 1 is also the last, so the filter and the search replace the hint to load the rest.
    all.page.lastPage = 1;
    ASSERT_NE(page(listOf(all, TicketFilter::all, {}, QStringLiteral("TK-1040")),
                   threadOf(QStringLiteral("TK-1040"), &closed, {}, true)),
              nullptr);
    EXPECT_TRUE(shows(find("ticketFilter")));
    EXPECT_TRUE(shows(find("ticketSearch")));
    EXPECT_FALSE(shows(find("loadAllHint")));
    EXPECT_FALSE(shows(find("replyBox")));
    ASSERT_TRUE(shows(find("reopenTicket")));
    EXPECT_EQ(find("reopenTicket")->property("label").toString(), u8("بازگشایی"));
    harness.shoot(u8("support-closed"), {1380, 1099});
}

TEST_F(SupportScreens, NothingSelected) {
    // An empty id with a null thread state is how "no ticket chosen" is expressed; the list itself
    // stays filled.
    ASSERT_NE(page(listOf(firstPage(), TicketFilter::all, {}, {}), threadOf({}, nullptr, {}, true)),
              nullptr);
    EXPECT_TRUE(shows(find("pickTicket")));
    EXPECT_FALSE(shows(find("threadHeader")));
    EXPECT_FALSE(shows(find("replyBox")));
    harness.shoot(u8("support-none"), {1380, 1099});
}

TEST_F(SupportScreens, ListAndThreadStates) {
    // With no tickets and loading off, the list has to show its empty text instead of a skeleton.
    SupportState none;
    none.loading = false;
    // Left as constructed, a ThreadState counts as loading and holds no thread, which is what the
    // skeleton needs.
    ThreadState loading;
    ASSERT_NE(page(listOf(none, TicketFilter::all, {}, {}),
                   threadOf(QStringLiteral("TK-1"), &loading, {}, true)),
              nullptr);
    EXPECT_TRUE(shows(find("noTickets")));
    // Loading: the skeleton only, without header or reply box.
    EXPECT_TRUE(shows(find("threadSkeleton")));
    EXPECT_FALSE(shows(find("threadHeader")));
    EXPECT_FALSE(shows(find("threadFooter")));
    // Selected but not followed yet: nothing is known of the thread, so nothing of it shows.
    setThread(threadOf(QStringLiteral("TK-1"), nullptr, {}, true));
    // An id without a state looks the same as no selection, so the view need not handle a
    // half-known thread.
    EXPECT_TRUE(shows(find("pickTicket")));
    EXPECT_FALSE(shows(find("threadSkeleton")));

    SupportState all = firstPage();
    all.page.lastPage = 1;
    // No ticket contains this word. The list must be complete here, since the query is not applied
    // while pages are missing, and "nothing matches" must differ from "no tickets at all".
    setList(listOf(all, TicketFilter::open, u8("هیچ"), {}));
    EXPECT_TRUE(shows(find("noMatch")));
    EXPECT_FALSE(shows(find("noTickets")));
}

TEST_F(SupportScreens, TheReplyBoxSendsTwoCharactersOrMoreAndEmptiesOnSuccess) {
    const QString id = QStringLiteral("TK-1042");
    ThreadState open = openThread();
    // This local hides the fixture's model of the same name; threadOf() copies its files into that
    // model.
    StagedFiles staged;
    staged.files = {{QStringLiteral("a.png"), {}, 2048}};
    ASSERT_NE(
        page(listOf(firstPage(), TicketFilter::all, {}, id), threadOf(id, &open, staged, true)),
        nullptr);
    QQuickItem* view = find("supportView");
    // The signal is declared in QML and has no C++ member pointer, so the spy needs the string
    // form.
    QSignalSpy replies(view, SIGNAL(reply(QString)));
    QQuickItem* field = find("replyField");
    QQuickItem* send = find("sendReply");
    ASSERT_TRUE(field && send);
    ASSERT_TRUE(shows(find("staged-0")));

    // Three characters typed, but one once the spaces are trimmed, and the minimum is two.
    field->setProperty("text", u8(" ب "));
    QMetaObject::invokeMethod(field, "edited", Q_ARG(QString, u8(" ب ")));
    harness.settle();
    EXPECT_FALSE(send->isEnabled());
    QQuickItem* input = qvariant_cast<QQuickItem*>(field->property("input"));
    ASSERT_NE(input, nullptr);
    // The key press goes to the window, which passes it to the focused item; without focus the
    // shortcut would not be tested at all.
    input->forceActiveFocus();
    QTest::keyClick(&harness.window(), Qt::Key_Return, Qt::ControlModifier);
    harness.settle();
    EXPECT_EQ(replies.count(), 0) << "one character is not a reply";

    QMetaObject::invokeMethod(field, "edited", Q_ARG(QString, u8("  سلام ")));
    harness.settle();
    EXPECT_TRUE(send->isEnabled());
    QTest::keyClick(&harness.window(), Qt::Key_Return, Qt::ControlModifier);
    harness.settle();
    ASSERT_EQ(replies.count(), 1);
    // The reply goes out trimmed, while the field itself keeps its spaces, as the refused case
    // below shows.
    EXPECT_EQ(replies.at(0).at(0).toString(), u8("سلام"));

    // A refused reply keeps the text; a taken one empties the box.
    QMetaObject::invokeMethod(view, "replyDone", Q_ARG(bool, false));
    harness.settle();
    EXPECT_EQ(field->property("text").toString(), u8("  سلام "));
    QMetaObject::invokeMethod(view, "replyDone", Q_ARG(bool, true));
    harness.settle();
    EXPECT_EQ(field->property("text").toString(), QString());

    // Another ticket starts with an empty box.
    QMetaObject::invokeMethod(field, "edited", Q_ARG(QString, u8("متن نیمه‌کاره")));
    // The thread state is the same as before and only the id differs, so it is the change of id
    // that empties the box.
    setThread(threadOf(QStringLiteral("TK-1041"), &open, {}, true));
    EXPECT_EQ(field->property("text").toString(), QString());
}

TEST_F(SupportScreens, ALiveCloseReplacesTheBoxAndFiveFilesDisableAttaching) {
    const QString id = QStringLiteral("TK-1042");
    ThreadState open = openThread();
    open.actionError = zuvo::core::sharedUnknownFailure();
    StagedFiles five;
    // Five files reach the limit. Picking is otherwise allowed, with `true` passed below, so the
    // count alone disables the button.
    for (int i = 0; i < 5; ++i) {
        five.files.append({QStringLiteral("f%1.txt").arg(i), {}, 100});
    }
    ASSERT_NE(page(listOf(firstPage(), TicketFilter::all, {}, id), threadOf(id, &open, five, true)),
              nullptr);
    EXPECT_FALSE(find("attachFile")->isEnabled());
    EXPECT_TRUE(shows(find("actionError")));

    // Only the status changes, on a view already loaded, with the files still staged: the reply
    // box must give way even when it holds something.
    open.thread->ticket.status = TicketStatus::closed;
    setThread(threadOf(id, &open, five, true));
    EXPECT_FALSE(shows(find("replyBox")));
    EXPECT_TRUE(shows(find("closedNotice")));
}

TEST_F(SupportScreens, TheNewTicketFormIsValidWithACategoryThreeAndTenCharacters) {
    // The dialog is loaded alone, with its draft and files as properties, so the form's rules can
    // be tested without a list or a thread.
    const QByteArray qml = R"qml(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Feature.Support
Rectangle {
    color: ZuvoTheme.neutral.page
    property ticketDraftForm draft
    property RowList files
    NewTicketDialog {
        draft: parent.draft
        files: parent.files
    }
}
)qml";
    zuvo::domain::EnumLabels labels;
    labels.groups.insert(QStringLiteral("ticket_category"),
                         {{QStringLiteral("technical"), u8("فنی")},
                          {QStringLiteral("financial"), u8("مالی")},
                          {QStringLiteral("course"), u8("دوره")},
                          {QStringLiteral("other"), u8("سایر")}});
    StagedFiles receipt;
    receipt.files = {{QStringLiteral("receipt.pdf"), {}, 48 * 1024}};
    // The fixture's `staged` model serves here as the dialog's file list.
    staged.set(stagedFileRows(receipt));
    ASSERT_NE(harness.loadQml(
                  qml, {{QStringLiteral("draft"),
                         QVariant::fromValue(ticketDraftForm(labels, receipt, true, false, {}))},
                        {QStringLiteral("files"), QVariant::fromValue<QObject*>(&staged)}}),
              nullptr);
    harness.settle();
    QQuickItem* dialogItem = nullptr;
    QObject* dialog = harness.item()->findChild<QObject*>(u8("newTicketDialog"));
    ASSERT_NE(dialog, nullptr);
    // Opens the form with this text as its description; the body is checked further down.
    QMetaObject::invokeMethod(dialog, "start", Q_ARG(QString, u8("دربارهٔ سفارش #1042:\n")));
    harness.settle();
    dialogItem = qvariant_cast<QQuickItem*>(dialog->property("contentItem"));
    ASSERT_NE(dialogItem, nullptr);
    QQuickItem* submit = findItem(dialogItem, u8("submitTicket"));
    ASSERT_NE(submit, nullptr);
    // The first category, at the form's edge, shows its focus ring whole.
    QQuickItem* chip = findItem(dialogItem, u8("chip0"));
    ASSERT_NE(chip, nullptr);
    // The reason matters: controls show a focus ring for keyboard focus, and a plain focus call
    // would not count as that.
    chip->forceActiveFocus(Qt::TabFocusReason);
    harness.settle();
    QQuickItem* ring = findItem(chip, u8("focusRing"));
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(ring->isVisible());
    // A null result means that no ancestor cuts into the ring.
    EXPECT_EQ(clippedBy(ring), nullptr);
    EXPECT_EQ(dialog->property("body").toString(), u8("دربارهٔ سفارش #1042:\n"));

    struct Case {
        const char* subject;
        const char* category;
        const char* body;
        bool valid;
    };
    // Each invalid row breaks one rule and keeps the others. " ab " trims to two characters where
    // three are needed, the nine digits between spaces are eleven characters but trim to nine
    // where ten are needed, and the last row has no category.
    const Case cases[] = {
        {" ab ", "financial", "پرداخت انجام نشد.", false},
        {"abc", "financial", "پرداخت انجام نشد.", true},
        {"مشکل پرداخت", "financial", " ۱۲۳۴۵۶۷۸۹ ", false},
        {"مشکل پرداخت", "financial", "۱۲۳۴۵۶۷۸۹۰", true},
        {"مشکل پرداخت", "", "پرداخت انجام نشد.", false},
    };
    for (const Case& c : cases) {
        dialog->setProperty("subject", u8(c.subject));
        dialog->setProperty("category", u8(c.category));
        dialog->setProperty("body", u8(c.body));
        harness.settle();
        EXPECT_EQ(submit->isEnabled(), c.valid) << c.subject << " / " << c.body;
        // The same input goes to the C++ check, so the button and the rule behind it cannot drift
        // apart.
        EXPECT_EQ(isValidTicketDraft(u8(c.subject), u8(c.category), u8(c.body)), c.valid);
    }

    // The order's first line is already a long enough description.
    dialog->setProperty("subject", u8("ارسال نشدن سفارش"));
    dialog->setProperty("category", u8("other"));
    dialog->setProperty("body", u8("دربارهٔ سفارش #1042:\n"));
    harness.settle();
    // Trimmed of its line break, the prepared line is still well over ten characters, so a learner
    // who adds nothing can send the form.
    EXPECT_TRUE(submit->isEnabled());
    dialog->setProperty("body", u8("دربارهٔ سفارش #1042:\nبستهٔ سفارش هنوز نرسیده است."));
    harness.settle();
    harness.shoot(u8("support-new-ticket"));

    // The arguments are subject, category and body, so index 1 below is the category, sent as its
    // key and not as its Persian label.
    QSignalSpy sent(dialog, SIGNAL(submit(QString, QString, QString)));
    click(submit);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent.at(0).at(1).toString(), u8("other"));
}

} // namespace
