/*
 * Loads the contact page's QML view and checks its form, its details beside it and the receipt
 * that takes the form's place. The form is a real ContactForm whose send function is replaced by
 * the fixture's own, which keeps each message in a list, so a test can tell whether anything was
 * sent. Details and receipts are given as plain maps, and replacing a map moves the view from one
 * state to another. Clicks are raised by invoking the clicked signal of an item found by name.
 */
#undef QT_WIDGETS_LIB
#include "zuvo_desktop/src/app/root_view.h"
#include "zuvo_feature_settings/src/contact_providers.h"
#include "zuvo_testing/support/screens/screen_harness.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"
#include "zuvo_tokens/src/theme.h"
#include "zuvo_ui/src/zuvo_failure.h"

#include <QQuickItem>
#include <QSignalSpy>

namespace {

using namespace zuvo::desktop;
using zuvo::feature::settings::ContactForm;
using zuvo::feature::settings::ContactMessage;
using zuvo::testing::findItem;
using zuvo::testing::ScreenTest;

using zuvo::testing::u8;

// The details as the page's view map carries them.
const char* const details = R"(
readonly property var rows: [
    { key: "address", label: "نشانی", value: "تهران، خیابان ولیعصر، بالاتر از پارک ساعی، پلاک ۲۴۱۰، طبقهٔ سوم",
      latin: false, icon: "location_on", link: "https://maps.example.test/zuvo", launch: "" },
    { key: "phone", label: "تلفن پشتیبانی", value: "۰۲۱-۹۱۰۰ ۲۲۳۳", latin: true, icon: "phone",
      link: "", launch: "tel:02191002233" },
    { key: "email", label: "ایمیل", value: "support@zuvo.example", latin: true, icon: "mail",
      link: "", launch: "mailto:support@zuvo.example" },
    { key: "hours", label: "ساعات پاسخگویی", value: "شنبه تا چهارشنبه، ۹ تا ۱۷", latin: false,
      icon: "schedule", link: "", launch: "" }
]
readonly property var socials: [
    { key: "instagram", label: "اینستاگرام", url: "https://instagram.example.test/zuvo", color: "#E1306C", glyph: "IG" },
    { key: "telegram", label: "تلگرام", url: "https://t.example.test/zuvo", color: "229ED9", glyph: "TG" },
    { key: "youtube", label: "یوتیوب آکادمی", url: "https://youtube.example.test/zuvo", color: "#FF0000", glyph: "YT" },
    { key: "aparat", label: "آپارات", url: "https://aparat.example.test/zuvo", color: "#ED14", glyph: "AP" }
]
)";

class ContactScreens : public ScreenTest {
protected:
    // The form starts with a name and a phone number filled in, so a test that wants empty fields
    // must clear them.
    ContactScreens()
        : ScreenTest({&registerQmlModule}),
          form(u8("سارا احمدی"), u8("09121234567"), [this](ContactMessage m) { return send(m); }) {}

    // Keeps the message and answers with success at once. The message is taken by value, so the
    // coroutine owns its copy.
    QCoro::Task<zuvo::core::Result<zuvo::domain::ContactReceipt>> send(ContactMessage m) {
        sent.append(m);
        co_return zuvo::core::Ok{zuvo::domain::ContactReceipt{u8("پیام"), std::nullopt}};
    }

    // The view inside the page box the shell gives it (the sidebar on the right).
    QQuickItem* page(const QByteArray& view, QSize size = {1380, 868}) {
        // The root declares a form property because the C++ object cannot be written into the QML
        // text. It is filled in when the document is loaded.
        const QByteArray qml =
            QByteArray("import QtQuick\nimport Zuvo.Tokens\nimport Zuvo.Feature.Support\n"
                       "Rectangle {\n    color: ZuvoTheme.neutral.page\n"
                       "    property QtObject form\n") +
            details +
            "    Item {\n"
            "        anchors.fill: parent\n"
            "        anchors.topMargin: 26\n"
            "        anchors.bottomMargin: 26\n"
            "        anchors.rightMargin: 26\n"
            "        anchors.leftMargin: 26 + (Window.width >= 1100 ? 246 : 64)\n" +
            view + "\n    }\n}\n";
        QQuickItem* item = harness.loadQml(
            qml, {{"form", QVariant::fromValue(static_cast<QObject*>(&form))}}, size);
        harness.settle();
        return item;
    }

    // Declared before sent, so it is built first and destroyed last: the send function must not be
    // called while the form is being constructed or torn down.
    ContactForm form;
    QList<ContactMessage> sent;
};

// The first parent is the box with the margins and the second is the root that holds the form. A
// bare form would name the view's own property and bind it to itself.
const char* const withDetails = R"qml(
        ContactDesktopView {
            anchors.fill: parent
            form: parent.parent.form
            view: ({ loading: false, failed: false, rows: rows, socials: socials })
        })qml";

