/*
 * Sends requests through the project's HTTP client to an in-process fake service and compares the
 * answers received with the requests the service recorded. Tests on the shared fixture script an
 * answer first, send next, then read the record. The plain tests do without it: one serves answers
 * from a temporary folder, the other parses the JSON files in the default fixtures folder.
 */
#include "zuvo_testing/src/fake_service_fixture.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <nlohmann/json.hpp>

namespace zuvo::testing {
namespace {

using api::RequestOptions;

class FakeServiceSelfTest : public FakeServiceTest {
protected:
    // Blocks in waitFor until the answer is in, so successive calls reach the service in order,
    // which the sequence test relies on.
    api::HttpResponse get(const QString& path, const QByteArray& query = {}) {
        auto options = RequestOptions::make("GET", path);
        options->query = query;
        return zuvo::testing::waitFor(bareClient()->send(options));
    }
};

TEST_F(FakeServiceSelfTest, RecordsTheRequestAsSent) {
    // The script is keyed by the decoded path with the /api prefix, while the client sends the
    // encoded path without it.
    service().script("POST", "/api/v1/notes/a b", Answer::json(201, R"({"id":7})"));
    auto options = RequestOptions::make("POST", "/v1/notes/a%20b");
    // The plus sign, the encoded brackets and the key without a value would not all survive
    // decoding and re-encoding, so an exact match shows the query passed untouched.
    options->query = "q=x+y&kind%5B%5D=1&bare";
    options->setHeader("X-Trace", "t-1");
    options->setJsonBody(R"({"body":"یادداشت"})");

    const auto response = zuvo::testing::waitFor(bareClient()->send(options));

    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, R"({"id":7})");
    const auto recorded = service().requests();
    ASSERT_EQ(recorded.size(), 1);
    EXPECT_EQ(recorded[0].method, "POST");
    EXPECT_EQ(recorded[0].path, "/api/v1/notes/a b");
    EXPECT_EQ(recorded[0].rawPath, "/api/v1/notes/a%20b");
    EXPECT_EQ(recorded[0].rawQuery, "q=x+y&kind%5B%5D=1&bare");
    EXPECT_EQ(recorded[0].header("X-TRACE"), "t-1");
    EXPECT_EQ(recorded[0].body, R"({"body":"یادداشت"})");
}

TEST_F(FakeServiceSelfTest, SequencesRepeatTheirLastAnswerAndHandlersSeeTheRequest) {
    service().scriptSequence("GET", "/api/v1/seq",
                             {Answer::json(200, "1"), Answer::json(200, "2")});
    EXPECT_EQ(get("/v1/seq").body, "1");
    EXPECT_EQ(get("/v1/seq").body, "2");
    // A third call runs past the two scripted answers and gets "2" again.
    EXPECT_EQ(get("/v1/seq").body, "2");

    service().script("GET", "/api/v1/echo", Answer::from([](const RecordedRequest& r) {
                         return Answer::json(200, r.rawQuery);
                     }));
    EXPECT_EQ(get("/v1/echo", "page=3").body, "page=3");
    EXPECT_EQ(service().requestsTo("GET", "/api/v1/seq").size(), 3);
}

TEST(FakeServiceFixtures, AnswersFromTheFixturesFolderAndRefusesEscapes) {
    QTemporaryDir dir;
    // Fixtures are found by method, then path: GET /api/v1/orders reads GET/api/v1/orders.json.
    QDir(dir.path()).mkpath("GET/api/v1");
    QFile fixture(dir.filePath("GET/api/v1/orders.json"));
    ASSERT_TRUE(fixture.open(QIODevice::WriteOnly));
    fixture.write(R"({"status": 200, "headers": {"X-Fixture": "yes"}, "body": {"data": []}})");
    fixture.close();
    // From GET/api/v1, three parent steps lead back to the temporary root, so the encoded path
    // below would land exactly on this file if it were followed.
    QFile secret(dir.filePath("secret.json"));
    ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
    secret.write(R"({"body": "secret"})");
    secret.close();

    FakeService service(TestCertificate::shared(), 0, dir.path());
    api::HttpClient client(api::ZuvoApiClient::baseOptions(service.apiBaseUrl()));
    api::CertificatePinning{{service.certificatePem()}}.applyTo(client);

    const auto orders =
        zuvo::testing::waitFor(client.send(RequestOptions::make("GET", "/v1/orders")));
    // The space after the colon in the fixture is gone because the body is parsed and written out
    // again as compact JSON.
    EXPECT_EQ(orders.body, R"({"data":[]})");
    EXPECT_EQ(orders.header("x-fixture"), "yes");

    for (const char* path : {"/v1/none", "/v1/%2E%2E/%2E%2E/%2E%2E/secret"}) {
        try {
            zuvo::testing::waitFor(client.send(RequestOptions::make("GET", path)));
            ADD_FAILURE() << path;
        } catch (const api::TransportError& e) {
            // A failure without any HTTP status does not equal 404 either, so a broken connection
            // also fails the test.
            EXPECT_EQ(e.status(), 404) << path;
        }
    }
}

TEST(FakeServiceFixtures, ShippedFixturesAreJsonObjects) {
    QDir root(FakeService::defaultFixturesDir());
    ASSERT_TRUE(root.exists());
    QStringList files;
    // Held in a std::function so that the lambda can call itself; NoDotAndDotDot keeps the
    // recursion from looping.
    std::function<void(const QDir&)> walk = [&](const QDir& d) {
        for (const auto& info : d.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            if (info.isDir()) {
                walk(QDir(info.filePath()));
            } else if (info.suffix() == "json") {
                files << info.filePath();
            }
        }
    };
    walk(root);
    for (const QString& path : files) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The final false turns parse exceptions off, so bad JSON gives a discarded value and the
        // check below can name the file.
        auto doc =
            nlohmann::ordered_json::parse(text.constBegin(), text.constEnd(), nullptr, false);
        EXPECT_TRUE(!doc.is_discarded() && doc.is_object()) << path.toStdString();
    }
}

} // namespace
} // namespace zuvo::testing
