/*
 * Drives the update gate with a scripted version repository and a recording launcher, both
 * injected as provider overrides, and checks when it asks for a verdict and what it then shows. A
 * gate begins checking once it is built on a container, and the answer arrives through the Qt
 * event loop, so the gate tests spin the loop before they read its flags. Opening the update runs
 * from the gate through the overridden launcher into openExternal, and a link that gets through
 * ends up in the recorder's list.
 */
#include "zuvo_desktop/src/gate/version_gate.h"

#include "zuvo_desktop/src/platform/open_external.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_testing/support/wait_for.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <qcoro/qcorotimer.h>

using namespace zuvo::desktop;
using zuvo::domain::AppUpdateVerdict;
using zuvo::domain::AppVersionStatus;

namespace {

// Answers each check from `answers` in turn (the last one again when they run out); a check
// waits while `held`.
class FakeVersionRepository final : public zuvo::data::AppVersionRepository {
public:
    zuvo::data::Outcome<AppVersionStatus> check() override {
        // Counted before the wait, so a test can see that a check has begun while it is still
        // held.
        ++calls;
        while (held) {
            co_await QCoro::sleepFor(std::chrono::milliseconds(5));
        }
        // The first call takes index 0; with two answers, a third call takes index 1 again. An
        // empty list would give index -1, so `answers` must be filled before a check can run.
        const auto answer = answers.at(std::min<qsizetype>(calls - 1, answers.size() - 1));
        co_return answer;
    }
    QList<zuvo::core::Result<AppVersionStatus>> answers;
    int calls = 0;
    bool held = false;
};

class UrlRecorder final : public UrlLauncher {
public:
    bool launch(const QUrl& url) override {
        launched << url.toString();
        return true;
    }
    QStringList launched;
};

// Takes the link before the notes, while the struct it fills has the notes before the link.
AppVersionStatus status(AppUpdateVerdict verdict, std::optional<QString> url = std::nullopt,
                        std::optional<QString> notes = std::nullopt) {
    return {verdict, std::move(notes), std::move(url)};
}

// Runs the event loop until `done` holds, asking every 5 ms, or until `ms` has passed. It does not
// tell which of the two happened, so callers check the condition again afterwards. With a
// predicate that stays false it is a plain wait.
void spinUntil(const std::function<bool()>& done, int ms = 2000) {
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done()) {
            loop.quit();
        }
    });
    tick.start(5);
    // Tied to the loop object, so a leftover timeout dies with it when the function returns early.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    if (!done()) {
        loop.exec();
    }
}

class VersionGate : public ::testing::Test {
protected:
    // Takes `repository` and `launcher` as they are at the call, so a test that replaces one must
    // do so first. The six-hour default keeps a second check out of a test's short run.
    std::unique_ptr<zuvo::state::ProviderContainer>
    containerFor(QString version, std::chrono::milliseconds recheck = std::chrono::hours(6)) {
        return std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
            appBuildVersionProvider.overrideWithValue(std::move(version)),
            appVersionRepositoryProvider.overrideWithValue(
                std::shared_ptr<zuvo::data::AppVersionRepository>(repository)),
            appVersionRecheckProvider.overrideWithValue(recheck),
            updateLauncherProvider.overrideWithValue(
                UpdateLauncher([launcher = launcher](QString link) {
                    return openExternal(std::move(link), launcher);
                })),
        });
    }

    std::shared_ptr<FakeVersionRepository> repository = std::make_shared<FakeVersionRepository>();
    std::shared_ptr<UrlRecorder> launcher = std::make_shared<UrlRecorder>();
};

} // namespace

TEST(StampedVersion, OnlyAsciiMajorMinorPatchWithAnOptionalBuildNumber) {
    // 0.0.0+0 has the right shape and still counts as unstamped. The Persian and Arabic digits
    // would pass a test such as QChar::isDigit, and the trailing newline would pass a pattern that
    // ends in a plain `$`.
    const std::pair<const char*, bool> cases[] = {
        {"1.0.0", true},   {"1.0.0+1", true},     {"12.30.4+567", true},   {"0.0.0+0", false},
        {"1.0", false},    {"1.0.0-beta", false}, {"1.0.0+", false},       {"1.0.0+1a", false},
        {"۱.۰.۰", false},  {"١.٠.٠", false},      {"version", false},      {"", false},
        {" 1.0.0", false}, {"1.0.0\n", false},    {"1.0.0\n2.0.0", false},
    };
    for (const auto& [text, stamped] : cases) {
        EXPECT_EQ(isStampedVersion(QString::fromUtf8(text)), stamped) << text;
    }
}

