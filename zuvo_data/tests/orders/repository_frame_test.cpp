// The frame shared by every repository, seen through its smallest member and its helpers.
#include "zuvo_api/src/model/cart_records.h"
#include "zuvo_api/src/model/part_records.h"
#include "zuvo_api/src/model/wallet_records.h"
#include "zuvo_data/src/meta/api_meta_repository.h"
#include "zuvo_data/src/repository_frame.h"
#include "zuvo_domain/src/cart/cart.h"
#include "zuvo_testing/src/repository_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <coroutine>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace zuvo;
namespace zt = zuvo::testing;
using zt::Answer;

namespace {

// Uses the meta repository because it has a small surface: one call is enough to see how replies,
// refusals and connection errors turn into results.
class MetaRepositoryTest : public zt::RepositoryTest<data::ApiMetaRepository, api::MetaApi> {
protected:
    // Makes the call through the interface and blocks until the task is done, so that each test
    // gets a plain result.
    core::Result<domain::EnumLabels> enums() {
        data::MetaRepository& port = repo();
        return zuvo::testing::waitFor(port.enums());
    }
};

TEST_F(MetaRepositoryTest, ReadsTheLabelTableInTheReplysOrder) {
    const auto result = enums();
    ASSERT_TRUE(result.isOk()) << result.toString().toStdString();
    const auto& labels = result.value();
    // Lists are compared element by element, so order matters. A sorted map would put "advanced"
    // before "beginner" in the levels below and fail.
    EXPECT_EQ(labels.groups.keys(), (QList<QString>{"course_level", "course_tag"}));
    EXPECT_EQ(labels.groups.value("course_level")->keys(),
              (QList<QString>{"beginner", "intermediate", "advanced"}));
    EXPECT_EQ(labels.level(QStringLiteral("advanced")), QStringLiteral("پیشرفته"));
    // A public operation: no token even when one is stored.
    EXPECT_FALSE(service().requestsTo("GET", "/api/v1/meta/enums")[0].header("authorization"));

    // An empty "data" object is a valid reply and gives an empty table. A reply without the "data"
    // key is a failure, as the next test shows.
    service().script("GET", "/api/v1/meta/enums", Answer::json(200, R"({"data":{}})"));
    const auto empty = enums();
    ASSERT_TRUE(empty.isOk());
    EXPECT_TRUE(empty.value().groups.isEmpty());
}

TEST_F(MetaRepositoryTest, EveryWayOfGoingWrongIsOneFailure) {
    // Each row gives a reply, the failure type it must become and the trace it must carry. In the
    // row with a trace, the label is the number 1 where a text is needed; decoding "data" fails,
    // but the "trace_id" beside it must still reach the failure.
    const struct {
        const char* name;
        Answer answer;
        core::FailureType type;
        std::optional<QString> trace;
    } cases[] = {
        {"no body", Answer::json(200, ""), core::FailureType::UnknownFailure, std::nullopt},
        {"null body", Answer::json(200, "null"), core::FailureType::UnknownFailure, std::nullopt},
        {"not JSON", Answer::json(200, "<html>"), core::FailureType::UnknownFailure, std::nullopt},
        {"missing key", Answer::json(200, R"({"labels":{}})"), core::FailureType::UnknownFailure,
         std::nullopt},
        {"undecodable, with a trace",
         Answer::json(200, R"({"data":{"g":{"a":1}},"trace_id":"t-9"})"),
         core::FailureType::UnknownFailure, QStringLiteral("t-9")},
        {"not an object", Answer::json(200, "[]"), core::FailureType::UnknownFailure, std::nullopt},
        {"forbidden", Answer::problem(403, "forbidden"), core::FailureType::Forbidden,
         std::nullopt},
        {"rate limited", Answer::problem(429, "too_many"), core::FailureType::RateLimited,
         std::nullopt},
    };
    for (const auto& c : cases) {
        service().script("GET", "/api/v1/meta/enums", c.answer);
        const auto result = enums();
        ASSERT_TRUE(result.isErr()) << c.name;
        EXPECT_EQ(result.failure()->type(), c.type) << c.name;
        // Compares optionals, so a trace that appears where none was sent fails just as a lost one
        // does.
        EXPECT_EQ(result.failure()->trace(), c.trace) << c.name;
    }
}

TEST_F(MetaRepositoryTest, AnUnreachableServiceIsNoConnectivity) {
    // Stopped before the call, so the request finds nobody listening. The result is a failure
    // value; no exception reaches the caller.
    service_->stop();
    const auto result = enums();
    ASSERT_TRUE(result.isErr());
    EXPECT_TRUE(result.failure()->is<core::NoConnectivity>());
}

TEST(RepositoryFrame, GuardedTurnsAnyThrowIntoAFailure) {
    // An int is not a std::exception, so guarded needs a handler that catches everything. The
    // co_return after the throw is never reached, but it makes the lambda a coroutine; without it
    // the throw would happen in the plain call, before there is a task to await.
    auto throwsInt = data::guarded<int>([]() -> QCoro::Task<int> {
        throw 42;
        co_return 0;
    });
    const auto thrown = zuvo::testing::waitFor(std::move(throwsInt));
    ASSERT_TRUE(thrown.isErr());
    EXPECT_TRUE(thrown.failure()->is<core::UnknownFailure>());

    auto ok = data::guarded<int>([]() -> QCoro::Task<int> { co_return 7; });
    // The wrapper leaves a successful value as it is.
    EXPECT_EQ(zuvo::testing::waitFor(std::move(ok)).value(), 7);

    // The response is default-built and has no body. requireData throws on it inside the task, and
    // guarded turns that into the failure.
    auto noBody = data::guarded<int>(
        []() -> QCoro::Task<int> { co_return data::requireData(api::ApiResponse<int>{}); });
    EXPECT_TRUE(zuvo::testing::waitFor(std::move(noBody)).failure()->is<core::UnknownFailure>());
}

TEST_F(MetaRepositoryTest, FetchedMapsTheRecordAndRefusesWhatTheCallThrows) {
    // The lambdas below hold this object by reference, so it must outlive each task. Waiting for
    // every task within the test ensures that.
    api::MetaApi api(apiClient());
    // The mapper receives the decoded record, not the response around it. The default reply has
    // two groups, "course_level" and "course_tag", hence 2.
    auto mapped = data::fetched<int>([&api] { return api.call(api::MetaApi::metaEnums); },
                                     [](const auto& reply) { return int(reply.data.size()); });
    EXPECT_EQ(zuvo::testing::waitFor(std::move(mapped)).value(), 2);

    // The call above has already been recorded, so the check below compares with this count
    // instead of zero.
    const auto before = service().requestsTo("GET", "/api/v1/meta/enums").size();
    // The lambda throws before it makes a request. Its return type is spelled out because a body
    // with just a throw would be deduced as void, which fetched could not await.
    auto refused = data::fetched<int>(
        [&api]() -> decltype(api.call(api::MetaApi::metaEnums)) {
            throw data::MappingError(QStringLiteral("no such code"));
        },
        [](const auto&) { return 0; });
    const auto failed = zuvo::testing::waitFor(std::move(refused));
    ASSERT_TRUE(failed.isErr());
    EXPECT_TRUE(failed.failure()->is<core::UnknownFailure>());
    // The throw came first, so no further request was recorded.
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/meta/enums").size(), before);

    // A 200 with an empty body is a failure too, although the mapper would have returned 0 without
    // looking at its argument.
    service().script("GET", "/api/v1/meta/enums", Answer::json(200, ""));
    auto noBody = data::fetched<int>([&api] { return api.call(api::MetaApi::metaEnums); },
                                     [](const auto&) { return 0; });
    EXPECT_TRUE(zuvo::testing::waitFor(std::move(noBody)).failure()->is<core::UnknownFailure>());
}

TEST(RepositoryFrame, MapEachKeepsTheOrder) {
    // Deliberately unsorted, so that both sorting and reversing would show.
    const QList<int> numbers{3, 1, 2};
    EXPECT_EQ(data::mapEach(numbers, [](int n) { return QString::number(n); }),
              (QList<QString>{"3", "1", "2"}));
    EXPECT_TRUE(data::mapEach(QList<int>{}, [](int n) { return n; }).isEmpty());
}

TEST(RepositoryFrame, WireMemberGoesByTheDomainMembersText) {
    // The two enumerations are separate types matched by their text, so their numeric values need
    // not agree.
    EXPECT_EQ(data::wireMember<api::PartSort>(domain::PartSort(domain::PartSort::expensive)),
              api::PartSort::expensive);
    EXPECT_EQ(data::wireMember<api::WalletTransactionKind>(
                  domain::WalletKind(domain::WalletKind::adjustment)),
              api::WalletTransactionKind::adjustment);
    // No text, and a text the wire enumeration lacks.
    EXPECT_EQ(data::wireMember<api::WalletTransactionKind>(
                  domain::WalletKind(domain::WalletKind::unknown)),
              std::nullopt);
    EXPECT_EQ(data::wireMember<api::CartItemRequestTypeEnum>(
                  domain::CartLineKind(domain::CartLineKind::unknown)),
              std::nullopt);
    // The wire member is spelled part_ in C++, while the domain one is part. Matching by text
    // makes the trailing underscore irrelevant.
    EXPECT_EQ(data::wireMember<api::CartItemRequestTypeEnum>(
                  domain::CartLineKind(domain::CartLineKind::part)),
              api::CartItemRequestTypeEnum::part_);
}

// An answer that is there at once, in place of a request.
struct ReadyAnswer {
    // Moved out by await_resume, so an instance is meant to be awaited once.
    api::ApiResponse<int> response;
    // Being ready makes co_await go straight to await_resume. The coroutine is not suspended, and
    // no event or network is needed to wake it.
    bool await_ready() const noexcept { return true; }
    // Required by the awaitable protocol, but not called while await_ready returns true.
    void await_suspend(std::coroutine_handle<>) noexcept {}
    api::ApiResponse<int> await_resume() { return std::move(response); }
};

TEST(RepositoryFrame, FetchedMapsTheBodyAndTurnsEveryThrowIntoAFailure) {
    // An empty value means that a failure is expected. The two throwing rows do have a body, so
    // the failure can come from nothing but the throw.
    struct Case {
        const char* name;
        std::optional<int> body;
        bool sendThrows;
        bool mapThrows;
        std::optional<int> value;
    } cases[] = {
        {"mapped", 20, false, false, 21},
        {"no body", std::nullopt, false, false, std::nullopt},
        {"send throws", 20, true, false, std::nullopt},
        {"map throws", 20, false, true, std::nullopt},
    };
    for (const auto& c : cases) {
        // Counts the mapper's runs, because a result alone would not show whether it was called
        // without need.
        int maps = 0;
        auto op = data::fetched<int>(
            [&c] {
                // Throws while the request is being made, before there is anything to await.
                // fetched must therefore call this lambda inside its guarded part.
                if (c.sendThrows) {
                    throw std::runtime_error("unreachable");
                }
                return ReadyAnswer{api::ApiResponse<int>{.data = c.body}};
            },
            [&c, &maps](int body) {
                // Counted before the throw, so the "map throws" row reports one run.
                ++maps;
                if (c.mapThrows) {
                    throw data::MappingError(QStringLiteral("no"));
                }
                // Adding one tells a mapped value from one passed through: a body of 20 must come
                // out as 21.
                return body + 1;
            });
        // Completes the task within this round, while c and maps, which the lambdas hold by
        // reference, still exist.
        const auto result = zuvo::testing::waitFor(std::move(op));
        if (c.value) {
            ASSERT_TRUE(result.isOk()) << c.name;
            EXPECT_EQ(result.value(), *c.value) << c.name;
        } else {
            ASSERT_TRUE(result.isErr()) << c.name;
            EXPECT_TRUE(result.failure()->is<core::UnknownFailure>()) << c.name;
        }
        // The mapper runs once when there is a body and sending worked, otherwise not at all. Down
        // the table that gives 1, 0, 0, 1.
        EXPECT_EQ(maps, c.body && !c.sendThrows ? 1 : 0) << c.name;
    }
}

TEST(RepositoryFrame, DateRules) {
    // Built in the machine's local zone. It equals 08:30 UTC only where that zone is three and a
    // half hours ahead, so these checks depend on the test process running in Tehran time.
    const QDateTime noonTehran(QDate(2024, 5, 1), QTime(12, 0), Qt::LocalTime);
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0);

