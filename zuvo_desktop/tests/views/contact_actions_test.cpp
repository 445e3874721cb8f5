// The contact page's actions over a container: the details as rows, the form's first values,
// the receipt and where its ticket leads.

#include "zuvo_desktop/src/router/desktop_router.h"
#include "zuvo_desktop/src/session/session_controller.h"
#include "zuvo_feature_profile/src/profile_providers.h"
#include "zuvo_feature_support/src/contact_controller.h"
#include "zuvo_feature_support/src/contact_page.h"
#include "zuvo_testing/src/in_memory_token_store.h"
#include "zuvo_testing/support/router_ref.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

using namespace zuvo::desktop;
using namespace zuvo::feature::support;
using zuvo::core::Ok;
using zuvo::state::Provider;
using zuvo::state::ProviderContainer;
using zuvo::state::Ref;
namespace domain = zuvo::domain;
namespace support = zuvo::feature::support;

using zuvo::testing::u8;

using zuvo::testing::settle;

using zuvo::testing::refProvider;

using Page = zuvo::feature::support::ContactPage;

// The tests set `answer` before open(), because the page asks for the details while it is being
// opened.
struct FakeDetails final : zuvo::data::ContactRepository {
    domain::ContactDetails answer;
    zuvo::data::Outcome<domain::ContactDetails> details() override { co_return Ok{answer}; }
};

// Keeps the last words sent so a test can compare them, and answers each message with the same
// receipt and ticket number.
struct FakeMessages final : zuvo::data::ContactMessageRepository {
    QStringList sent;
    zuvo::data::Outcome<domain::ContactReceipt> submit(QString body, QString name, QString phone,
                                                       QString subject) override {
        // The fields are stored as name, phone, subject, body, while the parameters start with the
        // body. The expected list in the receipt test follows this stored order.
        sent << name << phone << subject << body;
        co_return Ok{domain::ContactReceipt{u8("پیام شما ثبت شد."), u8("TK-1052")}};
    }
};

// The fixture hides the page class of the same name, so the page is reached through the alias
// `Page`. The router is declared last and therefore destroyed first, while the session and
// container it was built from still exist.
class ContactPage : public ::testing::Test {
protected:
    void open(std::optional<domain::UserProfile> signedIn) {
        // Kept in a member because the override below reads it through `this` whenever the
        // provider is built. A test can change it later and invalidate the provider to deliver a
        // new profile.
        profile = std::move(signedIn);
        container = std::make_unique<ProviderContainer>(std::vector<zuvo::state::Override>{
            support::contactRepositoryProvider.overrideWithValue(
                std::shared_ptr<zuvo::data::ContactRepository>(details)),
            contactMessageRepositoryProvider.overrideWithValue(
                std::shared_ptr<zuvo::data::ContactMessageRepository>(messages)),
            zuvo::feature::profile::profileUserProvider.overrideWith(
                [this](zuvo::state::Ref&) { return this->profile; })});
        session = std::make_shared<SessionController>(
            std::make_shared<zuvo::testing::InMemoryTokenStore>());
        // The session is signed in even when no profile is given. For these tests, being signed
        // out means only that profileUserProvider yields nullopt.
        session->signedIn();
        session->profileCompleted(true);
        router =
            std::make_unique<DesktopRouter>(u8("/contact"), session, container->read(refProvider));
        // Lets the first load finish, so the details and rows can be checked as soon as open()
        // returns.
        settle();
    }
    // Looked up afresh on each call, so it follows navigation. It gives null while the top page's
    // actions are of another type.
    Page* page() { return qobject_cast<Page*>(router->top()->actions()); }
    support::ContactForm* form() { return page()->contactForm(); }

    std::optional<domain::UserProfile> profile;
    std::shared_ptr<FakeDetails> details = std::make_shared<FakeDetails>();
    std::shared_ptr<FakeMessages> messages = std::make_shared<FakeMessages>();
    std::unique_ptr<ProviderContainer> container;
    std::shared_ptr<SessionController> session;
    std::unique_ptr<DesktopRouter> router;
};

