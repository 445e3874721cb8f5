/*
 * Loads the achievements page and the profile's badges tab as QML scenes and checks the text,
 * layout and signals they give for hand-built states. A state goes through achievementsView(),
 * which yields a header, day cards and badge cards; viewOf() puts the cards into list models, and
 * page() or view() hands the resulting map to QML. The tests then find items by object name in the
 * scene loaded last. The fixture numbers and the expected strings depend on each other, so a
 * changed value in the sample week or board shifts results in several tests.
 */
#include "profile_screen_test.h"
#include "zuvo_feature_profile/src/achievements_rows.h"
#include "zuvo_ui/src/gadget_list_model.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QAbstractItemModelTester>

#include <QSignalSpy>
#include <map>

namespace {

using zuvo::feature::profile::achievementsView;
using zuvo::testing::findItem;
using zuvo::testing::u8;
namespace domain = zuvo::domain;
namespace profile = zuvo::feature::profile;

// Five days running (longest twelve), today short of a 30-minute goal, two days to come.
domain::StreakDetail streak(int goal = 30) {
    domain::StreakDetail s;
    s.currentDays = 5;
    s.longestDays = 12;
    s.isLive = true;
    // The parameter changes this field alone. The goalMet flags below stay measured against 30, so
    // a streak built with 25 keeps the same flags.
    s.goalMinutes = goal;
    // The values cover the cases the day cards must tell apart: 30 sits exactly on the goal and
    // counts as met, 12 is activity short of it, 0 is an idle day.
    const int minutes[] = {35, 30, 12, 0, 18, 20, 0};
    for (int i = 0; i < 7; ++i) {
        domain::StreakDay d;
        d.weekday = i == 6 ? 9 : i; // an index past Friday reads as Friday
        d.minutesWatched = minutes[i];
        d.goalMet = minutes[i] >= 30;
        d.isToday = i == 4;
        d.isFuture = i >= 5; // the sixth has minutes recorded and still shows none
        s.week.append(d);
    }
    return s;
}

// Builds badges b0 to b6, of which b0 to b2 are earned, b5 is not available and b6 has a single
// step. Seven tiles leave a short last row in both grids: 3, 3, 1 on the page and 4, 3 in the tab.
domain::BadgeBoard seven() {
    domain::BadgeBoard b;
    const char* titles[] = {"اولین قدم", "سه روز پیاپی", "آزمون اول",  "هفت روز پیاپی",
                            "پنج دوره",  "استاد آزمون",  "اولین گواهی"};
    const char* icons[] = {"flag",         "local_fire_department", "quiz", "bolt", "school",
                           "emoji_events", "workspace_premium"};
    const char* tints[] = {"primary", "warning", "info", "warning", "success", "info", "primary"};
    // The bound has to match the length of the three arrays above, which are indexed without a
    // check.
    for (int i = 0; i < 7; ++i) {
        domain::AchievementBadge a;
        // The key ends up in the tile's object name, such as pageBadge-b0 or tabBadge-b6, which is
        // how the tests reach one badge.
        a.key = QString("b%1").arg(i);
        a.title = u8(titles[i]);
        a.icon = QString::fromLatin1(icons[i]);
        a.tint = QString::fromLatin1(tints[i]);
        a.earned = i < 3;
        if (a.earned) {
            a.earnedAt = QDateTime(QDate(2025, 3, 10 + i), QTime(12, 0));
        }
        // Badge b6 is 0 of 1, a lone step for which the page shows no progress caption. The others
        // stand at 4 of 7, the earned ones included.
        a.target = i == 6 ? 1 : 7;
        a.progress = i == 6 ? 0 : 4;
        a.available = i != 5;
        b.badges.append(a);
    }
    // The totals are set by hand and not counted from the list, so they must be kept in step with
    // the loop: three earned of seven.
    b.earnedCount = 3;
    b.total = 7;
    return b;
}

profile::AchievementsState loaded(int goal = 30) {
    profile::AchievementsState s;
    s.streak = streak(goal);
    s.board = seven();
    // A default state counts as loading and would show the skeleton, so this has to be cleared for
    // the content to appear.
    s.loading = false;
    return s;
}

class AchievementsScreens : public zuvo::testing::ProfileScreenTest {
protected:
    // The page inside the box the shell gives it (the sidebar on the right), on the page
    // colour, as it is seen.
    // The view's properties for `state`: the header and the rows, kept until the engine goes
    // and checked as models; without the days for the profile's tab.
    QVariantMap viewOf(const profile::AchievementsState& state, bool tab = false) {
        // Kept non-const so that its lists can be moved into the models; the header is a separate
        // member and is still intact when it is read afterwards.
        profile::AchievementsContent content = achievementsView(state);
        auto* badges = rows<profile::AchievementBadgeCard>(std::move(content.badges));
        QVariantMap out{{"header", QVariant::fromValue(content.header)},
                        {"badgeRows", QVariant::fromValue<QObject*>(badges)}};
        // The tab's map carries no dayRows. It can't be given to page(), whose root declares
        // dayRows as required.
        if (!tab) {
            out.insert("dayRows", QVariant::fromValue<QObject*>(
                                      rows<profile::StreakDayCard>(std::move(content.days))));
        }
        return out;
    }
    template <class Row> zuvo::ui::GadgetListModel<Row>* rows(QList<Row> content) {
        // The engine is the parent and so the owner: the model outlives this call and the scene
        // that shows it, and is deleted with the engine.
        auto* list = new zuvo::ui::GadgetListModel<Row>(&harness.engine());
        // Attached before set(), so that filling the model is itself checked. In Fatal mode a
        // broken model rule aborts the run instead of failing one expectation; the list owns the
        // tester.
        new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     list);
        list->set(std::move(content));
        return list;
    }
    QQuickItem* page(const QVariantMap& view) {
        // The root's three required properties are passed down to the view, and its
        // openGoalSheet() forwards to the view's, so a test can call it on harness.item() in this
        // scene too. The left margin leaves room for the sidebar: 26 + 246 = 272 in a window at
        // least 1100 wide, 26 + 64 = 90 in a narrower one.
        QQuickItem* root = harness.loadQml(R"qml(
import QtQuick
import Zuvo.Tokens
import Zuvo.Feature.Profile
Rectangle {
    required property achievementsHeader header
    required property RowList dayRows
    required property RowList badgeRows
    color: ZuvoTheme.neutral.page
    function openGoalSheet() { achievements.openGoalSheet() }
    AchievementsView {
        id: achievements
        objectName: "achievementsView"
        anchors.fill: parent
        anchors.margins: 26
        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)
        header: parent.header
        dayRows: parent.dayRows
        badgeRows: parent.badgeRows
    }
}
)qml",
                                           view);
        harness.settle();
        return root;
    }
    // The goal sheet's chips; the sheet lives in the window's overlay.
    QQuickItem* goalChips() {
        // Searched through the QObject tree, because a popup isn't among the visual children of
        // the item that declares it. A missing sheet or content item gives nullptr, which callers
        // assert on.
        auto* sheet = harness.item()->findChild<QObject*>(u8("goalSheet"));
        auto* content = sheet ? sheet->property("contentItem").value<QQuickItem*>() : nullptr;
        return content ? findItem(content, u8("goalChips")) : nullptr;
    }
    int shownCount(const char* name) {
        int n = 0;
        // Walks the visual tree depth first; std::function lets the lambda call itself.
        // isVisible() also takes the ancestors into account, so an item inside a hidden parent
        // isn't counted.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == u8(name) && item->isVisible()) {
                ++n;
            }
            for (QQuickItem* child : item->childItems()) {
                walk(child);
            }
        };
        walk(harness.item());
        return n;
    }
    // The badges of the visible grid named `grid` in each row, top to bottom.
    QList<int> rowSizes(const char* grid, const char* tilePrefix) {
        QQuickItem* board = find(grid);
        // A missing grid and a hidden one both give an empty list, the same answer as a grid
        // without matching tiles.
        if (!board || !board->isVisible()) {
            return {};
        }
        // Groups tiles by their exact y within the grid, and the map's ordering puts the rows top
        // to bottom. Three tiles at one y, three at the next and one below give {3, 3, 1}; a tile
        // even slightly out of line would count as a row of its own.
        std::map<qreal, int> rows;
        for (QQuickItem* tile : board->childItems()) {
            if (tile->objectName().startsWith(u8(tilePrefix))) {
                ++rows[tile->y()];
            }
        }
        QList<int> sizes;
        for (const auto& [y, n] : rows) {
            sizes.append(n);
        }
        return sizes;
    }
};

