/*
 * Drives the desktop notifications controller, its toasts and its popover with scripted answers.
 * The first read of the controller already polls, so a test queues that answer beforehand; later
 * polls come from poll(), the timer or the opening of the popover. What happened is read from the
 * controller's state, the recorded toasts and routes, and the ids sent for marking. The last test
 * puts the real toaster in place of the recording one and talks to a fake service over a private
 * D-Bus session.
 */
#include "overlay_fakes.h"

#include "zuvo_core/src/detached.h"
#include "zuvo_desktop/src/platform/system_toaster.h"
#include "zuvo_desktop/src/providers/account_providers.h"
#include "zuvo_desktop/src/shell/desktop_overlays.h"
#include "zuvo_desktop/src/shell/notifications/desktop_notifications.h"
#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"
#include "zuvo_desktop/src/shell/notifications/notifications_rows.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"

#include "zuvo_testing/support/private_session_bus.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QDBusConnection>
#include <QDBusMessage>
#include <gtest/gtest.h>

namespace {

using zuvo::testing::u8;

using namespace zuvo::desktop;
using namespace zuvo::testing;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::domain::AppNotification;
using zuvo::domain::NotificationFeed;

class FakeNotificationRepository final : public zuvo::data::NotificationRepository {
public:
    Script<NotificationFeed> feeds;
    Script<qint64> marks;
    // One entry for each markRead call, noted before the answer is taken, so a failing mark is
    // recorded too. nullopt is what marking everything sends.
    QList<std::optional<QList<QString>>> marked;

    zuvo::data::Outcome<NotificationFeed> notifications() override { return feeds.next(); }
    zuvo::data::Outcome<qint64> markRead(std::optional<QList<QString>> ids) override {
        marked.append(ids);
        return marks.next();
    }
};

// The id runs through title and body, so "title n3" in a toast leads straight back to note("n3").
// By default a note is unread, in "learning" and without a link.
AppNotification note(const char* id, bool read = false, const char* category = "learning",
                     std::optional<QString> link = std::nullopt) {
    AppNotification n;
    n.id = id;
    n.title = QString("title ") + id;
    n.body = QString("body ") + id;
    n.createdAt = QDateTime(QDate(2025, 3, 19), QTime(9, 0));
    n.category = category;
    n.deepLink = std::move(link);
    if (read) {
        // A fixed past time, which a test can tell from one given by marking.
        n.readAt = QDateTime(QDate(2025, 3, 18), QTime(8, 0));
    }
    return n;
}

// The count is passed apart from the items, since the service may count more than it lists: five
// items can come with 7 unread.
NotificationFeed feed(QList<AppNotification> items, int unread) {
    return {std::move(items), unread};
}

class Notifications : public ::testing::Test {
protected:
    void SetUp() override {
        container = std::make_unique<zuvo::state::ProviderContainer>(overrides());
    }
    // The default of a minute keeps the timer out of most tests; those about ticking pass 40 ms.
    // The toaster has to stay second in this list, because the D-Bus test replaces it by index.
    std::vector<zuvo::state::Override> overrides(int pollMs = 60'000) {
        return {notificationRepositoryProvider.overrideWithValue(repo),
                desktopToasterProvider.overrideWithValue(toaster),
                routerProvider.overrideWithValue(router),
                notificationPollMsProvider.overrideWithValue(pollMs)};
    }
    // The first call on a container builds the controller and so starts its first poll. Later
    // calls give the same one until the account reset.
    std::shared_ptr<DesktopNotificationsController> controller() {
        return container->read(desktopNotificationsProvider);
    }
    // A container whose label table the popover reads: an empty one.
    void withPopoverLabels() {
        auto list = overrides();
        list.push_back(zuvo::feature::catalog::enumLabelsProvider.overrideWith(
            zuvo::state::FutureProvider<zuvo::domain::EnumLabels>::factoryOf(
                [](zuvo::state::Ref&) -> QCoro::Task<zuvo::domain::EnumLabels> {
                    co_return zuvo::domain::EnumLabels{};
                })));
        // Replaces the container made in SetUp, so this has to run before anything is read from
        // it.
        container = std::make_unique<zuvo::state::ProviderContainer>(list);
    }
    // Runs one more poll and lets it answer.
    void poll(NotificationFeed f) {
        // Answers are taken in the order they were queued. One left over from earlier would be
        // used by this refresh in place of `f`.
        repo->feeds.push(Ok{std::move(f)});
        waitFor(controller()->refresh());
    }

