// The harness runs a QGuiApplication: QTest's mouse helpers must not assume widgets.
#undef QT_WIDGETS_LIB
#include "zuvo_feature_learn/src/downloads_page.h"
#include "zuvo_feature_learn/src/downloads_rows.h"
#include "zuvo_feature_learn/src/lesson_rows.h"
#include "zuvo_feature_learn/src/offline_providers.h"
#include "zuvo_feature_learn/src/register.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QTest>

namespace {

using namespace zuvo;
using domain::DownloadStatus;
using domain::OfflineDownload;
using feature::learn::LessonDownloadState;
using feature::learn::LessonRowState;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Builds a copy whose stored bytes follow from `done` alone, at 2,000,000 for each unit: 7 of 30
// gives 14,000,000 bytes. `total` does not change the size. Lesson title and course are fixed, so
// tests vary the id, the status and the counts.
OfflineDownload copy(qint64 id, DownloadStatus status, int done, int total) {
    return {{id, u8("نصب و راه‌اندازی آردوینو"), "arduino-basics",
             u8("مبانی آردوینو")},
            status,
            qint64(done) * 2'000'000,
            done,
            total};
}

// Wraps the computed face in a QVariant so that it can travel in the QVariantList handed to QML.
// No download means the lesson has no copy; `busy` is separate from the status, so a ready copy
// can be busy too.
QVariant face(std::optional<OfflineDownload> download, bool busy = false) {
    LessonDownloadState s;
    s.download = std::move(download);
    s.busy = busy;
    return QVariant::fromValue(feature::learn::LessonDownloadFace::of(s));
}

// Shared base for the button and row tests here and for the downloads page tests below, which
// reuse `tap`. Only the module under test is registered.
class DownloadScreens : public ScreenTest {
protected:
    DownloadScreens() : ScreenTest({&feature::learn::registerQmlModule}) {}
    QString tap(const QString& name) {
        QQuickItem* item = find(name);
        if (!item) {
            return QStringLiteral("<none>");
        }
        // Cleared before the click, or an inert item would seem to repeat the result of the
        // previous tap.
        harness.item()->setProperty("last", QString());
        harness.click(item);
        return harness.item()->property("last").toString();
    }
};

TEST_F(DownloadScreens, ButtonFacesAndLessonRows) {
    auto lesson = [](qint64 id, const char* title, domain::LessonState state, bool accessible) {
        domain::CourseLesson l;
        l.id = id;
        l.title = u8(title);
        l.duration = "12:40";
        l.state = state;
        l.isAccessible = accessible;
        return l;
    };
    using domain::LessonState;
    // Lesson 101 has the state done but is not in this set, while 102 is in it, so the rows show
    // which source the completed mark follows.
    const QSet<qint64> completed{102};
    // The second argument, 102, names the lesson being played. Lessons 102 and 103 both have the
    // state current and are accessible, so the playing row is told by its id and not by that
    // state.
    const QVariantList rows{
        LessonRowState::row(lesson(101, "معرفی برد آردوینو", LessonState::done, true), 102,
                            completed),
        LessonRowState::row(lesson(102, "نصب و راه‌اندازی آردوینو",
                                   LessonState::current, true),
                            102, completed),
        LessonRowState::row(lesson(103, "چشمک‌زدن LED", LessonState::current, true), 102,
                            completed),
        LessonRowState::row(lesson(104, "کار با سنسور دما", LessonState::locked, false), 102,
                            completed),
    };
    // The position in this list is the index in the names "button0" to "button4" and in the
    // expectation table. The last two differ only in the busy flag.
    const QVariantList faces{
        face(std::nullopt),
        face(copy(102, DownloadStatus::downloading, 7, 30), true),
        face(copy(102, DownloadStatus::failed, 7, 30)),
        face(copy(102, DownloadStatus::ready, 30, 30)),
        face(copy(102, DownloadStatus::ready, 30, 30), true),
    };
    // The handlers of all buttons and rows write to the one `last` property with their index or
    // lesson id, which lets `tap` tell both which item answered and with which signal.
    ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Learn
import Zuvo.Tokens
Rectangle {
    property var faces: []
    property var rows: []
    property string last
    color: ZuvoTheme.neutral.page
    Row {
        x: 40
        y: 40
        spacing: 60
        Column {
            spacing: 16
            Repeater {
                model: faces.length
                DownloadButton {
                    required property int index
                    objectName: "button" + index
                    downloadFace: faces[index]
                    onDownload: last = "download" + index
                    onRemove: last = "remove" + index
                }
            }
        }
        Column {
            width: 360
            spacing: 6
            Repeater {
                model: rows
                LessonRow {
                    required property int index
                    required property var modelData
                    objectName: "row" + index
                    width: 360
                    lessonId: modelData.id
                    title: modelData.title
                    duration: modelData.duration
                    rowState: modelData.state
                    completed: modelData.completed
                    label: modelData.label
                    onOpen: (id) => last = "open" + id
                    onLocked: (id) => last = "locked" + id
                }
            }
        }
    }
}
)",
                              {{"faces", faces}, {"rows", rows}}),
              nullptr);
    harness.settle();

    // An empty `tap` marks a button that must ignore the click: the running download and the ready
    // copy that is busy. The failed copy offers the download again, and the idle ready copy offers
    // removal.
    const struct {
        int index;
        const char* label;
        const char* tap;
    } buttons[] = {
        {0, "دانلود آفلاین", "download0"},
        {1, "در حال دانلود ۲۳٪", ""},
        {2, "دانلود ناتمام — دوباره تلاش کنید", "download2"},
        {3, "دانلود شد", "remove3"},
        {4, "دانلود شد", ""}, // a removal runs
    };
    for (const auto& b : buttons) {
        const QString name = QStringLiteral("button%1").arg(b.index);
        // The label is looked up inside its own button, because the same object name occurs in all
        // five.
        QQuickItem* label = findItem(find(name), "downloadLabel");
        ASSERT_NE(label, nullptr) << b.index;
        EXPECT_EQ(label->property("text").toString(), u8(b.label));
        EXPECT_EQ(tap(name), QString::fromLatin1(b.tap)) << b.index;
    }
    EXPECT_TRUE(findItem(find("button1"), "downloadProgress")->isVisible());
    // The fraction is cut to whole percent: 7 / 30 is 0.2333, and the bar must hold 0.23 within
    // 1e-9, the same figure as the 23 in the label.
    EXPECT_NEAR(findItem(find("button1"), "downloadProgress")->property("value").toDouble(), 0.23,
                1e-9);
    EXPECT_FALSE(findItem(find("button3"), "downloadProgress")->isVisible());
    EXPECT_EQ(findItem(find("button2"), "downloadLabel")->property("color").value<QColor>(),
              QColor::fromRgba(0xFFD9534F));

    // Row 0 and row 2 are accessible and not playing, so they open. Row 3 is not accessible and
    // reports through the locked signal instead, with its id, so the page can explain why.
    EXPECT_EQ(tap("row0"), "open101");
    EXPECT_EQ(tap("row1"), ""); // the playing row is inert
    EXPECT_EQ(tap("row2"), "open103");
    EXPECT_EQ(tap("row3"), "locked104");
    // The spoken label joins the title, the playing state and the completed state, since a screen
    // reader cannot see the highlight or the mark.
    EXPECT_EQ(findItem(find("row1"), "lessonPressable")->property("semanticLabel").toString(),
              u8("نصب و راه‌اندازی آردوینو، در حال پخش، "
                 "انجام‌شده"));
    EXPECT_TRUE(findItem(find("row1"), "lessonMark")->isVisible());
    EXPECT_FALSE(findItem(find("row2"), "lessonMark")->isVisible());
    EXPECT_EQ(findItem(find("row3"), "lessonTitle")->property("color").value<QColor>(),
              QColor::fromRgba(0xFFA7ADB6));
    // The dot leads at the start edge: the right in the right-to-left layout.
    QQuickItem* dot = findItem(find("row0"), "lessonDot");
    QQuickItem* title = findItem(find("row0"), "lessonTitle");
    // Both points are the left edges of their items in scene coordinates, so a greater x means
    // further right.
    EXPECT_GT(dot->mapToScene({0, 0}).x(), title->mapToScene({0, 0}).x());
    harness.shoot(u8("download-button"), {1380, 1099});
}

