// The enumeration kit on a small enumeration of its own: texts, fallback, default member and
// the member list.

#include "zuvo_domain/src/domain_enum.h"

#include <gtest/gtest.h>
#include <type_traits>

namespace zuvo::domain {
namespace {

namespace enums {
struct Light {
    enum Value { green, amber, red, off };
    static constexpr EnumText<Value> texts[]{
        {green, u"go"}, {amber, u"wait"}, {amber, u"slow"}, {red, u"stop"}, {off}};
    static constexpr Value fallback = red;
    static constexpr Value initial = off;
};
struct Side {
    enum Value { left, right };
    static constexpr EnumText<Value> texts[]{{left, u"l"}, {right, u"r"}};
};
} // namespace enums

class Light : public DomainEnum<Light, enums::Light> {
public:
    using DomainEnum::DomainEnum;
};
class Side : public DomainEnum<Side, enums::Side> {
public:
    using DomainEnum::DomainEnum;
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

} // namespace
} // namespace zuvo::domain
