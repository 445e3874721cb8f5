/*
 * Tests the address form and the address book against an in-memory repository and a clock moved by
 * hand. Fixture builds a container around both; forms get a save callback that records drafts,
 * while the book comes from its provider and calls the fake repository. A test sets the failure or
 * gate it wants before the call, then uses waitFor for a task it holds or settle for work started
 * in the background.
 */
#include "zuvo_feature_cart/src/address_book_controller.h"
#include "zuvo_feature_cart/src/address_form.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"
#include "zuvo_testing/support/wait_for.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using namespace zuvo;
using feature::cart::AddressForm;
using Field = AddressForm::Field;

namespace {

using zuvo::testing::u8;

using zuvo::testing::settle;

// Fills the form's required fields with values that pass its checks, so a test sees only the
// problem it causes itself. The province and city ids, 8 and 301, match those the fake repository
// lists.
domain::Address saved(qint64 id, const char* name, bool isDefault = false) {
    domain::Address a;
    a.id = id;
    a.receiverName = u8(name);
    a.phone = u8("09121234567");
    a.province = {8, u8("تهران")};
    a.city = {301, u8("تهران")};
    a.line = u8("خیابان ولیعصر");
    a.postalCode = u8("1234567890");
    a.isDefault = isDefault;
    return a;
}

struct FakeAddresses final : data::AddressRepository {
    QList<domain::Address> list{saved(1, "سارا احمدی", true), saved(2, "رضا کریمی")};
    core::FailurePtr refuse; // refuses the next write and list
    // One entry per request; nullopt stands for the whole province without a search text.
    QList<std::optional<QString>> cityQueries;
    int listed = 0;
    zuvo::testing::Gate* holdDelete = nullptr;

    data::Outcome<QList<domain::Address>> addresses() override {
        // Counted before the refusal check, so a refused listing counts too.
        ++listed;
        // The failure is not used up by a call: it stays in force until the test sets the field
        // again.
        if (refuse) {
            co_return core::Err{refuse};
        }
        co_return core::Ok{list};
    }
    data::Outcome<QList<domain::Province>> provinces() override {
        co_return core::Ok{QList<domain::Province>{{8, u8("تهران")}, {9, u8("اصفهان")}}};
    }
    data::Outcome<QList<domain::City>> cities(qint64, std::optional<QString> q) override {
        cityQueries.append(q);
        co_return core::Ok{QList<domain::City>{{301, u8("تهران")}}};
    }
    data::Outcome<domain::Address> createAddress(domain::AddressDraft d) override {
        if (refuse) {
            co_return core::Err{refuse};
        }
        // Only the receiver's name is taken from the draft. The row is appended to the list, so
        // the next listing shows it and proves that the book reloaded.
        auto a = saved(3, "");
        a.receiverName = d.receiverName;
        list.append(a);
        co_return core::Ok{a};
    }
    data::Outcome<domain::Address> updateAddress(qint64 id, domain::AddressDraft) override {
        co_return core::Ok{saved(id, "")};
    }
    data::Outcome<void> deleteAddress(qint64) override {
        // The gate comes before the refusal check, so a test can look at the book while the delete
        // is still out and then let it fail.
        if (holdDelete) {
            co_await holdDelete->wait();
        }
        if (refuse) {
            co_return core::Err{refuse};
        }
        co_return core::Ok{};
    }
};

struct Fixture {
    std::shared_ptr<FakeAddresses> addresses = std::make_shared<FakeAddresses>();
    zuvo::testing::ManualClock clock;
    std::unique_ptr<state::ProviderContainer> container;
    QList<domain::AddressDraft> drafts;
    core::FailurePtr refuseSave;