TEST_F(ContactPage, RowsOpenOnlyWhatTheyCanAndLinksAreEncoded) {
    // Each value is a poor one: a phone that is a word, an email carrying a query, empty working
    // hours and no map.
    details->answer = {u8("تهران"), u8("تماس"), u8("help@zuvo.test?cc=x@evil.test"),
                       {},          u8(""),     std::nullopt};
    open(std::nullopt);
    EXPECT_TRUE(page()->details().loaded);
    const auto& rows = page()->rows()->rows();
    ASSERT_EQ(rows.size(), 3);             // no working hours
    EXPECT_EQ(rows[0].webLink, QString()); // no map
    EXPECT_EQ(rows[1].appLink, QString()); // a phone without digits
    // The question mark becomes %3F, so `cc=` stays part of the address and cannot turn into a
    // mail header.
    EXPECT_EQ(rows[2].appLink, u8("mailto:help@zuvo.test%3Fcc=x@evil.test"));
    EXPECT_EQ(page()->socials()->count(), 0);
    // Signed out, the form starts empty.
    EXPECT_EQ(form()->name(), QString());
    EXPECT_EQ(form()->phone(), QString());
    // A profile loaded later fills in what was not typed.
    form()->setName(u8("مریم"));
    // The new profile is stored first and the provider invalidated after, since the rebuild reads
    // the member as it is then.
    profile = domain::UserProfile{};
    profile->name = u8("سارا احمدی");
    profile->mobile = u8("09121234567");
    container->invalidate(zuvo::feature::profile::profileUserProvider);
    settle();
    EXPECT_EQ(form()->name(), u8("مریم"));
    EXPECT_EQ(form()->phone(), u8("09121234567"));
}

TEST_F(ContactPage, TheReceiptReplacesTheFormUntilThePageIsLeft) {
    // The phone mixes Persian digits, a dash and a space. Its link keeps the digits alone, in
    // Latin form: 02191002233.
    details->answer = {u8("تهران"), u8("۰۲۱-۹۱۰۰ ۲۲۳۳"),    u8("help@zuvo.test"),
                       {},          u8("شنبه تا چهارشنبه"), u8("https://maps.example.test/x")};
    domain::UserProfile sara;
    sara.name = u8("سارا احمدی");
    sara.mobile = u8("09121234567");
    open(sara);
    const auto& rows = page()->rows()->rows();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].webLink, u8("https://maps.example.test/x"));
    EXPECT_EQ(rows[1].appLink, u8("tel:02191002233"));

    EXPECT_EQ(form()->name(), u8("سارا احمدی"));
    EXPECT_EQ(form()->phone(), u8("09121234567"));
    form()->setSubject(u8("پیگیری سفارش"));
    form()->setBody(u8("سفارش ZV-2041 هنوز به دستم نرسیده است."));
    // Waits for the whole submission, so the recorded message and the receipt are both in place
    // below.
    zuvo::testing::waitFor(form()->submit());
    EXPECT_EQ(messages->sent, QStringList({u8("سارا احمدی"), u8("09121234567"), u8("پیگیری سفارش"),
                                           u8("سفارش ZV-2041 هنوز به دستم نرسیده است.")}));
    EXPECT_TRUE(page()->receipt().sent);
    EXPECT_EQ(page()->receipt().ticketNumber, u8("TK-1052"));
    EXPECT_EQ(page()->form().subject, u8("پیگیری سفارش")) << "the page shows the form it sends";

    page()->openTicket(u8("TK-1052"));
    EXPECT_EQ(router->location(), u8("/support?ticket=TK-1052"));
    // After openTicket() the top page is the support page, so page() is of use again only once the
    // router is back at the contact page.
    router->go(u8("/contact"));
    settle();
    EXPECT_FALSE(page()->receipt().sent);
}

} // namespace
