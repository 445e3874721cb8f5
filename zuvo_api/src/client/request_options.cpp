/*
 * Holds the behaviour of a request's options and of the steps interceptors answer with. Headers
 * are matched without regard to case, and a body is set together with its content type. The
 * options are shared by pointer, so the attempt number and replay flag kept in extras are still
 * there when replayed() passes the same object to the replay function.
 */
#include "zuvo_api/src/client/http_client.h"

#include <QRandomGenerator>

namespace zuvo::api {

// The flag is set before the signal goes out, so a slot that calls cancel() again returns at once
// instead of emitting a second time.
void CancelToken::cancel() {
    if (cancelled_) {
        return;
    }
    cancelled_ = true;
    emit cancelled();
}

RequestOptionsPtr RequestOptions::make(QByteArray method, QString path) {
    auto options = std::make_shared<RequestOptions>();
    options->method = std::move(method);
    options->path = std::move(path);
    return options;
}

namespace {
// The sizes are compared first because qstrnicmp runs over a.size() bytes and would otherwise
// accept a mere prefix.
bool sameName(const QByteArray& a, QByteArrayView b) {
    return a.size() == b.size() && qstrnicmp(a.constData(), b.data(), a.size()) == 0;
}
} // namespace

std::optional<QByteArray> RequestOptions::header(QByteArrayView name) const {
    for (const auto& [n, v] : headers) {
        if (sameName(n, name)) {
            return v;
        }
    }
    return std::nullopt;
}

void RequestOptions::setHeader(const QByteArray& name, const QByteArray& value) {
    // Dropping old entries first leaves one entry of this name: setting "accept" after "Accept"
    // replaces it, and the new entry goes to the end.
    removeHeader(name);
    headers.append({name, value});
}

void RequestOptions::removeHeader(QByteArrayView name) {
    headers.removeIf([&](const auto& h) { return sameName(h.first, name); });
}

void RequestOptions::setJsonBody(QByteArray json) {
    body = std::move(json);
    contentType = QByteArrayLiteral("application/json");
}

namespace {
// RFC 7578: a name in a part header is a quoted string; quote and line breaks are escaped.
QByteArray quotedName(const QByteArray& utf8) {
    QByteArray out;
    out.reserve(utf8.size() + 2);
    out += '"';
    for (char c : utf8) {
        switch (c) {
        case '"':
            out += "%22";
            break;
        case '\\':
            out += "%5C";
            break;
        case '\r':
            out += "%0D";
            break;
        case '\n':
            out += "%0A";
            break;
        default:
            out += c;
        }
    }
    out += '"';
    return out;
}
} // namespace

void RequestOptions::setMultipart(const QList<MultipartPart>& parts) {
    // Two random 64-bit numbers in hexadecimal make a clash with part data very unlikely; the data
    // is not searched for the boundary.
    QByteArray boundary = "zuvo-" +
                          QByteArray::number(QRandomGenerator::system()->generate64(), 16) +
                          QByteArray::number(QRandomGenerator::system()->generate64(), 16);
    QByteArray out;
    for (const auto& part : parts) {
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=" + quotedName(part.name);
        if (part.fileName) {
            out += "; filename=" + quotedName(part.fileName->toUtf8());
        }
        out += "\r\n";
        QByteArray type = part.contentType;
        // A file without a type is sent as application/octet-stream, while a plain field without
        // one gets no Content-Type line.
        if (type.isEmpty() && part.fileName) {
            type = "application/octet-stream";
        }
        if (!type.isEmpty()) {
            out += "Content-Type: " + type + "\r\n";
        }
        // The empty line ends the part's headers; the break after the data belongs to the next
        // delimiter, not to the data.
        out += "\r\n";
        out += part.data;
        out += "\r\n";
    }
    out += "--" + boundary + "--\r\n";
    body = std::move(out);
    contentType = "multipart/form-data; boundary=" + boundary;
}

int RequestOptions::retryAttempt() const {
    auto it = extras.constFind(QLatin1String(retryAttemptKey));
    if (it == extras.constEnd()) {
        return 1;
    }
    // A value that does not convert counts like a missing key: this is attempt 1.
    bool ok = false;
    int n = it->toInt(&ok);
    return ok ? n : 1;
}

void RequestOptions::setRetryAttempt(int attempt) {
    extras.insert(QLatin1String(retryAttemptKey), attempt);
}

bool RequestOptions::replayedAfterRefresh() const {
    return extras.value(QLatin1String(replayedAfterRefreshKey)).toBool();
}

void RequestOptions::setReplayedAfterRefresh(bool replayed) {
    extras.insert(QLatin1String(replayedAfterRefreshKey), replayed);
}

Step Step::next(HttpResponse response) {
    return Step(Kind::next, std::move(response));
}

Step Step::next(TransportError error) {
    return Step(Kind::next, std::move(error));
}

Step Step::resolve(HttpResponse response) {
    return Step(Kind::resolve, std::move(response));
}

Step Step::reject(TransportError error) {
    return Step(Kind::reject, std::move(error));
}

// A replay that succeeds resolves with its response. A TransportError becomes a next carrying the
// replay's own error, not the one that led to the replay; other exceptions leave through the task.
QCoro::Task<Step> replayed(ReplayFunction replay, RequestOptionsPtr options) {
    std::optional<TransportError> failed;
    try {
        auto sending = replay(std::move(options));
        HttpResponse response = co_await std::move(sending);
        co_return Step::resolve(std::move(response));
    } catch (const TransportError& e) {
        failed = e;
    }
    co_return Step::next(std::move(*failed));
}

QCoro::Task<Step> Interceptor::onRequest(RequestOptionsPtr) {
    co_return Step::next();
}

QCoro::Task<Step> Interceptor::onResponse(RequestOptionsPtr, HttpResponse) {
    co_return Step::next();
}

QCoro::Task<Step> Interceptor::onError(RequestOptionsPtr, TransportError) {
    co_return Step::next();
}

} // namespace zuvo::api
