#pragma once

// A local HTTPS fake of the REST service, on 127.0.0.1 with a certificate made at test time.
//
// In a test:
//
//   zuvo::testing::FakeService service;                       // started, free port
//   service.script("GET", "/api/v1/orders", Answer::json(200, R"({"data":[]})"));
//   service.scriptSequence("GET", "/api/v1/x", {Answer::json(503, "{}"), Answer::json(200, "{}")});
//   ... point a client at service.apiBaseUrl(), pinned to service.certificatePem() ...
//   EXPECT_EQ(service.requestsTo("GET", "/api/v1/orders").size(), 1);
//   EXPECT_EQ(service.requests()[0].rawQuery, "page=2");       // byte for byte
//
// A scripted route answers its answers in order and keeps answering the last one. A route
// without a script answers from the fixtures folders, the first folder holding an answer
// winning (see fixtures/README.md): <fixtures>/<METHOD>/<request path>.json, for example
// fixtures/GET/api/v1/orders.json. Built in besides: `GET /media/<path>` answers a file of the
// media folder (the demo media the build makes; everything under /media/stream/ needs
// "Authorization: Playback pt-demo-1"), `POST /api/v1/events` answers 202 with the count of
// the batch, and with a one-time code set the token endpoint and the `me` of signed-up
// accounts are answered by demo_accounts.h. Anything else gets 404 with a problem-details
// body. Every
// request is recorded, whatever it got. Answers are produced on the service's own threads: a
// handler must be thread-safe.
//
// `FakeServiceTest` (fake_service_fixture.h) wraps this for GoogleTest with a pinned client.

#include "zuvo_testing/src/test_certificate.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace zuvo::testing {

class DemoAccounts;

using Headers = QList<std::pair<QByteArray, QByteArray>>;

struct RecordedRequest {
    QByteArray method;
    // Decoded path ("/api/v1/orders").
    QByteArray path;
    // The path as it was sent (still percent-encoded).
    QByteArray rawPath;
    // The query string as it was sent, without "?" (empty when none).
    QByteArray rawQuery;
    // Names lower-cased.
    Headers headers;
    QByteArray body;

    std::optional<QByteArray> header(const QByteArray& name) const;
};

struct Answer {
    int status = 200;
    Headers headers;
    QByteArray body;
    QByteArray contentType = "application/json";
    // Waits this long before answering (a silent server: longer than the client's time-out).
    std::chrono::milliseconds delay{0};
    // When set, builds the answer from the request instead (runs on a service thread).
    std::function<Answer(const RecordedRequest&)> handler;

    static Answer json(int status, QByteArray body, Headers headers = {});
    static Answer problem(int status, QByteArray type, QByteArray title = "error");
    static Answer silent(std::chrono::milliseconds delay);
    static Answer from(std::function<Answer(const RecordedRequest&)> handler);
};

class FakeService {
public:
    // Starts at once on a free port (or `port`), with the shared test certificate.
    explicit FakeService(const TestCertificate& certificate = TestCertificate::shared(),
                         quint16 port = 0, QStringList fixturesDirs = {defaultFixturesDir()});
    FakeService(const TestCertificate& certificate, quint16 port, const QString& fixturesDir)
        : FakeService(certificate, port, QStringList{fixturesDir}) {}
    ~FakeService();
    FakeService(const FakeService&) = delete;
    FakeService& operator=(const FakeService&) = delete;

    // The repository tests' fixtures.
    static QString defaultFixturesDir();
    // The demo data `make run` answers from before the fixtures.
    static QString defaultDemoDir();
    // The media the build makes (pictures, the HLS lesson): see media/make_media.sh.
    static QString defaultMediaDir();
    // The playback token /media/stream/ needs ("Authorization: Playback <token>").
    static constexpr const char* playbackToken = "pt-demo-1";

    void stop();
    quint16 port() const { return port_; }
    // "https://127.0.0.1:<port>".
    QUrl origin() const;
    // origin + "/api".
    QUrl apiBaseUrl() const;
    // origin + "/media/" + path.
    QUrl mediaUrl(const QString& path) const;
    const TestCertificate& certificate() const { return certificate_; }
    QString certificatePem() const { return certificate_.pem; }

    void script(const QByteArray& method, const QByteArray& path, Answer answer);
    void scriptSequence(const QByteArray& method, const QByteArray& path, QList<Answer> answers);
    void clearScripts();

    // Called on a service thread after each answer with "METHOD /raw/path STATUS" (no query,
    // header or body: nothing secret).
    void setRequestLog(std::function<void(const QByteArray& line)> log);
    // With bodies on, each line goes on with what the request carried: its query ("?a=1&b=2")
    // and a JSON body (values of keys naming a token, code, password or secret blanked in
    // both) or a form's parts ('[name="Sara", attachments[]=file.txt]').
    void setLogBodies(bool on);

    // Serves /media/ from `dir` (default: defaultMediaDir()); empty serves nothing.
    void setMediaDir(QString dir);

    // The one-time code the token endpoint accepts. Once set, the service signs in itself
    // (demo_accounts.h): an "otp" grant with this code signs the number in, the demo
    // learner or a new account; any other code is refused with 400 "invalid_grant". Unset,
    // the token endpoint answers from its fixture.
    void setOtpCode(std::optional<QString> code);

    QList<RecordedRequest> requests() const;
    QList<RecordedRequest> requestsTo(const QByteArray& method, const QByteArray& path) const;
    void clearRequests();

private:
    struct Route {
        QList<Answer> answers;
        int next = 0;
    };
    Answer answerFor(const RecordedRequest& request);
    std::optional<Answer> fixtureFor(const RecordedRequest& request);
    std::optional<Answer> mediaFor(const RecordedRequest& request) const;
    Answer acceptedEvents(const RecordedRequest& request) const;
    void wait(std::chrono::milliseconds delay) const;

    TestCertificate certificate_;
    QStringList fixturesDirs_;
    QString mediaDir_ = defaultMediaDir();
    std::unique_ptr<httplib::SSLServer> server_;
    std::thread thread_;
    quint16 port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::pair<QByteArray, QByteArray>, Route> routes_;
    std::optional<QString> otpCode_;
    std::unique_ptr<DemoAccounts> accounts_;
    // Turns of the answer files' sequences, by file and place in it.
    std::map<QString, int> turns_;
    std::function<void(const QByteArray&)> requestLog_;
    bool logBodies_ = false;
    QList<RecordedRequest> requests_;
};

} // namespace zuvo::testing
