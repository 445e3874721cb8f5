#pragma once

// Every operation of the service is declared once, as data: its method, its path, whether it
// carries the token, the answer record, the path arguments and what it sends (a JSON record, a
// query or multipart parts). It is called through the one generic function, which fills the
// path, encodes what it sends, sends through the shared HTTP client and decodes the answer
// through the record registry:
//
//   struct PartApi : ServiceApi {
//       using ServiceApi::ServiceApi;
//       static constexpr Endpoint<PartsShow200Response, Path<QString>> partsShow{
//           "GET", "/v1/parts/{sku}", Access::open};
//       static constexpr EndpointInfo all[]{partsShow};
//   };
//
//   ApiResponse<PartsShow200Response> r = co_await api.call(PartApi::partsShow, sku);
//
// An operation that sends a query names one small function that builds it.
//
// Every failure is a TransportError: the client's own, or the `unknown` kind for a path
// argument that is refused, a body that failed to encode and an answer that failed to decode.

#include "zuvo_api/src/client/http_client.h"
#include "zuvo_api/src/client/transport_error.h"
#include "zuvo_api/src/deserialize.h"
#include "zuvo_api/src/model/wire_record.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <type_traits>
#include <variant>

namespace zuvo::api {

// The "secure" extra of a protected operation.
QVariantList bearerRequirement();

// One path argument: an integer (decimal) or a text (one percent-encoded segment).
using PathArg = std::variant<qint64, QString>;

// Replaces each "{name}" of `pathTemplate`, in order, by the next argument. Throws
// TransportError (unknown) for an empty text, "." or "..", or a count that does not match.
QString expandPath(const QString& pathTemplate, const QList<PathArg>& args);

// A text as an HTML form component: a space becomes "+", letters, digits and - _ . ! ~ * ' ( )
// stay, every other UTF-8 byte becomes %XX.
QByteArray formEncode(const QString& text);
// "2025-03-20 20:30:00.000Z": milliseconds always, microseconds never (Qt keeps none), "Z"
// for UTC; local times carry no zone.
QString queryDateTime(const QDateTime& at);

// The query of an operation, keys in the order of the operation's table.
class QueryBuilder {
public:
    // Sent on every call; an absent value goes out as the bare key.
    template <typename T> QueryBuilder& always(const char* key, const std::optional<T>& value) {
        return add(key, value, true);
    }
    template <typename T> QueryBuilder& always(const char* key, const T& value) {
        return add(key, std::optional<T>(value), true);
    }
    // Sent only when given.
    template <typename T> QueryBuilder& given(const char* key, const std::optional<T>& value) {
        return add(key, value, false);
    }

    bool isEmpty() const { return entries_.isEmpty(); }
    // The encoded query string without "?", pairs joined by "&".
    QByteArray build() const;

private:
    struct Entry {
        QByteArray key;
        // Nothing: the bare key.
        std::optional<QList<QByteArray>> values;
    };

    template <typename T>
    QueryBuilder& add(const char* key, const std::optional<T>& value, bool whenAbsent) {
        if (!value) {
            if (whenAbsent) {
                entries_.append({formEncode(QString::fromUtf8(key)), std::nullopt});
            }
            return *this;
        }
        QList<QByteArray> values;
        if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, QString>) {
            for (const auto& element : *value) {
                values.append(encode(element));
            }
        } else {
            values.append(encode(*value));
        }
        entries_.append({formEncode(QString::fromUtf8(key)), std::move(values)});
        return *this;
    }

    static QByteArray encode(const QString& v) { return formEncode(v); }
    static QByteArray encode(const char* v) { return formEncode(QString::fromUtf8(v)); }
    static QByteArray encode(qint64 v) { return QByteArray::number(v); }
    static QByteArray encode(int v) { return QByteArray::number(v); }
    static QByteArray encode(bool v) { return v ? "true" : "false"; }
    static QByteArray encode(const QDateTime& v) { return escapeText(queryDateTime(v)); }
    template <wire::Enumeration E> static QByteArray encode(E v) {
        return escapeText(wire::wireValue(v));
    }
    // A non-text value's text form, with what a URL may not hold escaped (a space as %20).
    static QByteArray escapeText(const QString& text);

