/*
 * Checks which requests the interceptor gives an idempotency key and what a generated key looks
 * like. The first test passes request options through onRequest and reads the header back from the
 * same object; the second calls newKey directly, first with the default byte source and then with
 * fixed ones.
 */
#include "client_test_support.h"

#include "zuvo_api/src/client/idempotency_interceptor.h"

#include <QRegularExpression>

namespace zuvo::api::test {
namespace {

// Callers keep their own copy of the pointer, so headers the interceptor writes are visible to
// them after the wait.
Step run(IdempotencyInterceptor& interceptor, RequestOptionsPtr options) {
    return zuvo::testing::waitFor(interceptor.onRequest(std::move(options)));
}

TEST(Idempotency, WritesGetAKeyUnlessTheyCarryOne) {
    IdempotencyInterceptor interceptor;
    struct Case {
        QByteArray method;
        HeaderList headers;
        std::optional<QByteArray> expectKept; // nullopt: expect a fresh key or none
        bool expectKey;
    };
    const QList<Case> cases = {
        {"post", {}, std::nullopt, true},
        {"PUT", {}, std::nullopt, true},
        {"Patch", {}, std::nullopt, true},
        {"DELETE", {}, std::nullopt, true},
        {"GET", {}, std::nullopt, false},
        {"HEAD", {}, std::nullopt, false},
        {"DELETE", {{"idempotency-KEY", "mine"}}, QByteArray("mine"), true},
        {"POST", {{"Idempotency-Key", ""}}, QByteArray(""), true},
    };
    for (const Case& c : cases) {
        auto options = RequestOptions::make(c.method, "/v1/x");
        options->headers = c.headers;
        EXPECT_EQ(run(interceptor, options).kind(), Step::Kind::next);
        const auto key = options->header("Idempotency-Key");
        EXPECT_EQ(key.has_value(), c.expectKey) << c.method.toStdString();
        if (c.expectKept) {
            EXPECT_EQ(key, c.expectKept);
            // A single header proves the kept key was not joined by a second one in other casing.
            EXPECT_EQ(options->headers.size(), 1);
        } else if (c.expectKey) {
            // 32 hex digits plus 4 hyphens.
            EXPECT_EQ(key->size(), 36);
        }
    }
}

TEST(Idempotency, KeysAreVersion4WithTheRfcVariant) {
    const QRegularExpression shape(
        QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));
    IdempotencyInterceptor secure;
    QSet<QByteArray> seen;
    for (int i = 0; i < 200; ++i) {
        const QByteArray key = secure.newKey();
        EXPECT_TRUE(shape.match(QString::fromLatin1(key)).hasMatch()) << key.toStdString();
        seen.insert(key);
    }
    EXPECT_EQ(seen.size(), 200);

    // With fixed bytes only the forced bits differ: 0xFF gives 4f for the version byte and bf for
    // the variant byte, while 0 gives 40 and 80.
    IdempotencyInterceptor allOnes([] { return quint8(0xFF); });
    EXPECT_EQ(allOnes.newKey(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    IdempotencyInterceptor zeros([] { return quint8(0); });
    EXPECT_EQ(zeros.newKey(), "00000000-0000-4000-8000-000000000000");
}

} // namespace
} // namespace zuvo::api::test
