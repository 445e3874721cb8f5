// The contact page over its page object: the details, the form and its receipt.

#undef QT_WIDGETS_LIB
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_support/src/contact_controller.h"
#include "zuvo_feature_support/src/contact_page.h"
#include "zuvo_feature_support/src/pages.h"
#include "zuvo_feature_support/src/register.h"
#include "zuvo_testing/support/fake_page_host.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"

#include <QAbstractItemModelTester>
#include <QQuickItem>

namespace {

using namespace zuvo;
using zuvo::feature::support::ContactPage;
using zuvo::testing::FakePageHost;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// The fields the tests assert on carry awkward input: the phone holds Persian digits, a hyphen and
// a space, one colour lacks its "#", and one is too short.
domain::ContactDetails sampleDetails() {
    domain::ContactDetails d;
    d.address = u8("تهران، خیابان ولیعصر، بالاتر از پارک ساعی، پلاک ۲۴۱۰، طبقهٔ سوم");
    d.phone = u8("۰۲۱-۹۱۰۰ ۲۲۳۳");
    d.email = u8("support@zuvo.example");
    d.workingHours = u8("شنبه تا چهارشنبه، ۹ تا ۱۷");
    d.mapUrl = u8("https://maps.example.test/zuvo");
    d.socials = {
        {u8("instagram"), u8("اینستاگرام"), u8("https://instagram.example.test/zuvo"),
         u8("#E1306C"), u8("IG")},
        {u8("telegram"), u8("تلگرام"), u8("https://t.example.test/zuvo"), u8("229ED9"), u8("TG")},
        {u8("youtube"), u8("یوتیوب آکادمی"), u8("https://youtube.example.test/zuvo"), u8("#FF0000"),
         u8("YT")},
        // Four digits are no colour.
        {u8("aparat"), u8("آپارات"), u8("https://aparat.example.test/zuvo"), u8("#ED14"), u8("AP")},
    };
    return d;
}

// Answers the details it holds once its gate opens; a failure while it holds none.
struct HeldDetails final : data::ContactRepository {
    // Filled from the start, so a test that changes nothing gets a success. Resetting it turns the
    // next answer into a connectivity error.
    std::optional<domain::ContactDetails> answer = sampleDetails();
    // Open by default, so calls run through. A test that wants to see the waiting state closes it
    // before open(), because the page may ask as soon as it is made.
    zuvo::testing::Gate gate = zuvo::testing::Gate::opened();
    data::Outcome<domain::ContactDetails> details() override {
        // The wait comes before the look at `answer`, so a value changed while a call is held is
        // the one that call returns.
        co_await gate.wait();
        if (!answer) {
            co_return core::Err{core::NoConnectivity::make()};
        }
        co_return core::Ok{*answer};
    }
};

// Takes every message and keeps what it was given, so a test can check both what was sent and that
// nothing was.
struct Messages final : data::ContactMessageRepository {
    QStringList sent;
    // Read at each submit, so a test may replace it between two messages. The second value is the
    // ticket number and may be absent.
    domain::ContactReceipt receipt{
        u8("پیام شما دریافت شد و تیکت پشتیبانی برایش باز شد. پاسخ را در بخش پشتیبانی ببینید."),
        u8("TK-1052")};
    data::Outcome<domain::ContactReceipt> submit(QString body, QString name, QString phone,
                                                 QString subject) override {
        // Four entries are added per message, in the order name, phone, subject, body, which
        // differs from the parameter order. Expected lists must follow this order.
        sent << name << phone << subject << body;
        co_return core::Ok{receipt};
    }
};

class ContactScreens : public ScreenTest {
protected:
    ContactScreens() : ScreenTest({&feature::support::registerQmlModule}) {}