TEST_F(ContactScreens, TheFormBesideTheDetailsAndUnderThemWhenNarrow) {
    ASSERT_NE(page(withDetails), nullptr);
    QQuickItem* phone = find("infoRow-phone");
    QQuickItem* hours = find("infoRow-hours");
    ASSERT_TRUE(phone && hours);
    // The phone row has a launch target and can be tapped. The hours row has neither a link nor a
    // launch target, so it must not look or act like one.
    EXPECT_TRUE(phone->property("tappable").toBool());
    EXPECT_FALSE(hours->property("tappable").toBool());
    // The phone and the e-mail run left to right from the left edge of the row's text.
    for (QQuickItem* row : {phone, find("infoRow-email")}) {
        QQuickItem* value = findItem(row, u8("value"));
        ASSERT_NE(value, nullptr);
        QQuickItem* box = value->parentItem();
        // Equal left edge and equal width together mean that the value fills its box, whichever
        // way the rest of the page runs.
        EXPECT_EQ(value->mapToScene({0, 0}).x(), box->mapToScene({0, 0}).x());
        EXPECT_EQ(value->width(), box->width());
    }
    // A colour of four digits is no colour: the badge is navy.
    QQuickItem* aparat = find("social-aparat");
    ASSERT_NE(aparat, nullptr);
    // The expected colour is read from the harness's theme, so the check follows the theme's navy
    // instead of a copied number.
    EXPECT_EQ(findItem(aparat, u8("badge"))->property("color").value<QColor>(),
              harness.theme().colors().navy);
    harness.shoot(u8("contact"), {1380, 1099});

    // One pixel below the 1100 at which the wide margin of page() begins, so the left margin falls
    // from 272 to 90.
    ASSERT_NE(page(withDetails, {1099, 868}), nullptr);
    // Found again, because the second call of page() loaded a new document and the earlier items
    // belong to the old one.
    QQuickItem* formCard = find("contactForm");
    QQuickItem* info = find("infoCard");
    ASSERT_TRUE(formCard && info);
    // Compared with the lower edge of the form, top plus height, so cards that stand side by side
    // at slightly different heights do not pass.
    EXPECT_GT(info->mapToScene({0, 0}).y(), formCard->mapToScene({0, 0}).y() + formCard->height());
}

TEST_F(ContactScreens, SendingEmptyShowsEveryMessageAndSendsNothing) {
    ASSERT_NE(page(R"qml(
        ContactDesktopView {
            anchors.fill: parent
            form: parent.parent.form
            view: ({ loading: true })
        })qml"),
              nullptr);
    // The fixture filled in these two, while subject and body are still untouched. With both
    // cleared, all four fields are empty when the button is pressed.
    form.setName({});
    form.setPhone({});
    QMetaObject::invokeMethod(find("sendButton"), "clicked");
    harness.settle();
    // The form has to stop the message before the send function runs, as that function records
    // whatever it is given.
    EXPECT_TRUE(sent.isEmpty());
    for (const char* field : {"nameField", "phoneField", "subjectField", "bodyField"}) {
        EXPECT_TRUE(find(field)->property("hasError").toBool()) << field;
    }
    // The details are still loading here, and the form has to work without waiting for them.
    EXPECT_TRUE(find("asideSkeleton")->isVisible());
    // Typing in the subject clears only its message.
    form.setSubject(u8("پ"));
    harness.settle();
    // Errors are kept for each field: one letter in the subject clears that field's error and
    // leaves the body's standing.
    EXPECT_FALSE(find("subjectField")->property("hasError").toBool());
    EXPECT_TRUE(find("bodyField")->property("hasError").toBool());
}

TEST_F(ContactScreens, TheReceiptLeadsToItsTicket) {
    ASSERT_NE(page(R"qml(
        ContactDesktopView {
            objectName: "contactView"
            anchors.fill: parent
            form: parent.parent.form
            view: ({ loading: false, failed: false, rows: rows, socials: socials })
            receipt: ({ message: "پیام شما دریافت شد و تیکت پشتیبانی برایش باز شد. پاسخ را در بخش پشتیبانی ببینید.",
                        ticketNumber: "TK-1052" })
        })qml"),
              nullptr);
    // With a receipt the form is not in the tree at all, so the lookup gives null rather than a
    // hidden item.
    EXPECT_EQ(find("contactForm"), nullptr);
    QQuickItem* view = find("contactView");
    // The view's signal and the button found below share the name openTicket. The spy listens to
    // the view, which shows that the click is passed on with the ticket number.
    QSignalSpy opened(view, SIGNAL(openTicket(QString)));
    QMetaObject::invokeMethod(find("openTicket"), "clicked");
    // ASSERT stops the test when nothing was emitted, before the first call is indexed.
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toString(), u8("TK-1052"));
    harness.shoot(u8("contact-receipt"));

    // Without a ticket number there is no button.
    view->setProperty("receipt", QVariantMap{{"message", u8("پیام شما دریافت شد.")}});
    harness.settle();
    // Here the button stays in the tree and is only hidden, unlike the form above, so the lookup
    // still returns an item to ask.
    EXPECT_FALSE(find("openTicket")->isVisible());
}

TEST_F(ContactScreens, TheAsideShowsAFailureAndHidesWhatIsMissing) {
    ASSERT_NE(page(R"qml(
        ContactDesktopView {
            objectName: "contactView"
            anchors.fill: parent
            form: parent.parent.form
            view: ({ loading: true })
        })qml"),
              nullptr);
    QQuickItem* view = find("contactView");
    // The view starts out loading and then gets the failure, the order in which a failed request
    // would arrive. The failure is a C++ value and has to be wrapped in a variant to travel in the
    // map.
    view->setProperty("view", QVariantMap{{"loading", false},
                                          {"failed", true},
                                          {"failure", QVariant::fromValue(zuvo::ui::ZuvoFailure(
                                                          zuvo::core::NoConnectivity::make()))}});
    harness.settle();
    EXPECT_TRUE(find("asideFailure")->isVisible());
    EXPECT_FALSE(find("infoCard")->isVisible());
    // A new map replaces the old one entirely, so leaving out failed and failure is enough to end
    // the failed state.
    view->setProperty(
        "view",
        QVariantMap{{"loading", false}, {"rows", QVariantList{}}, {"socials", QVariantList{}}});
    harness.settle();
    // Two empty lists are treated differently: the details card stays visible without rows, while
    // the card for social links is hidden.
    EXPECT_TRUE(find("infoCard")->isVisible());
    EXPECT_FALSE(find("socialsCard")->isVisible());
}

} // namespace
