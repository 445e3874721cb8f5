/*
 * Checks how a container builds provider values on first read, keeps them, rebuilds them after
 * invalidation and releases them. The build functions write entries to a shared journal, and the
 * tests compare those entries and their order with what they expect. Inputs such as sourceValue
 * are plain globals shared by the tests, so a test whose result depends on one sets it first. The
 * Journal fixture connects the log for its own tests, while the plain TEST cases run the same
 * providers without one. Releases that wait for the event loop happen only when a test calls
 * turn().
 */
#include "zuvo_state/src/container.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using namespace zuvo::state;

namespace {

// Every build and release is written to the log the test is reading.
std::vector<std::string>* journal = nullptr;
// Does nothing while journal is null, which lets tests outside the fixture use the same providers.
void note(const std::string& s) {
    if (journal) {
        journal->push_back(s);
    }
}

class Journal : public ::testing::Test {
protected:
    void SetUp() override { journal = &log; }
    // The log dies with the fixture, so the pointer is cleared first and a later note() cannot
    // write into a destroyed vector.
    void TearDown() override { journal = nullptr; }
    std::vector<std::string> log;
};

// Assigning this tells the container nothing. A test must also invalidate sourceProvider before a
// kept value can follow.
int sourceValue = 1;

// Root of a small graph: doubled watches source, label watches doubled, and parity watches source
// on its own branch. With sourceValue 1 they give 1, 2, "2" and 1.
const Provider<int> sourceProvider{"sourceProvider", [](Ref& ref) {
                                       note("build source");
                                       ref.onDispose([] { note("release source"); });
                                       return sourceValue;
                                   }};
const Provider<int> doubledProvider{"doubledProvider", [](Ref& ref) {
                                        note("build doubled");
                                        ref.onDispose([] { note("release doubled"); });
                                        // The watch comes after the note, so a nested build is
                                        // logged after the build that asked for it.
                                        return ref.watch(sourceProvider) * 2;
                                    }};
const Provider<QString> labelProvider{"labelProvider", [](Ref& ref) {
                                          note("build label");
                                          ref.onDispose([] { note("release label"); });
                                          return QString::number(ref.watch(doubledProvider));
                                      }};
const Provider<int> parityProvider{"parityProvider", [](Ref& ref) {
                                       note("build parity");
                                       return ref.watch(sourceProvider) % 2;
                                   }};

struct Repo {
    virtual ~Repo() = default;
    virtual QString name() const = 0;
};
struct NamedRepo : Repo {
    explicit NamedRepo(QString n) : n_(std::move(n)) {}
    QString name() const override { return n_; }
    QString n_;
};

// A port carries no factory, so reading it works only in a container that overrides it.
const auto cartRepositoryProvider = Provider<std::shared_ptr<Repo>>::port("cartRepositoryProvider");

const Family<QString, int> courseTitleFamily{
    "courseTitleFamily", [](Ref& ref, const int& id) {
        note("build course " + std::to_string(id));
        // id is a reference parameter and this callback runs long after the build has returned, so
        // it captures a copy.
        ref.onDispose([id] { note("release course " + std::to_string(id)); });
        return QStringLiteral("course %1").arg(id);
    }};
// There is no build note here, so the log stays empty until a member is released.
// KeepAliveFamilyMembersStay relies on that.
const Family<QString, int> quizFamily{"quizFamily",
                                      [](Ref& ref, const int& id) {
                                          ref.onDispose(
                                              [id] { note("release quiz " + std::to_string(id)); });
                                          return QStringLiteral("quiz %1").arg(id);
                                      },
                                      Disposal::keepAlive};

// Runs the pending events. The release of an unwatched family member is put off until then, so
// tests call this to move past the current turn.
void turn() {
    QCoreApplication::processEvents();
}

} // namespace

