/*
 * Loads the profile views and the edit dialog with hand-made data, checks the items found by
 * object name and takes pictures on the way. demoHero, demoCourses and sara make the values, parts
 * turns them into root properties, and page wraps a view in a root that declares those properties.
 * Lookups start at harness.item(), so a page has to be loaded first, and harness.settle() stands
 * between a change of properties and the checks that depend on it. The dialog test skips page and
 * drives an EditProfileForm whose three calls are answered by coroutines that never wait.
 */
#include "zuvo_feature_profile/src/achievements_rows.h"
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_feature_profile/src/profile_rows.h"
#include "zuvo_feature_profile/src/register.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QSignalSpy>

namespace {

namespace profile = zuvo::feature::profile;
using zuvo::feature::profile::EditProfileForm;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// The page's parts as the page object gives them.
const char* const demo = R"(
property profileHero hero
property RowList courses
property RowList account
property achievementsHeader badgesHeader
property RowList badges
)";

// The stats are filled for a guest too. With `signedIn` false the name and subtitle stay unset and
// coursesLoading keeps the default of ProfileHero, so the guest test sees the hero as it is before
// any account data.
profile::ProfileHero demoHero(bool signedIn) {
    profile::ProfileHero hero;
    hero.signedIn = signedIn;
    hero.stats = {.activeCourses = u8("۳"),
                  .hoursLearned = u8("۴۸"),
                  .certificates = u8("۱"),
                  .walletBalance = u8("۲۵۰٬۰۰۰ ت")};
    if (signedIn) {
        hero.name = u8("سارا احمدی");
        hero.subtitle = u8("طلایی · عضویت از فروردین ۱۴۰۳");
        hero.coursesLoading = false;
    }
    return hero;
}

// Three courses at 72, 35 and 100 percent, so unfinished and finished ones stand side by side. The
// slug matters to the lookups: the row of `esp32` is found as progress-esp32.
QList<zuvo::domain::EnrolledCourse> demoCourses() {
    QList<zuvo::domain::EnrolledCourse> out;
    const std::tuple<const char*, const char*, int> rows[] = {
        {"arduino", "آردوینو از صفر تا پروژه", 72},
        {"esp32", "اینترنت اشیا با ESP32", 35},
        {"solder", "لحیم‌کاری حرفه‌ای", 100}};
    for (const auto& [slug, title, pct] : rows) {
        zuvo::domain::EnrolledCourse c;
        c.slug = u8(slug);
        c.title = u8(title);
        c.progressPct = pct;
        out.append(c);
    }
    return out;
}

// The city is left to the caller because the number of account rows depends on it: sara(8) is
// expected to give three rows, while the profile without a city in the guest test gives four.
zuvo::domain::UserProfile sara(std::optional<qint64> cityId) {
    zuvo::domain::UserProfile p;
    p.name = u8("سارا احمدی");
    p.mobile = u8("09121234567");
    p.email = u8("sara@example.com");
    p.cityId = cityId;
    return p;
}

// The fixture registers the profile module for the engine, and its helpers all work on the one
// harness: models hang on its engine, lookups on its loaded item.
class ProfileScreens : public ScreenTest {
protected:
    ProfileScreens() : ScreenTest({&profile::registerQmlModule}) {}