    QList<Entry> entries_;
};

// One call of an operation.
struct Operation {
    QByteArray method{"GET"};
    // "/v1/lessons/{lesson}/notes/{note}", relative to the API base URL.
    QString path{};
    QList<PathArg> pathArgs{};
    // Protected: the auth interceptor adds the bearer token.
    bool secure{false};
    QueryBuilder query{};
    // The JSON body's encoder (usually `[r] { return r.toJson(); }`); empty for none.
    std::function<Json()> jsonBody{};
    // A multipart body, when the operation sends one.
    std::optional<QList<MultipartPart>> multipart{};
    std::shared_ptr<CancelToken> cancelToken{};

    // Sets the JSON body to a record's encoding.
    template <wire::Record R> Operation& body(R record) {
        jsonBody = [r = std::move(record)] { return wire::encodeFields(r); };
        return *this;
    }
};

// A typed answer.
template <typename T> struct ApiResponse {
    // Nothing when the answer had no body.
    std::optional<T> data{};
    int statusCode = 0;
    HeaderList headers{};
    // Where the answer came from (after any redirect).
    QUrl realUrl{};
    RequestOptionsPtr requestOptions{};
};

// The request options of an operation: path filled, "secure" extra set, query and body
// encoded. Throws TransportError (unknown) for a refused path argument or a body that failed to
// encode; nothing is sent then.
RequestOptionsPtr buildRequest(const Operation& op);

// The answer body as JSON: nothing for an empty body (or one that is JSON null). Throws
// TransportError (unknown, with the response) when it is not JSON.
std::optional<Json> parseAnswer(const HttpResponse& response);

// The decode failure of an answer, as the client's error.
TransportError decodeFailure(const HttpResponse& response, std::exception_ptr cause);

// The typed answer of a response, decoded under `answerType` (the record's own name when
// empty). Throws TransportError (unknown, with the response) when decoding fails.
template <typename T>
ApiResponse<T> decodeAnswer(const HttpResponse& response, RequestOptionsPtr options,
                            QString answerType = {}) {
    ApiResponse<T> out;
    out.statusCode = response.status;
    out.headers = response.headers;
    out.realUrl = response.url;
    out.requestOptions = std::move(options);
    const std::optional<Json> body = parseAnswer(response);
    if (!body) {
        return out;
    }
    if (answerType.isEmpty()) {
        if constexpr (wire::Record<T>) {
            answerType = QString::fromLatin1(wire::nameOf<T>());
        }
    }
    try {
        out.data = deserialize<T>(*body, answerType);
    } catch (...) {
        throw decodeFailure(response, std::current_exception());
    }
    return out;
}

// A request that went out and the 2xx answer it got.
struct SentRequest {
    HttpResponse response{};
    RequestOptionsPtr options{};
};

// Builds the request of `op` and sends it through `client`.
QCoro::Task<SentRequest> transmit(std::shared_ptr<HttpClient> client, Operation op);

