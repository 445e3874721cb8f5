/*
 * Takes JSON through the record kit and back: bodies are decoded, compared, hashed, printed and
 * written again, and refusals are checked for the record and key they name. Builders supply valid
 * bodies, a test changes a key or two, and decodeError hands back the resulting error. Key order
 * is kept from input to output, so several checks compare dumped text exactly.
 */
#include "zuvo_api/src/model/record_table.h"
#include "zuvo_api/src/model/reply_records.h"
#include "zuvo_api/tests/model/test_records.h"

#include <gtest/gtest.h>

using namespace zuvo::api;
using namespace zuvo::api::test;
using namespace Qt::StringLiterals;

namespace {

Json lesson(qint64 id) {
    return Json{{"id", id}, {"title", "L"}, {"state", "done"}, {"attachments", Json::array()}};
}

Json chapter() {
    return Json{{"id", 7},
                {"title", "Basics"},
                {"position", 3},
                {"duration_minutes", 40},
                {"lessons_count", 2},
                {"lessons", Json::array({lesson(1), lesson(2)})}};
}

// Holds the required and nullable keys of KindsRow but none of the optional ones, so stars, extra,
// published_at and tags start out absent.
Json kinds() {
    return Json{{"subtitle", nullptr},
                {"rating_avg", 4.5},
                {"is_free", true},
                {"shipping", "flat"},
                {"distribution", {{"5", 10}, {"1", 2}}}};
}

struct CardRow {
    ZUVO_WIRE_FIELDS(CardRow);
    ZUVO_WIRE_REQUIRED(qint64, id, "id");
    ZUVO_WIRE_NULLABLE(QString, image, "image");
};

// A card with one more key.
struct DetailRow : CardRow {
    ZUVO_WIRE_FIELDS_ON(DetailRow, CardRow);
    ZUVO_WIRE_REQUIRED(QString, body, "body");
};

// Hands back the error so that callers can inspect its record, key and object. When decoding
// succeeds, ADD_FAILURE marks the test as failed without stopping it, and a blank error is
// returned so the caller still has something to compare.
template <typename R> WireDecodeError decodeError(const Json& json) {
    try {
        wire::decodeRecord<R>(json);
    } catch (const WireDecodeError& e) {
        return e;
    }
    ADD_FAILURE() << "decoded: " << json.dump();
    return WireDecodeError({}, {}, nullptr, {});
}

} // namespace

// A value of another layer: no kit members, int counts.
namespace plain {
struct Goal {
    int minutes = 0;
    std::optional<QString> note{};
};
} // namespace plain

namespace zuvo::api {
// Describes the members from outside the struct, which stays free of kit code. Goal therefore has
// no fromJson or toJson, and the tests reach it through wire::decodeRecord, wire::encodeFields and
// wire::equal. GoalRow is the name that errors and the record table use.
ZUVO_WIRE_RECORD_OF(plain::Goal, GoalRow, w::required("minutes", &R::minutes),
                    w::nullable("note", &R::note))
} // namespace zuvo::api

namespace {
struct GoalsRow {
    ZUVO_WIRE_FIELDS(GoalsRow);
    ZUVO_WIRE_REQUIRED(QList<plain::Goal>, goals, "goals");
};
} // namespace

TEST(WireRecord, AValueOfAnotherLayerDecodesUnderItsDeclaredName) {
    const Json json = Json::parse(R"({"minutes": 12.9, "note": null})");
    const auto goal = wire::decodeRecord<plain::Goal>(json);
    // The member is an int, so 12.9 is cut to 12 and the fraction is gone from the output too.
    EXPECT_EQ(goal.minutes, 12);
    EXPECT_EQ(goal.note, std::nullopt);
    EXPECT_EQ(wire::encodeFields(goal).dump(), R"({"minutes":12,"note":null})");
    EXPECT_TRUE(wire::equal(goal, plain::Goal{12, std::nullopt}));
    EXPECT_FALSE(wire::equal(goal, plain::Goal{12, u"n"_s}));

    // Failures, nested or not, carry the declared name and the kit's texts.
    const auto missing = decodeError<plain::Goal>(Json::parse(R"({"note": "n"})"));
    EXPECT_EQ(missing.record(), "GoalRow");
    EXPECT_EQ(missing.key(), "minutes");
    // The text "5" is not converted to a number. The error names GoalRow, the list element, and
    // not GoalsRow, which was asked for.
    const auto nested = decodeError<GoalsRow>(Json::parse(R"({"goals": [{"minutes": "5",
                                                              "note": null}]})"));
    EXPECT_EQ(nested.record(), "GoalRow");
    EXPECT_EQ(nested.key(), "minutes");

    // As a list element, and through the registry.
    const auto goals =
        GoalsRow::fromJson(Json::parse(R"({"goals": [{"minutes": 3, "note": "a"}]})"));
    ASSERT_EQ(goals.goals.size(), 1);
    EXPECT_EQ(goals.goals[0].note, u"a"_s);
    RecordTable table;
    table.add<plain::Goal>();
    ASSERT_NE(table.find(u"GoalRow"_s), nullptr);
    EXPECT_EQ(table.find(u"GoalRow"_s)->encode(table.find(u"GoalRow"_s)->decode(json)).dump(),
              R"({"minutes":12,"note":null})");
}