TEST_F(VersionGate, AnUnstampedBuildIsNeverCheckedAndShowsTheChild) {
    for (const char* version : {"0.0.0+0", "1.0", "1.0.0-beta", "۱.۰.۰", "version"}) {
        auto container = containerFor(QString::fromUtf8(version), std::chrono::milliseconds(10));
        DesktopVersionGate gate(*container);
        // 40 ms is room for several 10 ms intervals, so a count of zero rules out repeated checks
        // as well as the first.
        spinUntil([] { return false; }, 40);
        EXPECT_EQ(repository->calls, 0) << version;
        EXPECT_FALSE(gate.updateAvailable());
        EXPECT_FALSE(gate.updateRequired());
    }
}

TEST_F(VersionGate, AStampedBuildIsCheckedAndAgainAfterTheIntervalKeepingTheValueMeanwhile) {
    zuvo::state::ProviderContainer defaults;
    EXPECT_EQ(defaults.read(appVersionRecheckProvider), std::chrono::seconds(21600));

    repository->answers = {
        zuvo::core::Ok{status(AppUpdateVerdict::updateAvailable, "https://example.com/download")},
        zuvo::core::Err{zuvo::core::sharedUnknownFailure()},
    };
    auto container = containerFor("1.0.0+1", std::chrono::milliseconds(60));
    DesktopVersionGate gate(*container);
    spinUntil([&] { return gate.updateAvailable(); });
    EXPECT_EQ(repository->calls, 1);
    EXPECT_TRUE(gate.hasLink());

    // The second check waits; the banner stays up until it ends, then a failure hides it.
    repository->held = true;
    // The count reaches 2 on entry to the held check, which is the moment the old value must still
    // be showing.
    spinUntil([&] { return repository->calls == 2; });
    EXPECT_EQ(repository->calls, 2);
    EXPECT_TRUE(gate.updateAvailable());
    repository->held = false;
    // Later checks get the same failure again, so the flag cannot come back while this waits.
    spinUntil([&] { return !gate.updateAvailable(); });
    EXPECT_FALSE(gate.updateAvailable());
    EXPECT_FALSE(gate.updateRequired());
}

TEST_F(VersionGate, RequiredWinsAndOnlyAWebLinkIsOpened) {
    // `hasLink` tells that a link was given, not that it will open: the ftp row has one and opens
    // nothing. Notes made of spaces count as none.
    struct Case {
        const char* name;
        AppVersionStatus answer;
        bool available;
        bool required;
        bool hasLink;
        bool hasNotes;
        QStringList opened;
    };
    const Case cases[] = {
        {"up to date",
         status(AppUpdateVerdict::upToDate, "https://example.com/d"),
         false,
         false,
         true,
         false,
         {"https://example.com/d"}},
        {"required",
         status(AppUpdateVerdict::updateRequired, "https://example.com/d", "بهبود"),
         false,
         true,
         true,
         true,
         {"https://example.com/d"}},
        {"no link", status(AppUpdateVerdict::updateAvailable), true, false, false, false, {}},
        {"ftp",
         status(AppUpdateVerdict::updateAvailable, "ftp://x", "   "),
         true,
         false,
         true,
         false,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new repository starts the count at 0 for each row and has to be in place before the
        // container is built.
        repository = std::make_shared<FakeVersionRepository>();
        repository->answers = {zuvo::core::Ok{c.answer}};
        launcher->launched.clear();
        auto container = containerFor("1.0.0");
        DesktopVersionGate gate(*container);
        spinUntil([&] { return repository->calls == 1; });
        // The count rises before the answer is delivered, so the gate gets 20 ms more to take it
        // in.
        spinUntil([] { return false; }, 20);
        EXPECT_EQ(gate.updateAvailable(), c.available);
        EXPECT_EQ(gate.updateRequired(), c.required);
        EXPECT_EQ(gate.hasLink(), c.hasLink);
        EXPECT_EQ(gate.hasNotes(), c.hasNotes);
        // Opening depends on the link and not on the verdict: the up-to-date row opens its link
        // too.
        gate.openUpdate();
        spinUntil([] { return false; }, 20);
        EXPECT_EQ(launcher->launched, c.opened);
    }
}
