/*
 * Checks the lesson key both as a plain value and as the argument of a provider family, where
 * equality decides which instance a read gets.
 */
#include "zuvo_feature_learn/src/lesson_ref.h"
#include "zuvo_state/src/container.h"

#include <gtest/gtest.h>

using zuvo::feature::learn::LessonRef;

TEST(LessonRef, EqualityOrderHashAndPrintedForm) {
    const LessonRef a{"intro", 12}, b{"intro", 12}, c{"intro", 13};
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    EXPECT_LT(a, c);
    // The text part is compared before the number: "arduino" with 99 still sorts below "intro"
    // with 12.
    EXPECT_LT((LessonRef{"arduino", 99}), a);
    EXPECT_EQ(qHash(a), qHash(b));
    EXPECT_EQ(a.toString(), "LessonRef(intro/12)");
}

TEST(LessonRef, KeysAFamilyNamedByItsPrintedForm) {
    using namespace zuvo::state;
    static const Family<QString, LessonRef> family{
        "lessonPlayerProvider", [](Ref&, const LessonRef& key) { return key.toString(); }};
    ProviderContainer container;
    EXPECT_EQ(container.read(family(LessonRef{"intro", 12})), "LessonRef(intro/12)");
    EXPECT_EQ(container.read(family(LessonRef{"intro", 12})),
              container.read(family(LessonRef{"intro", 12})));
    EXPECT_TRUE(container.contains(family(LessonRef{"intro", 12})));
    // No read used key 13, so the container must hold nothing for it.
    EXPECT_FALSE(container.contains(family(LessonRef{"intro", 13})));
}
