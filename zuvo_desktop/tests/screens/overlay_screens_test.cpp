/*
 * Loads the notifications popover and the search overlay into a test window and checks what they
 * show and what they emit. The first tests place a bare view in a small QML page, feed it rows
 * built from hand-made state, and have the page record each signal as text, which the test reads
 * back after a click or key. The last test runs the whole path instead: a provider container with
 * fakes, the overlays object, the popup, typed keys and the repository that receives the query.
 * Each load or input is normally followed by a settle, since bindings and focus have to come to
 * rest before a check.
 */
#include "view_screen_test.h"
#include "zuvo_core/src/failure.h"
#include "zuvo_data/src/prefs/app_preferences.h"
#include "zuvo_desktop/src/shell/desktop_overlays.h"
#include "zuvo_desktop/src/shell/notifications/notifications_popover.h"
#include "zuvo_desktop/src/shell/notifications/notifications_rows.h"
#include "zuvo_desktop/src/shell/search/search_overlay.h"
#include "zuvo_desktop/src/shell/search/search_rows.h"
#include "zuvo_desktop/tests/overlays/overlay_fakes.h"
#include "zuvo_feature_catalog/src/catalog_providers.h"
#include "zuvo_testing/src/in_memory_preferences.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QSignalSpy>

namespace {

using namespace zuvo::desktop;
using zuvo::domain::AppNotification;
using zuvo::testing::findItem;
using zuvo::testing::u8;

// Builds one notification relative to a fixed moment, so that the order and age of the rows don't
// depend on when the test runs. An empty body or link is how a test asks for a row without that
// part.
AppNotification note(const char* id, const char* title, const char* body, const char* category,
                     bool read, int hoursAgo, const char* link = "") {
    AppNotification n;
    n.id = id;
    n.title = u8(title);
    n.body = u8(body);
    n.category = category;
    n.deepLink = QString(link);
    // Counts back from 10:00 on 20 March 2025: hoursAgo 2 gives 08:00 the same day, and 30 gives
    // 04:00 on the 19th.
    n.createdAt = QDateTime(QDate(2025, 3, 20), QTime(10, 0)).addSecs(-3600 * hoursAgo);
    if (read) {
        // Read ten minutes after it was created. An unread note keeps readAt unset, which is what
        // tells the two apart.
        n.readAt = n.createdAt.addSecs(600);
    }
    return n;
}

// Stands for a load that has finished: loading is cleared by hand, so the rows are made from the
// items and not from a pending state.
DesktopNotificationsState notificationsState(const QList<AppNotification>& items) {
    DesktopNotificationsState s;
    s.items = items;
    s.loading = false;
    return s;
}

// The popover where the window shows it, over a plain page.
const char* popoverPage = R"(
import QtQuick
import Zuvo.Desktop
import Zuvo.Tokens
Rectangle {
    id: page
    property alias unreadCount: view.unreadCount
    property alias loading: view.loading
    property alias failure: view.failure
    property alias groups: view.groups
    property string last
    color: ZuvoTheme.neutral.page
    NotificationsPopoverView {
        id: view
        objectName: "popover"
        x: 26
        y: 116
        onOpened: (id) => page.last = "open " + id
        onMarkAllRequested: page.last = "mark all"
        onSettingsRequested: page.last = "settings"
    }
}
)";

class OverlayScreens : public zuvo::testing::ViewScreenTest {
protected:
    // Loads a new page on each call, so nothing set by an earlier call in the same test carries
    // over. Items found before the call must not be used after it.
    QQuickItem* popover(const QVariantMap& props) {
        QQuickItem* item = harness.loadQml(popoverPage, props);
        harness.settle();
        return item;
    }
    // Holds the latest signal only, since each handler overwrites the same property. A test
    // therefore reads it right after each click.
    QString last() { return harness.item()->property("last").toString(); }
    // The groups of `shown` as the overlay hands them to its view.
    template <class Lists> static QVariant shownIn(Lists& lists, auto shown) {
        // The variant carries a bare object pointer and owns nothing. That is why `lists` is
        // passed by reference and kept in the fixture: it has to outlive the use the view makes of
        // it. A second call with the same `lists` replaces what it shows.
        lists.show(std::move(shown));
        return QVariant::fromValue<QObject*>(lists.groups());
    }

    NotificationGroups notificationLists;
    SearchGroups searchLists;
};

