// The contact details controller over the real repository, and the message form's checks.

#include "zuvo_feature_support/src/contact_controller.h"
#include "zuvo_feature_support/src/contact_rows.h"

#include "zuvo_data/src/contact/api_contact_repositories.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

namespace zuvo::feature::support {
namespace {

using testing::Answer;

using zuvo::testing::u8;

// Runs the event loop until `done`, for at most `ms`.
bool until(const std::function<bool()>& done, int ms = 5000) {
    // The condition is checked before each 10 ms step, so one that already holds returns without
    // waiting. The default of 5000 allows 500 steps; the count adds up the timer's steps, not
    // measured time.
    for (int waited = 0; waited < ms && !done(); waited += 10) {
        // Waiting on a timer inside waitFor keeps the event loop turning, which lets replies and
        // other queued work arrive between two checks.
        zuvo::testing::waitFor([]() -> QCoro::Task<> {
            QTimer t;
            t.setSingleShot(true);
            t.start(10);
            co_await t;
        }());
    }
    // Checked once more, so a condition met during the last step still counts.
    return done();
}

// Runs the real repository against the fixture's fake service; the contact repository is the one
// provider replaced.
class ContactDetails : public zuvo::testing::FakeServiceTest {
protected:
    ContactDetails() {
        auto client = apiClient();
        container_ = std::make_unique<state::ProviderContainer>(
            std::vector<state::Override>{contactRepositoryProvider.overrideWithValue(
                std::make_shared<data::ApiContactRepository>(api::ContactApi(client)))});
    }
    // Held by pointer so that a test can destroy the container while a request is still running.
    std::unique_ptr<state::ProviderContainer> container_;
};

TEST_F(ContactDetails, TheFirstReadLoadsAndARetryShowsLoadingUntilItsAnswer) {
    // Scripted before the read, because reading the provider is what starts the request.
    service().script("GET", "/api/v1/settings/contact", Answer::json(503, "{}"));
    auto contact = container_->read(contactProvider);
    // No event loop has run since the read, so the controller must already be loading when it is
    // handed out.
    EXPECT_TRUE(contact->state().loading);
    EXPECT_FALSE(contact->state().details);
    ASSERT_TRUE(until([&] { return !contact->state().loading; }));
    EXPECT_FALSE(contact->state().details);
    ASSERT_TRUE(contact->state().failure);

    // The retry clears the failure while it waits, then shows the details.
    auto slow = Answer::json(200, R"({"data":{"address":"تهران","phone":"021","email":"a@b.c",
        "working_hours":null,"map_url":null,"socials":[]}})");
    // The delay holds the answer back, so the loading state after retry() is seen before the
    // details replace it.
    slow.delay = std::chrono::milliseconds(150);
    service().script("GET", "/api/v1/settings/contact", slow);
    contact->retry();
    EXPECT_TRUE(contact->state().loading);
    EXPECT_FALSE(contact->state().failure);
    ASSERT_TRUE(until([&] { return !contact->state().loading; }));
    ASSERT_TRUE(contact->state().details);
    EXPECT_EQ(contact->state().details->address, u8("تهران"));
    EXPECT_FALSE(contact->state().failure);
}

TEST_F(ContactDetails, AnAnswerAfterTheContainerIsGoneIsDropped) {
    auto slow = Answer::json(200, R"({"data":{"address":"x","phone":"1","email":"e",
        "working_hours":null,"map_url":null,"socials":[]}})");
    slow.delay = std::chrono::milliseconds(100);
    service().script("GET", "/api/v1/settings/contact", slow);
    // The pointer read() returns is let go at once, leaving the container to keep the controller
    // alive. Holding on to it would keep the controller past the reset; the QPointer merely
    // watches and turns null when the object is destroyed.
    QPointer<ContactController> contact = container_->read(contactProvider).get();
    // The request must have reached the service before the reset, otherwise no answer would be
    // under way and the test would prove nothing.
    ASSERT_TRUE(
        until([&] { return !service().requestsTo("GET", "/api/v1/settings/contact").isEmpty(); }));
    container_.reset();
    EXPECT_FALSE(contact);
    // The answer arrives with nobody to take it.
    until([] { return false; }, 250);
}

