/*
 * Runs a FakeService over TLS and asks it through the real HttpClient, checking how answer files
 * on disk become HTTP answers. Tests of DemoServiceTest write files into two temporary folders
 * with put() and call start() before the first request; DemoData serves the demo and fixture
 * folders instead and decodes the answers with the client's own records. Requests go through
 * send(), which hands back error statuses as plain responses, and json() parses the body. Each
 * test has its own service and client, so sign-ups and sequence positions start afresh.
 */
#include "zuvo_api/src/client/zuvo_api_client.h"
#include "zuvo_api/src/model/account_records.h"
#include "zuvo_api/src/model/address_records.h"
#include "zuvo_api/src/model/blog_records.h"
#include "zuvo_api/src/model/cart_records.h"
#include "zuvo_api/src/model/contact_records.h"
#include "zuvo_api/src/model/learn_catalogue_records.h"
#include "zuvo_api/src/model/learn_dashboard_records.h"
#include "zuvo_api/src/model/learn_playback_records.h"
#include "zuvo_api/src/model/learn_study_records.h"
#include "zuvo_api/src/model/learn_workshop_search_records.h"
#include "zuvo_api/src/model/notification_records.h"
#include "zuvo_api/src/model/order_records.h"
#include "zuvo_api/src/model/part_records.h"
#include "zuvo_api/src/model/payment_records.h"
#include "zuvo_api/src/model/shared_records.h"
#include "zuvo_api/src/model/wallet_records.h"
#include "zuvo_testing/src/demo_accounts.h"
#include "zuvo_testing/src/fake_service.h"
#include "zuvo_testing/src/fixture_answer.h"
#include "zuvo_testing/support/wait_for.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <set>

namespace zuvo::testing {
namespace {

using api::RequestOptions;
using Json = nlohmann::ordered_json;

// Writes `text` to `root`/`path`, making the folders on the way.
void put(const QString& root, const QString& path, const QByteArray& text) {
    const QString file = QDir(root).filePath(path);
    QDir().mkpath(QFileInfo(file).path());
    QFile out(file);
    // A failed ASSERT leaves put() only, not the test that called it: that test is marked failed
    // but runs on without the file.
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    // The file is closed, and so flushed, as `out` goes out of scope, which is before the test can
    // ask for it.
    out.write(text);
}

class DemoServiceTest : public ::testing::Test {
protected:
    // Declared before service and client, so the folders are removed last: members are destroyed
    // in reverse order.
    QTemporaryDir first;
    QTemporaryDir second;
    std::unique_ptr<FakeService> service;
    std::unique_ptr<api::HttpClient> client;

    void start() {
        service = std::make_unique<FakeService>(TestCertificate::shared(), 0,
                                                QStringList{first.path(), second.path()});
        client = std::make_unique<api::HttpClient>(api::BaseOptions{});
        // The client accepts the certificate this very service presents, so the service has to be
        // made first and the pair replaced together.
        client->setSslConfiguration(
            api::CertificatePinning{{service->certificatePem()}}.buildContext());
    }