    std::shared_ptr<FakeNotificationRepository> repo =
        std::make_shared<FakeNotificationRepository>();
    std::shared_ptr<RecordingToaster> toaster = std::make_shared<RecordingToaster>();
    std::shared_ptr<RecordingRouter> router = std::make_shared<RecordingRouter>();
    std::unique_ptr<zuvo::state::ProviderContainer> container;
};

TEST_F(Notifications, AsksAtOnceAndThenOnEveryTick) {
    // A bare container gives the interval used when nothing overrides it, two minutes.
    EXPECT_EQ(zuvo::state::ProviderContainer().read(notificationPollMsProvider), 120'000);
    container = std::make_unique<zuvo::state::ProviderContainer>(overrides(40));
    repo->feeds.push(Ok{feed({note("a")}, 1)});
    repo->feeds.push(Ok{feed({note("a")}, 1)});
    const auto c = controller();
    EXPECT_EQ(repo->feeds.calls, 1); // while it is being built
    EXPECT_EQ(c->state().unreadCount, 1);
    EXPECT_FALSE(c->state().loading);
    // Three calls are the building one and two ticks, so the timer repeats and does not fire just
    // once.
    EXPECT_TRUE(spinUntil([&] { return repo->feeds.calls >= 3; }));
}

TEST_F(Notifications, ToastsOnlyNewUnreadOnesAfterTheFirstListAtMostThreeAPoll) {
    repo->feeds.push(Ok{feed({note("n1"), note("n2"), note("a"), note("b"), note("c")}, 7)});
    const auto c = controller();
    EXPECT_EQ(c->state().unreadCount, 7);
    EXPECT_TRUE(toaster->toasts.isEmpty()); // waiting at start: silent

    // n1 and n2 were in the first list and n4 is already read, which leaves n3 and n5.
    poll(feed({note("n3"), note("n4", true), note("n5"), note("n1"), note("n2")}, 8));
    EXPECT_EQ(toaster->titles(), QStringList({"title n3", "title n5"}));
    EXPECT_EQ(toaster->toasts[0].body, "body n3");

    toaster->toasts.clear();
    // n3 is known from the last poll and p1 to p5 are new, but the toasts stop at three, taken in
    // list order.
    poll(feed({note("p1"), note("p2"), note("p3"), note("p4"), note("p5"), note("n3")}, 13));
    EXPECT_EQ(toaster->titles(), QStringList({"title p1", "title p2", "title p3"}));

    // The memory holds the latest list only: one that drops out and comes back is new again.
    toaster->toasts.clear();
    // n1 was in the first two lists but not in the third, so it toasts now although it was silent
    // at the start.
    poll(feed({note("n1")}, 1));
    EXPECT_EQ(toaster->titles(), QStringList({"title n1"}));
}

TEST_F(Notifications, AFailedPollKeepsTheListAndTheFirstListAfterItStaysSilent) {
    repo->feeds.push(Err{zuvo::core::sharedUnknownFailure()});
    const auto c = controller();
    EXPECT_FALSE(c->state().loading);
    EXPECT_TRUE(c->state().failure);

    // The failed first poll left no list to compare with, so these two count as waiting at start
    // and not as new. The success also clears the failure.
    poll(feed({note("a"), note("b")}, 2));
    EXPECT_TRUE(toaster->toasts.isEmpty());
    EXPECT_FALSE(c->state().failure);

    repo->feeds.push(Err{zuvo::core::sharedUnknownFailure()});
    // The failure is set beside the old list and count, so there are still two items to show.
    waitFor(c->refresh());
    EXPECT_TRUE(c->state().failure);
    EXPECT_EQ(c->state().items.size(), 2);
    EXPECT_EQ(c->state().unreadCount, 2);
}

TEST_F(Notifications, AnOlderPollAnsweringLastIsDropped) {
    repo->feeds.push(Ok{feed({}, 0)});
    const auto c = controller();
    // The `true` holds this answer back until held->open().
    const auto held = repo->feeds.push(Ok{feed({note("old")}, 1)}, true);
    // Has to start before poll(), so that this refresh takes the held answer and the later one
    // takes the new list.
    zuvo::core::runDetached(c->refresh());
    poll(feed({note("new1"), note("new2")}, 2));
    // The older request now answers after the newer one has been applied. Taking it would bring
    // back "old" and a count of 1.
    held->open();
    ASSERT_EQ(c->state().items.size(), 2);
    EXPECT_EQ(c->state().items[0].id, "new1");
    EXPECT_EQ(c->state().unreadCount, 2);
}

TEST_F(Notifications, MarkingGivesReadTimesAndTakesTheServiceCount) {
    const AppNotification read = note("r", true);
    repo->feeds.push(Ok{feed({note("a"), read, note("b")}, 9)});
    const auto c = controller();

    repo->marks.push(Ok{qint64(8)});
    // An id outside the list gives no item a read time, but it is still sent, and the count still
    // becomes the service's 8.
    waitFor(c->markRead("zzz")); // not in the list
    EXPECT_EQ(repo->marked.last(), QList<QString>{"zzz"});
    EXPECT_FALSE(c->state().items[0].readAt);
    EXPECT_EQ(c->state().unreadCount, 8);

    repo->marks.push(Ok{qint64(0)});
    waitFor(c->markAllRead());
    EXPECT_EQ(repo->marked.last(), std::nullopt);
    for (const auto& n : c->state().items) {
        EXPECT_TRUE(n.readAt) << n.id.toStdString();
    }
    // The item that was read before keeps its first time; marking all fills in only the missing
    // ones.
    EXPECT_EQ(c->state().items[1].readAt, read.readAt);
    EXPECT_EQ(c->state().unreadCount, 0);

    // A failed mark changes nothing and shows nothing.
    const auto before = c->state().unreadCount;
    repo->marks.push(Err{zuvo::core::sharedUnknownFailure()});
    waitFor(c->markRead("a"));
    EXPECT_EQ(c->state().unreadCount, before);
    EXPECT_FALSE(c->state().failure);
}

TEST_F(Notifications, GroupsKnownCategoriesInOrderAndTheRestLast) {
    // "learning" comes first though it was passed last, so the order is fixed and not that of
    // arrival. The two without a known category share the last group and stay in input order, 2
    // before 3.
    const auto groups = groupNotifications({note("1", false, "order"), note("2", false, "unknown"),
                                            note("3", false, ""), note("4", false, "learning")});
    ASSERT_EQ(groups.size(), 3);
    EXPECT_EQ(groups[0].category, "learning");
    EXPECT_EQ(groups[1].category, "order");
    EXPECT_EQ(groups[2].category, "");
    ASSERT_EQ(groups[2].items.size(), 2);
    EXPECT_EQ(groups[2].items[0].id, "2");
    EXPECT_EQ(groups[2].items[1].id, "3");

    // Headings: the service's label of the code, else the local one ("سایر" for the rest).
    zuvo::domain::EnumLabels labels;
    labels.groups.insert("notification_category", {{{"order", u8("خریدها")}}});
    DesktopNotificationsState s;
    s.items = {note("1", false, "order"), note("2", false, "unknown")};
    const auto shown = notificationGroups(s, labels);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].group.heading, u8("خریدها"));
    EXPECT_EQ(shown[1].group.heading, u8("سایر"));
    // Replaces the earlier table entry. A service label for the rest group wins over the local
    // heading in the same way.
    labels.groups.insert("notification_category", {{"order", u8("خریدها")}, {"", u8("متفرقه")}});
    EXPECT_EQ(notificationGroups(s, labels)[1].group.heading, u8("متفرقه"));
    EXPECT_EQ(NotificationCopy::group("workshop"), u8("کارگاه‌ها"));
}