TEST(ContactCopy, LengthsCountCodePoints) {
    const QString emoji = u8("😀");
    struct Case {
        QString text;
        std::optional<QString> error;
    };
    const QString tooShort = u8("کوتاه"), tooLong = u8("بلند");
    // Both limits are inclusive: 20 and 2000 characters pass, 19 and 2001 do not. The emoji takes
    // two UTF-16 units, so 2000 of them have a size() of 4000 and must still pass.
    const QList<Case> cases{
        {QString(19, QChar(u'ب')), tooShort}, {QString(20, QChar(u'ب')), std::nullopt},
        {emoji.repeated(19), tooShort}, // 38 UTF-16 units, 19 characters
        {emoji.repeated(20), std::nullopt},   {emoji.repeated(2000), std::nullopt},
        {emoji.repeated(2001), tooLong},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContactCopy::lengthError(c.text, 2000, 20, tooShort, tooLong), c.error)
            << c.text.size();
    }
}

TEST(ContactCopy, EveryFieldIsCheckedAtOnceAndTheValuesGoOutClean) {
    // With nothing filled in, all four fields report their error in one go and no message is made.
    const auto empty = ContactCopy::validated({});
    EXPECT_FALSE(empty.message);
    EXPECT_EQ(empty.errors.name, u8("نام باید حداقل ۳ نویسه باشد."));
    EXPECT_EQ(empty.errors.phone, u8("شمارهٔ موبایل معتبر نیست. نمونهٔ درست: ۰۹۱۲۱۲۳۴۵۶۷"));
    EXPECT_EQ(empty.errors.subject, u8("موضوع باید حداقل ۳ نویسه باشد."));
    EXPECT_EQ(empty.errors.body,
              u8("متن پیام باید حداقل ۲۰ نویسه باشد تا بتوانیم بدون تماس دوباره پاسخ دهیم."));

    const QString body = u8("  سلام، سفارشم هنوز نرسیده است.  ");
    // The name, subject and body lose their outer spaces. The phone is brought to its local form:
    // the spaces go and +98 becomes a leading 0.
    const auto fine =
        ContactCopy::validated({u8("  سارا  "), u8("+98 912 123 4567"), u8(" ارسال "), body});
    ASSERT_TRUE(fine.message) << fine.errors.phone.value_or(QString()).toStdString();
    EXPECT_EQ(fine.message->name, u8("سارا"));
    EXPECT_EQ(fine.message->phone, u8("09121234567"));
    EXPECT_EQ(fine.message->subject, u8("ارسال"));
    EXPECT_EQ(fine.message->body, body.trimmed());

    struct Case {
        QString name;
        QString phone;
        std::optional<QString> nameError;
        bool phoneOk;
    };
    // " ab " has 4 characters as typed but 2 once trimmed, so it is too short. The first phone, in
    // Persian digits, must pass like its ASCII form. A name of 120 characters is accepted and one
    // of 121 is not.
    const QList<Case> cases{
        {u8(" ab "), u8("۰۹۱۲۱۲۳۴۵۶۷"), u8("نام باید حداقل ۳ نویسه باشد."), true},
        {u8("abc"), u8("12345"), std::nullopt, false},
        {QString(120, QChar(u'ن')), u8("09121234567"), std::nullopt, true},
        {QString(121, QChar(u'ن')), u8("09121234567"), u8("نام باید کمتر از ۱۲۰ نویسه باشد."),
         true},
    };
    for (const auto& c : cases) {
        const auto check = ContactCopy::validated({c.name, c.phone, u8("موضوع"), body});
        EXPECT_EQ(check.errors.name, c.nameError) << c.name.size();
        EXPECT_EQ(!check.errors.phone, c.phoneOk) << c.phone.toStdString();
        EXPECT_FALSE(check.errors.subject);
    }
    EXPECT_EQ(
        ContactCopy::validated({u8("abc"), u8("09121234567"), QString(161, QChar(u'م')), body})
            .errors.subject,
        u8("موضوع باید کمتر از ۱۶۰ نویسه باشد."));
}

