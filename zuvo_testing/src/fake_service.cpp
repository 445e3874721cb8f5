#include "zuvo_testing/src/fake_service.h"

#include <httplib.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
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
const std::string hiddenContentType = "X-Zuvo-Fake-Multipart-Type";

// The request path as a path relative to a folder: nullopt when empty or when a segment could
// leave the folder ("." or "..", a backslash, a NUL).
std::optional<QString> relativePath(const QByteArray& requestPath) {
    const QStringList segments =
        QString::fromUtf8(requestPath).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (segments.isEmpty()) {
        return std::nullopt;
    }
    for (const QString& s : segments) {
        if (s == QLatin1String(".") || s == QLatin1String("..") || s.contains(QLatin1Char('\\')) ||
            s.contains(QChar(0))) {
            return std::nullopt;
        }
    }
    return segments.join(QLatin1Char('/'));
}

QByteArray mediaType(const QString& path) {
    static const std::map<QString, QByteArray> types = {
        {QStringLiteral("m3u8"), "application/vnd.apple.mpegurl"},
        {QStringLiteral("ts"), "video/mp2t"},
        {QStringLiteral("jpg"), "image/jpeg"},
        {QStringLiteral("png"), "image/png"},
        {QStringLiteral("pdf"), "application/pdf"},
        {QStringLiteral("html"), "text/html; charset=utf-8"},
    };
    const auto it = types.find(QFileInfo(path).suffix().toLower());
    return it == types.end() ? QByteArray("application/octet-stream") : it->second;
}
} // namespace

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

FakeService::FakeService(const TestCertificate& certificate, quint16 port, QStringList fixturesDirs)
    : certificate_(certificate), fixturesDirs_(std::move(fixturesDirs)) {
    server_ =
        std::make_unique<httplib::SSLServer>(certificate_.certificatePath.toUtf8().constData(),
                                             certificate_.keyPath.toUtf8().constData());
    if (!server_->is_valid()) {
        throw std::runtime_error("fake service: cannot load the certificate");
    }
    server_->new_task_queue = [] { return new httplib::ThreadPool(32); };
    server_->set_keep_alive_max_count(100000);
    server_->set_tcp_nodelay(true);
    server_->set_read_timeout(5, 0);

    // The HTTP library parses multipart bodies into parts and keeps no bytes: hide the content
    // type from it so the body is recorded as sent, and give it back in the record.
    server_->set_pre_routing_handler([](const httplib::Request& req, httplib::Response&) {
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
            std::lock_guard lock(mutex_);
            requests_.append(recorded);
        }
        Answer answer = answerFor(recorded);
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
        {
            std::lock_guard lock(mutex_);
            log = requestLog_;
        }
        if (log) {
            log(recorded.method + ' ' + recorded.rawPath + ' ' + QByteArray::number(answer.status));
        }
    };
    const std::string any = ".*";
    server_->Get(any, handle);
    server_->Post(any, handle);
    server_->Put(any, handle);
    server_->Patch(any, handle);
    server_->Delete(any, handle);
    server_->Options(any, handle);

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
    while (!server_->is_running()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

FakeService::~FakeService() {
    stop();
}

void FakeService::stop() {
    stopping_ = true;
    if (server_) {
        server_->stop();
    }
    if (thread_.joinable()) {
        thread_.join();
    }
}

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

QUrl FakeService::mediaUrl(const QString& path) const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1/media/%2").arg(port_).arg(path));
}

void FakeService::setRequestLog(std::function<void(const QByteArray&)> log) {
    std::lock_guard lock(mutex_);
    requestLog_ = std::move(log);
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
    routes_[{method.toUpper(), path}] = Route{std::move(answers), 0};
}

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

std::optional<Answer> FakeService::refusedOtp(const RecordedRequest& request) const {
    std::lock_guard lock(mutex_);
    if (!otpCode_ || request.method != "POST" || request.path != "/oauth/token") {
        return std::nullopt;
    }
    const auto body = nlohmann::ordered_json::parse(request.body.toStdString(), nullptr, false);
    if (!body.is_object() || body.value("grant_type", "") != "otp") {
        return std::nullopt;
    }
    const auto code = body.find("code");
    if (code != body.end() && code->is_string() &&
        QString::fromStdString(code->get<std::string>()) == *otpCode_) {
        return std::nullopt;
    }
    return Answer::json(400, R"({"error":"invalid_grant","error_description":"bad code"})");
}

Answer FakeService::answerFor(const RecordedRequest& request) {
    if (auto refused = refusedOtp(request)) {
        return *refused;
    }
    {
        std::lock_guard lock(mutex_);
        auto it = routes_.find({request.method, request.path});
        if (it != routes_.end() && !it->second.answers.isEmpty()) {
            Route& route = it->second;
            const int index = std::min<int>(route.next, int(route.answers.size()) - 1);
            route.next = index + 1;
            return route.answers[index];
        }
    }
    if (auto media = mediaFor(request)) {
        return *media;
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
    const auto relative = relativePath(request.path.mid(prefix.size()));
    if (dir.isEmpty() || !relative) {
        return std::nullopt;
    }
    if (relative->startsWith(QLatin1String("stream/")) &&
        request.header("authorization") != QByteArray("Playback ") + playbackToken) {
        return Answer::problem(401, "unauthenticated", "playback token missing or wrong");
    }
    // Resolved links must stay inside the folder too.
    const QString root = QFileInfo(dir).canonicalFilePath();
    const QString target = QFileInfo(QDir(dir).filePath(*relative)).canonicalFilePath();
    if (root.isEmpty() || !target.startsWith(root + QLatin1Char('/')) ||
        !QFileInfo(target).isFile()) {
        return std::nullopt;
    }
    QFile file(target);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    Answer answer;
    answer.body = file.readAll();
    answer.contentType = mediaType(target);
    return answer;
}

std::optional<Answer> FakeService::fixtureFor(const RecordedRequest& request) const {
    const auto relative = relativePath(request.path);
    if (!relative) {
        return std::nullopt;
    }
    QFile file;
    for (const QString& dir : fixturesDirs_) {
        file.setFileName(QDir(dir).filePath(QString::fromUtf8(request.method) + QLatin1Char('/') +
                                            *relative + QStringLiteral(".json")));
        if (!dir.isEmpty() && file.open(QIODevice::ReadOnly)) {
            break;
        }
    }
    if (!file.isOpen()) {
        return std::nullopt;
    }
    const QByteArray text = file.readAll();
    auto doc = nlohmann::ordered_json::parse(text.constBegin(), text.constEnd(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        return Answer::problem(500, "bad_fixture", "fixture is not a JSON object");
    }
    Answer answer;
    answer.status = doc.value("status", 200);
    if (auto h = doc.find("headers"); h != doc.end() && h->is_object()) {
        for (const auto& [name, value] : h->items()) {
            if (value.is_string()) {
                answer.headers.append({bytes(name), bytes(value.get<std::string>())});
            }
        }
    }
    if (auto b = doc.find("body"); b != doc.end() && !b->is_null()) {
        answer.body = bytes(b->dump());
    } else {
        answer.body.clear();
    }
    answer.delay = std::chrono::milliseconds(doc.value("delay_ms", 0));
    return answer;
}

} // namespace zuvo::testing
