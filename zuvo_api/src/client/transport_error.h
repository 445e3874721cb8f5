#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace zuvo::api {

struct RequestOptions;

// What the service answered (any status).
struct HttpResponse {
    int status = 0;
    // Header names lower-cased, in the order received.
    QList<std::pair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // The final URL (after redirects).
    QUrl url;
    QByteArray statusMessage;
    // Every URL the request was redirected to, in order (empty when none).
    QList<QUrl> redirects;
    // The options of the request that got this answer.
    std::shared_ptr<RequestOptions> request;

    bool isRedirect() const { return !redirects.isEmpty(); }

    std::optional<QByteArray> header(const QByteArray& lowerName) const {
        for (const auto& [name, value] : headers) {
            if (name == lowerName) {
                return value;
            }
        }
        return std::nullopt;
    }
};

enum class TransportErrorKind {
    connectionTimeout,
    sendTimeout,
    receiveTimeout,
    badCertificate,
    badResponse,
    cancel,
    connectionError,
    unknown,
};

const char* toString(TransportErrorKind kind);

// The HTTP client's own error. Only statuses 200 to 299 are answers; any other status is a
// badResponse carrying the response. A body that failed to encode or decode is `unknown`
// (carrying the response, and the decode error in `cause`).
class TransportError : public std::exception {
public:
    TransportError(TransportErrorKind kind, QString message,
                   std::optional<HttpResponse> response = std::nullopt,
                   std::exception_ptr cause = nullptr,
                   std::shared_ptr<RequestOptions> request = nullptr)
        : kind_(kind), message_(std::move(message)), response_(std::move(response)),
          cause_(std::move(cause)), request_(std::move(request)), what_(message_.toUtf8()) {}

    TransportErrorKind kind() const { return kind_; }
    const QString& message() const { return message_; }
    const std::optional<HttpResponse>& response() const { return response_; }
    std::optional<int> status() const {
        return response_ ? std::optional<int>(response_->status) : std::nullopt;
    }
    const std::exception_ptr& cause() const { return cause_; }
    // The options of the request that failed (or would have been sent), when known.
    const std::shared_ptr<RequestOptions>& request() const { return request_; }
    void setRequest(std::shared_ptr<RequestOptions> request) { request_ = std::move(request); }
    const char* what() const noexcept override { return what_.constData(); }

private:
    TransportErrorKind kind_;
    QString message_;
    std::optional<HttpResponse> response_;
    std::exception_ptr cause_;
    std::shared_ptr<RequestOptions> request_;
    QByteArray what_;
};

} // namespace zuvo::api