// Binary units, typed as qint64 so that products such as 20 * GiB do not overflow a 32-bit int.
// One GiB is 1024 MiB, which makes a 20 GiB cap 20480 MiB.
constexpr qint64 MiB = 1'048'576;
constexpr qint64 GiB = 1'073'741'824;

// Takes the size directly, unlike `copy`. The counts stay at 10 of 10 even for failed or
// downloading copies, so differences between the rows come from the status and the bytes.
OfflineDownload stored(qint64 id, const char* lesson, const char* course, DownloadStatus status,
                       qint64 bytes) {
    return {{id, u8(lesson), "arduino-basics", u8(course)}, status, bytes, 10, 10};
}

// Free space defaults to -1, which the summary does not treat as low space, whereas 0 does count
// as low.
feature::learn::DownloadsState downloads(QList<OfflineDownload> copies, qint64 freeBytes = -1) {
    return {std::move(copies), freeBytes, false};
}

TEST(DownloadsSummary, MeasuresTheCopiesAgainstTheCap) {
    const auto one = [](qint64 bytes) {
        return QList<OfflineDownload>{stored(102, "درس", "دوره", DownloadStatus::ready, bytes)};
    };
    // Traced by row: 350 of 20480 MiB is the plain ratio; 21 of 20 GiB is over and the fill stops
    // at 1; 12 of 30 is 0.4, with no chip for 30. With a cap of 0 and no copies the bar is full
    // but not over. A cap of -1 is shown as 0, and one MiB exceeds it. Free space of 100 MiB is
    // low, 600 MiB is not.
    const struct {
        QList<OfflineDownload> copies;
        qint64 cap, freeBytes;
        const char* used;
        bool over;
        double fill;
        int selected;
        bool lowSpace;
    } cases[] = {
        {one(350 * MiB), 20 * GiB, -1, "۳۵۰ مگابایت از ۲۰ گیگابایت", false, 350.0 / 20480, 2,
         false},
        {one(21 * GiB), 20 * GiB, -1, "۲۱.۰ گیگابایت از ۲۰ گیگابایت", true, 1, 2, false},
        {one(12 * GiB), 30 * GiB, -1, "۱۲.۰ گیگابایت از ۳۰ گیگابایت", false, 0.4, -1, false},
        {{}, 0, 100 * MiB, "۰ مگابایت از ۰ گیگابایت", false, 1, -1, true},
        {one(MiB), -1, 600 * MiB, "۱ مگابایت از ۰ گیگابایت", true, 1, -1, false},
        {{}, 5 * GiB, 0, "۰ مگابایت از ۵ گیگابایت", false, 0, 0, true},
    };
    for (const auto& c : cases) {
        // The rows use EXPECT with the used text as their name, so one wrong row is reported by
        // itself and the others still run.
        const auto page =
            feature::learn::DownloadsSummary::of(downloads(c.copies, c.freeBytes), c.cap, true);
        EXPECT_EQ(page.used, u8(c.used));
        EXPECT_EQ(page.overCap, c.over) << c.used;
        EXPECT_NEAR(page.fill, c.fill, 1e-9) << c.used;
        EXPECT_EQ(page.selectedCap, c.selected) << c.used;
        EXPECT_EQ(page.lowSpace, c.lowSpace) << c.used;
    }
    const auto page = feature::learn::DownloadsSummary::of(downloads({}), 20 * GiB, false);
    // `selectedCap` is an index into this list, so the order matters: 20 GiB is index 2 and 5 GiB
    // is index 0 in the cases above. A changed order would also move the chips the screen tests
    // press.
    EXPECT_EQ(page.capLabels, QStringList({u8("۵ گیگابایت"), u8("۱۰ گیگابایت"), u8("۲۰ گیگابایت"),
                                           u8("۵۰ گیگابایت"), u8("۱۰۰ گیگابایت")}));
    EXPECT_EQ(page.held, u8("۰ درس روی این دستگاه"));
}