    // Any status is an answer here.
    api::HttpResponse send(const QByteArray& method, const QString& path,
                           const QByteArray& json = {}, api::HeaderList headers = {}) {
        auto options = RequestOptions::make(method, service->origin().toString() + path);
        // An empty `json` sends no body at all, which is not the same as sending "{}".
        if (!json.isEmpty()) {
            options->setJsonBody(json);
        }
        // Set after the body so that a Content-Type given by the test has the last word; the
        // multipart request of the log test depends on it.
        for (const auto& [name, value] : headers) {
            options->setHeader(name, value);
        }
        try {
            return zuvo::testing::waitFor(client->send(options));
        } catch (const api::TransportError& e) {
            // The client throws for an error status, with the response inside the exception. When
            // there was no response, a default one is returned, so the test goes on to its own
            // checks.
            return e.response().value_or(api::HttpResponse{});
        }
    }
    Json json(const api::HttpResponse& response) {
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing out of the test.
        return Json::parse(response.body.toStdString(), nullptr, false);
    }
};

// An answer file is found by method, then request path, then ".json". `a` is in both folders and
// comes from the first, `b` falls through to the second, and `c` is in neither, which gives 404.
TEST_F(DemoServiceTest, FirstFolderHoldingTheAnswerWins) {
    put(first.path(), "GET/api/v1/a.json", R"({"body": "first"})");
    put(second.path(), "GET/api/v1/a.json", R"({"body": "second"})");
    put(second.path(), "GET/api/v1/b.json", R"({"body": "second"})");
    start();
    EXPECT_EQ(send("GET", "/api/v1/a").body, R"("first")");
    EXPECT_EQ(send("GET", "/api/v1/b").body, R"("second")");
    EXPECT_EQ(send("GET", "/api/v1/c").status, 404);
}

// A variant applies when all of its `when` matches, and the first such variant in the file wins:
// the first case fits both "query" and "page two" and gets "query". When none applies, the
// top-level body, "plain", is the answer.
TEST_F(DemoServiceTest, VariantsMatchQueryBodyKeysAndHeadersInOrder) {
    put(first.path(), "POST/api/v1/search.json", R"({
      "body": "plain",
      "variants": [
        {"when": {"query": {"q": "آردوینو نانو", "page": 2}}, "body": "query"},
        {"when": {"body": {"mobile": "09350000000", "remember": true}}, "status": 201,
         "body": "body"},
        {"when": {"headers": {"X-Zuvo-Platform": "linux"}}, "body": "header"},
        {"when": {"query": {"page": 2}}, "body": "page two"},
        {"when": {"query": {"from": true}}, "body": "any from"}
      ]})");
    start();
    struct Case {
        // Compared after decoding, with "+" as a space, and the number 2 in the file matches the
        // text "2". A `true` in the file asks only that the key is there, so an empty "from="
        // matches too.
        const char* query;
        // Compared by JSON type: the text "true" does not match the boolean. Extra keys such as
        // `x` do no harm, and a body that is an array matches no variant with body keys.
        QByteArray body;
        // Header names match whatever their case, but the value has to be equal, so "mac" falls
        // back to "plain".
        api::HeaderList headers;
        const char* answer;
    } cases[] = {
        {"q=%D8%A2%D8%B1%D8%AF%D9%88%DB%8C%D9%86%D9%88+%D9%86%D8%A7%D9%86%D9%88&page=2",
         {},
         {},
         R"("query")"},
        {"page=2", {}, {}, R"("page two")"},
        {"from=2025-03-25&to=", {}, {}, R"("any from")"},
        {"from=", {}, {}, R"("any from")"},
        {"to=2025-03-25", {}, {}, R"("plain")"},
        {"", R"({"mobile":"09350000000","remember":true,"x":1})", {}, R"("body")"},
        {"", R"({"mobile":"09350000000","remember":"true"})", {}, R"("plain")"},
        {"", R"(["mobile"])", {}, R"("plain")"},
        {"", {}, {{"x-zuvo-platform", "linux"}}, R"("header")"},
        {"", {}, {{"X-Zuvo-Platform", "mac"}}, R"("plain")"},
    };
    for (const auto& c : cases) {
        const auto r = send("POST", QStringLiteral("/api/v1/search?") + c.query, c.body, c.headers);
        EXPECT_EQ(r.body, c.answer) << c.query << " " << c.body.constData();
    }
    // The loop compares bodies only; this checks that a variant's own status is used as well.
    EXPECT_EQ(send("POST", "/api/v1/search", R"({"mobile":"09350000000","remember":true})").status,
              201);
}

TEST_F(DemoServiceTest, SequenceAnswersInTurnThenRepeatsTheLast) {
    put(first.path(), "GET/api/v1/payments/p1.json", R"({
      "sequence": [{"body": {"status": "initiated"}}, {"body": {"status": "pending"}},
                   {"status": 200, "delay_ms": 30, "body": {"status": "paid"}}]})");
    start();
    QStringList seen;
    // Five requests meet three entries, so the third answers three times. send() waits for each
    // answer before the next request, which keeps the order certain.
    for (int i = 0; i < 5; ++i) {
        seen << QString::fromStdString(json(send("GET", "/api/v1/payments/p1"))["status"]);
    }
    EXPECT_EQ(seen.join(','), "initiated,pending,paid,paid,paid");
}

TEST_F(DemoServiceTest, PlaceholdersAreFilledInBodiesAndHeaders) {
    put(first.path(), "GET/api/v1/lessons/1.json", R"({
      "headers": {"Link": "<{{origin}}/next>"},
      "body": {"master_url": "{{origin}}/media/stream/arduino-basics/master.m3u8",
               "expires_at": "{{now+3600}}", "started_at": "{{now-60}}", "kept": "{{other}}"}})");
    start();
    // Taken before the request, so the times the service fills in are measured from just before
    // its answer.
    const auto before = QDateTime::currentDateTimeUtc();
    const auto r = send("GET", "/api/v1/lessons/1");
    const Json body = json(r);
    const QString origin = service->origin().toString();
    EXPECT_EQ(body["master_url"],
              (origin + "/media/stream/arduino-basics/master.m3u8").toStdString());
    EXPECT_EQ(r.header("link"), ("<" + origin + "/next>").toUtf8());
    // An unknown placeholder is left as written rather than emptied.
    EXPECT_EQ(body["kept"], "{{other}}");
    const auto started =
        QDateTime::fromString(QString::fromStdString(body["started_at"]), Qt::ISODate);
    // Without the Z, fromString() would read the time as local and the differences below would be
    // off by the zone's offset.
    EXPECT_TRUE(QString::fromStdString(body["started_at"]).endsWith('Z'));
    // The start lies 60 s back, so secsTo() gives about -60 and the sum is near 0. The 2 s allow
    // for the request itself and for the cut to whole seconds.
    EXPECT_LE(std::abs(before.secsTo(started) + 60), 2);
    const auto expires =
        QDateTime::fromString(QString::fromStdString(body["expires_at"]), Qt::ISODate);
    EXPECT_LE(std::abs(before.secsTo(expires) - 3600), 2);

    // A query value is echoed inside its text, escaped; a key not given is empty.
    put(first.path(), "GET/api/v1/search.json",
        R"({"body": {"query": "«{{query:q}}»", "page": "{{query:page}}"}})");
    // This answer file was written after start(), and it is found all the same. The query decodes
    // to text with a quote and a backslash, which would break the JSON if they were put in
    // unescaped.
    const Json echoed =
        json(send("GET", QStringLiteral("/api/v1/search?q=%D8%A2%D8%B1%22+x%5C&types=a")));
    EXPECT_EQ(echoed["query"], "«آر\" x\\»");
    EXPECT_EQ(echoed["page"], "");

    // Calls the filling function directly with a fixed moment, so that the exact text can be
    // compared without any tolerance.
    const QDateTime at(QDate(2025, 3, 20), QTime(6, 30), QTimeZone::utc());
    // 90000 s are 25 hours, so the second time falls an hour earlier on the day before: 06:30 on
    // the 20th becomes 05:30 on the 19th.
    EXPECT_EQ(fillPlaceholders("{{now}} {{now-90000}}", "o", at),
              "2025-03-20T06:30:00Z 2025-03-19T05:30:00Z");
}

