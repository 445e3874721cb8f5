/*
 * Tests the courses and certificates controllers, certificate downloads and the profile's texts
 * and tabs without a service. The fake repositories hand out queued answers and can hold them at a
 * gate, so a test can look at the state while a read is pending and then open the gate. The
 * controllers come from a container whose repository providers are overridden, or left unbound to
 * test that case.
 */
#include "zuvo_core/src/checked_file.h"
#include "zuvo_feature_profile/src/certificates_controller.h"
#include "zuvo_feature_profile/src/certificates_providers.h"
#include "zuvo_feature_profile/src/my_courses_controller.h"
#include "zuvo_feature_profile/src/profile_copy.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <deque>

namespace {

using namespace zuvo::feature::profile;
using zuvo::core::Err;
using zuvo::core::Ok;
using zuvo::core::Result;
using zuvo::domain::Certificate;
using zuvo::domain::EnrolledCourses;
using zuvo::domain::MyCoursesFilter;
using zuvo::state::ProviderContainer;

using zuvo::testing::Gate;

// Suspends only when `hold` is set. The flag is copied at the call, so clearing it later does not
// release a read that already waits; opening the gate does.
QCoro::Task<> passThrough(Gate& gate, bool hold) {
    if (hold) {
        co_await gate.wait();
    }
}

class FakeCourses final : public zuvo::data::MyCoursesRepository {
public:
    std::deque<Result<EnrolledCourses>> answers;
    QStringList asked;
    bool hold = false;
    Gate gate;

    // The filter is recorded and the answer chosen before the wait, so changing `answers` during a
    // held read does not alter that read. The last answer stays in the queue and serves all later
    // calls; a test must queue at least one, as front() needs a non-empty queue.
    zuvo::data::Outcome<EnrolledCourses> enrolled(MyCoursesFilter filter) override {
        asked.append(filter.name());
        auto answer = answers.front();
        if (answers.size() > 1) {
            answers.pop_front();
        }
        co_await passThrough(gate, hold);
        co_return answer;
    }
};

class FakeCertificates final : public zuvo::data::CertificateRepository {
public:
    std::deque<Result<QList<Certificate>>> answers;
    int calls = 0;
    bool hold = false;
    Gate gate;

