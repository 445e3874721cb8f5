// The harness runs a QGuiApplication: QTest's key and mouse helpers must not assume widgets.
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/gate/version_gate.h"
#include "zuvo_desktop/src/providers/core_providers.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QQuickItem>
#include <QTest>

namespace {

using namespace zuvo::desktop;
using zuvo::domain::AppUpdateVerdict;
using zuvo::domain::AppVersionStatus;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Gives the same answer to every check and counts the checks, so a test can wait for one to happen
// and tell a repeated check from the first.
class OneAnswer final : public zuvo::data::AppVersionRepository {
public:
    explicit OneAnswer(AppVersionStatus answer) : answer_(std::move(answer)) {}
    zuvo::data::Outcome<AppVersionStatus> check() override {
        ++calls;
        co_return zuvo::core::Ok{answer_};
    }
    int calls = 0;

private:
    AppVersionStatus answer_;
};

// The gate over a page that counts Ctrl+K.
class GateScreens : public ScreenTest {
protected:
    GateScreens() : ScreenTest({&registerQmlModule}) {}

    // Builds the chain from the back: repository, container with its overrides, gate over the
    // container, and last the QML that binds to the gate. Returns the root once the first check
    // has been made and the scene has settled.
    QQuickItem* open(AppVersionStatus answer, QSize size = {1380, 868}) {
        repository = std::make_shared<OneAnswer>(std::move(answer));
        container =
            std::make_unique<zuvo::state::ProviderContainer>(std::vector<zuvo::state::Override>{
                appBuildVersionProvider.overrideWithValue(QStringLiteral("1.0.0+1")),
                appVersionRepositoryProvider.overrideWithValue(
                    std::shared_ptr<zuvo::data::AppVersionRepository>(repository)),
                updateLauncherProvider.overrideWithValue(
                    UpdateLauncher([links = launched](QString link) -> QCoro::Task<bool> {
                        // Records the link instead of opening it, and reports success. The list is
                        // shared with the fixture, so a test can read it after the click.
                        links->append(link);
                        co_return true;
                    })),
            });
        gate = std::make_unique<DesktopVersionGate>(*container);
        // The page's shortcut adds to a counter on the root, not on the page, so the count can be
        // read even when the page was not created.
        QQuickItem* root = harness.loadQml(R"(
import QtQuick
import Zuvo.Tokens
import Zuvo.Ui
import Zuvo.Desktop
VersionGate {
    id: root
    required property DesktopVersionGate model
    property int searches: 0
    gate: model
    content: Rectangle {
        objectName: "page"
        color: ZuvoTheme.neutral.page
        Shortcut {
            sequence: "Ctrl+K"
            onActivated: root.searches++
        }
        ZuvoLabel {
            x: 48
            y: 48
            width: parent.width - 96
            text: "صفحهٔ داشبورد"
            style: ZuvoTheme.text.headlineSmall
        }
    }
}
)",
                                           {{"model", QVariant::fromValue(gate.get())}}, size);
        // Waits up to a second for the check to start; settling afterwards lets the answer reach
        // the QML before a test looks at it.
        EXPECT_TRUE(QTest::qWaitFor([&] { return repository->calls > 0; }, 1000));
        harness.settle();
        return root;
    }
    QQuickItem* find(const char* name) { return harness.find(u8(name)); }
    // Visible alone is not enough: an item collapsed to zero size counts as not shown. A missing
    // item gives false as well, so tests that need real absence compare find() with nullptr.
    bool shown(const char* name) {
        QQuickItem* item = find(name);
        return item && item->isVisible() && item->width() > 0 && item->height() > 0;
    }
    // Returns the running total since the page was loaded, not the effect of this press alone.
    int searchesAfterCtrlK() {
        QTest::keyClick(&harness.window(), Qt::Key_K, Qt::ControlModifier);
        return harness.item()->property("searches").toInt();
    }
    // The page goes before the gate it reads.
    void TearDown() override {
        // Fixture members are destroyed only after TearDown, so loading an empty item here removes
        // the bindings while the gate still exists.
        harness.loadQml("import QtQuick\nItem {}");
        ScreenTest::TearDown();
    }

    // The gate is declared after the container it was built on, so it is destroyed first.
    // Reordering these members would break that.
    std::shared_ptr<QStringList> launched = std::make_shared<QStringList>();
    std::shared_ptr<OneAnswer> repository;
    std::unique_ptr<zuvo::state::ProviderContainer> container;
    std::unique_ptr<DesktopVersionGate> gate;
};

} // namespace