TEST_F(AchievementsScreens, StreakGoalAndBadgesThreeARow) {
    ASSERT_NE(page(viewOf(loaded())), nullptr);
    // Under its white app bar, which names the page.
    QQuickItem* bar = find("appBar");
    ASSERT_TRUE(bar && bar->isVisible());
    EXPECT_EQ(text(in("appBar", "appBarTitle")), u8("دستاوردها"));
    EXPECT_GE(find("streakCard")->mapToScene({0, 0}).y(),
              bar->mapToScene({0, 0}).y() + bar->height());
    EXPECT_EQ(text("streakDays"), u8("۵"));
    EXPECT_EQ(text("streakLongest"), u8("بیشترین: ۱۲ روز"));
    EXPECT_FALSE(shows(find("streakBroken")));
    EXPECT_EQ(text("goalValue"), u8("۳۰ دقیقه"));
    EXPECT_EQ(text("badgesEarned"), u8("۳ از ۷"));
    EXPECT_EQ(rowSizes("pageBadges", "pageBadge-"), QList<int>({3, 3, 1}));
    // Slots of one row share its height.
    QQuickItem* first = find("pageBadge-b0");
    QQuickItem* second = find("pageBadge-b1");
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->height(), second->height());
    // The same unearned badge has a caption in the tab, so the empty text here belongs to the
    // page's own layout.
    EXPECT_EQ(text(in("pageBadge-b6", "badgeCaption")), QString()); // one step, not earned
    EXPECT_EQ(text(in("pageBadge-b5", "badgeCaption")), u8("هنوز قابل کسب نیست"));
    EXPECT_EQ(find("pageBadge-b0")->opacity(), 1.0);
    // b3 is the first badge that isn't earned; unearned tiles are dimmed, while b0 above keeps
    // full opacity.
    EXPECT_DOUBLE_EQ(find("pageBadge-b3")->opacity(), 0.4);
    harness.shoot(u8("achievements"), {1380, 1099});

    // The goal sheet marks the current goal among the choices.
    QMetaObject::invokeMethod(harness.item(), "openGoalSheet");
    harness.settle();
    QQuickItem* chips = goalChips();
    ASSERT_NE(chips, nullptr);
    // The 30-minute goal is the fifth choice, index 4. Further down, index 2 stands for 15
    // minutes.
    EXPECT_EQ(chips->property("selectedIndex").toInt(), 4);
    // The whole sheet stands on the window's bottom edge.
    auto* sheet = harness.item()->findChild<QObject*>(u8("goalSheet"));
    EXPECT_DOUBLE_EQ(sheet->property("y").toDouble() + sheet->property("height").toDouble(),
                     harness.window().height());
    EXPECT_GT(sheet->property("height").toDouble(), chips->height());
    harness.shoot(u8("achievements-goal-sheet"));
    // A chip sends its minutes and closes the sheet.
    QQuickItem* view = findItem(harness.item(), u8("achievementsView"));
    ASSERT_NE(view, nullptr);
    // The signal is looked up by its text signature on a plain QQuickItem pointer. The spy must
    // exist before the chip is chosen, or the emission is missed.
    QSignalSpy chosen(view, SIGNAL(goalChosen(int)));
    QMetaObject::invokeMethod(chips, "selected", Q_ARG(int, 2));
    harness.settle();
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 15);
    EXPECT_FALSE(harness.item()->findChild<QObject*>(u8("goalSheet"))->property("opened").toBool());
}