    // Follows the same queue rule as FakeCourses. The call is counted before the wait, so a held
    // read is already in `calls`.
    zuvo::data::Outcome<QList<Certificate>> certificates() override {
        ++calls;
        auto answer = answers.front();
        if (answers.size() > 1) {
            answers.pop_front();
        }
        co_await passThrough(gate, hold);
        co_return answer;
    }
    // What a download answers; none: saved.
    zuvo::core::FailurePtr downloadFailure;
    // Writes no file; only the outcome matters to the tests.
    zuvo::data::Outcome<void> download(QString, QString) override {
        if (downloadFailure) {
            co_return Err{downloadFailure};
        }
        co_return Ok{};
    }
};

// A downloads folder that gives a free path, or fails with `failure`.
class FakeSink final : public zuvo::data::AttachmentSink {
public:
    std::function<void()> failure;
    QCoro::Task<QString> pathFor(QString fileName) override {
        // The hook reports by throwing; inside a coroutine the exception is kept and thrown again
        // where the caller awaits the path.
        if (failure) {
            failure();
        }
        co_return QStringLiteral("/tmp/") + fileName;
    }
    QCoro::Task<bool> reveal(QString) override { co_return false; }
};

using zuvo::testing::settle;

// The counts are given apart from the slugs, so a list of one course can still claim five in all.
// Only the slug of each course is filled in.
EnrolledCourses courses(int all, int learning, int completed, QStringList slugs) {
    EnrolledCourses e;
    e.counts = {all, learning, completed};
    for (const QString& s : slugs) {
        zuvo::domain::EnrolledCourse c;
        c.slug = s;
        e.items.append(c);
    }
    return e;
}

TEST(ProfileCopyWatched, HoursRoundHalfAwayAndAnyMinuteIsAnHour) {
    struct Case {
        int course, watched;
        const char* text;
    };
    // The course's minutes come first here, but the text puts the watched hours first. {125, 45}
    // gives 1 of 2: 45 minutes count as a full hour and 125 / 60 is about 2.08. {150, 68} gives 1
    // of 3, as 2.5 rounds up and 1.13 rounds down.
    const Case cases[] = {
        {30, 0, "۰ از ۱ ساعت"},   {45, 0, "۰ از ۱ ساعت"},      {125, 45, "۱ از ۲ ساعت"},
        {150, 68, "۱ از ۳ ساعت"}, {89, 59, "۱ از ۱ ساعت"},     {90, 90, "۲ از ۲ ساعت"},
        {0, 0, "۰ از ۰ ساعت"},    {600, 600, "۱۰ از ۱۰ ساعت"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProfileCopy::watched(c.course, c.watched), QString::fromUtf8(c.text))
            << c.course << " " << c.watched;
    }
}

class MyCoursesTest : public ::testing::Test {
protected:
    // The cast to the base class gives the override the pointer type that the provider is declared
    // with.
    MyCoursesTest()
        : repo(std::make_shared<FakeCourses>()),
          container({myCoursesRepositoryProvider.overrideWithValue(
              std::shared_ptr<zuvo::data::MyCoursesRepository>(repo))}) {}
    // Declared before the container because members are initialised in this order and the
    // container's initialiser uses the fake.
    std::shared_ptr<FakeCourses> repo;
    ProviderContainer container;
};

TEST_F(MyCoursesTest, FirstReadIsAllAndTheSameFilterAsksNothing) {
    repo->answers = {Result<EnrolledCourses>(Ok{courses(5, 3, 2, {"a", "b"})})};
    auto list = container.read(myCoursesProvider);
    // Reading the provider only queues the first read, so the state is still the default one,
    // which is loading.
    EXPECT_TRUE(list->state().loading);
    settle();
    EXPECT_EQ(repo->asked, QStringList{"all"});
    EXPECT_EQ(list->state().courses.size(), 2);
    // The row model is checked apart from the state, as both must carry the same courses.
    ASSERT_EQ(list->courses()->count(), 2);
    EXPECT_EQ(list->courses()->rows().at(1).slug, "b");
    EXPECT_EQ(list->state().counts.completed, 2);
    // All is the filter already shown, so select() returns without a read and `asked` keeps its
    // single entry.
    zuvo::testing::waitFor(list->select(MyCoursesFilter::all));
    EXPECT_EQ(repo->asked, QStringList{"all"});
}

TEST_F(MyCoursesTest, AnotherTabKeepsTheCountsWhileItLoadsAndAfterAFailure) {
    repo->answers = {Result<EnrolledCourses>(Ok{courses(5, 3, 2, {"a"})})};
    auto list = container.read(myCoursesProvider);
    settle();
    // Set after the first read has finished, so only the second one is held.
    repo->hold = true;
    // Replaces the queue; otherwise the single success left in it would be answered again.
    repo->answers = {Result<EnrolledCourses>(Err{zuvo::core::ServerUnreachable::make()})};
    auto selecting = list->select(MyCoursesFilter::completed);
    EXPECT_TRUE(list->state().loading);
    // The former filter's courses go at once, before the answer, while the counts stay because
    // they cover all three filters.
    EXPECT_TRUE(list->state().courses.isEmpty());
    EXPECT_EQ(list->courses()->count(), 0);
    EXPECT_EQ(list->state().counts.all, 5);
    repo->gate.open();
    settle();
    EXPECT_EQ(repo->asked, (QStringList{"all", "completed"}));
    // The filter stays on the tab that failed, so refresh() would ask for completed again and not
    // go back to all.
    EXPECT_EQ(list->state().filter, MyCoursesFilter::completed);
    EXPECT_NE(list->state().failure, nullptr);
    EXPECT_EQ(list->state().counts.learning, 3);
    // An unreachable service must not be taken for an ended session, although both arrive as
    // failures.
    EXPECT_FALSE(list->state().sessionExpired());
}

class CertificatesTest : public ::testing::Test {
protected:
    std::shared_ptr<FakeCertificates> repo = std::make_shared<FakeCertificates>();
};

TEST_F(CertificatesTest, WithoutARepositoryTheListIsEmptyAndNothingIsAsked) {
    // Nothing is overridden, so no repository is bound; the controller must end in a finished,
    // empty state without a failure.
    ProviderContainer container;
    auto certificates = container.read(certificatesProvider);
    settle();
    EXPECT_FALSE(certificates->state().loading);
    EXPECT_TRUE(certificates->state().items.isEmpty());
    EXPECT_EQ(certificates->state().failure, nullptr);
}

TEST_F(CertificatesTest, ARetryShowsLoadingEmptyThenTheNewOutcome) {
    ProviderContainer container({certificateRepositoryProvider.overrideWithValue(
        std::shared_ptr<zuvo::data::CertificateRepository>(repo))});
    const auto expired = zuvo::core::SessionExpired::make();
    Certificate revoked;
    revoked.serial = "VA-1";
    revoked.courseTitle = "الف";
    revoked.revoked = true;
    Certificate issued;
    issued.serial = "VA-2";
    issued.courseTitle = "ب";
    // The first read takes the failure off the queue, which leaves the list for the retry.
    repo->answers = {Result<QList<Certificate>>(Err{expired}),
                     Result<QList<Certificate>>(Ok{QList<Certificate>{revoked, issued}})};
    auto certificates = container.read(certificatesProvider);
    settle();
    EXPECT_TRUE(certificates->state().sessionExpired());
    repo->hold = true;
    auto retry = certificates->refresh();
    // The retry clears the failure and shows loading while its answer is still held at the gate.
    EXPECT_TRUE(certificates->state().loading);
    EXPECT_EQ(certificates->state().failure, nullptr);
    repo->gate.open();
    settle();
    EXPECT_EQ(certificates->state().items.size(), 2);
    ASSERT_EQ(certificates->items()->count(), 2);
    // A revoked certificate stays in the list in its place; only issuedTitles(), checked next,
    // leaves it out.
    EXPECT_TRUE(certificates->items()->rows().at(0).revoked);
    EXPECT_EQ(certificates->state().issuedTitles(), QStringList{"ب"});
}

TEST_F(CertificatesTest, AnAnswerAfterTheResetIsDropped) {
    ProviderContainer container({certificateRepositoryProvider.overrideWithValue(
        std::shared_ptr<zuvo::data::CertificateRepository>(repo))});
    Certificate c;
    c.serial = "VA-9";
    repo->answers = {Result<QList<Certificate>>(Ok{QList<Certificate>{c}})};
    // Set before the provider is read, so the first answer is still pending when the container
    // drops the controller.
    repo->hold = true;
    auto before = container.read(certificatesProvider);
    settle();
    // The container will make a new controller on the next read, while `before` still reaches the
    // old one, so the late answer's effect on it can be checked.
    container.invalidate(certificatesProvider);
    repo->gate.open();
    settle();
    EXPECT_TRUE(before->state().items.isEmpty()) << "another account's answer";
    // Still loading shows that the answer was dropped whole and not stored as an empty list.
    EXPECT_TRUE(before->state().loading);
    repo->hold = false;
    auto after = container.read(certificatesProvider);
    settle();
    // One call from each controller: the held one whose answer was dropped, and the new one.
    EXPECT_EQ(repo->calls, 2);
    EXPECT_EQ(after->state().items.size(), 1);
}

// A certificate that cannot be saved says why: a full disk or an unusable folder, whether the
// folder could not be made or the file could not be written, not that something unexpected
// happened.
TEST_F(CertificatesTest, ASaveThatFailsSaysWhy) {
    using zuvo::core::StorageError;
    using zuvo::core::WriteError;
    Certificate c;
    c.serial = "VA-9";
    c.courseTitle = "مبانی";
    c.pdfUrl = QStringLiteral("https://example.test/c.pdf");
    // Each case fails at one point: `folder` throws when the path is asked for, while `download`
    // is the failure the repository answers with. `said` is the message expected for it.
    struct Case {
        const char* name;
        std::function<void()> folder;
        zuvo::core::FailurePtr download;
        QString said;
    };
    const Case cases[] = {
        {"no room for the folder",
         [] { throw StorageError(WriteError::diskFull, "full"); },
         {},
         zuvo::core::writeErrorMessage(WriteError::diskFull)},
        {"a file where the folder goes",
         [] { throw StorageError(WriteError::folderUnusable, "file"); },
         {},
         zuvo::core::writeErrorMessage(WriteError::folderUnusable)},
        {"no room for the file",
         {},
         zuvo::core::storageFailure(WriteError::diskFull),
         zuvo::core::writeErrorMessage(WriteError::diskFull)},
        {"no folder named",
         [] { throw std::runtime_error("no folder"); },
         {},
         zuvo::core::UnknownFailure::make()->message()},
    };
    // The first three cases carry a write error, whose own message must come through. The last
    // throws an ordinary runtime_error with no such reason, so the general message is expected.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        auto sink = std::make_shared<FakeSink>();
        sink->failure = k.folder;
        repo->downloadFailure = k.download;
        bool saved = false;
        // Made anew for each case, so an error left by one cannot satisfy the checks of the next.
        CertificateDownloads downloads(repo, sink, {}, [&](const QString&) { saved = true; });
        zuvo::testing::waitFor(downloads.download(c));
        EXPECT_FALSE(saved);
        // The error is tied to its certificate by serial.
        EXPECT_EQ(downloads.errorSerial(), "VA-9");
        EXPECT_EQ(downloads.errorMessage(), k.said);
        // A failed download must also leave the set of running ones, or the certificate would stay
        // marked as in progress.
        EXPECT_TRUE(downloads.downloading().isEmpty());
    }
}

} // namespace