using GoalReply = DataReply<"GoalShowResponse", plain::Goal>;
using GoalPage = DataMetaReply<"GoalIndexResponse", QList<plain::Goal>, CardRow>;

TEST(WireRecord, ReplyEnvelopesAreRecordsUnderTheirOwnNames) {
    const Json one = Json::parse(R"({"data": {"minutes": 4, "note": "n"}})");
    const auto reply = GoalReply::fromJson(one);
    EXPECT_EQ(reply.data.minutes, 4);
    EXPECT_EQ(reply.toJson(), one);
    EXPECT_EQ(GoalReply::wireName, std::string_view("GoalShowResponse"));

    const Json page = Json::parse(
        R"({"data": [{"minutes": 1, "note": null}], "meta": {"id": 2, "image": null}})");
    const auto list = GoalPage::fromJson(page);
    ASSERT_EQ(list.data.size(), 1);
    EXPECT_EQ(list.meta.id, 2);
    EXPECT_EQ(list.toJson(), page);
    // Goal has no equality operator of its own, so comparing two envelopes has to go through its
    // described fields.
    EXPECT_EQ(GoalPage::fromJson(page), list);

    // The envelope's own keys fail under its name, the body's under the body's.
    Json noMeta = page;
    noMeta.erase("meta");
    auto e = decodeError<GoalPage>(noMeta);
    EXPECT_EQ(e.record(), "GoalIndexResponse");
    EXPECT_EQ(e.key(), "meta");
    e = decodeError<GoalReply>(Json::parse(R"({"data": {"note": null}})"));
    EXPECT_EQ(e.record(), "GoalRow");
    EXPECT_EQ(e.key(), "minutes");
    // A null body never becomes a GoalRow, so the envelope is blamed under data, unlike the object
    // with a missing key just above.
    e = decodeError<GoalReply>(Json::parse(R"({"data": null})"));
    EXPECT_EQ(e.record(), "GoalShowResponse");
    EXPECT_EQ(e.key(), "data");
}

TEST(WireRecord, MissingKeysNameTheFirstAndListAll) {
    Json json = chapter();
    json.erase("title");
    json.erase("lessons");
    const auto e = decodeError<ChapterResource>(json);
    EXPECT_EQ(e.record(), "ChapterResource");
    // title is declared before lessons, so it becomes the key, while the message still mentions
    // both.
    EXPECT_EQ(e.key(), "title");
    EXPECT_TRUE(e.message().contains("title") && e.message().contains("lessons")) << e.what();
    EXPECT_EQ(e.object(), json);
}

TEST(WireRecord, IntegerFieldTruncatesAnyNumberAndRefusesTheRest) {
    struct Case {
        Json value;
        // Empty when the value must be refused.
        std::optional<qint64> expected;
    };
    // Fractions are cut towards zero, so 3.7 gives 3 and -3.5 gives -3. Numbers outside qint64 are
    // refused, not clamped: the maximum is 9223372036854775807, so 9223372036854775808 is one too
    // many and 9.3e18 is also over, while -9.2e18 still lies above the minimum of about -9.223e18.
    const std::vector<Case> cases = {
        {3, 3},
        {3.0, 3},
        {3.7, 3},
        {-3.5, -3},
        {4e0, 4},
        {"3", std::nullopt},
        {true, std::nullopt},
        {nullptr, std::nullopt},
        {1e300, std::nullopt},
        {9.3e18, std::nullopt},
        {std::uint64_t(9223372036854775808ULL), std::nullopt},
        {-9.2e18, qint64(-9200000000000000000LL)},
    };
    for (const auto& c : cases) {
        Json json = chapter();
        json["position"] = c.value;
        if (c.expected) {
            EXPECT_EQ(ChapterResource::fromJson(json).position, *c.expected) << c.value.dump();
        } else {
            const auto e = decodeError<ChapterResource>(json);
            EXPECT_EQ(e.record(), "ChapterResource") << c.value.dump();
            EXPECT_EQ(e.key(), "position") << c.value.dump();
        }
    }
}

