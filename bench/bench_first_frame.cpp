// Time to the first frame and memory at rest: an empty QML window against the
// program's main window, each started as a fresh child process, alternating, ten times.
// Reports the median time from main() to the first frameSwapped, the resident memory after
// three seconds idle, and how many frames each drew in those three seconds. A third child,
// a window showing one Persian line in the program's fonts, shows what any text costs.
#include "zuvo_desktop/src/app/desktop_app.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_dashboard/src/banner_providers.h"
#include "zuvo_feature_dashboard/src/home_providers.h"
#include "zuvo_feature_profile/src/achievements_providers.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_settings/src/appearance_providers.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

const auto startedAt = std::chrono::steady_clock::now();

long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').first().toLong();
        }
    }
    return -1;
}

// No palette chosen and nothing remembered: the default look.
class NoAppearance : public zuvo::data::AppearanceStore {
public:
    std::optional<QString> paletteId() const override { return std::nullopt; }
    QCoro::Task<> choosePalette(QString) override { co_return; }
    std::optional<QString> appliedServerPaletteId() const override { return std::nullopt; }
    QCoro::Task<> rememberServerPalette(std::optional<QString>) override { co_return; }
};

// Nothing stored: signed out.
class NoTokens : public zuvo::api::TokenStore {
public:
    QCoro::Task<std::optional<QString>> readAccessToken() override { co_return std::nullopt; }
    QCoro::Task<std::optional<QString>> readRefreshToken() override { co_return std::nullopt; }

protected:
    QCoro::Task<> storePair(QString, QString) override { co_return; }
    QCoro::Task<> erasePair() override { co_return; }
};

// The demo learner's dashboard, answered at once.
class DemoHome : public zuvo::data::HomeRepository {
public:
    zuvo::data::Outcome<zuvo::domain::HomeSummary> home() override {
        namespace d = zuvo::domain;
        d::HomeSummary s;
        s.continueLearning =
            d::ContinueLearning{QStringLiteral("soldering-repair"),
                                QStringLiteral("تعمیر برد و لحیم‌کاری"),
                                std::nullopt,
                                45,
                                101,
                                QStringLiteral("تعویض خازن‌های برد")};
        s.dailyGoal = {18, 30, 1, false, 60};
        s.streak = {4, 11, true, {true, true, true, true, false, false, false}};
        s.upcomingWorkshop = d::UpcomingWorkshop{12, QStringLiteral("کارگاه زنده"),
                                                 QDateTime::currentDateTime().addSecs(1142), false};
        s.stats = {3, 46, 2, 250000};
        for (int i = 0; i < 12; ++i) {
            const QString slug = QStringLiteral("course-%1").arg(i);
            const QString title = QStringLiteral("دورهٔ ") + slug;
            if (i < 3) {
                s.recommended.append({i, slug, title, i == 0 ? 0 : 1900000, std::nullopt, 12,
                                      std::nullopt, std::nullopt, title});
                s.enrolled.append({slug, title, i * 45, i == 1});
                s.blog.append({slug, title, std::nullopt, 7, i == 0});
            }
            if (i < 5) {
                s.shop.append({i, slug, title, std::nullopt, 890000, std::nullopt});
            }
            if (i < 4) {
                s.activity.append({QStringLiteral("check_circle"), QStringLiteral("success"), title,
                                   QDateTime::currentDateTime().addSecs(-7200 * (i + 1))});
            }
            s.popular.append({i, slug, title, std::nullopt, 12000 - i * 800});
        }
        co_return zuvo::core::Ok{s};
    }
};

class DemoBanners : public zuvo::data::BannerRepository {
public:
    zuvo::data::Outcome<QList<zuvo::domain::CampaignBanner>> banners(QString placement) override {
        co_return zuvo::core::Ok{QList<zuvo::domain::CampaignBanner>{
            {1, placement, QStringLiteral("جشنوارهٔ زمستانه"), std::nullopt,
             QStringLiteral("zuvo://courses/robotics-intro"), std::nullopt}}};
    }
};

// The demo learner's seven badges, four earned, and a streak week with a partial day.
class DemoAchievements : public zuvo::data::AchievementRepository {
public:
    zuvo::data::Outcome<zuvo::domain::BadgeBoard> badges() override {
        zuvo::domain::BadgeBoard board;
        for (int i = 0; i < 7; ++i) {
            zuvo::domain::AchievementBadge b;
            b.key = QStringLiteral("badge-%1").arg(i);
            b.title = QStringLiteral("نشان ") + b.key;
            b.target = 5;
            b.icon = QStringLiteral("workspace_premium");
            b.tint = QStringLiteral("primary");
            b.earned = i < 4;
            b.progress = i < 4 ? 5 : 2;
            b.available = i != 6;
            board.badges.append(b);
        }
        board.earnedCount = 4;
        board.total = 7;
        co_return zuvo::core::Ok{board};
    }
    zuvo::data::Outcome<zuvo::domain::StreakDetail> streak() override {
        zuvo::domain::StreakDetail d;
        d.currentDays = 4;
        d.longestDays = 11;
        d.isLive = true;
        d.goalMinutes = 30;
        for (int i = 0; i < 7; ++i) {
            d.week.append({i, i < 4 ? 35 : (i == 4 ? 10 : 0), i < 5 ? 1 : 0, i<4, i == 4, i> 4});
        }
        co_return zuvo::core::Ok{d};
    }
    zuvo::data::Outcome<int> setGoal(int minutes) override { co_return zuvo::core::Ok{minutes}; }
};

zuvo::domain::UserProfile demoLearner() {
    zuvo::domain::UserProfile p;
    p.id = QStringLiteral("demo");
    p.mobile = QStringLiteral("09120000000");
    p.profileCompleted = true;
    p.name = QStringLiteral("سارا احمدی");
    return p;
}

