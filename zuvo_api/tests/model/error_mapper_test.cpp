/*
 * Wraps made-up HTTP answers and other thrown values as exception pointers, hands them to
 * ErrorMapper::map and checks the failure type, message and trace that come back. For bad
 * responses the problem type in the body is weighed together with the status, and the status alone
 * decides when the type is not a known one. The last test reads damaged problem bodies directly
 * through ProblemDetails, where a bad field is replaced or left out instead of raising an error.
 */
#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_api/src/client/problem_details.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdexcept>

using namespace zuvo::api;
using namespace zuvo::core;
using Json = nlohmann::ordered_json;

namespace {

std::exception_ptr badResponse(int status, const QByteArray& body) {
    HttpResponse r;
    r.status = status;
    r.body = body;
    // make_exception_ptr gives the mapper the same kind of input as a catch block would, without a
    // throw in the test. The status and body travel inside the attached response.
    return std::make_exception_ptr(TransportError(TransportErrorKind::badResponse, "bad", r));
}

// The title is T in every body built here, so an expected message of T shows that the title was
// used and D that the detail was. A null detail leaves the key out entirely.
QByteArray problem(const char* type, const char* detail = nullptr) {
    Json j = {{"type", type}, {"title", "T"}, {"trace_id", "tr"}};
    if (detail) {
        j["detail"] = detail;
    }
    return QByteArray::fromStdString(j.dump());
}

} // namespace

TEST(ErrorMapper, StatusTableFirstMatchWins) {
    struct Case {
        int status;
        QByteArray body;
        FailureType type;
        QString message;
    };
    // A known problem type outranks the status: 500 with coupon_expired is a refused coupon, while
    // 500 with an empty body is an unreachable server. Types may carry a suffix after a dot, as in
    // order_not_placeable.empty_cart. Near matches do not count, so 503 with "coupons" stays a
    // server failure. For review_already_exists the title is expected even though a detail is
    // present.
    const std::vector<Case> cases = {
        {500, problem("coupon_expired", "D"), FailureType::CouponRefused, "D"},
        {400, problem("coupon_invalid"), FailureType::CouponRefused, "T"},
        {422, problem("order_not_placeable.empty_cart"), FailureType::CheckoutRefused, "T"},
        {409, problem("payment_not_initiable.paid", "D"), FailureType::CheckoutRefused, "D"},
        {422, problem("insufficient_wallet_balance"), FailureType::WalletRefused, "T"},
        {403, problem("withdrawal_not_allowed.pending"), FailureType::WalletRefused, "T"},
        {401, problem("playback_session_invalid", "gone"), FailureType::PlaybackRevoked, "gone"},
        {401, problem("about:blank"), FailureType::SessionExpired, {}},
        {403, problem("review_not_enrolled", "D"), FailureType::ReviewRefused, "D"},
        {403, problem("x"), FailureType::Forbidden, {}},
        {404, "", FailureType::NotFound, {}},
        {409, problem("device_limit_reached", "full"), FailureType::DeviceRefused, "full"},
        {409, problem("device_slot_taken"), FailureType::DeviceRefused, {}},
        {409, problem("review_already_exists", "D"), FailureType::ReviewRefused, "T"},
        {409, problem("other"), FailureType::UnknownFailure, {}},
        {422, problem("validation", "D"), FailureType::ValidationFailure, "D"},
        {429, problem("x"), FailureType::RateLimited, {}},
        {402, problem("x", "declined"), FailureType::PaymentFailed, "declined"},
        {400, "<html>oops</html>", FailureType::UnknownFailure, {}},
        {405, problem("x"), FailureType::UnknownFailure, {}},
        {500, "", FailureType::ServerUnreachable, {}},
        {503, problem("coupons"), FailureType::ServerUnreachable, {}},
    };
    for (const auto& c : cases) {
        const auto f = ErrorMapper::map(badResponse(c.status, c.body));
        EXPECT_EQ(f->type(), c.type) << c.status << " " << c.body.toStdString();
        // An empty expected message means that the row makes no claim about the text.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(f->message(), c.message) << c.status << " " << c.body.toStdString();
        }
        // Only the bodies made by problem() start with a brace and contain a trace; the empty and
        // HTML bodies have none to find.
        if (c.body.startsWith('{')) {
            EXPECT_EQ(f->trace(), "tr") << c.body.toStdString();
        }
    }
    const auto coupon = ErrorMapper::map(badResponse(500, problem("coupon_expired")));
    EXPECT_EQ(coupon->as<CouponRefused>()->code(), "coupon_expired");
}