TEST_F(AchievementsScreens, DaysFollowTheirState) {
    ASSERT_NE(view("AchievementsView", viewOf(loaded())), nullptr);
    // Checks the cards straight from achievementsView(), which carry the look, letter and number;
    // the scene loaded above serves the final count of visible day boxes.
    const QList<profile::StreakDayCard> days = achievementsView(loaded()).days;
    ASSERT_EQ(days.size(), 7);
    EXPECT_EQ(days[0].look, u8("goalMet"));
    EXPECT_EQ(days[2].look, u8("active"));
    EXPECT_EQ(days[3].look, u8("idle"));
    EXPECT_EQ(days[3].number, u8("۰"));
    // Being in the future outranks recorded minutes: this day has 20 of them and still gets the
    // future look and an empty number.
    EXPECT_EQ(days[5].look, u8("future"));
    EXPECT_EQ(days[5].number, QString());
    EXPECT_EQ(days[6].letter, u8("ج"));
    EXPECT_EQ(shownCount("dayBox"), 7);
}

TEST_F(AchievementsScreens, AGoalOffTheChoicesSelectsNoChipAndASaveTurnsTheRowInert) {
    auto state = loaded(25);
    state.savingGoal = true;
    ASSERT_NE(view("AchievementsView", viewOf(state)), nullptr);
    EXPECT_FALSE(find("goalRow")->property("tappable").toBool());
    // Called directly and not through a tap, so the chips can be examined although the row is
    // inert during the save.
    QMetaObject::invokeMethod(harness.item(), "openGoalSheet");
    harness.settle();
    ASSERT_NE(goalChips(), nullptr);
    EXPECT_EQ(goalChips()->property("selectedIndex").toInt(), -1);

    state.savingGoal = false;
    // After a failed save the row takes taps again, so the learner can retry, and the failure
    // message is shown.
    state.goalFailed = true;
    ASSERT_NE(view("AchievementsView", viewOf(state)), nullptr);
    EXPECT_TRUE(find("goalRow")->property("tappable").toBool());
    EXPECT_TRUE(shows(find("goalFailed")));
}