TEST(DownloadRows, NameEachCopyAndOpenOnlyFinishedOnes) {
    const auto rows = feature::learn::downloadRows(
        downloads({stored(102, "درس", "دوره", DownloadStatus::ready, 120 * MiB),
                   stored(103, "دیگری", "دوره", DownloadStatus::failed, 40 * MiB),
                   stored(104, "سوم", "دوره", DownloadStatus::downloading, MiB)}));
    ASSERT_EQ(rows.size(), 3);
    // The key is the lesson id as text, which stays the same when rows around it are removed.
    EXPECT_EQ(rows[0].rowKey(), "102");
    EXPECT_EQ(rows[0].courseSlug, "arduino-basics");
    EXPECT_EQ(rows[0].size, u8("۱۲۰ مگابایت"));
    EXPECT_TRUE(rows[0].openable);
    EXPECT_FALSE(rows[0].failed);
    EXPECT_TRUE(rows[1].failed);
    EXPECT_FALSE(rows[1].openable);
    // A copy still downloading is neither failed nor openable, so `failed` cannot be derived by
    // negating `openable`.
    EXPECT_FALSE(rows[2].failed);
    EXPECT_FALSE(rows[2].openable);
}

// Shows the downloads view from plain state, without a page or providers. The row model belongs to
// the fixture and the view gets a pointer to it, which sets the order of the teardown.
class DownloadsScreens : public DownloadScreens {
protected:
    // The summary of `state` against `cap`, and its rows.
    void show(const feature::learn::DownloadsState& state, qint64 cap, bool capSettable) {
        // The rows are filled before the view loads, from the same state as the summary, so the
        // list and the meter agree from the first layout.
        rows.set(feature::learn::downloadRows(state));
        show(feature::learn::DownloadsSummary::of(state, cap, capSettable));
    }
    // Loads a new screen on each call and leaves `rows` as they are. The summary goes in by value
    // inside a QVariant, the model as a QObject pointer. The function returns void because
    // ASSERT_NE needs that; a failed load leaves this helper, not the calling test.
    void show(const feature::learn::DownloadsSummary& summary) {
        ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Learn
import Zuvo.Tokens
Rectangle {
    property alias summary: view.summary
    property alias rows: view.rows
    property string last
    color: ZuvoTheme.neutral.page
    DownloadsDesktopView {
        id: view
        anchors.fill: parent
        anchors.margins: 26
        onOpened: (courseSlug, lessonId) => last = "open" + lessonId
        onRemoved: (id) => last = "remove" + id
        onRemovedAll: last = "removeAll"
        onCapChosen: (index) => last = "cap" + index
    }
}
)",
                                  {{"summary", QVariant::fromValue(summary)},
                                   {"rows", QVariant::fromValue<QObject*>(&rows)}}),
                  nullptr);
        harness.settle();
    }
    QString text(const char* name) {
        QQuickItem* item = find(u8(name));
        return item ? item->property("text").toString() : QStringLiteral("<none>");
    }
    // False for both a missing and a hidden item, since the view may leave a part out or hide it.
    bool shown(const char* name) {
        QQuickItem* item = find(u8(name));
        return item && item->isVisible();
    }
    // Replaces the screen with an empty item first. `rows` is a member of this class and is
    // destroyed before the base's harness, so a view left loaded would outlive the model it points
    // to.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}\n");
        harness.settle();
        DownloadScreens::TearDown();
    }
    ui::GadgetListModel<feature::learn::DownloadRow> rows;
};