TEST(ContactCopy, LinksAreBuiltNotConcatenated) {
    // Persian and Arabic digits become ASCII, and spaces, dashes and brackets are dropped. A plus
    // survives only in front: "+98 (21) 1234+5678" keeps the first and loses the second, and
    // "21+5" becomes 215. Text without a digit gives no link.
    const QList<std::pair<QString, std::optional<QString>>> dial{
        {u8("۰۲۱-۱۲۳۴ ۵۶۷۸"), u8("tel:02112345678")},
        {u8("+98 (21) 1234+5678"), u8("tel:+982112345678")},
        {u8("٠٢١ ١٢٣"), u8("tel:021123")},
        {u8("21+5"), u8("tel:215")},
        {u8("تماس"), std::nullopt},
        {u8(""), std::nullopt},
    };
    for (const auto& [phone, uri] : dial) {
        const auto got = ContactCopy::dialUri(phone);
        EXPECT_EQ(got ? std::optional(got->toString()) : std::nullopt, uri) << phone.toStdString();
    }
    // An address cannot add a query, headers or a second recipient.
    const QUrl mail = ContactCopy::mailUri(u8("help@zuvo.test?cc=x@evil.test&body=hi"));
    // The whole text has to end up in the path, with its question mark encoded. path() decodes it
    // again, which is why the comparison below is with the raw text.
    EXPECT_EQ(mail.scheme(), u8("mailto"));
    EXPECT_FALSE(mail.hasQuery());
    EXPECT_EQ(mail.path(), u8("help@zuvo.test?cc=x@evil.test&body=hi"));
    EXPECT_EQ(ContactCopy::mailUri(u8("help@zuvo.test")).toString(), u8("mailto:help@zuvo.test"));
}

// A send whose answer waits at a gate the test opens.
struct HeldSend {
    zuvo::testing::Gate gate;
    QList<ContactMessage> sent;
    std::optional<core::Result<domain::ContactReceipt>> answer;
    ContactForm::Send send() {
        // The coroutine works on this object through `this`, so a HeldSend must outlive the sends
        // it started. `answer` is read only after the gate opens: a test may set it while the send
        // waits, but must have set it by then.
        return [this](ContactMessage m) -> QCoro::Task<core::Result<domain::ContactReceipt>> {
            sent.append(m);
            co_await gate.wait();
            co_return *answer;
        };
    }
};

TEST(ContactForm, TypingClearsOnlyItsErrorAndOneSendRunsAtATime) {
    HeldSend held;
    ContactForm form(u8("سارا احمدی"), u8("09121234567"), held.send());
    EXPECT_EQ(form.name(), u8("سارا احمدی"));
    form.setSubject(u8("ab"));
    form.setBody(u8("کوتاه"));
    // An invalid form finishes without calling the send. Had it done so, it would be waiting at
    // the closed gate.
    zuvo::testing::waitFor(form.submit());
    EXPECT_TRUE(held.sent.isEmpty());
    EXPECT_FALSE(form.subjectError().isEmpty());
    EXPECT_FALSE(form.bodyError().isEmpty());
    // A new text clears the error of its own field at once, without another submit; the body's
    // error stays.
    form.setSubject(u8("پیگیری سفارش"));
    EXPECT_TRUE(form.subjectError().isEmpty());
    EXPECT_FALSE(form.bodyError().isEmpty());

    form.setBody(u8("سفارش ZV-2041 هنوز به دستم نرسیده است."));
    form.send();
    // True before the event loop has run, which is what lets the second send() be refused.
    EXPECT_TRUE(form.sending());
    form.send(); // refused while the first is in flight
    held.answer = core::Result<domain::ContactReceipt>(core::Err{core::UnknownFailure::make()});
    held.gate.open();
    ASSERT_TRUE(until([&] { return !form.sending(); }));
    EXPECT_EQ(held.sent.size(), 1);
    EXPECT_EQ(form.failureText(), u8("خطای غیرمنتظره رخ داد"));
    // Everything typed stays for another try.
    EXPECT_EQ(form.subject(), u8("پیگیری سفارش"));
    EXPECT_EQ(held.sent[0].phone, u8("09121234567"));

    // The failure stays until the next send starts.
    form.setName(u8("سارا"));
    EXPECT_FALSE(form.failureText().isEmpty());
    // The gate stays open after its first opening, so the next send gets this answer without being
    // held.
    held.answer =
        core::Result<domain::ContactReceipt>(core::Ok{domain::ContactReceipt{u8("رسید"), {}}});
    form.send();
    EXPECT_TRUE(form.failureText().isEmpty());
    ASSERT_TRUE(until([&] { return !form.sending(); }));
    // Two sends went out, the failed one and this one; the call refused earlier never reached the
    // sender.
    EXPECT_EQ(held.sent.size(), 2);
    EXPECT_TRUE(form.failureText().isEmpty());
}

