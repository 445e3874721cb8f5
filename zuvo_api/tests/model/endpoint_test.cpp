/*
 * Checks the steps between an operation and its parsed answer without any network: query building,
 * path expansion, request assembly and body parsing. Each step is called directly and its output
 * compared as exact text, so key order and escaping count. A refused path argument, a body that
 * cannot be produced and an unreadable answer are all expected as a TransportError of kind
 * unknown, so callers meet one error type.
 */
#include "zuvo_api/src/api/endpoint.h"
#include "zuvo_api/src/model/shared_records.h"

#include <gtest/gtest.h>

using namespace zuvo::api;

namespace {

enum class CourseSort { popular, newest };
ZUVO_WIRE_ENUM(CourseSort, {CourseSort::popular, "popular"}, {CourseSort::newest, "newest"})

// Shaped like the catalogue's course list query.
QueryBuilder coursesIndexQuery(std::optional<QString> q, std::optional<QString> category,
                               std::optional<QString> level, std::optional<QString> tag,
                               std::optional<CourseSort> sort, std::optional<qint64> page) {
    QueryBuilder query;
    // With always, an absent value still leaves its bare key in the query, without an equals sign.
    // With given, an absent value removes the key entirely.
    query.always("q", q)
        .always("category", category)
        .always("level", level)
        .always("tag", tag)
        .always("sort", sort)
        .given("page", page)
        .always("per_page", qint64(12));
    return query;
}

// False covers both a path that expanded and a TransportError of another kind, so a true result
// proves the exact refusal.
bool refusedAsUnknown(const QString& path, const QList<PathArg>& args) {
    try {
        expandPath(path, args);
    } catch (const TransportError& e) {
        return e.kind() == TransportErrorKind::unknown;
    }
    return false;
}

} // namespace

TEST(Endpoint, QueryStrings) {
    EXPECT_EQ(coursesIndexQuery({}, "design", {}, {}, CourseSort::popular, 2).build(),
              "q&category=design&level&tag&sort=popular&page=2&per_page=12");
    // Text is percent-encoded as UTF-8 and its space becomes a plus sign. The absent page
    // disappears, while the absent category stays as a bare key.
    EXPECT_EQ(coursesIndexQuery("طراحی وب", {}, {}, {}, {}, {}).build(),
              "q=%D8%B7%D8%B1%D8%A7%D8%AD%DB%8C+%D9%88%D8%A8&category&level&tag&sort&per_page=12");

    QueryBuilder list;
    // A list repeats its key once per element, and the brackets in the key are encoded as %5B%5D
    // each time.
    list.always("brand[]", std::optional<QList<QString>>(QList<QString>{"a", "b c"}))
        .given("in_stock", std::optional<bool>(true))
        .given("platform", std::optional<Platform>(Platform::windows))
        .given("absent", std::optional<qint64>());
    EXPECT_EQ(list.build(), "brand%5B%5D=a&brand%5B%5D=b+c&in_stock=true&platform=windows");

    QueryBuilder when;
    // Dates and texts are escaped differently: the date keeps its colons and writes its space as
    // %20, whereas in a text a space becomes a plus and reserved characters such as & and = are
    // encoded.
    when.always("from", QDateTime(QDate(2025, 3, 20), QTime(20, 30), Qt::UTC))
        .always("text", QString("a&b=c/d~*"));
    EXPECT_EQ(when.build(), "from=2025-03-20%2020:30:00.000Z&text=a%26b%3Dc%2Fd~*");
    EXPECT_TRUE(QueryBuilder().build().isEmpty());
}

TEST(Endpoint, PathArgumentsAreOneSegmentEach) {
    // The slash inside the argument becomes %2F, so it cannot start a new segment. A space is %20
    // here, not the plus used in queries.
    EXPECT_EQ(expandPath("/v1/lessons/{lesson}/notes/{note}", {qint64(12), QString("a/b c")}),
              "/v1/lessons/12/notes/a%2Fb%20c");
    EXPECT_EQ(expandPath("/v1/parts/{slug}", {QString("دریل")}),
              "/v1/parts/%D8%AF%D8%B1%DB%8C%D9%84");
    // An empty segment would change which route the path names, and URL rules resolve "." and ".."
    // away as relative steps. Three dots, checked below, are an ordinary name.
    for (const QString& bad : {QString(""), QString("."), QString("..")}) {
        EXPECT_TRUE(refusedAsUnknown("/v1/parts/{slug}", {bad})) << bad.toStdString();
    }
    EXPECT_TRUE(refusedAsUnknown("/v1/parts/{slug}", {}));
    EXPECT_EQ(expandPath("/v1/parts/{slug}", {QString("...")}), "/v1/parts/...");
}