TEST_F(DownloadsScreens, CopiesTheMeterAndTheCap) {
    show(downloads(
             {stored(102, "نصب و راه‌اندازی آردوینو", "مبانی آردوینو",
                     DownloadStatus::ready, 120 * MiB),
              stored(103,
                     "چشمک‌زدن LED با تأخیر و حلقه‌های تکرار در "
                     "برنامه",
                     "مبانی آردوینو", DownloadStatus::failed, 40 * MiB),
              stored(201, "سنسور دما و رطوبت", "پروژه‌های خانه هوشمند",
                     DownloadStatus::ready, 190 * MiB)}),
         20 * GiB, true);
    // The meter counts failed copies too: 120 + 40 + 190 is 350 MiB. The count of lessons held
    // also includes the failed one.
    EXPECT_EQ(text("usedOfCap"), u8("۳۵۰ مگابایت از ۲۰ گیگابایت"));
    EXPECT_EQ(text("held"), u8("۳ درس روی این دستگاه"));
    EXPECT_TRUE(shown("removeAll"));
    EXPECT_FALSE(shown("overCapWarning"));
    EXPECT_FALSE(shown("downloadsEmpty"));
    EXPECT_EQ(find("capChips")->property("selectedIndex").toInt(), 2);
    EXPECT_EQ(findItem(find("copy1"), "copyStatus")->property("color").value<QColor>(),
              QColor::fromRgba(0xFFD9534F));
    // The status line shows on the failed row and stays hidden on a ready one.
    EXPECT_TRUE(findItem(find("copy1"), "copyStatus")->isVisible());
    EXPECT_FALSE(findItem(find("copy0"), "copyStatus")->isVisible());
    EXPECT_EQ(findItem(find("copy0"), "removeCopy")->property("tooltip").toString(),
              u8("حذف دانلود"));
    harness.shoot(u8("downloads"), {1380, 1099});

    EXPECT_EQ(tap("copy0"), "open102");
    EXPECT_EQ(tap("copy1"), ""); // an unfinished copy does not open
    // `tap` looks items up from the root, but "removeCopy" occurs in each row, so the clear, click
    // and read steps are repeated here on the button inside copy1. The result also shows that the
    // button's click does not open the row.
    EXPECT_EQ(QStringLiteral("remove103"), [&] {
        harness.item()->setProperty("last", QString());
        harness.click(findItem(find("copy1"), "removeCopy"));
        return harness.item()->property("last").toString();
    }());
    EXPECT_EQ(tap("removeAll"), "removeAll");
    // The view reports the chip's index, not bytes; turning it into a size is left to the page.
    EXPECT_EQ(tap("chip0"), "cap0");
}