TEST_F(DemoServiceTest, FileAnswersAreTheFileByteForByte) {
    // Holds a zero byte, bytes that are not valid UTF-8 and both kinds of line end, so any
    // handling as text would cut or change it.
    static const char raw[] = "%PDF-1.4\n\x00\xff\xfe binary\r\n%%EOF\n";
    // The length is passed because the data would otherwise end at its zero byte; one is taken off
    // for the terminator that sizeof counts.
    const QByteArray pdf(raw, sizeof raw - 1);
    put(first.path(), "files/certificate.pdf", pdf);
    put(first.path(), "GET/api/v1/certificates/C1/pdf.json",
        R"({"file": "files/certificate.pdf", "content_type": "application/pdf",
            "headers": {"Content-Disposition": "attachment; filename=\"C1.pdf\""}})");
    put(first.path(), "GET/api/v1/escape.json", R"({"file": "../outside.pdf"})");
    put(first.path(), "GET/api/v1/missing.json", R"({"file": "files/none.pdf"})");
    start();
    const auto r = send("GET", "/api/v1/certificates/C1/pdf");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, pdf);
    EXPECT_EQ(r.header("content-type"), "application/pdf");
    EXPECT_EQ(r.header("content-disposition"), R"(attachment; filename="C1.pdf")");
    // 500 and not 404: the route does have an answer file, but the `file` it names leads out of
    // the folder or does not exist.
    EXPECT_EQ(send("GET", "/api/v1/escape").status, 500);
    EXPECT_EQ(send("GET", "/api/v1/missing").status, 500);
}

TEST_F(DemoServiceTest, AnswersThatRequireTheBearerRefuseGuests) {
    put(first.path(), "GET/api/v1/me/courses.json",
        R"({"requires_bearer": true, "body": {"data": []}})");
    start();
    // The `requires_bearer` of the answer file is what guards it. No token and an unknown token
    // are refused alike.
    EXPECT_EQ(send("GET", "/api/v1/me/courses").status, 401);
    EXPECT_EQ(send("GET", "/api/v1/me/courses", {}, {{"Authorization", "Bearer wrong"}}).status,
              401);
    EXPECT_EQ(send("GET", "/api/v1/me/courses", {},
                   {{"Authorization", QByteArray("Bearer ") + DemoAccounts::learnerAccessToken}})
                  .status,
              200);
}

TEST_F(DemoServiceTest, OneTimeCodeSignsInTheLearnerOrSignsUpANewNumber) {
    start();
    service->setOtpCode(QStringLiteral("12345"));
    auto grant = [&](const char* body) { return send("POST", "/oauth/token", body); };

    auto r = grant(R"({"grant_type":"otp","mobile":"09121234567","code":"12345"})");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(json(r)["access_token"], DemoAccounts::learnerAccessToken);
    // A wrong code, no code and a code sent as a number all get the same answer; the code has to
    // be the same text.
    for (const char* wrong : {R"({"grant_type":"otp","mobile":"09121234567","code":"54321"})",
                              R"({"grant_type":"otp","mobile":"09121234567"})",
                              R"({"grant_type":"otp","mobile":"09121234567","code":12345})"}) {
        r = grant(wrong);
        EXPECT_EQ(r.status, 400) << wrong;
        EXPECT_EQ(json(r)["error"], "invalid_grant") << wrong;
    }
    // The code is right here, but the number is too short to be a mobile number, which is a
    // different error from a wrong code.
    EXPECT_EQ(json(grant(R"({"grant_type":"otp","mobile":"0912","code":"12345"})"))["error"],
              "invalid_request");

    // A new number signs up: its own tokens, a profile still to fill in.
    r = grant(R"({"grant_type":"otp","mobile":"09350000000","code":"12345"})");
    // Kept for the requests below: the access token opens this account's profile, the refresh
    // token renews it.
    const QByteArray access = QByteArray::fromStdString(json(r)["access_token"]);
    const QByteArray refresh = QByteArray::fromStdString(json(r)["refresh_token"]);
    EXPECT_NE(access, DemoAccounts::learnerAccessToken);
    const api::HeaderList bearer{{"Authorization", "Bearer " + access}};
    Json me = json(send("GET", "/api/v1/me", {}, bearer))["data"];
    // The profile belongs to the token: it shows the number that signed up and not the demo
    // learner's data.
    EXPECT_EQ(me["mobile"], "09350000000");
    EXPECT_EQ(me["profile_completed"], false);
    EXPECT_TRUE(me["name"].is_null());
    // Sending a name and a city is enough to turn `profile_completed` from false to true.
    me = json(send("PATCH", "/api/v1/me", R"({"name":"نیما رضایی","city_id":12})", bearer))["data"];
    EXPECT_EQ(me["name"], "نیما رضایی");
    EXPECT_EQ(me["profile_completed"], true);
    // A second request shows that the change was kept by the service and not merely echoed by the
    // PATCH.
    EXPECT_EQ(json(send("GET", "/api/v1/me", {}, bearer))["data"]["city_id"], 12);

    // Refreshing renews the pair of the account the refresh token names.
    r = grant(
        ("{\"grant_type\":\"refresh_token\",\"refresh_token\":\"" + refresh + "\"}").constData());
    // The renewed access token equals the first one, so `bearer` would still name this account.
    EXPECT_EQ(json(r)["access_token"], access.toStdString());
    // An access token does not pass for a refresh token, even a known one.
    EXPECT_EQ(grant(R"({"grant_type":"refresh_token","refresh_token":"demo-access-token"})").status,
              400);
}