    Fixture() {
        using namespace feature::cart;
        // The search delay sleeps on the fixture's clock, so no real time passes and a test
        // decides exactly when a pending search fires. The lambda keeps this, so the container
        // must go before the clock does.
        container = std::make_unique<state::ProviderContainer>(std::vector<state::Override>{
            addressRepositoryProvider.overrideWithValue(addresses),
            citySearchDelayProvider.overrideWithValue(
                [this](std::chrono::milliseconds ms) { return clock.sleep(ms); }),
        });
    }
    ~Fixture() {
        // The container goes first, then settle lets leftover tasks finish while the repository
        // and clock they may use still exist.
        container.reset();
        settle();
    }
    // A form whose save keeps the draft.
    std::unique_ptr<AddressForm> form(std::optional<domain::Address> existing = std::nullopt) {
        auto save = [this](domain::AddressDraft d,
                           std::optional<qint64>) -> QCoro::Task<core::FailurePtr> {
            // The draft is kept before the answer, so a refused save leaves one behind as well.
            drafts.append(d);
            co_return refuseSave;
        };
        return std::make_unique<AddressForm>(refOf(), std::move(existing), save);
    }
    state::Ref refOf() {
        // The form reaches its ports through a provider's ref, as the page's actions do.
        static const state::Provider<std::shared_ptr<state::Ref>> refProvider{
            "testRef", [](state::Ref& ref) { return std::make_shared<state::Ref>(ref); }};
        return *container->read(refProvider);
    }
    void fill(AddressForm& f) {
        f.edit("name", u8("سارا احمدی"));
        f.edit("phone", u8("09121234567"));
        // The province has to come before the city, because picking a different province clears
        // the city.
        f.pickProvince(8, u8("تهران"));
        f.pickCity(301, u8("تهران"));
        f.edit("line", u8("خیابان ولیعصر"));
        f.edit("postal", u8("1234567890"));
    }
};

} // namespace

TEST(AddressForm, ShowsEachProblemOnSubmitAndClearsItOnEdit) {
    Fixture f;
    auto form = f.form();
    EXPECT_EQ(form->title(), u8("افزودن نشانی"));
    // Blanks alone count as an empty field, so the name gets the "complete this" message and not a
    // length message.
    form->edit("name", u8("   "));
    form->edit("phone", u8("09123"));
    form->edit("postal", u8("123456789"));
    zuvo::testing::waitFor(form->submit());
    EXPECT_TRUE(f.drafts.isEmpty());
    EXPECT_EQ(form->errorFor(Field::name), u8("این مورد را کامل کنید"));
    EXPECT_EQ(form->errorFor(Field::phone), u8("شمارهٔ موبایل باید ۱۱ رقم باشد"));
    EXPECT_EQ(form->errorFor(Field::postal), u8("کد پستی باید ۱۰ رقم باشد"));
    EXPECT_EQ(form->errorFor(Field::city), u8("این مورد را کامل کنید"));
    // The edit clears the message even though the new text is no better: fields are judged on
    // submit, not while typing. The other fields keep theirs, and the next submit reports the
    // phone as empty, no longer as too short.
    form->edit("phone", u8(""));
    EXPECT_EQ(form->errorFor(Field::phone), QString());
    EXPECT_EQ(form->errorFor(Field::name), u8("این مورد را کامل کنید"));
    zuvo::testing::waitFor(form->submit());
    EXPECT_EQ(form->errorFor(Field::phone), u8("این مورد را کامل کنید"));
}

TEST(AddressForm, SavesATrimmedDraftWithAsciiDigits) {
    Fixture f;
    auto form = f.form();
    f.fill(*form);
    form->edit("name", u8("  سارا احمدی "));
    form->edit("postal", u8("۱۲۳۴۵۶۷۸۹۰"));
    form->edit("phone", u8("۰۹۱۲۱۲۳۴۵۶۷"));
    // The Persian digits are already ASCII before submit, so the conversion happens in edit and
    // the length check counts converted digits.
    EXPECT_EQ(form->postal(), u8("1234567890"));
    int done = 0;
    QObject::connect(form.get(), &AddressForm::done, [&] { ++done; });
    // A refused save must leave the form open and usable: no done signal, a message to show, and
    // saving back to false so that the second submit goes through.
    f.refuseSave = core::ServerUnreachable::make();
    zuvo::testing::waitFor(form->submit());
    EXPECT_EQ(done, 0);
    EXPECT_FALSE(form->saveMessage().isEmpty());
    EXPECT_FALSE(form->saving());
    f.refuseSave = nullptr;
    zuvo::testing::waitFor(form->submit());
    EXPECT_EQ(done, 1);
    // The refused attempt recorded a draft too, so index 1 is the accepted one.
    ASSERT_EQ(f.drafts.size(), 2);
    EXPECT_EQ(f.drafts[1].receiverName, u8("سارا احمدی"));
    EXPECT_EQ(f.drafts[1].phone, u8("09121234567"));
    EXPECT_EQ(f.drafts[1].postalCode, u8("1234567890"));
    EXPECT_EQ(f.drafts[1].cityId, 301);
}