TEST_F(DownloadsScreens, OverTheCapAndEmpty) {
    show(downloads({stored(102, "نصب و راه‌اندازی آردوینو", "مبانی آردوینو",
                           DownloadStatus::ready, 21 * GiB)}),
         20 * GiB, true);
    EXPECT_EQ(text("usedOfCap"), u8("۲۱.۰ گیگابایت از ۲۰ گیگابایت"));
    EXPECT_EQ(find("usedOfCap")->property("color").value<QColor>(), QColor::fromRgba(0xFFD9534F));
    // 21 of 20 GiB would be 1.05; the bar gets 1.0, and the colour and the warning carry the
    // excess.
    EXPECT_DOUBLE_EQ(find("usedBar")->property("value").toDouble(), 1.0);
    EXPECT_TRUE(shown("overCapWarning"));
    EXPECT_EQ(text("overCapWarning"),
              u8("فضای اشغال‌شده از سقف تعیین‌شده بیشتر است"));
    harness.shoot(u8("downloads-over"), {1380, 1099});

    show(downloads({}), 20 * GiB, true);
    EXPECT_EQ(text("held"), u8("۰ درس روی این دستگاه"));
    EXPECT_FALSE(shown("removeAll"));
    EXPECT_TRUE(shown("downloadsEmpty"));
    EXPECT_EQ(findItem(find("downloadsEmpty"), "emptyTitle")->property("text").toString(),
              u8("هنوز درسی دانلود نشده است\nبرای تماشای بدون اینترنت، از صفحهٔ درس دکمهٔ "
                 "دانلود را بزنید."));
    harness.shoot(u8("downloads-empty"), {1380, 1099});

    // A cap stored by other means: no chip; without a setter the chips do nothing.
    show(downloads({}), 30 * GiB, false);
    EXPECT_EQ(find("capChips")->property("selectedIndex").toInt(), -1);
    EXPECT_EQ(text("usedOfCap"), u8("۰ مگابایت از ۳۰ گیگابایت"));
    EXPECT_EQ(tap("chip2"), "");

    rows.set({});
    // A default-built summary stands for the state before any data has arrived. This overload does
    // not touch the rows, so they are emptied by hand.
    show(feature::learn::DownloadsSummary{});
    EXPECT_TRUE(shown("downloadsLoading"));
    harness.shoot(u8("downloads-loading"));
}

// The account's copies, as a port that answers at once.
class FakeDownloads final : public data::OfflineDownloads {
public:
    // Filled by the test before the page exists and changed by the deletions, so a later `list`
    // shows what is left.
    QList<OfflineDownload> copies;
    // The lesson ids passed to `deleteCopy`, in call order, recorded even when no copy matches.
    // `deleteAll` does not add to it.
    QList<qint64> deleted;
    QCoro::Task<QList<OfflineDownload>> list() override {
        // QCoro moves from an lvalue handed to co_return: a copy, so the member stays.
        QList<OfflineDownload> listed = copies;
        co_return listed;
    }
    QCoro::Task<std::optional<OfflineDownload>> forLesson(qint64) override {
        co_return std::nullopt;
    }
    // Ends with a failure at once and never calls the progress callback.
    data::Outcome<OfflineDownload> download(domain::OfflineLessonRef, Progress) override {
        co_return core::Err{core::UnknownFailure::make()};
    }
    // Removes the copy as well as logging the call, so the page can only show the lower count by
    // listing again or dropping the row itself.
    QCoro::Task<> deleteCopy(qint64 lessonId) override {
        deleted.append(lessonId);
        copies.removeIf([&](const OfflineDownload& c) { return c.lesson.lessonId == lessonId; });
        co_return;
    }
    QCoro::Task<> deleteAll() override {
        copies.clear();
        co_return;
    }
    QCoro::Task<std::optional<QString>> playablePath(qint64) override { co_return std::nullopt; }
    QCoro::Task<qint64> freeBytes() override { co_return -1; }
    QCoro::Task<> enforceCacheCap() override { co_return; }
};

