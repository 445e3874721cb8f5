// The harness runs a QGuiApplication: QTest's mouse helpers must not assume widgets.
#undef QT_WIDGETS_LIB
#include "test_support/screens/screen_harness.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_feature_learn/src/offline_providers.h"

#include <QQuickItem>
#include <QTest>

namespace {

using namespace zuvo;
using domain::DownloadStatus;
using domain::OfflineDownload;
using feature::learn::LessonDownloadState;
using feature::learn::LessonRowState;
using zuvo::test::findItem;
using zuvo::test::ScreenTest;

QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// The number after the status scales with done, so 7 gives 14,000,000. Casting before the
// multiplication keeps the product in 64 bits.
OfflineDownload copy(qint64 id, DownloadStatus status, int done, int total) {
    return {{id, u8("نصب و راه‌اندازی آردوینو"), "arduino-basics",
             u8("مبانی آردوینو")},
            status,
            qint64(done) * 2'000'000,
            done,
            total};
}

// An empty optional stands for a lesson with no offline copy. busy is independent of the status,
// so a ready copy can also be shown while work on it is running.
QVariant face(std::optional<OfflineDownload> download, bool busy = false) {
    LessonDownloadState s;
    s.download = std::move(download);
    s.busy = busy;
    return QVariant::fromValue(s);
}

class DownloadScreens : public ScreenTest {
protected:
    DownloadScreens() : ScreenTest({&desktop::registerQmlModule}) {}
    QQuickItem* find(const QString& name) { return findItem(harness.item(), name); }
    QString tap(const QString& name) {
        QQuickItem* item = find(name);
        if (!item) {
            return QStringLiteral("<none>");
        }
        // Cleared first, so that an inert item cannot pass on the result of the previous tap.
        harness.item()->setProperty("last", QString());
        // The click is sent to the window, so the centre has to be given in scene coordinates, not
        // the item's own.
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(&harness.window(), Qt::LeftButton, {}, c.toPoint());
        harness.settle();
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
    // Lesson 102 is both completed and the one playing, as its id is passed to every row. Lesson
    // 103 has the state current too but is not playing, which separates the two ideas.
    const QSet<qint64> completed{102};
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
    // The order matters: the position here becomes the number in the object name and the index in
    // the table of expected buttons.
    const QVariantList faces{
        face(std::nullopt),
        face(copy(102, DownloadStatus::downloading, 7, 30), true),
        face(copy(102, DownloadStatus::failed, 7, 30)),
        face(copy(102, DownloadStatus::ready, 30, 30)),
        face(copy(102, DownloadStatus::ready, 30, 30), true),
    };
    // Both repeaters name their delegates by index, which is how find() reaches them. Every
    // handler writes its own name and an index or lesson id to last, so one string shows both
    // which signal fired and for which item.
    ASSERT_NE(harness.loadQml(R"(
import QtQuick
import Zuvo.Desktop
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
                    downloadState: faces[index]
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
                    lesson: modelData
                    onOpen: (l) => last = "open" + l.id
                    onLocked: (l) => last = "locked" + l.id
                }
            }
        }
    }
}
)",
                              {{"faces", faces}, {"rows", rows}}),
              nullptr);
    harness.settle();

    // An empty tap means that the click must do nothing. For the second button, 7 of 30 is 23.3
    // percent, shown as ۲۳٪.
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
        QQuickItem* label = findItem(find(name), "downloadLabel");
        ASSERT_NE(label, nullptr) << b.index;
        EXPECT_EQ(label->property("text").toString(), u8(b.label));
        EXPECT_EQ(tap(name), QString::fromLatin1(b.tap)) << b.index;
    }
    EXPECT_TRUE(findItem(find("button1"), "downloadProgress")->isVisible());
    // The bar uses the whole percentage, as the label does: 7 / 30 is 0.2333, which would miss
    // 0.23 at this tolerance.
    EXPECT_NEAR(findItem(find("button1"), "downloadProgress")->property("value").toDouble(), 0.23,
                1e-9);
    // A finished copy keeps its label but shows no progress bar.
    EXPECT_FALSE(findItem(find("button3"), "downloadProgress")->isVisible());
    EXPECT_EQ(findItem(find("button2"), "downloadLabel")->property("color").value<QColor>(),
              QColor::fromRgba(0xFFD9534F));

    // Row numbers start at 0 while the reported numbers are lesson ids, so row0 answers with 101.
    EXPECT_EQ(tap("row0"), "open101");
    EXPECT_EQ(tap("row1"), ""); // the playing row is inert
    EXPECT_EQ(tap("row2"), "open103");
    // A locked lesson still reacts to a click, but through the locked signal instead of open.
    EXPECT_EQ(tap("row3"), "locked104");
    // The spoken label joins the title with both conditions that hold for this row, playing and
    // completed.
    EXPECT_EQ(findItem(find("row1"), "lessonPressable")->property("semanticLabel").toString(),
              u8("نصب و راه‌اندازی آردوینو، در حال پخش، "
                 "انجام‌شده"));
    // Row 1 is playing and completed, row 2 is neither, even though the two lessons share the same
    // state.
    EXPECT_TRUE(findItem(find("row1"), "lessonMark")->isVisible());
    EXPECT_FALSE(findItem(find("row2"), "lessonMark")->isVisible());
    EXPECT_EQ(findItem(find("row3"), "lessonTitle")->property("color").value<QColor>(),
              QColor::fromRgba(0xFFA7ADB6));
    // The dot leads at the start edge: the right in the right-to-left layout.
    QQuickItem* dot = findItem(find("row0"), "lessonDot");
    QQuickItem* title = findItem(find("row0"), "lessonTitle");
    // Positions are compared in the scene because the two items may have different parents; a
    // larger x is further right.
    EXPECT_GT(dot->mapToScene({0, 0}).x(), title->mapToScene({0, 0}).x());
    harness.shoot(u8("download-button"), {1380, 1099});
}

} // namespace