    // A list of `content` checked as a model, kept until the engine goes.
    template <class Row> zuvo::ui::GadgetListModel<Row>* rows(QList<Row> content) {
        // The engine is the parent, so the list stays alive while QML bindings read it. The tester
        // is a child of the list and goes with it. It is attached before set(), so the filling is
        // checked as well, and Fatal mode ends the run at the first broken model rule.
        auto* list = new zuvo::ui::GadgetListModel<Row>(&harness.engine());
        new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     list);
        list->set(std::move(content));
        return list;
    }
    QVariantMap parts(const profile::ProfileHero& hero,
                      QList<profile::CourseProgressRow> courses = {},
                      QList<profile::AccountRow> account = {}) {
        // The keys must match the property names declared in `demo`. The models go in as QObject*,
        // and the guest test reads one back by that same type. The two badge properties are not
        // set here; the test that shows badges adds them to the map.
        return {{"hero", QVariant::fromValue(hero)},
                {"courses", QVariant::fromValue<QObject*>(rows(std::move(courses)))},
                {"account", QVariant::fromValue<QObject*>(rows(std::move(account)))}};
    }

    // The view inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* page(const QByteArray& view, const QVariantMap& props = {}) {
        // The view's parent is the inner Item and its grandparent the root Rectangle, which is why
        // the tests bind to `parent.parent.hero`. The left margin is 26 + 246 = 272 from a window
        // width of 1100 up, and 26 + 64 = 90 below it.
        const QByteArray qml =
            QByteArray(
                "import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Ui\nimport Zuvo.Feature.Profile\n"
                "Rectangle {\n    color: ZuvoTheme.neutral.page\n") +
            demo +
            "    Item {\n"
            "        anchors.fill: parent\n"
            "        anchors.topMargin: 26\n"
            "        anchors.bottomMargin: 26\n"
            "        anchors.rightMargin: 26\n"
            "        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)\n" +
            view + "\n    }\n}\n";
        // A failed load is not reported here: the tests assert that the returned item is not null
        // before they go on.
        QQuickItem* item = harness.loadQml(qml, props);
        harness.settle();
        return item;
    }

    // Rows of a list share one object name, so they are counted and not looked up. The walk
    // follows childItems(), the visual tree, and isVisible() is also false for an item under a
    // hidden parent, so rows of a hidden list do not count.
    int visibleCount(const QString& name) {
        int n = 0;
        // The type is spelled out because a lambda declared with `auto` cannot name itself in its
        // own body.
        std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
            if (item->objectName() == name && item->isVisible())
                ++n;
            for (QQuickItem* child : item->childItems())
                walk(child);
        };
        walk(harness.item());
        return n;
    }
};

