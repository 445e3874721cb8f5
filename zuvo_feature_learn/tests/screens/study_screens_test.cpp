/*
 * Drives a real LessonPage and its QML study tabs against in-memory fakes, checking what is shown
 * and what reaches the player, the repository and the sink. make() wires the fakes into a provider
 * container, gives that to a page host and builds the page on the host; show() then loads the tabs
 * bound to that page. Tests change the shared fakes between steps and call settle() so that
 * pending work catches up before an expectation. A closed gate holds a download midway, which lets
 * its in-flight state be examined.
 */
#include "zuvo_feature_learn/src/lesson_page.h"
#include "zuvo_feature_learn/src/register.h"
#include "zuvo_feature_learn/src/study_panel.h"
#include "zuvo_feature_learn/tests/lesson_fakes.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/fake_player.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_ui/src/snack_queue.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QSignalSpy>
#include <coroutine>
#include <stdexcept>

namespace {

using namespace zuvo;
using namespace std::chrono_literals;
using domain::LessonAttachment;
using domain::LessonNote;
using domain::LessonQuestion;
using domain::QuestionPage;
using feature::learn::LessonPage;
using feature::learn::StudyAttachmentItem;
using feature::learn::StudyPanel;
using player::PlayerStatus;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Holds a download until opened.
using zuvo::testing::Gate;

// Ages count back from a fixed instant, not from the clock: 2 gives 08:00 on the same day, 50
// gives 08:00 two days earlier.
LessonQuestion asked(const char* body, const char* author, int hoursAgo) {
    LessonQuestion q{u8(body), u8(author)};
    q.createdAt =
        QDateTime::fromString("2025-03-20T10:00:00+03:30", Qt::ISODate).addSecs(-3600 * hoursAgo);
    return q;
}

// The gate holds downloads alone; the other calls answer at once. Nothing is stored between calls,
// so a test sees a new note through the page's own state, not by asking here again.
struct DemoStudy final : data::StudyRepository {
    Gate gate = Gate::opened();
    core::FailurePtr downloadFailure;
    QStringList downloads;

    data::Outcome<QList<LessonNote>> notes(qint64) override {
        co_return core::Ok{QList<LessonNote>{
            {1, u8("درایور موتور را قبل از باتری وصل کنم."), 65s},
            {2, u8("جمع‌بندی: سرعت با PWM کنترل می‌شود."), 3909s},
            {3, u8("برای کل درس: تمرین فصل را دوباره ببینم."), std::nullopt}}};
    }
    // The moment is dropped and the note comes back untimed with id 4, so it belongs after the
    // untimed note 3. The notes test relies on finding it last.
    data::Outcome<LessonNote> addNote(std::chrono::milliseconds, QString body, qint64) override {
        co_return core::Ok{LessonNote{4, body, std::nullopt}};
    }
    data::Outcome<LessonNote> updateNote(QString body, qint64, qint64 id) override {
        co_return core::Ok{LessonNote{id, body, std::nullopt}};
    }
    data::Outcome<void> deleteNote(qint64, qint64) override { co_return core::Ok{}; }
    // Reports page 1 of 2 with a total of 12 but carries four items, so a label reading 12 can
    // come from the total and not from the length of the list. One question per badge, plus a
    // plain one.
    data::Outcome<QuestionPage> questions(qint64, int) override {
        QuestionPage page{{}, 1, 2, 12};
        auto instructor = asked(
            "برای این پروژه چه باتری‌ای پیشنهاد می‌کنید؟",
            "مهندس رضایی", 2);
        instructor.authorIsInstructor = true;
        auto answered =
            asked("چرا موتور سمت چپ کندتر می‌چرخد؟", "علی کریمی", 5);
        answered.isAnswered = true;
        answered.answers = {
            asked("احتمالاً سیم‌کشی درایور جابه‌جا شده است.",
                  "مهندس رضایی", 4)};
        answered.answers[0].authorIsInstructor = true;
        auto pinned = asked("فایل کد درس کجاست؟", "مریم سعیدی", 30);
        pinned.isPinned = true;
        page.items = {instructor, answered, pinned,
                      asked("سنسور را به کدام پایه بزنم؟", "نیما", 50)};
        co_return core::Ok{page};
    }
    data::Outcome<LessonQuestion> ask(QString body, qint64, std::optional<qint64>) override {
        co_return core::Ok{LessonQuestion{body}};
    }
    // The request is logged before the wait, so a held download can already be seen in downloads.
    // The failure is read after the wait, so a test may choose the outcome while the download is
    // in flight.
    data::Outcome<void> downloadAttachment(QString id, qint64, QString path) override {
        downloads << id + " " + path;
        co_await gate.wait();
        if (downloadFailure) {
            core::FailurePtr f = downloadFailure;
            co_return core::Err{f};
        }
        co_return core::Ok{};
    }
};

struct DemoSink final : data::AttachmentSink {
    bool throws = false;
    QStringList revealed;
    // The co_return makes this a coroutine, so the exception does not leave the call itself: it is
    // kept in the task and thrown again where the caller awaits it.
    QCoro::Task<QString> pathFor(QString name) override {
        if (throws) {
            throw std::runtime_error("no free name");
        }
        co_return QStringLiteral("/home/learner/Downloads/") + name;
    }
    QCoro::Task<bool> reveal(QString path) override {
        revealed << path;
        co_return true;
    }
};

// The study tabs of lesson 101 as its page shows them, the player paused at 01:05.
class StudyScreens : public ScreenTest {
protected:
    StudyScreens() : ScreenTest({&feature::learn::registerQmlModule}) {}
    // Users go before what they use. The empty item replaces the QML bound to the page, the tester
    // lets go of the page's model, then the page goes before the host it was built on, and the
    // host before the container it points to. The last settle() lets work left over from that
    // finish before the base class tears down.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        attachmentsTester.reset();
        page.reset();
        host.reset();
        container.reset();
        settle();
        ScreenTest::TearDown();
    }