TEST(WireRecord, TextBooleanAndEnumerationAcceptOnlyTheirKind) {
    struct Case {
        const char* key;
        Json value;
    };
    // Each case sets one key of a valid body, so the error must come from that key. Nothing is
    // converted between kinds: 1 is not a boolean and "1" is not a number. One bad element refuses
    // the whole list, under the key tags.
    const std::vector<Case> refused = {
        {"is_free", 1},      {"is_free", "true"}, {"shipping", "Flat"},     {"shipping", "express"},
        {"stars", "1"},      {"stars", 3},        {"rating_avg", "4"},      {"published_at", "x"},
        {"published_at", 5}, {"tags", {"a", 1}},  {"tags", {"a", nullptr}},
    };
    for (const auto& c : refused) {
        Json json = kinds();
        json[c.key] = c.value;
        const auto e = decodeError<KindsRow>(json);
        EXPECT_EQ(e.key(), c.key) << c.value.dump();
    }
    Json json = kinds();
    // Numeric labels match by value, so the real 2.0 finds the entry declared as 2.
    json["stars"] = 2.0;
    EXPECT_EQ(KindsRow::fromJson(json).stars, Stars::two);
    json["extra"] = {{"any", {1, "two"}}};
    EXPECT_EQ(KindsRow::fromJson(json).extra, json["extra"]);
}

TEST(WireRecord, NumericEnumerationWritesIntegersAsIntegersAndRealsAsReals) {
    EXPECT_EQ(wire::Codec<Stars>::encode(Stars::two).dump(), "2");
    EXPECT_EQ(toString(Stars::one), "1");
    Json json = kinds();
    json["stars"] = 1.0;
    // The output comes from the enumeration's table and not from the input, so 1.0 goes back out
    // as 1.
    EXPECT_EQ(KindsRow::fromJson(json).toJson()["stars"].dump(), "1");

    EXPECT_EQ(wire::Codec<Ratio>::encode(Ratio::half).dump(), "0.5");
    EXPECT_EQ(wire::Codec<Ratio>::encode(Ratio::two).dump(), "2.0");
    EXPECT_EQ(wire::Codec<Ratio>::decode(Json(2)), Ratio::two);
    EXPECT_THROW(wire::Codec<Ratio>::decode(Json(1)), wire::KindError);
}

TEST(WireRecord, MapOfIntegerRefusesRealsThatAnIntegerFieldTakes) {
    Json json = kinds();
    // A real is refused even when it is whole, and the error names the field, not the map key 5.
    json["distribution"] = {{"5", 3.0}};
    EXPECT_EQ(decodeError<KindsRow>(json).key(), "distribution");
    json["distribution"] = {{"5", 4e0}};
    EXPECT_EQ(decodeError<KindsRow>(json).key(), "distribution");
    json["distribution"] = {{"5", 10}, {"1", 2}};
    const auto row = KindsRow::fromJson(json);
    EXPECT_EQ(row.distribution.keys(), (QList<QString>{"5", "1"}));
    EXPECT_EQ(row.distribution.value("1"), 2);

    Json c = chapter();
    c["position"] = 4.0;
    EXPECT_EQ(ChapterResource::fromJson(c).position, 4);
}