// Checks that text of spaces counts as blank just as a missing value does, and that real text is
// trimmed.
TEST(ProfileCopyHero, NameAndSubtitleFallBackOnBlanks) {
    EXPECT_EQ(ProfileCopy::displayName(QStringLiteral("  سارا احمدی ")),
              QStringLiteral("سارا احمدی"));
    EXPECT_EQ(ProfileCopy::displayName(QStringLiteral("   ")), QStringLiteral("هنرجوی زوو"));
    EXPECT_EQ(ProfileCopy::displayName(std::nullopt), QStringLiteral("هنرجوی زوو"));

    // 1403-01-15 in the Persian calendar.
    const QDateTime since(QDate(2024, 4, 3), QTime(12, 0));
    EXPECT_EQ(ProfileCopy::subtitle(since, QStringLiteral(" طلایی ")),
              QStringLiteral("طلایی · عضویت از فروردین ۱۴۰۳"));
    // Without a date the membership part goes together with its separator, so no dot is left at
    // the end.
    EXPECT_EQ(ProfileCopy::subtitle(std::nullopt, QStringLiteral("طلایی")),
              QStringLiteral("طلایی"));
    EXPECT_EQ(ProfileCopy::subtitle(std::nullopt, QStringLiteral("  ")), QStringLiteral("هنرجو"));
}

TEST(ProfileTabsOf, UnknownOrMissingKeysOpenTheBadges) {
    using T = zuvo::feature::profile::ProfileTab;
    using zuvo::feature::profile::ProfileTabs;
    EXPECT_EQ(ProfileTabs::of(std::nullopt), T::badges);
    // An empty key is present but matches no row, a different path from the missing key above,
    // which must not be dereferenced.
    EXPECT_EQ(ProfileTabs::of(QString()), T::badges);
    EXPECT_EQ(ProfileTabs::of(QStringLiteral("x")), T::badges);
    EXPECT_EQ(ProfileTabs::of(QStringLiteral("notifications")), T::notifications);
    // The round trip goes through both lookups, by search and by position, so it fails if the
    // table's rows leave the enum's order at this tab.
    EXPECT_EQ(ProfileTabs::key(ProfileTabs::of(QStringLiteral("appearance"))),
              QStringLiteral("appearance"));
}