TEST_F(ProfileScreens, SignedInWithCourseProgressAndTheAccount) {
    // The view has properties named hero, courses and account itself, so `hero: hero` would bind
    // to itself; the path through parent.parent reaches the root's. The names badgesHeader and
    // badges are not taken by BadgesTabView and resolve to the root without a path.
    const QByteArray view = R"qml(
        ProfileDesktopView {
            objectName: "profileView"
            anchors.fill: parent
            hero: parent.parent.hero
            courses: parent.parent.courses
            account: parent.parent.account
            tabLabels: ["نشان‌ها", "تنظیمات ظاهر", "اعلان‌ها"]
            tabContent: Component {
                BadgesTabView {
                    header: badgesHeader
                    badgeRows: badges
                }
            }
        })qml";
    zuvo::feature::profile::AchievementsState state;
    state.loading = false;
    // The 1 and 5 agree with the loop below, which makes five badges and marks one as earned.
    state.board = zuvo::domain::BadgeBoard{{}, 1, 5};
    const char* titles[] = {"اولین قدم", "سه روز پیاپی", "آزمون اول", "پنج دوره", "استاد آزمون"};
    const char* icons[] = {"flag", "local_fire_department", "quiz", "school", "emoji_events"};
    // Each badge is a different case: 0 is earned, 1 and 3 stand at 2 of 5, 2 has passed its
    // target of 1, and 4 is not available. earnedAt is set on all five, so only the `earned` flag
    // tells the first one apart.
    for (int i = 0; i < 5; ++i) {
        zuvo::domain::AchievementBadge b;
        b.key = QString::number(i);
        b.title = u8(titles[i]);
        b.icon = QString::fromLatin1(icons[i]);
        b.tint = i % 2 ? QStringLiteral("warning") : QStringLiteral("info");
        b.earned = i == 0;
        b.earnedAt = QDateTime(QDate(2025, 3, 1), QTime(12, 0));
        b.target = i == 2 ? 1 : 5;
        b.progress = 2;
        b.available = i != 4;
        state.board->badges.append(b);
    }
    profile::AchievementsContent badges = profile::achievementsView(state);
    QVariantMap props = parts(demoHero(true), profile::courseProgressRows(demoCourses()),
                              profile::accountRows(sara(8)));
    props.insert("badgesHeader", QVariant::fromValue(badges.header));
    props.insert("badges", QVariant::fromValue<QObject*>(rows(std::move(badges.badges))));
    ASSERT_NE(page(view, props), nullptr);
    EXPECT_EQ(text("heroName"), u8("سارا احمدی"));
    // Of the two hero buttons the one that does not apply is absent from the tree, so it is
    // compared with nullptr. The skeleton and the empty note further down stay in the tree and are
    // checked by isVisible().
    EXPECT_NE(findItem(harness.item(), u8("editProfile")), nullptr);
    EXPECT_EQ(findItem(harness.item(), u8("heroSignIn")), nullptr);
    // With a city set: three rows, the e-mail keeps no divider as the last.
    EXPECT_EQ(visibleCount(u8("accountRow")), 3);
    EXPECT_EQ(visibleCount(u8("accountDivider")), 2);
    // The mobile and the e-mail run left to right from the row's left edge.
    int ltr = 0;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == u8("accountLtrValue") && item->isVisible()) {
            QQuickItem* row = item->parentItem();
            // Both left edges are mapped to the scene, as an item's own x counts from its parent.
            // With equal edges and equal widths the value fills its row, and AlignLeft then puts
            // the text at the row's left edge.
            EXPECT_EQ(item->mapToScene({0, 0}).x(), row->mapToScene({0, 0}).x());
            EXPECT_EQ(item->width(), row->width());
            EXPECT_EQ(findItem(item, u8("ltrLabel"))->property("horizontalAlignment").toInt(),
                      int(Qt::AlignLeft));
            ++ltr;
        }
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(harness.item());
    // Without this count the walk would pass even if no item carried the name.
    EXPECT_EQ(ltr, 2);
    EXPECT_NE(findItem(harness.item(), u8("progress-esp32")), nullptr);
    EXPECT_FALSE(findItem(harness.item(), u8("progressSkeleton"))->isVisible());
    EXPECT_FALSE(findItem(harness.item(), u8("progressEmpty"))->isVisible());
    // The progress report takes 14 parts of the row and the account 10.
    const qreal report = findItem(harness.item(), u8("progressReport"))->width();
    const qreal account = findItem(harness.item(), u8("accountPanel"))->width();
    // 14 / 10 = 1.4, and the tolerance lets through ratios from 1.35 to 1.45.
    EXPECT_NEAR(report / account, 1.4, 0.05);
    harness.shoot(u8("profile"), {1380, 1099});
    // The address book opens from the account.
    QQuickItem* addresses = findItem(harness.item(), u8("addressesLink"));
    ASSERT_TRUE(addresses && addresses->isVisible());
    // The view is known here only as a QQuickItem, so its signal is named by text and looked up at
    // run time. The spy has to exist before the click, since it counts only later emissions.
    QSignalSpy asked(findItem(harness.item(), u8("profileView")), SIGNAL(addressesRequested()));
    harness.click(addresses);
    EXPECT_EQ(asked.count(), 1);
}