TEST(WireRecord, PresenceDecidesNullAbsenceAndWhatIsWritten) {
    const auto row = KindsRow::fromJson(kinds());
    EXPECT_FALSE(row.subtitle.has_value());
    EXPECT_FALSE(row.stars.has_value());
    // Nullable written as null, absent optionals not written, declaration order.
    const Json out = row.toJson();
    std::vector<std::string> keys;
    for (const auto& [k, v] : out.items()) {
        keys.push_back(k);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"subtitle", "rating_avg", "is_free", "shipping",
                                              "distribution"}));
    EXPECT_TRUE(out["subtitle"].is_null());

    Json withNullOptional = kinds();
    // For an optional field null means absent, so this row equals the one without stars. The
    // unknown key is ignored and lost on writing.
    withNullOptional["stars"] = nullptr;
    withNullOptional["unknown"] = {1, 2};
    EXPECT_EQ(KindsRow::fromJson(withNullOptional), row);
    EXPECT_FALSE(KindsRow::fromJson(withNullOptional).toJson().contains("unknown"));

    Json noSubtitle = kinds();
    // Nullable permits null but not absence, so dropping the key is an error.
    noSubtitle.erase("subtitle");
    EXPECT_EQ(decodeError<KindsRow>(noSubtitle).key(), "subtitle");

    Json nullTitle = chapter();
    nullTitle["title"] = nullptr;
    EXPECT_EQ(decodeError<ChapterResource>(nullTitle).key(), "title");
}

TEST(WireRecord, NestedFailureKeepsTheNestedRecordKeyAndObject) {
    Json json = chapter();
    json["lessons"][1].erase("state");
    auto e = decodeError<ChapterResource>(json);
    EXPECT_EQ(e.record(), "LessonResource");
    EXPECT_EQ(e.key(), "state");
    // The error carries the damaged lesson, not the chapter around it.
    EXPECT_EQ(e.object(), json["lessons"][1]);

    json = chapter();
    json["lessons"][0]["attachments"] = {
        {{"id", 5}, {"title", "t"}, {"mime", "m"}, {"size_bytes", 1}}};
    e = decodeError<ChapterResource>(json);
    EXPECT_EQ(e.record(), "LessonAttachmentRow");
    EXPECT_EQ(e.key(), "id");

    // An element of the wrong kind is the list's own failure.
    json = chapter();
    json["lessons"][1] = "lesson";
    e = decodeError<ChapterResource>(json);
    EXPECT_EQ(e.record(), "ChapterResource");
    EXPECT_EQ(e.key(), "lessons");
}

TEST(WireRecord, ValueEqualityHashAndRoundTrip) {
    const auto a = ChapterResource::fromJson(chapter());
    const auto b = ChapterResource::fromJson(chapter());
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_EQ(ChapterResource::fromJson(a.toJson()), a);
    EXPECT_EQ(a.toJson(), chapter());

    auto c = a;
    // QList detaches on write, so a keeps its own lesson. The difference sits inside a list
    // element, and both equality and the hash must reach it.
    c.lessons[1].title = "other";
    EXPECT_NE(a, c);
    EXPECT_NE(a.hash(), c.hash());

    Json integral = kinds();
    integral["rating_avg"] = 4;
    Json real = kinds();
    real["rating_avg"] = 4.0;
    const auto x = KindsRow::fromJson(integral);
    const auto y = KindsRow::fromJson(real);
    EXPECT_EQ(x, y);
    // Equal records must have equal hashes, so the hash cannot depend on whether the 4 arrived as
    // an integer or as a real.
    EXPECT_EQ(x.hash(), y.hash());
    // Held as it arrived.
    EXPECT_EQ(x.toJson()["rating_avg"].dump(), "4");
    EXPECT_EQ(y.toJson()["rating_avg"].dump(), "4.0");

    // A record of one boolean field hashes as the boolean's term.
    EXPECT_EQ(Flag{true}.hash(), 1231);
    EXPECT_EQ(Flag{false}.hash(), 1237);
}

TEST(WireRecord, ARecordOnABaseTakesTheBaseKeysFirst) {
    const Json json = Json::parse(R"({"id": 4, "image": null, "body": "b"})");
    const auto detail = DetailRow::fromJson(json);
    EXPECT_EQ(detail.id, 4);
    EXPECT_EQ(detail.image, std::nullopt);
    EXPECT_EQ(detail.body, "b");
    // The input has id and image ahead of body, so matching text shows that base keys are also
    // written first.
    EXPECT_EQ(detail.toJson().dump(), json.dump());

    // The base's fields count in equality and the hash.
    auto other = detail;
    other.id = 5;
    EXPECT_NE(detail, other);
    EXPECT_NE(detail.hash(), other.hash());

    // A missing base key fails under the derived record's name.
    Json missing = json;
    missing.erase("image");
    const auto e = decodeError<DetailRow>(missing);
    EXPECT_EQ(e.record(), "DetailRow");
    EXPECT_EQ(e.key(), "image");
}

