/*
 * Checks the notes and questions controllers without a page or QML, then the text helpers they are
 * shown with. Fixture puts a FakeStudy behind the repository provider, and watch() subscribes to a
 * controller and lets its first load finish. Tests close the fake's gate to look at the state
 * while a request is in flight, then open it and settle() to see the outcome. run() is for calls
 * that can finish at once.
 */
#include "zuvo_feature_learn/src/study_controller.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"

#include <gtest/gtest.h>

using namespace zuvo;
using namespace std::chrono_literals;
using domain::LessonNote;
using domain::LessonQuestion;
using domain::QuestionPage;
using feature::learn::notesProvider;
using feature::learn::questionsProvider;
using feature::learn::StudyCopy;
using feature::learn::studyRepositoryProvider;
using zuvo::testing::Gate;
using zuvo::testing::settle;

namespace {

LessonNote note(qint64 id, std::optional<std::chrono::seconds> at) {
    return {id, QStringLiteral("یادداشت %1").arg(id), at};
}

// The total follows from full pages: page(1, 3, 6) holds 6 items and reports 18. Bodies carry page
// and index, so items from different pages differ.
QuestionPage page(int number, int last, int items) {
    QuestionPage p{{}, number, last, last * items};
    for (int i = 0; i < items; ++i) {
        p.items.append({QStringLiteral("پرسش %1-%2").arg(number).arg(i)});
    }
    return p;
}

// The stored notes are out of order on purpose, to tell the service's order from the controller's
// sorting. Adds and deletes leave the stored list alone, so a reload brings back the original
// three. The failure is read after the gate in addNote, deleteNote and ask.
struct FakeStudy final : data::StudyRepository {
    QList<LessonNote> stored{note(3, std::nullopt), note(5, 90s), note(1, std::nullopt)};
    Gate gate = Gate::opened();
    core::FailurePtr failure; // every write fails with it
    QList<int> pagesAsked;
    int lastPage = 3;

    // Does not wait at the gate, so a reload of the notes answers even while writes are held.
    data::Outcome<QList<LessonNote>> notes(qint64) override {
        QList<LessonNote> out = stored;
        co_return core::Ok{out};
    }
    data::Outcome<LessonNote> addNote(std::chrono::milliseconds at, QString body, qint64) override {
        co_await gate.wait();
        if (failure) {
            core::FailurePtr f = failure;
            co_return core::Err{f};
        }
        // The cast cuts to whole seconds: 0ms gives 0s, which is still a moment, unlike an empty
        // position.
        co_return core::Ok{
            LessonNote{9, body, std::chrono::duration_cast<std::chrono::seconds>(at)}};
    }
    data::Outcome<LessonNote> updateNote(QString body, qint64, qint64 noteId) override {
        co_return core::Ok{LessonNote{noteId, body, std::nullopt}};
    }
    data::Outcome<void> deleteNote(qint64, qint64) override {
        co_await gate.wait();
        if (failure) {
            core::FailurePtr f = failure;
            co_return core::Err{f};
        }
        co_return core::Ok{};
    }
    // The number is logged before the wait, so pagesAsked also shows requests that are still held.
    data::Outcome<QuestionPage> questions(qint64, int number) override {
        pagesAsked.append(number);
        co_await gate.wait();
        co_return core::Ok{page(number, lastPage, 6)};
    }
    data::Outcome<LessonQuestion> ask(QString body, qint64, std::optional<qint64>) override {
        co_await gate.wait();
        if (failure) {
            core::FailurePtr f = failure;
            co_return core::Err{f};
        }
        co_return core::Ok{LessonQuestion{body}};
    }
    data::Outcome<void> downloadAttachment(QString, qint64, QString) override {
        co_return core::Ok{};
    }
};

struct Fixture {
    std::shared_ptr<FakeStudy> repo = std::make_shared<FakeStudy>();
    std::unique_ptr<state::ProviderContainer> container;
    std::vector<state::Subscription> watching;