TEST_F(Journal, ValuesAreCreatedOnFirstReadAndKept) {
    sourceValue = 1;
    ProviderContainer c;
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(c.contains(labelProvider));
    EXPECT_EQ(c.read(labelProvider), "2");
    EXPECT_EQ(c.read(labelProvider), "2");
    EXPECT_EQ(c.read(doubledProvider), 2);
    // One entry per provider although label was read twice and doubled once more: the later reads
    // came from kept values.
    EXPECT_EQ(log, (std::vector<std::string>{"build label", "build doubled", "build source"}));
    EXPECT_TRUE(c.contains(sourceProvider));
}

TEST_F(Journal, InvalidationRebuildsDependentsLazilyOnNextRead) {
    sourceValue = 1;
    ProviderContainer c;
    c.read(labelProvider);
    c.read(parityProvider);
    log.clear();

    sourceValue = 5;
    // Marks source and everything that depends on it as stale, but runs no release or build yet.
    c.invalidate(sourceProvider);
    EXPECT_TRUE(log.empty()) << "nothing rebuilds before it is read";

    EXPECT_EQ(c.read(labelProvider), "10");
    // Each old value is released just before its own rebuild. Label goes first because it was
    // read, and its build then pulls in doubled, which pulls in source.
    EXPECT_EQ(log, (std::vector<std::string>{"release label", "build label", "release doubled",
                                             "build doubled", "release source", "build source"}));
    log.clear();
    // 5 % 2 is 1, the same as before, so only the log entry below proves that parity was built
    // again.
    EXPECT_EQ(c.read(parityProvider), 1) << "the other dependent was marked stale too";
    EXPECT_EQ(log, (std::vector<std::string>{"build parity"}));
}

TEST_F(Journal, ListenersSeeRebuildsAtOnceAndOnlyRealChanges) {
    sourceValue = 1;
    ProviderContainer c;
    std::vector<QString> labels;
    std::vector<int> parities;
    // The final true asks for a call with the current value straight away, which puts "2" in
    // labels. The parity listener below leaves it out and hears only of changes.
    auto s1 = c.listen(
        labelProvider, [&](const QString& v) { labels.push_back(v); }, true);
    auto s2 = c.listen(parityProvider, [&](const int& v) { parities.push_back(v); });

    sourceValue = 3;
    c.invalidate(sourceProvider);
    // No read is needed here: a listened value is rebuilt inside invalidate, and 3 * 2 gives "6".
    EXPECT_EQ(labels, (std::vector<QString>{"2", "6"}));
    EXPECT_TRUE(parities.empty()) << "1 % 2 == 3 % 2: no change, no call";

    s1.close();
    sourceValue = 4;
    c.invalidate(sourceProvider);
    EXPECT_EQ(labels.size(), 2u) << "a closed subscription is not called";
    // 4 % 2 is 0 where the last value was 1, so this time the listener is called, once.
    EXPECT_EQ(parities, (std::vector<int>{0}));
}

namespace {

// Changes its state while the pointer to it stays the same, so comparing old and new pointers
// would show no change. The signal is what reports it.
class Counter : public QObject {
    Q_OBJECT
public:
    int value() const { return value_; }
    void bump() {
        // The value goes up before the signal, because listeners read value() while the signal is
        // being delivered.
        ++value_;
        emit changed();
    }
signals:
    void changed();

private:
    int value_ = 0;
};

const Provider<std::shared_ptr<Counter>> counterProvider{"counterProvider", [](Ref& ref) {
                                                             auto c = std::make_shared<Counter>();
                                                             // Ties the signal to this provider: each changed()
                                                             // counts as a change of its value without running
                                                             // this build again.
                                                             ref.notifyOn(c.get(),
                                                                          &Counter::changed);
                                                             return c;
                                                         }};
const Provider<int> counterTextProvider{"counterTextProvider", [](Ref& ref) {
                                            note("build counter text");
                                            return ref.watch(counterProvider)->value() * 10;
                                        }};

// A value that renews itself from a kept ref, like a controller's refresh timer.
int ticks = 0;
// Outlives both the build that set it and the container, which lets a test use a ref at moments
// when no build is running.
std::optional<Ref> keptRef;
const Provider<int> tickProvider{"tickProvider", [](Ref& ref) {
                                     // Every build overwrites the kept ref, so a test that needs
                                     // the ref of an earlier build must copy it before the next
                                     // read.
                                     keptRef = ref;
                                     return ++ticks;
                                 }};

} // namespace