    // The screen inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* open(QSize size = {1380, 868}) {
        // A test may call open() twice. The blank item replaces the old screen first, so no
        // binding still reads the page object when it is destroyed below. The testers go before
        // the page because they watch its models.
        harness.loadQml("import QtQuick\nItem {}");
        testers.clear();
        page.reset();
        domain::UserProfile sara;
        sara.name = u8("سارا احمدی");
        sara.mobile = u8("09121234567");
        // The page gets its repositories and its user through providers, so overriding these three
        // is enough to cut it off from real data. The fakes are passed as their base type, while
        // the fixture keeps its own pointers to steer them.
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            feature::support::contactRepositoryProvider.overrideWithValue(
                std::shared_ptr<data::ContactRepository>(repository)),
            feature::support::contactMessageRepositoryProvider.overrideWithValue(
                std::shared_ptr<data::ContactMessageRepository>(messages)),
            feature::profile::profileUserProvider.overrideWithValue(
                std::optional<domain::UserProfile>(sara))});
        // The host holds a plain pointer to the container, so the container has to exist first and
        // stay alive as long as the host uses it.
        host = std::make_unique<FakePageHost>(container.get(), u8("/contact"));
        host->account.in = true;
        // The factory's result is cast down to the concrete page, and the fixture takes ownership
        // of it.
        page.reset(static_cast<ContactPage*>(feature::support::contactPage.make(*host)));
        host->show(page.get());
        // Attached before the screen loads, so changes made during loading are checked too. In
        // Fatal mode a broken model contract ends the whole test program rather than failing one
        // expectation.
        for (QAbstractItemModel* model :
             std::initializer_list<QAbstractItemModel*>{page->rows(), page->socials()}) {
            testers.push_back(std::make_unique<QAbstractItemModelTester>(
                model, QAbstractItemModelTester::FailureReportingMode::Fatal));
        }
        // The left margin leaves room for the sidebar: from 1100 wide it is 26 + 246 = 272, below
        // that 26 + 64 = 90. At 1380 the screen is thus 1380 - 272 - 26 = 1082 wide.
        QQuickItem* item =
            harness.loadQml(R"qml(
import QtQuick
import Zuvo.Tokens
import Zuvo.Feature.Support
Rectangle {
    color: ZuvoTheme.neutral.page
    required property ContactPage actions
    ContactDesktopScreen {
        objectName: "contactScreen"
        anchors.fill: parent
        anchors.topMargin: 26
        anchors.bottomMargin: 26
        anchors.rightMargin: 26
        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)
        actions: parent.actions
    }
}
)qml",
                            {{"actions", QVariant::fromValue<QObject*>(page.get())}}, size);
        harness.settle();
        return item;
    }
    // Runs while the fixture's members still exist, so the screen lets go of the page object
    // before that is destroyed.
    void TearDown() override {
        harness.loadQml("import QtQuick\nItem {}");
        harness.settle();
        ScreenTest::TearDown();
    }
    // Hands the field its whole new text through the `edited` signal, without key presses; an
    // empty text therefore clears it. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void type(const char* field, const char* text) {
        QQuickItem* item = find(field);
        ASSERT_NE(item, nullptr) << field;
        QMetaObject::invokeMethod(item, "edited", Q_ARG(QString, u8(text)));
        harness.settle();
    }
    // Only the subject and body are filled in; the name and phone must already have come from the
    // profile set in open().
    void sendTheMessage() {
        type("subjectField", "پیگیری سفارش");
        type("bodyField", "سفارش ZV-2041 هنوز به دستم نرسیده است.");
        QMetaObject::invokeMethod(find("sendButton"), "clicked");
        harness.settle();
    }

    // Members are destroyed in reverse order: the testers before the page, the page before the
    // host, and the host before the container it points to. Keep that order when adding one.
    std::shared_ptr<HeldDetails> repository = std::make_shared<HeldDetails>();
    std::shared_ptr<Messages> messages = std::make_shared<Messages>();
    std::unique_ptr<state::ProviderContainer> container;
    std::unique_ptr<FakePageHost> host;
    std::unique_ptr<ContactPage> page;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