// Follows five notes through grouping into the view, then through clicks back out as signals.
TEST_F(OverlayScreens, PopoverGroupsRowsAndItsActions) {
    // The notes are given out of group order and cover the cases: unread with a link (n1, n3), no
    // body and no link (n2), and a category of "" or "unknown" (n2, n5). Five notes give four
    // headings, because those last two share the closing one.
    const QList<AppNotification> items{
        note("n1", "سفارش شما ارسال شد", "سفارش ZV-2041 به پست تحویل داده شد.", "order", false, 2,
             "/orders/ZV-2041"),
        note("n2", "به‌روزرسانی قوانین سایت", "", "", true, 30),
        note("n3", "درس تازه در «مبانی آردوینو»", "درس «کار با سنسور دما» منتشر شد.", "learning",
             false, 1, "/learn/arduino-basics/104"),
        note("n4", "کیف پول شارژ شد", "۵۰۰٬۰۰۰ تومان افزوده شد.", "wallet", true, 50, "/wallet"),
        note("n5", "پیام همگانی", "متن", "unknown", true, 80),
    };
    // The count is 0 although n1 and n3 are unread. This shows that the mark-all button follows
    // unreadCount and not the rows.
    popover({{"unreadCount", 0},
             {"groups", shownIn(notificationLists, zuvo::desktop::notificationGroups(
                                                       notificationsState(items), {}))}});

    QStringList headings;
    // Groups are numbered from 0 without gaps, so the first name not found ends the loop. A
    // missing group would show up as a shorter heading list.
    for (int g = 0; QQuickItem* group = find(QString("group%1").arg(g)); ++g) {
        headings << text(findItem(group, "heading"));
    }
    EXPECT_EQ(headings,
              QStringList({u8("یادگیری"), u8("سفارش‌ها"), u8("کیف پول"), u8("سایر")}));
    EXPECT_FALSE(find("markAll")->isEnabled()); // 0 unread, items or not
    // Right to left: the title at the start (right), mark-all at the end.
    const auto left = [](QQuickItem* item) { return item->mapToScene({0, 0}).x(); };
    // Both left edges are taken in scene coordinates, as the two items may have different parents.
    // The larger x is the one further right.
    EXPECT_GT(left(findItem(find("header"), "title")), left(find("markAll")));
    EXPECT_FALSE(shows(find("loadingLine")));

    QQuickItem* unread = find("row-n3");
    ASSERT_NE(unread, nullptr);
    // The label carries the unread state in words, so it isn't told by the dot alone. The read row
    // below has the shorter label.
    EXPECT_EQ(unread->property("semanticLabel").toString(),
              u8("اعلان، خوانده‌نشده"));
    EXPECT_TRUE(shows(findItem(unread, "unreadDot")));
    EXPECT_TRUE(shows(findItem(unread, "chevron")));
    // The row with neither body nor link hides both the body line and the chevron, but it still
    // has a time.
    QQuickItem* bare = find("row-n2");
    EXPECT_EQ(bare->property("semanticLabel").toString(), u8("اعلان"));
    EXPECT_FALSE(shows(findItem(bare, "body")));
    EXPECT_FALSE(shows(findItem(bare, "chevron")));
    EXPECT_FALSE(text(findItem(bare, "time")).isEmpty());
    harness.shoot(u8("notifications-popover"), {1380, 1099});

    click(find("row-n3"));
    EXPECT_EQ(last(), "open n3");
    click(find("settingsLink"));
    EXPECT_EQ(last(), "settings");

    // The button only becomes clickable once the count is above 0. If it stayed disabled, the
    // click would leave "settings" from the step before in last().
    harness.item()->setProperty("unreadCount", 2);
    harness.settle();
    click(find("markAll"));
    EXPECT_EQ(last(), "mark all");
}

// The three states exclude each other: loading hides the empty note, and a failure takes its
// place. Each state gets a page of its own, and no groups are passed in any of them.
TEST_F(OverlayScreens, PopoverWhileLoadingEmptyOrFailed) {
    popover({{"loading", true}});
    EXPECT_TRUE(shows(find("header")));
    EXPECT_TRUE(shows(find("loadingLine")));
    EXPECT_FALSE(shows(find("empty")));
    EXPECT_FALSE(shows(find("failure")));

    popover({{"loading", false}});
    EXPECT_TRUE(shows(find("empty")));

    popover({{"loading", false},
             {"failure",
              QVariant::fromValue(zuvo::ui::ZuvoFailure(zuvo::core::sharedUnknownFailure()))}});
    EXPECT_FALSE(shows(find("empty")));
    EXPECT_TRUE(shows(find("failure")));
}