TEST(ErrorMapper, ValidationWithoutTitleOrDetailKeepsFieldErrors) {
    const Json body = {{"errors", {{"mobile", {"x"}}, {"code", "y"}, {"z", nullptr}}}};
    const auto f = ErrorMapper::map(badResponse(422, QByteArray::fromStdString(body.dump())));
    const auto* v = f->as<ValidationFailure>();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->message(), "خطای نامشخص");
    // The single text y becomes a one-item list, and the field z is dropped because its value is
    // null.
    EXPECT_EQ(v->fieldErrors(), (FieldErrors{{"mobile", {"x"}}, {"code", {"y"}}}));
}

TEST(ErrorMapper, KindsOfTransportErrorAndOtherThrows) {
    HttpResponse traced;
    // The status is 0, yet the body is still searched for a trace. It uses the traceId spelling,
    // where the table above uses trace_id.
    traced.status = 0;
    traced.body = R"({"traceId":"t1"})";
    auto error = [&](TransportErrorKind kind) {
        return std::make_exception_ptr(TransportError(kind, "e", traced));
    };
    struct Case {
        TransportErrorKind kind;
        FailureType type;
    };
    // Timeouts and a bad certificate count as an unreachable server; only connectionError means
    // that there is no connectivity. The trace must survive in each of these kinds.
    for (const auto& c : std::vector<Case>{
             {TransportErrorKind::connectionTimeout, FailureType::ServerUnreachable},
             {TransportErrorKind::sendTimeout, FailureType::ServerUnreachable},
             {TransportErrorKind::receiveTimeout, FailureType::ServerUnreachable},
             {TransportErrorKind::badCertificate, FailureType::ServerUnreachable},
             {TransportErrorKind::connectionError, FailureType::NoConnectivity},
             {TransportErrorKind::unknown, FailureType::UnknownFailure},
         }) {
        const auto f = ErrorMapper::map(error(c.kind));
        EXPECT_EQ(f->type(), c.type) << toString(c.kind);
        EXPECT_EQ(f->trace(), "t1") << toString(c.kind);
    }
    // A cancelled request is expected to equal the shared unknown failure, as are the foreign
    // exceptions below.
    EXPECT_EQ(ErrorMapper::map(error(TransportErrorKind::cancel)), sharedUnknownFailure());
    EXPECT_EQ(ErrorMapper::map(std::make_exception_ptr(std::runtime_error("x"))),
              sharedUnknownFailure());
    // An int is not a std::exception, so the mapper must cope with thrown values of any type.
    EXPECT_EQ(ErrorMapper::map(std::make_exception_ptr(42)), sharedUnknownFailure());
    // Rethrowing a null exception_ptr is undefined behaviour, so null has to be handled before any
    // rethrow.
    EXPECT_EQ(ErrorMapper::map(nullptr), sharedUnknownFailure());
    const auto noResponse = ErrorMapper::map(
        std::make_exception_ptr(TransportError(TransportErrorKind::connectionError, "offline")));
    EXPECT_TRUE(noResponse->is<NoConnectivity>());
    EXPECT_FALSE(noResponse->trace().has_value());
}

TEST(ProblemDetails, LenientReading) {
    HttpResponse r;
    r.status = 409;
    // Wrong types fall back field by field: the numeric type becomes about:blank, the null title
    // becomes the default text, and the list in detail counts as absent. The null trace_id gives
    // way to traceId.
    r.body =
        R"({"type":5,"title":null,"status":409.9,"detail":["x"],"trace_id":null,"traceId":"t"})";
    auto p = ProblemDetails::fromResponse(r);
    EXPECT_EQ(p.type, "about:blank");
    EXPECT_EQ(p.title, "خطای نامشخص");
    EXPECT_EQ(p.status, 409);
    EXPECT_FALSE(p.detail.has_value());
    EXPECT_EQ(p.traceId, "t");
    EXPECT_EQ(p.toString(),
              "ProblemDetails(about:blank, status: 409, title: خطای نامشخص, trace: t)");

    r.body = R"({"status":"x","errors":{"a":[1,true,null,"s"],"b":{"c":1}}})";
    p = ProblemDetails::fromResponse(r);
    // The text "x" is no usable status, so the response's own 409 is taken.
    EXPECT_EQ(p.status, 409);
    // Items inside a list are kept as text, even null, which becomes "null". The object under b
    // becomes one item holding its compact JSON.
    EXPECT_EQ(p.errors, (FieldErrors{{"a", {"1", "true", "null", "s"}}, {"b", {"{\"c\":1}"}}}));

    // With no response the status prints as null and the trace part is left out of the text.
    EXPECT_EQ(ProblemDetails::fromResponse(std::nullopt).toString(),
              "ProblemDetails(about:blank, status: null, title: خطای نامشخص)");
    // Unclosed brackets at this depth must yield the default values, with no exception and no
    // stack overflow.
    r.body = QByteArray(100000, '[');
    EXPECT_EQ(ProblemDetails::fromResponse(r).type, "about:blank");
}