    explicit Fixture(bool withRepo = true) {
        std::vector<state::Override> overrides;
        if (withRepo) {
            overrides.push_back(studyRepositoryProvider.overrideWithValue(repo));
        }
        container = std::make_unique<state::ProviderContainer>(std::move(overrides));
    }
    // Subscriptions are dropped before the container they came from, and settle() then lets
    // remaining work run out before the next test.
    ~Fixture() {
        watching.clear();
        container.reset();
        settle();
    }
    // A member kept alive as a screen would keep it.
    template <class M> auto watch(const M& member) {
        // Subscribing comes before reading, so the member is already held when it is read. The
        // callback is empty because the subscription matters, not its news.
        watching.push_back(container->listen(member, [](const auto&) {}));
        auto c = container->read(member);
        settle();
        return c;
    }
};

// Awaits the task in a small coroutine and returns its result. The task must be able to finish
// within settle(), because the coroutine writes through a pointer to this function's local; a call
// held at a closed gate needs its own variable in the test.
template <class T> bool run(QCoro::Task<T> task) {
    bool out = false;
    // The task and pointer are parameters, not captures, because parameters live in the
    // coroutine's frame while captures would die with the temporary lambda.
    [](QCoro::Task<T> t, bool* out) -> QCoro::Task<> {
        *out = co_await std::move(t);
    }(std::move(task), &out);
    settle();
    return out;
}

QList<qint64> ids(const QList<LessonNote>& notes) {
    QList<qint64> out;
    for (const auto& n : notes) {
        out.append(n.id);
    }
    return out;
}

TEST(NotesController, AnAddSortsTimedNotesFirstAndAnEditKeepsItsPlace) {
    Fixture f;
    auto notes = f.watch(notesProvider(101));
    EXPECT_EQ(ids(notes->state().notes), QList<qint64>({3, 5, 1})); // the service's order
    EXPECT_TRUE(run(notes->add(QStringLiteral("شروع"), 0ms)));
    // Timed notes come first by moment, 9 at 0 s and 5 at 90 s, then the untimed ones by id, 1
    // before 3.
    EXPECT_EQ(ids(notes->state().notes), QList<qint64>({9, 5, 1, 3}));
    EXPECT_EQ(notes->state().notes[0].position, std::optional(0s));
    // The edited note stays at index 2; the body changes and the list is not reordered.
    EXPECT_TRUE(run(notes->edit(1, QStringLiteral("ویرایش شده"))));
    EXPECT_EQ(ids(notes->state().notes), QList<qint64>({9, 5, 1, 3}));
    EXPECT_EQ(notes->state().notes[2].body, QStringLiteral("ویرایش شده"));
}

TEST(NotesController, AFailedAddKeepsTheListAndAnAddInFlightBlocksAnother) {
    Fixture f;
    auto notes = f.watch(notesProvider(101));
    f.repo->gate.close();
    f.repo->failure = core::UnknownFailure::make();
    // Starts true so that the false expected later proves the add really returned it.
    bool first = true;
    [](auto c, bool* out) -> QCoro::Task<> {
        *out = co_await c->add(QStringLiteral("الف"), 5s);
    }(notes, &first);
    EXPECT_TRUE(notes->state().isSaving);
    // Returns false while the gate is still closed, so it was turned away at once and never waited
    // behind the first add.
    EXPECT_FALSE(run(notes->add(QStringLiteral("ب"), 6s)));
    f.repo->gate.open();
    settle();
    EXPECT_FALSE(first);
    EXPECT_FALSE(notes->state().isSaving);
    EXPECT_EQ(notes->state().failure, f.repo->failure);
    EXPECT_EQ(ids(notes->state().notes), QList<qint64>({3, 5, 1}));
}

TEST(NotesController, ARefusedRemovalComesBackWithTheReload) {
    Fixture f;
    auto notes = f.watch(notesProvider(101));
    f.repo->gate.close();
    f.repo->failure = core::UnknownFailure::make();
    auto removal = notes->remove(5);
    // The note leaves the list before the repository has answered. After the refusal the notes are
    // loaded again, and note 5 returns to its old place because the fake never removed it.
    EXPECT_EQ(ids(notes->state().notes), QList<qint64>({3, 1}));
    f.repo->gate.open();
    settle();
    EXPECT_EQ(ids(notes->state().notes), QList<qint64>({3, 5, 1}));
    EXPECT_FALSE(notes->state().failure); // the reload answered
}

TEST(QuestionsController, PagesComeOneAtATimeAndAnAskStartsAgainFromPageOne) {
    Fixture f;
    auto questions = f.watch(questionsProvider(101));
    EXPECT_EQ(questions->state().page.items.size(), 6);
    f.repo->gate.close();
    auto more = questions->loadMore();
    // The second call comes while page 2 is in flight and asks for nothing, so pagesAsked holds
    // page 1 from watch() and a single 2. The new page is appended: 6 + 6 gives 12.
    auto again = questions->loadMore();
    f.repo->gate.open();
    settle();
    EXPECT_EQ(f.repo->pagesAsked, QList<int>({1, 2}));
    EXPECT_EQ(questions->state().page.items.size(), 12);
    EXPECT_EQ(questions->state().page.currentPage, 2);

    f.repo->gate.close();
    bool asked = false;
    [](auto c, bool* out) -> QCoro::Task<> {
        *out = co_await c->ask(QStringLiteral("سؤال تازه‌ای دارم"));
    }(questions, &asked);
    EXPECT_TRUE(questions->state().isAsking);
    f.repo->gate.open(); // the ask answers, then the reload
    settle();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(questions->state().isAsking);
    // Back to 6 items on page 1: the reload replaces the 12 gathered so far instead of adding to
    // them.
    EXPECT_EQ(questions->state().page.items.size(), 6);
    EXPECT_EQ(questions->state().page.currentPage, 1);
}

TEST(StudyControllers, WithoutARepositoryNothingLoadsAndNothingIsSent) {
    Fixture f(false);
    auto notes = f.watch(notesProvider(101));
    auto questions = f.watch(questionsProvider(101));
    EXPECT_FALSE(notes->state().isLoading);
    EXPECT_TRUE(notes->state().notes.isEmpty());
    EXPECT_FALSE(questions->state().isLoading);
    EXPECT_EQ(questions->state().page.total, 0);
    EXPECT_FALSE(run(notes->add(QStringLiteral("x"), 1s)));
    EXPECT_FALSE(run(notes->edit(1, QStringLiteral("x"))));
    // This body has 18 characters, so the refusal comes from the absent repository and not from
    // its length.
    EXPECT_FALSE(run(questions->ask(QStringLiteral("پرسشی بلندتر از ده"))));
}

TEST(StudyCopy, SizesMomentsAndTheQuestionsTab) {
    // Units step by 1024: 1536 / 1024 is 1.5, and 5242880 / 1048576 is 5.0. Values below ten keep
    // one decimal, while 10 and 242 have none; bytes are whole.
    const std::pair<qint64, const char*> sizes[] = {{512, "۵۱۲ بایت"},
                                                    {1536, "۱.۵ کیلوبایت"},
                                                    {10240, "۱۰ کیلوبایت"},
                                                    {248000, "۲۴۲ کیلوبایت"},
                                                    {5242880, "۵.۰ مگابایت"}};
    for (const auto& [bytes, text] : sizes) {
        EXPECT_EQ(StudyCopy::size(bytes), QString::fromUtf8(text)) << bytes;
    }
    // 3600 + 2 × 60 + 3 is 3723, and 5 × 60 + 9 is 309. Persian and Latin digits both parse, and
    // text with a part that is not a number gives 0.
    EXPECT_EQ(StudyCopy::seconds(QStringLiteral("۱:۰۲:۰۳")), 3723);
    EXPECT_EQ(StudyCopy::seconds(QStringLiteral("05:09")), 309);
    EXPECT_EQ(StudyCopy::seconds(QStringLiteral("۱:x")), 0);
    // An unknown count and a count of zero both leave the bare title, without brackets.
    EXPECT_EQ(StudyCopy::questionsTab(std::nullopt), QStringLiteral("پرسش و پاسخ"));
    EXPECT_EQ(StudyCopy::questionsTab(0), QStringLiteral("پرسش و پاسخ"));
    EXPECT_EQ(StudyCopy::questionsTab(12), QStringLiteral("پرسش و پاسخ (۱۲)"));
    EXPECT_EQ(StudyCopy::questionCount(12), QStringLiteral("۱۲ پرسش"));
}

} // namespace
