// The support page as `make run` shows it: the router's page over the demo's tickets.

#undef QT_WIDGETS_LIB
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/router/route_entry.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_support/src/support_page.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QStyleHints>
#include <QTest>

namespace {

using namespace zuvo;
using namespace zuvo::desktop;
using zuvo::feature::support::SupportActions;
using zuvo::testing::FakeService;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

using zuvo::testing::refProvider;

// Shows the support screen with the actions of a real router, whose repository talks to a
// FakeService through the API client. open() must come first in a test, since it creates the
// container, session and router the other steps rely on. gtest builds a new fixture for each test,
// so a ticket made in one is not in the service of the next.
class SupportPageScreens : public ScreenTest {
protected:
    SupportPageScreens() : ScreenTest({&registerQmlModule}) {}

    QQuickItem* open(const char* location) {
        // The client pins the fake service's own certificate, and a token refresh is answered with
        // a refusal, so the demo token must do for the whole test.
        auto client = api::ZuvoApiClient::create(
            service->apiBaseUrl(), [] {}, api::CertificatePinning{{service->certificatePem()}},
            [](QString) -> QCoro::Task<api::RefreshOutcome> {
                co_return api::RefreshOutcome::refused();
            },
            tokens);
        domain::EnumLabels labels;
        labels.groups.insert(
            QStringLiteral("ticket_category"),
            {{QStringLiteral("technical"), u8("فنی")}, {QStringLiteral("other"), u8("سایر")}});
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            feature::support::supportRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiSupportRepository>(api::TicketApi(client))),
            feature::support::supportLabelsProvider.overrideWithValue(labels)});
        session = std::make_shared<SessionController>(
            std::make_shared<zuvo::testing::InMemoryTokenStore>());
        // The session is signed in with a completed profile before the router exists, so the
        // router meets that state when it takes its first location.
        session->signedIn();
        session->profileCompleted(true);
        router =
            std::make_unique<DesktopRouter>(u8(location), session, container->read(refProvider));
        // actions is a required property, so it has to be among the initial properties; without it
        // the root item can't be created.
        QQuickItem* item =
            harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Support
import Zuvo.Ui
Item {
    required property PageObject actions
    SupportDesktopScreen {
        anchors.fill: parent
        anchors.margins: 26
        anchors.leftMargin: 272
        actions: parent.actions
    }
}
)",
                            {{"actions", QVariant::fromValue(router->top()->actions())}});
        harness.settle();
        return item;
    }
    // The harness belongs to the base class and outlives the members below. Loading an empty item
    // first lets the page go while the router's actions it is bound to still exist.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        ScreenTest::TearDown();
    }
    bool until(const std::function<bool()>& done) {
        // qWait runs the event loop, which the replies need to arrive. The limit is 500 rounds of
        // 10 ms, about five seconds plus settling, and the last done() still counts a condition
        // met in the final round.
        for (int i = 0; i < 500 && !done(); ++i) {
            QTest::qWait(10);
            harness.settle();
        }
        return done();
    }
    void click(QQuickItem* item) {
        ASSERT_NE(item, nullptr);
        harness.click(item);
    }

    // Members are destroyed in reverse order, so the service, declared first, outlives the router,
    // session and container that depend on it.
    std::unique_ptr<FakeService> service = std::make_unique<FakeService>(
        zuvo::testing::TestCertificate::shared(), 0,
        QStringList{FakeService::defaultDemoDir(), FakeService::defaultFixturesDir()});
    std::shared_ptr<zuvo::testing::InMemoryTokenStore> tokens =
        std::make_shared<zuvo::testing::InMemoryTokenStore>("demo-access-token", "R");
    std::unique_ptr<state::ProviderContainer> container;
    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
};

TEST_F(SupportPageScreens, TheCountRowLoadsTheSecondPageAndANewTicketIsSelected) {
    ASSERT_NE(open("/support?order=1042&ticket=TK-1042"), nullptr);
    ASSERT_TRUE(until([&] { return find("ticket-TK-1041") && find("bubble-193"); }));
    QQuickItem* more = find("moreTickets");
    ASSERT_TRUE(more && more->isVisible());
    EXPECT_EQ(more->property("label").toString(), u8("۱۴ تیکت"));
    EXPECT_EQ(find("ticket-TK-1037"), nullptr);

    // The count row ends the list: scrolled to, it loads the rest.
    QMetaObject::invokeMethod(find("ticketList"), "positionViewAtEnd");
    harness.settle();
    click(more);
    auto* actions = qobject_cast<SupportActions*>(router->top()->actions());
    ASSERT_NE(actions, nullptr);
    // The count comes from the model, because a list view creates items only for rows near its
    // visible part.
    ASSERT_TRUE(until([&] { return actions->tickets()->rowCount() == 14; }));
    EXPECT_TRUE(find("ticketFilter")->isVisible()) << "every page is loaded";

    // The order's first line starts the form; the new ticket is selected once it is made.
    click(find("newTicket"));
    // The dialog is a popup, not an item in the visual tree, so it is found as a QObject and its
    // buttons are searched from its contentItem.
    QObject* dialog = harness.item()->findChild<QObject*>(u8("newTicketDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->property("visible").toBool());
    EXPECT_EQ(dialog->property("body").toString(), u8("دربارهٔ سفارش #1042:\n"));
    dialog->setProperty("category", QStringLiteral("technical"));
    dialog->setProperty("subject", u8("مشکل در ورود به کلاس زنده"));
    harness.settle();
    auto* content = qvariant_cast<QQuickItem*>(dialog->property("contentItem"));
    ASSERT_NE(content, nullptr);
    click(findItem(content, u8("submitTicket")));
    // The order parameter is gone and the ticket is the new one, so the location itself shows what
    // is selected.
    ASSERT_TRUE(until([&] { return router->location() == u8("/support?ticket=TK-1051"); }));
    EXPECT_TRUE(until([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_TRUE(until([&] { return find("bubble-501") != nullptr; }));
}

} // namespace