TEST_F(ContactScreens, TheFormBesideTheDetailsAndUnderThemWhenNarrow) {
    ASSERT_NE(open(), nullptr);
    QQuickItem* phone = find("infoRow-phone");
    QQuickItem* hours = find("infoRow-hours");
    ASSERT_TRUE(phone && hours);
    EXPECT_TRUE(phone->property("tappable").toBool());
    EXPECT_FALSE(hours->property("tappable").toBool());
    // The phone and the e-mail run left to right from the left edge of the row's text.
    for (QQuickItem* row : {phone, find("infoRow-email")}) {
        QQuickItem* value = findItem(row, u8("value"));
        ASSERT_NE(value, nullptr);
        QQuickItem* box = value->parentItem();
        EXPECT_EQ(value->mapToScene({0, 0}).x(), box->mapToScene({0, 0}).x());
        // Equal widths together with equal left edges mean the text fills its box, so its start
        // does not depend on how long it is.
        EXPECT_EQ(value->width(), box->width());
    }
    // A colour of four digits is no colour: the badge is navy; six digits without "#" are one.
    QQuickItem* aparat = find("social-aparat");
    ASSERT_NE(aparat, nullptr);
    EXPECT_EQ(findItem(aparat, u8("badge"))->property("color").value<QColor>(),
              harness.theme().colors().navy);
    EXPECT_EQ(findItem(find("social-telegram"), u8("badge"))->property("color").value<QColor>(),
              QColor(0x22, 0x9E, 0xD9));
    harness.shoot(u8("contact"), {1380, 1099});
    // Each row opens only its own kind of link.
    harness.click(find("infoRow-address"));
    harness.click(phone);
    harness.click(hours);
    QMetaObject::invokeMethod(aparat, "tapped"); // below the window's edge once shot narrow
    // Four rows were activated but three links opened, as the hours have none. The phone's Persian
    // digits became Latin ones and its hyphen and space were dropped: ۰۲۱-۹۱۰۰ ۲۲۳۳ gives
    // tel:02191002233.
    EXPECT_EQ(host->opened,
              QStringList({u8("https://maps.example.test/zuvo"), u8("tel:02191002233"),
                           u8("https://aparat.example.test/zuvo")}));

    // One pixel under the 1100 limit. The items found above belonged to the first screen, so they
    // are looked up again.
    ASSERT_NE(open({1099, 868}), nullptr);
    QQuickItem* formCard = find("contactForm");
    QQuickItem* info = find("infoCard");
    ASSERT_TRUE(formCard && info);
    EXPECT_GT(info->mapToScene({0, 0}).y(), formCard->mapToScene({0, 0}).y() + formCard->height());
}

TEST_F(ContactScreens, SendingEmptyShowsEveryMessageAndSendsNothing) {
    // Closed before open(), so the details are still held while the form is used: the form must
    // not depend on them.
    repository->gate.close();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(find("asideSkeleton")->isVisible());
    EXPECT_EQ(find("nameField")->property("text").toString(), u8("سارا احمدی"))
        << "the fields start from the profile";
    // The profile filled these two, so they have to be emptied before they can show a message.
    type("nameField", "");
    type("phoneField", "");
    QMetaObject::invokeMethod(find("sendButton"), "clicked");
    harness.settle();
    EXPECT_TRUE(messages->sent.isEmpty());
    for (const char* field : {"nameField", "phoneField", "subjectField", "bodyField"}) {
        EXPECT_TRUE(find(field)->property("hasError").toBool()) << field;
    }
    // Typing in the subject clears only its message.
    type("subjectField", "پ");
    EXPECT_FALSE(find("subjectField")->property("hasError").toBool());
    EXPECT_TRUE(find("bodyField")->property("hasError").toBool());
    // Lets the held details() call finish, and the skeleton gives way to the card.
    repository->gate.open();
    harness.settle();
    EXPECT_TRUE(find("infoCard")->isVisible());
}

TEST_F(ContactScreens, TheReceiptLeadsToItsTicket) {
    ASSERT_NE(open(), nullptr);
    sendTheMessage();
    EXPECT_EQ(messages->sent, QStringList({u8("سارا احمدی"), u8("09121234567"), u8("پیگیری سفارش"),
                                           u8("سفارش ZV-2041 هنوز به دستم نرسیده است.")}));
    // The receipt takes the form's place: the form is gone from the screen, not merely hidden.
    EXPECT_EQ(find("contactForm"), nullptr);
    QMetaObject::invokeMethod(find("openTicket"), "clicked");
    harness.settle();
    EXPECT_EQ(host->location(), u8("/support?ticket=TK-1052"));
    harness.shoot(u8("contact-receipt"));

    // Without a ticket number there is no button.
    messages->receipt = {u8("پیام شما دریافت شد."), std::nullopt};
    // `messages` outlives the first screen, so the new page submits to the same object and gets
    // the changed receipt.
    ASSERT_NE(open(), nullptr);
    sendTheMessage();
    ASSERT_NE(find("receiptMessage"), nullptr);
    EXPECT_FALSE(find("openTicket")->isVisible());
}

TEST_F(ContactScreens, TheAsideShowsAFailureAndHidesWhatIsMissing) {
    // With no answer to give, details() returns its error as soon as the page asks.
    repository->answer.reset();
    ASSERT_NE(open(), nullptr);
    EXPECT_TRUE(find("asideFailure")->isVisible());
    EXPECT_FALSE(find("infoCard")->isVisible());
    domain::ContactDetails plain = sampleDetails();
    plain.socials.clear();
    repository->answer = plain;
    // Asks again on the same page, so the failure must give way to the new answer without
    // reopening the screen.
    page->retry();
    harness.settle();
    EXPECT_TRUE(find("infoCard")->isVisible());
    EXPECT_FALSE(find("socialsCard")->isVisible());
}

} // namespace