// The search overlay where the window shows it: over the shaded page, centred.
const char* searchPage = R"(
import QtQuick
import Zuvo.Desktop
import Zuvo.Tokens
Rectangle {
    id: page
    property alias term: view.term
    property alias showsRecents: view.showsRecents
    property alias recents: view.recents
    property alias activeIndex: view.activeIndex
    property alias emptyTitle: view.emptyTitle
    property alias groups: view.groups
    property var events: []
    color: ZuvoTheme.neutral.page
    Rectangle {
        anchors.fill: parent
        color: Qt.rgba(0x10 / 255, 0x1D / 255, 0x31 / 255, 0.35)
    }
    SearchOverlayView {
        id: view
        objectName: "search"
        width: Math.min(640, page.width - 48)
        height: Math.min(implicitHeight, page.height - 48)
        anchors.centerIn: parent
        onEdited: (text) => page.events.push("edit " + text)
        onMoved: (delta) => page.events.push("move " + delta)
        onOpenRequested: (index, keepOpen) => page.events.push("open " + index + " " + keepOpen)
        onPicked: (term) => page.events.push("pick " + term)
        onClearRecentsRequested: page.events.push("clear")
        onHovered: (index) => page.events.push("hover " + index)
    }
}
)";

using zuvo::domain::SearchHit;
using zuvo::domain::SearchKind;

// Fills only what every kind of hit has here. The caller adds the fields its kind needs, such as a
// slug, a sku or a lesson id.
SearchHit searchHit(SearchKind kind, const char* title) {
    SearchHit h;
    h.kind = kind;
    h.title = u8(title);
    return h;
}

// A finished search with at least one hit of each of four kinds, chosen so that the second lines
// differ by kind.
DesktopSearchState searchState() {
    DesktopSearchState s;
    s.term = u8("میکروکنترلر");
    // The results carry the term they answer, and it is kept equal to the typed one, so the state
    // reads as an answer to the current text.
    s.results.query = s.term;
    SearchHit avr = searchHit(SearchKind::courses, "میکروکنترلر AVR از صفر");
    avr.slug = "avr";
    avr.subtitle = u8("برنامه‌نویسی رجیستری و وقفه‌ها");
    SearchHit projects = searchHit(
        SearchKind::courses, "پروژه‌های میکروکنترلر با آردوینو");
    projects.slug = "projects";
    projects.price = 1290000;
    SearchHit uno = searchHit(SearchKind::parts, "برد آردوینو اونو R3 (میکروکنترلر ATmega328)");
    uno.sku = "ZP-101";
    // Price 0 is a real price and reads as free, and inStock false adds the out-of-stock words.
    // Together they give the two-part second line expected of result2.
    uno.price = 0;
    uno.inStock = false;
    SearchHit nano = searchHit(SearchKind::parts, "برد آردوینو نانو");
    nano.sku = "ZP-102";
    nano.price = 145000;
    SearchHit post = searchHit(SearchKind::posts, "میکروکنترلر چیست و از کجا شروع کنیم؟");
    post.slug = "first-steps";
    post.readingMinutes = 6;
    SearchHit lesson = searchHit(SearchKind::lessons, "آشنایی با میکروکنترلر و برد");
    lesson.id = 101;
    lesson.courseSlug = "arduino-basics";
    lesson.courseTitle = u8("مبانی آردوینو");
    // Results are numbered straight through the groups: 0 and 1 are the courses, 2 and 3 the
    // parts, 4 the post and 5 the lesson. Changing a group's size shifts the number of each hit
    // after it.
    s.results.groups = {{SearchKind::courses, {avr, projects}},
                        {SearchKind::parts, {uno, nano}},
                        {SearchKind::posts, {post}},
                        {SearchKind::lessons, {lesson}}};
    // Index 2 is the first part, the Uno board, so the active hit lies outside the first group.
    s.activeIndex = 2;
    return s;
}

class SearchScreens : public OverlayScreens {
protected:
    // Gives all signals in the order they came, which a single last value could not show. The list
    // grows for as long as the same page is loaded, so an expected list covers everything since
    // the load.
    QStringList events() {
        QStringList out;
        for (const QVariant& e : harness.item()->property("events").toList()) {
            out << e.toString();
        }
        return out;
    }
    // The key goes to the window and from there to whichever item has the focus, just as real
    // typing would.
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&harness.window(), Qt::Key(key), modifiers);
        harness.settle();
    }
};

