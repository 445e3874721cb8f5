/*
 * Checks the fixed properties of the failure types: a kind string, a message for the user, how it
 * is presented and whether a retry makes sense. Each failure is built through its type's make and
 * held as a FailurePtr, so the table reads them all through the common interface; `as` and `is`
 * get back to the concrete type. Some default messages can be replaced by a detail, and a trace,
 * when there is one, shows in the printed form.
 */
#include "zuvo_core/src/failure.h"

#include <gtest/gtest.h>

using namespace zuvo::core;

TEST(Failure, MembersTable) {
    struct Row {
        FailurePtr failure;
        const char* kind;
        const char* message;
        FailurePresentation presentation;
        bool retryable;
    };
    // The first eleven rows use make's defaults. The last four take both kind and message from the
    // caller, and the kind keeps the whole code, dotted suffix included. Presentation does not
    // decide retryability: blocking and screen both occur with true and with false.
    const Row rows[] = {
        {NoConnectivity::make(), "no_connectivity", "اتصال اینترنت برقرار نیست",
         FailurePresentation::banner, true},
        {ServerUnreachable::make(), "server_unreachable", "ارتباط با سرور برقرار نشد",
         FailurePresentation::blocking, true},
        {SessionExpired::make(), "session_expired", "نشست شما پایان یافت",
         FailurePresentation::session, false},
        {PlaybackRevoked::make(), "playback_revoked", "این نشست پخش پایان یافته یا لغو شده است",
         FailurePresentation::blocking, false},
        {Forbidden::make(), "forbidden", "دسترسی ندارید", FailurePresentation::screen, false},
        {DeviceRefused::make(), "device_refused", "این دستگاه برای حساب شما ثبت نشد",
         FailurePresentation::blocking, false},
        {NotFound::make(), "not_found", "پیدا نشد", FailurePresentation::screen, false},
        {ValidationFailure::make(), "validation", "اطلاعات وارد شده را بررسی کنید",
         FailurePresentation::fields, false},
        {RateLimited::make(), "rate_limited", "کمی بعد دوباره تلاش کنید",
         FailurePresentation::blocking, true},
        {PaymentFailed::make(), "payment_failed", "پرداخت انجام نشد", FailurePresentation::screen,
         true},
        {UnknownFailure::make(), "unknown", "خطای غیرمنتظره رخ داد", FailurePresentation::blocking,
         true},
        {CouponRefused::make("coupon_expired", "m1"), "coupon_expired", "m1",
         FailurePresentation::fields, false},
        {CheckoutRefused::make("payment_not_initiable.no_browser", "m2"),
         "payment_not_initiable.no_browser", "m2", FailurePresentation::screen, false},
        {WalletRefused::make("withdrawal_not_allowed.x", "m3"), "withdrawal_not_allowed.x", "m3",
         FailurePresentation::fields, false},
        {ReviewRefused::make("review_not_enrolled", "m4"), "review_not_enrolled", "m4",
         FailurePresentation::blocking, false},
    };
    for (const auto& r : rows) {
        // Names the row in a failed check; a mismatch in isRetryable alone would print just two
        // booleans.
        SCOPED_TRACE(r.kind);
        EXPECT_EQ(r.failure->kind(), QString::fromUtf8(r.kind));
        EXPECT_EQ(r.failure->message(), QString::fromUtf8(r.message));
        EXPECT_EQ(r.failure->presentation(), r.presentation);
        EXPECT_EQ(r.failure->isRetryable(), r.retryable);
    }
}

TEST(Failure, DetailsReplaceDefaultMessages) {
    EXPECT_EQ(PaymentFailed::make(QStringLiteral("d"))->message(), QStringLiteral("d"));
    EXPECT_EQ(PlaybackRevoked::make(QStringLiteral("d"))->message(), QStringLiteral("d"));
    EXPECT_EQ(DeviceRefused::make(QStringLiteral("d"))->message(), QStringLiteral("d"));
    EXPECT_EQ(ValidationFailure::make(QStringLiteral("d"))->message(), QStringLiteral("d"));
}

TEST(Failure, ForField) {
    auto f = ValidationFailure::make(
        std::nullopt, {{QStringLiteral("code"), {QStringLiteral("a"), QStringLiteral("b")}}});
    // Points into the object f holds, so f has to stay alive while v is used.
    const auto* v = f->as<ValidationFailure>();
    ASSERT_NE(v, nullptr);
    // Two messages are stored for "code" and the first is returned; an unlisted field and one with
    // an empty list both give nullopt.
    EXPECT_EQ(v->forField(QStringLiteral("code")), QStringLiteral("a"));
    EXPECT_EQ(v->forField(QStringLiteral("mobile")), std::nullopt);
    auto empty = ValidationFailure::make(std::nullopt, {{QStringLiteral("code"), {}}});
    EXPECT_EQ(empty->as<ValidationFailure>()->forField(QStringLiteral("code")), std::nullopt);
}

TEST(Failure, PrintedFormAndIdentity) {
    EXPECT_EQ(ReviewRefused::make("review_not_enrolled", "x")->toString(),
              QStringLiteral("Failure(review_not_enrolled)"));
    // Here make's argument is the trace, not a message as for PaymentFailed above.
    EXPECT_EQ(NotFound::make(QStringLiteral("t-1"))->toString(),
              QStringLiteral("Failure(not_found, trace: t-1)"));
    // Failures compare by identity: the same type with the same trace, made twice, is unequal.
    EXPECT_NE(NotFound::make(QStringLiteral("t")), NotFound::make(QStringLiteral("t")));
    EXPECT_EQ(toString(FailurePresentation::fields), QStringLiteral("FailurePresentation.fields"));
    EXPECT_TRUE(sharedUnknownFailure()->is<UnknownFailure>());
    EXPECT_EQ(sharedUnknownFailure()->trace(), std::nullopt);
}
