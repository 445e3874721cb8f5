// Address and geography records: presence rules the address book relies on, decoded through
// the registry by name.

#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/address_records.h"
#include "zuvo_testing/src/record_checks.h"

#include <gtest/gtest.h>

namespace zuvo::api {
namespace {

using zuvo::testing::DecodeCase;
using zuvo::testing::expectDecodes;
using zuvo::testing::Failed;

// Fills in the two parts under test. province is a raw JSON value, while postalCode is a whole
// fragment with its leading comma and key, or an empty text to leave the key out. Without that
// comma the body would not parse.
std::string address(const char* province, const char* postalCode) {
    return std::string(R"({"id":7,"receiver_name":"r","phone":"p","province":)") + province +
           R"(,"city":{"id":1,"name":"c"},"line":"l")" + postalCode + R"(,"is_default":false})";
}

TEST(AddressRecordsTest, PresenceRules) {
    // nullopt marks a body that must decode, and Failed gives the record and key to blame. A
    // province name may be null but not missing, and the missing name is blamed on the nested
    // AddressResourceProvince. A province of 8 is no object at all, so AddressResource is blamed
    // instead. postal_code may be null in the reply but not in the request.
    const QList<DecodeCase> cases{
        {"AddressResource", address(R"({"id":8,"name":null})", R"(,"postal_code":null)"),
         std::nullopt},
        {"AddressResource", address(R"({"id":8,"name":"t"})", ""),
         Failed{"AddressResource", "postal_code"}},
        {"AddressResource", address(R"({"id":8})", R"(,"postal_code":null)"),
         Failed{"AddressResourceProvince", "name"}},
        {"AddressResource", address("8", R"(,"postal_code":null)"),
         Failed{"AddressResource", "province"}},
        {"AddressRequest",
         R"({"receiver_name":"r","phone":"p","province_id":1,"city_id":2,"line":"l",
             "postal_code":"1"})",
         std::nullopt},
        {"AddressRequest",
         R"({"receiver_name":"r","phone":"p","province_id":1,"city_id":2,"line":"l",
             "postal_code":null})",
         Failed{"AddressRequest", "postal_code"}},
        {"CityResource", R"({"id":1,"name":"c"})", Failed{"CityResource", "is_capital"}},
        {"ProvinceResource", R"({"id":1,"name":"p"})", Failed{"ProvinceResource", "code"}},
        {"ProvincesCities200Response", R"({"data":[]})", std::nullopt},
        {"AddressesIndex200Response", R"({"data":[]})", std::nullopt},
    };
    expectDecodes(cases);
}

TEST(AddressRecordsTest, TheDefaultFlagIsWrittenOnlyWhenSet) {
    AddressRequest request{.receiverName = QStringLiteral("r"),
                           .phone = QStringLiteral("p"),
                           .provinceId = 1,
                           .cityId = 2,
                           .line = QStringLiteral("l"),
                           .postalCode = QStringLiteral("1")};
    EXPECT_EQ(request.toJson().dump(), R"({"receiver_name":"r","phone":"p","province_id":1,)"
                                       R"("city_id":2,"line":"l","postal_code":"1"})");
    // The flag is optional, so false is a value like any other and is written, whereas the unset
    // flag above left no key.
    request.isDefault = false;
    EXPECT_EQ(request.toJson()["is_default"], false);
    // A place without a name still writes the key.
    EXPECT_EQ(AddressResourceProvince{.id = 8}.toJson().dump(), R"({"id":8,"name":null})");
}

} // namespace
} // namespace zuvo::api
