#include "zuvo_api/src/client/http_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QSaveFile>
#include <QTimer>
#include <cstring>
#include <qcoro/qcoronetworkreply.h>

namespace zuvo::api {

namespace {

// The client keeps no cookies.
class NoCookieJar : public QNetworkCookieJar {
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
};

struct ReplyDeleter {
    void operator()(QNetworkReply* reply) const {
        if (reply) {
            reply->deleteLater();
        }
    }
};

bool isAbsolute(const QString& path) {
    return path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
           path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive);
}

TransportErrorKind kindOf(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return TransportErrorKind::connectionError;
    case QNetworkReply::TimeoutError:
        return TransportErrorKind::connectionTimeout;
    case QNetworkReply::SslHandshakeFailedError:
        return TransportErrorKind::badCertificate;
    case QNetworkReply::OperationCanceledError:
        return TransportErrorKind::cancel;
    default:
        return TransportErrorKind::unknown;
    }
}

// The request body, also for requests without one. When the connection closes after the
// request went out and before the answer, the network layer connects again and re-sends the
// request on its own; it first rewinds the body, from its own thread, waiting for the answer.
// The body refuses, so that re-send never happens: the server may have acted on the first one,
// and only the retry rules may send it again. A redirect may rewind it once.
class RequestBody : public QIODevice {
public:
    explicit RequestBody(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }

    void allowOneRewind() { rewindAllowed_ = true; }
    bool refusedResend() const { return refused_; }

    bool isSequential() const override { return false; }
    qint64 size() const override { return data_.size(); }
    bool seek(qint64 pos) override {
        if (!rewindAllowed_) {
            refused_ = true;
            return false;
        }
        rewindAllowed_ = false;
        return QIODevice::seek(pos);
    }
    bool reset() override { return seek(0); }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min(max, data_.size() - pos());
        if (n > 0) {
            std::memcpy(out, data_.constData() + pos(), size_t(n));
        }
        return std::max<qint64>(n, 0);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    bool rewindAllowed_ = false;
    bool refused_ = false;
};

// Which time-out is running: none while the request waits for a free connection (the
// manager runs a few connections per host; requests beyond them queue), connecting (up to the
// TLS handshake), sending the request, or waiting for and reading the answer.
enum class Phase { queued, connect, send, receive };

// Connections the network layer opens per host; requests beyond them wait for one.
constexpr quint64 kConnectionsPerHost = 6;

} // namespace

HttpClient::HttpClient(BaseOptions options, QObject* parent)
    : QObject(parent), options_(std::move(options)), network_(new QNetworkAccessManager(this)) {
    network_->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    network_->setAutoDeleteReplies(false);
    network_->setCookieJar(new NoCookieJar(network_));
}

HttpClient::~HttpClient() {
    close();
}

QUrl HttpClient::origin() const {
    QUrl origin;
    origin.setScheme(options_.baseUrl.scheme());
    origin.setHost(options_.baseUrl.host());
    origin.setPort(options_.baseUrl.port());
    return origin;
}

bool HttpClient::sameOrigin(const QUrl& a, const QUrl& b) {
    auto defaultPort = [](const QUrl& u) {
        return u.port(u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443
                                                                                           : 80);
    };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 &&
           a.host().compare(b.host(), Qt::CaseInsensitive) == 0 && defaultPort(a) == defaultPort(b);
}

QUrl HttpClient::urlFor(const RequestOptions& options) const {
    QByteArray url;
    if (isAbsolute(options.path)) {
        url = options.path.toUtf8();
    } else {
        url = options_.baseUrl.toEncoded();
        while (url.endsWith('/')) {
            url.chop(1);
        }
        QByteArray path = options.path.toUtf8();
        if (!path.isEmpty() && !path.startsWith('/')) {
            url += '/';
        }
        url += path;
    }
    if (!options.query.isEmpty()) {
        url += '?';
        url += options.query;
    }
    return QUrl::fromEncoded(url, QUrl::StrictMode);
}