TEST_F(Journal, AnObjectChangedInPlaceRebuildsWhatWatchesIt) {
    ProviderContainer c;
    EXPECT_EQ(c.read(counterTextProvider), 0);
    auto counter = c.read(counterProvider);
    std::vector<int> seen;
    auto s = c.listen(counterProvider,
                      [&](const std::shared_ptr<Counter>& v) { seen.push_back(v->value()); });
    // The listener runs inside this call, before any read, and sees the value already raised to 1.
    counter->bump();
    EXPECT_EQ(seen, (std::vector<int>{1}));
    EXPECT_EQ(c.read(counterTextProvider), 10);
    EXPECT_EQ(c.read(counterProvider), counter) << "the object itself is not rebuilt";
    // One build for the first read and one after bump(). The text provider is rebuilt even though
    // the Counter it watches is the same object.
    EXPECT_EQ(std::count(log.begin(), log.end(), "build counter text"), 2);
}

TEST(Container, InvalidateSelfFromAKeptRefAndStaleRefsDoNothing) {
    ticks = 0;
    {
        ProviderContainer c;
        EXPECT_EQ(c.read(tickProvider), 1);
        // Copied now, because the read of the second build replaces keptRef.
        auto old = *keptRef;
        EXPECT_TRUE(old.isCurrent());
        keptRef->invalidateSelf();
        EXPECT_FALSE(old.isCurrent()) << "stale before the next read";
        EXPECT_EQ(c.read(tickProvider), 2);
        EXPECT_FALSE(old.isCurrent());
        EXPECT_TRUE(keptRef->isCurrent());
        old.invalidateSelf(); // belongs to the first build
        // Still 2: had the old ref been able to invalidate the newer build, this read would have
        // run the factory again and given 3.
        EXPECT_EQ(c.read(tickProvider), 2);
        // A stale ref ignores invalidateSelf() but refuses onDispose() with an exception, as there
        // is no current build to attach the callback to.
        EXPECT_THROW(old.onDispose([] {}), std::logic_error);
    }
    keptRef->invalidateSelf(); // after the container is gone
    EXPECT_FALSE(keptRef->isCurrent());
    // The global would otherwise carry a ref from this test into later ones.
    keptRef.reset();
}

// Hands out a copy of its own ref, so that a test can subscribe through it after the build has
// ended.
const Provider<std::shared_ptr<Ref>> refHolder{"refHolder",
                                               [](Ref& ref) { return std::make_shared<Ref>(ref); }};

// A page holds a member through its host's ref: the member lives as long as the page's
// subscription, not as long as the host.
TEST_F(Journal, ARefSubscriptionIsTheCallersToClose) {
    ProviderContainer c;
    auto host = c.read(refHolder);
    // Each call of courseTitleFamily(5) names the same member, so the reads and contains() checks
    // below concern the one subscribed to here.
    auto sub = host->subscribe(courseTitleFamily(5), [](const QString&) {});
    EXPECT_EQ(c.read(courseTitleFamily(5)), "course 5");
    turn();
    EXPECT_TRUE(c.contains(courseTitleFamily(5)));
    sub.close();
    turn();
    EXPECT_FALSE(c.contains(courseTitleFamily(5)));
}