// The page over the program's container.
TEST_F(DownloadsScreens, PageShowsTheAccountsCopiesAndSetsTheCap) {
    // The test keeps its own reference, so it can read `deleted` after the page has used the port.
    auto port = std::make_shared<FakeDownloads>();
    port->copies = {
        stored(102, "نصب و راه‌اندازی آردوینو", "مبانی آردوینو",
               DownloadStatus::ready, 120 * MiB),
        stored(103, "چشمک‌زدن LED", "مبانی آردوینو", DownloadStatus::failed, 40 * MiB)};
    // Plays the part of the stored setting: the cap provider reads it by reference, and the setter
    // writes it.
    qint64 cap = 20 * GiB;
    QList<qint64> chosen;
    // Declared before it is built because the setter's lambda captures it by reference and calls
    // it later, once a chip is chosen.
    std::unique_ptr<state::ProviderContainer> container;
    container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
        feature::learn::offlineDownloadsProvider.overrideWithValue(
            std::shared_ptr<data::OfflineDownloads>(port)),
        feature::learn::cacheCapProvider.overrideWith([&cap](state::Ref&) { return cap; }),
        feature::learn::setCacheCapProvider.overrideWithValue(
            std::optional<feature::learn::SetCacheCap>([&](qint64 bytes) -> QCoro::Task<> {
                chosen.append(bytes);
                cap = bytes;
                // The new cap is written before the provider is invalidated. The other way round,
                // a rebuild could read the old value.
                container->invalidate(feature::learn::cacheCapProvider);
                co_return;
            }))});
    // Host, page and tester are locals built in the order of their use, so they are destroyed
    // tester first and container last.
    zuvo::testing::FakePageHost host(container.get());
    feature::learn::DownloadsPage page(host);
    // Checks the row model's indexes and signals while the page changes it, and ends the run at
    // the first broken rule.
    QAbstractItemModelTester tester(page.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_NE(
        harness.loadQml("import QtQuick\nimport Zuvo.Feature.Learn\nDownloadsDesktopScreen {}\n",
                        {{QStringLiteral("actions"), QVariant::fromValue<QObject*>(&page)}}),
        nullptr);
    harness.settle();
    EXPECT_EQ(text("usedOfCap"), u8("۱۶۰ مگابایت از ۲۰ گیگابایت"));
    EXPECT_EQ(text("held"), u8("۲ درس روی این دستگاه"));

    // The signal is invoked directly, so this part tests the path from the screen to the page and
    // not the hit areas.
    QMetaObject::invokeMethod(find("chip0"), "activated");
    harness.settle();
    // Chip 0 becomes 5 GiB in bytes and is sent once. The chip and the meter then follow, because
    // the invalidated provider reads the new cap.
    EXPECT_EQ(chosen, QList<qint64>{5 * GiB});
    EXPECT_EQ(find("capChips")->property("selectedIndex").toInt(), 0);
    EXPECT_EQ(text("usedOfCap"), u8("۱۶۰ مگابایت از ۵ گیگابایت"));

    QMetaObject::invokeMethod(findItem(find("copy1"), "removeCopy"), "clicked");
    harness.settle();
    // The removal reaches the port with the row's lesson id, and the count falls from 2 to 1
    // without reloading the screen.
    EXPECT_EQ(port->deleted, QList<qint64>{103});
    EXPECT_EQ(text("held"), u8("۱ درس روی این دستگاه"));

    QMetaObject::invokeMethod(find("copy0"), "tapped");
    harness.settle();
    EXPECT_EQ(host.steps, QStringList{u8("push /learn/arduino-basics/102")});
    // The page and its model are locals that go before TearDown runs, so the screen must let go of
    // them here.
    harness.loadQml("import QtQuick\nItem {}\n");
    harness.settle();
}

} // namespace