TEST_F(GateScreens, ANewerBuildShowsTheBannerAboveThePageUntilItIsClosed) {
    ASSERT_NE(open({AppUpdateVerdict::updateAvailable, u8("بهبود پخش ویدیو"),
                    u8("https://example.com/download")}),
              nullptr);
    ASSERT_TRUE(shown("updateBanner"));
    EXPECT_EQ(find("bannerText")->property("text").toString(),
              u8("نسخهٔ جدید برنامه منتشر شده است"));
    EXPECT_TRUE(shown("updateButton"));
    EXPECT_EQ(find("updateButton")->property("label").toString(), u8("به‌روزرسانی"));
    EXPECT_EQ(find("dismissButton")->property("label").toString(), u8("بستن"));
    QQuickItem* page = find("page");
    ASSERT_NE(page, nullptr);
    // The banner takes its own space: the page starts exactly at its lower edge instead of lying
    // under it.
    EXPECT_EQ(page->mapToScene({0, 0}).y(), find("updateBanner")->height());
    EXPECT_EQ(searchesAfterCtrlK(), 1);
    // A picture is expected only when the environment variable names a directory; then there is
    // one, for the single default width.
    EXPECT_EQ(harness.shoot(u8("update-banner")).size(),
              qEnvironmentVariableIsSet("ZUVO_SCREENS_DIR") ? 1 : 0);

    // The click goes to the inner pressable item, whose centre is mapped to the scene because
    // mouse events are sent to the window.
    QQuickItem* update = find("updateButton")->findChild<QQuickItem*>(u8("pressable"));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {},
                      update->mapToScene({update->width() / 2, update->height() / 2}).toPoint());
    harness.settle();
    EXPECT_EQ(*launched, QStringList{u8("https://example.com/download")});

    QQuickItem* dismiss = find("dismissButton")->findChild<QQuickItem*>(u8("pressable"));
    QTest::mouseClick(&harness.window(), Qt::LeftButton, {},
                      dismiss->mapToScene({dismiss->width() / 2, dismiss->height() / 2}).toPoint());
    harness.settle();
    EXPECT_FALSE(shown("updateBanner"));
    // The pointer was taken before the banner closed, so this also relies on the page remaining
    // the same item while it moves up to 0.
    EXPECT_EQ(page->mapToScene({0, 0}).y(), 0);

    // A later check with the same answer keeps it closed.
    container->invalidate(appVersionProvider);
    // Invalidating the provider has to lead to a second check. The scene is settled after it, so a
    // banner that came back would be there to be seen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return repository->calls == 2; }, 1000));
    harness.settle();
    EXPECT_EQ(repository->calls, 2);
    EXPECT_FALSE(shown("updateBanner"));
}

TEST_F(GateScreens, WithoutALinkTheBannerHasNoUpdateButton) {
    // The three values are the verdict, the notes and the link. Without a link there is nothing to
    // launch, yet the banner can still be closed.
    ASSERT_NE(open({AppUpdateVerdict::updateAvailable, std::nullopt, std::nullopt}), nullptr);
    EXPECT_TRUE(shown("updateBanner"));
    EXPECT_FALSE(shown("updateButton"));
    EXPECT_TRUE(shown("dismissButton"));
}

TEST_F(GateScreens, UpToDateShowsThePageAlone) {
    // A link is given on purpose: the verdict decides whether the banner appears, not the presence
    // of a link.
    ASSERT_NE(open({AppUpdateVerdict::upToDate, std::nullopt, u8("https://example.com/d")}),
              nullptr);
    EXPECT_EQ(find("updateBanner"), nullptr);
    EXPECT_TRUE(shown("page"));
    EXPECT_EQ(find("page")->mapToScene({0, 0}).y(), 0);
}

TEST_F(GateScreens, ARequiredUpdateShowsOnlyItsScreenAndNoShortcutOrPageIsReachable) {
    ASSERT_NE(open({AppUpdateVerdict::updateRequired, u8("بهبود پخش ویدیو"),
                    u8("https://example.com/download")}),
              nullptr);
    // The page is not merely hidden but absent, so its shortcut does not exist either and the
    // counter stays at 0.
    EXPECT_EQ(find("page"), nullptr);
    EXPECT_EQ(find("updateBanner"), nullptr);
    EXPECT_EQ(searchesAfterCtrlK(), 0);
    EXPECT_EQ(find("title")->property("text").toString(),
              u8("به‌روزرسانی لازم است"));
    EXPECT_EQ(find("body")->property("text").toString(),
              u8("این نسخه از برنامه دیگر "
                 "پشتیبانی نمی‌شود. برای ادامه، "
                 "نسخهٔ جدید را نصب کنید."));
    EXPECT_TRUE(shown("notesCard"));
    EXPECT_EQ(find("notes")->property("text").toString(), u8("بهبود پخش ویدیو"));
    // Plain text format means that any markup in the notes is displayed as typed characters
    // instead of being rendered.
    EXPECT_EQ(find("notes")->property("textFormat").toInt(), int(Qt::PlainText));
    EXPECT_TRUE(shown("downloadButton"));
    EXPECT_EQ(find("downloadButton")->property("label").toString(), u8("دریافت نسخهٔ جدید"));
    // The window is 1380 wide here, so the column has to limit itself and not stretch with it.
    EXPECT_LE(find("column")->width(), 460);
    harness.shoot(u8("update-required"), {1380, 1099});
}

TEST_F(GateScreens, BlankNotesShowNoCardAndNoLinkNoButton) {
    // Three spaces are a present but blank value; they must count as no notes, or an empty card
    // would appear.
    ASSERT_NE(open({AppUpdateVerdict::updateRequired, u8("   "), std::nullopt}), nullptr);
    EXPECT_TRUE(shown("title"));
    EXPECT_FALSE(shown("notesCard"));
    EXPECT_FALSE(shown("downloadButton"));
}
