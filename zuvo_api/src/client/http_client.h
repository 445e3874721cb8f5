#pragma once

// The HTTP layer every REST call goes through: request options, the interceptor chain and the
// client that sends over QNetworkAccessManager.
//
//   auto options = RequestOptions::make("GET", "/v1/orders");
//   options->query = "page=2";                         // already encoded, sent byte for byte
//   options->extras[RequestOptions::secureKey] = AuthInterceptor::bearerRequirement();
//   HttpResponse r = co_await client.send(options);    // 2xx, else throws TransportError
//
// Interceptors run in list order for requests, responses and errors. Each step answers
// `Step::next()` (pass on), `Step::resolve(response)` (finish with this answer now) or
// `Step::reject(error)` (finish with this error now). A replay (`send` again with the same
// options object) runs the whole chain again, so headers and markers set earlier persist.

#include "zuvo_api/src/client/transport_error.h"

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QUrl>
#include <QVariantMap>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace zuvo::api {

using HeaderList = QList<std::pair<QByteArray, QByteArray>>;

// Cancels every request that carries it (now and later): they fail with the `cancel` kind.
class CancelToken : public QObject {
    Q_OBJECT
public:
    void cancel();
    bool isCancelled() const { return cancelled_; }

signals:
    void cancelled();

private:
    bool cancelled_ = false;
};

// One part of a multipart form. A part with a file name is a file part.
struct MultipartPart {
    QByteArray name;
    QByteArray data;
    std::optional<QString> fileName;
    // Empty: none for a field, "application/octet-stream" for a file.
    QByteArray contentType;
};

using ProgressFunction = std::function<void(qint64 done, qint64 total)>;

struct RequestOptions;
using RequestOptionsPtr = std::shared_ptr<RequestOptions>;

// One request. Shared (held by pointer) so that a replay sends the very same options.
struct RequestOptions {
    // Per-request extras.
    static constexpr const char* secureKey = "secure";
    static constexpr const char* retryAttemptKey = "zuvo.retryAttempt";
    static constexpr const char* replayedAfterRefreshKey = "zuvo.replayedAfterRefresh";

    QByteArray method = "GET";
    // "/v1/orders" is appended to the client's base URL; an absolute URL is used as it is.
    QString path;
    // The encoded query string without "?", sent byte for byte; empty sends no "?".
    QByteArray query;
    // Extra headers (the client's defaults apply under them). Names compare without case.
    HeaderList headers;
    QByteArray body;
    std::optional<QByteArray> contentType;
    QVariantMap extras;
    std::shared_ptr<CancelToken> cancelToken;
    // Downloads: the answer body goes to this file instead of memory (a partial file is
    // removed on failure).
    std::optional<QString> saveTo;
    ProgressFunction onReceiveProgress;
    ProgressFunction onSendProgress;

    static RequestOptionsPtr make(QByteArray method, QString path);

    std::optional<QByteArray> header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const { return header(name).has_value(); }
    // Replaces every header of that name, whatever its letter case.
    void setHeader(const QByteArray& name, const QByteArray& value);
    void removeHeader(QByteArrayView name);

    // JSON text as the body, content type "application/json".
    void setJsonBody(QByteArray json);
    // Encodes the form once, as bytes (so a retry sends it again), with a fresh boundary;
    // content type "multipart/form-data; boundary=...".
    void setMultipart(const QList<MultipartPart>& parts);

    // "zuvo.retryAttempt": the attempt that just failed; 1 when absent.
    int retryAttempt() const;
    void setRetryAttempt(int attempt);
    bool replayedAfterRefresh() const;
    void setReplayedAfterRefresh(bool replayed);
};

// What an interceptor answers for one step of the chain.
class Step {
public:
    enum class Kind { next, resolve, reject };

    // Pass on unchanged (the request, the response or the error).
    static Step next() { return Step(Kind::next); }
    // Pass a different response (response step) or error (error step) on.
    static Step next(HttpResponse response);
    static Step next(TransportError error);
    static Step resolve(HttpResponse response);
    static Step reject(TransportError error);

    Kind kind() const { return kind_; }
    const std::optional<HttpResponse>& response() const { return response_; }
    const std::optional<TransportError>& error() const { return error_; }

private:
    explicit Step(Kind kind) : kind_(kind) {}
    Step(Kind kind, HttpResponse response) : kind_(kind), response_(std::move(response)) {}
    Step(Kind kind, TransportError error) : kind_(kind), error_(std::move(error)) {}
    Kind kind_;
    std::optional<HttpResponse> response_;
    std::optional<TransportError> error_;
};