// Checks the groups, second lines and marked match, then the keys, and at last a title that looks
// like markup.
TEST_F(SearchScreens, HitsByKindWithTheMatchMarked) {
    const DesktopSearchState s = searchState();
    ASSERT_NE(
        harness.loadQml(searchPage,
                        {{"term", s.term},
                         {"showsRecents", false},
                         {"activeIndex", s.activeIndex},
                         {"groups", shownIn(searchLists, zuvo::desktop::searchGroups(s, {}))}}),
        nullptr);
    harness.settle();
    QStringList headings;
    for (int g = 0; QQuickItem* group = find(QString("group%1").arg(g)); ++g) {
        headings << text(findItem(group, "heading"));
    }
    EXPECT_EQ(headings, QStringList({u8("دوره‌ها"), u8("قطعات"), u8("مطالب"),
                                     u8("درس‌های شما")}));
    EXPECT_EQ(text(in("result0", "secondary")),
              u8("برنامه‌نویسی رجیستری و وقفه‌ها"));
    EXPECT_EQ(text(in("result2", "secondary")), u8("رایگان · ناموجود"));
    EXPECT_EQ(text(in("result4", "secondary")), u8("۶ دقیقه مطالعه"));
    // The match is marked with a styled span inside the title, so the title's text is HTML and has
    // to be searched for the style and not compared whole.
    EXPECT_TRUE(text(in("result1", "title")).contains(u8("background-color")));
    harness.shoot(u8("search"), {1380, 1099});
    // The typed term starts at the right, as the hint does.
    EXPECT_EQ(in("field", "input")->property("effectiveHorizontalAlignment").toInt(),
              Qt::AlignRight);

    // The field has the focus: arrows and Enter reach the hits.
    ASSERT_TRUE(in("field", "input")->hasActiveFocus());
    // The page only records moves and doesn't change activeIndex. Both Enter presses therefore
    // report index 2, whatever the arrows asked for, and Ctrl turns the keepOpen argument to true.
    key(Qt::Key_Down);
    key(Qt::Key_Up);
    key(Qt::Key_Return);
    key(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(events(), QStringList({"move 1", "move -1", "open 2 false", "open 2 true"}));

    // A title is text, never markup.
    DesktopSearchState odd;
    odd.term = "ab";
    // The match "ab" sits inside the tag-like text, so escaping and marking have to work on the
    // same title.
    odd.results.groups = {{SearchKind::parts, {searchHit(SearchKind::parts, "<i>ab</i> & co")}}};
    ASSERT_NE(
        harness.loadQml(searchPage,
                        {{"term", "ab"},
                         {"showsRecents", false},
                         {"groups", shownIn(searchLists, zuvo::desktop::searchGroups(odd, {}))}}),
        nullptr);
    harness.settle();
    const QString html = text(in("result0", "title"));
    // The title is still shown as HTML because of the mark, so its own angle brackets must arrive
    // escaped. The second check makes sure that no raw copy is left beside the escaped one.
    EXPECT_TRUE(html.contains("&lt;i&gt;")) << html.toStdString();
    EXPECT_FALSE(html.contains("<i>"));
}

// One letter brings the hint, while an empty term with stored recents brings their list instead.
TEST_F(SearchScreens, ShortTermsShowTheRecentsOrTheHint) {
    ASSERT_NE(harness.loadQml(searchPage, {{"term", "a"}}), nullptr);
    harness.settle();
    EXPECT_TRUE(shows(find("typeMore")));
    EXPECT_EQ(text("typeMore"), u8("دست‌کم دو حرف بنویسید"));
    harness.shoot(u8("search-recents"), {1380, 1099});
    // With no hits there is nothing to move to or open, so neither key may send a signal.
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    EXPECT_TRUE(events().isEmpty());

    ASSERT_NE(harness.loadQml(searchPage, {{"term", ""},
                                           {"recents", QStringList({u8("آردوینو"), u8("تیکت")})}}),
              nullptr);
    harness.settle();
    EXPECT_FALSE(shows(find("typeMore")));
    // Right to left: the heading at the start (right), the clear button at the end.
    EXPECT_GT(find("recentsHeading")->mapToScene({0, 0}).x(),
              find("clearRecents")->mapToScene({0, 0}).x());
    harness.shoot(u8("search-recents-list"));
    // Recents are numbered from 0 in the order given, so recent1 is the second entry and its own
    // text is what gets picked.
    click(find("recent1"));
    click(find("clearRecents"));
    EXPECT_EQ(events(), QStringList({u8("pick تیکت"), "clear"}));
}

// Notes every query it is asked and answers with no hits, only the query itself, so a test can
// tell both what was asked and how often.
class EchoSearch final : public zuvo::data::SearchRepository {
public:
    QStringList asked;
    // The text is taken by value, so it belongs to the coroutine and stays valid for as long as
    // the coroutine runs.
    zuvo::data::Outcome<zuvo::domain::SearchResults> search(QString text) override {
        asked << text;
        zuvo::domain::SearchResults r;
        r.query = text;
        co_return zuvo::core::Ok{r};
    }
};

// Uses the real overlays object and popup. Only the repository, the stored recents, the router and
// the labels are replaced.
TEST_F(SearchScreens, TheOverlayOpensOnceTakesTheTypingAndClosesOnEscape) {
    auto repo = std::make_shared<EchoSearch>();
    // The overrides must be in place before the overlays are read from the container. The recents
    // sit on in-memory preferences, so a run neither reads nor leaves any stored searches.
    zuvo::state::ProviderContainer container(std::vector<zuvo::state::Override>{
        searchRepositoryProvider.overrideWithValue(repo),
        recentSearchStoreProvider.overrideWithValue(std::make_shared<zuvo::data::AppPreferences>(
            std::make_shared<zuvo::testing::InMemoryPreferences>())),
        routerProvider.overrideWithValue(std::make_shared<zuvo::testing::RecordingRouter>()),
        zuvo::feature::catalog::enumLabelsProvider.overrideWith(
            zuvo::state::FutureProvider<zuvo::domain::EnumLabels>::factoryOf(
                [](zuvo::state::Ref&) -> QCoro::Task<zuvo::domain::EnumLabels> {
                    co_return zuvo::domain::EnumLabels{};
                }))});
    auto overlays = container.read(desktopOverlaysProvider);
    ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Desktop
Item {
    id: page
    property DesktopOverlays overlays
    SearchOverlayScreen {
        objectName: "searchOverlay"
        overlays: page.overlays
    }
}
)",
                              {{"overlays", QVariant::fromValue(overlays.get())}}),
              nullptr);
    overlays->openSearch();
    harness.settle();
    SearchOverlayModel* model = overlays->search();
    ASSERT_NE(model, nullptr);
    // Opening while open must keep the same model, or the text typed so far would be lost.
    overlays->openSearch();
    EXPECT_EQ(overlays->search(), model);
    // Looked up as a plain QObject, because a Qt Quick popup is not an item.
    QObject* popup = harness.item()->findChild<QObject*>("searchOverlay");
    ASSERT_NE(popup, nullptr);
    // Either property will do: a popup that is still coming in can be visible before it counts as
    // opened.
    EXPECT_TRUE(popup->property("opened").toBool() || popup->property("visible").toBool());

    // The field has the focus from the first frame on.
    QTest::keyClick(&harness.window(), 'a');
    // Sent straight after the first key with no settle between, so the two letters arrive as one
    // burst of typing.
    QTest::keyClick(&harness.window(), 'b');
    harness.settle();
    EXPECT_EQ(model->term(), "ab");
    // The query may come some time after the last key, so the test spins until there is one. The
    // exact list then shows that "a" alone was not asked for.
    EXPECT_TRUE(zuvo::testing::spinUntil([&] { return !repo->asked.isEmpty(); }));
    EXPECT_EQ(repo->asked, QStringList({"ab"}));

    QTest::keyClick(&harness.window(), Qt::Key_Escape);
    harness.settle();
    // A null model is how the overlays object says that no search is open. The earlier pointer is
    // not used past this point.
    EXPECT_EQ(overlays->search(), nullptr);
    EXPECT_FALSE(popup->property("visible").toBool());
    // The search keeps its state for the next opening.
    overlays->openSearch();
    harness.settle();
    ASSERT_NE(overlays->search(), nullptr);
    // Compares the term and not the model's address, since it is the text that must survive the
    // closing.
    EXPECT_EQ(overlays->search()->term(), "ab");
    overlays->closeSearch();
    harness.settle();
}

} // namespace
