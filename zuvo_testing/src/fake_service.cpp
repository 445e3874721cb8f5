#include "zuvo_testing/src/fake_service.h"

#include "zuvo_testing/src/demo_accounts.h"
#include "zuvo_testing/src/fixture_answer.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace zuvo::testing {

namespace {
QByteArray bytes(const std::string& s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}
std::string str(const QByteArray& b) {
    return std::string(b.constData(), size_t(b.size()));
}
// Carries a multipart content type past the HTTP library: the pre-routing handler moves the value
// under this name, and the recording handler turns it back into "content-type".
const std::string hiddenContentType = "X-Zuvo-Fake-Multipart-Type";

// A one-time code is sent as "code"; a postal or coupon code under a longer name is no secret.
bool secretKey(const std::string& key) {
    // "token", "password" and "secret" match anywhere in the key, while "code" and "otp" must be
    // the whole of it: "accessToken" counts, "postal_code" does not.
    QByteArray k = QByteArray::fromStdString(key).toLower();
    return k.contains("token") || k == "code" || k == "otp" || k.contains("password") ||
           k.contains("secret");
}

// Changes the value in place, walking down through objects and arrays: {"user":{"otp":"1234"}}
// becomes {"user":{"otp":"***"}}.
void blankSecrets(nlohmann::ordered_json& value) {
    if (value.is_object()) {
        for (auto& [key, item] : value.items()) {
            if (secretKey(key) && !item.is_structured()) {
                item = "***";
            } else {
                blankSecrets(item);
            }
        }
    } else if (value.is_array()) {
        for (auto& item : value) {
            blankSecrets(item);
        }
    }
}

// A request's query for the log, "?" first, the values of secret keys blanked.
QByteArray querySummary(const RecordedRequest& request) {
    if (request.rawQuery.isEmpty()) {
        return {};
    }
    QList<QByteArray> pairs = request.rawQuery.split('&');
    for (QByteArray& pair : pairs) {
        const qsizetype eq = pair.indexOf('=');
        // The key is decoded for the test alone: "%6Ftp=1" is recognised as "otp", yet the pair
        // keeps its key as sent. "a=1&otp=1234" comes out as "?a=1&otp=***".
        const QByteArray key = QByteArray::fromPercentEncoding(eq < 0 ? pair : pair.left(eq));
        if (eq >= 0 && secretKey(key.toStdString())) {
            pair = pair.left(eq + 1) + "***";
        }
    }
    return '?' + pairs.join('&');
}

// What a request carried, for the log: its JSON body (secrets blanked) or its form's parts.
QByteArray bodySummary(const RecordedRequest& request) {
    const QByteArray type = request.header("content-type").value_or(QByteArray()).toLower();
    if (type.startsWith("application/json")) {
        auto json =
            nlohmann::ordered_json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (json.is_discarded()) {
            return "(not JSON)";
        }
        blankSecrets(json);
        // Indent -1 keeps the dump on one line, and the replace handler substitutes invalid UTF-8
        // where the default would throw.
        return bytes(json.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
    }
    if (type.startsWith("multipart/form-data")) {
        // Each part as its name, then a file's name (name=file.txt) or a field's value as a
        // JSON text (name="value", a secret's blanked).
        static const QRegularExpression disposition(
            QStringLiteral("Content-Disposition: *form-data; *name=\"([^\"]*)\"(?:; "
                           "*filename=\"([^\"]*)\")?"),
            QRegularExpression::CaseInsensitiveOption);
        // The position is found in the lower-cased text, but the boundary is cut from the header
        // as sent because its case matters.
        const qsizetype at = type.indexOf("boundary=");
        QByteArray boundary = at < 0 ? QByteArray() : request.header("content-type")->mid(at + 9);
        if (boundary.startsWith('"') && boundary.endsWith('"') && boundary.size() > 1) {
            boundary = boundary.mid(1, boundary.size() - 2);
        }
        // The parts between the delimiter lines.
        QList<QByteArray> bodies;
        const QByteArray delimiter = "--" + boundary;
        // Without a boundary the delimiter would be a bare "--" and match ordinary content, so the
        // search is skipped.
        qsizetype from = boundary.isEmpty() ? -1 : request.body.indexOf(delimiter);
        while (from >= 0) {
            from += delimiter.size();
            // The line break before a delimiter is not part of the content, so it is searched for
            // with the delimiter. Going on from next + 2 lands on the delimiter that opens the
            // next part; after the closing one nothing more is found and the loop ends.
            const qsizetype next = request.body.indexOf("\r\n" + delimiter, from);
            if (next < 0) {
                break;
            }
            bodies << request.body.mid(from, next - from);
            from = next + 2;
        }
        QStringList parts;
        for (const QByteArray& body : bodies) {
            const qsizetype split = body.indexOf("\r\n\r\n");
            const auto m =
                disposition.match(QString::fromUtf8(split < 0 ? body : body.left(split)));
            if (!m.hasMatch()) {
                continue;
            }
            if (m.capturedLength(2) > 0) {
                parts << m.captured(1) + u'=' + m.captured(2);
            } else if (split < 0) {
                parts << m.captured(1);
            } else {
                const std::string value =
                    secretKey(m.captured(1).toStdString()) ? "***" : str(body.mid(split + 4));
                // Dumping the value as a JSON string escapes its line breaks, so they cannot split
                // the log line.
                parts << m.captured(1) + u'=' +
                             QString::fromStdString(nlohmann::ordered_json(value).dump(
                                 -1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
            }
        }
        return '[' + parts.join(QStringLiteral(", ")).toUtf8() + ']';
    }
    return {};
}

} // namespace

// Recorded names are lower case already, so lowering the one asked for makes the search ignore
// case. A repeated header gives the first one recorded; an absent one gives nullopt, not an empty
// value.
std::optional<QByteArray> RecordedRequest::header(const QByteArray& name) const {
    const QByteArray lower = name.toLower();
    for (const auto& [n, v] : headers) {
        if (n == lower) {
            return v;
        }
    }
    return std::nullopt;
}

Answer Answer::json(int status, QByteArray body, Headers headers) {
    Answer a;
    a.status = status;
    a.body = std::move(body);
    a.headers = std::move(headers);
    return a;
}

Answer Answer::problem(int status, QByteArray type, QByteArray title) {
    nlohmann::ordered_json body = {{"type", str(type)}, {"title", str(title)}, {"status", status}};
    Answer a = json(status, bytes(body.dump()));
    a.contentType = "application/problem+json";
    return a;
}

Answer Answer::silent(std::chrono::milliseconds delay) {
    Answer a;
    a.delay = delay;
    a.body = "{}";
    return a;
}

// The handler's result replaces this Answer whole, so a status or delay set beside the handler has
// no effect.
Answer Answer::from(std::function<Answer(const RecordedRequest&)> handler) {
    Answer a;
    a.handler = std::move(handler);
    return a;
}

QString FakeService::defaultFixturesDir() {
    return QStringLiteral(ZUVO_TESTING_FIXTURES_DIR);
}

QString FakeService::defaultDemoDir() {
    return QStringLiteral(ZUVO_TESTING_DEMO_DIR);
}

QString FakeService::defaultMediaDir() {
    return QStringLiteral(ZUVO_TESTING_MEDIA_DIR);
}

// Each throw comes before the listening thread starts: a std::thread still joinable when the
// members are destroyed would end the program.
FakeService::FakeService(const TestCertificate& certificate, quint16 port, QStringList fixturesDirs)
    : certificate_(certificate), fixturesDirs_(std::move(fixturesDirs)) {
    accounts_ = std::make_unique<DemoAccounts>();
    server_ =
        std::make_unique<httplib::SSLServer>(certificate_.certificatePath.toUtf8().constData(),
                                             certificate_.keyPath.toUtf8().constData());
    if (!server_->is_valid()) {
        throw std::runtime_error("fake service: cannot load the certificate");
    }
    // A kept-alive connection holds its worker, and a delayed answer sleeps on it, so the pool is
    // large enough for several slow answers beside the others.
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    server_->set_keep_alive_max_count(100000);
    server_->set_tcp_nodelay(true);
    server_->set_read_timeout(5, 0);

    // The HTTP library parses multipart bodies into parts and keeps no bytes: hide the content
    // type from it so the body is recorded as sent, and give it back in the record.
    server_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
        // The library passes the request as const, hence the cast. The change has to happen here,
        // before the library reads the body.
        auto& request = const_cast<httplib::Request&>(req);
        auto it = request.headers.find("Content-Type");
        if (it != request.headers.end() && it->second.rfind("multipart/form-data", 0) == 0) {
            const std::string value = it->second;
            request.headers.erase(it);
            request.headers.emplace(hiddenContentType, value);
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    auto handle = [this](const httplib::Request& req, httplib::Response& res) {
        RecordedRequest recorded;
        recorded.method = bytes(req.method);
        recorded.path = bytes(req.path);
        // The target is still encoded: "/api/v1/a%20b?page=2" gives rawPath "/api/v1/a%20b" and
        // rawQuery "page=2", while req.path is decoded.
        const QByteArray target = bytes(req.target);
        const qsizetype q = target.indexOf('?');
        recorded.rawPath = q < 0 ? target : target.left(q);
        recorded.rawQuery = q < 0 ? QByteArray() : target.mid(q + 1);
        for (const auto& [name, value] : req.headers) {
            // Added by the HTTP library itself, not sent by the client.
            if (name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" ||
                name == "LOCAL_PORT") {
                continue;
            }
            recorded.headers.append(
                {name == hiddenContentType ? QByteArray("content-type") : bytes(name).toLower(),
                 bytes(value)});
        }
        recorded.body = bytes(req.body);
        {
            // Recorded before it is answered, so once a client has its response, requests() holds
            // the request.
            std::lock_guard lock(mutex_);
            requests_.append(recorded);
        }
        Answer answer = answerFor(recorded);
        // A handler may return an Answer that has a handler too. After eight rounds the chain is
        // cut and the last Answer's own fields are sent. The mutex is free here, so a handler may
        // call script() or requests().
        for (int depth = 0; answer.handler && depth < 8; ++depth) {
            answer = answer.handler(recorded);
        }
        wait(answer.delay);
        res.status = answer.status;
        for (const auto& [name, value] : answer.headers) {
            res.set_header(str(name), str(value));
        }
        res.set_content(str(answer.body), str(answer.contentType));
        std::function<void(const QByteArray&)> log;
        bool withBody = false;
        {
            // Copied under the lock and called outside it, so the log may itself call the service.
            // The response leaves after the log returns.
            std::lock_guard lock(mutex_);
            log = requestLog_;
            withBody = logBodies_;
        }
        if (log) {
            QByteArray line =
                recorded.method + ' ' + recorded.rawPath + ' ' + QByteArray::number(answer.status);
            QByteArray carried;
            if (withBody) {
                const QByteArray query = querySummary(recorded);
                const QByteArray body = bodySummary(recorded);
                carried = query.isEmpty() || body.isEmpty() ? query + body : query + ' ' + body;
            }
            if (!carried.isEmpty()) {
                line += ' ' + carried;
            }
            log(line);
        }
    };
    const std::string any = ".*";
    server_->Get(any, handle);
    server_->Post(any, handle);
    server_->Put(any, handle);
    server_->Patch(any, handle);
    server_->Delete(any, handle);
    server_->Options(any, handle);

    // Binding is separate from listening, so the port is known and a failure is thrown on the
    // caller's thread.
    if (port == 0) {
        const int bound = server_->bind_to_any_port("127.0.0.1");
        if (bound <= 0) {
            throw std::runtime_error("fake service: cannot bind a port");
        }
        port_ = quint16(bound);
    } else {
        if (!server_->bind_to_port("127.0.0.1", port)) {
            throw std::runtime_error("fake service: cannot bind port " + std::to_string(port));
        }
        port_ = port;
    }
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // Waits for the accept loop, so that a stop() right after construction finds a running server
    // and its join() can end.
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FakeService::~FakeService() {
    stop();
}

// The flag goes first: an answer sleeping in wait() sees it within about 5 ms, and the join need
// not sit out a long delay. A second call, as from the destructor, finds the thread no longer
// joinable. The flag is not cleared, so the service cannot be started again.
void FakeService::stop() {
    stopping_ = true;
    if (server_) {
        server_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

// Sleeps in short steps so that stop() can interrupt it; a zero delay returns at once.
void FakeService::wait(std::chrono::milliseconds delay) const {
    const auto until = std::chrono::steady_clock::now() + delay;
    while (!stopping_ && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

QUrl FakeService::origin() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port_));
}

QUrl FakeService::apiBaseUrl() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/api").arg(port_));
}

// The path is put in last, so an escape in it such as "%20" is not taken for a place marker. It
// comes without a leading slash: "a.jpg" gives "/media/a.jpg".
QUrl FakeService::mediaUrl(const QString& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/media/%2").arg(port_).arg(path));
}

// An answer under way may have copied the old function already, so that one can still be called
// shortly after this returns.
void FakeService::setRequestLog(std::function<void(const QByteArray&)> log) {
    std::lock_guard lock(mutex_);
    requestLog_ = std::move(log);
}

void FakeService::setLogBodies(bool on) {
    std::lock_guard lock(mutex_);
    logBodies_ = on;
}

void FakeService::setMediaDir(QString dir) {
    std::lock_guard lock(mutex_);
    mediaDir_ = std::move(dir);
}

void FakeService::script(const QByteArray& method, const QByteArray& path, Answer answer) {
    scriptSequence(method, path, {std::move(answer)});
}

void FakeService::scriptSequence(const QByteArray& method, const QByteArray& path,
                                 QList<Answer> answers) {
    std::lock_guard lock(mutex_);
    // Replaces an earlier script for the same route and starts at its first answer. The path is
    // compared with the decoded path, without the query.
    routes_[{method.toUpper(), path}] = Route{std::move(answers), 0};
}

// Sequences in the answer files are counted in turns_, which this leaves as it is.
void FakeService::clearScripts() {
    std::lock_guard lock(mutex_);
    routes_.clear();
}

QList<RecordedRequest> FakeService::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

QList<RecordedRequest> FakeService::requestsTo(const QByteArray& method,
                                               const QByteArray& path) const {
    std::lock_guard lock(mutex_);
    QList<RecordedRequest> out;
    for (const auto& r : requests_) {
        if (r.method == method.toUpper() && r.path == path) {
            out.append(r);
        }
    }
    return out;
}

void FakeService::clearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void FakeService::setOtpCode(std::optional<QString> code) {
    std::lock_guard lock(mutex_);
    otpCode_ = std::move(code);
}

// Scripts first, then the built-in routes, then the answer files.
Answer FakeService::answerFor(const RecordedRequest& request) {
    {
        std::lock_guard lock(mutex_);
        auto it = routes_.find({request.method, request.path});
        if (it != routes_.end() && !it->second.answers.isEmpty()) {
            Route& route = it->second;
            // With two answers the index runs 0, 1, 1: next reaches 2, and min(2, 1) picks the
            // last again. Choosing and advancing under one lock gives concurrent requests separate
            // turns. An empty list is passed over, and the steps below answer.
            const int index = std::min<int>(route.next, int(route.answers.size()) - 1);
            route.next = index + 1;
            return route.answers[index];
        }
    }
    if (request.method == "POST" && request.path == "/oauth/token") {
        std::optional<QString> code;
        {
            std::lock_guard lock(mutex_);
            code = otpCode_;
        }
        if (code) {
            return accounts_->grant(request, *code);
        }
    }
    if (request.method == "POST" && request.path == "/api/v1/events") {
        return acceptedEvents(request);
    }
    if (auto media = mediaFor(request)) {
        return *media;
    }
    // Asked before the answer files, so a signed-up account's own answer wins over a fixture for
    // the same path.
    if (auto me = accounts_->signedUpMe(request)) {
        return *me;
    }
    if (auto fixture = fixtureFor(request)) {
        return *fixture;
    }
    return Answer::problem(404, "not_found",
                           "no script or fixture for " + request.method + " " + request.path);
}

std::optional<Answer> FakeService::mediaFor(const RecordedRequest& request) const {
    const QByteArray prefix = "/media/";
    if (request.method != "GET" || !request.path.startsWith(prefix)) {
        return std::nullopt;
    }
    QString dir;
    {
        std::lock_guard lock(mutex_);
        dir = mediaDir_;
    }
    const auto relative = relativeRequestPath(request.path.mid(prefix.size()));
    if (dir.isEmpty() || !relative) {
        return std::nullopt;
    }
    // Checked before the file is looked up, so without the token a missing stream file gives 401
    // too. The prefix test counts on relativeRequestPath() having joined the path with single
    // slashes. An absent header compares unequal.
    if (relative->startsWith(QLatin1String("stream/")) &&
        request.header("authorization") != QByteArray("Playback ") + playbackToken) {
        return Answer::problem(401, "unauthenticated", "playback token missing or wrong");
    }
    const auto target = fileInside(dir, *relative);
    QFile file(target.value_or(QString()));
    if (!target || !file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    Answer answer;
    answer.body = file.readAll();
    answer.contentType = contentTypeOf(*target);
    return answer;
}

Answer FakeService::acceptedEvents(const RecordedRequest& request) const {
    const auto body = nlohmann::ordered_json::parse(request.body.constBegin(),
                                                    request.body.constEnd(), nullptr, false);
    // Text that does not parse is no object either and gets the 422. The batch's items are
    // counted, not examined: three empty objects give "accepted": 3.
    const auto batch = body.is_object() ? body.find("batch") : body.end();
    if (!body.is_object() || batch == body.end() || !batch->is_array()) {
        return Answer::problem(422, "validation_error", "The batch field is required.");
    }
    const nlohmann::ordered_json answer = {
        {"data", {{"accepted", batch->size()}, {"dropped_opted_out", 0}}}};
    return Answer::json(202, bytes(answer.dump()));
}

std::optional<Answer> FakeService::fixtureFor(const RecordedRequest& request) {
    const auto relative = relativeRequestPath(request.path);
    if (!relative) {
        return std::nullopt;
    }
    const QString name =
        QString::fromUtf8(request.method) + QLatin1Char('/') + *relative + QStringLiteral(".json");
    for (const QString& dir : fixturesDirs_) {
        // QDir("") would mean the current directory; an empty folder becomes an empty file name
        // instead, which fails to open and is skipped.
        QFile file(dir.isEmpty() ? QString() : QDir(dir).filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QByteArray text = file.readAll();
        const auto doc =
            nlohmann::ordered_json::parse(text.constBegin(), text.constEnd(), nullptr, false);
        // The first file found decides: a broken one gives 500, and later folders are not tried.
        if (doc.is_discarded() || !doc.is_object()) {
            return Answer::problem(500, "bad_fixture", "fixture is not a JSON object");
        }
        // The turn counter locks mutex_, so the caller must not hold it. Keys begin with the
        // file's name including its folder, so equal files in two folders count separately.
        const AnswerFileContext context{request, dir, origin().toString().toUtf8(),
                                        accounts_->accountOf(request).has_value(),
                                        [this](const QString& key) {
                                            std::lock_guard lock(mutex_);
                                            return turns_[key]++;
                                        }};
        return answerFromFile(doc, file.fileName(), context);
    }
    return std::nullopt;
}

} // namespace zuvo::testing