TEST(Endpoint, RequestOptionsCarryTheSecureExtraAndBody) {
    Operation op{
        .method = "POST", .path = "/v1/things/{id}", .pathArgs = {qint64(3)}, .secure = true};
    op.body(OrdersIndex200ResponseMeta{.currentPage = 1, .lastPage = 2, .perPage = 3, .total = 4});
    const auto options = buildRequest(op);
    EXPECT_EQ(options->path, "/v1/things/3");
    EXPECT_EQ(options->body, R"({"current_page":1,"last_page":2,"per_page":3,"total":4})");
    EXPECT_EQ(options->contentType.value_or(""), "application/json");
    EXPECT_EQ(options->extras.value("secure").toList(), bearerRequirement());
    EXPECT_TRUE(options->query.isEmpty());

    const auto open = buildRequest(Operation{.path = "/v1/banners"});
    // The secure entry is present even for an open operation, where it holds an empty list instead
    // of the bearer requirement.
    EXPECT_TRUE(open->extras.contains("secure"));
    EXPECT_TRUE(open->extras.value("secure").toList().isEmpty());
    EXPECT_TRUE(open->body.isEmpty());

    Operation failing{.method = "POST", .path = "/v1/x"};
    // The body is produced by a callable that runs inside buildRequest, so what it throws is
    // wrapped there and kept as the cause.
    failing.jsonBody = []() -> Json { throw std::runtime_error("no"); };
    try {
        buildRequest(failing);
        ADD_FAILURE();
    } catch (const TransportError& e) {
        EXPECT_EQ(e.kind(), TransportErrorKind::unknown);
        EXPECT_TRUE(e.cause());
    }
}

TEST(Endpoint, AnswersParseOrFailAsUnknown) {
    HttpResponse r;
    r.status = 200;
    // An empty body and a literal JSON null both mean "no value", not an error.
    EXPECT_FALSE(parseAnswer(r).has_value());
    r.body = "null";
    EXPECT_FALSE(parseAnswer(r).has_value());
    r.body = R"({"a":1})";
    EXPECT_EQ(parseAnswer(r), (Json{{"a", 1}}));
    r.body = "<html>";
    try {
        parseAnswer(r);
        ADD_FAILURE();
    } catch (const TransportError& e) {
        EXPECT_EQ(e.kind(), TransportErrorKind::unknown);
        EXPECT_EQ(e.status(), 200);
    }
}

TEST(Endpoint, DeeplyNestedAnswersFailBeforeParsing) {
    // A deep value followed by another key: parsing this into an ordered object would copy
    // the deep value recursively and overflow the stack.
    HttpResponse r;
    r.status = 200;
    const int depth = 20000;
    // The brackets are balanced, so the text is valid JSON and its depth is the only reason to
    // refuse it.
    r.body = "{\"data\":" + QByteArray(depth, '[') + QByteArray(depth, ']') + ",\"meta\":1}";
    EXPECT_THROW(parseAnswer(r), TransportError);

    // Brackets inside texts do not count.
    r.body = "{\"a\":\"" + QByteArray(200, '[') + "\\\"\"}";
    // The escaped quote after the brackets also belongs to the text. The depth check has to honour
    // the escape to know where the text ends.
    EXPECT_TRUE(parseAnswer(r).has_value());
    // The limit is exact: 64 levels parse and 65 are refused.
    r.body = QByteArray(64, '[') + QByteArray(64, ']');
    EXPECT_TRUE(parseAnswer(r).has_value());
    r.body = QByteArray(65, '[') + QByteArray(65, ']');
    EXPECT_THROW(parseAnswer(r), TransportError);
}