// One loaded page goes through three states: a guest, signed in with no courses, and a failed
// course load. The last two are reached by changing data in place, so the test also shows that the
// view follows such changes.
TEST_F(ProfileScreens, GuestAndTheCourseListStates) {
    const QByteArray view = R"qml(
        ProfileDesktopView {
            objectName: "profileView"
            anchors.fill: parent
            hero: parent.parent.hero
            courses: parent.parent.courses
            account: parent.parent.account
            tabLabels: ["نشان‌ها", "تنظیمات ظاهر", "اعلان‌ها"]
        })qml";
    QQuickItem* root = page(view, parts(demoHero(false)));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(text("heroName"), u8("برای دیدن پروفایل، وارد شوید"));
    EXPECT_EQ(findItem(harness.item(), u8("editProfile")), nullptr);
    EXPECT_NE(findItem(harness.item(), u8("heroSignIn")), nullptr);
    EXPECT_TRUE(findItem(harness.item(), u8("accountEmpty"))->isVisible());
    EXPECT_EQ(visibleCount(u8("accountRow")), 0);
    EXPECT_FALSE(findItem(harness.item(), u8("addressesLink"))->isVisible());
    // A guest has no courses to wait for: the report asks to sign in.
    EXPECT_FALSE(findItem(harness.item(), u8("progressSkeleton"))->isVisible());
    QQuickItem* asked = findItem(harness.item(), u8("progressEmpty"));
    ASSERT_TRUE(asked && asked->isVisible());
    EXPECT_EQ(asked->property("title").toString(), u8("برای دیدن پیشرفت خود وارد شوید"));
    harness.shoot(u8("profile-guest"));

    // Loaded and empty, then failed; signed in without a city: four rows.
    QQuickItem* v = findItem(harness.item(), u8("profileView"));
    ASSERT_NE(v, nullptr);
    // demoHero(true) turns coursesLoading off while the course list from the page load is still
    // empty; the two together mean loaded with nothing in it.
    profile::ProfileHero loaded = demoHero(true);
    loaded.name = u8("هنرجوی زوو");
    loaded.subtitle = u8("هنرجو");
    zuvo::domain::UserProfile bare;
    bare.mobile = u8("09121234567");
    // The list is refilled, not replaced, so the view keeps the same pointer and hears of the
    // change through the model. The cast relies on parts having made the list for AccountRow.
    static_cast<zuvo::ui::GadgetListModel<profile::AccountRow>*>(
        root->property("account").value<QObject*>())
        ->set(profile::accountRows(bare));
    v->setProperty("hero", QVariant::fromValue(loaded));
    harness.settle();
    EXPECT_FALSE(findItem(harness.item(), u8("progressSkeleton"))->isVisible());
    QQuickItem* empty = findItem(harness.item(), u8("progressEmpty"));
    EXPECT_EQ(empty->property("title").toString(),
              u8("هنوز دوره‌ای نخریده‌اید"));
    EXPECT_EQ(visibleCount(u8("accountRow")), 4);
    EXPECT_EQ(visibleCount(u8("accountDivider")), 3);

    // The hero is a value, so changing `loaded` does not reach the view until it is set again. The
    // course list is still empty here, and the failure text takes precedence over the empty one in
    // the same item.
    loaded.coursesFailure = u8("اتصال به اینترنت برقرار نیست");
    v->setProperty("hero", QVariant::fromValue(loaded));
    harness.settle();
    EXPECT_EQ(empty->property("title").toString(), u8("اتصال به اینترنت برقرار نیست"));
    EXPECT_EQ(empty->property("icon").toString(), u8("cloud_off"));
}

} // namespace

