// The enumeration kit on a small enumeration of its own: texts, fallback, default member and
// the member list.

#include "zuvo_domain/src/domain_enum.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace zuvo::domain {
namespace {

ZUVO_ENUM_MEMBERS(Light, green, amber, red, off)
class Light : public DomainEnum<enums::Light, Light> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{
        {green, u"go"}, {amber, u"wait"}, {amber, u"slow"}, {red, u"stop"}, {off}};
    static constexpr Value fallback = red;
    static constexpr Value initial = off;
};

ZUVO_ENUM_MEMBERS(Side, left, right)
class Side : public DomainEnum<enums::Side, Side> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{left, u"l"}, {right, u"r"}};
    bool isLeft() const { return value_ == left; }
};

ZUVO_ENUM_MEMBERS(Wind, north, southEast, calm)
class Wind : public DomainEnum<enums::Wind, Wind> {
public:
    using DomainEnum::DomainEnum;
    static constexpr EnumText<Value> texts[]{{southEast, u"south_east"}, {calm}};
    static constexpr Value fallback = calm;
};

ZUVO_ENUM_MEMBERS(Step, first, second)
class Step : public DomainEnum<enums::Step, Step> {
public:
    using DomainEnum::DomainEnum;
    static constexpr bool hasTexts = false;
    static constexpr Value initial = second;
};

static_assert(!std::is_default_constructible_v<Side>, "no default without initial or fallback");
static_assert(Light::memberList.size() == 4);

TEST(DomainEnum, TextsFallbackDefaultAndMembers) {
    EXPECT_EQ(Light(), Light::off);
    EXPECT_EQ(Light::fromWire(u"slow"), Light::amber);
    EXPECT_EQ(Light(Light::amber).wire(), QStringLiteral("wait")); // the first text is its own
    // No text, the empty one included, matches a member without a text.
    for (const auto* text : {u"", u"off", u"GO", u"go "}) {
        EXPECT_EQ(Light::fromWire(text), Light::red);
        EXPECT_FALSE(Light::tryFromWire(text));
    }
    EXPECT_FALSE(Light(Light::off).wire());
    EXPECT_EQ(Light(Light::off).wireText(), QString());
    EXPECT_EQ(Side::tryFromWire(u"r"), Side(Side::right));
    const std::array<Light::Value, 4> members{Light::green, Light::amber, Light::red, Light::off};
    EXPECT_EQ(Light::memberList, members);
}

TEST(DomainEnum, NamesAreTextsUnlessGiven) {
    EXPECT_EQ(Wind::fromWire(u"north"), Wind::north);
    EXPECT_EQ(Wind(Wind::north).wire(), QStringLiteral("north"));
    EXPECT_EQ(Wind(Wind::southEast).wire(), QStringLiteral("south_east"));
    // A given text replaces the name; a member given no text has none.
    for (const auto* text : {u"southEast", u"calm", u"north, southEast"}) {
        EXPECT_FALSE(Wind::tryFromWire(text));
    }
    EXPECT_FALSE(Wind(Wind::calm).wire());
    const std::array<Wind::Value, 3> members{Wind::north, Wind::southEast, Wind::calm};
    EXPECT_EQ(Wind::memberList, members);

    EXPECT_EQ(Step(), Step::second);
    EXPECT_FALSE(Step(Step::first).wire());
    EXPECT_FALSE(Step::tryFromWire(u"first"));
    EXPECT_EQ(Step::memberList.size(), 2u);

    // Texts read as the class itself, with its own functions.
    EXPECT_TRUE(Side::tryFromWire(u"l")->isLeft());
}

} // namespace
} // namespace zuvo::domain