TEST_F(Notifications, OnlyResolvableLinksGiveARouteAndAToastClick) {
    struct Case {
        std::optional<QString> link;
        std::optional<QString> route;
    } cases[] = {
        {std::nullopt, std::nullopt},
        {"", std::nullopt},
        {"http://[broken", std::nullopt},
        {"https://elsewhere.example/x", std::nullopt},
        {"zuvo://learn/abc/12", "/learn/abc/12"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(notificationRoute(note("x", false, "", c.link)), c.route)
            << c.link.value_or("<none>").toStdString();
    }

    // An empty first list uses up the silent start, so both notes in the next poll are toasted.
    repo->feeds.push(Ok{feed({}, 0)});
    const auto c = controller();
    poll(feed({note("plain"), note("linked", false, "", "zuvo://learn/abc/12")}, 2));
    ASSERT_EQ(toaster->toasts.size(), 2);
    // Without a route the toast has no click handler at all, and whoever shows it has to test for
    // that before calling.
    EXPECT_FALSE(toaster->toasts[0].onClick);
    ASSERT_TRUE(toaster->toasts[1].onClick);
    toaster->toasts[1].onClick();
    EXPECT_EQ(router->went, QStringList({"/learn/abc/12"}));
}

TEST_F(Notifications, TheAccountResetStopsThePollDropsLateAnswersAndForgetsWhatWasSeen) {
    container = std::make_unique<zuvo::state::ProviderContainer>(overrides(40));
    repo->feeds.push(Ok{feed({note("a")}, 1)});
    const auto first = controller();
    // The first tick takes this answer and waits on it, so a request of the old account is still
    // open when the reset comes.
    const auto held = repo->feeds.push(Ok{feed({note("late")}, 5)}, true);
    ASSERT_TRUE(spinUntil([&] { return repo->feeds.calls == 2; }));

    invalidateAccountScoped(*container);
    // The next learner's list, waiting at sign-in.
    const auto next = repo->feeds.push(Ok{feed({note("b"), note("c")}, 2)}, true);
    const auto second = controller();
    EXPECT_NE(first, second);
    next->open();
    EXPECT_EQ(second->state().unreadCount, 2);
    // The late answer arrives for a controller that has been reset. Neither count moves to 5: the
    // old one stays at 1 and the new one at 2.
    held->open();
    EXPECT_EQ(first->state().unreadCount, 1);
    EXPECT_EQ(second->state().unreadCount, 2);
    // b and c were never seen by the first controller, yet they stay silent: the new one starts
    // with its own first list.
    EXPECT_TRUE(toaster->toasts.isEmpty());

    // The old controller's timer is off: only the new one keeps asking.
    const int calls = repo->feeds.calls;
    // At 40 ms a single timer fires about three times in 150 ms; the bounds leave room for uneven
    // timing. `first` is still held here, so it is the reset, not its destruction, that has to
    // stop its timer.
    spinFor(150);
    EXPECT_GE(repo->feeds.calls, calls + 2);
    EXPECT_LE(repo->feeds.calls, calls + 6);
}

TEST_F(Notifications, ThePopoversRowsFollowTheFeedInPlace) {
    withPopoverLabels();
    // Two answers: the empty one goes to the poll made while the controller is built, the second
    // to the refresh that opening the popover asks for.
    repo->feeds.push(Ok{feed({}, 0)});
    repo->feeds.push(Ok{feed({note("a"), note("o", false, "order", "/orders/ZV-1")}, 2)});
    auto overlays = container->read(desktopOverlaysProvider);
    overlays->openNotifications();
    NotificationsPopoverModel* popover = overlays->notifications();
    ASSERT_NE(popover, nullptr);
    const auto fatal = QAbstractItemModelTester::FailureReportingMode::Fatal;
    // The tester checks the model's signals and indexes as rows change and aborts on a breach, so
    // it is attached before the feed changes.
    QAbstractItemModelTester groupsTester(popover->groups(), fatal);
    const auto groups = [&] {
        // The cast is unchecked: the row type has to match the one the popover builds its model
        // with.
        return static_cast<zuvo::ui::GadgetListModel<NotificationGroupRow>*>(popover->groups())
            ->rows();
    };
    const auto entries = [](const NotificationGroupRow& group) {
        return static_cast<zuvo::ui::GadgetListModel<NotificationEntryRow>*>(group.rows);
    };
    ASSERT_EQ(groups().size(), 2);
    EXPECT_EQ(groups()[1].heading, u8("سفارش‌ها"));
    // Kept to be compared after the next poll: the group's inner model has to be the same object,
    // so that a view bound to it sees row changes and not a new list.
    auto* learning = entries(groups()[0]);
    QAbstractItemModelTester learningTester(learning, fatal);
    ASSERT_EQ(learning->rows().size(), 1);
    EXPECT_EQ(learning->rows()[0].notificationId, "a");
    EXPECT_EQ(learning->rows()[0].title, "title a");
    EXPECT_EQ(learning->rows()[0].createdAt, QDateTime(QDate(2025, 3, 19), QTime(9, 0)));
    EXPECT_TRUE(learning->rows()[0].unread);
    EXPECT_FALSE(learning->rows()[0].routed);
    EXPECT_TRUE(entries(groups()[1])->rows()[0].routed);

    // Read on another device, a new one beside it, the order gone: the same list, changed.
    poll(feed({note("b"), note("a", true)}, 1));
    ASSERT_EQ(groups().size(), 1);
    EXPECT_EQ(entries(groups()[0]), learning);
    ASSERT_EQ(learning->rows().size(), 2);
    EXPECT_EQ(learning->rows()[0].notificationId, "b");
    EXPECT_FALSE(learning->rows()[1].unread);
}

TEST_F(Notifications, ThePopoverAsksAgainMarksWhatItOpensAndClosesBeforeGoing) {
    withPopoverLabels();
    repo->feeds.push(Ok{feed({note("plain"), note("linked", false, "order", "/orders/ZV-1")}, 2)});
    repo->feeds.push(Ok{feed({note("plain"), note("linked", false, "order", "/orders/ZV-1")}, 2)});
    auto overlays = container->read(desktopOverlaysProvider);
    overlays->openNotifications();
    EXPECT_EQ(repo->feeds.calls, 2); // the poll's and the opening's
    // The position used when openNotifications is given no bar edge.
    EXPECT_EQ(overlays->notificationsTop(), 116);
    NotificationsPopoverModel* popover = overlays->notifications();
    ASSERT_NE(popover, nullptr);
    EXPECT_EQ(popover->groups()->rowCount(), 2);

    repo->marks.push(Ok{qint64(1)});
    // The popover closes whether or not the item leads anywhere. This one has no link, so it is
    // marked and the router is left alone. `popover` is not used after this call.
    popover->open("plain");
    EXPECT_EQ(repo->marked.last(), QList<QString>{"plain"});
    EXPECT_EQ(overlays->notifications(), nullptr);
    EXPECT_TRUE(router->went.isEmpty());

    // Below the bar it was opened from (an update banner moves the bar down), else below the
    // chrome's usual bar.
    overlays->openNotifications(162);
    // A bar edge at 162 puts the popover at 168, a gap of 6.
    EXPECT_EQ(overlays->notificationsTop(), 168);
    repo->marks.push(Ok{qint64(0)});
    overlays->notifications()->open("linked");
    EXPECT_EQ(router->went, QStringList({"/orders/ZV-1"}));

    overlays->openNotifications();
    // The settings entry closes the popover too, then goes to the notifications tab of the
    // profile.
    overlays->notifications()->openSettings();
    EXPECT_EQ(overlays->notifications(), nullptr);
    EXPECT_EQ(router->went.last(), "/profile?tab=notifications");
}

// The session's notification service, as much as a toast needs.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    explicit FakeNotificationService(QDBusConnection bus) : bus_(std::move(bus)) {}
    QStringList titles;
    // Sends the signal a notification service emits when a toast's body is clicked: "default" is
    // the action key for that in the freedesktop specification. The id has to be one that Notify
    // returned.
    void click(uint id) {
        auto signal = QDBusMessage::createSignal("/org/freedesktop/Notifications",
                                                 "org.freedesktop.Notifications", "ActionInvoked");
        signal << id << QString("default");
        bus_.send(signal);
    }

public slots:
    // Qt D-Bus sends the return value first and then the non-const reference parameters as further
    // results, so their order here is the order of the reply: name, vendor, version, specification
    // version.
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion) {
        vendor = "test";
        version = "1";
        specVersion = "1.2";
        return "fake";
    }
    uint Notify(const QString&, uint, const QString&, const QString& summary, const QString&,
                const QStringList&, const QVariantMap&, int) {
        titles << summary;
        // The id is the number of toasts so far, so the first gets 1. It is never 0, which the
        // specification does not allow as an id.
        return uint(titles.size());
    }