// A social badge has the network's colour only where the service gave one.
TEST(ContactSocialRows, TheBrandColourOnlyWhereOneWasGiven) {
    // Six hex digits count as a colour with or without the "#". Four digits do not, and neither
    // does "navy", although QColor knows that name.
    const struct {
        const char* given;
        QColor brand;
    } cases[] = {
        {"#E1306C", QColor(0xE1, 0x30, 0x6C)},
        {"229ED9", QColor(0x22, 0x9E, 0xD9)},
        {"#ED14", QColor()},
        {"", QColor()},
        {"navy", QColor()},
    };
    domain::ContactDetails details;
    for (const auto& c : cases) {
        details.socials.append(
            {u8(c.given), u8("x"), u8("https://x.example.test"), u8(c.given), u8("X")});
    }
    const QList<ContactSocialRow> rows = contactSocialRows(details);
    // Entries without a colour must still get a row. The loop below also uses one index for both
    // lists, so the sizes have to agree before it starts.
    ASSERT_EQ(rows.size(), qsizetype(std::size(cases)));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // An invalid QColor stands for "no brand colour" in the table, so its validity is also the
        // expected flag.
        EXPECT_EQ(rows[i].branded, cases[i].brand.isValid()) << cases[i].given;
        EXPECT_EQ(rows[i].brand, cases[i].brand) << cases[i].given;
    }
}

// Each field, typed anew, takes its own text and clears its own error, not another's.
TEST(ContactForm, EachFieldClearsItsOwnError) {
    HeldSend held;
    // All four values are too short or malformed, so the submit below leaves an error on every
    // field and sends nothing.
    ContactForm form(u8("ab"), u8("12"), held.send());
    form.setSubject(u8("ab"));
    form.setBody(u8("کوتاه"));
    zuvo::testing::waitFor(form.submit());
    using Setter = void (ContactForm::*)(const QString&);
    using Getter = QString (ContactForm::*)() const;
    const struct Field {
        Setter set;
        Getter text;
        Getter error;
    } fields[] = {
        {&ContactForm::setName, &ContactForm::name, &ContactForm::nameError},
        {&ContactForm::setPhone, &ContactForm::phone, &ContactForm::phoneError},
        {&ContactForm::setSubject, &ContactForm::subject, &ContactForm::subjectError},
        {&ContactForm::setBody, &ContactForm::body, &ContactForm::bodyError},
    };
    for (const Field& f : fields) {
        // Without an error on each field to begin with, the checks for cleared errors below would
        // pass for the wrong reason.
        ASSERT_FALSE((form.*f.error)().isEmpty());
    }
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        (form.*fields[i].set)(u8("typed ") + QString::number(i));
        // "typed 1" is no phone number, yet typing it clears the phone's error: a setter drops the
        // error without checking the new text.
        EXPECT_EQ((form.*fields[i].text)(), u8("typed ") + QString::number(i));
        for (std::size_t j = 0; j < std::size(fields); ++j) {
            // Fields are typed in table order, so after step i the errors up to i are gone and the
            // later ones remain. After the phone (i = 1), name and phone are clear while subject
            // and body still show theirs.
            EXPECT_EQ((form.*fields[j].error)().isEmpty(), j <= i) << i << " " << j;
        }
    }
}

} // namespace
} // namespace zuvo::feature::support