void HttpClient::setSslConfiguration(const QSslConfiguration& configuration) {
    ssl_ = configuration;
}

void HttpClient::addInterceptor(std::shared_ptr<Interceptor> interceptor) {
    interceptors_.append(std::move(interceptor));
}

void HttpClient::close() {
    if (closed_) {
        return;
    }
    closed_ = true;
    emit closing();
}

ReplayFunction HttpClient::replayFunction() {
    QPointer<HttpClient> self(this);
    return [self](RequestOptionsPtr options) -> QCoro::Task<HttpResponse> {
        if (!self) {
            throw TransportError(TransportErrorKind::cancel, QStringLiteral("client is gone"),
                                 std::nullopt, nullptr, options);
        }
        co_return co_await self->send(std::move(options));
    };
}

QCoro::Task<HttpResponse> HttpClient::download(RequestOptionsPtr options, QString filePath,
                                               ProgressFunction onProgress) {
    options->saveTo = std::move(filePath);
    if (onProgress) {
        options->onReceiveProgress = std::move(onProgress);
    }
    co_return co_await send(std::move(options));
}

QCoro::Task<HttpResponse> HttpClient::send(RequestOptionsPtr options) {
    // A copy: the chain of this call does not change when interceptors are added meanwhile.
    const auto chain = interceptors_;
    auto withRequest = [&](TransportError e) {
        if (!e.request()) {
            e.setRequest(options);
        }
        return e;
    };

    for (const auto& interceptor : chain) {
        Step step = co_await interceptor->onRequest(options);
        if (step.kind() == Step::Kind::resolve) {
            co_return *step.response();
        }
        if (step.kind() == Step::Kind::reject) {
            throw withRequest(*step.error());
        }
    }

    std::optional<HttpResponse> response;
    std::optional<TransportError> error;
    try {
        response = co_await transmit(options);
    } catch (const TransportError& e) {
        error = withRequest(e);
    }

    if (response) {
        for (const auto& interceptor : chain) {
            Step step = co_await interceptor->onResponse(options, *response);
            if (step.kind() == Step::Kind::resolve) {
                co_return *step.response();
            }
            if (step.kind() == Step::Kind::reject) {
                throw withRequest(*step.error());
            }
            if (step.response()) {
                response = *step.response();
            }
        }
        co_return std::move(*response);
    }

    for (const auto& interceptor : chain) {
        Step step = co_await interceptor->onError(options, *error);
        if (step.kind() == Step::Kind::resolve) {
            co_return *step.response();
        }
        if (step.kind() == Step::Kind::reject) {
            throw withRequest(*step.error());
        }
        if (step.error()) {
            error = withRequest(*step.error());
        }
    }
    throw std::move(*error);
}

