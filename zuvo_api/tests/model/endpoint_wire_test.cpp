// The operation pattern over real HTTPS against the local test service.

#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/client/error_mapper.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <gtest/gtest.h>

using namespace zuvo::api;
using zuvo::testing::Answer;

namespace {

enum class CourseSort { popular, newest };
ZUVO_WIRE_ENUM(CourseSort, {CourseSort::popular, "popular"}, {CourseSort::newest, "newest"})

const QByteArray meta = R"({"current_page":1,"last_page":2,"total":3})";

// Sends operations through the real client to the fixture's service, so each check covers what
// arrives on the wire and not just what the builders return.
class EndpointWireTest : public zuvo::testing::FakeServiceTest {
protected:
    template <typename T>
    ApiResponse<T> call(std::shared_ptr<HttpClient> client, Operation op, QString name = {}) {
        // The coroutine lambda captures nothing and takes everything as by-value parameters.
        // Parameters are moved into the coroutine frame, while captures would stay in the
        // temporary lambda object and dangle once this statement ends, before waitFor has finished
        // the task.
        auto task = [](std::shared_ptr<HttpClient> c, Operation o,
                       QString n) -> QCoro::Task<ApiResponse<T>> {
            co_return co_await send<T>(std::move(c), std::move(o), std::move(n));
        }(std::move(client), std::move(op), std::move(name));
        return zuvo::testing::waitFor(std::move(task));
    }
    QByteArray sentQuery(QueryBuilder query) {
        // The service sees the operation's /v1 path under an /api prefix, so scripts and lookups
        // use the longer form. The scripted reply must decode as the record requested below, or
        // call would throw before the query could be read.
        service().script("GET", "/api/v1/courses", Answer::json(200, meta));
        call<LessonsQuestionsIndex200ResponseMeta>(
            bareClient(), Operation{.path = "/v1/courses", .query = std::move(query)});
        const auto sent = service().requestsTo("GET", "/api/v1/courses");
        // The last request is taken because one test calls this helper several times and earlier
        // requests to the same path may still be recorded. The placeholder text turns a missing
        // request into a readable mismatch instead of a read from an empty list.
        return sent.isEmpty() ? QByteArray("(nothing sent)") : sent.last().rawQuery;
    }
};

} // namespace

TEST_F(EndpointWireTest, QueryStringsGoOutByteForByte) {
    // An HTTP stack may normalise a URL before sending it, so the raw query received by the
    // service is compared, including bare keys without an equals sign.
    QueryBuilder courses;
    courses.always("q", std::optional<QString>())
        .always("category", std::optional<QString>("design"))
        .always("level", std::optional<QString>())
        .always("tag", std::optional<QString>())
        .always("sort", std::optional<CourseSort>(CourseSort::popular))
        .given("page", std::optional<qint64>(2))
        .always("per_page", qint64(12));
    EXPECT_EQ(sentQuery(courses), "q&category=design&level&tag&sort=popular&page=2&per_page=12");

    QueryBuilder brands;
    brands.always("brand[]", QList<QString>{"a", "b"});
    EXPECT_EQ(sentQuery(brands), "brand%5B%5D=a&brand%5B%5D=b");

    QueryBuilder from;
    from.always("from", QDateTime(QDate(2025, 3, 20), QTime(20, 30), Qt::UTC));
    // The %20 and the unescaped colons must both survive the trip unchanged.
    EXPECT_EQ(sentQuery(from), "from=2025-03-20%2020:30:00.000Z");

    QueryBuilder text;
    text.always("q", QString("مدار ۱ & co"));
    // The ampersand inside the text travels as %26, otherwise it would end the value and begin a
    // new key.
    EXPECT_EQ(sentQuery(text), "q=%D9%85%D8%AF%D8%A7%D8%B1+%DB%B1+%26+co");
}

