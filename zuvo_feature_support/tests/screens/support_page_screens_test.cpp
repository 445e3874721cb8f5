// The support page as `make run` shows it: its page object over the demo's tickets.

#undef QT_WIDGETS_LIB
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_data/src/support/api_support_repository.h"
#include "zuvo_feature_support/src/pages.h"
#include "zuvo_feature_support/src/register.h"
#include "zuvo_feature_support/src/support_page.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>
#include <QTest>

namespace {

using namespace zuvo;
using zuvo::feature::support::SupportPage;
using zuvo::testing::FakePageHost;
using zuvo::testing::FakeService;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// Runs the page over the real repository and API client against a fake service. Answers arrive
// through the event loop, so tests wait with until() instead of checking straight after an action.
class SupportPageScreens : public ScreenTest {
protected:
    SupportPageScreens() : ScreenTest({&feature::support::registerQmlModule}) {}

    QQuickItem* open(const char* location) {
        // The client accepts the fake service's own certificate by pinning it. Its refresh
        // callback refuses every time, so a rejected token stays rejected instead of being
        // renewed.
        auto client = api::ZuvoApiClient::create(
            service->apiBaseUrl(), [] {}, api::CertificatePinning{{service->certificatePem()}},
            [](QString) -> QCoro::Task<api::RefreshOutcome> {
                co_return api::RefreshOutcome::refused();
            },
            tokens);
        domain::EnumLabels labels;
        // The order matters: "technical" comes first, so it becomes the chip0 that the test
        // clicks.
        labels.groups.insert(
            QStringLiteral("ticket_category"),
            {{QStringLiteral("technical"), u8("فنی")}, {QStringLiteral("other"), u8("سایر")}});
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            feature::support::supportRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiSupportRepository>(api::TicketApi(client))),
            feature::support::supportLabelsProvider.overrideWithValue(labels),
            feature::support::attachmentPickerProvider.overrideWithValue(
                feature::support::AttachmentPicker(
                    []() -> QCoro::Task<QList<domain::TicketDraftFile>> {
                        // Stands in for the file dialog and picks one file at once; the 3 is the
                        // byte count of its content, "png".
                        co_return QList<domain::TicketDraftFile>{
                            {QStringLiteral("screen.png"), QByteArray("png"), 3}};
                    }))});
        // The location is given before the page is made, so its order and ticket parameters are
        // there from the start.
        host = std::make_unique<FakePageHost>(container.get(), u8(location));
        host->account.in = true;
        page.reset(static_cast<SupportPage*>(feature::support::supportPage.make(*host)));
        host->show(page.get());
        // Every list of the page, checked on each change for as long as the page lives.
        for (QAbstractItemModel* model : std::initializer_list<QAbstractItemModel*>{
                 page->tickets(), page->messages(), page->staged(), page->draftFiles()}) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
        QQuickItem* item =
            harness.loadQml(R"(
import QtQuick
import Zuvo.Feature.Support
Item {
    required property SupportPage actions
    SupportDesktopScreen {
        anchors.fill: parent
        anchors.margins: 26
        anchors.leftMargin: 272
        actions: parent.actions
    }
}
)",
                            {{"actions", QVariant::fromValue<QObject*>(page.get())}});
        harness.settle();
        return item;
    }
    // The blank screen replaces the real one while the page object is still alive, so no binding
    // is left reading a destroyed page.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        ScreenTest::TearDown();
    }
    // Gives the event loop up to 500 turns of 10 ms, at least five seconds in all, and stops as
    // soon as the condition holds. The last call decides the result, so a condition met during the
    // final turn still counts.
    bool until(const std::function<bool()>& done) {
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

    // Declared first, so it is destroyed last, after the page and container whose requests it
    // answers.
    std::unique_ptr<FakeService> service = std::make_unique<FakeService>(
        zuvo::testing::TestCertificate::shared(), 0,
        QStringList{FakeService::defaultDemoDir(), FakeService::defaultFixturesDir()});
    std::shared_ptr<zuvo::testing::InMemoryTokenStore> tokens =
        std::make_shared<zuvo::testing::InMemoryTokenStore>("demo-access-token", "R");
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<FakePageHost> host;
    std::unique_ptr<SupportPage> page;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(SupportPageScreens, TheCountRowLoadsTheSecondPageAndANewTicketIsSelected) {
    ASSERT_NE(open("/support?order=1042&ticket=TK-1042"), nullptr);
    // One row and one bubble are awaited together, so both panes are filled before anything is
    // checked.
    ASSERT_TRUE(until([&] { return find("ticket-TK-1041") && find("bubble-193"); }));
    QQuickItem* more = find("moreTickets");
    ASSERT_TRUE(more && more->isVisible());
    // The label gives the total of all pages, in Persian digits, although only the first page is
    // loaded.
    EXPECT_EQ(more->property("label").toString(), u8("۱۴ تیکت"));
    EXPECT_EQ(find("ticket-TK-1037"), nullptr);

    // A picked file shows as a chip of the reply box, and goes when removed.
    click(find("attachFile"));
    // The picker is a coroutine and its file is staged afterwards, so the chip is awaited rather
    // than expected at once.
    ASSERT_TRUE(until([&] { return find("staged-0") != nullptr; }));
    click(findItem(find("staged-0"), u8("removeStaged")));
    EXPECT_TRUE(until([&] { return page->staged()->count() == 0; }));

    // The count row ends the list: scrolled to, it loads the rest.
    QMetaObject::invokeMethod(find("ticketList"), "positionViewAtEnd");
    harness.settle();
    click(more);
    ASSERT_TRUE(until([&] { return page->tickets()->rowCount() == 14; }));
    EXPECT_TRUE(find("ticketFilter")->isVisible()) << "every page is loaded";

    // The order's first line starts the form; the new ticket is selected once it is made.
    click(find("newTicket"));
    // A dialog is not an item of the scene, so it is found as a plain QObject, and its controls
    // are then searched from its contentItem.
    QObject* dialog = harness.item()->findChild<QObject*>(u8("newTicketDialog"));
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->property("visible").toBool());
    // Built from order=1042 in the location. It is left as it is below, being long enough to serve
    // as the description.
    EXPECT_EQ(dialog->property("body").toString(), u8("دربارهٔ سفارش #1042:\n"));
    auto* content = qvariant_cast<QQuickItem*>(dialog->property("contentItem"));
    ASSERT_NE(content, nullptr);
    // The categories are the service's, in its order.
    click(findItem(findItem(content, u8("categoryChips")), u8("chip0")));
    EXPECT_EQ(dialog->property("category").toString(), QStringLiteral("technical"));
    // Set as a property rather than typed; settling lets the submit button react before it is
    // clicked.
    dialog->setProperty("subject", u8("مشکل در ورود به کلاس زنده"));
    harness.settle();
    click(findItem(content, u8("submitTicket")));
    // The new ticket's number replaces both parameters of the old location. The location, the
    // dialog's closing and the first bubble are awaited one by one, since they need not happen in
    // the same turn.
    ASSERT_TRUE(until([&] { return host->location() == u8("/support?ticket=TK-1051"); }));
    EXPECT_TRUE(until([&] { return !dialog->property("visible").toBool(); }));
    EXPECT_TRUE(until([&] { return find("bubble-501") != nullptr; }));
}

} // namespace