// What `send` returns: `co_await` it for the typed answer. (An awaitable rather than a
// coroutine template: clang 14's function sanitizer cannot build coroutines in inline code.)
template <typename T> class PendingAnswer {
public:
    PendingAnswer(QCoro::Task<SentRequest> task, QString answerType)
        : task_(std::move(task)), awaiter_(task_.operator co_await()),
          answerType_(std::move(answerType)) {}

    bool await_ready() const noexcept { return awaiter_.await_ready(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        awaiter_.await_suspend(awaiting);
    }
    ApiResponse<T> await_resume() {
        SentRequest sent = awaiter_.await_resume();
        return decodeAnswer<T>(sent.response, std::move(sent.options), std::move(answerType_));
    }

private:
    QCoro::Task<SentRequest> task_;
    decltype(std::declval<const QCoro::Task<SentRequest>&>().operator co_await()) awaiter_;
    QString answerType_;
};

// Sends `op` and decodes its answer under `answerType` (the record's own name by default):
//   ApiResponse<X> r = co_await send<X>(client_, std::move(op));
template <typename T>
PendingAnswer<T> send(std::shared_ptr<HttpClient> client, Operation op, QString answerType = {}) {
    return PendingAnswer<T>(transmit(std::move(client), std::move(op)), std::move(answerType));
}

// Whether an operation carries the bearer token.
enum class Access { open, bearer };

// What one operation sends: its method, its path ("/v1/lessons/{lesson}/notes", relative to
// the API base URL), its access and, where the answer is no record, the name it decodes under.
struct EndpointInfo {
    const char* method;
    const char* path;
    Access access;
    const char* answerType = nullptr;

    friend bool operator==(const EndpointInfo& a, const EndpointInfo& b) {
        return QByteArrayView(a.method) == QByteArrayView(b.method) &&
               QByteArrayView(a.path) == QByteArrayView(b.path);
    }
};

// One call of `endpoint`, its path filled from `pathArgs`; add a query or a body before sending.
Operation operation(const EndpointInfo& endpoint, QList<PathArg> pathArgs = {});

// The path arguments of an operation, in the order of its path's "{name}"s.
template <typename... Args> struct Path {};

// What an operation without a body or a query sends.
struct Nothing {};

// What an operation sends, added to its call.
template <wire::Record R> void attach(Operation& op, R record) {
    op.body(std::move(record));
}
inline void attach(Operation& op, QueryBuilder query) {
    op.query = std::move(query);
}
inline void attach(Operation& op, QList<MultipartPart> parts) {
    op.multipart = std::move(parts);
}

// An operation whose answer decodes into `Reply`, called with `PathArgs` and, unless it is
// Nothing, one `Sends`.
template <typename Reply, typename PathArgs = Path<>, typename Sends = Nothing> struct Endpoint;

template <typename Reply, typename... PathArgs, typename Sends>
struct Endpoint<Reply, Path<PathArgs...>, Sends> : EndpointInfo {
    using ReplyType = Reply;

    // One call, not yet sent.
    Operation operation(PathArgs... path) const requires std::is_same_v<Sends, Nothing> {
        return api::operation(*this, {PathArg(std::move(path))...});
    }
    Operation operation(PathArgs... path, Sends sends) const
        requires(!std::is_same_v<Sends, Nothing>) {
        Operation op = api::operation(*this, {PathArg(std::move(path))...});
        attach(op, std::move(sends));
        return op;
    }
};

// The one generic call over the shared HTTP client; an area of the service derives from it and
// declares its operations:
//   co_await api.call(NoteApi::lessonsNotesUpdate, lesson, note, NoteRequest{...});
class ServiceApi {
public:
    explicit ServiceApi(std::shared_ptr<HttpClient> client) : client_(std::move(client)) {}

    // `args`: the endpoint's path arguments, then what it sends (none when it sends Nothing).
    template <typename R, typename PathArgs, typename Sends, typename... Args>
    requires requires(const Endpoint<R, PathArgs, Sends>& e, Args&&... a) {
        e.operation(std::forward<Args>(a)...);
    }
    PendingAnswer<R> call(const Endpoint<R, PathArgs, Sends>& endpoint, Args&&... args) const {
        return api::send<R>(client_, endpoint.operation(std::forward<Args>(args)...),
                            endpoint.answerType ? QString::fromLatin1(endpoint.answerType)
                                                : QString());
    }

private:
    std::shared_ptr<HttpClient> client_;
};

// The query of a paged list: "page" alone.
QueryBuilder pageQuery(qint64 page);

} // namespace zuvo::api
