#include "learn_test_support.h"

#include "zuvo_api/src/model/record_table.h"

#include <gtest/gtest.h>

using namespace zuvo::api;
using namespace zuvo::api::test;

// Every learning record name decodes its minimal object through the registry into its own type,
// and encodes back to exactly that object (same keys, same order, nulls kept).
TEST(LearnRegistry, EveryLearningNameDecodesItsMinimalObject) {
    QStringList walked;
    for (const auto& [name, object] : minimalRecords().items()) {
        SCOPED_TRACE(name);
        const QString typeName = QString::fromStdString(name);
        ASSERT_NE(RecordTable::shared().find(typeName), nullptr);
        std::any decoded;
        ASSERT_NO_THROW(decoded = deserializeValue(object, typeName));
        ASSERT_TRUE(encoders().contains(typeName));
        Json encoded;
        ASSERT_NO_THROW(encoded = encoders().value(typeName)(decoded));
        EXPECT_EQ(encoded.dump(), object.dump());
        walked << typeName;
    }
    QStringList learning = wireNames(LearningRecords{});
    learning.sort();
    walked.sort();
    EXPECT_EQ(walked, learning);
}

TEST(LearnRegistry, NestedCommerceRecordsAndEnumerationsAreRegistered) {
    for (const char* name : {"AddressResourceProvince", "PartCardResource", "PartCardResourceBrand",
                             "PartCardResourceCategory", "CommentResource", "CommentResourceAuthor",
                             "CommentResourceSubject", "PostsCommentsStore201Response"}) {
        const auto* entry = RecordTable::shared().find(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_TRUE(entry->isRecord) << name;
    }
    EXPECT_EQ(deserialize<CourseSort>(Json("rating"), "CourseSort"), CourseSort::rating);
    EXPECT_EQ(deserialize<CourseTag>(Json("new"), "CourseTag"), CourseTag::new_);
    EXPECT_THROW(deserialize<CourseSort>(Json("Rating"), "CourseSort"), WireDecodeError);
}

// Records are decoded under their own name only: a nullable form or a list form of a record
// name behaves as the registry says.
TEST(LearnRegistry, ListsOfRecordsAndUnknownForms) {
    const Json banners = Json::array({minimal("BannerResource"), minimal("BannerResource")});
    EXPECT_EQ(deserialize<QList<BannerResource>>(banners, "List<BannerResource>").size(), 2);
    EXPECT_THROW(deserializeValue(minimal("BannerResource"), "BannerResource?"), DeserializeError);
    EXPECT_THROW(deserializeValue(banners, "BannerResource"), DeserializeError);
}

// Presence, for every key of every learning record: a missing key always fails under that key,
// and null fails exactly for the keys that must hold a value.
TEST(LearnRegistry, EveryKeyIsCheckedForPresenceAndNull) {
    auto failure = [](const Json& json, const QString& type) -> std::optional<QString> {
        try {
            deserializeValue(json, type);
        } catch (const WireDecodeError& e) {
            return e.record() + QLatin1Char('.') + e.key().value_or(QString());
        }
        return std::nullopt;
    };
    for (const auto& [name, object] : minimalRecords().items()) {
        const QString type = QString::fromStdString(name);
        for (const auto& [key, value] : object.items()) {
            SCOPED_TRACE(name + "." + key);
            const QString expected = type + QLatin1Char('.') + QString::fromStdString(key);
            Json without = object;
            without.erase(key);
            EXPECT_EQ(failure(without, type), expected);
            if (!value.is_null()) {
                Json nulled = object;
                nulled[key] = nullptr;
                EXPECT_EQ(failure(nulled, type), expected);
            }
        }
    }
}