enum class Side { Empty, OneLine, Main };

int child(Side side, int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    }
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
    // The shell around the demo dashboard, signed out.
    zuvo::state::ProviderContainer container(
        {zuvo::desktop::routerProvider.overrideWith(
             [](zuvo::state::Ref& ref) -> std::shared_ptr<zuvo::desktop::Navigation> {
                 // With the container, so the page's screen model loads the demo summary.
                 return std::make_shared<zuvo::desktop::DesktopRouter>(
                     QStringLiteral("/dashboard"),
                     std::make_shared<zuvo::desktop::SessionController>(
                         std::make_shared<NoTokens>()),
                     ref);
             }),
         zuvo::feature::settings::appearanceStoreProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::AppearanceStore>(std::make_shared<NoAppearance>())),
         zuvo::feature::dashboard::homeRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::HomeRepository>(std::make_shared<DemoHome>())),
         zuvo::feature::dashboard::bannerRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::BannerRepository>(std::make_shared<DemoBanners>())),
         // The learner's profile, so the badge board loads instead of its skeleton.
         zuvo::feature::profile::profileUserProvider.overrideWithValue(
             std::optional<zuvo::domain::UserProfile>(demoLearner())),
         zuvo::feature::profile::achievementRepositoryProvider.overrideWithValue(
             std::shared_ptr<zuvo::data::AchievementRepository>(
                 std::make_shared<DemoAchievements>()))});
    std::unique_ptr<zuvo::desktop::DesktopApp> root;
    if (side == Side::Main) {
        zuvo::desktop::installFontsAndDirection();
        window = zuvo::desktop::loadRootView(engine);
        root = std::make_unique<zuvo::desktop::DesktopApp>(container);
        window->setProperty("app", QVariant::fromValue(root.get()));
    } else if (side == Side::OneLine) {
        zuvo::desktop::installFontsAndDirection();
        engine.loadData(QStringLiteral("import QtQuick\nimport QtQuick.Window\n"
                                       "Window { color: \"white\"; Text { text: \"%1\" } }")
                            .arg(QStringLiteral("داشبورد"))
                            .toUtf8());
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    } else {
        // The bare baseline: an empty QML window through the same kind of engine.
        engine.loadData("import QtQuick\nimport QtQuick.Window\nWindow { color: \"white\" }");
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    }
    if (!window) {
        return 1;
    }
    window->resize(1380, 868);
    bool first = true;
    int idleFrames = 0;
    QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        if (!first) {
            ++idleFrames;
            return;
        }
        first = false;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - startedAt)
                .count();
        std::printf("frame %.2f\n", ms);
        std::fflush(stdout);
        if (side == Side::OneLine) {
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(3000, &app, [&idleFrames] {
            std::printf("rss %ld\nidle %d\n", residentKilobytes(), idleFrames);
            QCoreApplication::exit(0);
        });
    });
    window->show();
    return app.exec();
}

struct Sample {
    double frameMs = -1;
    long rssKb = -1;
    int idleFrames = -1;
};

Sample run(const QString& program, const QString& mode) {
    QProcess p;
    p.start(program, {QStringLiteral("--child"), mode});
    p.waitForFinished(30000);
    Sample s;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        if (line.startsWith("frame ")) {
            s.frameMs = line.mid(6).toDouble();
        } else if (line.startsWith("rss ")) {
            s.rssKb = line.mid(4).toLong();
        } else if (line.startsWith("idle ")) {
            s.idleFrames = line.mid(5).toInt();
        }
    }
    return s;
}

template <typename T> T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? T{} : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && QByteArray(argv[1]) == "--child") {
        const QByteArray side = argv[2];
        return child(side == "main"   ? Side::Main
                     : side == "line" ? Side::OneLine
                                      : Side::Empty,
                     argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QString program = QCoreApplication::applicationFilePath();
    std::vector<double> emptyMs, lineMs, mainMs;
    std::vector<long> emptyRss, mainRss;
    std::vector<int> emptyIdle, mainIdle;
    constexpr int runs = 10;
    for (int i = 0; i < runs; ++i) {
        const Sample e = run(program, QStringLiteral("empty"));
        const Sample l = run(program, QStringLiteral("line"));
        const Sample m = run(program, QStringLiteral("main"));
        if (e.frameMs < 0 || l.frameMs < 0 || m.frameMs < 0) {
            std::fprintf(stderr, "bench_first_frame: a child run showed no frame\n");
            return 1;
        }
        emptyMs.push_back(e.frameMs);
        lineMs.push_back(l.frameMs);
        mainMs.push_back(m.frameMs);
        emptyRss.push_back(e.rssKb);
        mainRss.push_back(m.rssKb);
        emptyIdle.push_back(e.idleFrames);
        mainIdle.push_back(m.idleFrames);
    }
    const double e = median(emptyMs);
    const double l = median(lineMs);
    const double m = median(mainMs);
    const long er = median(emptyRss);
    const long mr = median(mainRss);
    std::printf("medians of %d runs each\n", runs);
    std::printf(
        "first frame: empty window %.1f ms, main window %.1f ms, ratio %.2f (goal <= 1.3)\n", e, m,
        m / e);
    std::printf("one Persian line in the program's fonts: %.1f ms, ratio %.2f\n", l, l / e);
    std::printf("resident after 3 s idle: empty %.1f MB, main %.1f MB, +%.1f MB (goal <= +60)\n",
                er / 1024.0, mr / 1024.0, (mr - er) / 1024.0);
    std::printf("frames drawn in those 3 s: empty %d, main %d\n", median(emptyIdle),
                median(mainIdle));
    return 0;
}