TEST_F(DemoServiceTest, TheEndedAccountSignsInButItsTokensOpenAndRenewNothing) {
    put(first.path(), "GET/api/v1/me/courses.json",
        R"({"requires_bearer": true, "body": {"data": []}})");
    start();
    service->setOtpCode(QStringLiteral("12345"));
    const std::string number = DemoAccounts::endedMobile;
    auto r = send("POST", "/oauth/token",
                  QByteArray::fromStdString(R"({"grant_type":"otp","mobile":")" + number +
                                            R"(","code":"12345"})"));
    // Asserted, because the lines below read both tokens from this body, and converting a missing
    // one to a string would throw.
    ASSERT_EQ(r.status, 200);
    const std::string access = json(r)["access_token"];
    const std::string refresh = json(r)["refresh_token"];
    const api::HeaderList bearer{{"Authorization", QByteArray::fromStdString("Bearer " + access)}};
    // The token was handed out a moment ago and is refused all the same, which is how an ended
    // session looks to the client.
    EXPECT_EQ(send("GET", "/api/v1/me/courses", {}, bearer).status, 401);
    EXPECT_EQ(send("GET", "/api/v1/me", {}, bearer).status, 404) << "no `me` of its own";
    r = send("POST", "/oauth/token",
             QByteArray::fromStdString(R"({"grant_type":"refresh_token","refresh_token":")" +
                                       refresh + R"("})"));
    EXPECT_EQ(r.status, 400);
    // The same error as for a wrong code, so renewing cannot bring the session back.
    EXPECT_EQ(json(r)["error"], "invalid_grant");
}

TEST_F(DemoServiceTest, EventsAreAcceptedAndTheLogNamesNoTokenNorBody) {
    start();
    QList<QByteArray> lines;
    // The log callback and the test both take this before they touch `lines`.
    std::mutex linesMutex;
    service->setRequestLog([&](const QByteArray& line) {
        std::lock_guard lock(linesMutex);
        lines << line;
    });
    // Puts a different secret in the query, the body and the header, so that a leaked one would
    // show where it came from.
    const auto r = send("POST", "/api/v1/events?token=q-secret",
                        R"({"batch":[{"name":"a"},{"name":"b"}],"secret":"b-secret"})",
                        {{"Authorization", "Bearer t-secret"}});
    EXPECT_EQ(r.status, 202);
    // Counts the entries of the batch. Just below, a batch that is an object and not an array is
    // refused with 422.
    EXPECT_EQ(json(r)["data"]["accepted"], 2);
    EXPECT_EQ(send("POST", "/api/v1/events", R"({"batch":{}})").status, 422);
    {
        // Held in a block of its own: the log callback takes the same mutex, so keeping it during
        // the next send() could hold up the answer the test waits for.
        std::lock_guard lock(linesMutex);
        // A log line is method, path and status; even the harmless part of the query is left out.
        EXPECT_EQ(lines, (QList<QByteArray>{"POST /api/v1/events 202", "POST /api/v1/events 422"}));
        lines.clear();
    }

    // Asked to, the log shows what a request carried, its secrets blanked.
    service->setLogBodies(true);
    send("POST", "/api/v1/events",
         R"({"batch":[{"name":"a","code":7}],"refresh_token":"r-secret","note":{"password":"p"}})");
    // One plain text field and one file, to see how each of the two is logged.
    const QByteArray form = "--b\r\nContent-Disposition: form-data; name=\"body\"\r\n\r\nhi\r\n"
                            "--b\r\nContent-Disposition: form-data; name=\"attachments[]\"; "
                            "filename=\"pins.txt\"\r\n\r\nA0\r\n--b--\r\n";
    // The boundary named in this header has to be the "b" the form above is written with, or its
    // parts cannot be told apart.
    send("POST", "/api/v1/events", form, {{"Content-Type", "multipart/form-data; boundary=b"}});
    send("POST", "/api/v1/events?page=2&access_token=a-secret",
         R"({"batch":[],"postal_code":"1545678901"})");
    std::lock_guard lock(linesMutex);
    // Asserted, since the checks below index into the list.
    ASSERT_EQ(lines.size(), 3);
    // Keys are compared whole: `access_token` is blanked, while `postal_code` is shown although it
    // contains "code".
    EXPECT_EQ(lines[2], R"(POST /api/v1/events 202 ?page=2&access_token=*** )"
                        R"({"batch":[],"postal_code":"1545678901"})");
    // Blanking works at any depth shown here, in the batch entry and in the nested note, and a
    // number is replaced by the text "***" as well.
    EXPECT_EQ(lines[0], R"(POST /api/v1/events 202 {"batch":[{"name":"a","code":"***"}],)"
                        R"("refresh_token":"***","note":{"password":"***"}})");
    // A form carries no JSON batch, hence 422. The 24 characters are the line up to and including
    // the space after the status.
    EXPECT_EQ(lines[1].left(24), "POST /api/v1/events 422 ");
    // A text field shows its value, a file only its name: the "A0" inside it does not appear. What
    // stands between the status and the bracket is not checked.
    EXPECT_TRUE(lines[1].endsWith(R"( [body="hi", attachments[]=pins.txt])"))
        << lines[1].constData();
}