TEST_F(AchievementsScreens, LoadingThenAFailure) {
    // An empty initialiser means a default state, which is still loading.
    ASSERT_NE(view("AchievementsView", viewOf({})), nullptr);
    EXPECT_TRUE(shows(find("achievementsSkeleton")));
    EXPECT_FALSE(shows(find("achievementsFailure")));

    profile::AchievementsState failed;
    failed.loading = false;
    failed.failure = zuvo::core::NoConnectivity::make();
    QVariantMap props = viewOf(failed);
    // The failure is a property of its own, since viewOf() fills in the header and rows and
    // nothing else.
    props.insert("failure", QVariant::fromValue(zuvo::ui::ZuvoFailure(failed.failure)));
    ASSERT_NE(view("AchievementsView", props), nullptr);
    EXPECT_FALSE(shows(find("achievementsSkeleton")));
    EXPECT_TRUE(shows(find("achievementsFailure")));
}

TEST_F(AchievementsScreens, BadgesTabFourARowAndItsEmptyStates) {
    ASSERT_NE(view("BadgesTabView", viewOf(loaded(), true), {1100, 0}), nullptr);
    EXPECT_EQ(text("badgesEarned"), u8("۳ از ۷"));
    EXPECT_EQ(rowSizes("tabBadges", "tabBadge-"), QList<int>({4, 3}));
    EXPECT_EQ(text(in("tabBadge-b6", "badgeCaption")), u8("هنوز کسب نشده"));
    // Accepts a hidden caption or one with text on an earned badge; what it rejects is a visible
    // caption with nothing in it.
    EXPECT_FALSE(shows(in("tabBadge-b0", "badgeCaption")) &&
                 text(in("tabBadge-b0", "badgeCaption")).isEmpty());
    // The tab leads to the whole page: the streak and the goal beside every badge.
    QSignalSpy toPage(harness.item(), SIGNAL(achievementsRequested()));
    harness.click(find("openAchievements"));
    EXPECT_EQ(toPage.count(), 1);

    // No board yet: the skeleton, whatever the loading flag says.
    profile::AchievementsState empty;
    empty.loading = false;
    ASSERT_NE(view("BadgesTabView", viewOf(empty, true)), nullptr);
    EXPECT_TRUE(shows(find("badgesSkeleton")));

    // A board without badges: the tab's empty state; the page keeps its header line.
    empty.streak = streak();
    // An empty board differs from no board: with none set the skeleton shows, as above, while a
    // board holding zero badges counts as an answer and brings the empty state.
    empty.board = domain::BadgeBoard{};
    ASSERT_NE(view("BadgesTabView", viewOf(empty, true)), nullptr);
    EXPECT_TRUE(shows(find("badgesEmpty")));
    ASSERT_NE(view("AchievementsView", viewOf(empty)), nullptr);
    EXPECT_EQ(text("badgesEarned"), u8("۰ از ۰"));
    EXPECT_TRUE(rowSizes("pageBadges", "pageBadge-").isEmpty());
}

} // namespace
