/*
 * Drives the profile edit form directly, without a router or container, through functions that
 * record each save and city search. A test changes the form, pumps the event loop so that its
 * coroutines and timer can run, then checks the recorded calls and the form's state. Saves and
 * city searches wait at one shared gate, which a test shuts to look at the form while an answer is
 * still out.
 */
#include "zuvo_feature_profile/src/edit_profile_form.h"
#include "zuvo_testing/support/held_answers.h"
#include "zuvo_testing/support/test_kit.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

using namespace zuvo::feature::profile;
namespace domain = zuvo::domain;
namespace core = zuvo::core;

using zuvo::testing::u8;

// Runs the event loop at least once, even for 0 ms, which is enough for answers that are ready. A
// longer time keeps it running so that the search timer can fire; the callers add 60 ms to the
// delay as a margin.
void pump(int ms = 0) {
    QElapsedTimer t;
    t.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    } while (t.elapsed() < ms);
}

// An empty optional means the field was left out of the save. An empty string is a value that was
// sent, as when the email is cleared.
struct Sent {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<qint64> cityId;
};

// The dialog's three operations, answered at once unless `held` is shut.
struct FakePorts {
    QList<Sent> saves;
    core::FailurePtr saveFailure;
    QList<std::pair<qint64, std::optional<QString>>> searches;
    QList<domain::City> found{{11, u8("تهران")}, {12, u8("ری")}};
    // Starts open. Setting isOpen to false holds later calls until open() is called.
    zuvo::testing::Gate held{true, {}};

    // Static, with everything passed as parameters, because a coroutine keeps its parameters in
    // its own frame. A lambda's captures would be lost if the lambda went away during the wait.
    static QCoro::Task<core::FailurePtr> save(FakePorts* self, Sent sent) {
        // Recorded before the wait, so a held save can already be counted.
        self->saves.append(sent);
        co_await self->held.wait();
        co_return self->saveFailure;
    }
    static QCoro::Task<QList<domain::Province>> provinces() {
        co_return QList<domain::Province>{{1, u8("تهران")}, {2, u8("اصفهان")}};
    }
    static QCoro::Task<QList<domain::City>> cities(FakePorts* self, qint64 province,
                                                   std::optional<QString> query) {
        self->searches.append({province, query});
        co_await self->held.wait();
        co_return self->found;
    }
    // The functions keep a pointer to this object, so it must outlive the form. The fixture
    // ensures that by declaring `fake` before `form`.
    EditProfilePorts ports() {
        return {[this](auto n, auto e, auto c) {
                    return save(this, Sent{n, e, c});
                },
                [] { return provinces(); },
                [this](qint64 p, std::optional<QString> q) { return cities(this, p, q); }};
    }
};

domain::UserProfile sara() {
    domain::UserProfile p;
    p.name = u8("سارا احمدی");
    p.email = u8("sara@example.com");
    p.mobile = u8("09121234567");
    // The same id as the first city in `found`, so picking row 0 picks the stored city again.
    p.cityId = 11;
    return p;
}

class EditProfile : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<EditProfileForm>(sara(), fake.ports());
        // The provinces arrive here; chooseProvince() takes a row of that list.
        pump();
    }
    int savedCount = 0;
    void watchSaved() {
        QObject::connect(form.get(), &EditProfileForm::saved, [this] { ++savedCount; });
    }
    FakePorts fake;
    std::unique_ptr<EditProfileForm> form;
};