// The demo of `make run`: its data folder before the shipped fixtures, its sign-in.
class DemoData : public DemoServiceTest {
protected:
    // Takes the place of start(), which these tests do not call; the two temporary folders stay
    // empty.
    void SetUp() override {
        // The order matters, as the first folder holding an answer wins: a demo file replaces the
        // fixture for the same route.
        service = std::make_unique<FakeService>(
            TestCertificate::shared(), 0,
            QStringList{FakeService::defaultDemoDir(), FakeService::defaultFixturesDir()});
        service->setOtpCode(QStringLiteral("12345"));
        client = std::make_unique<api::HttpClient>(api::BaseOptions{});
        client->setSslConfiguration(
            api::CertificatePinning{{service->certificatePem()}}.buildContext());
    }

    // What a signed-in demo learner sends.
    const api::HeaderList bearer{{"Authorization", "Bearer demo-access-token"}};
};

TEST_F(DemoData, EveryFileIsAnAnswerObject) {
    QDirIterator it(FakeService::defaultDemoDir(), {"*.json"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        QFile f(it.next());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        const auto doc = Json::parse(text.constBegin(), text.constEnd(), nullptr, false);
        EXPECT_TRUE(!doc.is_discarded() && doc.is_object()) << f.fileName().toStdString();
        ++files;
    }
    // Guards the loop above, which would check nothing and pass if the folder were empty or not
    // found.
    EXPECT_GE(files, 2);
}

TEST_F(DemoData, LearnerSignsInAndSeesTheirProfileWithItsTierLabel) {
    // Guests have no profile, so the test signs in below and uses the token it is given, not the
    // fixed `bearer`.
    EXPECT_EQ(send("GET", "/api/v1/me").status, 401);
    const auto tokens = json(send("POST", "/oauth/token",
                                  R"({"grant_type":"otp","client_id":"c","mobile":"09121234567",
                                      "code":"12345","device_uid":"d","platform":"linux",
                                      "app_version":"1.0.0+1"})"));
    const auto me = api::MeShow200Response::fromJson(json(
        send("GET", "/api/v1/me", {},
             {{"Authorization", "Bearer " + QByteArray::fromStdString(tokens["access_token"])}})));
    EXPECT_EQ(me.data.name, QStringLiteral("سارا احمدی"));
    EXPECT_EQ(me.data.tier, "gold");
    EXPECT_EQ(me.data.preferredPalette, "classic");

    const auto labels =
        api::MetaEnums200Response::fromJson(json(send("GET", "/api/v1/meta/enums")));
    // Each group is looked up by name, so renaming one in the data fails here with that name in
    // the message.
    for (const char* group : {"course_level", "course_tag", "order_status", "ticket_status",
                              "ticket_category", "wallet_transaction_kind", "transaction_direction",
                              "withdrawal_status", "post_type", "user_tier"}) {
        EXPECT_TRUE(labels.data.contains(group)) << group;
    }
    // The profile carries only the key "gold"; its label comes from this answer, so the two files
    // have to agree on the key.
    EXPECT_EQ(labels.data.value("user_tier").value("gold"), QStringLiteral("طلایی"));
}

TEST_F(DemoData, TheChapterQuizRunsFromBriefToMarkedSheet) {
    const auto quiz =
        api::QuizzesShow200Response::fromJson(json(send("GET", "/api/v1/quizzes/42", {}, bearer)));
    EXPECT_EQ(quiz.data.title, QStringLiteral("آزمون فصل دوم: ساخت ربات"));
    EXPECT_EQ(quiz.data.questions.size(), 5);
    EXPECT_EQ(quiz.data.attempts.remaining, 2);

    const auto attempt = api::QuizzesAttemptsStore201Response::fromJson(
        json(send("POST", "/api/v1/quizzes/42/attempts", {}, bearer)));
    // The deadline is optional and is dereferenced just below.
    ASSERT_TRUE(attempt.data.deadline);
    const auto left = QDateTime::currentDateTimeUtc().secsTo(
        QDateTime::fromString(*attempt.data.deadline, Qt::ISODate));
    // The deadline is worked out when the service answers: ten minutes ahead, with 5 s allowed for
    // the request.
    EXPECT_NEAR(left, 600, 5);
    EXPECT_EQ(attempt.data.questions.size(), 5);

    // The sheet is a fixed answer: no answers at all are handed in, and it still comes back marked
    // 80.
    const auto marked =
        json(send("POST", "/api/v1/quizzes/42/attempts/4201/submit", R"({"answers":[]})", bearer));
    EXPECT_EQ(marked["data"]["score"], 80);
    EXPECT_EQ(marked["data"]["earned_points"], 16);
    // A second quiz shows the other state, with all attempts used up.
    EXPECT_EQ(json(send("GET", "/api/v1/quizzes/43", {}, bearer))["data"]["attempts"]["remaining"],
              0);
}

TEST_F(DemoData, TheFirstLessonsStudyTabsHaveNotesTwoPagesOfQuestionsAndItsPdf) {
    const auto notes = json(send("GET", "/api/v1/lessons/101/notes", {}, bearer))["data"];
    ASSERT_EQ(notes.size(), 3u);
    // 65 s is 1:05 and 3909 s is 1:05:09, so there is one note within the first hour and one past
    // it. The third is tied to no moment of the video.
    EXPECT_EQ(notes[0]["timestamp_seconds"], 65);
    EXPECT_EQ(notes[1]["timestamp_seconds"], 3909);
    EXPECT_TRUE(notes[2]["timestamp_seconds"].is_null());
    const auto second = json(send("GET", "/api/v1/lessons/101/questions?page=2", {}, bearer));
    EXPECT_EQ(second["meta"]["current_page"], 2);
    // The total counts all the questions and not just those of the page asked for.
    EXPECT_EQ(second["meta"]["total"], 12);
    const auto pdf = send("GET", "/api/v1/lessons/101/attachments/att-1", {}, bearer);
    EXPECT_EQ(pdf.status, 200);
    // Checks the opening bytes of the file only; that files arrive whole is tested above with raw
    // bytes.
    EXPECT_TRUE(pdf.body.startsWith("%PDF-"));
}

// The continue card names the lesson it opens; that lesson and the robotics preview play, and
// the time watched on leaving a lesson is taken.
TEST_F(DemoData, TheContinueCardsLessonAndTheRoboticsPreviewPlayAndTakeTheirProgress) {
    const auto home =
        api::MeHome200Response::fromJson(json(send("GET", "/api/v1/me/home", {}, bearer)));
    // Both the card and its lesson are optional, and both are dereferenced below.
    ASSERT_TRUE(home.data.continue_ && home.data.continue_->lastLesson);
    const auto& card = *home.data.continue_;
    const auto course = api::CoursesShow200Response::fromJson(
        json(send("GET", "/api/v1/courses/" + card.course.slug, {}, bearer)));
    // Stays empty if the course does not contain the lesson, and the comparison of titles then
    // fails.
    QString named;
    for (const auto& chapter : course.data.chapters) {
        for (const auto& lesson : chapter.lessons) {
            if (lesson.id == card.lastLesson->id) {
                named = lesson.title;
            }
        }
    }
    EXPECT_EQ(card.lastLesson->title, named);

    const QByteArray report = R"({"position_seconds":12,"watched_delta_seconds":12})";
    // The cast gives both entries one type, which a braced list in a range-for needs.
    for (const qint64 lesson : {card.lastLesson->id, qint64(4101)}) {
        const QString path = "/api/v1/lessons/" + QString::number(lesson);
        const auto playback = send("POST", path + "/playback", R"({"platform":"windows"})", bearer);
        // Asserted before the body is decoded; a failure for one lesson ends the test, so the next
        // one is not tried.
        ASSERT_EQ(playback.status, 201) << lesson;
        EXPECT_FALSE(
            api::LessonsPlayback201Response::fromJson(json(playback)).data.masterUrl.isEmpty());
        const auto progress = send("POST", path + "/progress", report, bearer);
        ASSERT_EQ(progress.status, 200) << lesson;
        // The answer names the lesson from the path, so each of the two needs data of its own.
        EXPECT_EQ(api::LessonsProgress200Response::fromJson(json(progress)).data.lessonId, lesson);
    }
}

TEST_F(DemoData, LearnerOrdersCoursesAndCertificatesDecodeAsTheClientReadsThem) {
    EXPECT_EQ(send("GET", "/api/v1/orders").status, 401);
    QStringList numbers;
    QSet<QString> statuses;
    for (int page = 1; page <= 3; ++page) {
        const auto list = api::OrdersIndex200Response::fromJson(
            json(send("GET", "/api/v1/orders?page=" + QString::number(page), {}, bearer)));
        EXPECT_EQ(list.meta.currentPage, page);
        EXPECT_EQ(list.meta.total, 25);
        for (const auto& order : list.data) {
            numbers << order.number;
            statuses << order.status;
        }
    }
    // The list keeps repeats and the set below does not; 25 in both means that no order stands on
    // two pages.
    EXPECT_EQ(numbers.size(), 25);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 25);
    EXPECT_EQ(statuses.size(), 8) << "every status";
    for (const char* number : {"ZV-2041", "ZV-2039", "ZV-2036"}) {
        // A single order, a cancelled one and a newly placed one share one record type, hence the
        // name used here.
        const auto order = api::OrdersStore201Response::fromJson(
            json(send("GET", QStringLiteral("/api/v1/orders/") + number, {}, bearer)));
        EXPECT_EQ(order.data.number, number);
    }
    const auto cancelled = api::OrdersStore201Response::fromJson(
        json(send("POST", "/api/v1/orders/ZV-2039/cancel", "{}", bearer)));
    EXPECT_EQ(cancelled.data.status, "cancelled");

    for (const char* filter : {"all", "learning", "completed"}) {
        const auto courses = api::MeCourses200Response::fromJson(
            json(send("GET", QStringLiteral("/api/v1/me/courses?filter=") + filter, {}, bearer)));
        // The filter is echoed in `meta`, which shows that each of the three has an answer of its
        // own.
        EXPECT_EQ(courses.meta.filter, filter);
    }
    const auto certificates = api::MeCertificates200Response::fromJson(
        json(send("GET", "/api/v1/me/certificates", {}, bearer)));
    EXPECT_EQ(certificates.data.size(), 3);
    const auto pdf = send("GET", "/api/v1/certificates/VA-2026-000418/pdf", {}, bearer);
    EXPECT_EQ(pdf.status, 200);
    EXPECT_TRUE(pdf.body.startsWith("%PDF-"));
}