    void settle() {
        zuvo::testing::settle();
        harness.settle();
    }
    // Builds container, host and page in that order, since each takes the one before. Call it once
    // at the start of a test; with withSink false the sink provider keeps its default.
    void make(bool withSink = true) {
        domain::CourseLesson lesson;
        lesson.id = 101;
        lesson.title = u8("راه‌اندازی موتورها");
        lesson.isAccessible = true;
        lesson.attachments = {
            {"a1", u8("نقشهٔ سیم‌کشی ربات"), "application/pdf", 248000},
            {"a2", u8("کد کامل پروژه"), "application/x-zip-compressed", 10240},
            {"a3", u8("ویدئوی تمرین"), "video/mp4", 5242880}};
        domain::CourseChapter chapter;
        chapter.lessons = {lesson};
        catalog->detail.chapters = {chapter};
        using namespace feature::learn;
        std::vector<state::Override> overrides{
            learnCatalogProvider.overrideWithValue(catalog),
            playbackRepositoryProvider.overrideWithValue(
                std::make_shared<zuvo::testing::learn::FakePlayback>()),
            progressRepositoryProvider.overrideWithValue(
                std::make_shared<zuvo::testing::learn::FakeProgress>()),
            playerFactoryProvider.overrideWithValue([this] {
                // Keeps the player the page asks for, so tests can drive it and read its calls.
                // The pointer is null until the page calls this factory, so at() must not run
                // before then.
                player = std::make_shared<zuvo::testing::FakePlayer>();
                return player;
            }),
            studyRepositoryProvider.overrideWithValue(repo)};
        if (withSink) {
            overrides.push_back(attachmentSinkProvider.overrideWithValue(sink));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
        host = std::make_unique<zuvo::testing::FakePageHost>(container.get());
        host->params = {{"course", "arduino-basics"}, {"lesson", "101"}};
        page = std::make_unique<LessonPage>(*host);
        // Watches the model's signals from here on and aborts the run if they contradict its rows,
        // so even tests that look at something else guard the attachment model.
        attachmentsTester = std::make_unique<QAbstractItemModelTester>(
            page->attachments(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        settle();
        at(65s);
    }
    // The player paused at `moment` of a two-hour lesson.
    void at(std::chrono::seconds moment) {
        player->show(PlayerStatus::paused, moment, 2h);
        settle();
    }
    // Selects the tab before the QML loads, so the screen starts on it. The screen is 48 narrower
    // than the window: 1380 leaves 1332, and 1099 leaves 1051. A later call loads new items, so
    // look items up again rather than keep pointers from an earlier show().
    QQuickItem* show(int tab, int width = 1380) {
        page->setStudyTab(tab);
        QQuickItem* item =
            harness.loadQml("import QtQuick\nimport Zuvo.Feature.Learn\nRectangle {\n"
                            "    property alias page: tabs.page\n    color: \"#F7F5F0\"\n"
                            "    LessonStudyTabsDesktopScreen { id: tabs; x: 24; y: 24; width: "
                            "parent.width - 48 }\n"
                            "}\n",
                            {{"page", QVariant::fromValue<QObject*>(page.get())}}, {width, 620});
        settle();
        return item;
    }
    // Walks the item tree breadth first and gathers the text of visible items. isVisible() also
    // counts hidden ancestors, so text inside a closed composer or an inactive tab is left out.
    QStringList texts(QQuickItem* root) {
        QStringList out;
        QList<QQuickItem*> pending{root};
        while (!pending.isEmpty()) {
            QQuickItem* item = pending.takeFirst();
            if (item->isVisible() && item->property("text").isValid()) {
                out << item->property("text").toString();
            }
            pending << item->childItems();
        }
        return out;
    }
    // Reads the rows through the page at each call, so an expectation after settle() sees the
    // current state.
    const QList<StudyAttachmentItem>& cards() { return page->study()->attachments()->rows(); }

    // These three exist before make(), so a test can set them up first and still change them while
    // the page runs.
    std::shared_ptr<DemoStudy> repo = std::make_shared<DemoStudy>();
    std::shared_ptr<DemoSink> sink = std::make_shared<DemoSink>();
    std::shared_ptr<zuvo::testing::learn::FakeCatalog> catalog =
        std::make_shared<zuvo::testing::learn::FakeCatalog>();
    std::shared_ptr<zuvo::testing::FakePlayer> player;
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<zuvo::testing::FakePageHost> host;
    std::unique_ptr<LessonPage> page;
    std::unique_ptr<QAbstractItemModelTester> attachmentsTester;
};

TEST_F(StudyScreens, DescriptionAndTheQuestionCountInItsTab) {
    make();
    // The 12 is the total reported by DemoStudy, which sends four questions.
    EXPECT_EQ(page->questionsLabel(), u8("پرسش و پاسخ (۱۲)"));
    ASSERT_NE(show(StudyPanel::description), nullptr);
    // make() gives the lesson no description, so the placeholder is expected.
    EXPECT_TRUE(texts(harness.item()).contains(u8("برای این درس توضیحی ثبت نشده است")));
    harness.shoot(u8("study-description"), {1380}, 620);
}

TEST_F(StudyScreens, NotesWithTheirMomentsSeekThePlayer) {
    make();
    ASSERT_NE(show(StudyPanel::notesTab), nullptr);
    const QStringList shown = texts(harness.item());
    // Note 1 at 65 s and the paused player both read 01:05. 3909 s is 3600 + 5 × 60 + 9, so
    // 1:05:09 with an hour part. The last text marks the note without a moment.
    for (const char* text : {"یادداشت در این لحظه", "۰۱:۰۵", "۱:۰۵:۰۹", "کل درس"}) {
        EXPECT_TRUE(shown.contains(u8(text))) << text;
    }
    harness.shoot(u8("study-notes"), {1380}, 620);
    // Emits the button's signal directly, so no pointer position or focus is involved.
    QMetaObject::invokeMethod(findItem(harness.item(), u8("addNote")), "clicked");
    settle();
    QQuickItem* composer = findItem(harness.item(), u8("noteComposer"));
    ASSERT_TRUE(composer && composer->isVisible());
    EXPECT_TRUE(texts(composer).contains(u8("۰۱:۰۵")));
    harness.shoot(u8("study-notes-composer"), {1380}, 620);

    // The names count rows from zero, not note ids: note1 is the note with id 2 at 3909 s, and
    // note2 is the one with id 3 that has no moment and so cannot be tapped.
    QQuickItem* timed = findItem(harness.item(), u8("note1"));
    QQuickItem* whole = findItem(harness.item(), u8("note2"));
    ASSERT_TRUE(timed && whole);
    EXPECT_FALSE(whole->property("tappable").toBool());
    // Drops calls made while the page was set up, so the seek found below can only come from the
    // tap.
    player->calls.clear();
    QMetaObject::invokeMethod(timed, "tapped");
    settle();
    EXPECT_EQ(player->calls.filter("seek"), QStringList{"seek 3909"});
    // Moves the player while the composer is open: the moment goes from 01:05 to 00:20, showing
    // that it follows the player and is not frozen at opening.
    at(20s);
    QSignalSpy saved(page.get(), &LessonPage::noteSaved);
    page->saveNote(u8("  نکتهٔ تازه  "));
    settle();
    EXPECT_EQ(page->property("momentText").toString(), u8("۰۰:۲۰"));
    EXPECT_EQ(saved.count(), 1);
    // Three loaded notes plus the new one, whose outer spaces were trimmed before it was stored.
    ASSERT_EQ(page->notes().notes.size(), 4);
    EXPECT_EQ(page->notes().notes.last().body, u8("نکتهٔ تازه"));
    EXPECT_FALSE(composer->isVisible()) << "a saved note closes the composer";
}

TEST_F(StudyScreens, QuestionsWithTheirBadges) {
    make();
    ASSERT_NE(show(StudyPanel::questionsTab), nullptr);
    const QStringList shown = texts(harness.item());
    for (const char* text : {"مدرس", "پاسخ داده شده", "سنجاق‌شده", "۱۲ پرسش"}) {
        EXPECT_TRUE(shown.contains(u8(text))) << text;
    }
    harness.shoot(u8("study-questions"), {1380}, 620);
    EXPECT_FALSE(page->ask(u8("  نه حرفی  "))); // 9 after trimming
    // Trimmed, this is ten characters: 2 + 3 + 3 letters and two inner spaces. ask() answers at
    // once whether the body was accepted, so no settle() is needed.
    EXPECT_TRUE(page->ask(u8(" ده حرف است ")));
}

TEST_F(StudyScreens, AttachmentsTwoUpAndOneUpBelow1100) {
    make();
    ASSERT_NE(show(StudyPanel::attachmentsTab), nullptr);
    QQuickItem* pdf = findItem(harness.item(), u8("attachment0"));
    ASSERT_NE(pdf, nullptr);
    EXPECT_EQ(findItem(pdf, u8("kind"))->property("text").toString(), u8("PDF"));
    // 248000 / 1024 is about 242.2, shown as 242 without a decimal.
    EXPECT_EQ(findItem(pdf, u8("size"))->property("text").toString(), u8("۲۴۲ کیلوبایت"));
    EXPECT_EQ(findItem(findItem(harness.item(), u8("attachment1")), u8("kind"))->property("text"),
              u8("ZIP"));
    // A video has no short label of its own here and falls back to the general word for a file.
    EXPECT_EQ(findItem(findItem(harness.item(), u8("attachment2")), u8("kind"))->property("text"),
              u8("فایل"));
    // Looks the card up anew at each call, so it still works after the second show(). Scene
    // coordinates make cards comparable whatever their parents are.
    const auto y = [&](const char* name) {
        return findItem(harness.item(), u8(name))->mapToScene({0, 0}).y();
    };
    // Equal tops mean the first two cards share a row; the third wraps below them.
    EXPECT_EQ(y("attachment0"), y("attachment1"));
    EXPECT_LT(y("attachment1"), y("attachment2"));
    harness.shoot(u8("study-attachments"), {1380}, 620);

    ASSERT_NE(show(StudyPanel::attachmentsTab, 1099), nullptr);
    EXPECT_LT(y("attachment0"), y("attachment1"));
    harness.shoot(u8("study-attachments"), {1099}, 620);
}

TEST_F(StudyScreens, WithoutASinkTheFilesStayListedWithoutLinks) {
    make(false);
    ASSERT_NE(show(StudyPanel::attachmentsTab), nullptr);
    EXPECT_TRUE(findItem(harness.item(), u8("noDownloads"))->isVisible());
    EXPECT_FALSE(
        findItem(findItem(harness.item(), u8("attachment0")), u8("download"))->isVisible());
    harness.shoot(u8("study-attachments-nosink"), {1380}, 620);
    // Calls the page directly, past the hidden button, to show that the page itself also refuses
    // to start a download without a sink.
    page->saveAttachment(u8("a1"));
    settle();
    EXPECT_TRUE(repo->downloads.isEmpty());
}

TEST_F(StudyScreens, OneDownloadAtATimeAndAFailureOnItsOwnCard) {
    make();
    ASSERT_NE(show(StudyPanel::attachmentsTab), nullptr);
    // Both spies start after the first load, so they count just what the downloads cause.
    QSignalSpy resets(page->attachments(), &QAbstractItemModel::modelReset);
    QSignalSpy changes(page->attachments(), &QAbstractItemModel::dataChanged);
    repo->gate.close();
    page->saveAttachment(u8("a1"));
    // Asked for while the first is held, this one is dropped and not queued: a2 is still absent
    // from downloads, and its card stays untouched after the gate opens.
    page->saveAttachment(u8("a2"));
    settle();
    EXPECT_EQ(
        repo->downloads,
        QStringList{u8("a1 /home/learner/Downloads/نقشهٔ سیم‌کشی ربات.pdf")});
    EXPECT_TRUE(cards()[0].downloading);
    EXPECT_FALSE(cards()[1].downloading);
    // Set while a1 waits at the gate, which is early enough because DemoStudy reads it after the
    // wait.
    repo->downloadFailure = core::NotFound::make();
    repo->gate.open();
    settle();
    EXPECT_EQ(cards()[0].failure, repo->downloadFailure->message());
    EXPECT_TRUE(cards()[1].failure.isEmpty());
    EXPECT_TRUE(findItem(findItem(harness.item(), u8("attachment0")), u8("failure"))->isVisible());
    // Only the saved card changed, in place.
    EXPECT_EQ(resets.count(), 0);
    // The first two signal arguments are the top-left and bottom-right indexes; both on row 0
    // means that no other card was announced as changed.
    for (const QList<QVariant>& change : changes) {
        EXPECT_EQ(change[0].toModelIndex().row(), 0);
        EXPECT_EQ(change[1].toModelIndex().row(), 0);
    }
    EXPECT_EQ(changes.count(), 2); // downloading, then its failure

    repo->downloadFailure.reset();
    // Saving a2 clears the failure on a1's card too, and with the first download over it is no
    // longer blocked.
    page->saveAttachment(u8("a2")); // forgets the last failure
    settle();
    EXPECT_TRUE(cards()[0].failure.isEmpty());
    auto& snack = *container->read(ui::snackQueueProvider);
    EXPECT_EQ(snack.text(), u8("فایل ذخیره شد"));
    EXPECT_EQ(snack.actionLabel(), u8("نمایش در پوشه"));
    // The snack's action hands the sink the same path the file was saved to, with the .zip added
    // from its type.
    snack.act();
    settle();
    EXPECT_EQ(sink->revealed, QStringList{u8("/home/learner/Downloads/کد کامل پروژه.zip")});
}

// An ending is kept if it suits the type, whatever its case, and jpeg counts as well as jpg. A dot
// alone is not enough: data.v2 still gains .pdf. An empty, generic or unknown type adds nothing.
TEST(StudySaveName, TheTitleKeepsOrGainsItsTypesExtension) {
    const struct {
        const char* title;
        const char* mime;
        const char* saved;
    } cases[] = {
        {"نقشه پایه‌ها", "application/pdf", "نقشه پایه‌ها.pdf"},
        {"schematic.PDF", "application/pdf", "schematic.PDF"},
        {"photo.jpeg", "image/jpeg", "photo.jpeg"},
        {"photo", "image/jpeg", "photo.jpg"},
        {"نسخهٔ ۲.۱", "application/x-zip-compressed", "نسخهٔ ۲.۱.zip"},
        {"data.v2", "application/pdf", "data.v2.pdf"},
        {"بی‌نوع", "", "بی‌نوع"},
        {"blob", "application/octet-stream", "blob"},
        {"unknown", "bogus/type", "unknown"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StudyPanel::saveName({"a", u8(c.title), c.mime, 1}), u8(c.saved)) << c.title;
    }
}

// The path is asked for before the repository, so an exception there means no download is
// requested. The downloading flag must still be cleared, or later saves would stay blocked. a3 is
// row 2.
TEST_F(StudyScreens, AFailingSaveNameShowsTheUnknownFailureOnTheCard) {
    make();
    sink->throws = true;
    page->saveAttachment(u8("a3"));
    settle();
    EXPECT_FALSE(page->study()->downloading());
    EXPECT_EQ(cards()[2].failure, core::UnknownFailure::make()->message());
    EXPECT_TRUE(repo->downloads.isEmpty());
}

} // namespace