TEST_F(EditProfile, OnlyChangesAreSentAndNoChangeSavesAtOnce) {
    watchSaved();
    EXPECT_EQ(form->provinceNames(), QStringList({u8("تهران"), u8("اصفهان")}));
    form->submit();
    pump();
    EXPECT_EQ(savedCount, 1);
    // With nothing changed, `saved` is emitted without a call to the save function.
    EXPECT_TRUE(fake.saves.isEmpty());

    // A province alone, and the stored city picked again, send nothing about the city.
    form->chooseProvince(0);
    form->typeCity(u8("ته"));
    pump(EditProfileForm::citySearchDelayMs + 60);
    form->pickCity(0);
    // Once trimmed, this equals the stored name, so the name is not sent.
    form->setName(u8("  سارا احمدی  "));
    form->setEmail(u8(""));
    form->submit();
    pump();
    ASSERT_EQ(fake.saves.size(), 1);
    EXPECT_FALSE(fake.saves[0].name);
    EXPECT_EQ(fake.saves[0].email, QString(""));
    EXPECT_FALSE(fake.saves[0].cityId);
    EXPECT_EQ(savedCount, 2);

    form->chooseProvince(1);
    EXPECT_EQ(form->citySelected(), QString());
    EXPECT_EQ(form->cityQuery(), QString());
}

TEST_F(EditProfile, ABlankNameOrAFailedSaveKeepsTheDialogOpen) {
    watchSaved();
    form->setName(u8("   "));
    form->submit();
    pump();
    EXPECT_TRUE(form->nameError());
    EXPECT_TRUE(fake.saves.isEmpty());
    form->setName(u8("سارا"));
    EXPECT_FALSE(form->nameError());

    fake.saveFailure = core::ValidationFailure::make();
    // With the gate shut the save stays unanswered, which makes saving() observable.
    fake.held.isOpen = false;
    // The Persian digit is turned into a Latin 1 by the setter, before anything is sent.
    form->setEmail(u8("sara۱@example.com"));
    EXPECT_EQ(form->email(), u8("sara1@example.com"));
    form->submit();
    pump();
    EXPECT_TRUE(form->saving());
    fake.held.open();
    pump();
    EXPECT_FALSE(form->saving());
    EXPECT_EQ(form->failureMessage(), u8("اطلاعات وارد شده را بررسی کنید"));
    EXPECT_EQ(form->name(), u8("سارا"));
    EXPECT_EQ(savedCount, 0);
    ASSERT_EQ(fake.saves.size(), 1);
    EXPECT_EQ(fake.saves[0].name, u8("سارا"));
}

TEST_F(EditProfile, CitySearchWaitsForTheLastKeystroke) {
    form->typeCity(u8("x")); // no province yet: nothing is asked
    pump(EditProfileForm::citySearchDelayMs + 60);
    EXPECT_TRUE(fake.searches.isEmpty());

    form->chooseProvince(0);
    // Each keystroke restarts the wait, so five of them lead to one search, for the last text.
    for (const char* typed : {"ت", "ته", "تهر", "تهرا", "تهران"}) {
        form->typeCity(u8(typed));
    }
    EXPECT_TRUE(form->cityTimer().isActive());
    EXPECT_EQ(form->cityTimer().interval(), 280);
    pump(EditProfileForm::citySearchDelayMs + 60);
    ASSERT_EQ(fake.searches.size(), 1);
    EXPECT_EQ(fake.searches[0].second, u8("تهران"));
    EXPECT_EQ(form->cityResults(), QStringList({u8("تهران"), u8("ری")}));

    // Picking fills the query without a search; typing again forgets the city, and until the
    // answer the list is empty with the search already answered.
    form->pickCity(1);
    EXPECT_EQ(form->citySelected(), u8("شهر انتخاب‌شده: ری"));
    EXPECT_EQ(form->cityQuery(), u8("ری"));
    fake.held.isOpen = false;
    form->typeCity(u8("   "));
    EXPECT_EQ(form->citySelected(), QString());
    EXPECT_TRUE(form->cityResults().isEmpty());
    EXPECT_TRUE(form->searched());
    pump(EditProfileForm::citySearchDelayMs + 60);
    ASSERT_EQ(fake.searches.size(), 2);
    EXPECT_EQ(fake.searches[1].second, std::nullopt); // spaces: the whole province

    // An answer for the province left behind is dropped.
    form->chooseProvince(1);
    // The held answer carries two cities, so an empty list here shows that it was dropped and not
    // merely late.
    fake.held.open();
    pump();
    EXPECT_TRUE(form->cityResults().isEmpty());
    EXPECT_FALSE(form->searched());
}

} // namespace