// Every list page and every page of a part or post the shop and the blog open decodes.
TEST_F(DemoData, TicketsSpanTwoPagesAndEachOneAndTheNewOneHasAThread) {
    EXPECT_EQ(send("GET", "/api/v1/tickets").status, 401);
    const auto first = json(send("GET", "/api/v1/tickets", {}, bearer));
    const auto second = json(send("GET", "/api/v1/tickets?page=2", {}, bearer));
    EXPECT_EQ(first["meta"]["total"], 14);
    EXPECT_EQ(second["meta"]["current_page"], 2);
    // Both pages together give the total stated in `meta`, so neither may gain or lose a ticket
    // alone.
    ASSERT_EQ(first["data"].size() + second["data"].size(), 14u);
    std::set<std::string> statuses;
    bool twelve = false;
    // Walks over pointers, so the two pages are not copied into the list.
    for (const auto* page : {&first, &second}) {
        for (const auto& t : (*page)["data"]) {
            statuses.insert(t["status"]);
            // Looks for the Persian digits of twelve in any subject; once found, the flag stays
            // true.
            twelve = twelve || t["subject"].get<std::string>().find("۱۲") != std::string::npos;
            const std::string number = t["number"];
            const auto thread = json(
                send("GET", QStringLiteral("/api/v1/tickets/") + QString::fromStdString(number), {},
                     bearer));
            EXPECT_EQ(thread["data"]["number"], number);
            // Each ticket listed needs a thread with at least one message, so a ticket added to a
            // page needs its own file.
            EXPECT_FALSE(thread["data"]["messages"].empty()) << number;
        }
    }
    EXPECT_EQ(statuses, (std::set<std::string>{"open", "pending", "answered", "closed"}));
    EXPECT_TRUE(twelve);
    const auto opened = json(send("POST", "/api/v1/tickets", R"({"subject":"x"})", bearer));
    // The number is fixed in the data whatever the subject is, and the thread asked for next has
    // to bear the same one.
    EXPECT_EQ(opened["data"]["number"], "TK-1051");
    EXPECT_EQ(json(send("GET", "/api/v1/tickets/TK-1051", {}, bearer))["data"]["number"],
              "TK-1051");
}