TEST(WireRecord, PrintedFormIsTheUnquotedMap) {
    const auto a = ChapterResource::fromJson(chapter());
    EXPECT_EQ(a.lessons[0].toString(), "{id: 1, title: L, state: done, attachments: []}");
    // The null subtitle is printed, while the absent optionals are left out, as in the written
    // JSON.
    EXPECT_EQ(KindsRow::fromJson(kinds()).toString(),
              "{subtitle: null, rating_avg: 4.5, is_free: true, shipping: flat, distribution: {5: "
              "10, 1: 2}}");
}

TEST(WireRecord, SelfNestingRecordAndDepthLimit) {
    Json node = {{"id", 1}, {"children", Json::array()}};
    // Each round puts the previous node into a new children array, adding two levels to the two of
    // the leaf: 2 + 31 * 2 = 64.
    for (int i = 0; i < 31; ++i) {
        node = {{"id", i}, {"children", Json::array({node})}};
    }
    // 32 objects and 32 arrays: 64 levels.
    const auto tree = CategoryNode::fromJson(node);
    EXPECT_EQ(tree.children.size(), 1);
    EXPECT_EQ(tree, CategoryNode::fromJson(node));
    EXPECT_EQ(tree.hash(), CategoryNode::fromJson(node).hash());
    EXPECT_EQ(tree.toJson(), node);
    // One more wrap makes 66 levels, which is refused.
    Json deeper = {{"id", 0}, {"children", Json::array({node})}};
    EXPECT_THROW(CategoryNode::fromJson(deeper), WireDecodeError);

    // A hostile reply nested a million levels deep in an unknown key.
    std::string text = R"({"id":1,"children":[],"junk":)" + std::string(1000000, '[') +
                       std::string(1000000, ']') + "}";
    const Json hostile = Json::parse(text);
    // The text parses, and the refusal comes from decoding, although junk would otherwise be
    // ignored as an unknown key. The error names the record but no key.
    const auto e = decodeError<CategoryNode>(hostile);
    EXPECT_EQ(e.record(), "CategoryNode");
    EXPECT_FALSE(e.key().has_value());
}

TEST(WireRecord, DateTimeKindReadsIsoFormsAndWritesUtcWithMilliseconds) {
    struct Case {
        const char* text;
        const char* utc;
    };
    // Offsets are applied, so 20:30 at +03:30 becomes 17:00 UTC. Fractions come out with three
    // digits: .5 becomes .500 and .123456 is cut to .123. A space for the T, missing seconds and
    // an offset without a colon are read too.
    const std::vector<Case> cases = {
        {"2025-03-20T20:30:00Z", "2025-03-20T20:30:00.000Z"},
        {"2025-03-20 20:30:00.5Z", "2025-03-20T20:30:00.500Z"},
        {"2025-03-20T20:30:00.123456+03:30", "2025-03-20T17:00:00.123Z"},
        {"2025-03-20T20:30+0330", "2025-03-20T17:00:00.000Z"},
    };
    for (const auto& c : cases) {
        Json json = kinds();
        json["published_at"] = c.text;
        const auto row = KindsRow::fromJson(json);
        ASSERT_TRUE(row.publishedAt) << c.text;
        EXPECT_EQ(row.toJson()["published_at"], c.utc) << c.text;
    }
    // Dates and hours that do not exist are refused, not rolled over: 30 February does not turn
    // into a day in March.
    for (const char* bad : {"2025-02-30T10:00:00Z", "20250320", "2025-03-20T25:00:00Z"}) {
        Json json = kinds();
        json["published_at"] = bad;
        EXPECT_EQ(decodeError<KindsRow>(json).key(), "published_at") << bad;
    }
}

TEST(WireRecord, InvalidUtf8IsReplacedWhenWritten) {
    Json json = kinds();
    // The literal is split because b is a hex digit and would otherwise be read as part of the
    // \xff escape.
    json["extra"] = std::string("a\xff"
                                "b");
    const auto row = KindsRow::fromJson(json);
    EXPECT_NO_THROW(row.toString());
    // The bad byte survives decoding and is replaced on writing by U+FFFD, whose UTF-8 bytes are
    // EF BF BD.
    EXPECT_EQ(wire::dumpJson(row.toJson()["extra"]), "\"a\xEF\xBF\xBD"
                                                     "b\"");
}