    EXPECT_EQ(data::requiredLocalDate(QStringLiteral("2024-05-01T08:30:00Z")), noonTehran);
    EXPECT_EQ(data::requiredLocalDate(QStringLiteral("2024-05-01T08:30:00Z")).timeSpec(),
              Qt::LocalTime);
    // An empty text, a word and a well-formed date with month 13 all throw. A required date has no
    // fallback value.
    for (const char* bad : {"", "yesterday", "2024-13-01T00:00:00Z"}) {
        EXPECT_THROW(data::requiredLocalDate(QString::fromUtf8(bad)), data::MappingError) << bad;
    }

    // Left as parsed: its own offset stays.
    const QDateTime asParsed = data::dateOrNow(QStringLiteral("2024-05-01T08:30:00Z"));
    // The instant is the same as for the local rule; the time spec on the next line is what
    // differs.
    EXPECT_EQ(asParsed, noonTehran);
    EXPECT_EQ(asParsed.timeSpec(), Qt::UTC);
    // The fallback is the current time, which cannot be known exactly. It is enclosed between one
    // reading taken before the call and one after it.
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = data::dateOrNow(QStringLiteral("soon"));
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime());

    // A space in place of the "T" and an explicit offset are accepted: 12:00 at +03:30 is 08:30
    // UTC.
    EXPECT_EQ(data::localDateOrEpoch(QStringLiteral("2024-05-01 12:00:00+03:30")), noonTehran);
    // Here unreadable text gives the epoch, a fixed value, where dateOrNow gives the current time.
    // The fallback is in local time as well.
    EXPECT_EQ(data::localDateOrEpoch(QStringLiteral("garbage")), epoch);
    EXPECT_EQ(data::localDateOrEpoch(QStringLiteral("garbage")).timeSpec(), Qt::LocalTime);

    EXPECT_EQ(data::optionalLocalDate(QStringLiteral("2024-05-01T08:30:00Z")), noonTehran);
    // A missing text and an unreadable one both give an empty optional, so callers cannot tell
    // them apart. This is the rule that suits a shipment date such as "soon".
    EXPECT_FALSE(data::optionalLocalDate(std::nullopt).has_value());
    EXPECT_FALSE(data::optionalLocalDate(QStringLiteral("garbage")).has_value());
}

} // namespace