TEST_F(DemoData, PartsAndPostsDecodeAsTheClientReadsThem) {
    QStringList skus;
    // No bearer is sent for parts or posts: guests can open both.
    for (int page = 1; page <= 3; ++page) {
        const auto list = api::PartsIndex200Response::fromJson(
            json(send("GET", "/api/v1/parts?page=" + QString::number(page))));
        for (const auto& part : list.data) {
            skus << part.sku;
        }
    }
    EXPECT_EQ(skus.size(), 58);
    // Opens each part that was listed. One without a page of its own, or whose page names another
    // part, fails here.
    for (const QString& sku : skus) {
        EXPECT_EQ(
            api::PartsShow200Response::fromJson(json(send("GET", "/api/v1/parts/" + sku))).data.sku,
            sku);
    }
    QStringList slugs;
    for (int page = 1; page <= 2; ++page) {
        // The loop runs over a member of the temporary record, which keeps the whole record alive
        // until the loop ends.
        for (const auto& post :
             api::PostsIndex200Response::fromJson(
                 json(send("GET", "/api/v1/posts?page=" + QString::number(page))))
                 .data) {
            slugs << post.slug;
        }
    }
    EXPECT_EQ(slugs.size(), 9);
    for (const QString& slug : slugs) {
        EXPECT_EQ(api::PostsShow200Response::fromJson(json(send("GET", "/api/v1/posts/" + slug)))
                      .data.slug,
                  slug);
    }
}

TEST_F(DemoData, ContactDetailsDecodeAndAMessageOpensTheDemoTicket) {
    const auto details =
        api::SettingsContact200Response::fromJson(json(send("GET", "/api/v1/settings/contact")));
    EXPECT_EQ(details.data.phone, QStringLiteral("۰۲۱-۹۱۰۰ ۲۲۳۳"));
    // Asserted because the fourth entry is indexed on the next line.
    ASSERT_EQ(details.data.socials.size(), 4);
    EXPECT_EQ(details.data.socials[3].color, QStringLiteral("#ED14")); // no colour: a navy badge

    const QByteArray message =
        R"({"name":"سارا احمدی","phone":"09121234567","subject":"پرسش","body":"متن"})";
    // The message is complete, so the 401 comes from the missing bearer alone.
    EXPECT_EQ(send("POST", "/api/v1/contact", message).status, 401);
    const auto receipt = api::ContactStore201Response::fromJson(
        json(send("POST", "/api/v1/contact", message, bearer)));
    // The number is taken up again below; message and thread have to agree on it.
    EXPECT_EQ(receipt.data.ticketNumber, QStringLiteral("TK-1052"));
    // Its thread is there for the support page to open.
    const auto thread = json(send("GET", "/api/v1/tickets/TK-1052", {}, bearer));
    EXPECT_EQ(thread["data"]["number"], "TK-1052");
}