TEST(AddressForm, AnotherProvinceClearsTheCity) {
    Fixture f;
    auto form = f.form(saved(1, "سارا احمدی", true));
    EXPECT_EQ(form->title(), u8("ویرایش"));
    EXPECT_EQ(form->cityName(), u8("تهران"));
    EXPECT_TRUE(form->isDefault());
    // Province 9 replaces 8, and city 301 belonged to the old one, so it may not be kept.
    form->pickProvince(9, u8("اصفهان"));
    EXPECT_EQ(form->cityName(), QString());
    zuvo::testing::waitFor(form->submit());
    // The city is the only problem, which shows that the rest of the existing address was carried
    // into the form.
    EXPECT_EQ(form->problems(), QSet<Field>{Field::city});
}

TEST(AddressForm, CitySearchWaitsForTheLastKey) {
    Fixture f;
    auto form = f.form();
    form->pickProvince(8, u8("تهران"));
    // Opening the list asks at once, with no delay and no search text.
    form->openCities();
    settle();
    ASSERT_EQ(f.addresses->cityQueries.size(), 1);
    EXPECT_FALSE(f.addresses->cityQueries[0]);
    form->searchCities(u8("ت"));
    f.clock.advance(100);
    form->searchCities(u8("ته"));
    f.clock.advance(100);
    form->searchCities(u8("تهر"));
    // Keys fall at 0, 100 and 200 ms and each restarts the 280 ms wait, so the search is due at
    // 480. This step stops at 479, and the next millisecond sends the one request, with the last
    // text only.
    f.clock.advance(279);
    EXPECT_EQ(f.addresses->cityQueries.size(), 1);
    f.clock.advance(1);
    settle();
    ASSERT_EQ(f.addresses->cityQueries.size(), 2);
    EXPECT_EQ(f.addresses->cityQueries[1], u8("تهر"));
    EXPECT_EQ(form->cities()->rowCount(), 1);
    // Clearing lists the whole province at once, and a pending key is dropped.
    form->searchCities(u8("x"));
    form->clearCitySearch();
    // 300 ms is longer than the search delay, so a surviving "x" would show up as a fourth query.
    f.clock.advance(300);
    settle();
    ASSERT_EQ(f.addresses->cityQueries.size(), 3);
    EXPECT_FALSE(f.addresses->cityQueries[2]);
}

TEST(AddressBook, RemovesAtOnceAndPutsARefusedRowBack) {
    Fixture f;
    auto book = f.container->read(feature::cart::addressBookProvider);
    EXPECT_TRUE(book->state().isLoading);
    settle();
    ASSERT_EQ(book->state().addresses.size(), 2);

    f.addresses->refuse = core::ServerUnreachable::make();
    zuvo::testing::Gate gate;
    f.addresses->holdDelete = &gate;
    // The task runs up to the gate and stops there, so the row's absence below is seen before the
    // repository has answered.
    auto removing = book->remove(1);
    EXPECT_EQ(book->state().addresses.size(), 1);
    gate.open();
    zuvo::testing::waitFor(std::move(removing));
    ASSERT_EQ(book->state().addresses.size(), 2);
    // The row returns to its old place at the front, not to the end of the list.
    EXPECT_EQ(book->state().addresses[0].id, 1);
    EXPECT_TRUE(book->state().actionFailure);

    // A failed refresh shows the failure in place of the rows; sign-in ended is its own face.
    f.addresses->refuse = core::SessionExpired::make();
    zuvo::testing::waitFor(book->refresh());
    EXPECT_TRUE(book->state().addresses.isEmpty());
    EXPECT_TRUE(book->state().signedOut());
    EXPECT_FALSE(book->state().actionFailure);
}

TEST(AddressBook, ASaveReloadsTheListAndARefusalLeavesItAlone) {
    Fixture f;
    auto book = f.container->read(feature::cart::addressBookProvider);
    settle();
    domain::AddressDraft draft;
    draft.receiverName = u8("مینا");
    // A null failure means the save was accepted. The third row comes from the list being fetched
    // again, as the fake appended it.
    EXPECT_EQ(zuvo::testing::waitFor(book->save(draft, std::nullopt)), nullptr);
    EXPECT_EQ(book->state().addresses.size(), 3);
    const int listed = f.addresses->listed;
    f.addresses->refuse = core::ServerUnreachable::make();
    EXPECT_NE(zuvo::testing::waitFor(book->save(draft, std::nullopt)), nullptr);
    // An unchanged count proves that the refused save did not reload; a reload would also have
    // failed and cost the rows on show.
    EXPECT_EQ(f.addresses->listed, listed);
    EXPECT_EQ(book->state().addresses.size(), 3);
}