TEST_F(Journal, FamilyMemberIsReleasedOneTurnAfterItsLastWatcherGoes) {
    ProviderContainer c;
    auto sub = c.listen(courseTitleFamily(7), [](const QString&) {});
    EXPECT_EQ(c.read(courseTitleFamily(7)), "course 7");
    EXPECT_EQ(c.read(courseTitleFamily(8)), "course 8");
    turn();
    EXPECT_TRUE(c.contains(courseTitleFamily(7)));
    EXPECT_FALSE(c.contains(courseTitleFamily(8))) << "read without a watcher lasts one turn";

    sub.close();
    // Closing the last subscription only schedules the release, which leaves time for a new
    // watcher to take the member over.
    EXPECT_TRUE(c.contains(courseTitleFamily(7))) << "not in the same turn";
    // A view rebuilt in the same turn watches it again and keeps it.
    sub = c.listen(courseTitleFamily(7), [](const QString&) {});
    turn();
    EXPECT_TRUE(c.contains(courseTitleFamily(7)));
    // A count of 1 shows that the member was kept through the gap and not released and built
    // again.
    EXPECT_EQ(std::count(log.begin(), log.end(), "build course 7"), 1);

    sub.close();
    turn();
    EXPECT_FALSE(c.contains(courseTitleFamily(7)));
    EXPECT_EQ(log.back(), "release course 7");
    EXPECT_EQ(c.read(courseTitleFamily(7)), "course 7");
    // After a real release the next read starts from nothing, hence the second build.
    EXPECT_EQ(std::count(log.begin(), log.end(), "build course 7"), 2);
}

namespace {

// Reads sourceValue directly and not through ref.watch, so only invalidating this provider itself
// makes it pick another course.
const Provider<QString> pageProvider{
    "pageProvider", [](Ref& ref) { return ref.watch(courseTitleFamily(sourceValue)); }};

} // namespace

TEST_F(Journal, FamilyMemberWatchedByAProviderLivesUntilThatOneMovesOn) {
    sourceValue = 1;
    ProviderContainer c;
    EXPECT_EQ(c.read(pageProvider), "course 1");
    turn();
    EXPECT_TRUE(c.contains(courseTitleFamily(1)));

    sourceValue = 2;
    c.invalidate(sourceProvider); // pageProvider does not watch it: no effect
    c.invalidate(pageProvider);
    // The rebuild watches course 2 and no longer course 1. Course 1 then has no watcher and goes
    // at the next turn.
    EXPECT_EQ(c.read(pageProvider), "course 2");
    turn();
    EXPECT_FALSE(c.contains(courseTitleFamily(1)));
    EXPECT_TRUE(c.contains(courseTitleFamily(2)));
}

TEST_F(Journal, KeepAliveFamilyMembersStay) {
    {
        ProviderContainer c;
        EXPECT_EQ(c.read(quizFamily(3)), "quiz 3");
        turn();
        EXPECT_TRUE(c.contains(quizFamily(3)));
        EXPECT_TRUE(log.empty());
    }
    // The member outlasts the turn without a watcher, but not its container, whose destruction
    // releases it.
    EXPECT_EQ(log, (std::vector<std::string>{"release quiz 3"}));
}

TEST(Container, UnboundPortThrowsItsNameOnEveryRead) {
    ProviderContainer c;
    // The second pass shows that the first failure was not kept as a value: the read throws the
    // same error again.
    for (int i = 0; i < 2; ++i) {
        try {
            c.read(cartRepositoryProvider);
            FAIL() << "read of an unbound port succeeded";
        } catch (const UnimplementedError& e) {
            EXPECT_STREQ(e.what(), "override cartRepositoryProvider in the app composition root");
        }
    }
    EXPECT_FALSE(c.contains(cartRepositoryProvider));
}