class Interceptor {
public:
    virtual ~Interceptor() = default;
    // Before sending; may change the options.
    virtual QCoro::Task<Step> onRequest(RequestOptionsPtr options);
    // A 2xx answer.
    virtual QCoro::Task<Step> onResponse(RequestOptionsPtr options, HttpResponse response);
    // Any failure: a non-2xx answer, a time-out, a broken connection, a cancel...
    virtual QCoro::Task<Step> onError(RequestOptionsPtr options, TransportError error);
};

// Sends a request again through the whole chain (auth and retry interceptors use it).
using ReplayFunction = std::function<QCoro::Task<HttpResponse>(RequestOptionsPtr)>;

// Sends `options` again through `replay`: its answer resolves the call, its failure is passed on
// in place of the one being handled.
QCoro::Task<Step> replayed(ReplayFunction replay, RequestOptionsPtr options);

struct Timeouts {
    std::chrono::milliseconds connect{15000};
    std::chrono::milliseconds send{30000};
    // Longest silence while waiting for and reading the answer.
    std::chrono::milliseconds receive{30000};
    // Longest time from the request sent to the whole answer, when it is held in memory (a
    // body saved to a file or handed over in pieces keeps to its own limits). A server that
    // sends a byte now and then would otherwise hold a request open for ever.
    std::chrono::milliseconds answer{60000};
};

// The largest answer body held in memory: the service's answers are a few hundred kilobytes.
// Longer ones (declared or counted while they arrive) fail with the kind unknown, not retried.
inline constexpr qint64 kMaxAnswerBytes = qint64(8) * 1024 * 1024;

struct BaseOptions {
    // "https://host/api": request paths are appended to it.
    QUrl baseUrl;
    Timeouts timeouts;
    HeaderList headers;
    qint64 maxAnswerBytes = kMaxAnswerBytes;
};

class HttpClient : public QObject {
    Q_OBJECT
public:
    explicit HttpClient(BaseOptions options, QObject* parent = nullptr);
    ~HttpClient() override;

    const BaseOptions& options() const { return options_; }
    // Scheme, host and port of the base URL, no path.
    QUrl origin() const;
    // The URL a request goes to (base URL + path + "?" + query, or the absolute path).
    QUrl urlFor(const RequestOptions& options) const;
    static bool sameOrigin(const QUrl& a, const QUrl& b);

    // TLS settings of every later request (pinning installs its trust here).
    void setSslConfiguration(const QSslConfiguration& configuration);
    // TLS settings made by `make` when the first later request is sent (called once).
    void setSslConfiguration(std::function<QSslConfiguration()> make);
    const std::optional<QSslConfiguration>& sslConfiguration() const { return ssl_; }

    void addInterceptor(std::shared_ptr<Interceptor> interceptor);
    const QList<std::shared_ptr<Interceptor>>& interceptors() const { return interceptors_; }

    // Runs the whole chain. Completes with a 2xx answer or throws TransportError.
    QCoro::Task<HttpResponse> send(RequestOptionsPtr options);
    // `send` with the answer body written to `filePath` and `onProgress` called as it comes.
    QCoro::Task<HttpResponse> download(RequestOptionsPtr options, QString filePath,
                                       ProgressFunction onProgress = {});
    // A replay function over this client.
    ReplayFunction replayFunction();

    // Aborts the requests in flight (kind cancel) and refuses new ones.
    void close();
    bool isClosed() const { return closed_; }

    QNetworkAccessManager* network() { return network_; }

signals:
    void closing();
    void transmitEnded();

private:
    // The request as the network layer takes it; throws when the client is closed, the request
    // cancelled or its URL invalid.
    QNetworkRequest networkRequest(const RequestOptionsPtr& options) const;
    // One attempt on the wire, no interceptors.
    QCoro::Task<HttpResponse> transmit(RequestOptionsPtr options);

    BaseOptions options_;
    QNetworkAccessManager* network_;
    mutable std::optional<QSslConfiguration> ssl_;
    mutable std::function<QSslConfiguration()> makeSsl_;
    QList<std::shared_ptr<Interceptor>> interceptors_;
    bool closed_ = false;
    quint64 transmitsStarted_ = 0;
    quint64 transmitsEnded_ = 0;
};

} // namespace zuvo::api