TEST_F(DemoData, TheCartAndTheAddressBookTakeTheirWrites) {
    // Sent without a bearer, as are the other cart requests here: guests have a cart too.
    const auto changed = api::CartShow200Response::fromJson(
        json(send("PATCH", "/api/v1/cart/items/802", R"({"qty":3})")));
    ASSERT_EQ(changed.data.items.size(), 3);
    EXPECT_EQ(changed.data.items[1].qty, 3);
    EXPECT_EQ(changed.data.unitsCount, 5);
    // More than the stock is refused with its reason.
    const auto refused = send("PATCH", "/api/v1/cart/items/802", R"({"qty":11})");
    EXPECT_EQ(refused.status, 422);
    EXPECT_EQ(json(refused)["title"], "موجودی کافی نیست");
    for (const qint64 line : {901, 802, 803}) {
        const auto left = api::CartShow200Response::fromJson(
            json(send("DELETE", QStringLiteral("/api/v1/cart/items/%1").arg(line))));
        // Two lines are left each time, so a removal is not carried over: each answer starts again
        // from the full cart of three.
        EXPECT_EQ(left.data.items.size(), 2) << line;
        for (const auto& item : left.data.items) {
            EXPECT_NE(item.id, line);
        }
    }
    const auto addresses = api::AddressesIndex200Response::fromJson(
        json(send("GET", "/api/v1/addresses", {}, bearer)));
    // An empty address book would let the loop below pass without checking anything.
    ASSERT_FALSE(addresses.data.isEmpty());
    for (const auto& address : addresses.data) {
        const QString path = QStringLiteral("/api/v1/addresses/%1").arg(address.id);
        const auto saved =
            api::AddressesStore201Response::fromJson(json(send("PATCH", path, "{}", bearer)));
        EXPECT_EQ(saved.data.id, address.id);
        EXPECT_EQ(send("DELETE", path, {}, bearer).status, 204);
    }
}

TEST_F(DemoData, OneWalletBalanceAndAGatewayThatFails) {
    const auto wallet = api::wire::decodeRecord<api::WalletShow200Response>(
        json(send("GET", "/api/v1/wallet", {}, bearer)));
    const auto home =
        api::MeHome200Response::fromJson(json(send("GET", "/api/v1/me/home", {}, bearer)));
    // The home page and the wallet state the balance separately, so a change to one has to be made
    // to the other.
    EXPECT_EQ(home.data.stats.walletBalance, wallet.balance);

    struct Start {
        const char* path;
        const char* body;
    };
    // Each body is left open after its last comma and closed below with the driver, giving for
    // example {"amount":1000000,"driver":"kaj"}.
    for (const auto& start : {Start{"/api/v1/payments/init", R"({"order_number":"ZV-2041",)"},
                              Start{"/api/v1/wallet/topup", R"({"amount":1000000,)"}}) {
        QStringList outcomes;
        for (const char* driver : {"naroon", "kaj"}) {
            const QByteArray body = QByteArray(start.body) + R"("driver":")" + driver + "\"}";
            const auto init = api::PaymentsInit201Response::fromJson(
                json(send("POST", QString::fromLatin1(start.path), body, bearer)));
            const QString payment = QStringLiteral("/api/v1/payments/") + init.data.paymentUuid;
            // A braced list is evaluated from left to right, so the payment is read first and
            // verified second. Both have to report the same outcome.
            for (const auto& state :
                 {json(send("GET", payment, {}, bearer)),
                  json(send("POST", payment + QStringLiteral("/verify"), {}, bearer))}) {
                const auto data = api::PaymentsVerify200Response::fromJson(state).data;
                EXPECT_TRUE(data.isFinal) << start.path << driver;
                outcomes << (data.isVerified ? QStringLiteral("paid") : QStringLiteral("failed"));
            }
        }
        // The order follows the loops: reading and verifying with the first driver, then the same
        // with the second, whose payments fail.
        EXPECT_EQ(outcomes, (QStringList{"paid", "paid", "failed", "failed"})) << start.path;
    }
}

TEST_F(DemoData, SearchFindsCommonWordsAndNotificationsLeadToEveryWorkshop) {
    // The words are percent-encoded below, since most of them are Persian and go into a URL.
    for (const char* q : {"آردوینو", "سنسور", "لحیم", "ESP32"}) {
        const auto hits = api::Search200Response::fromJson(json(
            send("GET", QStringLiteral("/api/v1/search?q=") +
                            QString::fromUtf8(QUrl::toPercentEncoding(QString::fromUtf8(q))))));
        EXPECT_GE(hits.meta.returned, 3) << q;
    }
    const auto none = api::Search200Response::fromJson(json(send("GET", "/api/v1/search?q=xyz")));
    EXPECT_EQ(none.meta.returned, 0);
    // The word searched for comes back in `meta`, even when nothing was found.
    EXPECT_EQ(none.meta.query, QStringLiteral("xyz"));
    EXPECT_TRUE(none.meta.pending.empty()); // the page then says nothing was found

    std::set<std::string> statuses;
    for (const auto& n : api::NotificationsIndex200Response::fromJson(
                             json(send("GET", "/api/v1/notifications", {}, bearer)))
                             .data) {
        // A notification without a link gives an empty string, which the check below passes over.
        const QString link = QString::fromStdString(n.data.value("deep_link", std::string()));
        if (link.startsWith(QLatin1String("/workshops/"))) {
            // The link is a path of the app; with the API prefix in front it is also the path of
            // the workshop's data.
            const auto workshop = api::WorkshopsShow200Response::fromJson(
                json(send("GET", QStringLiteral("/api/v1") + link, {}, bearer)));
            statuses.insert(workshop.data.status.toStdString());
        }
    }
    // Comparing sets lets several notifications lead to one workshop, as long as both states are
    // reached and no other is.
    EXPECT_EQ(statuses, (std::set<std::string>{"cancelled", "ended"}));
}

} // namespace
} // namespace zuvo::testing