TEST(Container, OverridesByValueAndByFactory) {
    sourceValue = 1;
    auto repo = std::make_shared<NamedRepo>("api");
    // Replaces a port by a fixed value, a provider by another factory, and a whole family by one
    // factory for all ids. The replacement for doubled still watches source, so invalidation keeps
    // reaching it.
    ProviderContainer c({
        cartRepositoryProvider.overrideWithValue(repo),
        doubledProvider.overrideWith([](Ref& ref) { return ref.watch(sourceProvider) + 100; }),
        courseTitleFamily.overrideWith(
            [](Ref&, const int& id) { return QStringLiteral("fake %1").arg(id); }),
    });
    EXPECT_EQ(c.read(cartRepositoryProvider), repo);
    EXPECT_EQ(c.read(cartRepositoryProvider)->name(), "api");
    // 1 + 100 is 101. Label's own factory is unchanged and watches doubled as before, yet gets the
    // overriding result.
    EXPECT_EQ(c.read(labelProvider), "101") << "dependents see the override";
    sourceValue = 2;
    c.invalidate(sourceProvider);
    EXPECT_EQ(c.read(labelProvider), "102") << "an overriding factory is rebuilt like any";
    EXPECT_EQ(c.read(courseTitleFamily(4)), "fake 4");

    ProviderContainer plain;
    // With sourceValue now 2 the original factory gives 2 * 2, where the overridden container
    // gives 102.
    EXPECT_EQ(plain.read(labelProvider), "4") << "overrides belong to their container";
    // Two overrides of one provider are refused in the constructor, so neither silently wins.
    EXPECT_THROW(ProviderContainer(
                     {sourceProvider.overrideWithValue(1), sourceProvider.overrideWithValue(2)}),
                 std::logic_error);
}

TEST_F(Journal, ContainerReleasesValuesNewestFirst) {
    sourceValue = 1;
    {
        ProviderContainer c;
        c.read(labelProvider);
        c.read(courseTitleFamily(9));
        log.clear();
    }
    // Builds finish from the inside out: source, doubled, label, then course 9. Releasing in
    // reverse lets go of each value before the ones it watches.
    EXPECT_EQ(log, (std::vector<std::string>{"release course 9", "release label", "release doubled",
                                             "release source"}));
}

namespace {

int attempts = 0;
// Watches source before it throws, so the first build fails with a dependency already recorded.
const Provider<int> flakyProvider{"flakyProvider", [](Ref& ref) {
                                      ref.watch(sourceProvider);
                                      if (++attempts == 1) {
                                          throw std::runtime_error("first build fails");
                                      }
                                      return attempts;
                                  }};
// loopA's lambda names loopB before its definition, and extern makes this a declaration only. Both
// objects exist by the time a read runs the lambdas.
extern const Provider<int> loopB;
const Provider<int> loopA{"loopA", [](Ref& ref) { return ref.watch(loopB); }};
const Provider<int> loopB{"loopB", [](Ref& ref) { return ref.watch(loopA); }};

} // namespace

TEST(Container, AFailedBuildIsRetriedAndACycleIsRefused) {
    attempts = 0;
    ProviderContainer c;
    EXPECT_THROW(c.read(flakyProvider), std::runtime_error);
    EXPECT_FALSE(c.contains(flakyProvider));
    // The failed build left no value behind, so this read runs the factory again and attempts
    // reaches 2.
    EXPECT_EQ(c.read(flakyProvider), 2);
    // loopA asks for loopB, which asks for loopA while it is still being built. That ends in an
    // exception instead of endless recursion.
    EXPECT_THROW(c.read(loopA), std::logic_error);
}

#include "container_test.moc"

TEST(Container, OptionalPortsYieldTheirDefaultAndPortsMayWordTheirMessage) {
    static const auto optional = Provider<std::shared_ptr<int>>::withDefault("optional");
    static const auto limit = Provider<int>::withDefault("limit", 20);
    static const auto worded = Provider<int>::port("worded", "override worded elsewhere");
    ProviderContainer c({limit.overrideWithValue(200)});
    // Without a second argument the default is an empty value, here a null pointer, and reading it
    // does not throw as an unbound port does.
    EXPECT_EQ(c.read(optional), nullptr);
    EXPECT_EQ(c.read(limit), 200);
    try {
        c.read(worded);
        FAIL();
    } catch (const UnimplementedError& e) {
        EXPECT_STREQ(e.what(), "override worded elsewhere");
    }
}
