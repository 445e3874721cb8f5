// The address repository against the local test service.

#include "zuvo_data/src/addresses/api_address_repository.h"

#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

namespace zuvo::data {
namespace {

using testing::Answer;

// Names the repository under test and the two APIs it is built from, addresses and geography. The
// tests reach it through repo().
class AddressRepositoryTest
    : public zuvo::testing::RepositoryTest<ApiAddressRepository, api::AddressApi,
                                           api::GeographyApi> {
protected:
    // A complete draft in which only the default flag varies, so a test can tie a difference in
    // the request to that flag. The postal code is set, and so is sent as text.
    static domain::AddressDraft draft(bool isDefault) {
        // C++ wants designated initialisers in the order of the struct's fields, so reordering
        // AddressDraft breaks this.
        return domain::AddressDraft{.receiverName = QStringLiteral("علی رضایی"),
                                    .phone = QStringLiteral("09351234567"),
                                    .provinceId = 4,
                                    .cityId = 120,
                                    .line = QStringLiteral("کوچه گلستان، واحد ۳"),
                                    .postalCode = QStringLiteral("8715678901"),
                                    .isDefault = isDefault};
    }
};

// Two addresses cover both cases: the first lacks its city name and postal code, the second has
// everything.
TEST_F(AddressRepositoryTest, AddressesKeepOrderAndAbsentNames) {
    const auto r = run(repo().addresses());
    // The streamed text is evaluated only when the check fails, so failure() is not touched on a
    // good result.
    ASSERT_TRUE(r.isOk()) << r.failure()->toString().toStdString();
    ASSERT_EQ(r.value().size(), 2);
    const auto& first = r.value()[0];
    EXPECT_EQ(first.id, 7);
    EXPECT_EQ(first.province.id, 8);
    EXPECT_EQ(first.province.name, QStringLiteral("تهران"));
    EXPECT_EQ(first.city.id, 301);
    EXPECT_FALSE(first.city.name.has_value());
    // Only the province's name is present.
    EXPECT_EQ(first.where(), QStringLiteral("تهران"));
    EXPECT_FALSE(first.postalCode.has_value());
    EXPECT_TRUE(first.isDefault);
    const auto& second = r.value()[1];
    EXPECT_EQ(second.receiverName, QStringLiteral("علی رضایی"));
    EXPECT_EQ(second.postalCode, QStringLiteral("8715678901"));
    // With both names present they are joined, province first. The first address, with one name,
    // shows no dangling separator.
    EXPECT_EQ(second.where(), QStringLiteral("اصفهان، کاشان"));
    EXPECT_EQ(only("GET", "/api/v1/addresses").header("authorization"), QByteArray("Bearer T1"));
}

// A false flag must still be written out. The exact comparison also fixes the order of the keys
// and shows that the Persian text is sent as UTF-8 rather than escaped.
TEST_F(AddressRepositoryTest, CreateSendsEveryKeyWithTheDefaultFlagEvenWhenFalse) {
    const auto r = run(repo().createAddress(draft(false)));
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(r.value().id, 9);
    EXPECT_EQ(only("POST", "/api/v1/addresses").body,
              QStringLiteral(R"({"receiver_name":"علی رضایی","phone":"09351234567",)"
                             R"("province_id":4,"city_id":120,"line":"کوچه گلستان، واحد ۳",)"
                             R"("postal_code":"8715678901","is_default":false})")
                  .toUtf8());
}

// A PATCH could carry only the changed fields, but this one carries all seven keys of the draft.
TEST_F(AddressRepositoryTest, UpdatePatchesTheGivenAddressWithTheWholeDraft) {
    const auto r = run(repo().updateAddress(7, draft(true)));
    ASSERT_TRUE(r.isOk());
    EXPECT_EQ(r.value().id, 7);
    const auto body = api::Json::parse(only("PATCH", "/api/v1/addresses/7").body.toStdString());
    QStringList keys;
    for (const auto& [key, value] : body.items()) {
        keys.append(QString::fromStdString(key));
    }
    // Comparing lists checks the order as well as the presence of the keys, so the parsed object
    // has to keep the order of the text.
    EXPECT_EQ(keys, QStringList({"receiver_name", "phone", "province_id", "city_id", "line",
                                 "postal_code", "is_default"}));
    EXPECT_EQ(body["is_default"], true);
}

TEST_F(AddressRepositoryTest, DeleteIsOkOnAnEmptyAnswerAndNotFoundOn404) {
    // The fixture answers 204 without a body.
    const auto deleted = run(repo().deleteAddress(7));
    // Success here rests on the status alone, as there is no body to decode.
    EXPECT_TRUE(deleted.isOk()) << deleted.failure()->toString().toStdString();
    only("DELETE", "/api/v1/addresses/7");

    service().script("DELETE", "/api/v1/addresses/8", Answer::problem(404, "not_found"));
    const auto missing = run(repo().deleteAddress(8));
    // The result must be an error before its failure is looked at in the next line.
    ASSERT_TRUE(missing.isErr());
    EXPECT_TRUE(missing.failure()->is<core::NotFound>());

    // An object where nothing (or an empty list) is due fails to decode.
    service().script("DELETE", "/api/v1/addresses/9", Answer::json(200, R"({"ok":true})"));
    const auto odd = run(repo().deleteAddress(9));
    ASSERT_TRUE(odd.isErr());
    EXPECT_TRUE(odd.failure()->is<core::UnknownFailure>());
}

// Provinces need no sign-in, though the same fixture sends a token with addresses.
TEST_F(AddressRepositoryTest, ProvincesArePublicAndFailOnAnEmptyAnswer) {
    const auto r = run(repo().provinces());
    ASSERT_TRUE(r.isOk());
    ASSERT_EQ(r.value().size(), 2);
    EXPECT_EQ(r.value()[1].id, 4);
    EXPECT_EQ(r.value()[1].name, QStringLiteral("اصفهان"));
    EXPECT_FALSE(only("GET", "/api/v1/provinces").header("authorization").has_value());

    // Status 200 with no body. Unlike a delete, which accepts nothing, a list must be there, so
    // this becomes a failure rather than an empty list.
    service().script("GET", "/api/v1/provinces", Answer::json(200, ""));
    const auto empty = run(repo().provinces());
    ASSERT_TRUE(empty.isErr());
    EXPECT_TRUE(empty.failure()->is<core::UnknownFailure>());
}

// Neither no text nor empty text adds a parameter. Two blanks do count as characters: they are not
// trimmed and arrive as "q=++", each blank written as a plus.
TEST_F(AddressRepositoryTest, CitiesSendTheSearchTextOnlyWhenItHasCharacters) {
    struct Case {
        std::optional<QString> query;
        QByteArray rawQuery;
    };
    const QList<Case> cases{
        {std::nullopt, ""},
        {QString(), ""},
        {QStringLiteral("  "), "q=++"},
        {QStringLiteral("شهر"), "q=%D8%B4%D9%87%D8%B1"},
    };
    for (const auto& c : cases) {
        // Keeps the request looked up below from being one of an earlier turn.
        service().clearRequests();
        const auto r = run(repo().cities(8, c.query));
        ASSERT_TRUE(r.isOk());
        const auto sent = only("GET", "/api/v1/provinces/8/cities");
        EXPECT_EQ(sent.rawQuery, c.rawQuery) << (c.query ? c.query->toStdString() : "none");
        // Without a search text there must not be a lone question mark at the end of the path
        // either.
        EXPECT_FALSE(sent.rawPath.contains('?'));
    }

    // The query may be left out altogether, which asks for the province's full list.
    const auto r = run(repo().cities(8));
    ASSERT_TRUE(r.isOk());
    ASSERT_EQ(r.value().size(), 2);
    EXPECT_EQ(r.value()[1].id, 305);
    EXPECT_EQ(r.value()[1].name, QStringLiteral("شهریار"));

    service().script("GET", "/api/v1/provinces/9/cities", Answer::json(200, R"({"data":[]})"));
    const auto none = run(repo().cities(9, QStringLiteral("x")));
    ASSERT_TRUE(none.isOk());
    // A present but empty "data" list is a valid answer, a search without matches, and not the
    // failure that a missing body gives.
    EXPECT_TRUE(none.value().isEmpty());
}

// A 422 must keep its messages by field, so that a form can show each beside its input.
TEST_F(AddressRepositoryTest, ARefusedAddressCarriesTheFieldErrors) {
    service().script("POST", "/api/v1/addresses",
                     Answer::json(422, R"({"type":"validation_failed","title":"invalid",
                         "status":422,"errors":{"postal_code":["کد پستی معتبر نیست"]}})"));
    const auto r = run(repo().createAddress(draft(true)));
    ASSERT_TRUE(r.isErr());
    // Null when the failure is of another type, which the next line has to rule out before
    // `invalid` is used.
    const auto* invalid = r.failure()->as<core::ValidationFailure>();
    ASSERT_NE(invalid, nullptr) << r.failure()->toString().toStdString();
    EXPECT_EQ(invalid->forField(QStringLiteral("postal_code")),
              QStringLiteral("کد پستی معتبر نیست"));
}

} // namespace
} // namespace zuvo::data