QCoro::Task<HttpResponse> HttpClient::transmit(RequestOptionsPtr options) {
    auto fail = [&](TransportErrorKind kind, QString message,
                    std::optional<HttpResponse> response = std::nullopt) {
        return TransportError(kind, std::move(message), std::move(response), nullptr, options);
    };
    if (closed_) {
        throw fail(TransportErrorKind::cancel, QStringLiteral("the client is closed"));
    }
    if (options->cancelToken && options->cancelToken->isCancelled()) {
        throw fail(TransportErrorKind::cancel, QStringLiteral("the request was cancelled"));
    }

    const QUrl url = urlFor(*options);
    if (!url.isValid()) {
        throw fail(TransportErrorKind::unknown, QStringLiteral("invalid request URL"));
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::SameOriginRedirectPolicy);
    if (ssl_) {
        request.setSslConfiguration(*ssl_);
    }
    for (const auto& [name, value] : options_.headers) {
        if (!options->hasHeader(name)) {
            request.setRawHeader(name, value);
        }
    }
    for (const auto& [name, value] : options->headers) {
        request.setRawHeader(name, value);
    }
    if (options->contentType && !options->hasHeader("content-type")) {
        request.setRawHeader("Content-Type", *options->contentType);
    }

    // A download goes to a temporary file that replaces the target only when complete, so a
    // failure leaves whatever was at the target untouched.
    std::unique_ptr<QSaveFile> file;
    if (options->saveTo) {
        QDir().mkpath(QFileInfo(*options->saveTo).absolutePath());
        file = std::make_unique<QSaveFile>(*options->saveTo);
        if (!file->open(QIODevice::WriteOnly)) {
            throw fail(
                TransportErrorKind::unknown,
                QStringLiteral("cannot write %1: %2").arg(*options->saveTo, file->errorString()));
        }
    }

    // A request on a connection already open gives no sign of going out: it counts as sent
    // once fewer requests than the connections per host are ahead of it.
    const quint64 ticket = transmitsStarted_++;
    auto dispatched = [&] { return ticket < transmitsEnded_ + kConnectionsPerHost; };
    auto* bodyDevice = new RequestBody(options->body);
    std::unique_ptr<QNetworkReply, ReplyDeleter> reply(
        network_->sendCustomRequest(request, options->method.toUpper(), bodyDevice));
    QNetworkReply* r = reply.get();
    bodyDevice->setParent(r);
    RequestBody& body = *bodyDevice;

    std::optional<TransportErrorKind> abortedAs;
    QString abortMessage;
    bool sslRefused = false;
    bool toFile = false;
    QString fileError;
    QList<QUrl> redirects;
    Phase phase = Phase::queued;
    QTimer timer;
    timer.setSingleShot(true);

    auto abortWith = [&](TransportErrorKind kind, QString message) {
        if (!abortedAs && !r->isFinished()) {
            abortedAs = kind;
            abortMessage = std::move(message);
            r->abort();
        }
    };
    const Timeouts timeouts = options_.timeouts;
    auto enter = [&](Phase next) {
        phase = next;
        switch (phase) {
        case Phase::queued:
            timer.stop();
            break;
        case Phase::connect:
            timer.start(timeouts.connect);
            break;
        case Phase::send:
            timer.start(timeouts.send);
            break;
        case Phase::receive:
            timer.start(timeouts.receive);
            break;
        }
    };
    QObject::connect(&timer, &QTimer::timeout, r, [&] {
        switch (phase) {
        case Phase::queued:
            break;
        case Phase::connect:
            abortWith(TransportErrorKind::connectionTimeout,
                      QStringLiteral("connection timed out"));
            break;
        case Phase::send:
            abortWith(TransportErrorKind::sendTimeout, QStringLiteral("sending timed out"));
            break;
        case Phase::receive:
            abortWith(TransportErrorKind::receiveTimeout, QStringLiteral("receiving timed out"));
            break;
        }
    });
    QObject::connect(r, &QNetworkReply::socketStartedConnecting, r, [&] { enter(Phase::connect); });
    QObject::connect(r, &QNetworkReply::encrypted, r, [&] {
        // Without a body the request goes out with the handshake.
        enter(options->body.isEmpty() ? Phase::receive : Phase::send);
    });
    QObject::connect(this, &HttpClient::transmitEnded, r, [&] {
        if (phase == Phase::queued && dispatched()) {
            enter(Phase::receive);
        }
    });
    QObject::connect(r, &QNetworkReply::uploadProgress, r, [&](qint64 sent, qint64 total) {
        if (phase != Phase::receive && sent > 0) {
            enter(Phase::send);
        }
        if (options->onSendProgress && total > 0) {
            options->onSendProgress(sent, total);
        }
    });
    QObject::connect(r, &QNetworkReply::requestSent, r, [&] { enter(Phase::receive); });
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [&] {
        enter(Phase::receive);
        if (file) {
            const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            toFile = status >= 200 && status <= 299;
        }
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, [&] {
        enter(Phase::receive);
        if (toFile && fileError.isEmpty() && r->isOpen()) {
            const QByteArray chunk = r->readAll();
            if (file->write(chunk) != chunk.size()) {
                fileError = file->errorString();
                abortWith(TransportErrorKind::unknown,
                          QStringLiteral("cannot write the download: %1").arg(fileError));
            }
        }
    });
    QObject::connect(r, &QNetworkReply::downloadProgress, r, [&](qint64 received, qint64 total) {
        if (toFile && options->onReceiveProgress) {
            options->onReceiveProgress(received, total);
        }
    });
    QObject::connect(r, &QNetworkReply::redirected, r, [&](const QUrl& to) {
        redirects.append(to);
        body.allowOneRewind();
    });
    QObject::connect(r, &QNetworkReply::sslErrors, r, [&](const QList<QSslError>&) {
        // Never ignored: a chain that does not lead to a pinned certificate is refused.
        sslRefused = true;
    });
    QObject::connect(this, &HttpClient::closing, r, [&] {
        abortWith(TransportErrorKind::cancel, QStringLiteral("the client was closed"));
    });
    if (options->cancelToken) {
        QObject::connect(options->cancelToken.get(), &CancelToken::cancelled, r, [&] {
            abortWith(TransportErrorKind::cancel, QStringLiteral("the request was cancelled"));
        });
    }
    enter(dispatched() ? Phase::receive : Phase::queued);

    co_await r;
    ++transmitsEnded_;
    emit transmitEnded();
    timer.stop();
    QObject::disconnect(r, nullptr, nullptr, nullptr);
    if (options->cancelToken) {
        QObject::disconnect(options->cancelToken.get(), nullptr, r, nullptr);
    }
    QObject::disconnect(this, nullptr, r, nullptr);

    HttpResponse response;
    const QVariant statusAttr = r->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    response.status = statusAttr.isValid() ? statusAttr.toInt() : 0;
    response.statusMessage = r->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray();
    for (const auto& [name, value] : r->rawHeaderPairs()) {
        response.headers.append({name.toLower(), value});
    }
    response.url = r->url();
    response.redirects = redirects;
    response.request = options;

    auto dropFile = [&] {
        if (file) {
            file->cancelWriting();
            file.reset();
        }
    };

    if (r->isOpen()) {
        if (toFile && fileError.isEmpty() && r->bytesAvailable() > 0) {
            const QByteArray rest = r->readAll();
            if (file->write(rest) != rest.size()) {
                fileError = file->errorString();
            }
        } else if (!toFile) {
            response.body = r->readAll();
        }
    }

    if (abortedAs) {
        dropFile();
        throw fail(*abortedAs, abortMessage,
                   statusAttr.isValid() ? std::optional(response) : std::nullopt);
    }
    const QNetworkReply::NetworkError networkError =
        body.refusedResend() ? QNetworkReply::RemoteHostClosedError : r->error();
    if (sslRefused || networkError == QNetworkReply::SslHandshakeFailedError) {
        dropFile();
        throw fail(TransportErrorKind::badCertificate, r->errorString());
    }
    if (statusAttr.isValid()) {
        if (response.status < 200 || response.status > 299) {
            dropFile();
            throw fail(TransportErrorKind::badResponse,
                       QStringLiteral("the service answered %1").arg(response.status), response);
        }
        if (networkError != QNetworkReply::NoError) {
            dropFile();
            throw fail(kindOf(networkError), r->errorString(), response);
        }
        if (file) {
            if (!fileError.isEmpty() || !file->commit()) {
                const QString why = fileError.isEmpty() ? file->errorString() : fileError;
                dropFile();
                throw fail(TransportErrorKind::unknown,
                           QStringLiteral("cannot write the download: %1").arg(why), response);
            }
        }
        co_return response;
    }
    dropFile();
    throw fail(networkError == QNetworkReply::NoError ? TransportErrorKind::unknown
                                                      : kindOf(networkError),
               r->errorString());
}

} // namespace zuvo::api