private:
    QDBusConnection bus_;
};

TEST_F(Notifications, ADesktopToastOnTheSessionBusOpensItsPageWhenClicked) {
    // Declared first so that it is destroyed last, after the connections and objects that use it.
    PrivateSessionBus bus;
    ASSERT_TRUE(bus.isRunning()) << bus.error().toStdString();
    // The service has its own connection, apart from the toaster's, so calls and signals really
    // cross the bus.
    QDBusConnection serviceSide = bus.newConnection("service");
    FakeNotificationService service(serviceSide);
    ASSERT_TRUE(serviceSide.registerService("org.freedesktop.Notifications"));
    // Exports the slots only, which makes GetServerInformation and Notify callable over the bus
    // and leaves click() to the test.
    ASSERT_TRUE(serviceSide.registerObject("/org/freedesktop/Notifications", &service,
                                           QDBusConnection::ExportAllSlots));
    auto system = std::make_shared<SystemToaster>(bus.connection());
    auto list = overrides();
    // Index 1 is the toaster in overrides().
    list[1] = desktopToasterProvider.overrideWithValue(system);
    container = std::make_unique<zuvo::state::ProviderContainer>(list);

    repo->feeds.push(Ok{feed({}, 0)});
    const auto c = controller();
    poll(feed({note("t", false, "support", "zuvo://courses/abc")}, 1));
    ASSERT_TRUE(spinUntil([&] { return service.titles.size() == 1; }));
    EXPECT_EQ(service.titles[0], "title t");
    // Notify records the title before its reply has reached the toaster. A click sent in between
    // would carry an id the toaster cannot yet match to this toast.
    spinFor(50); // the toast's id comes back
    service.click(1);
    // The click travels back over the bus, so the route appears only after the event loop has run.
    EXPECT_TRUE(spinUntil([&] { return !router->went.isEmpty(); }));
    EXPECT_EQ(router->went, QStringList({"/courses/abc"}));
}

} // namespace

#include "notifications_test.moc"