namespace {

// The answers to the form's calls. None of them waits, so no event loop turn is needed for the
// answer itself. A null FailurePtr means the save went through.
QCoro::Task<zuvo::core::FailurePtr> savedNow() {
    co_return zuvo::core::FailurePtr{};
}
QCoro::Task<QList<zuvo::domain::Province>> twoProvinces() {
    co_return QList<zuvo::domain::Province>{{8, u8("تهران")}, {4, u8("اصفهان")}};
}
// The list is taken by value, so the coroutine frame holds its own copy and later changes to the
// caller's list do not touch a running answer.
QCoro::Task<QList<zuvo::domain::City>> citiesOf(QList<zuvo::domain::City> found) {
    co_return found;
}

// Follows one edit from opening to saving. The province and the search text go in through the
// form, the city is picked by a click, and the results are read from the dialog's items.
TEST_F(ProfileScreens, EditDialogLocksTheMobileAndFindsCitiesByProvince) {
    zuvo::domain::UserProfile sara;
    sara.name = u8("سارا احمدی");
    sara.email = u8("sara@example.com");
    sara.mobile = u8("09121234567");
    QList<zuvo::domain::City> found;
    // `found` is captured by reference and read at each search, so the test changes the next
    // answer by assigning to it: nothing for the first search, two cities for the second. The
    // province and the text passed in are ignored.
    EditProfileForm form(
        sara, {[](auto, auto, auto) { return savedNow(); }, [] { return twoProvinces(); },
               [&found](qint64, std::optional<QString>) { return citiesOf(found); }});
    QQuickItem* root = harness.loadQml(R"qml(
import QtQuick
import Zuvo.Feature.Profile
Item {
    property alias dialog: dialog
    EditProfileDialog { id: dialog }
}
)qml",
                                       {}, {1380, 868});
    ASSERT_NE(root, nullptr);
    auto* dialog = root->property("dialog").value<QObject*>();
    dialog->setProperty("form", QVariant::fromValue(static_cast<QObject*>(&form)));
    QMetaObject::invokeMethod(dialog, "open");
    harness.settle();
    // A dialog's content is shown in the window's overlay and not under the loaded root, so the
    // lookups start at its contentItem.
    QQuickItem* content = dialog->property("contentItem").value<QQuickItem*>();
    ASSERT_NE(content, nullptr);
    const auto part = [&](const char* name) { return findItem(content, u8(name)); };
    EXPECT_EQ(part("mobileText")->property("text").toString(), u8("09121234567"));
    EXPECT_EQ(part("editName")->property("text").toString(), u8("سارا احمدی"));
    // No province is chosen yet, so the city search is hidden; chooseProvince(0) below brings it
    // up.
    EXPECT_TRUE(part("cityBox")->isVisible());
    EXPECT_FALSE(part("citySearch")->isVisible());
    EXPECT_TRUE(part("provinceBox")->property("boxEnabled").toBool());
    harness.shoot(u8("profile-edit-dialog"));

    form.chooseProvince(0);
    form.typeCity(u8("زز"));
    // The search runs after a delay, so the event loop has to turn for it to begin. The wait ends
    // with the answer or 500 ms past the delay, and on a timeout the checks below fail instead of
    // the test hanging.
    const QDeadlineTimer until(EditProfileForm::citySearchDelayMs + 500);
    while (!form.searched() && !until.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    harness.settle();
    EXPECT_TRUE(part("citySearch")->isVisible());
    EXPECT_TRUE(part("noCity")->isVisible());
    EXPECT_FALSE(part("cityResults")->isVisible());
    harness.shoot(u8("profile-edit-dialog-city"));

    // Found cities are listed by name, and a row picks its city.
    found = {{11, u8("تهران")}, {12, u8("ری")}};
    form.typeCity(u8("ت"));
    const QDeadlineTimer again(EditProfileForm::citySearchDelayMs + 500);
    // The first search left the results empty, so a filled list can only come from the second one.
    while (form.cityResults().isEmpty() && !again.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    harness.settle();
    ASSERT_TRUE(part("cityResults")->isVisible());
    // The number in `city-1` is the row's place counted from 0, not the id of the city, which is
    // 12.
    EXPECT_EQ(findItem(part("city-1"), u8("cityName"))->property("text").toString(), u8("ری"));
    harness.click(part("city-1"));
    EXPECT_EQ(part("citySelected")->property("text").toString(),
              u8("شهر انتخاب‌شده: ری"));

    // The save is answered at once without a failure, so one submit is expected to emit saved()
    // once and close the dialog.
    QSignalSpy saved(dialog, SIGNAL(saved()));
    QMetaObject::invokeMethod(&form, "submit");
    harness.settle();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_FALSE(dialog->property("visible").toBool());
}

} // namespace