TEST_F(EndpointWireTest, PathTextStaysOneSegmentAndDotsAreRefusedBeforeSending) {
    // The script is registered under the decoded path, while rawPath below shows the encoded bytes
    // that were really sent.
    service().script("GET", "/api/v1/parts/a/b c", Answer::json(200, meta));
    const auto r = call<LessonsQuestionsIndex200ResponseMeta>(
        bareClient(), Operation{.path = "/v1/parts/{slug}", .pathArgs = {QString("a/b c")}});
    EXPECT_EQ(r.data->total, 3);
    ASSERT_EQ(service().requests().size(), 1);
    EXPECT_EQ(service().requests()[0].rawPath, "/api/v1/parts/a%2Fb%20c");

    // Clearing the earlier successful request lets the final emptiness check speak only for the
    // refused arguments.
    service().clearRequests();
    // A default-constructed QString is null and is refused just like the dots.
    for (const QString& bad : {QString(".."), QString("."), QString()}) {
        try {
            call<LessonsQuestionsIndex200ResponseMeta>(
                bareClient(), Operation{.path = "/v1/parts/{slug}", .pathArgs = {bad}});
            ADD_FAILURE() << bad.toStdString();
        } catch (const TransportError& e) {
            EXPECT_EQ(e.kind(), TransportErrorKind::unknown);
        }
    }
    EXPECT_TRUE(service().requests().isEmpty());
}

TEST_F(EndpointWireTest, BearerOnlyOnProtectedOperations) {
    // The token store is set before apiClient() builds the client, and its first token is the one
    // expected in the header.
    tokens_ = std::make_shared<zuvo::testing::InMemoryTokenStore>("T1", "R1");
    service().script("GET", "/api/v1/me/x", Answer::json(200, meta));
    service().script("GET", "/api/v1/banners", Answer::json(200, meta));
    auto client = apiClient();
    call<LessonsQuestionsIndex200ResponseMeta>(client,
                                               Operation{.path = "/v1/me/x", .secure = true});
    call<LessonsQuestionsIndex200ResponseMeta>(client, Operation{.path = "/v1/banners"});
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/me/x")[0].header("authorization"), "Bearer T1");
    // Both calls share one client with a stored token, so only the operation's secure flag
    // explains the missing header.
    EXPECT_FALSE(service().requestsTo("GET", "/api/v1/banners")[0].header("authorization"));
}

TEST_F(EndpointWireTest, BodiesAndAnswers) {
    service().script("POST", "/api/v1/things",
                     Answer::from([](const zuvo::testing::RecordedRequest& r) {
                         // The service echoes the posted body, so reading perPage as 3 proves that
                         // the record was both encoded and decoded correctly.
                         return Answer::json(201, r.body);
                     }));
    Operation post{.method = "POST", .path = "/v1/things"};
    post.body(
        OrdersIndex200ResponseMeta{.currentPage = 1, .lastPage = 2, .perPage = 3, .total = 4});
    const auto echoed = call<OrdersIndex200ResponseMeta>(bareClient(), std::move(post));
    EXPECT_EQ(echoed.statusCode, 201);
    EXPECT_EQ(echoed.data->perPage, 3);
    const auto sent = service().requestsTo("POST", "/api/v1/things")[0];
    EXPECT_EQ(sent.header("content-type"), "application/json");

    service().script("DELETE", "/api/v1/things/5", Answer::json(204, ""));
    const auto empty = call<OrdersIndex200ResponseMeta>(
        bareClient(),
        Operation{.method = "DELETE", .path = "/v1/things/{id}", .pathArgs = {qint64(5)}});
    // A 204 with an empty body yields no data instead of a decode failure, even though a record
    // type was requested.
    EXPECT_FALSE(empty.data.has_value());

    // A reply of the wrong shape is one unknown failure carrying the body's trace.
    service().script("GET", "/api/v1/short",
                     Answer::json(200, R"({"current_page":1,"trace_id":"abc"})"));
    try {
        // The status is 200, but last_page and total are missing, so the failure comes from
        // decoding the record and not from the HTTP exchange.
        call<LessonsQuestionsIndex200ResponseMeta>(bareClient(), Operation{.path = "/v1/short"});
        ADD_FAILURE();
    } catch (const TransportError& e) {
        EXPECT_EQ(e.kind(), TransportErrorKind::unknown);
        // std::current_exception() is null outside a handler, so the mapping has to happen inside
        // this catch block. The trace "abc" exists only in the reply body, which means the error
        // must carry the response with it.
        const auto failure = ErrorMapper::map(std::current_exception());
        EXPECT_TRUE(failure->is<zuvo::core::UnknownFailure>());
        EXPECT_EQ(failure->trace(), "abc");
    }

    // The bare-list answer name decodes only an empty array.
    service().script("GET", "/api/v1/list", Answer::json(200, "[]"));
    const auto list =
        call<QList<std::any>>(bareClient(), Operation{.path = "/v1/list"}, "List<Object>");
    EXPECT_TRUE(list.data->isEmpty());
}
